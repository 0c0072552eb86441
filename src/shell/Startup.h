#pragma once
#include <QString>

class QWidget;
// The start-up: fill the globals, read the database path, open the shared connection and show
// the login window, or the database-location window when the file cannot be opened.

namespace ModKoneksi {

// What main() sets once the application object exists, before the start-up: the program's own
// formats, en-US whatever the machine's locale (the C library's number conversions included, which
// Qt takes from the environment when the application starts), and the program's name.
void AturAplikasi();
void MulaiProgram();
void IsiVariableGlobal();
void MulaiAccess();

} // namespace ModKoneksi

namespace ModFungsi {
// Shows "Koneksi Gagal" (with `keterangan` on a line below it: what the chosen path is, when
// that is why it failed) over `jendela`, the window that tried the file, starts the program anew
// and ends this process. Never returns.
[[noreturn]] void KoneksiGagal(QWidget *jendela, const QString &keterangan = QString());
} // namespace ModFungsi
