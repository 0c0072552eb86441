#pragma once
// The themed window look, in one place: every window calls terapkan() when it loads, with the
// kind of window it is, and takes its colours (and for some kinds the skin's picture) from the
// palette and from the main window's ribbon.
#include <QColor>
#include <QPixmap>

class QWidget;

namespace Tampilan {

enum class Jenis {
    // List, menu, report and settings windows: the palette's PictureTransaksi, then the skin
    // picture and colour of the main window's ribbon while the main window exists.
    Daftar,
    // Entry, picker and payment windows and their groups: PictureInput, no picture.
    Isian,
    // The groups of the transaction windows (and the cost-price window): PictureRegistrasi.
    Registrasi,
    // The exit confirmation: PictureKonfirmasi.
    Konfirmasi,
    // Windows that take only the main window's skin picture and colour (the home page); without
    // a main window they keep their design colour.
    Kulit,
};

// Applies the look of its kind to a window (or a group inside one). A disabled control of the
// window shows its text in the desktop's readable grey (teksNonaktifTerbaca).
// A window of the kind Daftar whose Part names another colour before the skin's (some report
// windows) passes it as `warnaAwal`; it shows only without a main window.
void terapkan(QWidget *jendela, Jenis jenis, const QColor &warnaAwal = QColor());
// The text of the widget's disabled controls in a grey that stays readable on their faces.
void teksNonaktifTerbaca(QWidget *w);
// The palette colour of a kind (for the groups a window colours itself); Kulit has none and
// gives an invalid colour.
QColor warna(Jenis jenis);
// Sets the background colour of a window or group.
void warnai(QWidget *w, const QColor &warna);
// Draws `gambar` behind the widget's contents at its own size from the top-left corner, over
// its background colour; a null picture removes it.
void pasangGambar(QWidget *w, const QPixmap &gambar);
// The picture pasangGambar() put behind a widget, or a null picture.
QPixmap gambar(const QWidget *w);

} // namespace Tampilan
