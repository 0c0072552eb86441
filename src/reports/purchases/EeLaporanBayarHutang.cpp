#include "EeLaporanBayarHutang.h"

JendelaLaporan::Bingkai EeLaporanBayarHutang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("HISTORY ANGSURAN HUTANG");
    b.mundur = 365;
    b.saringan = {
        {.nama = "TxtSuplierKode", .label = "LblSuplierKode", .judul = QStringLiteral("SUPLIER"), .kiri = 4800, .atas = 1440, .lebar = 2055, .tabel = "MASTERSUPLIER", .kolom = "Kode", .teksAwal = QString(), .pilihKeKeluar = true},
    };
    return b;
}

EeLaporanBayarHutang::EeLaporanBayarHutang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBayarHutang"));
}
