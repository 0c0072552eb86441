/*
 * Holds the table behind the report menu and turns a click on one of its rows into an open window.
 * Three small templates give the window classes one common signature, so a row can carry its
 * opener as a plain function pointer and the menu itself needs no report class. A click passes
 * through klik, which checks the right, then through the row's `buka` to the matching
 * JendelaLaporan entry point. The table is built once, on first use, and is constant from then on,
 * so pointers and references to its rows stay valid.
 */
#include "TautanLaporan.h"

#include "reports/JendelaLaporan.h"
#include "reports/finance/EeLaporanGrafik.h"
#include "reports/finance/EeLaporanKas.h"
#include "reports/finance/EeLaporanLabaRugi.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "reports/purchases/EeLaporanBeli.h"
#include "reports/purchases/EeLaporanHutang.h"
#include "reports/purchases/EeLaporanPiutang.h"
#include "reports/sales/EeLaporanJual.h"
#include "reports/sales/EeLaporanJualDetail.h"
#include "reports/sales/EeLaporanJualPelanggan.h"
#include "reports/sales/EeLaporanRatingBarang.h"
#include "reports/stock/EeLaporanBarang.h"
#include "reports/stock/EeLaporanBarangExpired.h"
#include "reports/stock/EeLaporanBarangStokLimit.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "reports/stock/EeLaporanPerubahanHarga.h"

namespace TautanLaporan {

namespace {

// Hands the row's filter name, text and lock flag to the window class T. Row A8, for one, opens
// EeLaporanJual with "TxtTunaiKredit" set to "TUNAI" and `aktif` false. A row with this opener
// must have both `kontrol` and `teks` set.
template <class T>
void preset(const Tautan &t)
{
    JendelaLaporan::bukaPreset<T>(t.kontrol, QLatin1String(t.teks), t.aktif);
}
// The row is taken only to fit the pointer type of `buka`. A reset link has no filter to pass on,
// so its row leaves `kontrol` and `teks` null.
template <class T>
void baru(const Tautan &)
{
    JendelaLaporan::bukaBaru<T>();
}
// The row is unused here too: nothing is preset, since a window that is already open keeps the
// filters it was left with.
template <class T>
void fokus(const Tautan &)
{
    JendelaLaporan::fokus<T>();
}

} // namespace

// The function pointer alone decides what opens. `jenis` and `target` are not read between klik
// and the window's entry point, so a row's target name and the class in its opener have to be
// changed together. The order counts as well, since the menu matches labels, rights and clicks to
// rows by position. A new row also needs its name in one of the menu's groups, where its label is
// made.
const QList<Tautan> &semua()
{
    using J = Jenis;
    // `aktif` is false just in the rows that narrow a report to one part, such as TUNAI or LUNAS:
    // the lock keeps an operator who holds only that row's right from switching the window to
    // "SEMUA". A33 stops after its kind, so its other fields take their defaults and `buka` stays
    // null.
    static const QList<Tautan> daftar = {
        {"A1", "Laporan Kas (Cash Flow)", Hak::Laporan1, J::Preset, "EeLaporanKas", "TxtPemasukanPengeluaran", "SEMUA", true, &preset<EeLaporanKas>},
        {"A2", "Laporan Kas Masuk", Hak::Laporan2, J::Preset, "EeLaporanKas", "TxtPemasukanPengeluaran", "PEMASUKAN", false, &preset<EeLaporanKas>},
        {"A3", "Laporan Kas Keluar", Hak::Laporan3, J::Preset, "EeLaporanKas", "TxtPemasukanPengeluaran", "PENGELUARAN", false, &preset<EeLaporanKas>},
        {"A4", "Laporan Pembelian", Hak::Laporan4, J::Preset, "EeLaporanBeli", "TxtTunaiKredit", "SEMUA", true, &preset<EeLaporanBeli>},
        {"A5", "Laporan Pembelian TUNAI", Hak::Laporan5, J::Preset, "EeLaporanBeli", "TxtTunaiKredit", "TUNAI", false, &preset<EeLaporanBeli>},
        {"A6", "Laporan Pembelian KREDIT", Hak::Laporan6, J::Preset, "EeLaporanBeli", "TxtTunaiKredit", "KREDIT", false, &preset<EeLaporanBeli>},
        {"A7", "Laporan Penjualan", Hak::Laporan7, J::Preset, "EeLaporanJual", "TxtTunaiKredit", "SEMUA", true, &preset<EeLaporanJual>},
        {"A8", "Laporan Penjualan TUNAI", Hak::Laporan8, J::Preset, "EeLaporanJual", "TxtTunaiKredit", "TUNAI", false, &preset<EeLaporanJual>},
        {"A9", "Laporan Penjualan KREDIT", Hak::Laporan9, J::Preset, "EeLaporanJual", "TxtTunaiKredit", "KREDIT", false, &preset<EeLaporanJual>},
        {"A10", "Laporan Bayar Hutang", Hak::Laporan10, J::Fokus, "EeLaporanBayarHutang", nullptr, nullptr, true, &fokus<EeLaporanBayarHutang>},
        {"A11", "Laporan Bayar Piutang", Hak::Laporan11, J::Fokus, "EeLaporanBayarPiutang", nullptr, nullptr, true, &fokus<EeLaporanBayarPiutang>},
        {"A13", "Laporan Hutang", Hak::Laporan13, J::Preset, "EeLaporanHutang", "TxtLunasBelumLunas", "SEMUA", true, &preset<EeLaporanHutang>},
        {"A14", "Laporan Hutang LUNAS", Hak::Laporan14, J::Preset, "EeLaporanHutang", "TxtLunasBelumLunas", "LUNAS", false, &preset<EeLaporanHutang>},
        {"A15", "Laporan Hutang BELUM LUNAS", Hak::Laporan15, J::Preset, "EeLaporanHutang", "TxtLunasBelumLunas", "BELUM LUNAS", false, &preset<EeLaporanHutang>},
        {"A16", "Laporan Piutang", Hak::Laporan16, J::Preset, "EeLaporanPiutang", "TxtLunasBelumLunas", "SEMUA", true, &preset<EeLaporanPiutang>},
        {"A17", "Laporan Piutang LUNAS", Hak::Laporan17, J::Preset, "EeLaporanPiutang", "TxtLunasBelumLunas", "LUNAS", false, &preset<EeLaporanPiutang>},
        {"A18", "Laporan Piutang BELUM LUNAS", Hak::Laporan18, J::Preset, "EeLaporanPiutang", "TxtLunasBelumLunas", "BELUM LUNAS", false, &preset<EeLaporanPiutang>},
        {"A19", "Laporan Barang Keluar - Masuk", Hak::Laporan19, J::Preset, "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "SEMUA", true, &preset<EeLaporanKeluarMasuk>},
        {"A20", "Laporan Barang Masuk", Hak::Laporan20, J::Preset, "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "MASUK", false, &preset<EeLaporanKeluarMasuk>},
        {"A21", "Laporan Barang Keluar", Hak::Laporan21, J::Preset, "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "KELUAR", false, &preset<EeLaporanKeluarMasuk>},
        {"A22", "Grafik Omzet Penjualan", Hak::Laporan22, J::Preset, "EeLaporanGrafik", "TxtJenis", "OMZET PENJUALAN", true, &preset<EeLaporanGrafik>},
        {"A23", "Grafik Laba Penjualan", Hak::Laporan23, J::Preset, "EeLaporanGrafik", "TxtJenis", "LABA PENJUALAN", true, &preset<EeLaporanGrafik>},
        // The chart's list spells the kind so; the link presets it as the list has it.
        {"A24", "Grafik Jumlah Transaksi Penjualan", Hak::Laporan24, J::Preset, "EeLaporanGrafik", "TxtJenis", "JUMLAH TANSAKSI PENJUALAN", true, &preset<EeLaporanGrafik>},
        {"A25", "Laporan Data BARANG", Hak::Laporan25, J::Fokus, "EeLaporanBarang", nullptr, nullptr, true, &fokus<EeLaporanBarang>},
        {"A26", "Laporan Rating Barang", Hak::Laporan26, J::Baru, "EeLaporanRatingBarang", nullptr, nullptr, true, &baru<EeLaporanRatingBarang>},
        {"A27", "Laporan Penjualan Per-Pelanggan", Hak::Laporan27, J::Baru, "EeLaporanJualPelanggan", nullptr, nullptr, true, &baru<EeLaporanJualPelanggan>},
        {"A28", "Laporan Laba Rugi", Hak::Laporan28, J::Fokus, "EeLaporanLabaRugi", nullptr, nullptr, true, &fokus<EeLaporanLabaRugi>},
        {"A29", "Laporan Barang Ekspired", Hak::Laporan29, J::Fokus, "EeLaporanBarangExpired", nullptr, nullptr, true, &fokus<EeLaporanBarangExpired>},
        {"A30", "Laporan Barang Stok Limit", Hak::Laporan30, J::Fokus, "EeLaporanBarangStokLimit", nullptr, nullptr, true, &fokus<EeLaporanBarangStokLimit>},
        {"A31", "Laporan Perubahan Harga", Hak::Laporan31, J::Fokus, "EeLaporanPerubahanHarga", nullptr, nullptr, true, &fokus<EeLaporanPerubahanHarga>},
        {"A32", "Laporan Penjualan Detail", Hak::Laporan32, J::Fokus, "EeLaporanJualDetail", nullptr, nullptr, true, &fokus<EeLaporanJualDetail>},
        {"A33", "Lap", Hak::Laporan33, J::Tidak},
    };
    return daftar;
}

// Compares whole names, so "A1" does not find A10, and "A12" gives null. The pointer leads into
// the static table: the caller may keep it but does not own it.
const Tautan *cari(const QString &nama)
{
    for (const Tautan &t : semua())
        if (nama == QLatin1String(t.nama))
            return &t;
    return nullptr;
}

void klik(const Tautan &t)
{
    // The null test covers A33, which has no opener. The right is asked for again because the
    // label's enabled state dates from the menu's last activation and the right may have changed
    // since.
    if (!t.buka || !Hak::Dimiliki(t.hak))
        return;
    t.buka(t);
}

} // namespace TautanLaporan
