#pragma once
// The automatic item code: "BRG" and a running number kept in the KodeAuto row 'KodeBarang',
// whose Nilai holds the code handed out last. Each draw reads and raises the counter inside one
// write transaction (BEGIN IMMEDIATE), so two copies of the program drawing at the same moment
// never get the same code.
//
// Numbers 1 to 9999 are written with four digits (BRG0001 ... BRG9999). From 10000 on the number
// is written with as many digits as it needs (BRG10000, BRG10001, ...), and the counter reads
// every digit after "BRG", so the codes go on without repeating.
#include "db/ModVariableGlobal.h"

#include <QSqlDatabase>
#include <QString>

namespace KodeBarangOtomatis {

// The code of a running number.
QString kode(qint64 nomor);
// The running number of a recorded code: the number that follows "BRG" (0 when there is none).
qint64 nomorDari(const QString &nilai);

// Draws the next code, records it as the last one given and returns it. The code counts as
// handed out at once, whether or not an item is saved with it. Throws db::DbError when the
// counter cannot be read or written; nothing is handed out then.
QString ambil(const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace KodeBarangOtomatis
