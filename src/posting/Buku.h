#pragma once
// The money books: the cash ledger Kas, where every movement of money is one row, the expense
// book Biaya (the same ten columns), one Piutang row per credit sale and one Hutang row per
// credit purchase.
//
// The cash ledger has one writer per kind of document (the poster table below). An automatic
// posting takes its row from the table, so every poster writes its category, status and
// direction in the letter case the ledger's readers expect:
//
//   posting::tulisKas(posting::barisPoster(posting::Poster::Pembelian, faktur, tanggal, grandTotal,
//                                          posting::KeteranganKas::pembelian(faktur), namaOperator));
//
// A manual entry and an expense fill a BarisKas themselves (no Status). The other operations on
// the ledger: rewrite a chosen row (tulisUlang), neutralise the row of a cancelled document
// (netralkanKas; a sale's receivable: netralkanPiutang, a purchase's payable: netralkanHutang),
// delete a chosen row (hapus). A chosen row is named by its rowid, so a number that repeats
// never sends a change to another row; a document finds its row by its number (barisPertama). Everything runs in the caller's transaction; each function throws
// db::DbError.
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace posting {

// The six Kategori texts of the automatic postings.
namespace KategoriKas {
inline const QString Penjualan = QStringLiteral("Penjualan");
inline const QString Pembelian = QStringLiteral("Pembelian");
inline const QString ReturPenjualan = QStringLiteral("Retur Penjualan");
inline const QString ReturPembelian = QStringLiteral("Retur Pembelian");
inline const QString BayarHutang = QStringLiteral("Bayar Hutang");
inline const QString BayarPiutang = QStringLiteral("Bayar Piutang");
} // namespace KategoriKas

// The status of a new receivable or payable, and of one paid off.
inline const QString BelumLunas = QStringLiteral("Belum lunas");
inline const QString Lunas = QStringLiteral("Lunas");

// The direction words of the ledger (stored in several letter cases, compared without it).
inline const QString Pemasukan = QStringLiteral("PEMASUKAN");
inline const QString Pengeluaran = QStringLiteral("PENGELUARAN");
// The remark of the row of a cancelled sale or purchase.
inline const QString KeteranganDibatalkan = QStringLiteral("Transaksi dibatalkan (dihapus)");

// A condition on the rows of a number exactly as given (letter case counting), both of its
// placeholders bound to the number: the column's own comparison (letter case ignored) finds the
// rows through its index, the binary one keeps only the exact.
inline const QString FakturPersis = QStringLiteral("Faktur = ? AND Faktur = ? COLLATE BINARY");

// A row of Kas or Biaya.
struct BarisKas
{
    QString faktur;
    QDate tanggal;
    QString kategori;
    double pemasukan = 0;
    double pengeluaran = 0;
    QString keterangan;
    QString namaOperator;
    // Written by the automatic postings only; a manual entry leaves the column unwritten.
    std::optional<QString> status;
    QString arah; // PemasukanPengeluaran, in the poster's letter case
};

// The two books of these rows.
enum class Buku { Kas, Biaya };
QString namaTabel(Buku buku);

// --- The poster table: every automatic posting of the cash ledger. The condition of each is
// its document's: a cash sale or purchase (the term "TUNAI", letter case ignored), a return
// with cash paid back or received above 0, every instalment. Credit documents post no row.
enum class Poster {
    Penjualan,      // the till's cash sale: money in
    Pembelian,      // a cash purchase: money out
    ReturPenjualan, // the cash paid back on a sales return: money out
    ReturPembelian, // the cash received on a purchase return: money in
    BayarHutang,    // a payable instalment: money out
    BayarPiutang,   // a receivable instalment: money in
};
struct BarisPoster
{
    QString kategori;
    bool masuk;     // the amount is money in (Pemasukan), else money out (Pengeluaran)
    QString status; // Status
    QString arah;   // PemasukanPengeluaran, in the letter case of this poster
};
const BarisPoster &poster(Poster p);
// The row an automatic posting appends: the poster's category, status and direction, the
// amount on its side and 0 on the other.
BarisKas barisPoster(Poster p, const QString &faktur, const QDate &tanggal, double jumlah, const QString &keterangan,
                     const QString &namaOperator);
// The remarks the posters write.
namespace KeteranganKas {
QString pembelian(const QString &faktur);
QString returPenjualan(const QString &fakturJual, const QString &noRetur);
QString returPembelian(const QString &fakturBeli, const QString &noRetur);
QString bayarHutang(const QString &nomor, const QString &suplierKode, const QString &suplierNama);
QString bayarPiutang(const QString &nomor, const QString &pelangganKode, const QString &pelangganNama);
} // namespace KeteranganKas

// --- The operations.
// Appends one row.
void tulisKas(const BarisKas &kas, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
void tulis(Buku buku, const BarisKas &baris, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The row with that rowid; nullopt when there is none.
std::optional<BarisKas> baca(Buku buku, qint64 id, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The first row (by rowid) carrying the number; nullopt when there is none.
std::optional<qint64> barisPertama(Buku buku, const QString &faktur,
                                   const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Rewrites Faktur, Tanggal, PemasukanPengeluaran, Kategori, Keterangan, Pemasukan, Pengeluaran
// and Operator of that row; Status and Waktu stay. false when there is no such row.
bool tulisUlang(Buku buku, qint64 id, const BarisKas &baru, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The row of a cancelled document: the first of the rows of its poster's category (a sale's
// KategoriKas::Penjualan) that carry the number exactly as given (FakturPersis): both amounts 0
// and the remark "Transaksi dibatalkan (dihapus)"; every other column stays. A purchase or a
// manual entry that carries the same number, or a document whose number differs only in letter
// case, is never touched. false when there is no such row.
bool netralkanKas(const QString &faktur, const QString &kategori,
                  const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Removes that row. false when there was none.
bool hapus(Buku buku, qint64 id, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// A direction counts as income when it is "PEMASUKAN" in any letter case, else as expense.
bool arahPemasukan(const QString &arah);

// A cash document: its payment term is "TUNAI", letter case ignored; every other text, an empty
// one included, is credit. Where the document is entered (the till, the purchase entry) the
// terms box is taken as it stands, so " TUNAI" typed with a blank is credit there (its save
// stores the term trimmed); the returns take the terms of the stored document with the blanks
// around them removed.
enum class SpasiTepi {
    Dihitung,   // blanks around the text count: the entry windows and their saves
    Diabaikan,  // blanks around the text are removed first: the returns
};
bool termTunai(const QString &tunaiKredit, SpasiTepi spasi);

// A new receivable (Piutang, the customer's columns) or payable (Hutang, the supplier's): the
// amount is both the amount at creation and the amount still open; what was paid stays
// unwritten and the status is "Belum lunas".
struct BarisHutangPiutang
{
    QString faktur;
    QDate tanggal;
    QString tempo;      // the term as the document shows it
    QDate jatuhTempo;
    QString kode, nama; // the party
    double jumlah = 0;
    QString keterangan;
    QString namaOperator;
};
void tulisPiutang(const BarisHutangPiutang &piutang, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
void tulisHutang(const BarisHutangPiutang &hutang, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The receivable of a cancelled sale: the first Piutang row with its number exactly (letter case
// counting, as for the cash row). The remainder
// becomes 0 and the remark KeteranganDibatalkan; what was owed at first, what was paid, the
// status, the term and the customer stay. Returns the customer's code and the remainder the row
// held, by which the customer's balance goes down; nullopt when there is no such row.
struct SisaPiutang
{
    QString kode;
    double sisa = 0;
};
std::optional<SisaPiutang> netralkanPiutang(const QString &faktur,
                                            const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The payable of a cancelled purchase, the same way: the first Hutang row with its number, its
// remainder 0 and the remark; the supplier's code and the remainder it held.
std::optional<SisaPiutang> netralkanHutang(const QString &faktur,
                                           const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
