/*
 * Binds the shared debt report window to the receivables side and gives it its own object name.
 */
#include "EeLaporanPiutang.h"

EeLaporanPiutang::EeLaporanPiutang() : JendelaLaporanHutang(Sisi::Piutang)
{
    setObjectName(QStringLiteral("EeLaporanPiutang"));
}
