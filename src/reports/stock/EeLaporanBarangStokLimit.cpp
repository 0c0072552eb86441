#include "EeLaporanBarangStokLimit.h"

JendelaLaporan::Bingkai EeLaporanBarangStokLimit::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG DI BAWAH STOK MIN");
    b.mundur = -1;
    b.warnaAwal = QColor(160, 190, 230);
    b.tundaMs = 1000;
    b.aktivasi = {};
    return b;
}

EeLaporanBarangStokLimit::EeLaporanBarangStokLimit() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarangStokLimit"));
}
