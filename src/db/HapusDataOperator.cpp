#include "HapusDataOperator.h"

#include "SkemaDefinisi.h"
#include "Sql.h"

namespace db {

void HapusDataOperator(const QString &tabel, const QString &namaOperator)
{
    // The table name reaches the statement only as the schema's own spelling of it.
    const Skema::Tabel *t = Skema::cari(tabel);
    if (!t || !Skema::adaKolom(tabel, QStringLiteral("Operator")))
        return;
    Query q(QStringLiteral("DELETE FROM ") + QLatin1String(t->nama) + QStringLiteral(" WHERE Operator = ?"));
    q.bind(namaOperator);
    q.exec();
}

} // namespace db
