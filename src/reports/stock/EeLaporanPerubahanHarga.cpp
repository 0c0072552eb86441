#include "EeLaporanPerubahanHarga.h"

JendelaLaporan::Bingkai EeLaporanPerubahanHarga::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PERUBAHAN HARGA");
    b.mundur = 30;
    b.saringan = {
        {.nama = "TxtNaikTurun", .label = "LblNaikTurun", .judul = QStringLiteral("NAIK/TURUN"), .kiri = 4800, .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TETAP"), QStringLiteral("NAIK"), QStringLiteral("TURUN")}},
    };
    b.salinanTampak = true;
    b.saatTanggal = Reaksi::Tidak;
    return b;
}

EeLaporanPerubahanHarga::EeLaporanPerubahanHarga() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanPerubahanHarga"));
}
