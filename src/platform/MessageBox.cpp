#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {
MessageResponder &responder()
{
    static MessageResponder r;
    return r;
}

QList<Answer> answersOf(Buttons b)
{
    switch (b) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    case Buttons::AbortRetryIgnore:
        return {Answer::Abort, Answer::Retry, Answer::Ignore};
    }
    return {Answer::Ok};
}

QMessageBox::StandardButton standardOf(Answer a)
{
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::Retry:
        return QMessageBox::Retry;
    case Answer::Abort:
        return QMessageBox::Abort;
    case Answer::Ignore:
        return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}
} // namespace

Answer buttonAt(Buttons buttons, int position)
{
    const QList<Answer> all = answersOf(buttons);
    if (position < 1 || position > all.size())
        return all.front();
    return all.at(position - 1);
}

Answer show(const Message &message, QWidget *parent)
{
    if (responder())
        return responder()(message);

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(message.title.isEmpty() ? QStringLiteral(" ") : message.title);
    // A lone carriage return breaks a line in the system's texts, as CR LF does.
    QString shown = message.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    box.setText(shown);
    switch (message.icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QMessageBox::StandardButtons set;
    const QList<Answer> answers = answersOf(message.buttons);
    for (Answer a : answers)
        set |= standardOf(a);
    box.setStandardButtons(set);
    box.setDefaultButton(standardOf(buttonAt(message.buttons, message.defaultButton)));
    const int pressed = box.exec();
    for (Answer a : answers)
        if (pressed == standardOf(a))
            return a;
    // Closed with Esc or the title bar: Cancel where the set has one, else the last button.
    if (answers.contains(Answer::Cancel))
        return Answer::Cancel;
    return answers.back();
}

Answer info(const QString &text, const QString &title)
{
    return show({text, title, Buttons::Ok, Icon::Information, 1});
}

Answer plain(const QString &text, const QString &title)
{
    return show({text, title, Buttons::Ok, Icon::None, 1});
}

Answer warning(const QString &text, const QString &title)
{
    return show({text, title, Buttons::Ok, Icon::Warning, 1});
}

Answer critical(const QString &text, const QString &title)
{
    return show({text, title, Buttons::Ok, Icon::Critical, 1});
}

Answer ask(const QString &text, const QString &title, Icon icon, bool defaultNo)
{
    return show({text, title, Buttons::YesNo, icon, defaultNo ? 2 : 1});
}

void setMessageResponder(MessageResponder r)
{
    responder() = std::move(r);
}

} // namespace platform
