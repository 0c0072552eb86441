#include "EeLaporanGrafik.h"

JendelaLaporan::Bingkai EeLaporanGrafik::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN GRAFIK");
    b.mundur = -1;
    b.saringan = {
        {.nama = "TxtJenis", .label = "LblJenis", .judul = QStringLiteral("JENIS GRAFIK"), .kiri = 4800, .atas = 1440, .lebar = 3255, .daftar = {QStringLiteral("OMZET PENJUALAN"), QStringLiteral("LABA PENJUALAN"), QStringLiteral("JUMLAH TANSAKSI PENJUALAN"), QStringLiteral("TOTAL NILAI PEMBELIAN")}, .teksAwal = QString()},
    };
    b.adaDaftar = false;
    b.adaCetak = false;
    return b;
}

EeLaporanGrafik::EeLaporanGrafik() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanGrafik"));
}

void EeLaporanGrafik::GambarGrafik()
{
    // The chart of the month is drawn here.
}
