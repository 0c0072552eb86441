#include "EeLaporanLabaRugi.h"

JendelaLaporan::Bingkai EeLaporanLabaRugi::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN LABA RUGI");
    b.mundur = 30;
    b.lebarTetap = true;
    return b;
}

EeLaporanLabaRugi::EeLaporanLabaRugi() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanLabaRugi"));
}
