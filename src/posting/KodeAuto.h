#pragma once
// The automatic codes and document numbers drawn from a counter table: one row per kind (Jenis)
// whose Nilai holds the code handed out last, a prefix followed by a running number. The item
// and customer codes count in KodeAuto; the return numbers in their own tables
// (FakturReturJual, ...), one row each. Each draw reads and raises the counter
// inside one write transaction (BEGIN IMMEDIATE), so two copies of the program drawing at the
// same moment never get the same code.
//
// The number is written with at least the kind's digits, zeros in front; beyond them it takes as
// many digits as it needs, and the counter reads every digit after the prefix, so the codes go
// on without repeating.
#include "db/ModVariableGlobal.h"

#include <QSqlDatabase>
#include <QString>

namespace KodeAuto {

struct Jenis
{
    QString nama;   // the KodeAuto row's Jenis
    QString awalan; // the code's prefix
    int digit;      // the fewest digits of the number
    QString tabel = QStringLiteral("KodeAuto"); // the counter table that holds the row
};

// The code of a running number.
QString kode(const Jenis &jenis, qint64 nomor);
// The running number of a recorded code: the number that follows the prefix (0 when there is
// none).
qint64 nomorDari(const Jenis &jenis, const QString &nilai);

// The customer codes, "PLG" and seven digits from the row "KodePelanggan": the customer entry
// and the till's walk-in entry draw from it, so the two hand out one sequence.
const Jenis &pelanggan();

// The sales-return numbers, "RTJ" and seven digits from the row "FakturReturJual" of the table
// of that name: the return window's "Auto" draws them.
const Jenis &returJual();
// The purchase-return numbers, "RTB" and seven digits from the row "FakturReturBeli" of the
// table of that name.
const Jenis &returBeli();

// Draws the next code, records it as the last one given (a missing row is made) and returns it.
// The code counts as handed out at once, whether or not a record is saved with it. Throws
// db::DbError when the counter cannot be read or written; nothing is handed out then.
QString ambil(const Jenis &jenis, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace KodeAuto
