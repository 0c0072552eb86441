#include "TombolCandy.h"

#include "platform/Twips.h"

#include <QPushButton>

namespace TombolCandy {

namespace {
QString css(const QColor &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
} // namespace

void terapkan(QPushButton *tombol, const QColor &muka, const QColor &sorot, const QColor &tekan, const QColor &teks)
{
    if (!tombol)
        return;
    tombol->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    const QString warnaTeks = teks.isValid() ? QStringLiteral(" color: %1;").arg(css(teks)) : QString();
    // The button that has the focus, whether the keyboard or the program put it there (a question
    // opens on its default button), is framed dark, so that Enter's button is always seen.
    tombol->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid rgb(96,96,96); border-radius: 3px;%4 }"
                                         "QPushButton:hover { background: %2; }"
                                         "QPushButton:pressed { background: %3; }"
                                         "QPushButton:focus { border: 2px solid rgb(0,0,0); }")
                              .arg(css(muka), css(sorot), css(tekan), warnaTeks));
}

void terapkanBiru(QPushButton *tombol)
{
    terapkan(tombol, QColor(80, 153, 233), QColor(144, 192, 255), QColor(80, 153, 233));
}

} // namespace TombolCandy
