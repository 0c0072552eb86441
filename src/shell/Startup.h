#pragma once
// The start-up: fill the globals, read the database path, open the shared connection and show
// the login window, or the database-location window when the file cannot be opened.

namespace ModKoneksi {

void MulaiProgram();
void IsiVariableGlobal();
void MulaiAccess();

} // namespace ModKoneksi

namespace ModFungsi {
// Shows "Koneksi Gagal", starts the program anew and ends this process. Never returns.
[[noreturn]] void KoneksiGagal();
} // namespace ModFungsi
