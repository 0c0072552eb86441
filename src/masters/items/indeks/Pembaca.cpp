#include "Pembaca.h"

#include "Blok.h"
#include "Latar.h"
#include "Pencari.h"
#include "PenulisBlok.h"
#include "Perubahan.h"
#include "Ruang.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"

#include <atomic>
#include <future>
#include <limits>

namespace IndeksCariBarang {

Statistik &statistik()
{
    static Statistik s;
    return s;
}

namespace {

// The items of the rowids [dari, sampai] as the index holds them, in rowid order.
const QString &sqlRentang()
{
    static const QString sql = QStringLiteral("SELECT ") + Kolom
                               + QStringLiteral(" FROM MASTERBARANG WHERE rowid BETWEEN CAST(? AS INTEGER) AND CAST(? AS INTEGER) "
                                             "ORDER BY rowid");
    return sql;
}

// The whole index from the blocks kept in the file, and the items of the blocks it lacks (or
// whose bytes it cannot read) from the table. nullopt when the file keeps no index (the caller
// reads the table); else the blocks that were read from the table.
std::optional<std::vector<qint64>> bacaDariBlok(Indeks &baru, const QSqlDatabase &koneksi, const Versi &versi,
                                                qint64 &baris, CariSambil *sambil)
{
    try {
        db::Query blok = db::Query::siap(QStringLiteral("SELECT Blok, Isi FROM ") + QLatin1String(Skema::TabelBlokCariBarang)
                                             + QStringLiteral(" WHERE Skema = ? ORDER BY Blok"),
                                         koneksi);
        // The room for the items at once: the blocks' bytes less their heads and item lists.
        const QString tabel = QLatin1String(Skema::TabelBlokCariBarang);
        db::Query ukuran = db::Query::siap(QStringLiteral("SELECT count(*), ifnull(sum(Jumlah), 0), ifnull(sum(length(Isi)), 0) FROM ")
                                               + tabel + QStringLiteral(" WHERE Skema = ?"),
                                           koneksi);
        ukuran.bind(versi.skema);
        if (!ukuran.exec() || !ukuran.next())
            return std::nullopt;
        const qint64 jumlahBlok = ukuran.value(0).toLongLong();
        const qint64 item = ukuran.value(1).toLongLong();
        const qint64 teks = ukuran.value(2).toLongLong() - KepalaBlok * jumlahBlok - 6 * item;
        ukuran.selesai();
        Kemajuan *const kemajuan = kemajuanDiSini();
        if (kemajuan)
            kemajuan->blok = jumlahBlok;
        // A read ahead dropped already takes no room.
        if (dihentikan())
            return std::nullopt;
        Ruang ruang;
        if (item > 0 && item <= (qint64(1) << 40) && teks > 0 && teks <= (qint64(1) << 40)) {
            baru.satu.teks.reserve(qsizetype(teks));
            ruang.tambah(baru.satu.teks.data(), size_t(baru.satu.teks.capacity()));
            ruang.tambah(baru.satu.awal, size_t(item));
            ruang.tambah(baru.satu.rowid, size_t(item));
            ruang.tambah(baru.satu.hidup, size_t(item));
            ruang.mulai();
        }

        blok.bind(versi.skema);
        if (!blok.exec())
            return std::nullopt;
        std::vector<qint64> kurang;
        qint64 dari = std::numeric_limits<qint64>::min(); // the first rowid not yet read
        bool habis = false;
        while (blok.next()) {
            if (dihentikan())
                return std::nullopt;
            const qint64 b = blok.value(0).toLongLong();
            if (awalBlok(b) > dari && !bacaRentang(baru, koneksi, dari, awalBlok(b) - 1, kurang, baris))
                return std::nullopt;
            if (!bacaBlok(baru, b, blok.bytes(1), sambil) && !bacaRentang(baru, koneksi, awalBlok(b), akhirBlok(b), kurang, baris))
                return std::nullopt;
            if (kemajuan)
                kemajuan->dibaca.fetch_add(1, std::memory_order_relaxed);
            if (b == BlokTerakhir) {
                habis = true;
                break;
            }
            dari = awalBlok(b + 1);
        }
        blok.selesaiBaca();
        if (!habis && !bacaRentang(baru, koneksi, dari, std::numeric_limits<qint64>::max(), kurang, baris))
            return std::nullopt;
        return kurang;
    } catch (const db::DbError &) {
        // The blocks or the items could not be read whole.
        return std::nullopt;
    }
}

// Appends an index of items all above the ones of `i` (each part in rowid order).
void sambung(Indeks &i, Indeks &&bagian)
{
    auto sambungBagian = [](auto &ke, auto &dari) {
        if (ke.rowid.empty()) {
            ke = std::move(dari);
            return;
        }
        const qsizetype geser = ke.teks.size();
        ke.teks += dari.teks;
        for (qsizetype a : dari.awal)
            ke.awal.push_back(a + geser);
        ke.rowid.insert(ke.rowid.end(), dari.rowid.begin(), dari.rowid.end());
        ke.hidup.insert(ke.hidup.end(), dari.hidup.begin(), dari.hidup.end());
        ke.mati += dari.mati;
    };
    sambungBagian(i.satu, bagian.satu);
    sambungBagian(i.lain, bagian.lain);
}

// A file that keeps no block yet (no copy has searched it): the read ahead takes its table in
// parts at once, each part on a connection of its own in a read of its own. The parts may see
// the file at moments a little apart; the index then stands at the earliest of them, and the
// first search reads again the items changed since, as it does after any read ahead. False when
// the table is too small to share or a part fails (the caller reads it alone).
constexpr int BagianBaca = 4;
constexpr qint64 RowidBerbagi = 65536;

bool bacaBerbagi(Indeks &hasil, const QString &path, const QSqlDatabase &db, const Versi &versi, std::vector<qint64> &kurang)
{
    db::Query batas(db, QStringLiteral("SELECT (SELECT min(rowid) FROM MASTERBARANG), (SELECT max(rowid) FROM MASTERBARANG)"));
    if (!batas.exec() || !batas.next() || batas.value(0).isNull())
        return false;
    const qint64 bawah = batas.value(0).toLongLong();
    const qint64 atas = batas.value(1).toLongLong();
    batas.selesai();
    // A span that the rowids' own arithmetic cannot hold is not shared.
    if (bawah < -(qint64(1) << 60) || atas > (qint64(1) << 60) || atas - bawah < RowidBerbagi)
        return false;
    std::vector<qint64> awal;
    for (int k = 0; k < BagianBaca; ++k)
        awal.push_back(bawah + (atas - bawah + 1) / BagianBaca * k);
    awal.push_back(std::numeric_limits<qint64>::max());

    struct Potongan
    {
        Indeks indeks;
        std::vector<qint64> kurang;
        Versi versi;
        bool ok = false;
    };
    static std::atomic<int> nomor{0};
    std::vector<std::future<Potongan>> lain;
    for (int k = 1; k < BagianBaca; ++k) {
        const QString nama = QStringLiteral("IndeksCariBarang-bagian-") + QString::number(++nomor);
        // The last part also takes every rowid above the highest read here.
        lain.push_back(std::async(std::launch::async, [path, nama, dari = awal[size_t(k)], sampai = awal[size_t(k) + 1] - (k + 1 < BagianBaca ? 1 : 0)] {
            Potongan b;
            try {
                const QSqlDatabase koneksi = ModKoneksi::bukaKoneksiTerpisah(path, nama);
                {
                    db::Transaksi baca(db::Transaksi::Deferred, koneksi);
                    const std::optional<Versi> v = versiSekarang(koneksi);
                    qint64 baris = 0;
                    if (v && v->adaCatatan && bacaRentang(b.indeks, koneksi, dari, sampai, b.kurang, baris)) {
                        b.versi = *v;
                        b.ok = true;
                    }
                    baca.commit();
                }
            } catch (const std::exception &) {
                b.ok = false;
            }
            ModKoneksi::tutupKoneksiTerpisah(nama);
            return b;
        }));
    }
    // The first part below every other, and every rowid under the lowest read.
    Indeks baru;
    qint64 baris = 0;
    bool ok = false;
    try {
        ok = bacaRentang(baru, db, std::numeric_limits<qint64>::min(), awal[1] - 1, kurang, baris);
    } catch (const db::DbError &) {
    }
    Versi v = versi;
    for (auto &f : lain) {
        Potongan b = f.get();
        if (!ok || !b.ok || b.versi.skema != versi.skema) {
            ok = false;
            continue;
        }
        v.nomor = std::min(v.nomor, b.versi.nomor);
        kurang.insert(kurang.end(), b.kurang.begin(), b.kurang.end());
        sambung(baru, std::move(b.indeks));
    }
    if (!ok) {
        kurang.clear();
        return false;
    }
    baru.selesaiBaca();
    baru.versi = v;
    baru.ada = true;
    hasil = std::move(baru);
    return true;
}

} // namespace

bool bacaRentang(Indeks &i, const QSqlDatabase &koneksi, qint64 dari, qint64 sampai, std::vector<qint64> &kurang,
                 qint64 &baris)
{
    if (dari > sampai)
        return true;
    db::Query q = db::Query::siap(sqlRentang(), koneksi);
    q.bind(dari);
    q.bind(sampai);
    if (!q.exec())
        throw q.kesalahan();
    while (q.next()) {
        const qint64 id = q.value(0).toLongLong();
        if ((baris & 4095) == 0 && dihentikan())
            return false;
        i.tambah(q);
        ++baris;
        if (kurang.empty() || kurang.back() != blokDari(id))
            kurang.push_back(blokDari(id));
    }
    q.selesaiBaca();
    return true;
}

bool layakBlok(const Indeks &i)
{
    return i.satu.rowid.size() + i.lain.rowid.size() >= ItemBerblok;
}

bool bacaSemua(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi, bool hitung, std::vector<qint64> *kurang,
               CariSambil *sambil)
{
    Indeks baru;
    qint64 baris = 0;
    std::optional<std::vector<qint64>> dariTabel;
    if (versi.adaCatatan)
        dariTabel = bacaDariBlok(baru, koneksi, versi, baris, sambil);
    if (!dariTabel) {
        if (dihentikan())
            return false;
        if (sambil)
            sambil->ulang();
        baru = Indeks();
        baris = 0;
        db::Query q = db::Query::siap(QStringLiteral("SELECT ") + Kolom + QStringLiteral(" FROM MASTERBARANG ORDER BY rowid"), koneksi);
        if (!q.exec())
            return false;
        try {
            while (q.next()) {
                if ((baris & 4095) == 0 && dihentikan())
                    return false;
                baru.tambah(q);
                ++baris;
            }
            q.selesaiBaca();
        } catch (const db::DbError &) {
            return false;
        }
    } else if (kurang) {
        *kurang = std::move(*dariTabel);
    } else if (!dariTabel->empty() && layakBlok(baru)) {
        isiBlok(ModVariableGlobal::LokasiDatabase, std::move(*dariTabel));
    }
    baru.selesaiBaca();
    baru.versi = versi;
    baru.ada = true;
    i = std::move(baru);
    if (hitung) {
        ++statistik().bacaSemua;
        statistik().barisTabel += baris;
    }
    return true;
}

bool adaBlok(const QSqlDatabase &koneksi)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + QLatin1String(Skema::TabelBlokCariBarang)
                                      + QStringLiteral(" WHERE Skema = (SELECT schema_version FROM pragma_schema_version))"),
                                  koneksi);
    const bool ada = q.exec() && q.next() && q.value(0).toBool();
    q.selesai();
    return ada;
}

BacaanLatar bacaDiMuka(const QString &path, const QString &namaKoneksi, const QString &namaLatar, Kemajuan *kemajuan)
{
    BacaanLatar b;
    std::vector<qint64> kurang;
    const TandaLatar tanda(kemajuan);
    try {
        const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(path, namaLatar);
        {
            // The record's number and the rows from one moment of the file.
            db::Transaksi baca(db::Transaksi::Deferred, db);
            const std::optional<Versi> versi = versiSekarang(db);
            const bool tanpaBlok = versi && versi->adaCatatan && !adaBlok(db);
            if (tanpaBlok && bacaBerbagi(b.indeks, path, db, *versi, kurang)) {
                b.indeks.versi.koneksi = namaKoneksi;
                b.ok = true;
            } else if (versi && versi->adaCatatan && bacaSemua(b.indeks, db, *versi, false, &kurang)) {
                b.indeks.versi.koneksi = namaKoneksi;
                b.ok = true;
            }
            baca.commit();
        }
    } catch (const std::exception &) {
        b = BacaanLatar(); // the first search reads the table itself
    }
    ModKoneksi::tutupKoneksiTerpisah(namaLatar);
    if (b.ok && layakBlok(b.indeks))
        isiBlok(path, std::move(kurang));
    return b;
}

} // namespace IndeksCariBarang
