/*
 * Builds the window in which the cashier picks a customer, fills its list from CariPelanggan and
 * hands the chosen code to the till. Loading opens the connection and lists every customer; a
 * search then replaces the rows with its matches. Choosing and leaving both end in Unload, and
 * hiding the window moves the focus to the till's code box. A failed query is logged and shown as
 * an empty result.
 */
#include "CcJualPelanggan.h"

#include "common/Catatan.h"

#include "CariPelanggan.h"
#include "platform/PolaPemilih.h"
#include "db/Sql.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Tampilan.h"
#include "till/CcJual.h"

#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

CcJualPelanggan::CcJualPelanggan() : JendelaDaftar(Jenis::Pemilih), m_ui(this)
{
    PolaPemilih::bingkai(this, QStringLiteral("CcJualPelanggan"), 8670, 5110);
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Cari"), 120, 4560, 615, 375},
        {"TxtCari", Kind::TextBox, QString(), 720, 4560, 3735, 420},
        {"CmdPilih", Kind::Button, QStringLiteral("&Pilih, Enter Atau Dobel Klik"), 4560, 4560, 2415, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar (Esc)"), 7200, 4560, 1215, 375},
    });
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdPilih = m_ui.get<QPushButton>("CmdPilih");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    m_ui.widget("Label1")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    for (QWidget *w : {static_cast<QWidget *>(CmdPilih), static_cast<QWidget *>(CmdKeluar)})
        w->setFont(platform::font(QStringLiteral("Tahoma"), 9));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 120, 8295, 4335));
    // Each fill bands the list, an empty one with ten blank rows; a search keeps the bands.
    LV1->setBands(platform::StripedList::Bands::EachFill);
    // The columns must keep the order of CariPelanggan::Kolom, because Pilih fetches the code by
    // its index KolKode.
    LV1->setColumns({{QStringLiteral("No"), 600},
                     {QStringLiteral("Kode"), 1800},
                     {QStringLiteral("Nama "), 2900},
                     {QStringLiteral("Alamat"), 2800}});
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);

    connect(CmdPilih, &QPushButton::clicked, this, &CcJualPelanggan::Pilih);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualPelanggan::CmdKeluar_Click);
    // The base class is given the list and the search box, so both must have been created by this
    // point.
    pasang(LV1, TxtCari);
    kunci(Qt::Key_K, [this] { CmdKeluar_Click(); });
}

void CcJualPelanggan::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The connection has to be opened before IsiLV1, which queries at once.
    ModKoneksi::BukaKoneksiJendela();
    IsiLV1();
}

void CcJualPelanggan::isi(const QList<QStringList> &baris)
{
    LV1->setRows(baris);
}

void CcJualPelanggan::IsiLV1()
{
    QList<QStringList> baris;
    try {
        baris = CariPelanggan::semua();
    } catch (const db::DbError &e) {
        Catatan::gagal("CcJualPelanggan", e);
        // An unreadable table lists nothing; the blank rows still show the stripes.
    }
    isi(baris);
    // Reached after a failed read as well, since the catch falls through with no rows;
    // LakukanPencarian leaves this call out.
    LV1->fillDone();
}

void CcJualPelanggan::LakukanPencarian()
{
    QList<QStringList> baris;
    try {
        baris = CariPelanggan::cari(TxtCari->text());
    } catch (const db::DbError &e) {
        Catatan::gagal("CcJualPelanggan", e);
    }
    // After a failed query baris is still empty, so the earlier rows are cleared rather than left
    // looking like matches.
    isi(baris);
}

void CcJualPelanggan::Pilih()
{
    // The code is read and handed over before Unload, while the list is still there. With no row
    // to take, or no till, the window closes without passing anything on.
    const int baris = barisTerpilih();
    CcJual *till = CcJual::Get();
    if (baris >= 0 && till)
        till->pilihPelanggan(LV1->text(baris, CariPelanggan::KolKode));
    Unload();
}

void CcJualPelanggan::CmdKeluar_Click()
{
    Unload();
}

void CcJualPelanggan::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The till is enabled again by now (its owner guard sees the hide first): ready to scan.
    if (CcJual *till = CcJual::Get())
        till->TxtKode->setFocus();
}
