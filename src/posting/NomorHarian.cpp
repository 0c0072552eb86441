/*
 * Draws a table's next number for a date by reading that date's first row, then inserting a row
 * with 1 or writing the raised number back.
 */
#include "NomorHarian.h"

#include "PenulisBaris.h"

namespace posting {

double tarikNomorHarian(const QString &tabel, const QDate &hari, const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    double nomor = 1;
    qint64 rowid = 0;
    {
        db::Query cari = db::Query::siap(
            QStringLiteral("SELECT rowid, Nilai FROM ") + tabel + QStringLiteral(" WHERE Tanggal = ? ORDER BY rowid LIMIT 1"),
            database);
        cari.bind(hari).run();
        if (!cari.next()) {
            cari.selesai();
            tambah(tabel, {{QStringLiteral("Tanggal"), hari}, {QStringLiteral("Nilai"), 1}}, database);
            return 1;
        }
        rowid = cari.value(0).toLongLong();
        // A stored 7 draws 8. The rowid read with it keeps the update off later rows of the same
        // date.
        nomor = cari.number(1) + 1;
    }
    ubah(tabel, {{QStringLiteral("Nilai"), nomor}}, QStringLiteral("rowid = ?"), {rowid}, database);
    return nomor;
}

} // namespace posting
