// The search index's contract with the item list (DaftarBarang): when the index answers a search
// and when the caller scans the table itself, the index in use, and the read ahead.
//
// The index is split by job, each part in masters/items/indeks/ with its own rule of threads:
//   Isi.h          the index in memory (records of the joined fields) and what it was read at
//   Pencari        the search through it
//   Blok           the form of the blocks the file keeps
//   Ruang          the room a whole read writes into, and its filler thread
//   Pembaca        the reader: whole reads from the blocks and the table, reads in parts, the
//                  read ahead's work
//   Perubahan      the change tracking: the record's number, the items changed since, read again
//   PenulisBlok    the block writer in the background
//   Latar          the read ahead's future and progress, and the end of the background work
//                  with the program
//
// Threads: everything here runs on the main thread, the thread of the shared connection: the
// index in use (indeks()), the read ahead's future and the counts. A search waits for nothing but
// the read ahead it takes (and lupakan() for the background work to end).
#include "IndeksCariBarang.h"

#include "common/Cp1252.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "indeks/Isi.h"
#include "indeks/Latar.h"
#include "indeks/Pembaca.h"
#include "indeks/Pencari.h"
#include "indeks/PenulisBlok.h"
#include "indeks/Perubahan.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace IndeksCariBarang {

namespace {

Indeks &indeks()
{
    static Indeks i;
    return i;
}

// Takes the index read ahead, when there is one, waiting for the rest of its read. A read ahead
// that has read less than half of the blocks the file keeps is dropped instead (it stops at its
// next step): the search reads the blocks itself sooner than the rest of that read would come.
// A read ahead of the table alone is waited for: it reads in parts at once, faster than a search.
void ambilLatar(const QSqlDatabase &koneksi)
{
    BacaanDiMuka &l = latar();
    if (!l.hasil.valid())
        return;
    if (l.hasil.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Kemajuan &k = *l.kemajuan;
        if (k.dilepas)
            return;
        const qint64 blok = k.blok;
        if (blok < 0 ? adaBlok(koneksi) : 2 * k.dibaca < blok) {
            k.dilepas = true;
            return;
        }
    }
    BacaanLatar b = l.hasil.get();
    l.kemajuan.reset();
    const QString nama = koneksi.connectionName();
    if (b.ok && b.indeks.versi.koneksi == nama && !(indeks().ada && indeks().versi.koneksi == nama))
        indeks() = std::move(b.indeks);
}

} // namespace

std::optional<QList<qint64>> cocok(const QString &tersimpan)
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    // Inside an open transaction the rows read may still be rolled back, and with them the change
    // record's numbers: the caller scans the table instead.
    if (!koneksi.isOpen() || db::Transaksi::berjalan(koneksi))
        return std::nullopt;
    ambilLatar(koneksi);
    const std::optional<Versi> versi = versiSekarang(koneksi);
    if (!versi)
        return std::nullopt;
    Indeks &i = indeks();
    const std::optional<QByteArray> b = Cp1252::keBytes(tersimpan);
    CariSambil sambil;
    if (b)
        sambil.cari = *b;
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
    } else if (!bacaSemua(i, koneksi, *versi, true, nullptr, b ? &sambil : nullptr)) {
        i = Indeks();
        return std::nullopt;
    }

    // What the read searched already, and the rest.
    return cari(i, tersimpan, b, std::move(sambil));
}

void siapkan()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen() || latar().hasil.valid() || (indeks().ada && indeks().versi.koneksi == koneksi.connectionName()))
        return;
    tungguDiAkhir();
    static std::atomic<int> nomor{0};
    const QString path = ModVariableGlobal::LokasiDatabase;
    const QString namaKoneksi = koneksi.connectionName();
    const QString namaLatar = QStringLiteral("IndeksCariBarang-") + QString::number(++nomor);
    auto kemajuan = std::make_shared<Kemajuan>();
    latar().kemajuan = kemajuan;
    latar().hasil = std::async(std::launch::async, [path, namaKoneksi, namaLatar, kemajuan] {
        return bacaDiMuka(path, namaKoneksi, namaLatar, kemajuan.get());
    });
}

void siapkanDiAwal()
{
    const QSqlDatabase koneksi = ModVariableGlobal::Koneksi();
    if (!koneksi.isOpen())
        return;
    // Rowids that span fewer than the items of a kept index: a table read at the first search
    // faster than the index is written, and a test's small file gets no work in the background.
    // Each end on its own: the two in one expression would scan the whole table.
    db::Query q(koneksi, QStringLiteral("SELECT (SELECT max(rowid) FROM MASTERBARANG) - (SELECT min(rowid) FROM MASTERBARANG)"
                                        " >= CAST(? AS INTEGER)"));
    q.bind(qint64(ItemBerblok) - 1);
    if (!q.exec() || !q.next() || !q.value(0).toBool())
        return;
    q.selesai();
    siapkan();
}

void lupakan()
{
    if (latar().hasil.valid())
        latar().hasil.get();
    latar().kemajuan.reset();
    tungguPengisian();
    indeks() = Indeks();
}

Statistik bacaan()
{
    return statistik();
}

} // namespace IndeksCariBarang
