#pragma once
// What the three barcode windows share around the drawing: the check that a text can be a
// Code 39 label, printing a picture as one page on the default printer at its physical size,
// and copying a label to the clipboard with the window's message. Each message stands over
// `jendela`, the barcode window that acts.
#include <QImage>
#include <QSizeF>
#include <QString>

class QWidget;

namespace CetakLabel {

// True when `teks` can be printed or copied as a label; otherwise shows the message naming the
// characters (perbuatan: "dicetak" or "dicopy") and gives false.
bool bolehDibuat(QWidget *jendela, const QString &teks, const QString &perbuatan);

// The size on paper, in twips, of a picture taken from the screen at `dpi` pixels to the inch.
QSizeF ukuranFisik(const QImage &gambar, double dpi);

// Prints `gambar` as one page on the default printer: at the top-left corner of the printable
// area, `ukuran` twips large, and ends the document. A printer that is missing or fails gets a
// message; false then.
bool cetak(QWidget *jendela, const QImage &gambar, const QSizeF &ukuran);

// Puts `gambar` on the clipboard; the information message `pesanBerhasil` follows only when the
// clipboard holds it, else a warning says the copy failed.
bool salin(QWidget *jendela, const QImage &gambar, const QString &pesanBerhasil);

} // namespace CetakLabel
