#pragma once
// The right columns of MASTERUSER (the constants of db/Hak.h), in the order the schema creates
// them (after Nama, Alamat, Telepon and Password), each with the check box of the operator entry window that sets it:
// the box's name and caption, and whether the box is shown, created hidden (still loaded and
// saved like the others) or missing (the right is stored refused by every save).
#include <QString>
#include <cstddef>
#include <span>

namespace TabelHak {

enum class Kotak {
    Tampak,      // a box the operator can tick
    Tersembunyi, // a box that is never shown: loaded and saved as it was found
    Tanpa,       // no box: every save stores the right refused
};

struct Baris
{
    const char *kolom;   // the column, as the schema writes it (names match without letter case)
    const char *kotak;   // the box of the entry window, named after the column; null: no box
    const char *caption; // the box's caption (empty for a few hidden report boxes)
    Kotak jenis;
};

inline constexpr std::size_t Jumlah = 105;

// Every right, in schema order.
std::span<const Baris> semua();
// The position of a right column (without regard to letter case), or -1.
int indeks(const QString &kolom);

} // namespace TabelHak
