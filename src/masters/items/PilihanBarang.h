#pragma once
// The two pick lists of the item entry window, Kategori and Satuan: one text column each, no
// key (a value may be stored twice), rows in their stored order. Items keep copies of the text,
// so changing a list changes no item.
#include <QString>
#include <QStringList>

namespace PilihanBarang {

enum class Jenis { Kategori, Satuan };

// The stored values in their stored order (null rows skipped). Throws db::DbError when the table
// cannot be read.
QStringList baca(Jenis jenis);
// The same for a list that offers the values: a failed read is logged and offers none.
QStringList daftar(Jenis jenis);
// The lists are kept under the item entry's rights, whose unit and category buttons open their
// windows: an operator who may add or edit items (BarangA or BarangB); both writes throw
// Hak::Ditolak otherwise.
// Appends the value trimmed; an equal value already stored is stored again. Throws db::DbError.
void tambah(Jenis jenis, const QString &nilai);
// Deletes the first row holding the value; returns the rows deleted (0 or 1). Throws db::DbError.
int hapusPertama(Jenis jenis, const QString &nilai);

// The non-null values of the first column of a fixed query, in the order returned; a failed
// query gives none and is logged.
QStringList nilaiKolom(const QString &sql);

} // namespace PilihanBarang
