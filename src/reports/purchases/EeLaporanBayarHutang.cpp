/*
 * Sets up the shared instalment window for the payables side.
 */
#include "EeLaporanBayarHutang.h"

EeLaporanBayarHutang::EeLaporanBayarHutang() : JendelaLaporanBayar(Sisi::Hutang)
{
    setObjectName(QStringLiteral("EeLaporanBayarHutang"));
}
