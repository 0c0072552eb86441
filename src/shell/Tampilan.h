#pragma once
// The themed window look: every window takes its colours from the palette when it loads.
#include <QColor>

class QWidget;

namespace Tampilan {

enum class Jenis {
    Daftar,     // list, menu, report and settings windows: the skin picture and colour
    Isian,      // entry, picker and payment windows and their groups
    Registrasi, // the groups of the transaction windows
    Konfirmasi, // the exit confirmation
};

// Applies the look of its kind to a window.
void terapkan(QWidget *jendela, Jenis jenis);
// Sets the background colour of a window or group.
void warnai(QWidget *w, const QColor &warna);

} // namespace Tampilan
