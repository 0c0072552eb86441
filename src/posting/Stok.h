#pragma once
// Stock on hand and its movement log. Every posting that changes an item's stock (the till's
// save, the purchase, both returns, both cancels, the stock count) reads the item row, writes
// its new stock and appends one KeluarMasuk row per item line, through these functions:
//
//   posting::Gerakan g;
//   g.faktur = faktur; g.tanggal = tanggal; g.waktu = waktu;
//   g.kode = baris.kode; g.nama = baris.nama;            // plain, as the document shows them
//   g.arah = posting::Arah::Masuk; g.jumlah = q;
//   g.keterangan = posting::Keterangan::ReturPenjualan; g.namaOperator = operator;
//   if (const auto b = posting::bacaBarang(g.kode))      // the item row, or none
//       posting::tulisStok(*b, Angka::bulat(b->stok + q), g);  // the rule of the posting
//
// or, for the plain rule (new stock = old stock plus or minus the quantity, exactly),
// posting::gerakkanStok(g). Everything runs in the caller's transaction; each throws
// db::DbError.
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace posting {

// The kinds of movement, as KeluarMasuk.Keterangan stores them.
namespace Keterangan {
inline const QString Penjualan = QStringLiteral("Penjualan");
inline const QString Pembelian = QStringLiteral("Pembelian");
inline const QString ReturPenjualan = QStringLiteral("Retur Penjualan");
inline const QString ReturPembelian = QStringLiteral("Retur Pembelian");
inline const QString HapusPenjualan = QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)");
inline const QString HapusPembelian = QStringLiteral("Hapus Pembelian (Cancel Transaksi Pembelian)");
inline const QString StokOpname = QStringLiteral("StokOpname");
} // namespace Keterangan

// The direction of a movement: the quantity goes into Masuk or Keluar and Status says "Masuk" or
// "Keluar". Tetap is a stock count without a difference: Status, Masuk and Keluar stay empty.
enum class Arah { Masuk, Keluar, Tetap };

// One item line of a posting, as its movement row records it.
struct Gerakan
{
    QString faktur;       // the number of the document that moved the stock
    QDate tanggal;        // the movement's date
    QDateTime waktu;      // the moment of the posting
    QString kode, nama;   // the plain item code and name, as the document shows them
    // The plain code as MASTERBARANG stores it, when that differs from `kode` (an item stored
    // with blanks around its code, found by DataBarang::kodeTersimpan); empty: `kode`.
    QString kodeTersimpan;
    Arah arah = Arah::Keluar;
    double jumlah = 0;    // the quantity moved (never negative), in the column of the direction
    QString keterangan;   // one of Keterangan
    QString namaOperator; // the operator who posted
};

// An item row as a posting reads it before changing it.
struct BarisBarang
{
    qint64 rowid = 0;
    double stok = 0;     // Jumlah, by the leading-number rule
    QVariantList lain;   // the further columns asked for, as stored
};

// The item whose stored code is the scrambled form of the plain code, with its stock and the
// further columns asked for (a purchase reads HargaBeli and HargaJual). nullopt: no such item.
std::optional<BarisBarang> bacaBarang(const QString &kode, const QStringList &kolomLain = {},
                                      const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// Writes the new stock into the item row (with the further columns, in the same statement), then
// appends the movement row with StokLama = the stock read and StokBaru = the stock written.
void tulisStok(const BarisBarang &barang, double stokBaru, const Gerakan &gerakan, const db::Row &kolomLain = {},
               const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// Appends a movement row alone (for a posting that logs a line whose item is gone). Null stock
// values are written as empty texts.
void catatGerakan(const Gerakan &gerakan, const QVariant &stokLama, const QVariant &stokBaru,
                  const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The change of stock by the plain rule: the stock read plus (Masuk) or minus (Keluar) the
// quantity, kept exactly as its decimal text says, so StokLama plus Masuk (or minus Keluar) is
// always StokBaru.
double stokSetelah(double stok, const Gerakan &gerakan);

struct Perubahan
{
    double lama = 0, baru = 0;
};
// Reads (under kodeTersimpan when it is set), changes by the plain rule, writes and logs.
// nullopt when the item is gone (an item
// deleted since it entered the document): nothing is written for that line.
std::optional<Perubahan> gerakkanStok(const Gerakan &gerakan,
                                      const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
