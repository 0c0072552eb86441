#include "EeLaporanJualPelanggan.h"

JendelaLaporan::Bingkai EeLaporanJualPelanggan::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800, .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtPelangganKode", .label = "LblPelanggan", .judul = QStringLiteral("PELANGGAN"), .kiri = 6480, .atas = 1440, .tabel = "MASTERPELANGGAN", .kolom = "Kode", .pilihKeKeluar = true},
    };
    return b;
}

EeLaporanJualPelanggan::EeLaporanJualPelanggan() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJualPelanggan"));
}
