#pragma once
// The schema pass: every table and column of the database, created where missing at every
// start. Existing tables, columns, keys and rows are never changed.

namespace Tabel {

// Opens the shared connection anew and creates every missing table. Reports nothing.
void BuatTabel();
// Opens the shared connection anew and adds every missing column, then every missing lookup
// index. Reports nothing.
void TambahKolom();

} // namespace Tabel
