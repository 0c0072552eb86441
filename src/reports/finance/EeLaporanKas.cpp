#include "EeLaporanKas.h"

JendelaLaporan::Bingkai EeLaporanKas::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("CASH FLOW");
    b.mundur = 30;
    b.saringan = {
        {.nama = "TxtPemasukanPengeluaran", .label = "LblPemasukanPengeluaran", .judul = QStringLiteral("PEMASUKAN/PENGELUARAN"), .kiri = 4800, .atas = 1440, .lebar = 2055, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")}},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6960, .atas = 1440, .tabel = "MASTERUSER", .kolom = "Nama"},
    };
    b.salinMs = 300;
    b.aktivasi = {LangkahAktif::Isi, LangkahAktif::Saringan};
    return b;
}

EeLaporanKas::EeLaporanKas() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanKas"));
}
