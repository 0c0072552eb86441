/*
 * Runs a full-screen price catalogue in which a word is typed or a barcode scanned, and the
 * matches fill a list that can be printed. Construction builds the controls and connects them;
 * FormLoad then sets up the columns, the colour and the database connection before the shop's
 * heading is first read. Enter and the search button both end in LakukanPencarian, which replaces
 * the list with what KatalogHarga::cari returns. Printing reads its lines back from the list
 * instead of searching again, so paper and screen carry the same rows. Activation reads the
 * heading again and returns the focus to the search box.
 */
#include "FrmKatalog.h"

#include "common/Catatan.h"

#include "KatalogHarga.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"

#include "common/Teks.h"
#include "platform/Forms.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"

#include <QDebug>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

using platform::Kind;

namespace {

// The labels' colour from construction on; the close label leaves it for the brighter blue of
// BiruSemuaTombol once a mouse move reaches the window.
const QColor BiruTua(0, 0, 192);

} // namespace

FrmKatalog::FrmKatalog() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmKatalog"));
    setWindowTitle(QString());
    // No title and no window menu: it closes only through its "CLOSE" label.
    platform::setFrame(this, {.border = platform::Border::None});
    setWindowState(Qt::WindowMaximized);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent has to
    // run for a bare pointer too.
    setMouseTracking(true);

    m_ui.build({
        {"Label7", Kind::Label, QStringLiteral("KATALOG HARGA"), 240, 120, 0, 0},
        {"TxtHeader01", Kind::Label, QStringLiteral("NAMA TOKO"), 9000, 60, 0, 0},
        {"TxtHeader02", Kind::Label, QStringLiteral("Alamat Toko"), 9000, 720, 0, 0},
        {"TxtHeader03", Kind::Label, QStringLiteral("Telpon Toko"), 9000, 1140, 0, 0},
        {"Label1", Kind::Label, QStringLiteral("Keyword"), 240, 1020, 0, 0},
        {"TxtCari", Kind::TextBox, QString(), 1800, 960, 5000, 480},
        {"CmdCari", Kind::Button, QStringLiteral("Search"), 6900, 960, 1100, 480},
        {"CmdCetak", Kind::Button, QStringLiteral("C"), 8100, 960, 480, 480},
        {"LV1", Kind::List, QString(), 240, 1720, 12000, 6000},
        {"Ket1", Kind::Label,
         QStringLiteral("Ketikkan kata kunci data barang yang Anda cari lalu tekan ENTER atau klik tombol Search atau "
                        "bisa juga langsung Scan pada barcode barang."),
         240, 8000, 0, 0},
        {"TxtFullScreen", Kind::Label, QStringLiteral("CLOSE"), 12000, 60, 1200, 360},
    });

    auto *judul = m_ui.widget("Label7");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 24, true));
    PolaJendela::warnaTeks(judul, QColor(255, 0, 0));
    m_ui.widget("TxtHeader01")->setFont(platform::font(QStringLiteral("Arial Black"), 26.5, true));
    m_ui.widget("TxtHeader02")->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    m_ui.widget("TxtHeader03")->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    m_ui.widget("Label1")->setFont(platform::font(QStringLiteral("Verdana"), 16));
    m_ui.widget("Ket1")->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    m_ui.widget("TxtFullScreen")->setFont(platform::font(QStringLiteral("Verdana"), 10));
    m_ui.widget("TxtCari")->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13));
    for (const char *n : {"CmdCari", "CmdCetak"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    for (const char *n : {"TxtHeader01", "TxtHeader02", "TxtHeader03", "Label1", "Ket1", "TxtFullScreen"})
        PolaJendela::warnaTeks(m_ui.widget(n), BiruTua);
    // These labels are built with a size of 0 by 0, so they are measured here, after their fonts
    // are set, because the font decides the size. The close label is left out: it keeps its built
    // width of 1200, which aturTampil uses to place it.
    for (const char *n : {"Label7", "TxtHeader01", "TxtHeader02", "TxtHeader03", "Label1", "Ket1"})
        m_ui.widget(n)->adjustSize();
    auto *tutup = m_ui.get<QLabel>("TxtFullScreen");
    tutup->setAlignment(Qt::AlignCenter);
    tutup->setMouseTracking(true);
    // A QLabel has no clicked signal, so eventFilter picks up the mouse release that closes the
    // window.
    tutup->installEventFilter(this);
    PolaJendela::warnaiKotak(m_ui.widget("TxtCari"), Qt::white);

    auto *lv = m_ui.get<QTreeWidget>("LV1");
    lv->setFont(platform::font(QStringLiteral("Algerian"), 24));
    // The list never holds the focus: every key, and so every scan, lands in the search box.
    lv->setFocusPolicy(Qt::NoFocus);
    lv->installEventFilter(this);

    auto *cari = m_ui.get<QLineEdit>("TxtCari");
    // Enter on an empty or blank box does nothing, so the rows of the last search stay listed.
    connect(cari, &QLineEdit::returnPressed, this, [this, cari] {
        if (!Teks::trim(cari->text()).isEmpty())
            LakukanPencarian();
    });
    connect(m_ui.get<QPushButton>("CmdCari"), &QPushButton::clicked, this, &FrmKatalog::CmdCari_Click);
    connect(m_ui.get<QPushButton>("CmdCetak"), &QPushButton::clicked, this, &FrmKatalog::CmdCetak_Click);
    PolaJendela::padaAktif(this, [this] { Activate(); });
}

void FrmKatalog::FormLoad()
{
    Header();
    Tampilan::warnai(this, QColor(160, 190, 230));
    // The skin colour goes over the fixed one; without a main window the fixed colour stays.
    if (Utama *utama = Utama::Get())
        Tampilan::warnai(this, utama->warnaSkin());
    // The connection is opened before the heading, which is read through KatalogHarga.
    ModKoneksi::BukaKoneksiJendela();
    MenampilkanHeaderFooter();
}

void FrmKatalog::Header()
{
    auto *lv = m_ui.get<QTreeWidget>("LV1");
    lv->setColumnCount(3);
    lv->setHeaderLabels({QStringLiteral("No"), QStringLiteral("Kode"), QStringLiteral("Nama")});
    // Number and code get no width, leaving the view to the third column; both are still stored in
    // each row.
    lv->setColumnWidth(0, 0);
    lv->setColumnWidth(1, 0);
    lv->setColumnWidth(2, platform::px(11000));
}

void FrmKatalog::MenampilkanHeaderFooter()
{
    const KatalogHarga::Kepala k = KatalogHarga::bacaKepala();
    // The pairs hold references into k, so k has to stay a named local for as long as the loop
    // runs.
    const std::pair<const std::optional<QString> &, const char *> baris[] = {
        {k.nama, "TxtHeader01"}, {k.alamat, "TxtHeader02"}, {k.telpon, "TxtHeader03"}};
    for (const auto &[teks, label] : baris) {
        // A missing value keeps the label's present text, be it the built-in one or that of an
        // earlier read; a value that is present but empty blanks the label.
        if (!teks)
            continue;
        auto *l = m_ui.get<QLabel>(label);
        l->setText(*teks);
        l->adjustSize();
    }
}

void FrmKatalog::LakukanPencarian()
{
    auto *cari = m_ui.get<QLineEdit>("TxtCari");
    // Copied before the box is cleared, and passed on untrimmed: the callers trim only to test for
    // blanks.
    const QString teks = cari->text();
    // Cleared first, whatever the search gives: the next scan lands in an empty box.
    cari->clear();
    cari->setFocus();
    const QList<KatalogHarga::Baris> lines = KatalogHarga::cari(teks);
    auto *lv = m_ui.get<QTreeWidget>("LV1");
    lv->clear();
    // Starts from the list's own font, so the marked rows differ in weight and colour but keep its
    // family and size.
    QFont tebal = lv->font();
    tebal.setBold(true);
    QList<QTreeWidgetItem *> items;
    items.reserve(lines.size());
    for (const KatalogHarga::Baris &b : lines) {
        auto *item = new QTreeWidgetItem(QStringList{QString::number(b.nomor), b.kode, b.teks});
        if (b.nama) {
            for (int c : {1, 2}) {
                item->setForeground(c, QColor(255, 0, 0));
                item->setFont(c, tebal);
            }
        }
        items << item;
    }
    // The rows belong to no widget until this call, which hands them all to the tree in one
    // insertion.
    lv->addTopLevelItems(items);
}

// Gives the third column of each row from top to bottom, without number or code; an empty list
// gives no lines.
QStringList FrmKatalog::teksDaftar() const
{
    QStringList out;
    const auto *lv = m_ui.get<QTreeWidget>("LV1");
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        out << lv->topLevelItem(i)->text(2);
    return out;
}

void FrmKatalog::CmdCari_Click()
{
    // Unlike Enter, the button has taken the focus by a click, so a blank box gets it back before
    // leaving.
    if (Teks::trim(m_ui.get<QLineEdit>("TxtCari")->text()).isEmpty()) {
        m_ui.widget("TxtCari")->setFocus();
        return;
    }
    LakukanPencarian();
}

void FrmKatalog::CmdCetak_Click()
{
    // Anything but a Yes, including a dialog closed without a choice, prints nothing.
    if (platform::show(this, {QStringLiteral("Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  "), QString(),
                              platform::Buttons::YesNo, platform::Icon::Question, 2})
        != platform::Answer::Yes)
        return;
    // The printer works on this sink, so the sink is declared first and is destroyed after it.
    std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
    platform::Printer printer(*sink);
    printer.setDocumentName(QStringLiteral("Katalog Harga"));
    // On failure the printer's own error goes to the log, while the operator sees only a general
    // message.
    if (!KatalogHarga::cetak(teksDaftar(), printer)) {
        Catatan::gagal("catalogue print", printer.error());
        platform::plain(this, QStringLiteral("Daftar katalog tidak dapat dicetak. Periksa printer lalu coba lagi.   "));
    }
}

void FrmKatalog::BiruSemuaTombol()
{
    warnaTutup(QColor(0, 0, 255));
}

void FrmKatalog::warnaTutup(const QColor &warna)
{
    PolaJendela::warnaTeks(m_ui.widget("TxtFullScreen"), warna);
}

void FrmKatalog::Activate()
{
    MenampilkanHeaderFooter();
    m_ui.widget("TxtCari")->setFocus();
}

void FrmKatalog::aturTampil()
{
    using platform::px;
    const int w = width();
    const int h = height();
    // The list starts at 240 and is 500 narrower than the window, which leaves 260 at the right.
    // Its bottom lies at 1720 + height - 3000, or 1280 above the window's edge, so the hint placed
    // at 1000 has a gap of 280. The minimum of 1000 keeps the size positive in a very small
    // window.
    m_ui.widget("LV1")->setGeometry(px(240), px(1720), qMax(px(1000), w - px(500)), qMax(px(1000), h - px(3000)));
    QWidget *ket = m_ui.widget("Ket1");
    ket->move(ket->x(), h - px(1000));
    QWidget *tutup = m_ui.widget("TxtFullScreen");
    tutup->move(w - tutup->width(), tutup->y());
}

void FrmKatalog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    aturTampil();
}

void FrmKatalog::mouseMoveEvent(QMouseEvent *event)
{
    BiruSemuaTombol();
    QWidget::mouseMoveEvent(event);
}

bool FrmKatalog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.widget("TxtFullScreen")) {
        if (event->type() == QEvent::MouseMove)
            warnaTutup(QColor(255, 0, 0));
        // Any mouse button counts. Returning true ends the event here, so the label does not
        // handle it after the close.
        if (event->type() == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
    }
    // Backs up the no-focus policy: should the list get the focus all the same, it passes to the
    // search box.
    if (watched == m_ui.widget("LV1") && event->type() == QEvent::FocusIn)
        m_ui.widget("TxtCari")->setFocus();
    return QWidget::eventFilter(watched, event);
}
