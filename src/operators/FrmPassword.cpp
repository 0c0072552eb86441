/*
 * Lets an operator's password be changed by handing the typed name, old password and new password
 * pair to DataOperator::rubahPassword and turning its result or exception into a message. The
 * constructor builds and wires the widgets, FormLoad colours the window and opens the connection,
 * and each activation then rereads the names, so nothing here touches the database before
 * FormLoad. The name shown comes from the shared ModVariableGlobal::strNamaUser. Batal and a
 * successful change leave the window open and only move the focus to the home page, while Keluar
 * also unloads it.
 */
#include "FrmPassword.h"

#include "core/DataOperator.h"
#include "common/Catatan.h"
#include "common/modEncrypt.h"
#include "db/Sql.h"
#include "db/ModVariableGlobal.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

using platform::Kind;
using DataOperator::Hasil;

FrmPassword::FrmPassword() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowTitle(QStringLiteral("Password"));

    // The last field names the container, so positions inside Frame1 count from its corner. The
    // columns line up by sum: the boxes end at 2040 + 2895 = 4935, and so does CmdBatal at 3840 +
    // 1095. Labels have zero size until adjustSize below, and CmdKeluar gets its real place in
    // resizeEvent.
    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("PASSWORD"), 120, 0, 0, 0},
        {"Frame1", Kind::Frame, QStringLiteral("RUBAH PASSWORD"), 600, 1080, 6015, 3255},
        {"Label4", Kind::Label, QStringLiteral("Nama"), 480, 720, 0, 0, "Frame1"},
        {"TxtNama", Kind::ComboBox, QString(), 2040, 600, 2895, 360, "Frame1"},
        {"Label1", Kind::Label, QStringLiteral("Password Lama"), 480, 1200, 0, 0, "Frame1"},
        {"TxtPasswordLama", Kind::TextBox, QString(), 2040, 1200, 2895, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("Password Baru"), 480, 1680, 0, 0, "Frame1"},
        {"TxtPasswordBaru1", Kind::TextBox, QString(), 2040, 1680, 2895, 375, "Frame1"},
        {"Label3", Kind::Label, QStringLiteral("Password Baru"), 480, 2160, 0, 0, "Frame1"},
        {"TxtPasswordBaru2", Kind::TextBox, QString(), 2040, 2160, 2895, 375, "Frame1"},
        {"CmdRubah", Kind::Button, QStringLiteral("Rubah"), 2040, 2640, 1095, 375, "Frame1"},
        {"CmdBatal", Kind::Button, QStringLiteral("Batal"), 3840, 2640, 1095, 375, "Frame1"},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 0, 0, 1095, 375},
    });

    auto *judul = m_ui.get<QLabel>("Label7");
    QFont f = platform::font(QStringLiteral("Arial Black"), 26.5, true);
    judul->setFont(f);
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    judul->adjustSize();
    for (const char *n : {"Label4", "Label1", "Label2", "Label3"}) {
        QWidget *l = m_ui.widget(n);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
        // Must follow setFont, since the size is taken from the text in the current font.
        l->adjustSize();
    }

    TxtNama = m_ui.get<QComboBox>("TxtNama");
    TxtNama->setFont(platform::font(QStringLiteral("Verdana"), 10));
    TxtPasswordLama = m_ui.get<QLineEdit>("TxtPasswordLama");
    TxtPasswordBaru1 = m_ui.get<QLineEdit>("TxtPasswordBaru1");
    TxtPasswordBaru2 = m_ui.get<QLineEdit>("TxtPasswordBaru2");
    for (QLineEdit *p : {TxtPasswordLama, TxtPasswordBaru1, TxtPasswordBaru2}) {
        platform::setPasswordBox(p);
        p->setFont(platform::font(QStringLiteral("MS Sans Serif"), 18, true));
    }
    CmdRubah = m_ui.get<QPushButton>("CmdRubah");
    CmdBatal = m_ui.get<QPushButton>("CmdBatal");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    for (QPushButton *b : {CmdRubah, CmdBatal, CmdKeluar}) {
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
        // No default button; Enter presses the focused one.
        b->setAutoDefault(true);
    }
    QWidget::setTabOrder(TxtNama, TxtPasswordLama);
    QWidget::setTabOrder(TxtPasswordLama, TxtPasswordBaru1);
    QWidget::setTabOrder(TxtPasswordBaru1, TxtPasswordBaru2);
    QWidget::setTabOrder(TxtPasswordBaru2, CmdRubah);
    QWidget::setTabOrder(CmdRubah, CmdBatal);

    connect(CmdRubah, &QPushButton::clicked, this, &FrmPassword::CmdRubah_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &FrmPassword::CmdBatal_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPassword::CmdKeluar_Click);
    PolaJendela::padaAktif(this, [this] { Form_Activate(); });
}

void FrmPassword::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    QWidget *frame = m_ui.widget("Frame1");
    // Read after Tampilan::terapkan, so the frame gets the background that call leaves on the
    // window.
    const QColor latar = palette().color(QPalette::Window);
    Tampilan::warnai(frame, latar);
    ModKoneksi::BukaKoneksiJendela();
    TxtNama->setEditText(ModVariableGlobal::strNamaUser);
}

void FrmPassword::Form_Activate()
{
    TxtPasswordLama->setFocus();
    TampilkanUserName();
}

// Refills the list from DataOperator::semua. Clearing comes first, so a failed read leaves an
// empty list instead of old names.
void FrmPassword::TampilkanUserName()
{
    TxtNama->clear();
    try {
        for (const DataOperator::Baris &b : DataOperator::semua())
            TxtNama->addItem(b.nama);
        m_bacaGagal.berhasil();
    } catch (const db::DbError &e) {
        // Each activation reads again: told once, not again at the activation its box causes.
        m_bacaGagal.tampilkan(this, "password change: operator names",
                              QStringLiteral("Data operator gagal dibaca, silakan ulangi."), e);
    }
    // Runs after success and failure alike, because clear() also wiped the edit text. A name
    // picked earlier is therefore replaced by the current operator on each activation.
    TxtNama->setEditText(ModVariableGlobal::strNamaUser);
}

void FrmPassword::CmdRubah_Click()
{
    const QString eksekusiGagal = QStringLiteral("Eksekusi tidak dapat dijalankan..");
    Hasil hasil;
    try {
        // The name is the combo's current text, so one typed by hand is passed on even if it is
        // not in the list.
        hasil = DataOperator::rubahPassword(TxtNama->currentText(), TxtPasswordLama->text(), TxtPasswordBaru1->text(),
                                            TxtPasswordBaru2->text());
    } catch (const Hak::Ditolak &e) {
        // A refusal carries its own text for the operator, so it is logged and shown as it is,
        // unlike the two failures below, which share the general message.
        Catatan::gagal("password change", e);
        platform::warning(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written; the boxes keep their text.
        PesanGagal::tampilkan(this, "password change", eksekusiGagal, e, platform::Icon::None);
        return;
    } catch (const modEncrypt::HashGagal &e) {
        PesanGagal::tampilkan(this, "password change", eksekusiGagal, e, platform::Icon::None);
        return;
    }
    switch (hasil) {
    case Hasil::Berhasil:
        platform::info(this, QStringLiteral("  Password berhasil dirubah          "));
        // Activation does not empty these boxes, so without this the passwords would still be
        // there when the window is next used.
        TxtPasswordLama->clear();
        TxtPasswordBaru1->clear();
        TxtPasswordBaru2->clear();
        Utama::FokusBeranda();
        break;
    case Hasil::PasswordLamaSalah:
        platform::warning(this, QStringLiteral(" Password Lama Salah !!!          "), QStringLiteral("GAGAL"));
        TxtPasswordLama->setFocus();
        break;
    // All three boxes keep their text and the focus is not moved.
    case Hasil::PasswordBeda:
        platform::plain(this, QStringLiteral("     Password baru harus diketik dua kali yang sama      "));
        break;
    // Covers the remaining Hasil values, so a result without its own message is still reported as
    // not carried out.
    default:
        platform::plain(this, eksekusiGagal);
        break;
    }
}

// Typed passwords stay in the boxes, since neither this nor the next activation clears them.
void FrmPassword::CmdBatal_Click()
{
    Utama::FokusBeranda();
}

void FrmPassword::CmdKeluar_Click()
{
    // The focus moves while the window still exists; nothing may use the form after Unload.
    Utama::FokusBeranda();
    Unload();
}

void FrmPassword::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the button at the bottom right at any size. The offsets include the button's own 1095
    // by 375, leaving 1600 - 1095 = 505 to its right and 1000 - 375 = 625 below. The pointer is
    // not checked, so the constructor must have set it before a resize event arrives.
    CmdKeluar->move(width() - platform::px(1600), height() - platform::px(1000));
}
