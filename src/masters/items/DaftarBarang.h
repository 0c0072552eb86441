#pragma once
// The item list's rules: which items a fill lists (the four filters, the view count, Urut
// order), what a search finds, the eleven cells of a listed item and the four totals over the
// listed rows. The item list window (AaBarang) only shows what these give.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include "platform/ListRows.h"

namespace DaftarBarang {

// The columns of a listed row; the item commands and the entry window read them by position.
enum Kolom {
    KolNo,
    KolKode,
    KolNama,
    KolKategori,
    KolJumlah,
    KolSatuan,
    KolHargaBeli,
    KolHargaJual,
    KolSuplier,
    KolTotalHB,
    KolTotalHJ,
    JumlahKolom
};

// The texts of the four filter boxes as typed; a text that reads "semua" in any letter case,
// blanks around it ignored, is no filter.
struct Filter
{
    QString kategori = QStringLiteral("SEMUA");
    QString suplierKode = QStringLiteral("SEMUA");
    QString satuan = QStringLiteral("SEMUA");
    QString barangJasa = QStringLiteral("SEMUA");
};
bool tanpaFilter(const QString &teks);

// The view count from its box: the leading number rounded half to even (0 when there is none).
int jumlahTampil(const QString &teks);

// Called for each row a fill lists: its number and the item's plain name.
using Kemajuan = std::function<void(int nomor, const QString &nama)>;

// A fill: the items with a name (not empty, not null) that pass the filters, in Urut order, at
// most `jumlah` of them (none for 0 or less). A read that fails throws db::DbError (no part of
// the rows and no empty list).
QList<QStringList> isi(const Filter &filter, int jumlah, const Kemajuan &kemajuan = {});
// The same rows kept as they are read, for the list (each row's texts the same).
platform::ListRows isiDaftar(const Filter &filter, int jumlah, const Kemajuan &kemajuan = {});
// The statement of a fill and the values of its filters; the view count is bound after them.
struct PernyataanIsi
{
    QString sql;
    QVariantList nilai;
};
PernyataanIsi pernyataanIsi(const Filter &filter);

// The condition of a search over the stored fields: a WHERE clause with its one bound value that
// selects the items whose stored Kode, Nama, Kode2 and Nama2 joined contain `tersimpan` (a stored
// form) exactly. An empty text gives no clause (every item); `tidakAda` says no item can match.
// The item list and the till's item picker both search through it.
struct SyaratCari
{
    QString sql;
    QVariant nilai;
    bool tidakAda = false;
};
SyaratCari syaratCari(const QString &tersimpan);

// A search: every item whose stored Kode, Nama, Kode2 and Nama2 joined contain the stored form
// of the typed text in lower case, compared exactly (the stored forms are case-sensitive and
// "%" or "_" are plain characters); in Urut order, without filters or cap. An empty text lists
// every item. So it finds the items whose code or name begins with the typed text in any
// letter case.
QList<QStringList> cari(const QString &diketik);
platform::ListRows cariDaftar(const QString &diketik);

// The four totals over the first `jumlahBaris` rows as they stand in the list: the row count
// and the sums of the stock and the two stock values, each running sum rounded half to even
// after every row. The sums are doubles, so no stored amount makes one stop or wrap.
struct Total
{
    qint64 record = 0;
    double jumlah = 0;
    double hargaBeli = 0;
    double hargaJual = 0;
};
Total hitungTotal(const QList<QStringList> &baris, int jumlahBaris);
Total hitungTotal(const platform::ListRows &baris, int jumlahBaris);
// A total as shown: whole, grouped by three with commas ("1,234,567").
QString tampilTotal(double nilai);

// The choices of the filter boxes: the categories and units that items carry (distinct, null
// skipped) and every supplier code; each list starts with "SEMUA".
QStringList pilihanKategori();
QStringList pilihanSatuan();
QStringList pilihanSuplier();

} // namespace DaftarBarang
