/*
 * Builds the sales menu, whose buttons lead to the till, the sales list, the return window and the
 * returns list. Construction creates the controls and connects the clicks; FormLoad then applies
 * the common menu look and shows only the buttons the operator has rights for. The till replaces
 * the main window on screen, while the other targets are opened through Utama.
 */
#include "CcJual0.h"

#include "CcJualTabel.h"
#include "db/Hak.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PolaMenu.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

CcJual0::CcJual0() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJual0"));
    setWindowTitle(QStringLiteral("PENJUALAN"));
    // Controls that name a frame at the end are placed relative to that frame, so moving a frame
    // moves its buttons along.
    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("PENJUALAN"), 120, 0, 3735, 735},
        {"Frame2", Kind::Frame, QString(), 2760, 1440, 4335, 1815},
        {"CmdJual", Kind::Button, QStringLiteral("PENJUALAN (KASIR)"), 240, 240, 3855, 735, "Frame2"},
        {"CmdJualTabel", Kind::Button, QStringLiteral("Tabel Penjualan"), 240, 1200, 3855, 495, "Frame2"},
        {"Frame1", Kind::Frame, QString(), 2760, 3360, 4335, 1335},
        {"CmdReturJual", Kind::Button, QStringLiteral("RETUR PENJUALAN"), 240, 240, 3855, 495, "Frame1"},
        {"CmdReturJualTabel", Kind::Button, QStringLiteral("Tabel Retur Jual"), 240, 840, 3855, 375, "Frame1"},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 9000, 6000, 1095, 375},
    });
    // The names must match those given to build above; a renamed control has to be changed in both
    // places.
    Label7 = m_ui.get<QLabel>("Label7");
    Frame1 = m_ui.get<QGroupBox>("Frame1");
    Frame2 = m_ui.get<QGroupBox>("Frame2");
    CmdJual = m_ui.get<QPushButton>("CmdJual");
    CmdJualTabel = m_ui.get<QPushButton>("CmdJualTabel");
    CmdReturJual = m_ui.get<QPushButton>("CmdReturJual");
    CmdReturJualTabel = m_ui.get<QPushButton>("CmdReturJualTabel");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    Label7->setFont(platform::font(QStringLiteral("Arial Black"), 26.5, true));
    // The palette is changed in a copy and set back, so the label's other colours stay as they
    // were.
    QPalette judul = Label7->palette();
    judul.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label7->setPalette(judul);

    connect(CmdJual, &QPushButton::clicked, this, &CcJual0::CmdJual_Click);
    connect(CmdJualTabel, &QPushButton::clicked, this, &CcJual0::CmdJualTabel_Click);
    connect(CmdReturJual, &QPushButton::clicked, this, &CcJual0::CmdReturJual_Click);
    connect(CmdReturJualTabel, &QPushButton::clicked, this, &CcJual0::CmdReturJualTabel_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJual0::CmdKeluar_Click);
}

void CcJual0::FormLoad()
{
    PolaMenu::terapkanTampilan(this, {Frame1, Frame2}, {CmdJual, CmdJualTabel, CmdReturJual, CmdReturJualTabel},
                               CmdKeluar);
    AturKetersediaanTombol();
    // The same visibility routine is handed over as a callback, so the buttons can be brought up
    // to date without loading the menu again.
    PolaMenu::pasang(this, CmdKeluar, [this] { AturKetersediaanTombol(); });
}

void CcJual0::AturKetersediaanTombol()
{
    // A button without its right is hidden, not greyed out. Each of the four depends on its own
    // right, so the list can show without the till.
    CmdJual->setVisible(Hak::Dimiliki(Hak::PenjualanA));
    CmdJualTabel->setVisible(Hak::Dimiliki(Hak::PenjualanB));
    CmdReturJual->setVisible(Hak::Dimiliki(Hak::PenjualanC));
    CmdReturJualTabel->setVisible(Hak::Dimiliki(Hak::PenjualanD));
}

void CcJual0::CmdJual_Click()
{
    // Asked again at the click, because the button's visibility only reflects the rights when it
    // was last set.
    if (!Hak::Dimiliki(Hak::PenjualanA))
        return;
    // One till per operator: while another copy has this operator's till, nothing opens.
    if (!CcJual::ambilKasir(this))
        return;
    // Reached only once the till has been obtained, so a refusal leaves the main window visible.
    CcJualBack::Show();
    // The main window, and this menu inside it, stay hidden until the till closes.
    if (QWidget *utama = Utama::jendela())
        utama->hide();
}

void CcJual0::CmdJualTabel_Click()
{
    Utama::Fokus<CcJualTabel>();
}

void CcJual0::CmdReturJual_Click()
{
    if (!Hak::Dimiliki(Hak::PenjualanC))
        return;
    // An owned entry window: the main window, and this menu in it, wait until it closes.
    Utama::buka(Utama::Jenis::ReturJual);
}

void CcJual0::CmdReturJualTabel_Click()
{
    if (Hak::Dimiliki(Hak::PenjualanD))
        Utama::buka(Utama::Jenis::ReturJualTabel);
}

void CcJual0::CmdKeluar_Click()
{
    // The home view takes the focus before this menu unloads itself.
    Utama::FokusBeranda();
    Unload();
}
