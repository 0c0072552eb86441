#pragma once
// The shop's header and footer lines from the settings row "Header".

namespace BbFungsi {
// Loads Nilai01..05 into strHeader01..05 and Nilai11..15 into strFooter01..05 of the first
// "Header" row, found by Kode and, when that finds none (or the column is missing), by Jenis.
// A column without a value gives the empty text; without a row all ten become empty. When the
// table cannot be read at all the ten are empty too and db::DbError is thrown (the callers'
// load steps log it).
void BacaHeaderFooter();
} // namespace BbFungsi
