#include "EeLaporanHutang.h"

JendelaLaporan::Bingkai EeLaporanHutang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN HUTANG");
    b.mundur = 365;
    b.saringan = {
        {.nama = "TxtLunasBelumLunas", .label = "LblLunasBelumLunas", .judul = QStringLiteral("STATUS"), .kiri = 4800, .atas = 1440, .lebar = 2055, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")}, .pilihKeKeluar = true},
    };
    return b;
}

EeLaporanHutang::EeLaporanHutang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanHutang"));
}
