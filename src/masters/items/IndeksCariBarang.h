#pragma once
// A search index of MASTERBARANG kept in memory: for each item the stored Kode, Nama, Kode2 and
// Nama2 joined. A search through it finds exactly the items a scan of the table
// with the joined columns would find (an exact substring test), without reading the table each
// time. The index is read again whenever the table may have changed: another connection
// committed (PRAGMA data_version), this connection changed rows (total_changes()), or the shared
// connection was replaced.
#include <QList>
#include <QString>
#include <optional>

namespace IndeksCariBarang {

// The rowids of the items whose joined stored fields contain `tersimpan` (a stored form)
// exactly, in stored order. nullopt when the index cannot be read.
std::optional<QList<qint64>> cocok(const QString &tersimpan);

// Forgets the index (it is read again at the next search).
void lupakan();

} // namespace IndeksCariBarang
