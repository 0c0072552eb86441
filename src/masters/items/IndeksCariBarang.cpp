#include "IndeksCariBarang.h"

#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <vector>

namespace IndeksCariBarang {

namespace {

struct Versi
{
    QString koneksi;
    qint64 dataVersion = -1;
    qint64 perubahan = -1;
    bool operator==(const Versi &) const = default;
};

struct Indeks
{
    bool ada = false;
    Versi versi;
    std::vector<qint64> rowid;
    std::vector<QString> teks;
};

Indeks &indeks()
{
    static Indeks i;
    return i;
}

std::optional<Versi> versiSekarang()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen())
        return std::nullopt;
    Versi v;
    v.koneksi = koneksi.connectionName();
    db::Query dv(koneksi, QStringLiteral("PRAGMA data_version"));
    db::Query tc(koneksi, QStringLiteral("SELECT total_changes()"));
    if (!dv.exec() || !dv.next() || !tc.exec() || !tc.next())
        return std::nullopt;
    v.dataVersion = dv.value(0).toLongLong();
    v.perubahan = tc.value(0).toLongLong();
    return v;
}

bool baca(Indeks &i, const Versi &versi)
{
    i = Indeks();
    db::Query q(QStringLiteral("SELECT rowid, ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || "
                               "ifnull(Nama2, '') FROM MASTERBARANG"));
    if (!q.exec())
        return false;
    while (q.next()) {
        i.rowid.push_back(q.value(0).toLongLong());
        i.teks.push_back(q.value(1).toString());
    }
    i.versi = versi;
    i.ada = true;
    return true;
}

} // namespace

std::optional<QList<qint64>> cocok(const QString &tersimpan)
{
    const std::optional<Versi> versi = versiSekarang();
    if (!versi)
        return std::nullopt;
    Indeks &i = indeks();
    if (!i.ada || !(i.versi == *versi)) {
        if (!baca(i, *versi))
            return std::nullopt;
    }
    QList<qint64> hasil;
    for (size_t k = 0; k < i.teks.size(); ++k)
        if (i.teks[k].contains(tersimpan, Qt::CaseSensitive))
            hasil << i.rowid[k];
    return hasil;
}

void lupakan()
{
    indeks() = Indeks();
}

} // namespace IndeksCariBarang
