#include "TabelHak.h"

#include "db/Hak.h"

#include <array>

namespace TabelHak {

namespace {

// Column, box, caption, kind of box; then what the right governs where it is read.
constexpr std::array<Baris, Jumlah> kSemua = {{
    {Hak::Barang.nama, "Barang", "Jendela Barang", Kotak::Tampak}, // ribbon button "barang"
    {Hak::BarangA.nama, "BarangA", "Tambah", Kotak::Tampak}, // AaBarang (item list): CmdTambah
    {Hak::BarangB.nama, "BarangB", "Edit", Kotak::Tampak}, // AaBarang (item list): CmdRubah
    {Hak::BarangC.nama, "BarangC", "Hapus", Kotak::Tampak}, // AaBarang (item list): CmdHapus
    {Hak::Suplier.nama, "Suplier", "Jendela Suplier", Kotak::Tampak}, // ribbon button "suplier"
    {Hak::SuplierA.nama, "SuplierA", "Tambah", Kotak::Tampak}, // AaSuplier (supplier list): CmdTambah
    {Hak::SuplierB.nama, "SuplierB", "Edit", Kotak::Tampak}, // AaSuplier (supplier list): CmdRubah
    {Hak::SuplierC.nama, "SuplierC", "Hapus", Kotak::Tampak}, // AaSuplier (supplier list): CmdHapus
    {Hak::Pelanggan.nama, "Pelanggan", "Jendela Pelanggan", Kotak::Tampak}, // ribbon button "pelanggan"
    {Hak::PelangganA.nama, "PelangganA", "Tambah", Kotak::Tampak}, // AaPelanggan (customer list): CmdTambah
    {Hak::PelangganB.nama, "PelangganB", "Edit", Kotak::Tampak}, // AaPelanggan (customer list): CmdRubah
    {Hak::PelangganC.nama, "PelangganC", "Hapus", Kotak::Tampak}, // AaPelanggan (customer list): CmdHapus
    {Hak::Dokter.nama, "Dokter", "Jendela Dokter", Kotak::Tersembunyi}, // nothing on screen
    {Hak::DokterA.nama, "DokterA", "Tambah", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdTambah
    {Hak::DokterB.nama, "DokterB", "Edit", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdRubah
    {Hak::DokterC.nama, "DokterC", "Hapus", Kotak::Tersembunyi}, // AaDokter (doctor list, which no menu opens): CmdHapus
    {Hak::Etiket.nama, "Etiket", "Jendela Etiket", Kotak::Tersembunyi}, // nothing on screen
    {Hak::EtiketA.nama, "EtiketA", "Tambah", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdTambah
    {Hak::EtiketB.nama, "EtiketB", "Edit", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdRubah
    {Hak::EtiketC.nama, "EtiketC", "Hapus", Kotak::Tersembunyi}, // AaEtiket (label-text list, which no menu opens): CmdHapus
    {Hak::Sales.nama, "Sales", "Jendela Sales", Kotak::Tampak}, // ribbon button "sales"
    {Hak::SalesA.nama, "SalesA", "Tambah", Kotak::Tampak}, // AaSales (sales-staff list): CmdTambah
    {Hak::SalesB.nama, "SalesB", "Edit", Kotak::Tampak}, // AaSales (sales-staff list): CmdRubah
    {Hak::SalesC.nama, "SalesC", "Hapus", Kotak::Tampak}, // AaSales (sales-staff list): CmdHapus
    {Hak::Pembelian.nama, "Pembelian", "Jendela Pembelian", Kotak::Tampak}, // ribbon button "pembelian"
    {Hak::PembelianA.nama, "PembelianA", "Transaksi Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdBeli
    {Hak::PembelianB.nama, "PembelianB", "Tabel Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdBeliTabel
    {Hak::PembelianC.nama, "PembelianC", "Transaksi Retur Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdReturBeli
    {Hak::PembelianD.nama, "PembelianD", "Tabel Retur Pembelian", Kotak::Tampak}, // BbBeli0 (purchase menu): CmdReturBeliTabel
    {Hak::PembelianE.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by BbBeli0)
    {Hak::Penjualan.nama, "Penjualan", "Jendela Penjualan", Kotak::Tampak}, // ribbon button "penjualan"
    {Hak::PenjualanA.nama, "PenjualanA", "Transaksi Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdJual
    {Hak::PenjualanB.nama, "PenjualanB", "Tabel Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdJualTabel
    {Hak::PenjualanB1.nama, "PenjualanB1", "Lihat Ulang Di kasir", Kotak::Tampak}, // CcJualTabel (sales list): CmdLihat
    {Hak::PenjualanB2.nama, "PenjualanB2", "Lihat Detail", Kotak::Tampak}, // CcJualTabel (sales list): CmdDetail
    {Hak::PenjualanB3.nama, "PenjualanB3", "Hapus", Kotak::Tampak}, // CcJualTabel (sales list): CmdHapus
    {Hak::PenjualanC.nama, "PenjualanC", "Transaksi Retur Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdReturJual
    {Hak::PenjualanD.nama, "PenjualanD", "Tabel Retur Penjualan", Kotak::Tampak}, // CcJual0 (sales menu): CmdReturJualTabel
    {Hak::PenjualanE.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen
    {Hak::Hutang.nama, "Hutang", "Hutang", Kotak::Tampak}, // ribbon button "hutang"
    {Hak::HutangA.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {Hak::HutangB.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {Hak::HutangC.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdHutang)
    {Hak::Piutang.nama, "Piutang", "Piutang", Kotak::Tampak}, // ribbon button "piutang"
    {Hak::PiutangA.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {Hak::PiutangB.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {Hak::PiutangC.nama, nullptr, "", Kotak::Tanpa}, // nothing on screen (read by DdPiutang)
    {Hak::Kas.nama, "Kas", "Jendela KAS", Kotak::Tampak}, // ribbon button "kas"
    {Hak::KasA.nama, "KasA", "Tambah", Kotak::Tampak}, // FrmKas (cash book): CmdTambah
    {Hak::KasB.nama, "KasB", "Edit", Kotak::Tampak}, // FrmKas (cash book): CmdRubah
    {Hak::KasC.nama, "KasC", "Hapus", Kotak::Tampak}, // FrmKas (cash book): CmdHapus
    {Hak::Biaya.nama, "Biaya", "Jendela Biaya", Kotak::Tampak}, // ribbon button "biaya"
    {Hak::BiayaA.nama, "BiayaA", "Tambah", Kotak::Tampak}, // CdBiaya (expense list): CmdTambah
    {Hak::BiayaB.nama, "BiayaB", "Edit", Kotak::Tampak}, // CdBiaya (expense list): CmdRubah
    {Hak::BiayaC.nama, "BiayaC", "Hapus", Kotak::Tampak}, // CdBiaya (expense list): CmdHapus
    {Hak::StokOpname.nama, "StokOpname", "Jendela Stok Opname", Kotak::Tampak}, // ribbon button "stokopname"
    {Hak::StokOpnameA.nama, "StokOpnameA", "Tambah", Kotak::Tampak}, // DjStokOpname (stock-count list): CmdTambah
    {Hak::StokOpnameB.nama, "StokOpnameB", "Edit", Kotak::Tersembunyi}, // DjStokOpname (stock-count list): CmdRubah, hidden when granted
    {Hak::StokOpnameC.nama, "StokOpnameC", "Hapus", Kotak::Tersembunyi}, // DjStokOpname (stock-count list): CmdHapus, hidden when granted
    {Hak::Laporan.nama, "Laporan", "Laporan", Kotak::Tampak}, // ribbon button "laporan"
    {Hak::Laporan1.nama, "Laporan1", "Laporan Kas (Cash Flow)", Kotak::Tampak}, // report menu link A1
    {Hak::Laporan2.nama, "Laporan2", "Laporan Kas Masuk", Kotak::Tampak}, // report menu link A2
    {Hak::Laporan3.nama, "Laporan3", "Laporan Kas Keluar", Kotak::Tampak}, // report menu link A3
    {Hak::Laporan4.nama, "Laporan4", "Laporan Pembelian", Kotak::Tampak}, // report menu link A4
    {Hak::Laporan5.nama, "Laporan5", "Laporan Pembelian TUNAI", Kotak::Tampak}, // report menu link A5
    {Hak::Laporan6.nama, "Laporan6", "Laporan Pembelian KREDIT", Kotak::Tampak}, // report menu link A6
    {Hak::Laporan7.nama, "Laporan7", "Laporan Penjualan", Kotak::Tampak}, // report menu link A7
    {Hak::Laporan8.nama, "Laporan8", "Laporan Penjualan TUNAI", Kotak::Tampak}, // report menu link A8
    {Hak::Laporan9.nama, "Laporan9", "Laporan Penjualan KREDIT", Kotak::Tampak}, // report menu link A9
    {Hak::Laporan10.nama, "Laporan10", "Laporan Bayar Hutang", Kotak::Tampak}, // report menu link A10
    {Hak::Laporan11.nama, "Laporan11", "Laporan Bayar Piutang", Kotak::Tampak}, // report menu link A11
    {Hak::Laporan12.nama, "Laporan12", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan13.nama, "Laporan13", "Laporan Hutang", Kotak::Tampak}, // report menu link A13
    {Hak::Laporan14.nama, "Laporan14", "Laporan Hutang LUNAS", Kotak::Tampak}, // report menu link A14
    {Hak::Laporan15.nama, "Laporan15", "Lap Hutang BELUM LUNAS", Kotak::Tampak}, // report menu link A15
    {Hak::Laporan16.nama, "Laporan16", "Laporan Piutang", Kotak::Tampak}, // report menu link A16
    {Hak::Laporan17.nama, "Laporan17", "Laporan Piutang LUNAS", Kotak::Tampak}, // report menu link A17
    {Hak::Laporan18.nama, "Laporan18", "Piutang BELUM LUNAS", Kotak::Tampak}, // report menu link A18
    {Hak::Laporan19.nama, "Laporan19", "Lap Barang Keluar - Masuk", Kotak::Tampak}, // report menu link A19
    {Hak::Laporan20.nama, "Laporan20", "Laporan Barang Masuk", Kotak::Tampak}, // report menu link A20
    {Hak::Laporan21.nama, "Laporan21", "Laporan Barang Keluar", Kotak::Tampak}, // report menu link A21
    {Hak::Laporan22.nama, "Laporan22", "Grafik Omzet Penjualan", Kotak::Tampak}, // report menu link A22
    {Hak::Laporan23.nama, "Laporan23", "Grafik Laba Penjualan", Kotak::Tampak}, // report menu link A23
    {Hak::Laporan24.nama, "Laporan24", "Grafik Jumlah Transaksi Jual", Kotak::Tampak}, // report menu link A24
    {Hak::Laporan25.nama, "Laporan25", "Laporan Data BARANG", Kotak::Tampak}, // report menu link A25
    {Hak::Laporan26.nama, "Laporan26", "Laporan Rating Barang", Kotak::Tampak}, // report menu link A26
    {Hak::Laporan27.nama, "Laporan27", "Penjualan Per-Pelanggan", Kotak::Tampak}, // report menu link A27
    {Hak::Laporan28.nama, "Laporan28", "Laporan Laba Rugi", Kotak::Tampak}, // report menu link A28
    {Hak::Laporan29.nama, "Laporan29", "Laporan Barang Ekspired", Kotak::Tampak}, // report menu link A29
    {Hak::Laporan30.nama, "Laporan30", "Laporan Barang Stok Limit", Kotak::Tampak}, // report menu link A30
    {Hak::Laporan31.nama, "Laporan31", "Laporan Perubahan Harga", Kotak::Tampak}, // report menu link A31
    {Hak::Laporan32.nama, "Laporan32", "Laporan Penjualan Detail", Kotak::Tampak}, // report menu link A32
    {Hak::Laporan33.nama, "Laporan33", "", Kotak::Tersembunyi}, // report menu link A33, which is never shown
    {Hak::Laporan34.nama, "Laporan34", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan35.nama, "Laporan35", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan36.nama, "Laporan36", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan37.nama, "Laporan37", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan38.nama, "Laporan38", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Laporan39.nama, "Laporan39", "", Kotak::Tersembunyi}, // nothing on screen
    {Hak::LainLain.nama, "LainLain", "Jendela Lain-lain", Kotak::Tersembunyi}, // nothing on screen
    {Hak::Katalog.nama, "Katalog", "Katalog", Kotak::Tampak}, // ribbon button "katalog"
    {Hak::Backoffice.nama, "BackOffice", "BackOffice", Kotak::Tampak}, // ribbon button "backoffice"
    {Hak::Kalkulator.nama, "Kalkulator", "Kalkulator", Kotak::Tampak}, // ribbon button "kalkulator"
    {Hak::Psw.nama, "Password", "Rubah Password", Kotak::Tampak}, // ribbon button "password"
    {Hak::Pengaturan.nama, "Pengaturan", "Jendela Pengaturan", Kotak::Tampak}, // ribbon button "pengaturan"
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
