#include "Forms.h"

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

} // namespace platform
