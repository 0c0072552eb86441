#pragma once
// The print canvas of the single-label window: a white page area of 9920 x 3060 twips that is
// never shown, holding one picture box at 120, 240 of 9495 x 1935 twips. A label put into the
// box shows from its top-left corner and is cut at the box's right and bottom edges; the
// canvas's picture is what a "Cetak" of the single-label window prints. It lives for one print.
#include <QImage>
#include <QSizeF>
#include <QWidget>

class QLabel;

class FrmBarcodePrint : public QWidget
{
    Q_OBJECT
public:
    FrmBarcodePrint();

    // The label shown in the picture box (a copy of a label box's picture).
    void pasangGambar(const QImage &gambar);
    // The picture of the whole canvas, and its size on paper.
    QImage gambar();
    static QSizeF ukuran() { return QSizeF(9920, 3060); }

    QLabel *Picture1 = nullptr;
};
