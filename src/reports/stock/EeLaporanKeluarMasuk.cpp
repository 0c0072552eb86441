#include "EeLaporanKeluarMasuk.h"

JendelaLaporan::Bingkai EeLaporanKeluarMasuk::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG KELUAR-MASUK");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtKeluarMasuk", .label = "LblKeluarMasuk", .judul = QStringLiteral("KELUAR/MASUK"), .kiri = 4800, .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("MASUK"), QStringLiteral("KELUAR")}, .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6480, .atas = 1440, .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
    };
    b.salinanTampak = true;
    return b;
}

EeLaporanKeluarMasuk::EeLaporanKeluarMasuk() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanKeluarMasuk"));
}
