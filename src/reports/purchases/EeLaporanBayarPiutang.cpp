#include "EeLaporanBayarPiutang.h"

JendelaLaporan::Bingkai EeLaporanBayarPiutang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("HISTORY ANGSURAN PIUTANG");
    b.mundur = 365;
    b.saringan = {
        {.nama = "TxtPelangganKode", .label = "LblPelangganKode", .judul = QStringLiteral("PELANGGAN"), .kiri = 4800, .atas = 1440, .lebar = 2055, .tabel = "MASTERPELANGGAN", .kolom = "Kode", .teksAwal = QString(), .pilihKeKeluar = true},
    };
    return b;
}

EeLaporanBayarPiutang::EeLaporanBayarPiutang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBayarPiutang"));
}
