#pragma once
// The change tracking: what the file stands at (the change record's last number and the schema
// version), which items changed since a number of the record, and the changed items read again
// into the index in use.
//
// The record (Skema::TabelUbahBarang, kept by triggers on the item table in every copy) numbers
// its entries one after another and drops the oldest: the entries since a number are all there
// only when their numbers follow it without a gap. perubahanSejak() is the one place that reads
// them so; the search and the block writer both ask it.
//
// Threads: versiSekarang() and perubahanSejak() run on the connection given, on the thread that
// holds it. bacaSebagian() changes the index in use and runs on the main thread only.
#include "Isi.h"

#include <QSqlDatabase>

#include <optional>
#include <vector>

namespace IndeksCariBarang {

// The record's last number and the schema version the connection sees now (without the record,
// its data version and count of changes); nullopt when it cannot be read.
std::optional<Versi> versiSekarang(const QSqlDatabase &koneksi);

// The items added, removed or changed since an entry of the change record.
struct Perubahan
{
    std::vector<qint64> baris; // their rowids in the record's order, an item as often as it changed
    qint64 sampai = 0;         // the number of the last entry read
};

// The entries after `nomor`; nullopt when the record no longer holds every one of them (the
// oldest were dropped) or they cannot be read whole.
std::optional<Perubahan> perubahanSejak(const QSqlDatabase &koneksi, qint64 nomor);

// More changes than this since the last read: the table is read whole again.
constexpr qint64 BatasSebagian = 5000;

// Reads the rows of the items changed since the index was read. False when the record no longer
// holds every entry since then (the index must be read whole).
bool bacaSebagian(Indeks &i, const QSqlDatabase &koneksi, const Versi &versi);

} // namespace IndeksCariBarang
