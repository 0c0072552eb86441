#include "EeLaporanJualDetail.h"

JendelaLaporan::Bingkai EeLaporanJualDetail::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800, .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6480, .atas = 1440, .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
        {.nama = "TxtSalesKode", .label = "LblSales", .judul = QStringLiteral("SALES"), .kiri = 8160, .atas = 1440, .tabel = "MASTERSALES", .kolom = "Kode"},
        {.nama = "TxtDokterKode", .label = "LblDokter", .judul = QStringLiteral("DOKTER"), .kiri = 9840, .atas = 1440, .tabel = "MASTERDOKTER", .kolom = "Kode"},
        {.nama = "TxtPelangganKode", .label = "LblPelanggan", .judul = QStringLiteral("PELANGGAN"), .kiri = 11520, .atas = 1440, .tabel = "MASTERPELANGGAN", .kolom = "Kode"},
    };
    b.aktivasi = {LangkahAktif::Saringan, LangkahAktif::Isi};
    return b;
}

EeLaporanJualDetail::EeLaporanJualDetail() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJualDetail"));
}
