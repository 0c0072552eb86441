/*
 * Gives windows a fixed frame and runs an action on combo picks. An event filter on the combo's
 * text box notes Enter before the combo emits activated, and the handler of that signal reads the
 * note.
 */
#include "PolaPemilih.h"

#include "Forms.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

namespace PolaPemilih {

namespace {

// Tells a pick from the list from Enter typed into the combo's text, which makes an editable
// combo activate the entry it names.
class PilihDiCombo : public QObject
{
public:
    PilihDiCombo(QComboBox *combo, std::function<void()> aksi) : QObject(combo), m_aksi(std::move(aksi))
    {
        // A combo that is not editable has no line edit, so every activation runs the action; make
        // it editable before this.
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, [this] {
            if (m_enter) {
                m_enter = false;
                return;
            }
            m_aksi();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            m_enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        } else if (event->type() == QEvent::KeyRelease) {
            // Enter that activates nothing leaves the flag set; without this the next pick would
            // be swallowed.
            m_enter = false;
        }
        return false;
    }

private:
    std::function<void()> m_aksi;
    bool m_enter = false;
};

} // namespace

void saatDipilih(QComboBox *combo, std::function<void()> aksi)
{
    // The combo owns the object as its parent.
    new PilihDiCombo(combo, std::move(aksi));
}

void bingkai(QWidget *jendela, const QString &nama, int lebar, int tinggi)
{
    jendela->setObjectName(nama);
    platform::setFrame(jendela, {.border = platform::Border::Fixed, .taskbar = false, .width = lebar, .height = tinggi});
}

} // namespace PolaPemilih
