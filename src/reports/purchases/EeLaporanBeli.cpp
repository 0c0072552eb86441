#include "EeLaporanBeli.h"

JendelaLaporan::Bingkai EeLaporanBeli::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PEMBELIAN");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800, .atas = 1440, .lebar = 2055, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6960, .atas = 1440, .lebar = 2055, .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
    };
    return b;
}

EeLaporanBeli::EeLaporanBeli() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBeli"));
}
