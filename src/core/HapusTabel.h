#pragma once
// Emptying whole tables of the shop database, one table at a time, and the row counts the
// clean-up window shows. Only the fifteen tables of the clean-up window can be emptied (the
// operator table never), only by an operator who holds the settings right, and each emptying
// is all or nothing: a failure on any row leaves the table as it was.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace HapusTabel {

// The names the clean-up buttons pass, in their order on screen.
const QStringList &namaBisaDihapus();
// The names the count panel lists, in its order (the operator table among them).
const QStringList &namaDihitung();

// The number of rows of a table of the schema (its name without regard to letter case); empty
// when the name is no table of the schema or the table cannot be read.
std::optional<qint64> jumlahBaris(const QString &nama);

enum class Status {
    Selesai,      // the pass ran to its end and was committed
    TidakBerhak,  // the operator lacks the settings right: nothing was touched
    TidakDikenal, // not a table the clean-up empties: nothing was touched
    Gagal,        // a row could not be deleted or the pass not committed: rolled back
};

struct Hasil
{
    Status status = Status::Gagal;
    qint64 jumlah = 0;                // rows in the table when the pass began
    std::optional<qint64> sisa;       // rows the table holds afterwards (empty: not countable)
    QString alasan;                   // the database's reason on failure, for the log
};

// Called after each deleted row with the row's number (from 1) and the pass count.
using Kemajuan = std::function<void(qint64 ke, qint64 jumlah)>;

// Empties the table that a clean-up button names, one row at a time in one transaction.
Hasil kosongkan(const QString &nama, const Kemajuan &kemajuan = {});

} // namespace HapusTabel
