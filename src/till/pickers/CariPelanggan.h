#pragma once
// The customer picker's lists: every customer, or those whose code joined to the name contains
// the typed text.
#include <QList>
#include <QString>
#include <QStringList>

namespace CariPelanggan {

// The columns of a listed customer: the running number, code, name and address.
enum Kolom { KolNo, KolKode, KolNama, KolAlamat, JumlahKolom };

// Every customer, in the table's order. Throws db::DbError.
QList<QStringList> semua();
// The customers whose Kode followed directly by Nama contains the typed text anywhere, in any
// letter case; "%" and "_" are searched for as themselves; an empty text lists every customer.
// Throws db::DbError.
QList<QStringList> cari(const QString &diketik);

} // namespace CariPelanggan
