#pragma once
// The item picker's rules: what a search lists (through the item search of the item master, so
// the same items are found) and what a pick writes into the till's code box.
#include <QList>
#include <QString>
#include <QStringList>

namespace CariBarangKasir {

// The columns of a listed item: the hidden running number, the decoded code and name, the
// category, the stock as a whole number, the unit and the grouped sale price.
enum Kolom { KolNo, KolKode, KolNama, KolKategori, KolStok, KolSatuan, KolHargaJual, JumlahKolom };

// The items whose stored Kode, Nama, Kode2 or Nama2 hold the stored form of the typed text (as
// typed, without its ' [ ] \ ; , . / characters) exactly, so in effect those whose code or name
// begins with it; a term in lower case finds them whatever their case, and "%" and "_" are
// plain characters. At most `jumlah` rows, in the table's order; an empty text lists every item.
// Throws db::DbError when the query fails.
QList<QStringList> cari(const QString &diketik, int jumlah);

// The page size of the view box: its number rounded half to even (0 or less lists nothing).
int ukuranHalaman(const QString &teks);

// The till's code box after a pick: the quantity of the entry it held (1 without a "*"), "*" and
// the picked code ("3*abc" and AB01 give "3*AB01").
QString entriKasir(const QString &entriSebelumnya, const QString &kode);

} // namespace CariBarangKasir
