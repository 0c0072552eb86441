#include "PolaPemilih.h"

#include "masters/items/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace PolaPemilih {

namespace {

// Enter in the list, or a double click anywhere on it (on a row or below the last one).
class PilihDiDaftar : public QObject
{
public:
    PilihDiDaftar(platform::StripedList *daftar, std::function<void()> aksi)
        : QObject(daftar), m_daftar(daftar), m_aksi(std::move(aksi))
    {
        daftar->installEventFilter(this);
        daftar->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        bool pilih = false;
        if (watched == m_daftar && event->type() == QEvent::KeyPress) {
            const auto *k = static_cast<QKeyEvent *>(event);
            pilih = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        } else if (watched == m_daftar->viewport() && event->type() == QEvent::MouseButtonDblClick) {
            pilih = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        }
        if (!pilih)
            return false;
        // The choice may close the window: nothing of it is touched afterwards.
        const std::function<void()> aksi = m_aksi;
        aksi();
        return true;
    }

private:
    platform::StripedList *m_daftar;
    std::function<void()> m_aksi;
};

// Tells a pick from the list from Enter typed into the combo's text, which makes an editable
// combo activate the entry it names.
class PilihDiCombo : public QObject
{
public:
    PilihDiCombo(QComboBox *combo, std::function<void()> aksi) : QObject(combo), m_aksi(std::move(aksi))
    {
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
    new PilihDiCombo(combo, std::move(aksi));
}

void bingkai(QWidget *jendela, const QString &nama, int lebar, int tinggi)
{
    jendela->setObjectName(nama);
    jendela->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                            | Qt::MSWindowsFixedSizeDialogHint);
    jendela->setFixedSize(platform::twipsSize(lebar, tinggi));
}

void pasang(QWidget *jendela, platform::StripedList *daftar, QLineEdit *cari, Aksi aksi)
{
    auto *keys = new PolaJendela::Pintasan(jendela);
    keys->tambah(Qt::Key_K, {}, aksi.keluar);
    keys->tambah(Qt::Key_P, {}, [daftar] { daftar->setFocus(); });
    keys->tambahTanpaPengubah(Qt::Key_Escape, {}, aksi.esc);
    new PilihDiDaftar(daftar, aksi.pilih);
    QPointer<QLineEdit> kotak = cari;
    PolaJendela::padaAktif(jendela, [kotak] {
        if (kotak)
            kotak->setFocus();
    });
}

int barisTerpilih(const platform::StripedList *daftar)
{
    // A filled list always has a selected row: the first until another is chosen.
    if (daftar->currentRow() >= 0)
        return daftar->currentRow();
    return daftar->rowCount() > 0 ? 0 : -1;
}

} // namespace PolaPemilih
