#pragma once
// Code 39 barcodes on a label canvas: the bars of a text between the start and stop character
// (wide elements twice the narrow ones, no check character), the text in capitals centred
// below them and, on an item label, a line with the price and the name. The one drawing routine
// of the barcode windows; it keeps nothing between calls.
//
// The unit u (a narrow bar or gap) is the canvas's interior height in pixels divided by 40,
// rounded half to even and at least 1; every character takes 13u, its gap in front included;
// the canvas becomes 13u x (characters + 2) + 2u pixels wide. A character without a pattern
// draws nothing and a "*" draws the start and stop pattern: such a label would scan as another
// text, so the windows print or copy only texts that ditolak() passes.
#include <QString>

class KanvasLabel;

namespace GambarBarcode {

// The unit for an interior height in pixels.
int satuan(int tinggiPiksel);

// The plain label: bars and the code text. An empty text clears the canvas and leaves its size.
void gambar(const QString &teks, KanvasLabel &kanvas);

// The item label: bars and the code text drawn in the canvas's height less 200 twips, which the
// line below them takes: `harga`, two blanks and `nama` without its leading and trailing blanks.
void gambarLabel(const QString &teks, KanvasLabel &kanvas, const QString &harga, const QString &nama);

// The characters of `teks` that no Code 39 label of it can carry, each once, in the order they
// first appear: characters outside the set (after upper-casing) and "*", the start and stop
// character. Empty when the text can be printed as it is.
QString ditolak(const QString &teks);

// The message of a refused text, for the command named by `perbuatan` ("dicetak", "dicopy");
// empty when the text is not refused.
QString pesanDitolak(const QString &teks, const QString &perbuatan);

} // namespace GambarBarcode
