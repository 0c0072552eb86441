#include "Keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace platform {

namespace {

class EnterOnButton : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A key goes to the control that has the focus: a button that receives it is pressed,
        // and the key goes no further (a dialog's default button is not pressed as well).
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button || !(qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)))
            return false;
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

QPointer<EnterOnButton> &installed()
{
    static QPointer<EnterOnButton> filter;
    return filter;
}

} // namespace

void installKeyboardConventions()
{
    if (!qApp || installed())
        return;
    auto *filter = new EnterOnButton(qApp);
    qApp->installEventFilter(filter);
    installed() = filter;
}

// Every QApplication of the program and of the tests gets them as it is created.
Q_COREAPP_STARTUP_FUNCTION(installKeyboardConventions)

} // namespace platform
