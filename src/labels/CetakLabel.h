#pragma once
// What the three barcode windows share around the drawing: the check that a text can be a
// Code 39 label, printing a picture as one page on the default printer at its physical size,
// and copying a label to the clipboard with the window's message.
#include <QImage>
#include <QSizeF>
#include <QString>

namespace CetakLabel {

// True when `teks` can be printed or copied as a label; otherwise shows the message naming the
// characters (perbuatan: "dicetak" or "dicopy") and gives false.
bool bolehDibuat(const QString &teks, const QString &perbuatan);

// The size on paper, in twips, of a picture taken from the screen at `dpi` pixels to the inch.
QSizeF ukuranFisik(const QImage &gambar, double dpi);

// Prints `gambar` as one page on the default printer: at the top-left corner of the printable
// area, `ukuran` twips large, and ends the document. A printer that is missing or fails gets a
// message; false then.
bool cetak(const QImage &gambar, const QSizeF &ukuran);

// Puts `gambar` on the clipboard; the information message `pesanBerhasil` follows only when the
// clipboard holds it, else a warning says the copy failed.
bool salin(const QImage &gambar, const QString &pesanBerhasil);

} // namespace CetakLabel
