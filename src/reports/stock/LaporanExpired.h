#pragma once
// The expiry report's rules: the items whose expiry date falls in a period (whole days; an item
// without one carries 31-12-9999), narrowed by category and supplier code, the nine cells, the
// total of the stock and the printout. The window EeLaporanBarangExpired only shows what these
// give.
#include "db/ModVariableGlobal.h"
#include "reports/BingkaiLaporan.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanExpired {

enum Kolom {
    KolNo,
    KolKode,
    KolNama,
    KolKategori,
    KolSuplierKode,
    KolSuplierNama,
    KolExpired,
    KolJumlah,
    KolSatuan,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The period and the two filters ("semua" in any case is none; any other text, trimmed, equals
// Kategori or SuplierKode, letter case ignored). An expiry is in the period from the first day's
// midnight to the last day's midnight, both included (a time of day after midnight on the last
// day falls outside).
struct Filter
{
    QDate mulai, sampai;
    QString kategori = QStringLiteral("SEMUA");
    QString suplier = QStringLiteral("SEMUA");
};

// The listed items: codes and names decoded, the expiry as "dd-MMM-yyyy", the rest as stored.
// Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                       const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows kept as read, for the list.
platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan = {},
                             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The category filter's entries after "SEMUA": every row of the category list, in its order (a
// row without a value adds nothing).
QStringList kategori(const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The total of the stock cells, rounded half away from zero and grouped; "0" for an empty list.
QString total(const QList<QStringList> &baris);
QString totalDaftar(const platform::ListRows &baris);

struct Cetak
{
    QList<QStringList> baris;
    QString judul;
    QString tgl1, tgl2;
    QString total;
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 7, 60 rows a page, a break after 50, head C, the period and the total in every foot.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanExpired
