#pragma once
// A search index of MASTERBARANG kept in memory: for each item the stored Kode, Nama, Kode2 and
// Nama2 joined. A search through it finds exactly the items a scan of the table with the joined
// columns would find (an exact substring test), without reading the table each time.
//
// The index follows the table through the change record the schema pass puts into the file
// (Skema::pencatatUbahBarang): only the items added, removed or changed in those four fields
// since the last search, by this copy or any other, are read again, so a write to any other
// table, or to an item's stock or prices, costs a search nothing. The whole index is read again
// when the shared connection was replaced, the schema changed, or more changed than the record
// holds; it is then read from the index the file keeps (Skema::TabelBlokCariBarang), a few
// large rows instead of every item, and only the items of blocks missing there come from the
// table (the blocks are then written again in the background, for a table of at least 4096
// items, each read at one moment of the file and written only if none of its items changed
// since). A copy reads the index ahead as it starts (siapkanDiAwal), so no first search waits
// for the read. The text is kept a byte per character where every character has one, and
// searched 32 bytes at a time for the places that begin and end as the term does. On a file
// without the record (before the schema pass) any change at all reads the table again. Inside an open transaction the index is not used. When the program
// ends, the reading and writing in the background stop at their next step.
#include <QList>
#include <QString>
#include <optional>

namespace IndeksCariBarang {

// The rowids of the items whose joined stored fields contain `tersimpan` (a stored form)
// exactly, in no particular order. nullopt when the index cannot be used: the caller scans the
// table.
std::optional<QList<qint64>> cocok(const QString &tersimpan);

// Starts reading the index on a connection of its own, so that the first search need not read
// the whole table: the windows that search call it as they open. Does nothing while the index
// is read already or being read; the first search takes it (waiting for the rest of the read if
// need be, unless it has read less than half of the blocks the file keeps: the search then reads
// them itself, sooner) and follows the changes since as any search does.
void siapkan();

// What a copy does once it has opened a file and the schema pass has run: for a table of enough
// items for the file to keep its index, siapkan(), so that the first search, whenever it comes,
// takes the index read ahead, and the blocks the file lacks are written in the background.
void siapkanDiAwal();

// Forgets the index (it is read again at the next search).
void lupakan();

// How often the index was read whole and how often only its changed items were, since the start,
// and how many items the whole reads took from the table rather than from the kept index.
struct Statistik
{
    int bacaSemua = 0;
    int bacaSebagian = 0;
    qint64 barisTabel = 0;
};
Statistik bacaan();

} // namespace IndeksCariBarang
