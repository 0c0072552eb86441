#pragma once
// What the tests of the two item-label windows share: the window opened as its openers leave it
// (loaded, shown, activated once), a size picked from a list as a click does, and the window
// closed afterwards.
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

namespace uji {

template <class Jendela>
Jendela *bukaJendela()
{
    Jendela *w = Jendela::Load();
    w->show();
    w->Activate();
    return w;
}

template <class Jendela>
void tutupJendela()
{
    Jendela::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void pilih(QComboBox *kotak, const QString &teks)
{
    const int i = kotak->findText(teks);
    QVERIFY(i >= 0);
    kotak->setCurrentIndex(i);
    Q_EMIT kotak->activated(i);
}

} // namespace uji
