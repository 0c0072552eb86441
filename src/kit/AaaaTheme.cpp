/*
 * Keeps one palette for the process and hands it out by reference. The palette and its loaded flag
 * are function-local statics, built at first use, so palette() can be called before Load(). Load()
 * assigns into the same object, so a reference taken earlier shows the new colours too.
 */
#include "AaaaTheme.h"

#include "db/ModVariableGlobal.h"


namespace AaaaTheme {

namespace {
Palette designColours()
{
    Palette p;
    const QColor buttonFace(240, 240, 240);
    p.PictureInput = QColor(255, 192, 192);
    p.PictureTransaksi = QColor(192, 192, 192);
    p.PictureRegistrasi = buttonFace;
    p.PictureKonfirmasi = buttonFace;
    p.PictureLaporan = buttonFace;
    return p;
}

Palette &current()
{
    static Palette p = designColours();
    return p;
}

bool &loaded()
{
    static bool l = false;
    return l;
}
} // namespace

Palette paletteFor(int theme)
{
    Palette p;
    p.theme = (theme >= 0 && theme <= 2) ? theme : 0;
    if (theme == 0) {
        p.PictureTransaksi = QColor(130, 130, 130);
        p.PictureInput = QColor(130, 130, 130);
        p.PictureRegistrasi = QColor(180, 180, 180);
        p.PictureKonfirmasi = QColor(180, 180, 180);
        p.PictureLaporan = QColor(180, 180, 180);
    } else if (theme == 2) {
        p.PictureTransaksi = QColor(180, 180, 180);
        p.PictureInput = QColor(200, 200, 200);
        p.PictureRegistrasi = QColor(220, 220, 220);
        p.PictureKonfirmasi = QColor(230, 230, 230);
        p.PictureLaporan = QColor(220, 220, 220);
    } else {
        p.PictureTransaksi = QColor(140, 170, 210);
        p.PictureInput = QColor(200, 226, 255);
        p.PictureRegistrasi = QColor(160, 200, 240);
        p.PictureKonfirmasi = QColor(200, 226, 255);
        p.PictureLaporan = QColor(160, 200, 240);
    }
    return p;
}

void Load()
{
    // nTheme is read only here: changing it later has no effect on the palette until the next
    // Load().
    current() = paletteFor(ModVariableGlobal::nTheme);
    loaded() = true;
}

bool IsLoaded()
{
    return loaded();
}

std::optional<int> RibbonTheme()
{
    // Without this test a caller would get the design palette's default theme 0 and take it for a
    // loaded one.
    if (!loaded())
        return std::nullopt;
    return current().theme;
}

const Palette &palette()
{
    return current();
}

} // namespace AaaaTheme
