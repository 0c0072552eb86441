#include "TabelHak.h"

#include <array>

namespace TabelHak {

namespace {

// Column, box, caption, kind of box; then what the right governs where it is read.
constexpr std::array<Baris, Jumlah> kSemua = {{
    {"Barang", "Barang", "Jendela Barang", Kotak::Tampak}, // ribbon button "barang"
    {"BarangA", "BarangA", "Tambah", Kotak::Tampak}, // AaBarang (item list): CmdTambah
    {"BarangB", "BarangB", "Edit", Kotak::Tampak}, // AaBarang (item list): CmdRubah
    {"BarangC", "BarangC", "Hapus", Kotak::Tampak}, // AaBarang (item list): CmdHapus
    {"suplier", "Suplier", "Jendela Suplier", Kotak::Tampak}, // ribbon button "suplier"
    {"suplierA", "SuplierA", "Tambah", Kotak::Tampak}, // AaSuplier (supplier list): CmdTambah
    {"suplierB", "SuplierB", "Edit", Kotak::Tampak}, // AaSuplier (supplier list): CmdRubah
    {"suplierC", "SuplierC", "Hapus", Kotak::Tampak}, // AaSuplier (supplier list): CmdHapus
    {"pelanggan", "Pelanggan", "Jendela Pelanggan", Kotak::Tampak}, // ribbon button "pelanggan"
    {"pelangganA", "PelangganA", "Tambah", Kotak::Tampak}, // AaPelanggan (customer list): CmdTambah
    {"pelangganB", "PelangganB", "Edit", Kotak::Tampak}, // AaPelanggan (customer list): CmdRubah
    {"pelangganC", "PelangganC", "Hapus", Kotak::Tampak}, // AaPelanggan (customer list): CmdHapus
    {"dokter", "Dokter", "Jendela Dokter", Kotak::Tersembunyi}, // nothing on screen
    {"dokterA", "DokterA", "Tambah", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdTambah
    {"dokterB", "DokterB", "Edit", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdRubah
    {"dokterC", "DokterC", "Hapus", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdHapus
    {"etiket", "Etiket", "Jendela Etiket", Kotak::Tersembunyi}, // nothing on screen
    {"etiketA", "EtiketA", "Tambah", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdTambah
    {"etiketB", "EtiketB", "Edit", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdRubah
    {"etiketC", "EtiketC", "Hapus", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdHapus
    {"sales", "Sales", "Jendela Sales", Kotak::Tampak}, // ribbon button "sales"
    {"salesA", "SalesA", "Tambah", Kotak::Tampak}, // AaSales (sales-staff list): CmdTambah
    {"salesB", "SalesB", "Edit", Kotak::Tampak}, // AaSales (sales-staff list): CmdRubah
    {"salesC", "SalesC", "Hapus", Kotak::Tampak}, // AaSales (sales-staff list): CmdHapus
    {"pembelian", "Pembelian", "Jendela Pembelian", Kotak::Tampak}, // ribbon button "pembelian"
    {"pembelianA", "PembelianA", "Transaksi Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdBeli
    {"pembelianB", "PembelianB", "Tabel Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdBeliTabel
    {"pembelianC", "PembelianC", "Transaksi Retur Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdReturBeli
    {"pembelianD", "PembelianD", "Tabel Retur Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdReturBeliTabel
    {"pembelianE", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by BbBeli0)
    {"penjualan", "Penjualan", "Jendela Penjualan", Kotak::Tampak}, // ribbon button "penjualan"
    {"penjualanA", "PenjualanA", "Transaksi Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdJual
    {"penjualanB", "PenjualanB", "Tabel Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdJualTabel
    {"penjualanB1", "PenjualanB1", "Lihat Ulang Di kasir", Kotak::Tampak}, // CcJualTabel (sales list): CmdLihat
    {"penjualanB2", "PenjualanB2", "Lihat Detail", Kotak::Tampak}, // CcJualTabel (sales list): CmdDetail
    {"penjualanB3", "PenjualanB3", "Hapus", Kotak::Tampak}, // CcJualTabel (sales list): CmdHapus
    {"penjualanC", "PenjualanC", "Transaksi Retur Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdReturJual
    {"penjualanD", "PenjualanD", "Tabel Retur Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdReturJualTabel
    {"penjualanE", nullptr, "", Kotak::Tanpa}, // nothing on screen
    {"hutang", "Hutang", "Hutang", Kotak::Tampak}, // ribbon button "hutang"
    {"hutangA", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {"hutangB", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {"hutangC", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {"piutang", "Piutang", "Piutang", Kotak::Tampak}, // ribbon button "piutang"
    {"piutangA", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {"piutangB", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {"piutangC", nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {"kas", "Kas", "Jendela KAS", Kotak::Tampak}, // ribbon button "kas"
    {"kasA", "KasA", "Tambah", Kotak::Tampak}, // FrmKas (cash book): CmdTambah
    {"kasB", "KasB", "Edit", Kotak::Tampak}, // FrmKas (cash book): CmdRubah
    {"kasC", "KasC", "Hapus", Kotak::Tampak}, // FrmKas (cash book): CmdHapus
    {"Biaya", "Biaya", "Jendela Biaya", Kotak::Tampak}, // ribbon button "biaya"
    {"BiayaA", "BiayaA", "Tambah", Kotak::Tampak}, // CdBiaya (expense list): CmdTambah
    {"BiayaB", "BiayaB", "Edit", Kotak::Tampak}, // CdBiaya (expense list): CmdRubah
    {"BiayaC", "BiayaC", "Hapus", Kotak::Tampak}, // CdBiaya (expense list): CmdHapus
    {"StokOpname", "StokOpname", "Jendela Stok Opname", Kotak::Tampak}, // ribbon button "stokopname"
    {"StokOpnameA", "StokOpnameA", "Tambah", Kotak::Tampak}, // DjStokOpname (stock-count list): CmdTambah
    {"StokOpnameB", "StokOpnameB", "Edit", Kotak::Tersembunyi}, // DjStokOpname (stock-count list): CmdRubah, hidden when granted
    {"StokOpnameC", "StokOpnameC", "Hapus", Kotak::Tersembunyi}, // DjStokOpname (stock-count list): CmdHapus, hidden when granted
    {"laporan", "Laporan", "Laporan", Kotak::Tampak}, // ribbon button "laporan"
    {"laporan1", "Laporan1", "Laporan Kas (Cash Flow)", Kotak::Tampak}, // report menu link A1
    {"laporan2", "Laporan2", "Laporan Kas Masuk", Kotak::Tampak}, // report menu link A2
    {"laporan3", "Laporan3", "Laporan Kas Keluar", Kotak::Tampak}, // report menu link A3
    {"laporan4", "Laporan4", "Laporan Pembelian", Kotak::Tampak}, // report menu link A4
    {"laporan5", "Laporan5", "Laporan Pembelian TUNAI", Kotak::Tampak}, // report menu link A5
    {"laporan6", "Laporan6", "Laporan Pembelian KREDIT", Kotak::Tampak}, // report menu link A6
    {"laporan7", "Laporan7", "Laporan Penjualan", Kotak::Tampak}, // report menu link A7
    {"laporan8", "Laporan8", "Laporan Penjualan TUNAI", Kotak::Tampak}, // report menu link A8
    {"laporan9", "Laporan9", "Laporan Penjualan KREDIT", Kotak::Tampak}, // report menu link A9
    {"laporan10", "Laporan10", "Laporan Bayar Hutang", Kotak::Tampak}, // report menu link A10
    {"laporan11", "Laporan11", "Laporan Bayar Piutang", Kotak::Tampak}, // report menu link A11
    {"laporan12", "Laporan12", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan13", "Laporan13", "Laporan Hutang", Kotak::Tampak}, // report menu link A13
    {"laporan14", "Laporan14", "Laporan Hutang LUNAS", Kotak::Tampak}, // report menu link A14
    {"laporan15", "Laporan15", "Lap Hutang BELUM LUNAS", Kotak::Tampak}, // report menu link A15
    {"laporan16", "Laporan16", "Laporan Piutang", Kotak::Tampak}, // report menu link A16
    {"laporan17", "Laporan17", "Laporan Piutang LUNAS", Kotak::Tampak}, // report menu link A17
    {"laporan18", "Laporan18", "Piutang BELUM LUNAS", Kotak::Tampak}, // report menu link A18
    {"laporan19", "Laporan19", "Lap Barang Keluar - Masuk", Kotak::Tampak}, // report menu link A19
    {"laporan20", "Laporan20", "Laporan Barang Masuk", Kotak::Tampak}, // report menu link A20
    {"laporan21", "Laporan21", "Laporan Barang Keluar", Kotak::Tampak}, // report menu link A21
    {"laporan22", "Laporan22", "Grafik Omzet Penjualan", Kotak::Tampak}, // report menu link A22
    {"laporan23", "Laporan23", "Grafik Laba Penjualan", Kotak::Tampak}, // report menu link A23
    {"laporan24", "Laporan24", "Grafik Jumlah Transaksi Jual", Kotak::Tampak}, // report menu link A24
    {"laporan25", "Laporan25", "Laporan Data BARANG", Kotak::Tampak}, // report menu link A25
    {"laporan26", "Laporan26", "Laporan Rating Barang", Kotak::Tampak}, // report menu link A26
    {"laporan27", "Laporan27", "Penjualan Per-Pelanggan", Kotak::Tampak}, // report menu link A27
    {"laporan28", "Laporan28", "Laporan Laba Rugi", Kotak::Tampak}, // report menu link A28
    {"laporan29", "Laporan29", "Laporan Barang Ekspired", Kotak::Tampak}, // report menu link A29
    {"laporan30", "Laporan30", "Laporan Barang Stok Limit", Kotak::Tampak}, // report menu link A30
    {"laporan31", "Laporan31", "Laporan Perubahan Harga", Kotak::Tampak}, // report menu link A31
    {"laporan32", "Laporan32", "Laporan Penjualan Detail", Kotak::Tampak}, // report menu link A32
    {"laporan33", "Laporan33", "", Kotak::Tersembunyi}, // report menu link A33, which is never shown
    {"laporan34", "Laporan34", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan35", "Laporan35", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan36", "Laporan36", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan37", "Laporan37", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan38", "Laporan38", "", Kotak::Tersembunyi}, // nothing on screen
    {"laporan39", "Laporan39", "", Kotak::Tersembunyi}, // nothing on screen
    {"LainLain", "LainLain", "Jendela Lain-lain", Kotak::Tersembunyi}, // nothing on screen
    {"Katalog", "Katalog", "Katalog", Kotak::Tampak}, // ribbon button "katalog"
    {"backoffice", "BackOffice", "BackOffice", Kotak::Tampak}, // ribbon button "backoffice"
    {"kalkulator", "Kalkulator", "Kalkulator", Kotak::Tampak}, // ribbon button "kalkulator"
    {"psw", "Password", "Rubah Password", Kotak::Tampak}, // ribbon button "password"
    {"pengaturan", "Pengaturan", "Jendela Pengaturan", Kotak::Tampak}, // ribbon button "pengaturan"
}};

} // namespace

std::span<const Baris> semua()
{
    return kSemua;
}

int indeks(const QString &kolom)
{
    for (std::size_t i = 0; i < kSemua.size(); ++i)
        if (kolom.compare(QLatin1String(kSemua[i].kolom), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace TabelHak
