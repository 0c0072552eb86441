#pragma once
// The four category lists of the cash book and the expense book: KasKategori1 (income of manual
// cash entries), KasKategori2 (their expenses), BiayaKategori1 and BiayaKategori2 (the expense
// book's; expenses use the second). One column Nilai, the table's key, so a value that differs
// from a stored one only in letter case is the same value. Entries keep copies of the text, so
// changing a list changes no entry. They are kept under the rights of the entry window whose
// category button opens their window: whoever may make or edit a cash entry (kasA or kasB) keeps
// the cash lists, whoever may make or edit an expense (BiayaA or BiayaB) the expense lists.
#include "db/ModVariableGlobal.h"

#include <QSqlDatabase>
#include <QStringList>

namespace KategoriUang {

enum class Daftar { KasMasuk, KasKeluar, Biaya1, Biaya2 };
QString namaTabel(Daftar daftar);

// The values in the table's own order. Throws db::DbError when the table cannot be read.
QStringList nilai(Daftar daftar, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// Adds the value trimmed. A value the table already holds (in any letter case) is not stored
// again and is no failure. Throws Hak::Ditolak without the list's right, db::DbError for any
// other refusal.
enum class Tambah { Tersimpan, SudahAda };
Tambah tambah(Daftar daftar, const QString &nilai, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// Deletes the row holding the value; the rows deleted (0 or 1). Throws Hak::Ditolak without the
// list's right, db::DbError.
int hapus(Daftar daftar, const QString &nilai, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace KategoriUang
