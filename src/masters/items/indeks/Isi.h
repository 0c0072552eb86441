#pragma once
// The index in memory: the joined searched fields of the items, a record an item, and what the
// index was read at.
//
// Threads: an Indeks belongs to the one thread that builds it (a search's read on the main
// thread, the read ahead's worker, a part of a read in parts) and passes from it only whole, by
// a move once its read is done: through the read ahead's future, or joined by the thread that
// waited for the part. No two threads touch one Indeks at a time. The index in use
// (IndeksCariBarang.cpp) is the main thread's alone.
#include "common/Cp1252.h"
#include "db/Sql.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace IndeksCariBarang {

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

// A vector whose resize() leaves the new elements as they are: a read writes each of them at
// once, and clearing them first would be one more pass over the room.
template <class T>
struct TanpaNol : std::allocator<T>
{
    template <class U>
    struct rebind
    {
        using other = TanpaNol<U>;
    };
    TanpaNol() = default;
    template <class U>
    TanpaNol(const TanpaNol<U> &) noexcept
    {
    }
    template <class U>
    void construct(U *p) noexcept
    {
        ::new (static_cast<void *>(p)) U;
    }
    template <class U, class... A>
    void construct(U *p, A &&...a)
    {
        ::new (static_cast<void *>(p)) U(std::forward<A>(a)...);
    }
};
template <class T>
using Deret = std::vector<T, TanpaNol<T>>;

// The joined fields of items one after another in one text, so a search is one pass over it.
// Record k starts at awal[k] and ends where record k + 1 starts. A changed or removed item's
// record is marked dead and a changed item gets a new record at the end; the records read whole
// come first, in rowid order, so a rowid is found there by a binary search.
//
// The text is kept one byte per character (Windows-1252, in which the scrambler counts) for
// every item whose fields all have such a byte, which is every field the program stores: half
// the memory, and the kept index's blocks are taken as they are read. An item whose fields hold
// another character (written by another tool) is kept in UTF-16 in a part of its own.
template <class Teks>
struct Bagian
{
    Teks teks;
    Deret<qsizetype> awal;
    Deret<qint64> rowid;
    std::vector<char> hidup;
    size_t urut = 0; // records [0, urut) are in rowid order
    qsizetype mati = 0; // characters of dead records

    qsizetype akhir(size_t k) const { return k + 1 < awal.size() ? awal[k + 1] : teks.size(); }

    template <class Isi>
    void tambah(qint64 id, const Isi &isi)
    {
        awal.push_back(teks.size());
        rowid.push_back(id);
        hidup.push_back(1);
        teks += isi;
    }

    // Marks the live record of an item dead; false when this part holds none.
    bool buang(qint64 id)
    {
        auto matikan = [&](size_t k) {
            hidup[k] = 0;
            mati += akhir(k) - awal[k];
        };
        const auto ujung = rowid.begin() + qsizetype(urut);
        const auto it = std::lower_bound(rowid.begin(), ujung, id);
        if (it != ujung && *it == id && hidup[size_t(it - rowid.begin())]) {
            matikan(size_t(it - rowid.begin()));
            return true;
        }
        for (size_t k = rowid.size(); k-- > urut;)
            if (rowid[k] == id && hidup[k]) {
                matikan(k);
                return true;
            }
        return false;
    }

    bool perluRapi() const { return mati > teks.size() / 2 || rowid.size() - urut > 4096; }

    // Writes the live records again in rowid order, when dead text or records out of order have
    // grown large.
    void rapikan()
    {
        std::vector<size_t> k;
        for (size_t i = 0; i < rowid.size(); ++i)
            if (hidup[i])
                k.push_back(i);
        std::stable_sort(k.begin(), k.end(), [&](size_t a, size_t b) { return rowid[a] < rowid[b]; });
        Bagian baru;
        baru.teks.reserve(teks.size() - mati);
        for (size_t i : k)
            baru.tambah(rowid[i], teks.mid(awal[i], akhir(i) - awal[i]));
        baru.urut = baru.rowid.size();
        *this = std::move(baru);
    }

    // Adds the rowids of the live records that contain `cari` to `hasil`: of those whose text
    // lies in [dari, sampai), every one when sampai is -1. `temukan(dari)` is where the next match
    // starts from `dari` on, or -1.
    template <class Temukan>
    void cocok(qsizetype n, Temukan temukan, QList<qint64> &hasil, qsizetype dari = 0, qsizetype sampai = -1) const
    {
        if (sampai < 0)
            sampai = teks.size();
        while (dari < sampai) {
            const qsizetype pos = temukan(dari);
            if (pos < 0 || pos >= sampai)
                break;
            // The record the match starts in; a match that runs on into the next record is none.
            const size_t k = size_t(std::upper_bound(awal.begin(), awal.end(), pos) - awal.begin()) - 1;
            const qsizetype ujung = akhir(k);
            if (pos + n <= ujung) {
                if (hidup[k])
                    hasil << rowid[k];
                dari = ujung;
            } else {
                dari = pos + 1;
            }
        }
    }
};

struct Indeks
{
    bool ada = false;
    Versi versi;
    Bagian<QByteArray> satu; // a byte per character
    Bagian<QString> lain;   // the items with a character outside that set

    // The item of the row a query stands on (rowid, Kode, Nama, Kode2, Nama2), its fields joined
    // straight from the bytes SQLite holds.
    void tambah(const db::Query &q)
    {
        const qint64 id = q.value(0).toLongLong();
        const qsizetype awal = satu.teks.size();
        for (int k = 1; k <= 4; ++k)
            if (!Cp1252::tambahkanBytesUtf8(satu.teks, q.bytes(k))) {
                satu.teks.resize(awal);
                QString isi;
                for (int j = 1; j <= 4; ++j)
                    isi += q.value(j).toString();
                tambah(id, isi);
                return;
            }
        satu.awal.push_back(awal);
        satu.rowid.push_back(id);
        satu.hidup.push_back(1);
    }
    void tambah(qint64 id, const QString &isi)
    {
        const qsizetype awal = satu.teks.size();
        if (Cp1252::tambahkanBytes(satu.teks, isi)) {
            satu.awal.push_back(awal);
            satu.rowid.push_back(id);
            satu.hidup.push_back(1);
        } else {
            lain.tambah(id, isi);
        }
    }
    void buang(qint64 id)
    {
        if (!satu.buang(id))
            lain.buang(id);
    }
    void selesaiBaca()
    {
        satu.urut = satu.rowid.size();
        lain.urut = lain.rowid.size();
    }
    void rapikanBilaPerlu()
    {
        if (satu.perluRapi())
            satu.rapikan();
        if (lain.perluRapi())
            lain.rapikan();
    }
};

} // namespace IndeksCariBarang
