#include "CcJualTabelDetail.h"

#include "CcJualTabel.h"
#include "DaftarPenjualan.h"
#include "DetailPenjualan.h"
#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Printer.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"
#include "shell/TombolCandy.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

namespace {

QColor warna(qint64 angka)
{
    return platform::colorFromNumber(angka);
}

// The six header values of the selected sale: its cells from the number to the grand total.
QStringList kepala(const QStringList &baris)
{
    QStringList k;
    for (int i = DaftarPenjualan::KolFaktur; i <= DaftarPenjualan::KolGrandTotal; ++i)
        k << baris.value(i);
    return k;
}

} // namespace

CcJualTabelDetail::CcJualTabelDetail() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJualTabelDetail"));
    setWindowTitle(QStringLiteral("Daftar Detail "));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 14290, 3340});
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("--"), 120, 2640, 0, 0},
        {"Label2", Kind::Label, QStringLiteral("--"), 120, 2880, 0, 0},
        {"Label3", Kind::Label, QStringLiteral("--"), 120, 3120, 0, 0},
        {"Label4", Kind::Label, QStringLiteral("--"), 2040, 2640, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("--"), 2040, 2880, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("--"), 2040, 3120, 0, 0},
        {"CmdOk", Kind::Button, QStringLiteral("OK"), 6360, 2640, 1815, 495},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 12000, 2880, 975, 255},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport"), 13080, 2880, 975, 255},
    });
    Label1 = m_ui.get<QLabel>("Label1");
    Label2 = m_ui.get<QLabel>("Label2");
    Label3 = m_ui.get<QLabel>("Label3");
    Label4 = m_ui.get<QLabel>("Label4");
    Label5 = m_ui.get<QLabel>("Label5");
    Label6 = m_ui.get<QLabel>("Label6");
    CmdOk = m_ui.get<QPushButton>("CmdOk");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdEksport = m_ui.get<QPushButton>("CmdEksport");
    TombolCandy::terapkan(CmdOk, warna(15309136), warna(16760976), warna(15309136));
    for (QPushButton *b : {CmdCetak, CmdEksport})
        TombolCandy::terapkan(b, warna(12648447), warna(16760976), warna(15309136), warna(12582912));

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(0, 0, 14295, 2535));
    LV1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    LV1->setBands(platform::StripedList::Bands::None);

    connect(CmdOk, &QPushButton::clicked, this, &CcJualTabelDetail::CmdOk_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcJualTabelDetail::CmdCetak_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &CcJualTabelDetail::CmdEksport_Click);
}

void CcJualTabelDetail::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    Header();
    ModKoneksi::BukaKoneksiJendela();
    // Each activation puts the window at the screen's top-left corner and fills it again.
    PolaJendela::padaAktif(this, [this] {
        move(0, 0);
        IsiLV1();
    });
}

QList<QLabel *> CcJualTabelDetail::label() const
{
    return {Label1, Label2, Label3, Label4, Label5, Label6};
}

void CcJualTabelDetail::Header()
{
    CcJualTabel::pasangKolom(LV1, DetailPenjualan::kolom());
}

void CcJualTabelDetail::IsiLV1()
{
    // The sales list may be closed, or hold no row: then there is no sale to show.
    const CcJualTabel *daftar = CcJualTabel::Get();
    const QStringList baris = daftar ? daftar->barisDipilih() : QStringList();
    const QString faktur = baris.value(DaftarPenjualan::KolFaktur);
    if (faktur.isEmpty()) {
        LV1->setRows({});
        return;
    }
    try {
        LV1->setRows(DetailPenjualan::baris(faktur));
        m_bacaGagal.berhasil();
    } catch (const db::DbError &e) {
        LV1->setRows({});
        m_bacaGagal.tampilkan("sales detail", QStringLiteral("    Detail penjualan tidak dapat dibaca.    "), e);
        return;
    }
    const QStringList nilai = kepala(baris);
    const QList<QLabel *> l = label();
    for (int i = 0; i < l.size(); ++i) {
        l.at(i)->setText(nilai.at(i));
        l.at(i)->adjustSize();
    }
}

void CcJualTabelDetail::CetakStruk()
{
    QStringList nilai;
    for (const QLabel *l : label())
        nilai << l->text();
    const NaskahCetak naskah = DetailPenjualan::susun(nilai, LV1->rows());
    const std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
    platform::Printer printer(*sink);
    printer.setDocumentName(QStringLiteral("Detail Penjualan ") + Label1->text());
    if (!naskah.cetakKe(printer)) {
        Catatan::gagal("sales detail print", printer.error());
        platform::show({QStringLiteral("    Detail penjualan tidak dapat dicetak: printer tidak ada atau gagal mencetak.    "),
                        QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void CcJualTabelDetail::CmdOk_Click()
{
    // Hidden, it stays loaded and goes on following the sales list.
    hide();
}

void CcJualTabelDetail::CmdCetak_Click()
{
    CetakStruk();
}

void CcJualTabelDetail::CmdEksport_Click()
{
    const CcJualTabel *daftar = CcJualTabel::Get();
    const QString faktur = daftar ? daftar->fakturDipilih() : QString();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        hasil = DetailPenjualan::ekspor(faktur);
    } catch (const db::DbError &e) {
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan("sales detail export", QStringLiteral("    Detail penjualan tidak dapat dibaca.    "), e);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    if (!hasil.ok) {
        Catatan::gagal("sales detail export", hasil.error);
        platform::warning(QStringLiteral("    Eksport detail penjualan ke Excel gagal dilaksanakan.    "));
    }
}
