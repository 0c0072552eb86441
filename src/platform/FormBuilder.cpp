#include "FormBuilder.h"

#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace platform {

void FormBuilder::build(std::initializer_list<ControlSpec> rows)
{
    for (const ControlSpec &row : rows)
        add(row);
}

QWidget *FormBuilder::widget(const char *name) const
{
    QWidget *w = m_controls.value(QString::fromLatin1(name));
    if (!w)
        qFatal("FormBuilder: %s has no control named %s", qPrintable(m_form->objectName()), name);
    return w;
}

void FormBuilder::gagalJenis(const char *name, const QWidget *w, const char *diminta)
{
    qFatal("FormBuilder: control %s is a %s, not a %s", name, w->metaObject()->className(), diminta);
}

QWidget *FormBuilder::add(const ControlSpec &row)
{
    if (m_controls.contains(QString::fromLatin1(row.name)))
        qFatal("FormBuilder: %s has two controls named %s", qPrintable(m_form->objectName()), row.name);
    QWidget *parent = m_form;
    if (row.container) {
        QWidget *c = m_controls.value(QString::fromLatin1(row.container));
        if (!c)
            qFatal("FormBuilder: container %s of %s must come before it", row.container, row.name);
        parent = c;
    }
    QWidget *w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto *l = new QLabel(row.text, parent);
        l->setWordWrap(row.width > 0 && row.height > 0 && row.height > 300);
        w = l;
        break;
    }
    case Kind::TextBox:
        w = new QLineEdit(row.text, parent);
        break;
    case Kind::TextArea: {
        auto *t = new QPlainTextEdit(row.text, parent);
        w = t;
        break;
    }
    case Kind::Button:
        w = new QPushButton(row.text, parent);
        break;
    case Kind::ComboBox:
    case Kind::ComboList: {
        auto *c = new QComboBox(parent);
        c->setEditable(row.kind == Kind::ComboBox);
        if (c->isEditable())
            c->setEditText(row.text);
        c->setInsertPolicy(QComboBox::NoInsert);
        w = c;
        break;
    }
    case Kind::CheckBox:
        w = new QCheckBox(row.text, parent);
        break;
    case Kind::Option:
        w = new QRadioButton(row.text, parent);
        break;
    case Kind::Frame:
        w = new QGroupBox(row.text, parent);
        break;
    case Kind::Panel:
        w = new QWidget(parent);
        break;
    case Kind::Picture: {
        auto *p = new QLabel(parent);
        p->setScaledContents(true);
        w = p;
        break;
    }
    case Kind::Line: {
        auto *f = new QFrame(parent);
        f->setFrameShape(row.width >= row.height ? QFrame::HLine : QFrame::VLine);
        f->setFrameShadow(QFrame::Plain);
        w = f;
        break;
    }
    case Kind::DatePicker: {
        auto *d = new QDateEdit(parent);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        w = d;
        break;
    }
    case Kind::List: {
        auto *t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setAllColumnsShowFocus(true);
        t->header()->setStretchLastSection(false);
        w = t;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(row.name));
    if (row.kind == Kind::Line) {
        // A line is given by its two ends; keep it one pixel thick.
        const int width = qMax(1, px(row.width));
        const int height = qMax(1, px(row.height));
        w->setGeometry(px(row.left), px(row.top), width, height);
    } else if ((row.width <= 0 || row.height <= 0) && row.kind == Kind::Label) {
        w->move(px(row.left), px(row.top));
        w->adjustSize();
    } else {
        w->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
    }
    m_controls.insert(w->objectName(), w);
    return w;
}

} // namespace platform
