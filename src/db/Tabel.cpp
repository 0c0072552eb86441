#include "Tabel.h"

// Filled in with the table definitions.
namespace Tabel {
void BuatTabel() {}
void TambahKolom() {}
} // namespace Tabel
