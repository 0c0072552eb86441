#include "PenulisBlok.h"

#include "Blok.h"
#include "Latar.h"
#include "Pembaca.h"
#include "Perubahan.h"
#include "db/ModKoneksi.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

#include <atomic>
#include <future>
#include <mutex>
#include <optional>
#include <set>

namespace IndeksCariBarang {

namespace {

// The writer's state, shared under `kunci`: the blocks still to write, the file they are of,
// whether the worker runs, and its future.
struct Pengisian
{
    std::mutex kunci;
    std::set<qint64> antre;
    QString path;
    bool jalan = false;
    std::future<void> kerja;
};

Pengisian &pengisian()
{
    static Pengisian p;
    return p;
}

// The blocks read at one moment and written in one transaction, and how long a write waits for
// the lock another copy holds.
constexpr size_t BlokPerTransaksi = 16;
constexpr int TungguKunciMs = 1000;

struct BlokBaru
{
    qint64 blok = 0;
    qint64 jumlah = 0;
    QByteArray isi;
};

// The blocks given that the file lacks, read from the table at one moment of the file, whose
// record number and schema version `versi` gets.
std::vector<BlokBaru> bacaUntukBlok(const QSqlDatabase &db, const std::vector<qint64> &blok, Versi &versi)
{
    std::vector<BlokBaru> hasil;
    db::Transaksi baca(db::Transaksi::Deferred, db);
    const std::optional<Versi> v = versiSekarang(db);
    if (!v || !v->adaCatatan)
        return hasil;
    versi = *v;
    const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
    db::Query ada = db::Query::siap(QStringLiteral("SELECT Isi FROM ") + tabel + QStringLiteral(" WHERE Blok = ? AND Skema = ?"), db);
    for (const qint64 b : blok) {
        ada.bind(b);
        ada.bind(versi.skema);
        if (!ada.exec())
            throw ada.kesalahan();
        Indeks uji;
        const bool sudah = ada.next() && bacaBlok(uji, b, ada.bytes(0));
        ada.selesaiBaca();
        if (sudah)
            continue;
        Indeks isi;
        std::vector<qint64> tak;
        qint64 baris = 0;
        if (!bacaRentang(isi, db, awalBlok(b), akhirBlok(b), tak, baris))
            throw db::DbError(QStringLiteral("BlokCariBarang"));
        hasil.push_back({b, baris, tulisBlok(b, isi)});
    }
    baca.commit();
    return hasil;
}

// Writes the blocks read at `versi`, but for those an item of which changed since.
void tulisBlokBlok(const QSqlDatabase &db, const std::vector<BlokBaru> &blok, const Versi &versi)
{
    if (blok.empty())
        return;
    db::Transaksi t(db::Transaksi::Immediate, db, db::Transaksi::Coretan);
    const qint64 skema = db::scalar(QStringLiteral("SELECT schema_version FROM pragma_schema_version"), {}, db).toLongLong();
    if (skema != versi.skema)
        return;
    // The blocks of the items changed since the blocks were read; every block when the record no
    // longer holds every change since then.
    const std::optional<Perubahan> sejak = perubahanSejak(db, versi.nomor);
    if (!sejak)
        return;
    std::set<qint64> berubah;
    for (const qint64 id : sejak->baris)
        berubah.insert(blokDari(id));
    const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
    posting::PenulisBaris tulis(tabel, {QStringLiteral("Blok"), QStringLiteral("Skema"), QStringLiteral("Jumlah"), QStringLiteral("Isi")},
                                db);
    for (const BlokBaru &b : blok) {
        if (berubah.count(b.blok))
            continue;
        db::execute(QStringLiteral("DELETE FROM ") + tabel + QStringLiteral(" WHERE Blok = ?"), {b.blok}, db);
        tulis.tulis({b.blok, versi.skema, b.jumlah, b.isi});
    }
    t.commit();
}

} // namespace

void tungguPengisian()
{
    Pengisian &p = pengisian();
    std::future<void> kerja;
    {
        std::lock_guard<std::mutex> k(p.kunci);
        kerja = std::move(p.kerja);
    }
    if (kerja.valid())
        kerja.wait();
}

void isiBlok(const QString &path, std::vector<qint64> blok)
{
    tungguDiAkhir();
    if (blok.empty() || path.isEmpty() || dihentikan())
        return;
    Pengisian &p = pengisian();
    std::unique_lock<std::mutex> k(p.kunci);
    for (;;) {
        if (p.jalan && p.path == path) {
            p.antre.insert(blok.begin(), blok.end());
            return;
        }
        if (!p.kerja.valid())
            break;
        // A worker for another file, or one just ending.
        std::future<void> lama = std::move(p.kerja);
        k.unlock();
        lama.wait();
        k.lock();
    }
    static std::atomic<int> nomor{0};
    const QString nama = QStringLiteral("BlokCariBarang-") + QString::number(++nomor);
    p.antre = std::set<qint64>(blok.begin(), blok.end());
    p.path = path;
    p.jalan = true;
    p.kerja = std::async(std::launch::async, [path, nama] {
        Pengisian &p = pengisian();
        try {
            const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(path, nama);
            // Derived data: a block that another copy keeps the file locked for is left for later
            // rather than waited for long.
            db::execute(QStringLiteral("PRAGMA busy_timeout = ") + QString::number(TungguKunciMs), {}, db);
            for (;;) {
                std::vector<qint64> bagian;
                {
                    std::lock_guard<std::mutex> k(p.kunci);
                    if (dihentikan())
                        p.antre.clear();
                    while (!p.antre.empty() && bagian.size() < BlokPerTransaksi) {
                        bagian.push_back(*p.antre.begin());
                        p.antre.erase(p.antre.begin());
                    }
                    if (bagian.empty()) {
                        p.jalan = false;
                        break;
                    }
                }
                try {
                    Versi versi;
                    const std::vector<BlokBaru> baru = bacaUntukBlok(db, bagian, versi);
                    if (!dihentikan())
                        tulisBlokBlok(db, baru, versi);
                } catch (const std::exception &) {
                    // Another copy holds the file, or it cannot be written: the blocks stay
                    // missing and are read from the table until a later search asks again.
                }
            }
        } catch (const std::exception &) {
        }
        {
            std::lock_guard<std::mutex> k(p.kunci);
            p.jalan = false;
            p.antre.clear();
        }
        ModKoneksi::tutupKoneksiTerpisah(nama);
    });
}

} // namespace IndeksCariBarang
