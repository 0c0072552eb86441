#include "Hak.h"

#include "ModVariableGlobal.h"
#include "SkemaDefinisi.h"
#include "Sql.h"
#include "common/Teks.h"

namespace Hak {

QString teksDiberikan()
{
    return Teks::benar();
}

QString teksDitolak()
{
    return Teks::salah();
}

bool diberikan(const QVariant &nilai)
{
    return Teks::dari(nilai) == teksDiberikan();
}

bool TabelOperatorKosong()
{
    db::Query q(QStringLiteral("SELECT count(*) FROM MASTERUSER"));
    if (!q.exec() || !q.next())
        return false; // unreadable is not empty
    return q.value(0).toLongLong() == 0;
}

bool DimilikiOleh(const QString &namaOperator, const QString &kolom)
{
    // The column name goes into the statement, so it must be a right column of the table.
    if (!Skema::adaKolom(QStringLiteral("MASTERUSER"), kolom) || !db::isIdentifier(kolom))
        return false;
    if (kolom.compare(QLatin1String("Nama"), Qt::CaseInsensitive) == 0
        || kolom.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0)
        return false;
    db::Query q(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM MASTERUSER WHERE Nama = ?"));
    q.bind(namaOperator);
    if (!q.exec() || !q.next())
        return false;
    return diberikan(q.value(0));
}

bool Dimiliki(const QString &kolom)
{
    const QString &nama = ModVariableGlobal::strNamaUser;
    if (nama.isEmpty())
        return TabelOperatorKosong();
    return DimilikiOleh(nama, kolom);
}

bool TampakTerbalik(const QString &kolom, bool tampak)
{
    return Dimiliki(kolom) ? false : tampak;
}

} // namespace Hak
