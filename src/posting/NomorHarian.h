#pragma once
// The day's counters: one row per date (Tanggal) whose Nilai holds the last number drawn that
// day (FakturPenjualan numbers the till's sales). The caller holds the write lock
// (db::Transaksi, BEGIN IMMEDIATE) from the draw to the commit, so two tills never draw the
// same number.
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace posting {

// Raises the day's counter of the table by one and returns it: 1 for the first draw of a day
// (the day's row is added then). The first row of the day counts; a Nilai that is no number
// counts as 0. Throws db::DbError.
double tarikNomorHarian(const QString &tabel, const QDate &hari,
                        const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
