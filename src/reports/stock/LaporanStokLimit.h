#pragma once
// The minimum-stock report's rules: the items of a category and a supplier whose stock is below
// their minimum (read record by record after the query, the "No" cell the record's position in
// the result), the eight cells, the title after a fill and the printout. The window
// EeLaporanBarangStokLimit only shows what these give.
#include "db/ModVariableGlobal.h"
#include "reports/BingkaiLaporan.h"
#include "reports/CetakLaporan.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanStokLimit {

enum Kolom { KolNo, KolKode, KolNama, KolKategori, KolSuplierKode, KolSuplierNama, KolStokMin, KolJumlah, JumlahKolom };

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The two filters: "semua" (any case, blanks around it ignored) is none; any other text,
// trimmed, must equal Kategori or SuplierKode, letter case ignored.
struct Filter
{
    QString kategori = QStringLiteral("SEMUA");
    QString suplier = QStringLiteral("SEMUA");
};

// Whether a record is listed: its minimum (the leading number of StokMin) strictly above its
// stock (of Jumlah); a stock without a value cannot be compared and is listed; an item without
// a minimum (no value, or only blanks) has none to fall below and is left out.
bool diBawahMinimum(const QVariant &stokMin, const QVariant &jumlah);

// The listed items: codes and names decoded, the other cells as stored. Every record read is
// told to `kemajuan`, listed or not. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                       const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows kept as read, for the list.
platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

QString judul(); // "LAPORAN BARANG DI BAWAH STOK MINIMUM", the title after a fill

struct Cetak
{
    QList<QStringList> baris;
    QString judul;
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 6 on A4, 80 rows a page, a break after 50, head A; the rows numbered by their place in
// the list.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanStokLimit
