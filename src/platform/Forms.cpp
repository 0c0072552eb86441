#include "Forms.h"

#include "Twips.h"

#include <QEvent>
#include <QWindow>

namespace platform {

namespace {

class OwnerGuard : public QObject
{
public:
    OwnerGuard(QWidget *window, QWidget *owner, bool disableOwner)
        : QObject(window), m_owner(owner), m_disabled(disableOwner)
    {
        setObjectName(QStringLiteral("platform_owner_guard"));
        if (m_disabled && m_owner)
            m_owner->setEnabled(false);
        window->installEventFilter(this);
    }
    ~OwnerGuard() override { release(); }

    QWidget *owner() const { return m_owner.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A close that the window refuses keeps it visible and sends no Hide; every real way
        // out (closing, hiding, deleting) does.
        Q_UNUSED(watched);
        if (event->type() == QEvent::Hide)
            release();
        return false;
    }

private:
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        if (m_owner) {
            if (m_disabled)
                m_owner->setEnabled(true);
            m_owner->activateWindow();
        }
    }

    QPointer<QWidget> m_owner;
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
    window->show();
    if (owner && window->windowHandle() && owner->window()->windowHandle())
        window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    window->raise();
    window->activateWindow();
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
}

} // namespace platform
