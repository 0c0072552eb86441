/*
 * Sets up the shared instalment window for the receivables side.
 */
#include "EeLaporanBayarPiutang.h"

EeLaporanBayarPiutang::EeLaporanBayarPiutang() : JendelaLaporanBayar(Sisi::Piutang)
{
    setObjectName(QStringLiteral("EeLaporanBayarPiutang"));
}
