#include "BbBeliTabel.h"

#include "BbBeli.h"
#include "BbBeliBack.h"
#include "BbBeliHapus.h"
#include "BbBeliTabelDetail.h"
#include "DaftarPembelian.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "operators/DataOperator.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/FrmUtama.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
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
    return QStringLiteral("    Daftar pembelian tidak dapat dibaca.    ");
}

QString pesanBelumDisimpan()
{
    return QStringLiteral("Pembelian yang sedang diisi belum disimpan. Tampilkan faktur ini ?");
}

QString pesanLihatGagal()
{
    return QStringLiteral("    Pembelian ini tidak dapat dibaca.    ");
}

} // namespace

BbBeliTabel::BbBeliTabel() : JendelaDaftar(Jenis::Daftar), m_ui(this)
{
    setObjectName(QStringLiteral("BbBeliTabel"));
    setWindowTitle(QString());
    m_ui.build({
        {"TxtJudul", Kind::Label, QStringLiteral("TABEL PEMBELIAN"), 4800, 120, 0, 0},
        {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
        {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"},
        {"Label3", Kind::Label, QStringLiteral("OPERATOR"), 4920, 840, 0, 0},
        {"TxtOperator", Kind::ComboBox, QStringLiteral("Semua"), 4920, 1080, 2415, 360},
        {"Label4", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 8280, 840, 0, 0},
        {"TxtTotalGrandTotal", Kind::Label, QString(), 8280, 1080, 0, 0},
        {"CmdLihat", Kind::Button, QStringLiteral("Tampilkan di Kasir"), 240, 8000, 1815, 375},
        {"CmdDetail", Kind::Button, QStringLiteral("Lihat Detail"), 2160, 8000, 1815, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("Hapus"), 4080, 8000, 855, 375},
        {"TxtCari", Kind::TextBox, platform::JendelaDaftar::petunjukCari(), 6000, 8000, 4000, 360},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
    });
    TxtJudul = m_ui.get<QLabel>("TxtJudul");
    TxtTotalGrandTotal = m_ui.get<QLabel>("TxtTotalGrandTotal");
    Frame1 = m_ui.get<QGroupBox>("Frame1");
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtOperator = m_ui.get<QComboBox>("TxtOperator");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdLihat = m_ui.get<QPushButton>("CmdLihat");
    CmdDetail = m_ui.get<QPushButton>("CmdDetail");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    TxtJudul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(TxtJudul, BiruTua);
    for (const char *n : {"Label1", "Label2", "Label3", "Label4"}) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(m_ui.widget(n), Biru);
    }
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    TxtTotalGrandTotal->setAutoFillBackground(true);
    PolaJendela::warnaiKotak(TxtTotalGrandTotal, Qt::white);
    PolaJendela::warnaTeks(TxtTotalGrandTotal, Biru);
    TxtTotalGrandTotal->setText(DaftarPembelian::teksTotal(0));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    TxtOperator->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    PolaJendela::warnaiKotak(TxtOperator, Qt::white);
    for (QPushButton *b : {CmdLihat, CmdDetail, CmdHapus, CmdKeluar})
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1560, 12000, 6000));
    // The bands are painted once, 50 ms after the list is made, when it holds a row by then (the
    // list's default rule), in the program's two colours.
    LV1->setBands(platform::StripedList::Bands::AfterLoad);

    // Typing changes the text at each keystroke, and so refills the list at each keystroke.
    connect(TxtOperator, &QComboBox::editTextChanged, this, [this] {
        m_baruBerubah = true;
        QTimer::singleShot(0, this, [this] { m_baruBerubah = false; });
        IsiLV1();
    });
    // A click on a choice refills too, once when the pick changed the text.
    connect(TxtOperator, &QComboBox::activated, this, [this] {
        if (!m_baruBerubah)
            IsiLV1();
        m_baruBerubah = false;
    });
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2}) {
        connect(d, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
        if (d->calendarWidget())
            connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this] { IsiLV1(); });
    }
    connect(CmdLihat, &QPushButton::clicked, this, &BbBeliTabel::CmdLihat_Click);
    connect(CmdDetail, &QPushButton::clicked, this, &BbBeliTabel::CmdDetail_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &BbBeliTabel::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &BbBeliTabel::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void BbBeliTabel::FormLoad()
{
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    Tampilan::warnai(Frame1, palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    {
        // Setting the pickers is no change the operator made: the activation fills the list.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni);
        TxtTanggal2->setDate(hariIni);
    }
    TampilkanUserName();
}

void BbBeliTabel::Header()
{
    QList<platform::ListColumn> kolom;
    for (const DaftarPembelian::JudulKolom &k : DaftarPembelian::kolom())
        kolom << platform::ListColumn{k.judul, k.lebar};
    LV1->setColumns(kolom);
}

void BbBeliTabel::IsiLV1()
{
    DaftarPembelian::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.operatorNama = TxtOperator->currentText();
    try {
        const DaftarPembelian::Hasil h = DaftarPembelian::isi(f);
        tampilkan(h.baris, h.total);
    } catch (const db::DbError &e) {
        tampilkan({}, 0);
        PesanGagal::tampilkan("purchase list fill", pesanBacaGagal(), e);
    }
}

void BbBeliTabel::LakukanPencarian()
{
    try {
        const DaftarPembelian::Hasil h = DaftarPembelian::cari(TxtCari->text());
        tampilkan(h.baris, h.total);
    } catch (const db::DbError &e) {
        tampilkan({}, 0);
        PesanGagal::tampilkan("purchase list search", pesanBacaGagal(), e);
    }
}

void BbBeliTabel::tampilkan(const QList<QStringList> &baris, double total)
{
    LV1->setRows(baris);
    // After every refill the first row is the selected one.
    if (!baris.isEmpty())
        LV1->setCurrentRow(0);
    TxtTotalGrandTotal->setText(DaftarPembelian::teksTotal(total));
}

void BbBeliTabel::TampilkanUserName()
{
    const QSignalBlocker blok(TxtOperator);
    TxtOperator->clear();
    TxtOperator->addItem(QStringLiteral("Semua"));
    if (const auto operatorList = DataOperator::daftar())
        for (const DataOperator::Baris &b : *operatorList)
            TxtOperator->addItem(b.nama);
    TxtOperator->setEditText(QStringLiteral("Semua"));
}

QStringList BbBeliTabel::barisDipilih() const
{
    const int baris = barisTerpilih();
    return baris < 0 ? QStringList() : LV1->row(baris);
}

QString BbBeliTabel::fakturDipilih() const
{
    return barisDipilih().value(DaftarPembelian::KolFaktur);
}

void BbBeliTabel::saatAktif()
{
    IsiLV1();
    TxtCari->setText(petunjukCari());
}

bool BbBeliTabel::bolehBertindak() const
{
    if (LV1->itemCount() == 0)
        return false;
    if (!Hak::Dimiliki(Hak::PembelianB)) {
        platform::plain(Hak::Ditolak(Hak::PembelianB).pesan());
        return false;
    }
    return true;
}

void BbBeliTabel::LIHAT()
{
    const QString faktur = fakturDipilih();
    if (BbBeli *beli = BbBeli::Get()) {
        const DataPembelian &p = beli->pembelian();
        // The view takes the entry over: lines not saved yet would be lost.
        if (!p.tersimpan && !p.baris.isEmpty()
            && platform::ask(pesanBelumDisimpan(), QString(), platform::Icon::Question, true) != platform::Answer::Yes)
            return;
    }
    DataPembelian p;
    try {
        p = DaftarPembelian::tersimpan(faktur, Tanggal::sekarang());
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("purchase view", pesanLihatGagal(), e);
        return;
    }
    // The backdrop loads the entry (a new purchase) when it is not open yet.
    BbBeliBack *latar = BbBeliBack::Load();
    BbBeli::Get()->tampilkan(p);
    latar->show();
    latar->raise();
    latar->activateWindow();
}

void BbBeliTabel::CmdLihat_Click()
{
    if (bolehBertindak())
        LIHAT();
}

void BbBeliTabel::CmdDetail_Click()
{
    if (!bolehBertindak())
        return;
    BbBeliTabelDetail *detail = BbBeliTabelDetail::Load();
    detail->move(0, 0);
    platform::showOwned(detail, FrmUtama::Get(), false);
}

void BbBeliTabel::CmdHapus_Click()
{
    if (!bolehBertindak())
        return;
    BbBeliHapus *hapus = BbBeliHapus::Load();
    platform::showOwned(hapus, FrmUtama::Get(), false);
    hapus->tampilkanFaktur(fakturDipilih());
}

void BbBeliTabel::CmdKeluar_Click()
{
    FrmUtama::FokusBeranda();
    Unload();
}

void BbBeliTabel::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    tataLetakBawah(CmdKeluar, {CmdLihat, CmdDetail, CmdHapus});
}
