#include "Perubahan.h"

#include "Blok.h"
#include "Pembaca.h"
#include "PenulisBlok.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"

#include <QStringList>

#include <algorithm>

namespace IndeksCariBarang {

std::optional<Versi> versiSekarang(const QSqlDatabase &koneksi)
{
    Versi v;
    v.koneksi = koneksi.connectionName();
    db::Query q = db::Query::siap(QStringLiteral("SELECT ifnull((SELECT max(Nomor) FROM ")
                                      + QLatin1String(Skema::TabelUbahBarang)
                                      + QStringLiteral("), 0), schema_version FROM pragma_schema_version"),
                                  koneksi);
    if (q.exec() && q.next()) {
        v.adaCatatan = true;
        v.nomor = q.value(0).toLongLong();
        v.skema = q.value(1).toLongLong();
        return v;
    }
    db::Query dv(koneksi, QStringLiteral("SELECT data_version, total_changes() FROM pragma_data_version"));
    if (!dv.exec() || !dv.next())
        return std::nullopt;
    v.dataVersion = dv.value(0).toLongLong();
    v.perubahan = dv.value(1).toLongLong();
    return v;
}

std::optional<Perubahan> perubahanSejak(const QSqlDatabase &koneksi, qint64 nomor)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Nomor, Baris FROM ") + QLatin1String(Skema::TabelUbahBarang)
                                      + QStringLiteral(" WHERE Nomor > ? ORDER BY Nomor"),
                                  koneksi);
    q.bind(nomor);
    if (!q.exec())
        return std::nullopt;
    Perubahan p;
    p.sampai = nomor;
    try {
        while (q.next()) {
            // The numbers follow one another; a gap means the oldest entries were dropped.
            if (q.value(0).toLongLong() != p.sampai + 1) {
                q.selesai();
                return std::nullopt;
            }
            ++p.sampai;
            p.baris.push_back(q.value(1).toLongLong());
        }
        q.selesaiBaca();
    } catch (const db::DbError &) {
        return std::nullopt;
    }
    return p;
}

bool bacaSebagian(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi)
{
    std::optional<Perubahan> sejak = perubahanSejak(koneksi, i.versi.nomor);
    if (!sejak || sejak->sampai < versi.nomor)
        return false;
    std::vector<qint64> &baris = sejak->baris;
    std::sort(baris.begin(), baris.end());
    baris.erase(std::unique(baris.begin(), baris.end()), baris.end());

    // The rows of exactly these items as they stand now; an item that is not found was removed.
    QStringList ids;
    ids.reserve(qsizetype(baris.size()));
    for (qint64 id : baris)
        ids << QString::number(id);
    db::Query q(koneksi, QStringLiteral("SELECT ") + Kolom + QStringLiteral(" FROM MASTERBARANG WHERE rowid IN (SELECT value FROM json_each(?))"));
    q.bind(QString(u'[' + ids.join(u',') + u']'));
    if (!q.exec())
        return false;
    for (qint64 id : baris)
        i.buang(id);
    try {
        while (q.next())
            i.tambah(q);
        q.selesaiBaca();
    } catch (const db::DbError &) {
        // The items were taken out above: read in part, the index would lack the rest of them
        // (the caller reads it whole again).
        return false;
    }
    i.versi = versi;
    // The triggers dropped the kept blocks of these items.
    std::vector<qint64> blok;
    for (qint64 id : baris)
        if (blok.empty() || blok.back() != blokDari(id))
            blok.push_back(blokDari(id));
    if (layakBlok(i))
        isiBlok(ModVariableGlobal::LokasiDatabase, std::move(blok));
    i.rapikanBilaPerlu();
    ++statistik().bacaSebagian;
    return true;
}

} // namespace IndeksCariBarang
