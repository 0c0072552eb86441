#pragma once
// Rights: the 105 right columns of MASTERUSER as named constants, in the order the schema
// creates them, and the one rule every window and every core service tests them by.
//
// A right is granted only when the current operator's MASTERUSER row holds the granted text in
// the right's column. A missing row, a missing column, an empty or other value and a failed
// query all refuse. Only while the operator table is genuinely empty (the first run, no
// operator at all) is every right granted.
//
// Windows show, hide or enable their controls with Dimiliki(); a core service that changes data
// calls wajib() first, which throws Ditolak, and the window turns that into its message:
//
//   Hak::wajib(Hak::PenjualanA);              // inside PenjualanKasir::simpan
//   ...
//   } catch (const Hak::Ditolak &e) {         // in the till
//       platform::plain(this, e.pesan());
//
#include "Sql.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>

namespace Hak {

// The check box of the operator entry window that sets a right.
enum class Kotak {
    Tampak,      // a box the operator can tick
    Tersembunyi, // a box that is never shown: loaded and saved as it was found
    Tanpa,       // no box: every save stores the right refused
};

// One right: its column of MASTERUSER, then the box of the operator entry window that sets it,
// named after the column (null for a right without a box), with its caption. Each constant
// ends with a note of what the right governs where it is read.
struct Kolom
{
    const char *nama;
    const char *kotak = nullptr;
    const char *caption = "";
    Kotak jenis = Kotak::Tanpa;
    QString kolom() const { return QLatin1String(nama); }
    friend bool operator==(const Kolom &a, const Kolom &b);
};

inline constexpr Kolom Barang{"Barang", "Barang", "Jendela Barang", Kotak::Tampak}; // ribbon button "barang"
inline constexpr Kolom BarangA{"BarangA", "BarangA", "Tambah", Kotak::Tampak}; // AaBarang (item list): CmdTambah
inline constexpr Kolom BarangB{"BarangB", "BarangB", "Edit", Kotak::Tampak}; // AaBarang (item list): CmdRubah
inline constexpr Kolom BarangC{"BarangC", "BarangC", "Hapus", Kotak::Tampak}; // AaBarang (item list): CmdHapus
inline constexpr Kolom Suplier{"suplier", "Suplier", "Jendela Suplier", Kotak::Tampak}; // ribbon button "suplier"
inline constexpr Kolom SuplierA{"suplierA", "SuplierA", "Tambah", Kotak::Tampak}; // AaSuplier (supplier list): CmdTambah
inline constexpr Kolom SuplierB{"suplierB", "SuplierB", "Edit", Kotak::Tampak}; // AaSuplier (supplier list): CmdRubah
inline constexpr Kolom SuplierC{"suplierC", "SuplierC", "Hapus", Kotak::Tampak}; // AaSuplier (supplier list): CmdHapus
inline constexpr Kolom Pelanggan{"pelanggan", "Pelanggan", "Jendela Pelanggan", Kotak::Tampak}; // ribbon button "pelanggan"
inline constexpr Kolom PelangganA{"pelangganA", "PelangganA", "Tambah", Kotak::Tampak}; // AaPelanggan (customer list): CmdTambah
inline constexpr Kolom PelangganB{"pelangganB", "PelangganB", "Edit", Kotak::Tampak}; // AaPelanggan (customer list): CmdRubah
inline constexpr Kolom PelangganC{"pelangganC", "PelangganC", "Hapus", Kotak::Tampak}; // AaPelanggan (customer list): CmdHapus
inline constexpr Kolom Dokter{"dokter", "Dokter", "Jendela Dokter", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom DokterA{"dokterA", "DokterA", "Tambah", Kotak::Tersembunyi}; // AaDokter (doctor list, which no menu opens): CmdTambah
inline constexpr Kolom DokterB{"dokterB", "DokterB", "Edit", Kotak::Tersembunyi}; // AaDokter (doctor list, which no menu opens): CmdRubah
inline constexpr Kolom DokterC{"dokterC", "DokterC", "Hapus", Kotak::Tersembunyi}; // AaDokter (doctor list, which no menu opens): CmdHapus
inline constexpr Kolom Etiket{"etiket", "Etiket", "Jendela Etiket", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom EtiketA{"etiketA", "EtiketA", "Tambah", Kotak::Tersembunyi}; // AaEtiket (label-text list, which no menu opens): CmdTambah
inline constexpr Kolom EtiketB{"etiketB", "EtiketB", "Edit", Kotak::Tersembunyi}; // AaEtiket (label-text list, which no menu opens): CmdRubah
inline constexpr Kolom EtiketC{"etiketC", "EtiketC", "Hapus", Kotak::Tersembunyi}; // AaEtiket (label-text list, which no menu opens): CmdHapus
inline constexpr Kolom Sales{"sales", "Sales", "Jendela Sales", Kotak::Tampak}; // ribbon button "sales"
inline constexpr Kolom SalesA{"salesA", "SalesA", "Tambah", Kotak::Tampak}; // AaSales (sales-staff list): CmdTambah
inline constexpr Kolom SalesB{"salesB", "SalesB", "Edit", Kotak::Tampak}; // AaSales (sales-staff list): CmdRubah
inline constexpr Kolom SalesC{"salesC", "SalesC", "Hapus", Kotak::Tampak}; // AaSales (sales-staff list): CmdHapus
inline constexpr Kolom Pembelian{"pembelian", "Pembelian", "Jendela Pembelian", Kotak::Tampak}; // ribbon button "pembelian"
inline constexpr Kolom PembelianA{"pembelianA", "PembelianA", "Transaksi Pembelian", Kotak::Tampak}; // BbBeli0 (purchase menu): CmdBeli
inline constexpr Kolom PembelianB{"pembelianB", "PembelianB", "Tabel Pembelian", Kotak::Tampak}; // BbBeli0 (purchase menu): CmdBeliTabel
inline constexpr Kolom PembelianC{"pembelianC", "PembelianC", "Transaksi Retur Pembelian", Kotak::Tampak}; // BbBeli0 (purchase menu): CmdReturBeli
inline constexpr Kolom PembelianD{"pembelianD", "PembelianD", "Tabel Retur Pembelian", Kotak::Tampak}; // BbBeli0 (purchase menu): CmdReturBeliTabel
inline constexpr Kolom PembelianE{"pembelianE"}; // no box; nothing on screen (read by BbBeli0)
inline constexpr Kolom Penjualan{"penjualan", "Penjualan", "Jendela Penjualan", Kotak::Tampak}; // ribbon button "penjualan"
inline constexpr Kolom PenjualanA{"penjualanA", "PenjualanA", "Transaksi Penjualan", Kotak::Tampak}; // CcJual0 (sales menu): CmdJual
inline constexpr Kolom PenjualanB{"penjualanB", "PenjualanB", "Tabel Penjualan", Kotak::Tampak}; // CcJual0 (sales menu): CmdJualTabel
inline constexpr Kolom PenjualanB1{"penjualanB1", "PenjualanB1", "Lihat Ulang Di kasir", Kotak::Tampak}; // CcJualTabel (sales list): CmdLihat
inline constexpr Kolom PenjualanB2{"penjualanB2", "PenjualanB2", "Lihat Detail", Kotak::Tampak}; // CcJualTabel (sales list): CmdDetail
inline constexpr Kolom PenjualanB3{"penjualanB3", "PenjualanB3", "Hapus", Kotak::Tampak}; // CcJualTabel (sales list): CmdHapus
inline constexpr Kolom PenjualanC{"penjualanC", "PenjualanC", "Transaksi Retur Penjualan", Kotak::Tampak}; // CcJual0 (sales menu): CmdReturJual
inline constexpr Kolom PenjualanD{"penjualanD", "PenjualanD", "Tabel Retur Penjualan", Kotak::Tampak}; // CcJual0 (sales menu): CmdReturJualTabel
inline constexpr Kolom PenjualanE{"penjualanE"}; // no box; nothing on screen
inline constexpr Kolom Hutang{"hutang", "Hutang", "Hutang", Kotak::Tampak}; // ribbon button "hutang"
inline constexpr Kolom HutangA{"hutangA"}; // no box; nothing on screen (read by DdHutang)
inline constexpr Kolom HutangB{"hutangB"}; // no box; nothing on screen (read by DdHutang)
inline constexpr Kolom HutangC{"hutangC"}; // no box; nothing on screen (read by DdHutang)
inline constexpr Kolom Piutang{"piutang", "Piutang", "Piutang", Kotak::Tampak}; // ribbon button "piutang"
inline constexpr Kolom PiutangA{"piutangA"}; // no box; nothing on screen (read by DdPiutang)
inline constexpr Kolom PiutangB{"piutangB"}; // no box; nothing on screen (read by DdPiutang)
inline constexpr Kolom PiutangC{"piutangC"}; // no box; nothing on screen (read by DdPiutang)
inline constexpr Kolom Kas{"kas", "Kas", "Jendela KAS", Kotak::Tampak}; // ribbon button "kas"
inline constexpr Kolom KasA{"kasA", "KasA", "Tambah", Kotak::Tampak}; // FrmKas (cash book): CmdTambah
inline constexpr Kolom KasB{"kasB", "KasB", "Edit", Kotak::Tampak}; // FrmKas (cash book): CmdRubah
inline constexpr Kolom KasC{"kasC", "KasC", "Hapus", Kotak::Tampak}; // FrmKas (cash book): CmdHapus
inline constexpr Kolom Biaya{"Biaya", "Biaya", "Jendela Biaya", Kotak::Tampak}; // ribbon button "biaya"
inline constexpr Kolom BiayaA{"BiayaA", "BiayaA", "Tambah", Kotak::Tampak}; // CdBiaya (expense list): CmdTambah
inline constexpr Kolom BiayaB{"BiayaB", "BiayaB", "Edit", Kotak::Tampak}; // CdBiaya (expense list): CmdRubah
inline constexpr Kolom BiayaC{"BiayaC", "BiayaC", "Hapus", Kotak::Tampak}; // CdBiaya (expense list): CmdHapus
inline constexpr Kolom StokOpname{"StokOpname", "StokOpname", "Jendela Stok Opname", Kotak::Tampak}; // ribbon button "stokopname"
inline constexpr Kolom StokOpnameA{"StokOpnameA", "StokOpnameA", "Tambah", Kotak::Tampak}; // DjStokOpname (stock-count list): CmdTambah
inline constexpr Kolom StokOpnameB{"StokOpnameB", "StokOpnameB", "Edit", Kotak::Tersembunyi}; // DjStokOpname (stock-count list): CmdRubah, hidden when granted
inline constexpr Kolom StokOpnameC{"StokOpnameC", "StokOpnameC", "Hapus", Kotak::Tersembunyi}; // DjStokOpname (stock-count list): CmdHapus, hidden when granted
inline constexpr Kolom Laporan{"laporan", "Laporan", "Laporan", Kotak::Tampak}; // ribbon button "laporan"
inline constexpr Kolom Laporan1{"laporan1", "Laporan1", "Laporan Kas (Cash Flow)", Kotak::Tampak}; // report menu link A1
inline constexpr Kolom Laporan2{"laporan2", "Laporan2", "Laporan Kas Masuk", Kotak::Tampak}; // report menu link A2
inline constexpr Kolom Laporan3{"laporan3", "Laporan3", "Laporan Kas Keluar", Kotak::Tampak}; // report menu link A3
inline constexpr Kolom Laporan4{"laporan4", "Laporan4", "Laporan Pembelian", Kotak::Tampak}; // report menu link A4
inline constexpr Kolom Laporan5{"laporan5", "Laporan5", "Laporan Pembelian TUNAI", Kotak::Tampak}; // report menu link A5
inline constexpr Kolom Laporan6{"laporan6", "Laporan6", "Laporan Pembelian KREDIT", Kotak::Tampak}; // report menu link A6
inline constexpr Kolom Laporan7{"laporan7", "Laporan7", "Laporan Penjualan", Kotak::Tampak}; // report menu link A7
inline constexpr Kolom Laporan8{"laporan8", "Laporan8", "Laporan Penjualan TUNAI", Kotak::Tampak}; // report menu link A8
inline constexpr Kolom Laporan9{"laporan9", "Laporan9", "Laporan Penjualan KREDIT", Kotak::Tampak}; // report menu link A9
inline constexpr Kolom Laporan10{"laporan10", "Laporan10", "Laporan Bayar Hutang", Kotak::Tampak}; // report menu link A10
inline constexpr Kolom Laporan11{"laporan11", "Laporan11", "Laporan Bayar Piutang", Kotak::Tampak}; // report menu link A11
inline constexpr Kolom Laporan12{"laporan12", "Laporan12", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan13{"laporan13", "Laporan13", "Laporan Hutang", Kotak::Tampak}; // report menu link A13
inline constexpr Kolom Laporan14{"laporan14", "Laporan14", "Laporan Hutang LUNAS", Kotak::Tampak}; // report menu link A14
inline constexpr Kolom Laporan15{"laporan15", "Laporan15", "Lap Hutang BELUM LUNAS", Kotak::Tampak}; // report menu link A15
inline constexpr Kolom Laporan16{"laporan16", "Laporan16", "Laporan Piutang", Kotak::Tampak}; // report menu link A16
inline constexpr Kolom Laporan17{"laporan17", "Laporan17", "Laporan Piutang LUNAS", Kotak::Tampak}; // report menu link A17
inline constexpr Kolom Laporan18{"laporan18", "Laporan18", "Piutang BELUM LUNAS", Kotak::Tampak}; // report menu link A18
inline constexpr Kolom Laporan19{"laporan19", "Laporan19", "Lap Barang Keluar - Masuk", Kotak::Tampak}; // report menu link A19
inline constexpr Kolom Laporan20{"laporan20", "Laporan20", "Laporan Barang Masuk", Kotak::Tampak}; // report menu link A20
inline constexpr Kolom Laporan21{"laporan21", "Laporan21", "Laporan Barang Keluar", Kotak::Tampak}; // report menu link A21
inline constexpr Kolom Laporan22{"laporan22", "Laporan22", "Grafik Omzet Penjualan", Kotak::Tampak}; // report menu link A22
inline constexpr Kolom Laporan23{"laporan23", "Laporan23", "Grafik Laba Penjualan", Kotak::Tampak}; // report menu link A23
inline constexpr Kolom Laporan24{"laporan24", "Laporan24", "Grafik Jumlah Transaksi Jual", Kotak::Tampak}; // report menu link A24
inline constexpr Kolom Laporan25{"laporan25", "Laporan25", "Laporan Data BARANG", Kotak::Tampak}; // report menu link A25
inline constexpr Kolom Laporan26{"laporan26", "Laporan26", "Laporan Rating Barang", Kotak::Tampak}; // report menu link A26
inline constexpr Kolom Laporan27{"laporan27", "Laporan27", "Penjualan Per-Pelanggan", Kotak::Tampak}; // report menu link A27
inline constexpr Kolom Laporan28{"laporan28", "Laporan28", "Laporan Laba Rugi", Kotak::Tampak}; // report menu link A28
inline constexpr Kolom Laporan29{"laporan29", "Laporan29", "Laporan Barang Ekspired", Kotak::Tampak}; // report menu link A29
inline constexpr Kolom Laporan30{"laporan30", "Laporan30", "Laporan Barang Stok Limit", Kotak::Tampak}; // report menu link A30
inline constexpr Kolom Laporan31{"laporan31", "Laporan31", "Laporan Perubahan Harga", Kotak::Tampak}; // report menu link A31
inline constexpr Kolom Laporan32{"laporan32", "Laporan32", "Laporan Penjualan Detail", Kotak::Tampak}; // report menu link A32
inline constexpr Kolom Laporan33{"laporan33", "Laporan33", "", Kotak::Tersembunyi}; // report menu link A33, which is never shown
inline constexpr Kolom Laporan34{"laporan34", "Laporan34", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan35{"laporan35", "Laporan35", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan36{"laporan36", "Laporan36", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan37{"laporan37", "Laporan37", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan38{"laporan38", "Laporan38", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Laporan39{"laporan39", "Laporan39", "", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom LainLain{"LainLain", "LainLain", "Jendela Lain-lain", Kotak::Tersembunyi}; // nothing on screen
inline constexpr Kolom Katalog{"Katalog", "Katalog", "Katalog", Kotak::Tampak}; // ribbon button "katalog"
inline constexpr Kolom Backoffice{"backoffice", "BackOffice", "BackOffice", Kotak::Tampak}; // ribbon button "backoffice"
inline constexpr Kolom Kalkulator{"kalkulator", "Kalkulator", "Kalkulator", Kotak::Tampak}; // ribbon button "kalkulator"
inline constexpr Kolom Psw{"psw", "Password", "Rubah Password", Kotak::Tampak}; // ribbon button "password"
inline constexpr Kolom Pengaturan{"pengaturan", "Pengaturan", "Jendela Pengaturan", Kotak::Tampak}; // ribbon button "pengaturan"

// Every right column, in the order the schema creates them (after Nama, Alamat, Telepon and
// Password).
inline constexpr std::size_t Jumlah = 105;
std::span<const Kolom> semua();
// The position of a right column in semua() (its name without regard to letter case), or -1.
int indeks(const QString &kolom);

// The texts every writer stores in a right column.
QString teksDiberikan(); // "True"
QString teksDitolak();   // "False"
// A stored value grants its right: it is exactly the granted text. The one comparison of every
// reader, the operator window's load included.
bool diberikan(const QVariant &nilai);

// The current operator (strNamaUser) holds the right.
bool Dimiliki(Kolom hak);
// The same rule on another connection (a worker's own), for the current operator as the
// window's thread read strNamaUser when it handed the work over (the global belongs to that
// thread): an empty name is the first run's operator.
bool Dimiliki(Kolom hak, const QString &operatorSaatIni, const QSqlDatabase &database);
// The same with the failure of the read: a right whose row could not be read is refused and
// carries the error, so that a window can say why (a damaged file) instead of refusing without
// a word.
struct Bacaan
{
    bool dimiliki = false;
    std::optional<db::DbError> galat;
};
Bacaan baca(Kolom hak);
// The same for a named operator.
bool DimilikiOleh(const QString &namaOperator, Kolom hak);
bool DimilikiOleh(const QString &namaOperator, Kolom hak, const QSqlDatabase &database);
// Several rights of the current operator, each by the rule of Dimiliki, from one read of the
// operator's row (a menu that checks many links at each activation): a missing column refuses
// only its own right; a missing row or a failed read refuses them all.
QList<bool> DimilikiSemua(std::span<const Kolom> hak);

// The stock-count list's edit and delete buttons (StokOpnameB, StokOpnameC) answer their right
// the other way round: a granted right hides the button, any other outcome leaves it as it is
// (`tampak`). Both start hidden and nothing shows them, so neither is ever seen.
bool TampakTerbalik(Kolom hak, bool tampak);

// The operator table exists, was read and holds no row.
bool TabelOperatorKosong();
bool TabelOperatorKosong(const QSqlDatabase &database);

// A refusal: the current operator does not hold the right the service needs (or it could not
// be read: galat() then holds why). pesan() is the message the window shows, with the reason on
// a line below it when the read failed for one the operator should know (a damaged file).
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(Kolom hak, std::optional<db::DbError> galat = std::nullopt);
    Kolom hak() const { return m_hak; }
    const std::optional<db::DbError> &galat() const { return m_galat; }
    QString pesan() const;

private:
    Kolom m_hak;
    std::optional<db::DbError> m_galat;
};

// Throws Ditolak unless the current operator holds the right.
void wajib(Kolom hak);
// The same on another connection, the current operator named as for Dimiliki above.
void wajib(Kolom hak, const QString &operatorSaatIni, const QSqlDatabase &database);

} // namespace Hak
