#pragma once
// The program's own SQL functions, registered on every connection ModKoneksi opens.
//
//   ANGKA(x): the stored text x read as a number by the program's leading-number rule (the rule
//   of Angka::baca: "12 500" is 12500, "- 5" is -5, "2D2" is 200, empty, NULL and junk are 0).
//   Sums, filters and sorts done in SQL use it, so that they agree with the screens:
//     SELECT sum(ANGKA(GrandTotal)) FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal < ?
//   never CAST(... AS REAL), which reads "12 500" as 12 and "2D2" as 2.
#include <QSqlDatabase>

struct sqlite3;

namespace db {

// Registers the functions on an open connection. Throws DbError when the connection has no
// SQLite handle or a function cannot be registered.
void daftarkanFungsi(const QSqlDatabase &database);
// The same on a connection of SQLite's own interface (a benchmark's raw floor runs the
// program's statements so). Throws DbError when a function cannot be registered.
void daftarkanFungsi(sqlite3 *handle);

} // namespace db
