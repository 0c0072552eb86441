#pragma once
// The palette of the current theme: the colours every window takes when it loads. A plain
// process-wide object, ready before the first window loads and kept for the whole run.
#include <QColor>
#include <optional>

namespace AaaaTheme {

struct Palette
{
    int theme = 0;          // the theme of the palette's ribbon (values outside 0..2 count as 0)
    QColor PictureTransaksi; // list, menu, report and settings windows
    QColor PictureInput;     // entry, picker and payment windows
    QColor PictureRegistrasi; // groups of the transaction windows
    QColor PictureKonfirmasi; // the exit confirmation
    QColor PictureLaporan;
};

// Loads the palette from nTheme (call after nTheme is set). Loading again recolours it.
void Load();
bool IsLoaded();
// The palette; before Load() it holds the design colours.
const Palette &palette();

// The theme of the palette's ribbon, which the main window copies into nTheme when it loads;
// nullopt before the palette is loaded.
std::optional<int> RibbonTheme();

// The palette's colours for a theme number.
Palette paletteFor(int theme);

} // namespace AaaaTheme
