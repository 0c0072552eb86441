#include "PolaJendela.h"

#include "MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <memory>

namespace PolaJendela {

Pintasan::Pintasan(QWidget *jendela) : QObject(jendela), m_jendela(jendela)
{
    // The application sees a key before the control that has the focus and before the
    // underlined letters of the buttons: the window's key preview.
    qApp->installEventFilter(this);
}

Pintasan::~Pintasan()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void Pintasan::tambah(Qt::Key tombol, std::function<bool()> boleh, std::function<void()> aksi)
{
    m_entri.push_back({tombol, false, std::move(boleh), std::move(aksi)});
}

void Pintasan::tambahTanpaPengubah(Qt::Key tombol, std::function<bool()> boleh, std::function<void()> aksi)
{
    m_entri.push_back({tombol, true, std::move(boleh), std::move(aksi)});
}

const Pintasan::Entri *Pintasan::cocok(QObject *watched, QEvent *event) const
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return nullptr;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !m_jendela || !(w == m_jendela || m_jendela->isAncestorOf(w)))
        return nullptr;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlAtauAlt = mods == Qt::ControlModifier || mods == Qt::AltModifier;
    for (const Entri &e : m_entri) {
        if (e.tanpaPengubah ? mods != Qt::NoModifier : !ctrlAtauAlt)
            continue;
        if (key->key() == e.tombol && (!e.boleh || e.boleh()))
            return &e;
    }
    return nullptr;
}

bool Pintasan::eventFilter(QObject *watched, QEvent *event)
{
    if (m_meneruskan)
        return false;
    const Entri *e = cocok(watched, event);
    if (!e)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key, so it comes as a key press and no shortcut takes it first.
        event->accept();
        return true;
    }
    // The action may close (and delete) the window: nothing of it is touched afterwards.
    const std::function<void()> aksi = e->aksi;
    const QPointer<Pintasan> diri = this;
    const QPointer<QWidget> sasaran = qobject_cast<QWidget *>(watched);
    const bool teruskan = m_teruskan;
    // The key as the control gets it: without its character, as a Ctrl or Alt key types none
    // into a box on the original platform.
    std::unique_ptr<QKeyEvent> salinan;
    if (teruskan) {
        const auto *k = static_cast<QKeyEvent *>(event);
        salinan = std::make_unique<QKeyEvent>(QEvent::KeyPress, k->key(), k->modifiers(), k->nativeScanCode(),
                                              k->nativeVirtualKey(), k->nativeModifiers(), QString(),
                                              k->isAutoRepeat(), k->count());
    }
    aksi();
    if (teruskan && diri && diri->m_jendela && diri->m_jendela->isVisible() && sasaran && sasaran->isVisible()) {
        // The control takes the key itself, once: not as a shortcut (a button's underlined
        // letter would press the button a second time) and not again at a parent.
        diri->m_meneruskan = true;
        static_cast<QObject *>(sasaran.data())->event(salinan.get());
        if (diri)
            diri->m_meneruskan = false;
    }
    return true;
}

namespace {

class Pengamat : public QObject
{
public:
    Pengamat(QWidget *jendela, std::function<void()> aksi)
        : QObject(jendela), m_jendela(jendela), m_aksi(std::move(aksi))
    {
        jendela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_jendela) {
            if (event->type() == QEvent::WindowActivate && m_jendela->isWindow())
                m_aksi();
            // Placed into the main window: follow its child window's activation.
            if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
                ikutiAnak();
        }
        return false;
    }

private:
    void ikutiAnak()
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(m_jendela->parentWidget());
        if (!sub || sub == m_sub)
            return;
        m_sub = sub;
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates lama, Qt::WindowStates baru) {
                    if (!(lama & Qt::WindowActive) && (baru & Qt::WindowActive))
                        m_aksi();
                });
    }

    QWidget *m_jendela;
    QPointer<QMdiSubWindow> m_sub;
    std::function<void()> m_aksi;
};

} // namespace

void padaAktif(QWidget *jendela, std::function<void()> aksi)
{
    new Pengamat(jendela, std::move(aksi));
}

bool tanyaHapusNilai(QWidget *jendela, const QString &nilai)
{
    return platform::show(jendela, {QStringLiteral("Hapus ") + nilai + QStringLiteral("  ?"), QString(),
                                    platform::Buttons::YesNo, platform::Icon::Question, 1})
           == platform::Answer::Yes;
}

bool tersedia(const QWidget *tombol)
{
    return tombol && tombol->isVisibleTo(tombol->window()) && tombol->isEnabled();
}

void warnai(QWidget *w, const QColor &warna)
{
    if (!w || !warna.isValid())
        return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, warna);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void warnaiKotak(QWidget *w, const QColor &warna)
{
    warnai(w, warna);
    if (!w || !warna.isValid())
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, warna);
    w->setPalette(p);
}

void warnaTeks(QWidget *w, const QColor &warna)
{
    // The colour of an enabled text: a disabled one keeps the style's grey, so a link or box
    // the operator may not use looks so.
    QPalette p = w->palette();
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text})
            p.setColor(g, r, warna);
    w->setPalette(p);
}


} // namespace PolaJendela
