#include "Forms.h"

#include "Twips.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QHash>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>
#include <future>

namespace platform {

namespace {

class OwnerGuard : public QObject
{
public:
    OwnerGuard(QWidget *window, QWidget *owner, bool disableOwner)
        : QObject(window), m_window(window), m_owner(owner), m_disabled(disableOwner)
    {
        setObjectName(QStringLiteral("platform_owner_guard"));
        if (m_disabled && m_owner) {
            // Disabling moves the focus out of the owner. A child window inside it (a list
            // window in the main window) gets its control back, as the active child keeps its
            // own; a window of its own takes the focus its tab order gives it.
            QWidget *fokus = m_owner->window()->focusWidget();
            for (QWidget *w = fokus; w; w = w->parentWidget())
                if (qobject_cast<QMdiSubWindow *>(w)) {
                    m_focus = fokus;
                    break;
                }
            m_owner->setEnabled(false);
            m_owner->window()->installEventFilter(this);
        }
        window->installEventFilter(this);
    }
    ~OwnerGuard() override { release(); }

    QWidget *owner() const { return m_owner.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            // A close that the window refuses keeps it visible and sends no Hide; every real
            // way out (closing, hiding, deleting) does.
            if (event->type() == QEvent::Hide)
                release();
            return false;
        }
        // The disabled owner was activated (clicked, chosen in the task bar): the window it
        // waits for comes forward instead, after the activation has settled.
        if (event->type() == QEvent::WindowActivate && !m_released && m_window && m_window->isVisible()) {
            QPointer<QWidget> window = m_window;
            QTimer::singleShot(0, this, [this, window] {
                if (!m_released && window && window->isVisible()) {
                    window->raise();
                    window->activateWindow();
                }
            });
        }
        return false;
    }

private:
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        if (m_owner) {
            if (m_disabled) {
                m_owner->window()->removeEventFilter(this);
                m_owner->setEnabled(true);
                if (m_focus && m_focus->isVisible() && m_focus->isEnabled() && m_focus->window() == m_owner->window())
                    m_focus->setFocus(Qt::ActiveWindowFocusReason);
            }
            m_owner->activateWindow();
        }
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_focus;
    bool m_disabled = true;
    bool m_released = false;
};

// An empty title is not left to the window system, which shows the program's name in its
// place: the native window gets a blank, which shows as an empty title bar. The widget's own
// title stays empty.
class EmptyTitle : public QObject
{
public:
    explicit EmptyTitle(QWidget *window) : QObject(window)
    {
        setObjectName(QStringLiteral("platform_empty_title"));
        window->installEventFilter(this);
        apply(window);
    }

    static void apply(QWidget *window)
    {
        QWindow *handle = window->windowHandle();
        if (handle && window->windowTitle().isEmpty() && handle->title() != QLatin1String(" "))
            handle->setTitle(QStringLiteral(" "));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::WinIdChange:
        case QEvent::Show:
            apply(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        return false;
    }
};

// Undoes a minimise the window manager offers although the window asked for no such box.
class TanpaMinimize : public QObject
{
public:
    explicit TanpaMinimize(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("platform_no_minimise"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && (m_window->windowState() & Qt::WindowMinimized)) {
            QPointer<QWidget> window = m_window;
            QTimer::singleShot(0, this, [window] {
                if (!window || !(window->windowState() & Qt::WindowMinimized))
                    return;
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->show();
                window->raise();
                window->activateWindow();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

void showOwned(QWidget *window, QWidget *owner, bool disableOwner)
{
    if (!window)
        return;
    Q_ASSERT_X(window->parentWidget() == nullptr, "showOwned", "an owned window has no Qt parent");
    if (auto *old = window->findChild<OwnerGuard *>(QStringLiteral("platform_owner_guard"),
                                                     Qt::FindDirectChildrenOnly))
        delete old;
    window->setWindowFlag(Qt::Window, true);
    new OwnerGuard(window, owner, disableOwner);
    if (owner) {
        // Both native windows exist before the window is mapped, so the window manager maps it
        // as the owner's transient and keeps it above the owner from the start.
        owner->window()->winId();
        window->winId();
        if (window->windowHandle() && owner->window()->windowHandle())
            window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void beginTabOrder(const QList<QWidget *> &first)
{
    if (first.isEmpty() || !first.first())
        return;
    QWidget *window = first.first()->window();
    // The controls Tab reaches, in the present order. The inner parts of a compound control
    // (the text of a combo box or a date box) are not controls of their own: they go along
    // right behind it.
    auto kontrolDari = [window](QWidget *w) -> QWidget * {
        QWidget *kontrol = nullptr;
        for (QWidget *p = w; p && p != window; p = p->parentWidget())
            if (p->focusPolicy() & Qt::TabFocus)
                kontrol = p; // the outermost one that takes the focus
        return kontrol;
    };
    QList<QWidget *> kontrol = first;
    QHash<QWidget *, QList<QWidget *>> bagian;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget *k = kontrolDari(w);
        if (!k)
            continue;
        if (k == w) {
            if (!kontrol.contains(w))
                kontrol.append(w);
        } else {
            bagian[k].append(w);
        }
    }
    QList<QWidget *> urutan;
    for (QWidget *k : std::as_const(kontrol)) {
        urutan.append(k);
        urutan.append(bagian.value(k));
    }
    // Each one moves behind the one before it; the first stays, so it ends up first. Qt reads
    // the order as a ring and leaves a control where it is when it already follows round the
    // end of the window's chain; a stop kept at the very end for the time being closes the
    // ring, so everything lands after the first and the window's chain begins with it.
    auto *penutup = new QWidget(window);
    penutup->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 0; i + 1 < urutan.size(); ++i)
        QWidget::setTabOrder(urutan.at(i), urutan.at(i + 1));
    delete penutup;
}

void centreOnScreen(QWidget *window)
{
    if (!window)
        return;
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

QWidget *ownerOf(const QWidget *window)
{
    if (!window)
        return nullptr;
    auto *guard = window->findChild<OwnerGuard *>(QStringLiteral("platform_owner_guard"),
                                                  Qt::FindDirectChildrenOnly);
    return guard ? guard->owner() : nullptr;
}

void setFrame(QWidget *window, const WindowFrame &frame)
{
    if (!window)
        return;
    Qt::WindowFlags flags;
    if (frame.border == Border::None) {
        flags = (frame.taskbar ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint;
    } else {
        // Only the boxes named here: without a control box there is no close box either.
        flags = (frame.taskbar ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (frame.minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (frame.maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
        if (frame.border == Border::Fixed)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
    }
    window->setWindowFlags(flags);
    if (frame.width > 0 && frame.height > 0) {
        if (frame.border == Border::Sizable)
            window->resize(twipsSize(frame.width, frame.height));
        else
            window->setFixedSize(twipsSize(frame.width, frame.height));
    }
    if (!window->findChild<EmptyTitle *>(QStringLiteral("platform_empty_title"), Qt::FindDirectChildrenOnly))
        new EmptyTitle(window);
    // No minimise box: a window manager that offers minimising anyway (some always do) sees the
    // window come straight back, so an owned window never vanishes and leaves its owner disabled.
    if (!frame.minButton
        && !window->findChild<TanpaMinimize *>(QStringLiteral("platform_no_minimise"), Qt::FindDirectChildrenOnly))
        new TanpaMinimize(window);
}

namespace {

class SetelahLukis : public QObject
{
public:
    explicit SetelahLukis(std::function<void()> kerja) : m_kerja(std::move(kerja)) {}

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_selesai) {
            auto *w = qobject_cast<QWidget *>(obj);
            if (w && w->window()->isVisible()) {
                m_selesai = true;
                // After the paint and what the event loop has queued behind it.
                QTimer::singleShot(0, qApp, [kerja = std::move(m_kerja)] { kerja(); });
                deleteLater();
            }
        }
        return false;
    }

private:
    std::function<void()> m_kerja;
    bool m_selesai = false;
};

} // namespace

void afterFirstPaint(QObject *owner, std::function<void()> work)
{
    if (!qApp)
        return work();
    // A filter that goes with its owner is taken off the application's filters.
    auto *filter = new SetelahLukis(std::move(work));
    filter->setParent(owner);
    qApp->installEventFilter(filter);
}

void loadImageFormatsAhead()
{
    static std::future<void> ahead;
    if (ahead.valid())
        return;
    // Qt's plugin loader is shared by every thread; a reader on the main thread that asks
    // meanwhile waits for it and then finds the plugins loaded.
    ahead = std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (ahead.valid())
            ahead.wait();
    });
}

} // namespace platform
