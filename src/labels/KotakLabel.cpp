#include "KotakLabel.h"

#include "platform/Twips.h"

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
    move(platform::px(int(std::lround(left))), platform::px(int(std::lround(top))));
}

void KotakLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_kanvas.gambar());
}
