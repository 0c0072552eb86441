/*
 * Binds the shared debt report window to the payables side and gives it its own object name.
 */
#include "EeLaporanHutang.h"

EeLaporanHutang::EeLaporanHutang() : JendelaLaporanHutang(Sisi::Hutang)
{
    setObjectName(QStringLiteral("EeLaporanHutang"));
}
