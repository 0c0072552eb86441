#include "KotakLabel.h"


#include <QPainter>
#include <cmath>

KotakLabel::KotakLabel(const QString &nama, int left, int top, int width, int height, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nama);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_kanvas.setLebar(width);
    m_kanvas.setTinggi(height);
    pindah(left, top);
    segarkan();
}

void KotakLabel::setTinggi(double twips)
{
    m_kanvas.setTinggi(twips);
    segarkan();
}

void KotakLabel::segarkan()
{
    resize(m_kanvas.lebarPiksel(), m_kanvas.tinggiPiksel());
    update();
}

void KotakLabel::pindah(double left, double top)
{
    m_kiri = left;
    m_atas = top;
    // In the canvas's pixels, so the steps between labels keep their twips beside the labels'
    // own sizes on any screen.
    const double tpp = m_kanvas.twipsPerPiksel();
    move(int(std::lround(left / tpp)), int(std::lround(top / tpp)));
}

void KotakLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_kanvas.gambar());
}
