#include "CcJualTabel.h"

#include "CcJualHapus.h"
#include "CcJualTabelDetail.h"
#include "DaftarPenjualan.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "operators/DataOperator.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "shell/FrmUtama.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using platform::Kind;

namespace {

const QColor Biru(0, 0, 255);
const QColor BiruTua(0, 0, 192);

QString pesanBacaGagal()
{
    return QStringLiteral("    Daftar penjualan tidak dapat dibaca.    ");
}

QString pesanPilihanGagal()
{
    return QStringLiteral("    Pilihan filter tidak dapat dibaca: hanya SEMUA yang tersedia.    ");
}

} // namespace

CcJualTabel::CcJualTabel() : JendelaDaftar(Jenis::Daftar), m_ui(this)
{
    setObjectName(QStringLiteral("CcJualTabel"));
    setWindowTitle(QString());
    m_ui.build({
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
    });
    TxtJudul = m_ui.get<QLabel>("TxtJudul");
    TxtTotalGrandTotal = m_ui.get<QLabel>("TxtTotalGrandTotal");
    Frame1 = m_ui.get<QGroupBox>("Frame1");
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtTunaiKredit = m_ui.get<QComboBox>("TxtTunaiKredit");
    TxtOperator = m_ui.get<QComboBox>("TxtOperator");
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
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdLihat = m_ui.get<QPushButton>("CmdLihat");
    CmdDetail = m_ui.get<QPushButton>("CmdDetail");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    for (const char *n : {"Label8", "TxtDokterKode", "TxtDokterNama", "TxtDokterAlamat", "TxtDokterTelpon",
                          "TxtSalesAlamat", "TxtSalesTelpon", "TxtPelangganAlamat", "TxtPelangganTelpon"})
        m_ui.widget(n)->hide();

    TxtJudul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(TxtJudul, BiruTua);
    for (const char *n : {"Label1", "Label2", "Label3", "Label5", "Label7", "Label6", "Label4"}) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(m_ui.widget(n), Biru);
    }
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    TxtTotalGrandTotal->setAutoFillBackground(true);
    PolaJendela::warnaiKotak(TxtTotalGrandTotal, Qt::white);
    PolaJendela::warnaTeks(TxtTotalGrandTotal, Biru);
    TxtTotalGrandTotal->setText(DaftarPenjualan::teksTotal(0));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    TxtTunaiKredit->addItems({QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    const QList<QComboBox *> filter = {TxtTunaiKredit, TxtOperator, TxtSalesKode, TxtPelangganKode, TxtDokterKode};
    for (QComboBox *c : filter) {
        c->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaiKotak(c, Qt::white);
        c->setEditText(QStringLiteral("SEMUA"));
    }

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1560, 12000, 6000));
    LV1->setBands(platform::StripedList::Bands::None);
    connect(LV1, &QAbstractItemView::clicked, this, [this] {
        if (LV1->itemCount() > 0)
            segarkanDetail();
    });
    LV1->installEventFilter(this);

    for (QComboBox *c : filter) {
        // Typing changes the text at each keystroke, and so refills the list at each keystroke.
        connect(c, &QComboBox::editTextChanged, this, [this] {
            m_baruBerubah = true;
            QTimer::singleShot(0, this, [this] { m_baruBerubah = false; });
            FilterBerubah();
        });
        // A click on a choice refills too, once when the pick changed the text.
        connect(c, &QComboBox::activated, this, [this] {
            if (!m_baruBerubah)
                FilterBerubah();
            m_baruBerubah = false;
        });
        c->lineEdit()->installEventFilter(this);
    }
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2}) {
        connect(d, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
        if (d->calendarWidget())
            connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this] { IsiLV1(); });
    }
    connect(CmdLihat, &QPushButton::clicked, this, &CcJualTabel::CmdLihat_Click);
    connect(CmdDetail, &QPushButton::clicked, this, &CcJualTabel::CmdDetail_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualTabel::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualTabel::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void CcJualTabel::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    Tampilan::warnai(Frame1, palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    Header();
    {
        // Setting the pickers is no change the operator made: the activation fills the list.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni);
        TxtTanggal2->setDate(hariIni);
    }
    AturKetersediaanTombol();
    TampilkanUserName();
    TampilkanPelanggan();
    TampilkanDokter();
    TampilkanSales();
}

void CcJualTabel::pasangKolom(platform::StripedList *list, const QList<DaftarPenjualan::JudulKolom> &judul)
{
    QList<platform::ListColumn> kolom;
    for (const DaftarPenjualan::JudulKolom &k : judul)
        kolom << platform::ListColumn{k.judul, k.lebar};
    list->setColumns(kolom);
}

void CcJualTabel::Header()
{
    pasangKolom(LV1, DaftarPenjualan::kolom());
}

void CcJualTabel::IsiLV1()
{
    DaftarPenjualan::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.operatorNama = TxtOperator->currentText();
    f.salesKode = TxtSalesKode->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    f.dokterKode = TxtDokterKode->currentText();
    try {
        DaftarPenjualan::HasilDaftar h = DaftarPenjualan::isiDaftar(f);
        tampilkan(std::move(h.baris), h.total);
    } catch (const db::DbError &e) {
        tampilkan({}, 0);
        PesanGagal::tampilkan("sales list fill", pesanBacaGagal(), e, platform::Icon::Warning);
    }
}

void CcJualTabel::LakukanPencarian()
{
    try {
        DaftarPenjualan::HasilDaftar h = DaftarPenjualan::cariDaftar(TxtCari->text());
        tampilkan(std::move(h.baris), h.total);
    } catch (const db::DbError &e) {
        tampilkan({}, 0);
        PesanGagal::tampilkan("sales list search", pesanBacaGagal(), e, platform::Icon::Warning);
    }
}

void CcJualTabel::tampilkan(platform::ListRows baris, double total)
{
    const bool ada = !baris.isEmpty();
    LV1->setStoredRows(std::move(baris));
    // After every refill the first row is the selected one.
    if (ada)
        LV1->setCurrentRow(0);
    TxtTotalGrandTotal->setText(DaftarPenjualan::teksTotal(total));
}

void CcJualTabel::AturKetersediaanTombol()
{
    CmdLihat->setVisible(Hak::Dimiliki(Hak::PenjualanB1));
    CmdDetail->setVisible(Hak::Dimiliki(Hak::PenjualanB2));
    CmdHapus->setVisible(Hak::Dimiliki(Hak::PenjualanB3));
}

void CcJualTabel::isiPilihan(QComboBox *kotak, const QStringList &pilihan)
{
    {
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

void CcJualTabel::isiPilihanPihak(QComboBox *kotak, CariPihak::Tabel tabel, const char *di)
{
    QStringList kode;
    try {
        kode = CariPihak::kode(tabel);
    } catch (const db::DbError &e) {
        // The box keeps "SEMUA" alone; the operator learns why the codes are missing.
        PesanGagal::tampilkan(di, pesanPilihanGagal(), e);
    }
    isiPilihan(kotak, kode);
}

void CcJualTabel::TampilkanUserName()
{
    QStringList nama;
    if (const std::optional<QList<DataOperator::Baris>> operatorList = DataOperator::daftar()) {
        for (const DataOperator::Baris &b : *operatorList)
            nama << b.nama;
    } else {
        Catatan::gagal("sales list operator choices", QStringLiteral("the operator table cannot be read"));
        platform::show({pesanPilihanGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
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

void CcJualTabel::FilterBerubah()
{
    IsiLV1();
    TampilkanPelangganName();
    TampilkanDokterName();
    TampilkanSalesName();
}

void CcJualTabel::LIHAT()
{
    const QString faktur = fakturDipilih();
    if (faktur.isEmpty())
        return;
    DaftarPenjualan::Tersimpan tersimpan;
    try {
        tersimpan = DaftarPenjualan::bacaTersimpan(faktur);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("sales list view", QStringLiteral("    Transaksi penjualan tidak dapat dibaca.    "), e);
        return;
    }
    // Loading the till prepares a new sale (its load clears the operator's own open cart, as
    // every load of the till does); the stored sale is then shown on it read-only.
    CcJual *till = CcJual::Load();
    till->tampilkan(tersimpan.untukDilihat(till->penjualan()));
    // The backdrop brings the till up; the main window stays as it is, visible and enabled.
    CcJualBack::Show();
}

QStringList CcJualTabel::barisDipilih() const
{
    const int baris = barisTerpilih();
    return baris < 0 ? QStringList() : LV1->row(baris);
}

QString CcJualTabel::fakturDipilih() const
{
    return barisDipilih().value(DaftarPenjualan::KolFaktur);
}

void CcJualTabel::saatAktif()
{
    AturKetersediaanTombol();
    IsiLV1();
    TxtCari->setText(petunjukCari());
}

void CcJualTabel::pilih()
{
    if (!CmdLihat->isHidden())
        CmdLihat_Click();
}

void CcJualTabel::segarkanDetail()
{
    CcJualTabelDetail::Load()->IsiLV1();
}

void CcJualTabel::CmdLihat_Click()
{
    if (LV1->itemCount() == 0)
        return;
    LIHAT();
}

void CcJualTabel::CmdDetail_Click()
{
    if (LV1->itemCount() == 0)
        return;
    CcJualTabelDetail *detail = CcJualTabelDetail::Load();
    detail->move(0, 0);
    platform::showOwned(detail, FrmUtama::Get(), false);
}

void CcJualTabel::CmdHapus_Click()
{
    if (LV1->itemCount() == 0)
        return;
    CcJualHapus *hapus = CcJualHapus::Load();
    platform::showOwned(hapus, FrmUtama::Get(), false);
    hapus->tampilkanFaktur(fakturDipilih());
}

void CcJualTabel::CmdKeluar_Click()
{
    FrmUtama::FokusBeranda();
    Unload();
}

void CcJualTabel::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    tataLetakBawah(CmdKeluar, {CmdLihat, CmdDetail, CmdHapus});
}

bool CcJualTabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LV1 && event->type() == QEvent::KeyRelease)
        segarkanDetail();
    if (event->type() == QEvent::MouseButtonDblClick)
        for (QComboBox *c : {TxtTunaiKredit, TxtOperator, TxtSalesKode, TxtPelangganKode, TxtDokterKode})
            if (watched == c->lineEdit()) {
                FilterBerubah();
                break;
            }
    return JendelaDaftar::eventFilter(watched, event);
}
