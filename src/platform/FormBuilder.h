#pragma once
// Windows built from control tables: each row names a control, its kind, its text and its
// place in twips (left, top, width, height) within the window or a named container. The
// builder creates the widgets; the window then finds them by name.
#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

enum class Kind {
    Label,      // QLabel; width or height 0: sized to its text
    TextBox,    // QLineEdit
    TextArea,   // QPlainTextEdit (a multi-line text box)
    Button,     // QPushButton
    ComboBox,   // QComboBox, editable
    ComboList,  // QComboBox, choice from its list only
    CheckBox,   // QCheckBox
    Option,     // QRadioButton
    Frame,      // QGroupBox (a framed group; its caption is the text)
    Panel,      // plain QWidget container
    Picture,    // QLabel holding a picture
    Line,       // a horizontal or vertical line (QFrame)
    DatePicker, // QDateEdit with a calendar
    List,       // QTreeWidget in report mode
};

struct ControlSpec
{
    const char *name;
    Kind kind;
    QString text;
    int left, top, width, height;
    const char *container = nullptr; // name of a Frame or Panel row above; null: the window
};

// The window takes the windows' own font (MS Sans Serif 8 pt, as its installed equivalent)
// unless it has set one; controls without a font of their own take it. A label's text is never
// cut (see LabelTabel in FormBuilder.cpp), and a text box shows the beginning of a text the
// program puts into it.
class FormBuilder
{
public:
    explicit FormBuilder(QWidget *form);

    // Creates the controls of the table, in order (later rows lie above earlier ones).
    void build(std::initializer_list<ControlSpec> rows);
    QWidget *add(const ControlSpec &row);

    // The control of that name, as its kind. A name the table does not have, or a control of
    // another kind, is a fault of the window's code: it stops the program (and the test) at once
    // with the name, never hands back null.
    template <class T>
    T *get(const char *name) const
    {
        QWidget *w = widget(name);
        T *t = qobject_cast<T *>(w);
        if (!t)
            gagalJenis(name, w, T::staticMetaObject.className());
        return t;
    }
    QWidget *widget(const char *name) const;

    // Sets the control `box` into the run of blanks of the label `label` ("Laba               %"):
    // the box covers the run, measured in the label's font, and leaves the words on both sides
    // in view. Its top and height stay. Call it once the label has its font.
    void setIntoLabel(const char *box, const char *label);

private:
    [[noreturn]] static void gagalJenis(const char *name, const QWidget *w, const char *diminta);
    class Pas;
    void awasi(QWidget *wadah);

    QWidget *m_form;
    QHash<QString, QWidget *> m_controls;
    Pas *m_pas = nullptr;
    QSet<QWidget *> m_diawasi;
};

// A box's "at most n characters": it limits what the operator types, pastes or drops into the
// box, never the text the program puts there (a figure the program writes is never cut). Typing
// into a box that already holds n characters or more adds nothing; an insertion that does not
// fit is shortened to the room left. 0 or less removes the limit. Use this instead of
// QLineEdit::setMaxLength, which cuts the program's own texts too.
void setTypingLimit(QLineEdit *box, int characters);

// A password box: every character shows as "*". The style's own dot is a large glyph that the
// windows' tall password fonts (18 pt bold in a 375-twip box) cut at the box's edges.
void setPasswordBox(QLineEdit *box);
// A box that a window writes again and again (the till's line boxes, at every scan): its panel
// and frame, the same pixels the application's style draws, are drawn once for each size, state
// and palette and kept, so that a new text does not draw the rounded frame again. A group around
// such boxes and labels keeps its style's frame image loaded (drawn as the style draws it), so
// that a new text inside it does not look the image up again.
void setKeptPanel(QWidget *box);
// A box a scanner types into (the till's code box): a printable character is inserted as the
// box itself inserts a typed one, without the box's look-up of every key binding for each key;
// the text, the selection, the validator, the undo history and the signals are as with the box's
// own handling, and the cursor shows while the operator types.
void setQuickTyping(QLineEdit *box);
// A box the program fills and the operator then types over (a price, a quantity, an amount):
// when it takes the focus by the keyboard or by the program (Tab, Enter moving on to it, its
// window coming back), a text the operator has not typed there is selected, so that what is typed
// replaces it. A text the operator typed keeps its cursor, and a click puts the cursor where it
// falls. The box of an editable combo box selects so when the combo takes the focus.
void setSelectOnFocus(QLineEdit *box);
// The box's limit, or 0 when it has none.
int typingLimit(const QLineEdit *box);
// The same for a box of several lines: what the operator types, pastes or drops beyond the
// room left is taken back; the program's own setPlainText is never cut.
void setTypingLimit(QPlainTextEdit *box, int characters);

} // namespace platform
