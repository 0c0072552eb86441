#pragma once
// The reader: the whole index read from the blocks the file keeps and, for the blocks it lacks,
// from the item table; the table read in parts at once; the read ahead's work.
//
// Threads: each read builds an index of its own (Isi.h) on the connection it is given, on the
// calling thread: a search's read on the main thread and the shared connection, the read ahead
// on its worker and a connection of its own. A read in parts starts a thread a part, each with a
// connection and an index of its own, and joins their indexes after waiting for them all. A read
// stops at its next step once the program ends, and the read ahead's once it is dropped
// (Latar.h); the read ahead writes how many blocks it has read. The counts of the reads are the
// main thread's: only a search's read adds to them.
#include "Isi.h"
#include "masters/items/IndeksCariBarang.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

namespace IndeksCariBarang {

struct CariSambil;
struct Kemajuan;

// The searched fields of an item, as Indeks::tambah(const db::Query &) takes them. They are
// joined here rather than in the statement: SQLite would make a new text of each row and turn it
// into UTF-16 for Qt, which costs more than the rest of a read of the whole table.
inline const QString Kolom = QStringLiteral("rowid, Kode, Nama, Kode2, Nama2");

// How often the index was read, for bacaan(); the main thread's.
Statistik &statistik();

// Reads the items of the rowids [dari, sampai] from the table; the blocks they lie in go to
// `kurang` (the kept index lacks them). False when the work stops (Latar.h); throws DbError when
// the items cannot be read whole, so that a read that failed part way is never taken for them.
bool bacaRentang(Indeks &i, const QSqlDatabase &koneksi, qint64 dari, qint64 sampai, std::vector<qint64> &kurang,
                 qint64 &baris);

// A small item table is read whole faster than the blocks would be written: the file keeps an
// index only for a table of at least this many items.
constexpr size_t ItemBerblok = 4096;

// The index is of a table large enough for the file to keep it.
bool layakBlok(const Indeks &i);

// Reads the index whole at `versi` into `i`: from the blocks the file keeps where it has the
// change record, else (or when those cannot be read) from the table. `hitung`: the read counts
// in bacaan(). The blocks read from the table go to `kurang` when given, else to the block
// writer (for a table large enough). With `sambil`, the search passes over the blocks as they
// are read. False, with `i` as it was, when the read failed or the program ends.
bool bacaSemua(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi, bool hitung = true,
               std::vector<qint64> *kurang = nullptr, CariSambil *sambil = nullptr);

// The index read ahead on a connection of its own, for the shared connection of that name.
struct BacaanLatar
{
    Indeks indeks;
    bool ok = false;
};

// The file keeps blocks of the index at its schema version (false when that cannot be read).
bool adaBlok(const QSqlDatabase &koneksi);

// The read ahead's work, on its worker: the index of the file at `path` read on a connection of
// its own named `namaLatar` (closed at the end), for the shared connection `namaKoneksi`, its
// progress written to `kemajuan` (it stops once that is dropped); the blocks it read from the
// table then go to the block writer.
BacaanLatar bacaDiMuka(const QString &path, const QString &namaKoneksi, const QString &namaLatar, Kemajuan *kemajuan);

} // namespace IndeksCariBarang
