/*
 * Runs the sales list on top of the shared document list window: it describes the controls, fills
 * the filter boxes, reads rows through DaftarPenjualan and opens a stored sale in the till. A
 * filter change ends in FilterBerubah, which refills the rows and then looks up the customer,
 * doctor and sales person cards. The filter boxes are the shared state: bacaIsi reads their
 * current text each time it builds a filter. The selected row drives the detail window, which is
 * refreshed after a click or a key release in the list.
 */
#include "CcJualTabel.h"

#include "CcJualHapus.h"
#include "CcJualTabelDetail.h"
#include "common/Catatan.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "core/DataOperator.h"
#include "platform/MessageBox.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "kit/PesanGagal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

namespace {

// One text for both kinds of failure, the operator table and the party codes, because either way
// the box is left with "SEMUA" alone.
QString pesanPilihanGagal()
{
    return QStringLiteral("    Pilihan filter tidak dapat dibaca: hanya SEMUA yang tersedia.    ");
}

// The control names are the keys the constructor looks up with m_ui.get and m_ui.widget, so a name
// changed here must change there too. The controls that end in "Frame1" belong to that frame,
// which holds the date range.
const JenisTabelDokumen &jenis()
{
    static const JenisTabelDokumen j{
        .nama = "CcJualTabel",
        .kontrol =
            {
                {"TxtJudul", Kind::Label, QStringLiteral("TABEL PENJUALAN"), 4800, 120, 0, 0},
                {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
                {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"},
                {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"},
                {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"},
                {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"},
                {"Label3", Kind::Label, QStringLiteral("TUNAI/KREDIT"), 4920, 840, 0, 0},
                {"TxtTunaiKredit", Kind::ComboBox, QStringLiteral("SEMUA"), 4920, 1080, 1455, 360},
                {"Label5", Kind::Label, QStringLiteral("OPERATOR"), 6480, 840, 0, 0},
                {"TxtOperator", Kind::ComboBox, QStringLiteral("SEMUA"), 6480, 1080, 1455, 360},
                {"TxtSalesNama", Kind::Label, QString(), 8040, 600, 1530, 195},
                {"Label7", Kind::Label, QStringLiteral("SALES"), 8040, 840, 0, 0},
                {"TxtSalesKode", Kind::ComboBox, QStringLiteral("SEMUA"), 8040, 1080, 1575, 360},
                {"TxtPelangganNama", Kind::Label, QString(), 9720, 600, 1530, 195},
                {"Label6", Kind::Label, QStringLiteral("PELANGGAN"), 9720, 840, 0, 0},
                {"TxtPelangganKode", Kind::ComboBox, QStringLiteral("SEMUA"), 9720, 1080, 1575, 360},
                {"Label4", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 11520, 840, 0, 0},
                {"TxtTotalGrandTotal", Kind::Label, QString(), 11520, 1080, 0, 0},
                {"CmdLihat", Kind::Button, QStringLiteral("Tampilkan di Kasir"), 240, 8000, 1815, 375},
                {"CmdDetail", Kind::Button, QStringLiteral("Lihat Detail"), 2160, 8000, 1815, 375},
                {"CmdHapus", Kind::Button, QStringLiteral("Hapus"), 4080, 8000, 855, 375},
                {"TxtCari", Kind::TextBox, platform::JendelaDaftar::petunjukCari(), 6000, 8000, 4000, 360},
                {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
                // Hidden for the whole life of the window; the card lookups still write into them.
                {"Label8", Kind::Label, QStringLiteral("DOKTER"), 11520, 120, 0, 0},
                {"TxtDokterKode", Kind::ComboBox, QStringLiteral("SEMUA"), 11520, 360, 1575, 360},
                {"TxtDokterNama", Kind::Label, QString(), 13200, 120, 1530, 195},
                {"TxtDokterAlamat", Kind::Label, QString(), 13200, 360, 1530, 195},
                {"TxtDokterTelpon", Kind::Label, QString(), 13200, 600, 1530, 195},
                {"TxtSalesAlamat", Kind::Label, QString(), 8040, 120, 1530, 195},
                {"TxtSalesTelpon", Kind::Label, QString(), 8040, 360, 1530, 195},
                {"TxtPelangganAlamat", Kind::Label, QString(), 9720, 120, 1530, 195},
                {"TxtPelangganTelpon", Kind::Label, QString(), 9720, 360, 1530, 195},
            },
        .judul = {"Label1", "Label2", "Label3", "Label5", "Label7", "Label6", "Label4"},
        .kolom = DaftarPenjualan::kolom(),
        .pita = platform::StripedList::Bands::None,
        .pesanBacaGagal = QStringLiteral("    Daftar penjualan tidak dapat dibaca.    "),
        .ikonGagal = platform::Icon::Warning,
        .diIsi = "sales list fill",
        .diCari = "sales list search",
    };
    return j;
}

} // namespace

// The order matters: the box pointers are fetched first because saringan() returns them, the boxes
// then get their starting text, and only after that are they handed to pasangSaringan. TxtOperator
// is not fetched here; it comes from the base class, like LV1 and the buttons.
CcJualTabel::CcJualTabel() : JendelaTabelDokumen(jenis())
{
    TxtTunaiKredit = m_ui.get<QComboBox>("TxtTunaiKredit");
    TxtSalesKode = m_ui.get<QComboBox>("TxtSalesKode");
    TxtPelangganKode = m_ui.get<QComboBox>("TxtPelangganKode");
    TxtDokterKode = m_ui.get<QComboBox>("TxtDokterKode");
    TxtSalesNama = m_ui.get<QLabel>("TxtSalesNama");
    TxtSalesAlamat = m_ui.get<QLabel>("TxtSalesAlamat");
    TxtSalesTelpon = m_ui.get<QLabel>("TxtSalesTelpon");
    TxtPelangganNama = m_ui.get<QLabel>("TxtPelangganNama");
    TxtPelangganAlamat = m_ui.get<QLabel>("TxtPelangganAlamat");
    TxtPelangganTelpon = m_ui.get<QLabel>("TxtPelangganTelpon");
    TxtDokterNama = m_ui.get<QLabel>("TxtDokterNama");
    TxtDokterAlamat = m_ui.get<QLabel>("TxtDokterAlamat");
    TxtDokterTelpon = m_ui.get<QLabel>("TxtDokterTelpon");
    // The doctor controls and the address and telephone labels are hidden but must exist, since
    // the card lookups set their text and bacaIsi reads the doctor box.
    for (const char *n : {"Label8", "TxtDokterKode", "TxtDokterNama", "TxtDokterAlamat", "TxtDokterTelpon",
                          "TxtSalesAlamat", "TxtSalesTelpon", "TxtPelangganAlamat", "TxtPelangganTelpon"})
        m_ui.widget(n)->hide();

    TxtTunaiKredit->addItems({QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    // setEditText works only on an editable combo box, and the lineEdit() used further down would
    // be null on any other, so every filter box has to be editable.
    for (QComboBox *c : saringan())
        c->setEditText(QStringLiteral("SEMUA"));

    connect(LV1, &QAbstractItemView::clicked, this, [this] {
        if (LV1->itemCount() > 0)
            segarkanDetail();
    });
    pasangSaringan(saringan());
    // In an editable combo box the mouse events go to the inner line edit, not to the box, so the
    // filter is installed there for eventFilter to see a double click.
    for (QComboBox *c : saringan())
        c->lineEdit()->installEventFilter(this);
}

// Reads the members at the time of the call, so it gives usable pointers only after the
// constructor has assigned them. A new filter box added here is picked up by the starting text,
// the signal hookup and the double click, but bacaIsi has to be extended separately.
QList<QComboBox *> CcJualTabel::saringan() const
{
    return {TxtTunaiKredit, TxtOperator, TxtSalesKode, TxtPelangganKode, TxtDokterKode};
}

// The base loads first, then the rights decide the buttons, then the four boxes with choices from
// the database are filled. Each of those fills ends in FilterBerubah and so reads the rows again.
// TxtTunaiKredit needs no call, because its three choices are fixed in the constructor.
void CcJualTabel::FormLoad()
{
    muat();
    AturKetersediaanTombol();
    TampilkanUserName();
    TampilkanPelanggan();
    TampilkanDokter();
    TampilkanSales();
}

// Uses currentText and not the chosen index, so a code typed by hand filters just like one picked
// from the list. The hidden doctor box takes part with whatever text it holds.
DaftarDokumen::HasilDaftar CcJualTabel::bacaIsi()
{
    DaftarPenjualan::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.operatorNama = TxtOperator->currentText();
    f.salesKode = TxtSalesKode->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    f.dokterKode = TxtDokterKode->currentText();
    return DaftarPenjualan::isiDaftar(f);
}

DaftarDokumen::HasilDaftar CcJualTabel::bacaCari(const QString &teks)
{
    return DaftarPenjualan::cariDaftar(teks);
}

// Each button depends on its own right, so an operator may, for example, see the detail button
// without the cancel button.
void CcJualTabel::AturKetersediaanTombol()
{
    CmdLihat->setVisible(Hak::Dimiliki(Hak::PenjualanB1));
    CmdDetail->setVisible(Hak::Dimiliki(Hak::PenjualanB2));
    CmdHapus->setVisible(Hak::Dimiliki(Hak::PenjualanB3));
}

// Replaces the choices and resets the box, then refills once. Empty entries are skipped and
// duplicates are kept: {"A", "", "B"} gives SEMUA, A, B.
void CcJualTabel::isiPilihan(QComboBox *kotak, const QStringList &pilihan)
{
    {
        // Clearing, adding and setting the text would each signal a change and could start a
        // refill from a half-filled box. The inner braces end the blocker before FilterBerubah, so
        // the box signals normally again from there on.
        const QSignalBlocker diam(kotak);
        kotak->clear();
        kotak->addItem(QStringLiteral("SEMUA"));
        for (const QString &p : pilihan)
            if (!p.isEmpty())
                kotak->addItem(p);
        kotak->setEditText(QStringLiteral("SEMUA"));
    }
    // "SEMUA" put into the box is a change of the filter.
    FilterBerubah();
}

// isiPilihan runs after a failed read too, with an empty list, so codes from an earlier fill do
// not stay in the box.
void CcJualTabel::isiPilihanPihak(QComboBox *kotak, CariPihak::Tabel tabel, const char *di)
{
    QStringList kode;
    try {
        kode = CariPihak::kode(tabel);
    } catch (const db::DbError &e) {
        // The box keeps "SEMUA" alone; the operator learns why the codes are missing.
        PesanGagal::tampilkan(this, di, pesanPilihanGagal(), e);
    }
    isiPilihan(kotak, kode);
}

void CcJualTabel::TampilkanUserName()
{
    QStringList nama;
    // An empty optional means the table could not be read, while an empty list means there are no
    // operators; only the first is logged and shown. No exception is at hand here, so the log gets
    // a fixed text.
    if (const std::optional<QList<DataOperator::Baris>> operatorList = DataOperator::daftar()) {
        for (const DataOperator::Baris &b : *operatorList)
            nama << b.nama;
    } else {
        Catatan::gagal("sales list operator choices", QStringLiteral("the operator table cannot be read"));
        platform::show(this, {pesanPilihanGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
    isiPilihan(TxtOperator, nama);
}

void CcJualTabel::TampilkanPelanggan()
{
    isiPilihanPihak(TxtPelangganKode, CariPihak::Tabel::Pelanggan, "sales list customer choices");
}

void CcJualTabel::TampilkanDokter()
{
    isiPilihanPihak(TxtDokterKode, CariPihak::Tabel::Dokter, "sales list doctor choices");
}

void CcJualTabel::TampilkanSales()
{
    isiPilihanPihak(TxtSalesKode, CariPihak::Tabel::Sales, "sales list sales person choices");
}

// Three outcomes: a known code fills the labels, an unknown one such as "SEMUA" or a half-typed
// code empties them, and a failed read leaves them alone by returning before the first setText.
void CcJualTabel::tampilkanKartu(CariPihak::Tabel tabel, const QComboBox *kotak, QLabel *nama, QLabel *alamat,
                                 QLabel *telpon)
{
    std::optional<CariPihak::Data> d;
    try {
        d = CariPihak::cari(tabel, kotak->currentText());
    } catch (const db::DbError &e) {
        // The card keeps what it showed; a lookup runs at every keystroke, so it is only logged.
        Catatan::gagal("sales list party card", e);
        return;
    }
    // A named empty record, so that k can refer to either source without a copy and stay valid
    // until the function ends.
    const CariPihak::Data kosong;
    const CariPihak::Data &k = d ? *d : kosong;
    nama->setText(k.nama);
    alamat->setText(k.alamat);
    telpon->setText(k.telpon);
}

void CcJualTabel::TampilkanPelangganName()
{
    tampilkanKartu(CariPihak::Tabel::Pelanggan, TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat,
                   TxtPelangganTelpon);
}

void CcJualTabel::TampilkanDokterName()
{
    tampilkanKartu(CariPihak::Tabel::Dokter, TxtDokterKode, TxtDokterNama, TxtDokterAlamat, TxtDokterTelpon);
}

void CcJualTabel::TampilkanSalesName()
{
    tampilkanKartu(CariPihak::Tabel::Sales, TxtSalesKode, TxtSalesNama, TxtSalesAlamat, TxtSalesTelpon);
}

// Also called directly by isiPilihan, whose signals are blocked while it fills a box. The cards
// come after the rows and report their own read failures only to the log, so they cannot hold up
// the refill.
void CcJualTabel::FilterBerubah()
{
    IsiLV1();
    TampilkanPelangganName();
    TampilkanDokterName();
    TampilkanSalesName();
}

// Each early return leaves the till's display as it was: no selected row, a failed read, a till
// that was not obtained, or an open sale that was not handed over. Only after all four checks is
// the till loaded and the sale put on it.
void CcJualTabel::LIHAT()
{
    const QString faktur = fakturDipilih();
    if (faktur.isEmpty())
        return;
    // Declared outside the try block because the sale is read here but shown only after the till
    // has been taken and loaded.
    DaftarPenjualan::Tersimpan tersimpan;
    try {
        tersimpan = DaftarPenjualan::bacaTersimpan(faktur);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "sales list view", QStringLiteral("    Transaksi penjualan tidak dapat dibaca.    "), e);
        return;
    }
    // The view opens this operator's till: not while another copy has it. Taken once the sale is
    // read, so a read that fails keeps no till from the operator's other copy; nothing is
    // changed or shown before it.
    if (!CcJual::ambilKasir(this))
        return;
    // The view takes the till over. An open sale on it is first dealt with as closing the till
    // deals with it (the same question, then held); answered No, or a hold that failed, shows
    // nothing and leaves the sale as it was.
    if (CcJual *buka = CcJual::Get(); buka && !buka->serahkan())
        return;
    // Loading the till prepares a new sale (its load clears the operator's own open cart, as
    // every load of the till does); the stored sale is then shown on it read-only.
    CcJual *till = CcJual::Load();
    // Must follow Load: the till's freshly prepared sale is the base for the view and supplies the
    // operator name, and also the header if none was stored.
    till->tampilkan(tersimpan.untukDilihat(till->penjualan()));
    // The backdrop brings the till up, also when it was open behind the main window already,
    // which stays as it is, visible and enabled.
    CcJualBack::Show();
    if (CcJualBack *latar = CcJualBack::Get()) {
        latar->raise();
        latar->activateWindow();
    }
}

// Rights are applied again at every activation, so a change of rights shows on the buttons when
// the operator comes back to this window.
void CcJualTabel::saatAktif()
{
    AturKetersediaanTombol();
    JendelaTabelDokumen::saatAktif();
}

// Load makes sure there is a detail window to fill. Its IsiLV1 takes no argument; the detail
// window asks this list for the selected row itself, through barisDaftar.
void CcJualTabel::segarkanDetail()
{
    CcJualTabelDetail::Load()->IsiLV1();
}

QWidget *CcJualTabel::muatDetail()
{
    return CcJualTabelDetail::Load();
}

JendelaHapusDokumen *CcJualTabel::muatHapus()
{
    return CcJualHapus::Load();
}

// A key release in the list comes after the key press has moved the selection, so the detail is
// read for the new row. A double click in a filter box refills even when its text did not change.
// Neither event is swallowed: both go on to the base, so normal list and editing behaviour stays.
bool CcJualTabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LV1 && event->type() == QEvent::KeyRelease)
        segarkanDetail();
    if (event->type() == QEvent::MouseButtonDblClick)
        for (QComboBox *c : saringan())
            if (watched == c->lineEdit()) {
                FilterBerubah();
                break;
            }
    return JendelaTabelDokumen::eventFilter(watched, event);
}
