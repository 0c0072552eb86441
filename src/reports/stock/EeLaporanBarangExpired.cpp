#include "EeLaporanBarangExpired.h"

JendelaLaporan::Bingkai EeLaporanBarangExpired::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG EXPIRED");
    b.mundur = 1095;
    b.saringan = {
        {.nama = "TxtKategori", .label = "LblKategori", .judul = QStringLiteral("KATEGORI"), .kiri = 4800, .atas = 1440, .tabel = "Kategori", .kolom = "Kategori", .isiSaatMuat = false, .saatKetik = Reaksi::Tunda, .saatPilih = Reaksi::Tunda},
        {.nama = "TxtSuplierKode", .label = "LblSuplierKode", .judul = QStringLiteral("SUPLIER"), .kiri = 6480, .atas = 1440, .tabel = "MASTERSUPLIER", .kolom = "Kode", .isiSaatMuat = false, .saatKetik = Reaksi::Tunda, .saatPilih = Reaksi::Tunda},
    };
    b.salinanTampak = true;
    b.tundaMs = 2000;
    b.tundaDariMuat = true;
    b.saatTanggal = Reaksi::Tunda;
    b.aktivasi = {LangkahAktif::Saringan};
    b.atasDaftar = 1560;
    b.kurangTinggi = 2700;
    return b;
}

EeLaporanBarangExpired::EeLaporanBarangExpired() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarangExpired"));
}
