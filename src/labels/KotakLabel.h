#pragma once
// A label box of the barcode windows: a borderless white box that shows its label canvas. The
// canvas keeps the drawing; the box takes the canvas's size after each drawing, so what the
// window shows, prints and copies is the canvas's picture.
#include "KanvasLabel.h"

#include <QWidget>

class KotakLabel : public QWidget
{
    Q_OBJECT
public:
    // A box at `left`, `top` (twips) of `width` x `height` twips.
    KotakLabel(const QString &nama, int left, int top, int width, int height, QWidget *parent);

    KanvasLabel &kanvas() { return m_kanvas; }
    const KanvasLabel &kanvas() const { return m_kanvas; }

    // The label box's height in twips (the label size); the drawing is kept.
    void setTinggi(double twips);
    // Takes the canvas's size after a drawing and shows what it holds.
    void segarkan();
    // Places the box at `left`, `top` twips of its container.
    void pindah(double left, double top);
    double kiri() const { return m_kiri; }
    double atas() const { return m_atas; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    KanvasLabel m_kanvas;
    double m_kiri = 0;
    double m_atas = 0;
};
