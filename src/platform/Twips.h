#pragma once
// Places and sizes in twips (1440 to the inch), colour numbers (red + 256 * green +
// 65536 * blue) and the fonts the windows name, mapped to installed metric-compatible ones.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

namespace platform {

// 15 twips to a pixel at 96 dots per inch; Qt scales pixels on denser screens.
inline constexpr int TwipsPerPixel = 15;

int px(int twips);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// Colour numbers with red in the low byte, as the stored colour texts hold them.
QColor colorFromNumber(qint64 number);
qint64 numberFromColor(const QColor &color);
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// "Tahoma", "MS Sans Serif", "Arial", ... -> an installed family with the same metrics where
// there is one (Liberation Sans for Arial), else the nearest sans, serif or mono family.
QString installedFamily(const QString &family);
// Starts loading fontconfig's configuration and its cache of the installed faces on a thread of
// its own, at the start of the process: every first font needs them, and they take a few
// milliseconds. Whatever chooses a font waits for them (installedFamily does; so does
// waitForFonts, for a thread that draws text).
void prepareFonts();
void waitForFonts();
// A family named "... Black" (Arial Black) is its family at the black weight.
QFont font(const QString &family, double pointSize, bool bold = false, bool italic = false,
           bool underline = false);

// The least distance from one line of text in `font` to the next (a list's rows, a wrapped
// text's lines) at which the glyphs of the two lines keep at least one pixel between them. A
// font's own height is not always enough: Tahoma 8 pt draws its brackets and descenders in all
// 11 rows of its height, Tahoma 9 pt in 14 rows of a height of 12.
int separatedLineHeight(const QFont &font);

} // namespace platform
