/*
 * Builds INSERT, UPDATE and SELECT texts from checked names, prepares them through db::Query::siap
 * and binds the values by position. PenulisBaris keeps one prepared INSERT for rows given as
 * variants, while tulisSemuaUtf8 gathers rows as raw bytes in a SelUtf8 and sends them in batches.
 * The functions that change a single existing row first find its rowid and then go through ubah
 * with that rowid. No transaction is opened here, so a read and the write resting on it hold
 * together only inside the caller's.
 */
#include "PenulisBaris.h"

#include <algorithm>

namespace posting {

namespace {

// The statement writing `baris` rows at once.
QString teksInsert(const QString &tabel, const QStringList &kolom, int baris = 1)
{
    db::requireIdentifier(tabel);
    QString sql = QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (");
    QString tanda = QStringLiteral("(");
    for (qsizetype i = 0; i < kolom.size(); ++i) {
        db::requireIdentifier(kolom.at(i));
        if (i > 0) {
            sql += u',';
            tanda += u',';
        }
        sql += kolom.at(i);
        tanda += u'?';
    }
    tanda += u')';
    sql += QStringLiteral(") VALUES ") + tanda;
    // Each further row repeats the same placeholder group: two columns and three rows end in
    // VALUES (?,?),(?,?),(?,?).
    for (int i = 1; i < baris; ++i)
        sql += u',' + tanda;
    return sql;
}

// A row given with another number of values than its columns.
db::DbError barisSalah(qsizetype nilai, qsizetype kolom)
{
    return db::DbError(QStringLiteral("a row of %1 values for %2 columns").arg(nilai).arg(kolom));
}

} // namespace

PenulisBaris::PenulisBaris(const QString &tabel, const QStringList &kolom, const QSqlDatabase &database)
    : m_jumlahKolom(int(kolom.size())), m_query(db::Query::siap(teksInsert(tabel, kolom), database))
{
}

void PenulisBaris::tulis(const QVariantList &nilai)
{
    // The count is checked before anything is bound, so a row of the wrong length never reaches
    // the statement.
    if (nilai.size() != m_jumlahKolom)
        throw barisSalah(nilai.size(), m_jumlahKolom);
    m_query.bindAll(nilai).run();
}

// Rows collect in `sel` until a full batch is there, then go out in one statement; what is left at
// the end goes through the one-row statement. The batch shrinks with the column count: 10 columns
// allow 99 rows and are held to 64, 20 columns give 49, and more than 999 columns still give 1.
qsizetype tulisSemuaUtf8(const QString &tabel, const QStringList &kolom, const std::function<bool(SelUtf8 &)> &isi,
                         const QSqlDatabase &database)
{
    const size_t n = size_t(kolom.size());
    // 64 rows a statement, within the 999 values the oldest SQLite binds at most.
    const int sekaligus = int(std::clamp<qsizetype>(999 / std::max<qsizetype>(kolom.size(), 1), 1, 64));
    db::Query satu = db::Query::siap(teksInsert(tabel, kolom), database);
    // Prepared only when the first batch fills, so a short run needs the one-row statement alone.
    std::optional<db::Query> banyak;
    SelUtf8 sel;
    std::vector<QByteArrayView> nilai;
    // Runs `q` on `jumlah` rows of those waiting, from the `dari`th.
    auto jalankan = [&](db::Query &q, size_t dari, size_t jumlah) {
        // The views point into m_teks, which may move its bytes while it grows, so they are made
        // only here, once the rows to be sent are complete.
        nilai.clear();
        for (size_t i = dari * n; i < (dari + jumlah) * n; ++i) {
            // A cell starts where the one before it ended. Cells "ab", "" and "c" have the ends 2,
            // 2 and 3, so the third is the one byte from 2 and the empty one has length 0.
            const qsizetype awal = i == 0 ? 0 : sel.m_akhir[i - 1];
            nilai.emplace_back(sel.m_teks.constData() + awal, sel.m_akhir[i] - awal);
        }
        q.runUtf8(nilai);
    };
    qsizetype ditulis = 0;
    int jumlah = 0;
    for (;;) {
        const size_t sebelum = sel.m_akhir.size();
        if (!isi(sel)) {
            // Cells appended by a call that then returned false are no row. Cutting back the ends
            // is enough, as no view reaches the bytes left behind them.
            sel.m_akhir.resize(sebelum);
            break;
        }
        // A row with a cell too many or too few would shift every later cell into the wrong
        // column, so the run stops here.
        if (sel.m_akhir.size() - sebelum != n)
            throw barisSalah(qsizetype(sel.m_akhir.size() - sebelum), qsizetype(n));
        if (++jumlah == sekaligus) {
            if (!banyak)
                banyak.emplace(db::Query::siap(teksInsert(tabel, kolom, sekaligus), database));
            jalankan(*banyak, 0, size_t(jumlah));
            // Text and ends are emptied together because the ends are offsets into the text; the
            // next batch counts from 0 again.
            sel.m_teks.resize(0);
            sel.m_akhir.clear();
            ditulis += jumlah;
            jumlah = 0;
        }
    }
    // The rows of the last, shorter statement one by one.
    for (int i = 0; i < jumlah; ++i)
        jalankan(satu, size_t(i), 1);
    // `ditulis` holds the rows of full batches and `jumlah` those just written singly: 150 rows in
    // batches of 64 give 128 + 22.
    return ditulis + jumlah;
}

void tambah(const QString &tabel, const db::Row &baris, const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    QString sql;
    sql.reserve(32 + tabel.size() + 12 * baris.size());
    sql += QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" (");
    for (qsizetype i = 0; i < baris.size(); ++i) {
        db::requireIdentifier(baris.at(i).first);
        if (i > 0)
            sql += u',';
        sql += baris.at(i).first;
    }
    sql += QStringLiteral(") VALUES (");
    for (qsizetype i = 0; i < baris.size(); ++i)
        sql += i > 0 ? QStringLiteral(",?") : QStringLiteral("?");
    sql += u')';
    // The values are bound in the same order in which the loop above wrote the column names; that
    // order alone ties a value to its column.
    db::Query q = db::Query::siap(sql, database);
    for (const auto &entry : baris)
        q.bind(entry.second);
    q.run();
}

int ubah(const QString &tabel, const db::Row &set, const QString &syarat, const QVariantList &nilaiSyarat,
         const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    QString sql = QStringLiteral("UPDATE ") + tabel + QStringLiteral(" SET ");
    for (qsizetype i = 0; i < set.size(); ++i) {
        db::requireIdentifier(set.at(i).first);
        if (i > 0)
            sql += u',';
        sql += set.at(i).first + QStringLiteral("=?");
    }
    // With an empty `syarat` there is no WHERE, and the UPDATE reaches every row of the table.
    if (!syarat.isEmpty())
        sql += QStringLiteral(" WHERE ") + syarat;
    db::Query q = db::Query::siap(sql, database);
    for (const auto &entry : set)
        q.bind(entry.second);
    // The condition's values come last because its placeholders stand after those of SET.
    q.bindAll(nilaiSyarat).run();
    return q.rowsAffected();
}

std::optional<qint64> barisPertama(const QString &tabel, const QString &kolom, const QVariant &nilai,
                                   const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    db::requireIdentifier(kolom);
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid FROM ") + tabel + QStringLiteral(" WHERE ") + kolom
                                      + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                                  database);
    q.bind(nilai).run();
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

bool ubahPertama(const QString &tabel, const QString &kolom, const QVariant &nilai, const db::Row &set,
                 const QSqlDatabase &database)
{
    const std::optional<qint64> rowid = barisPertama(tabel, kolom, nilai, database);
    if (!rowid)
        return false;
    // Going by rowid leaves later rows with the same value in `kolom` unchanged.
    ubah(tabel, set, QStringLiteral("rowid = ?"), {*rowid}, database);
    return true;
}

bool tambahkan(const QString &tabel, const QString &kolom, const QVariant &nilai, const QList<Tambahan> &tambahan,
               const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    db::requireIdentifier(kolom);
    QString daftar = QStringLiteral("rowid");
    for (const Tambahan &t : tambahan) {
        db::requireIdentifier(t.kolom);
        daftar += u',' + t.kolom;
    }
    db::Row set;
    qint64 rowid = 0;
    {
        db::Query q = db::Query::siap(QStringLiteral("SELECT ") + daftar + QStringLiteral(" FROM ") + tabel
                                          + QStringLiteral(" WHERE ") + kolom
                                          + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"),
                                      database);
        q.bind(nilai).run();
        if (!q.next())
            return false;
        rowid = q.value(0).toLongLong();
        // Column 0 of the result is the rowid, so the i-th amount belongs to column i + 1. A
        // stored 500 with an amount of -200 is set to 300.
        for (qsizetype i = 0; i < tambahan.size(); ++i)
            set.append({tambahan.at(i).kolom, q.number(int(i) + 1) + tambahan.at(i).jumlah});
    }
    // An UPDATE needs at least one column to set. With no amounts given, the answer still says
    // that the row exists.
    if (!set.isEmpty())
        ubah(tabel, set, QStringLiteral("rowid = ?"), {rowid}, database);
    return true;
}

} // namespace posting
