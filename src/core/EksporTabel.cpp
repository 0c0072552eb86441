/*
 * Turns stored rows into worksheet rows, with the schema deciding which columns are read and in
 * what order. The public functions check the names they are given, then share one routine that
 * builds the SELECT and converts each cell. Two of them only fill a workbook the caller owns; the
 * other two make their own and hand it over once reading has ended, so an exception on the way
 * skips the handover.
 */
#include "EksporTabel.h"

#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"

#include <QStringList>

namespace EksporTabel {

namespace {

// The table's rows (those meeting `syarat`, every row without one) into the workbook, the
// schema's columns in its order, ordered by `urut` (the order of writing without it). Throws
// db::DbError.
void isi(platform::Workbook &book, const Skema::Tabel &def, const QString &syarat, const QVariantList &nilai,
         const QString &urut = QString())
{
    // Both lists follow the SELECT's column order, so index i means the same column in `kolom`,
    // `tanggal` and the result row.
    QStringList kolom;
    QList<bool> tanggal;
    for (const Skema::Kolom &k : def.kolom) {
        kolom << QLatin1String(k.nama);
        tanggal << (k.bentuk == Skema::Bentuk::TanggalWaktu);
    }
    QString sql = QStringLiteral("SELECT ") + kolom.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + QLatin1String(def.nama);
    if (!syarat.isEmpty())
        sql += QStringLiteral(" WHERE ") + syarat;
    // rowid always comes last, to settle ties: `urut` "A, B" gives ORDER BY A, B, rowid, and an
    // empty one gives ORDER BY rowid.
    db::Query q(sql + QStringLiteral(" ORDER BY ") + (urut.isEmpty() ? QString() : urut + QStringLiteral(", "))
                + QStringLiteral("rowid"));
    q.bindAll(nilai).run();
    while (q.next()) {
        QVariantList row;
        row.reserve(kolom.size());
        // Each column adds exactly one cell, an empty one for null, so later values stay in their
        // columns. A date column whose content does not read as a date falls through to its text.
        for (int i = 0; i < kolom.size(); ++i) {
            const QVariant v = q.value(i);
            if (v.isNull())
                row << QVariant();
            else if (tanggal.at(i) && Tanggal::baca(v).isValid())
                row << Tanggal::baca(v);
            else
                row << v.toString();
        }
        book.appendRow(row);
    }
    q.selesaiBaca();
}

} // namespace

platform::SpreadsheetResult ekspor(const QString &table, std::optional<Hak::Kolom> hak)
{
    if (hak)
        Hak::wajib(*hak);
    const Skema::Tabel *def = Skema::cari(table);
    if (!def)
        return {false, QString(), QStringLiteral("not a table of the database: ") + table};
    platform::Workbook book;
    isi(book, *def, QString(), {});
    return platform::handOver(book, QLatin1String(def->nama));
}

bool isiBaris(platform::Workbook &book, const QString &tabel, const QString &kolom, const QVariant &nilai)
{
    const Skema::Tabel *def = Skema::cari(tabel);
    // A column name cannot be bound like `nilai`, so it must pass both checks before it becomes
    // part of the statement.
    if (!def || !Skema::adaKolom(tabel, kolom) || !db::isIdentifier(kolom))
        return false;
    isi(book, *def, kolom + QStringLiteral(" = ?"), {nilai});
    return true;
}

bool isiSyarat(platform::Workbook &book, const QString &tabel, const QString &where, const QVariantList &nilai,
               const QString &urut)
{
    const Skema::Tabel *def = Skema::cari(tabel);
    if (!def)
        return false;
    for (const QString &k : urut.split(u',', Qt::SkipEmptyParts))
        if (!Skema::adaKolom(tabel, k.trimmed()) || !db::isIdentifier(k.trimmed()))
            return false;
    QString syarat = where.trimmed();
    // isi() writes its own WHERE, so the leading one is cut: " WHERE X = ?" is trimmed and loses
    // six characters, leaving "X = ?".
    if (syarat.startsWith(QLatin1String("WHERE "), Qt::CaseInsensitive))
        syarat = syarat.mid(6);
    isi(book, *def, syarat, nilai, urut);
    return true;
}

platform::SpreadsheetResult eksporBaris(const QString &tabel, const QString &kolom, const QVariant &nilai,
                                        const QString &namaBerkas)
{
    platform::Workbook book;
    if (!isiBaris(book, tabel, kolom, nilai))
        return {false, QString(), QStringLiteral("not a column of the database: ") + tabel + u'.' + kolom};
    return platform::handOver(book, namaBerkas);
}

} // namespace EksporTabel
