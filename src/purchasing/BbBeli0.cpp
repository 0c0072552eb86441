/*
 * Lays out the purchase menu and opens the windows behind its buttons. The constructor builds the
 * widgets and wires the clicks; FormLoad then gives them the shared menu look, sets which buttons
 * are visible and hands the same check to PolaMenu. Visibility and clicks both rest on
 * Hak::Dimiliki, so a button's right must be the same constant in AturKetersediaanTombol and in
 * its click handler.
 */
#include "BbBeli0.h"

#include "BbBeliBack.h"
#include "BbBeliTabel.h"
#include "db/Hak.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PolaMenu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

BbBeli0::BbBeli0() : m_ui(this)
{
    setObjectName(QStringLiteral("BbBeli0"));
    setWindowTitle(QStringLiteral("PEMBELIAN"));
    // Positions inside a frame count from that frame: CmdBeli at 240, 240 in Frame3, itself at
    // 2760, 1440, stands at 3000, 1680 in the window.
    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("PEMBELIAN"), 120, 0, 3735, 735},
        {"Frame3", Kind::Frame, QString(), 2760, 1440, 4335, 1815},
        {"CmdBeli", Kind::Button, QStringLiteral("PEMBELIAN (KASIR)"), 240, 240, 3855, 735, "Frame3"},
        {"CmdBeliTabel", Kind::Button, QStringLiteral("Tabel Pembelian"), 240, 1200, 3855, 495, "Frame3"},
        {"Frame1", Kind::Frame, QString(), 2760, 3360, 4335, 1335},
        {"CmdReturBeli", Kind::Button, QStringLiteral("RETUR PEMBELIAN"), 240, 240, 3855, 495, "Frame1"},
        {"CmdReturBeliTabel", Kind::Button, QStringLiteral("Tabel Retur Pembelian"), 240, 840, 3855, 375, "Frame1"},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 9000, 6000, 1095, 375},
    });
    // The names are lookup keys into the table above, so a rename there has to be made here too.
    Label7 = m_ui.get<QLabel>("Label7");
    Frame1 = m_ui.get<QGroupBox>("Frame1");
    Frame3 = m_ui.get<QGroupBox>("Frame3");
    CmdBeli = m_ui.get<QPushButton>("CmdBeli");
    CmdBeliTabel = m_ui.get<QPushButton>("CmdBeliTabel");
    CmdReturBeli = m_ui.get<QPushButton>("CmdReturBeli");
    CmdReturBeliTabel = m_ui.get<QPushButton>("CmdReturBeliTabel");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    Label7->setFont(platform::font(QStringLiteral("Arial Black"), 26.5, true));
    QPalette judul = Label7->palette();
    judul.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label7->setPalette(judul);

    connect(CmdBeli, &QPushButton::clicked, this, &BbBeli0::CmdBeli_Click);
    connect(CmdBeliTabel, &QPushButton::clicked, this, &BbBeli0::CmdBeliTabel_Click);
    connect(CmdReturBeli, &QPushButton::clicked, this, &BbBeli0::CmdReturBeli_Click);
    connect(CmdReturBeliTabel, &QPushButton::clicked, this, &BbBeli0::CmdReturBeliTabel_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &BbBeli0::CmdKeluar_Click);
}

void BbBeli0::FormLoad()
{
    PolaMenu::terapkanTampilan(this, {Frame1, Frame3}, {CmdBeli, CmdBeliTabel, CmdReturBeli, CmdReturBeliTabel},
                               CmdKeluar);
    AturKetersediaanTombol();
    PolaMenu::pasang(this, CmdKeluar, [this] { AturKetersediaanTombol(); });
}

// Sets each button both ways, so a later run also brings back one whose right has been granted
// since. The frames' own visibility is not touched here.
void BbBeli0::AturKetersediaanTombol()
{
    CmdBeli->setVisible(Hak::Dimiliki(Hak::PembelianA));
    CmdBeliTabel->setVisible(Hak::Dimiliki(Hak::PembelianB));
    CmdReturBeli->setVisible(Hak::Dimiliki(Hak::PembelianC));
    CmdReturBeliTabel->setVisible(Hak::Dimiliki(Hak::PembelianD));
}

void BbBeli0::CmdBeli_Click()
{
    if (!Hak::Dimiliki(Hak::PembelianA))
        return;
    // One purchase entry for the program: a second press brings the open one forward. The main
    // window stays visible and usable behind it.
    BbBeliBack *latar = BbBeliBack::Load();
    // show() changes nothing for a backdrop already on the screen; raise() then puts it on top and
    // activateWindow() asks for the keyboard, which needs a visible window.
    latar->show();
    latar->raise();
    latar->activateWindow();
}

void BbBeli0::CmdBeliTabel_Click()
{
    if (Hak::Dimiliki(Hak::PembelianB))
        Utama::Fokus<BbBeliTabel>();
}

void BbBeli0::CmdReturBeli_Click()
{
    if (!Hak::Dimiliki(Hak::PembelianC))
        return;
    // An owned entry window: the main window, and this menu in it, wait until it closes.
    Utama::buka(Utama::Jenis::ReturBeli);
}

void BbBeli0::CmdReturBeliTabel_Click()
{
    if (Hak::Dimiliki(Hak::PembelianD))
        Utama::buka(Utama::Jenis::ReturBeliTabel);
}

void BbBeli0::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    Unload();
}
