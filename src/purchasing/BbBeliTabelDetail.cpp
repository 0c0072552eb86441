/*
 * Shows the lines of the purchase selected in the purchase list, with six labels of header data,
 * and prints or exports them. Loading sets the columns and the connection, and each activation
 * then copies the list's selected row and reads that purchase's lines. Printing works from what
 * the window shows, whereas the export asks the list for its selection again and reads through
 * DaftarPembelian. The invoice number kept by the last fill serves as part of the print title.
 */
#include "BbBeliTabelDetail.h"

#include "BbBeliTabel.h"
#include "DaftarPembelian.h"
#include "StrukBeli.h"
#include "common/Catatan.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Spreadsheet.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

namespace {

QString pesanBacaGagal()
{
    return QStringLiteral("    Detail pembelian tidak dapat dibaca.    ");
}

QString pesanEksporGagal()
{
    return QStringLiteral("    Eksport detail pembelian ke Excel gagal dilaksanakan.    ");
}

QString pesanCetakGagal()
{
    return QStringLiteral("    Detail pembelian tidak dapat dicetak: printer tidak ada atau gagal mencetak.    ");
}

// Both the caption the labels start with and the text they return to when no purchase is selected.
const QString TanpaIsi = QStringLiteral("--");

} // namespace

BbBeliTabelDetail::BbBeliTabelDetail() : m_ui(this)
{
    setObjectName(QStringLiteral("BbBeliTabelDetail"));
    setWindowTitle(QStringLiteral("Daftar Detail "));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 14290, 3340});
    // The labels stand in two columns of three, 210 units apart, numbered downwards: the first
    // three on the left, the rest on the right. That numbering decides which value lands where,
    // because IsiLV1 fills them in order.
    m_ui.build({
        {"Label1", Kind::Label, TanpaIsi, 120, 2640, 2775, 210},
        {"Label2", Kind::Label, TanpaIsi, 120, 2850, 2775, 210},
        {"Label3", Kind::Label, TanpaIsi, 120, 3060, 2775, 210},
        {"Label4", Kind::Label, TanpaIsi, 3000, 2640, 2775, 210},
        {"Label5", Kind::Label, TanpaIsi, 3000, 2850, 2775, 210},
        {"Label6", Kind::Label, TanpaIsi, 3000, 3060, 2775, 210},
        {"CmdOk", Kind::Button, QStringLiteral("OK"), 6600, 2700, 1095, 375},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 12360, 2940, 855, 315},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport"), 13320, 2940, 855, 315},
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

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    // The list ends at 2535 twips, just above the first label row at 2640; a taller list would
    // cover the labels.
    LV1->setGeometry(platform::twipsRect(0, 0, 14295, 2535));
    LV1->setBands(platform::StripedList::Bands::None);

    connect(CmdOk, &QPushButton::clicked, this, &BbBeliTabelDetail::CmdOk_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &BbBeliTabelDetail::CetakStruk);
    connect(CmdEksport, &QPushButton::clicked, this, &BbBeliTabelDetail::CmdEksport_Click);
}

void BbBeliTabelDetail::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The columns must be in place before the first activation, as IsiLV1 sets rows only.
    Header();
    ModKoneksi::BukaKoneksiJendela();
    // Each activation puts the window at the screen's top-left corner and fills it again.
    PolaJendela::padaAktif(this, [this] {
        move(0, 0);
        IsiLV1();
    });
}

void BbBeliTabelDetail::Header()
{
    QList<platform::ListColumn> kolom;
    // Titles and widths come from the same class that delivers the rows, so the order of
    // kolomDetail has to match the order of the cells in detail.
    for (const DaftarPembelian::JudulKolom &k : DaftarPembelian::kolomDetail())
        kolom << platform::ListColumn{k.judul, k.lebar};
    LV1->setColumns(kolom);
}

QList<QLabel *> BbBeliTabelDetail::label() const
{
    // The order is a contract: IsiLV1 maps position to list column, and CetakStruk passes the
    // texts to the print layout in the same order.
    return {Label1, Label2, Label3, Label4, Label5, Label6};
}

void BbBeliTabelDetail::IsiLV1()
{
    // The list may be closed, or hold no purchase: then there is nothing to show.
    const BbBeliTabel *daftar = BbBeliTabel::Get();
    const QStringList baris = daftar ? daftar->barisDipilih() : QStringList();
    // value() gives an empty string for a missing cell, so without a selection the number is
    // cleared instead of keeping the previous purchase's.
    m_faktur = baris.value(DaftarPembelian::KolFaktur);
    // Stays empty when nothing is selected or the read fails, so setRows below removes the
    // previous purchase's lines. After a failed read the labels are still filled, since their
    // values come from the list's row.
    QList<QStringList> isi;
    if (!baris.isEmpty()) {
        try {
            isi = DaftarPembelian::detail(m_faktur);
            // The fill repeats with each activation, so the object that shows failures is also
            // told of each success and knows both outcomes.
            m_bacaGagal.berhasil();
        } catch (const db::DbError &e) {
            m_bacaGagal.tampilkan("purchase detail", pesanBacaGagal(), e);
        }
    }
    LV1->setRows(isi);
    const QList<QLabel *> l = label();
    // Position 0 puts column KolFaktur into Label1 and position 5 puts KolFaktur + 5 into Label6.
    // The six columns must therefore stay adjacent in the purchase list; moving one there changes
    // the labels here.
    for (int i = 0; i < l.size(); ++i)
        l.at(i)->setText(baris.isEmpty() ? TanpaIsi : baris.value(DaftarPembelian::KolFaktur + i));
}

void BbBeliTabelDetail::CetakStruk()
{
    // Heading and lines are taken from the window without a new read, so the paper matches the
    // screen. With no purchase selected the heading consists of "--" and there are no lines.
    QStringList kepala;
    for (const QLabel *l : label())
        kepala << l->text();
    const NaskahCetak naskah = StrukBeli::susunDetail(kepala, LV1->itemRows());
    QString alasan;
    // The printer's own reason goes to the log only; the operator gets the fixed message.
    if (!platform::printOnDefaultPrinter(naskah, QStringLiteral("Detail Pembelian ") + m_faktur, &alasan)) {
        Catatan::gagal("purchase detail print", alasan);
        platform::show({pesanCetakGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void BbBeliTabelDetail::CmdEksport_Click()
{
    // The selected purchase of the list as it stands now.
    const BbBeliTabel *daftar = BbBeliTabel::Get();
    const QStringList baris = daftar ? daftar->barisDipilih() : QStringList();
    // Override cursors stack, so this one needs exactly one restore on each way out: in the catch
    // before the message, and after the try on the normal path. The operator thus never answers a
    // message under a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        // Without a listed purchase: an empty workbook, as a purchase without lines gives.
        hasil = baris.isEmpty() ? platform::handOver(platform::Workbook(), QStringLiteral("PembelianDetail"))
                                : DaftarPembelian::eksporDetail(baris.value(DaftarPembelian::KolFaktur));
    } catch (const db::DbError &e) {
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan("purchase detail export", pesanEksporGagal(), e);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    // A failure can also come back without an exception, as when the workbook cannot be handed
    // over. It is logged with its reason and shown with the same text as a failed read.
    if (!hasil.ok) {
        Catatan::gagal("purchase detail export", hasil.error);
        platform::warning(pesanEksporGagal());
    }
}

void BbBeliTabelDetail::CmdOk_Click()
{
    // Hides the window without unloading it, so its columns and connections remain, and the next
    // activation fills it again from the selection of that moment.
    hide();
}
