#pragma once
// The partners of a document as its windows look them up: the customer, supplier, sales person
// or doctor of a typed code, and the rows of a partner picker. Codes and names are plain text.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace CariPihak {

enum class Tabel { Pelanggan, Suplier, Sales, Dokter };

// What a document's partner labels show; a column without a value is empty.
struct Data
{
    QString kode, nama, alamat, telpon;
};

// The first partner (in the table's order) whose Kode equals the code without its surrounding
// blanks; nullopt when there is none (an empty code finds none). Throws db::DbError when the
// query fails.
std::optional<Data> cari(Tabel tabel, const QString &kode);
// A report's partner card of a typed code: code, name, address and telephone without their
// surrounding blanks; for a code that finds none, the code as typed and three empty texts.
// Throws db::DbError when the query fails.
std::array<QString, 4> kartu(Tabel tabel, const QString &kode);

// Every partner's code (a row without one adds none), in the table's order or, with
// `urutKode`, ascending. Throws db::DbError.
QStringList kode(Tabel tabel, bool urutKode = false);

// The columns of a listed partner: the running number, code, name and address.
enum Kolom { KolNo, KolKode, KolNama, KolAlamat, JumlahKolom };

// The partners whose Kode followed directly by Nama contains the typed text anywhere, in any
// letter case, in the table's order; "%" and "_" are searched for as themselves; an empty text
// lists every partner. Throws db::DbError.
QList<QStringList> daftar(Tabel tabel, const QString &diketik = QString());

} // namespace CariPihak
