#include "IndeksCariBarang.h"

#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace IndeksCariBarang {

namespace {

// What the index was read at. With the change record (the file has it once the schema pass has
// run): the record's last number and the schema version (a VACUUM renumbers rowids and counts as
// a schema change). Without it, any change at all: another connection's commit (data_version)
// or a write of this connection (total_changes()).
struct Versi
{
    QString koneksi;
    bool adaCatatan = false;
    qint64 nomor = 0;
    qint64 skema = -1;
    qint64 dataVersion = -1;
    qint64 perubahan = -1;
};

// The joined fields of every item one after another in one text, so a search is one pass over
// it. Record k starts at awal[k] and ends where record k + 1 starts. A changed or removed item's
// record is marked dead and a changed item gets a new record at the end; the records read from
// the table come first, in rowid order, so a rowid is found there by a binary search.
struct Indeks
{
    bool ada = false;
    Versi versi;
    QString teks;
    std::vector<qsizetype> awal;
    std::vector<qint64> rowid;
    std::vector<char> hidup;
    size_t urut = 0; // records [0, urut) are in rowid order
    qsizetype mati = 0; // characters of dead records

    qsizetype akhir(size_t k) const { return k + 1 < awal.size() ? awal[k + 1] : teks.size(); }

    void tambah(qint64 id, const QString &isi)
    {
        awal.push_back(teks.size());
        rowid.push_back(id);
        hidup.push_back(1);
        teks += isi;
    }

    // Marks the live record of an item dead.
    void buang(qint64 id)
    {
        auto matikan = [&](size_t k) {
            hidup[k] = 0;
            mati += akhir(k) - awal[k];
        };
        const auto ujung = rowid.begin() + qsizetype(urut);
        const auto it = std::lower_bound(rowid.begin(), ujung, id);
        if (it != ujung && *it == id && hidup[size_t(it - rowid.begin())]) {
            matikan(size_t(it - rowid.begin()));
            return;
        }
        for (size_t k = rowid.size(); k-- > urut;)
            if (rowid[k] == id && hidup[k]) {
                matikan(k);
                return;
            }
    }

    // Writes the live records again in rowid order, when dead text or records out of order have
    // grown large.
    void rapikan()
    {
        std::vector<size_t> k;
        for (size_t i = 0; i < rowid.size(); ++i)
            if (hidup[i])
                k.push_back(i);
        std::stable_sort(k.begin(), k.end(), [&](size_t a, size_t b) { return rowid[a] < rowid[b]; });
        Indeks baru;
        baru.teks.reserve(teks.size() - mati);
        for (size_t i : k)
            baru.tambah(rowid[i], teks.mid(awal[i], akhir(i) - awal[i]));
        baru.urut = baru.rowid.size();
        baru.ada = true;
        baru.versi = versi;
        *this = std::move(baru);
    }
};

Indeks &indeks()
{
    static Indeks i;
    return i;
}

Statistik &statistik()
{
    static Statistik s;
    return s;
}

const QString Gabungan = QStringLiteral("ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || ifnull(Nama2, '')");

// More changes than this since the last read: the table is read whole again.
constexpr qint64 BatasSebagian = 5000;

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

bool bacaSemua(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi, bool hitung = true)
{
    Indeks baru;
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, ") + Gabungan + QStringLiteral(" FROM MASTERBARANG ORDER BY rowid"),
                                  koneksi);
    if (!q.exec())
        return false;
    while (q.next())
        baru.tambah(q.value(0).toLongLong(), q.value(1).toString());
    baru.urut = baru.rowid.size();
    baru.versi = versi;
    baru.ada = true;
    i = std::move(baru);
    if (hitung)
        ++statistik().bacaSemua;
    return true;
}

// The index read ahead on a connection of its own, for the shared connection of that name.
struct BacaanLatar
{
    Indeks indeks;
    bool ok = false;
};

std::future<BacaanLatar> &latar()
{
    static std::future<BacaanLatar> f;
    return f;
}

// Takes the index read ahead, when there is one: waits for it if it is still being read.
void ambilLatar(const QString &koneksi)
{
    if (!latar().valid())
        return;
    BacaanLatar b = latar().get();
    if (b.ok && b.indeks.versi.koneksi == koneksi && !(indeks().ada && indeks().versi.koneksi == koneksi))
        indeks() = std::move(b.indeks);
}

// Reads the rows of the items changed since the index was read. False when the record no longer
// holds every entry since then (the index must be read whole).
bool bacaSebagian(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi)
{
    const QString catatan = QLatin1String(Skema::TabelUbahBarang);
    db::Query daftar = db::Query::siap(QStringLiteral("SELECT Nomor, Baris FROM ") + catatan
                                           + QStringLiteral(" WHERE Nomor > ? ORDER BY Nomor"),
                                       koneksi);
    daftar.bind(i.versi.nomor);
    if (!daftar.exec())
        return false;
    std::vector<qint64> baris;
    qint64 harus = i.versi.nomor + 1;
    while (daftar.next()) {
        // The numbers follow one another; a gap means the oldest entries were dropped.
        if (daftar.value(0).toLongLong() != harus)
            return false;
        ++harus;
        baris.push_back(daftar.value(1).toLongLong());
    }
    if (harus <= versi.nomor)
        return false;
    std::sort(baris.begin(), baris.end());
    baris.erase(std::unique(baris.begin(), baris.end()), baris.end());

    // The rows of exactly these items as they stand now; an item that is not found was removed.
    QStringList ids;
    ids.reserve(qsizetype(baris.size()));
    for (qint64 id : baris)
        ids << QString::number(id);
    db::Query q(koneksi, QStringLiteral("SELECT rowid, ") + Gabungan
                             + QStringLiteral(" FROM MASTERBARANG WHERE rowid IN (SELECT value FROM json_each(?))"));
    q.bind(QString(u'[' + ids.join(u',') + u']'));
    if (!q.exec())
        return false;
    for (qint64 id : baris)
        i.buang(id);
    while (q.next())
        i.tambah(q.value(0).toLongLong(), q.value(1).toString());
    i.versi = versi;
    if (i.mati > i.teks.size() / 2 || i.rowid.size() - i.urut > 4096)
        i.rapikan();
    ++statistik().bacaSebagian;
    return true;
}

} // namespace

std::optional<QList<qint64>> cocok(const QString &tersimpan)
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    // Inside an open transaction the rows read may still be rolled back, and with them the change
    // record's numbers: the caller scans the table instead.
    if (!koneksi.isOpen() || db::Transaksi::berjalan(koneksi))
        return std::nullopt;
    ambilLatar(koneksi.connectionName());
    const std::optional<Versi> versi = versiSekarang(koneksi);
    if (!versi)
        return std::nullopt;
    Indeks &i = indeks();
    const Versi &lama = i.versi;
    const bool sama = i.ada && lama.koneksi == versi->koneksi && lama.adaCatatan == versi->adaCatatan;
    if (sama && versi->adaCatatan && lama.skema == versi->skema && lama.nomor == versi->nomor) {
        // Nothing that the index holds has changed.
    } else if (sama && !versi->adaCatatan && lama.dataVersion == versi->dataVersion
               && lama.perubahan == versi->perubahan) {
        // Nothing at all has changed.
    } else if (sama && versi->adaCatatan && lama.skema == versi->skema && lama.nomor < versi->nomor
               && versi->nomor - lama.nomor <= BatasSebagian && bacaSebagian(i, koneksi, *versi)) {
        // The changed items were read again.
    } else if (!bacaSemua(i, koneksi, *versi)) {
        i = Indeks();
        return std::nullopt;
    }

    QList<qint64> hasil;
    const QStringView teks(i.teks);
    const qsizetype n = tersimpan.size();
    qsizetype dari = 0;
    while (dari < teks.size()) {
        const qsizetype pos = teks.indexOf(tersimpan, dari, Qt::CaseSensitive);
        if (pos < 0)
            break;
        // The record the match starts in; a match that runs on into the next record is none.
        const size_t k = size_t(std::upper_bound(i.awal.begin(), i.awal.end(), pos) - i.awal.begin()) - 1;
        const qsizetype akhir = i.akhir(k);
        if (pos + n <= akhir) {
            if (i.hidup[k])
                hasil << i.rowid[k];
            dari = akhir;
        } else {
            dari = pos + 1;
        }
    }
    return hasil;
}

void siapkan()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen() || latar().valid() || (indeks().ada && indeks().versi.koneksi == koneksi.connectionName()))
        return;
    static const bool sekali = [] {
        // A read still running when the program ends is waited for while Qt is still there.
        qAddPostRoutine([] {
            if (latar().valid())
                latar().wait();
        });
        return true;
    }();
    (void)sekali;
    static std::atomic<int> nomor{0};
    const QString path = ModVariableGlobal::LokasiDatabase;
    const QString namaKoneksi = koneksi.connectionName();
    const QString namaLatar = QStringLiteral("IndeksCariBarang-") + QString::number(++nomor);
    latar() = std::async(std::launch::async, [path, namaKoneksi, namaLatar] {
        BacaanLatar b;
        try {
            const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(path, namaLatar);
            {
                // The record's number and the rows from one moment of the file.
                db::Transaksi baca(db::Transaksi::Deferred, db);
                const std::optional<Versi> versi = versiSekarang(db);
                if (versi && versi->adaCatatan && bacaSemua(b.indeks, db, *versi, false)) {
                    b.indeks.versi.koneksi = namaKoneksi;
                    b.ok = true;
                }
                baca.commit();
            }
        } catch (const std::exception &) {
            b = BacaanLatar(); // the first search reads the table itself
        }
        ModKoneksi::tutupKoneksiTerpisah(namaLatar);
        return b;
    });
}

void lupakan()
{
    if (latar().valid())
        latar().get();
    indeks() = Indeks();
}

Statistik bacaan()
{
    return statistik();
}

} // namespace IndeksCariBarang
