#include "MessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QWindow>

#include <algorithm>

namespace platform {

namespace {
MessageResponder &responder()
{
    static MessageResponder r;
    return r;
}

// The top-level windows the operator activated, the latest first; boxes are left out, since
// they go as soon as they are answered.
QList<QPointer<QWidget>> &activated()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

bool isBox(const QWidget *w)
{
    return qobject_cast<const QMessageBox *>(w) != nullptr;
}

// A window the operator works in: no box, no menu, list or tip that pops up over one.
bool isWorkWindow(const QWidget *w)
{
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !isBox(w);
}

void remember(QWindow *window)
{
    if (!window)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() != window || !isWorkWindow(w))
            continue;
        QList<QPointer<QWidget>> &list = activated();
        list.removeIf([w](const QPointer<QWidget> &p) { return !p || p == w; });
        list.prepend(w);
        constexpr qsizetype kept = 16;
        if (list.size() > kept)
            list.resize(kept);
        return;
    }
}

// Every QApplication of the program and of the tests follows its activations from the start.
void followActivations()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::focusWindowChanged, app, &remember);
}
Q_COREAPP_STARTUP_FUNCTION(followActivations)

bool shown(const QWidget *w)
{
    return w && w->isVisible() && !w->isMinimized();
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

// The window manager draws a box's title in a bold face between the window's icon and its three
// title-bar buttons. Qt sizes a box for its title in the plain face with room for little else, so a
// short text under a long title ("Pending Transaksi") cut the title in the middle; the box takes
// the title's width in the bold application face and the room of the icon and the buttons.
constexpr int RuangBingkaiJudul = 100;

void lebarUntukJudul(QMessageBox &box, const QString &judul)
{
    if (judul.trimmed().isEmpty())
        return;
    QFont tebal = QApplication::font();
    tebal.setBold(true);
    int perlu = QFontMetrics(tebal).horizontalAdvance(judul) + RuangBingkaiJudul;
    // A title longer than the screen is wide is cut rather than push the buttons off it.
    const QWidget *induk = box.parentWidget();
    if (const QScreen *layar = induk ? induk->screen() : QGuiApplication::primaryScreen())
        perlu = std::min(perlu, layar->availableGeometry().width() * 3 / 4);
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(perlu, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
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

QWidget *messageParent(QWidget *asking)
{
    // A program without windows (a tool, a test of the rules) has none to stand over.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    if (asking && shown(asking->window()))
        return asking->window();
    if (QWidget *modal = QApplication::activeModalWidget(); shown(modal))
        return modal;
    if (QWidget *active = QApplication::activeWindow(); shown(active))
        return active;
    for (const QPointer<QWidget> &w : std::as_const(activated()))
        if (shown(w))
            return w;
    // Nothing was activated yet (a box at the start, or a window manager that activates
    // nothing): the shown window that is no box.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (shown(w) && isWorkWindow(w))
            return w;
    return nullptr;
}

Answer show(QWidget *asking, const Message &request)
{
    Message message = request;
    message.parent = messageParent(asking);
    if (responder())
        return responder()(message);

    QMessageBox box(message.parent);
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
    lebarUntukJudul(box, message.title);
    const int pressed = box.exec();
    for (Answer a : answers)
        if (pressed == standardOf(a))
            return a;
    // Closed with Esc or the title bar: Cancel where the set has one, else the last button.
    if (answers.contains(Answer::Cancel))
        return Answer::Cancel;
    return answers.back();
}

Answer info(QWidget *asking, const QString &text, const QString &title)
{
    return show(asking, {text, title, Buttons::Ok, Icon::Information, 1});
}

Answer plain(QWidget *asking, const QString &text, const QString &title)
{
    return show(asking, {text, title, Buttons::Ok, Icon::None, 1});
}

Answer warning(QWidget *asking, const QString &text, const QString &title)
{
    return show(asking, {text, title, Buttons::Ok, Icon::Warning, 1});
}

Answer critical(QWidget *asking, const QString &text, const QString &title)
{
    return show(asking, {text, title, Buttons::Ok, Icon::Critical, 1});
}

Answer ask(QWidget *asking, const QString &text, const QString &title, Icon icon, bool defaultNo)
{
    return show(asking, {text, title, Buttons::YesNo, icon, defaultNo ? 2 : 1});
}

void setMessageResponder(MessageResponder r)
{
    responder() = std::move(r);
}

} // namespace platform
