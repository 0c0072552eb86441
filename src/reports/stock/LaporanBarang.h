#pragma once
// The stock and stock-value report's rules: the items a category and a supplier filter list (in
// the table's order), the ten cells of a row with the stock's value at cost and at sale price,
// the two totals, the filter lists, and the four printouts of the list: the stock list, the two
// count sheets "STOK OPNAME" and the price catalogue "KATALOG HARGA". The window EeLaporanBarang
// only shows what these give.
#include "db/ModVariableGlobal.h"
#include "reports/BingkaiLaporan.h"
#include "reports/CetakLaporan.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

namespace LaporanBarang {

enum Kolom {
    KolNo,
    KolKode,
    KolNama,
    KolKategori,
    KolJumlah,
    KolSatuan,
    KolHargaBeli,
    KolHargaJual,
    KolNilaiBeli,
    KolNilaiJual,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The two filters: a text that reads "semua" (any case, blanks around it ignored) is none; any
// other, trimmed, must equal the item's Kategori or SuplierKode, letter case ignored.
struct Filter
{
    QString kategori = QStringLiteral("SEMUA");
    QString suplier = QStringLiteral("SEMUA");
};

// The listed items, numbered from 1: codes and names decoded, category and unit trimmed, the
// numbers in their plain form, the stock times the cost and the sale price unrounded; a missing
// value leaves its cells empty. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                       const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as made, for the list to keep as they are (the same texts).
platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The category filter's entries after "SEMUA": the categories items carry, each once, in the
// order the database gives them (an item without one adds nothing).
QStringList kategori(const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The supplier filter's entries after "SEMUA": every supplier's code.
QStringList suplier(const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The two total labels: "Total Nilai Beli : " and "Total Nilai Jual : " with the sums of the
// value cells rounded half away from zero and grouped; both empty for an empty list.
struct Total
{
    QString beli, jual;
};
Total total(const QList<QStringList> &baris);
Total totalDaftar(const platform::ListRows &baris);

QString judul(); // "LAPORAN DATA BARANG"

struct Cetak
{
    QList<QStringList> baris;
    QString judul; // the title label
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
enum class Jenis {
    Daftar,  // the stock list: Arial 5, head B, 80 rows a page, a break after 50
    Opname,  // the count sheet: Arial 10, head D, 50 rows a page, a break after 30
    Opname2, // the count sheet with a dashed line under every item: 25 items a page, a break after 20
    Katalog, // the price catalogue: Arial 6, head B, 80 rows a page, a break after 50
};
CetakLaporan::Cetakan susunCetak(const Cetak &c, Jenis jenis);

} // namespace LaporanBarang
