#include "EeLaporanBarang.h"

JendelaLaporan::Bingkai EeLaporanBarang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG");
    b.mundur = -1;
    b.tundaMs = 2000;
    b.tundaDariMuat = true;
    b.aktivasi = {LangkahAktif::Tunda};
    return b;
}

EeLaporanBarang::EeLaporanBarang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarang"));
}
