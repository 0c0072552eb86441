/*
 * Keeps a size in twips and an image of the matching pixel size, and draws filled boxes and text
 * lines into that image. Each size change goes through ukurUlang, which replaces the image only
 * when its pixel size differs. While either side is 0 pixels there is no image, and drawing calls
 * leave no mark.
 */
#include "KanvasLabel.h"

#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {

// The fore colour of the label boxes: the system's window-text colour, black.
const QColor WarnaTeks(0, 0, 0);

} // namespace

KanvasLabel::KanvasLabel(double dpi) : m_dpi(dpi > 0 ? dpi : dpiLayar())
{
    m_huruf = QFont(platform::installedFamily(QStringLiteral("MS Sans Serif")));
    // 8 points at 96 dpi are 10.67 pixels, rounded to 11. A pixel size ties the text to the
    // canvas's own resolution.
    m_huruf.setPixelSize(qMax(1, int(std::lround(8.0 * m_dpi / 72.0))));
    m_huruf.setHintingPreference(QFont::PreferNoHinting);
}

double KanvasLabel::dpiLayar()
{
    const QScreen *layar = QGuiApplication::primaryScreen();
    const double dpi = layar ? layar->logicalDotsPerInchY() : 0.0;
    return dpi > 0 ? dpi : 96.0;
}

int KanvasLabel::piksel(double twips) const
{
    return qBound(0, int(std::lround(twips / twipsPerPiksel())), PikselMaks);
}

void KanvasLabel::setLebar(double twips)
{
    m_lebar = std::isfinite(twips) ? qMax(0.0, twips) : 0.0;
    ukurUlang();
}

void KanvasLabel::setTinggi(double twips)
{
    m_tinggi = std::isfinite(twips) ? qMax(0.0, twips) : 0.0;
    ukurUlang();
}

void KanvasLabel::ukurUlang()
{
    const QSize ukuran(piksel(m_lebar), piksel(m_tinggi));
    if (ukuran == m_gambar.size())
        return;
    QImage baru(ukuran, QImage::Format_RGB32);
    // An image with a zero side is null, as is one that could not be allocated; the earlier
    // drawing is dropped in both cases.
    if (baru.isNull()) {
        m_gambar = QImage();
        return;
    }
    // New image memory is undefined, so the white must go in before the old drawing is copied over
    // it.
    baru.fill(Qt::white);
    const double dpm = m_dpi / 0.0254;
    baru.setDotsPerMeterX(int(std::lround(dpm)));
    baru.setDotsPerMeterY(int(std::lround(dpm)));
    if (!m_gambar.isNull()) {
        QPainter p(&baru);
        p.drawImage(0, 0, m_gambar);
    }
    m_gambar = baru;
}

void KanvasLabel::bersihkan()
{
    if (!m_gambar.isNull())
        m_gambar.fill(Qt::white);
}

void KanvasLabel::kotak(double x1, double y1, double x2, double y2, const QColor &warna)
{
    if (m_gambar.isNull())
        return;
    const int kiri = int(std::lround(qMin(x1, x2)));
    const int kanan = int(std::lround(qMax(x1, x2)));
    const int atas = int(std::lround(qMin(y1, y2)));
    const int bawah = int(std::lround(qMax(y1, y2)));
    // QRect's corner points are inclusive, hence the minus 1: edges 5 and 6 fill only pixel column
    // 5, and the next box can start at 6.
    const QRect r = QRect(QPoint(kiri, atas), QPoint(kanan - 1, bawah - 1)) & m_gambar.rect();
    if (r.isEmpty())
        return;
    QPainter p(&m_gambar);
    p.fillRect(r, warna);
}

double KanvasLabel::tinggiTeks(const QString &) const
{
    return QFontMetricsF(m_huruf).height();
}

double KanvasLabel::lebarTeks(const QString &teks) const
{
    return QFontMetricsF(m_huruf).horizontalAdvance(teks);
}

void KanvasLabel::cetak(const QString &teks)
{
    if (!m_gambar.isNull() && !teks.isEmpty()) {
        QPainter p(&m_gambar);
        p.setFont(m_huruf);
        p.setPen(WarnaTeks);
        // drawText places the baseline, so the ascent is added to make currentY the top of the
        // line.
        p.drawText(QPointF(currentX, currentY + QFontMetricsF(m_huruf).ascent()), teks);
    }
    currentX = 0;
    currentY += tinggiTeks(teks);
}
