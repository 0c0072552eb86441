#pragma once
// The one seam for message boxes. Every message of the system goes through show(), so tests
// read each text, title, button set, icon, default button and the window the box stands over,
// and answer it without a person.
//
// A box always stands over a window of the program, the one that asks: a box of its own, owned
// by nothing, would count as a window of its own, and its closing as the last window closing.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QWidget;

namespace platform {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message
{
    QString text;
    QString title; // empty: an empty title bar
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // Which button is the default; unset means the first button of the set.
    int defaultButton = 1;
    // The window the box stands over, filled in by show() (messageParent below).
    QPointer<QWidget> parent{};
};

// The first button of a set, the second, ...
Answer buttonAt(Buttons buttons, int position);

// Shows the message modally over the asking window and returns the button pressed. The asking
// window comes first in every form and is never left out: a window's method gives `this`, a helper
// the window that called it.
Answer show(QWidget *asking, const Message &message);

// Short forms for the common boxes.
Answer info(QWidget *asking, const QString &text, const QString &title = QString());
Answer plain(QWidget *asking, const QString &text, const QString &title = QString());
Answer warning(QWidget *asking, const QString &text, const QString &title = QString());
Answer critical(QWidget *asking, const QString &text, const QString &title = QString());
// Yes/No question; `defaultNo` makes No the default button.
Answer ask(QWidget *asking, const QString &text, const QString &title, Icon icon = Icon::Question,
           bool defaultNo = false);

// The window a box stands over: the asking window given (its top-level window) while it is
// shown; else (a window that asks as it hides, or none given) the window the operator works in:
// the modal window in front, the active window, or the window that was active last and is still
// shown (right after one box closes, before the window manager has activated the window below it
// again, none is active). Null only while no window of the program is shown.
QWidget *messageParent(QWidget *asking);

// Test seam: the responder sees each message instead of a person and returns the answer.
using MessageResponder = std::function<Answer(const Message &)>;
void setMessageResponder(MessageResponder responder);

} // namespace platform
