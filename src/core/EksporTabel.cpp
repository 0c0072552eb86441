#include "EksporTabel.h"

#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace EksporTabel {

platform::SpreadsheetResult ekspor(const QString &table)
{
    Hak::wajib(Hak::Backoffice);
    const Skema::Tabel *def = Skema::cari(table);
    if (!def)
        return {false, QString(), QStringLiteral("not a table of the database: ") + table};
    platform::Workbook book;
    QSqlQuery q(ModVariableGlobal::Koneksi());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(def->nama))) {
        Catatan::gagal("table export", db::DbError::dari(q.lastError()));
    } else {
        const QSqlRecord rec = q.record();
        QList<bool> isDate;
        for (int i = 0; i < rec.count(); ++i) {
            bool date = false;
            for (const Skema::Kolom &k : def->kolom)
                if (rec.fieldName(i).compare(QLatin1String(k.nama), Qt::CaseInsensitive) == 0)
                    date = k.bentuk == Skema::Bentuk::TanggalWaktu;
            isDate << date;
        }
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < rec.count(); ++i) {
                const QVariant v = q.value(i);
                if (v.isNull())
                    row << QVariant();
                else if (isDate.at(i) && Tanggal::baca(v).isValid())
                    row << Tanggal::baca(v);
                else
                    row << v.toString();
            }
            book.appendRow(row);
        }
    }
    // A table that cannot be read still gives an empty workbook, as an empty table does.
    return platform::handOver(book, QLatin1String(def->nama));
}

} // namespace EksporTabel
