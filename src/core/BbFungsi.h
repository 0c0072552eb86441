#pragma once
// The shop's header and footer lines from the settings row "Header".

namespace BbFungsi {
// Loads the header lines into strHeader01..05 and the footer lines into strFooter01..05, from the
// one reader of the "Header" row (PengaturanToko::headerFooter: Nilai01..05 and Nilai11..15 of
// the first row found by Kode and, when that finds none or the column is missing, by Jenis).
// A column without a value gives the empty text; without a row all ten become empty. When the
// table cannot be read at all the ten are empty too and db::DbError is thrown (the callers'
// load steps log it).
void BacaHeaderFooter();
} // namespace BbFungsi
