#pragma once
// The row writer: every row the program adds or changes goes through here. Statements are built
// from plain identifiers only (table and column names are the program's own constants) and kept
// prepared on their connection (db::Query::siap), so the second row of a shape costs a bind and
// a step, not a prepare. Values are bound in their stored form (db::stored: numbers as plain
// decimal text, dates in the one sortable form).
//
// Everything runs in the caller's transaction (db::Transaksi) on the connection given, the
// shared one by default; each function throws db::DbError.
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace posting {

// Rows of one table and one column list, for a loop over many rows (an import, a batch):
//
//   posting::PenulisBaris tulis(QStringLiteral("KodeOtomatis"), {QStringLiteral("Kode")}, db);
//   for (const QString &kode : kode)
//       tulis.tulis({kode});
//
// The writer holds its statement for as long as it lives.
class PenulisBaris
{
public:
    PenulisBaris(const QString &tabel, const QStringList &kolom,
                 const QSqlDatabase &database = ModVariableGlobal::Koneksi());
    // Appends one row; the values in the order of the columns. Throws db::DbError.
    void tulis(const QVariantList &nilai);

private:
    int m_jumlahKolom;
    db::Query m_query;
};

// The cells of the rows tulisSemuaUtf8 writes: its `isi` appends the next row's cells, each its
// UTF-8 text (the empty one the empty text, never NULL), in the order of the columns.
class SelUtf8
{
public:
    void tambah(QByteArrayView teks)
    {
        m_teks.append(teks);
        m_akhir.push_back(m_teks.size());
    }

private:
    friend qsizetype tulisSemuaUtf8(const QString &, const QStringList &, const std::function<bool(SelUtf8 &)> &,
                                    const QSqlDatabase &);
    QByteArray m_teks;              // the cells' bytes one after the other
    std::vector<qsizetype> m_akhir; // where each cell ends in m_teks
};

// Rows of one table and one column list that a loop makes one after the other, every cell a
// text at hand as its UTF-8 bytes (a work table filled from rows just read, the rankings'): `isi`
// appends the next row's cells and returns true, or returns false when there is none left.
// Several rows go in one statement, which spends less on each row of a long run, and no value is
// made of a cell. The number of rows written. A failed row throws db::DbError from the statement
// holding it, after `isi` made the rows that follow it up to that statement's last: only the
// caller's transaction decides what stays.
qsizetype tulisSemuaUtf8(const QString &tabel, const QStringList &kolom, const std::function<bool(SelUtf8 &)> &isi,
                         const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// INSERT INTO tabel (columns...) VALUES (...): one row, its columns in order.
void tambah(const QString &tabel, const db::Row &baris,
            const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// UPDATE tabel SET columns... WHERE `syarat` (its own "?" placeholders, bound from nilaiSyarat
// in order). Returns the number of rows changed.
int ubah(const QString &tabel, const db::Row &set, const QString &syarat, const QVariantList &nilaiSyarat,
         const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The first row (by rowid) whose column equals the value: a change that finds its row through a
// column without a key (a document's Faktur, a party's code) acts on that row only. nullopt when
// there is none.
std::optional<qint64> barisPertama(const QString &tabel, const QString &kolom, const QVariant &nilai,
                                   const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// Changes the columns of the first row whose column equals the value. false when there is no
// such row (nothing changed).
bool ubahPertama(const QString &tabel, const QString &kolom, const QVariant &nilai, const db::Row &set,
                 const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// An amount added to a number column.
struct Tambahan
{
    QString kolom;
    double jumlah = 0;
};
// Adds each amount to its column of the first row whose column equals the value: the stored
// text read by the leading-number rule (empty is 0), the sum written as plain decimal text; a
// negative amount lowers it. false when there is no such row (nothing changed).
bool tambahkan(const QString &tabel, const QString &kolom, const QVariant &nilai, const QList<Tambahan> &tambahan,
               const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
