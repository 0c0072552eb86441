#pragma once
// The one seam for message boxes. Every message of the system goes through show(), so tests
// read each text, title, button set, icon and default button and answer it without a person.
#include <QString>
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
};

// The first button of a set, the second, ...
Answer buttonAt(Buttons buttons, int position);

// Shows the message modally and returns the button pressed.
Answer show(const Message &message, QWidget *parent = nullptr);

// Short forms for the common boxes.
Answer info(const QString &text, const QString &title = QString());
Answer plain(const QString &text, const QString &title = QString());
Answer warning(const QString &text, const QString &title = QString());
Answer critical(const QString &text, const QString &title = QString());
// Yes/No question; `defaultNo` makes No the default button.
Answer ask(const QString &text, const QString &title, Icon icon = Icon::Question,
           bool defaultNo = false);

// Test seam: the responder sees each message instead of a person and returns the answer.
using MessageResponder = std::function<Answer(const Message &)>;
void setMessageResponder(MessageResponder responder);

} // namespace platform
