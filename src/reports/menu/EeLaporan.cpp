/*
 * Builds the report menu from two tables, its own layout of groups and the link table, and then
 * keeps the links' rights and colours up to date. The constructor makes the labels and gathers
 * them in m_tautan in the link table's order; that shared index ties a label to its right and to
 * its opening. FormLoad opens the connection before the first rights check and has the check
 * repeated at each activation. Mouse events on the links arrive through eventFilter, which colours
 * the link or passes its table entry to TautanLaporan::klik.
 */
#include "EeLaporan.h"

#include "TautanLaporan.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <vector>

using platform::Kind;

namespace {

const QColor Biru(0, 0, 255);
const QColor Merah(255, 0, 0);
const QColor WarnaKotak(216, 229, 248);

// The eleven groups: box, heading band, caption label, caption, place, and their links.
struct Kelompok
{
    const char *kotak;
    const char *pita;
    const char *label;
    const char *judul;
    // In twips. The groups stand 3480 apart across and 1800 apart down, so a box of 3375 by 1695
    // leaves a gap of 105 both ways.
    int kiri, atas;
    // Each name must be a row of the link table, because the constructor reads the caption from
    // the row it finds there.
    QList<const char *> tautan;
};
const QList<Kelompok> &kelompok()
{
    static const QList<Kelompok> semua = {
        {"Frame3", "Header1", "Label3", "Laporan Pembelian", 120, 720, {"A4", "A5", "A6"}},
        {"Frame2", "Header0", "Label2", "Laporan Penjualan", 3600, 720, {"A7", "A8", "A9"}},
        {"Frame5", "Header4", "Label5", "Grafik", 7080, 720, {"A22", "A23", "A24"}},
        {"Frame10", "Header9", "Label9", "Laporan Data Master", 10560, 720, {"A25", "A29", "A30"}},
        {"Frame7", "Header6", "Label8", "Laporan Hutang", 120, 2520, {"A13", "A14", "A15"}},
        {"Frame8", "Header7", "Label15", "Laporan Piutang", 3600, 2520, {"A16", "A17", "A18"}},
        {"Frame9", "Header8", "Label16", "Laporan Bayar", 7080, 2520, {"A10", "A11"}},
        {"Frame4", "Header3", "Label4", "Laporan KAS", 10560, 2520, {"A1", "A2", "A3"}},
        {"Frame6", "Header5", "Label6", "Laporan In Out", 120, 4320, {"A19", "A20", "A21"}},
        {"Frame1", "Header2", "Label1", "Laporan Lainya", 3600, 4320, {"A26", "A27", "A28"}},
        {"Frame11", "Header10", "Label11", "Laporan Lainya", 7080, 4320, {"A31", "A32", "A33"}},
    };
    return semua;
}

// The heading band's picture: 159 x 25 pixels, white over the left 83 columns, then shading to
// light blue at the right edge.
QPixmap gambarPita()
{
    QPixmap pm(159, 25);
    pm.fill(Qt::white);
    QPainter p(&pm);
    // The shading spans just the filled rectangle: it starts at 83, and 83 + 76 is the picture's
    // width of 159.
    QLinearGradient g(83, 0, 159, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(209, 219, 248));
    p.fillRect(QRect(83, 0, 76, 25), g);
    return pm;
}

} // namespace

EeLaporan::EeLaporan() : m_ui(this)
{
    setObjectName(QStringLiteral("EeLaporan"));
    setWindowTitle(QString());
    resize(platform::twipsSize(15240, 10720));
    PolaJendela::warnai(this, QColor(142, 176, 218));
    m_ui.add({"Label7", Kind::Label, QStringLiteral("LAPORAN"), 120, 0, 0, 0});
    Label7 = m_ui.get<QLabel>("Label7");
    QFont judul = platform::font(QStringLiteral("Arial Black"), 26.5);
    judul.setWeight(QFont::Black);
    Label7->setFont(judul);
    PolaJendela::warnaTeks(Label7, QColor(0, 0, 192));

    const QPixmap pita = gambarPita();
    for (const Kelompok &k : kelompok()) {
        m_ui.add({k.kotak, Kind::Panel, QString(), k.kiri, k.atas, 3375, 1695});
        // The band is added before the caption so that the caption lies over it: Qt stacks later
        // siblings on top.
        m_ui.add({k.pita, Kind::Picture, QString(), 0, 0, 3360, 555, k.kotak});
        m_ui.add({k.label, Kind::Label, QLatin1String(k.judul), 240, 120, 0, 0, k.kotak});
        m_ui.get<QLabel>(k.pita)->setPixmap(pita);
        QLabel *cap = m_ui.get<QLabel>(k.label);
        cap->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
        PolaJendela::warnaTeks(cap, QColor(0, 0, 192));
        // Links start at 600 and step down by 360, so three stand at 600, 960 and 1320. A fourth,
        // at 1680, would fall on the lower edge of the 1695 high box.
        int atas = 600;
        for (const char *nama : k.tautan) {
            const TautanLaporan::Tautan *t = TautanLaporan::cari(QLatin1String(nama));
            m_ui.add({nama, Kind::Label, QLatin1String(t->caption), 120, atas, 0, 0, k.kotak});
            atas += 360;
        }
        // The groups take no part in the highlight: a pointer moving over them leaves the
        // links as they are.
        m_ui.widget(k.kotak)->setAttribute(Qt::WA_NoMousePropagation);
    }
    // Goes by the link table and not by the groups, because positions in m_tautan must equal those
    // in semua(). Each row therefore needs a label from some group, even the row that is never
    // shown.
    for (const TautanLaporan::Tautan &t : TautanLaporan::semua()) {
        QLabel *l = m_ui.get<QLabel>(t.nama);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(l, Biru);
        l->setCursor(Qt::PointingHandCursor);
        // Without tracking, Qt reports moves only while a button is held, and hovering would not
        // colour the link.
        l->setMouseTracking(true);
        l->installEventFilter(this);
        m_tautan << l;
    }
    // "Lap" is never shown.
    m_ui.widget("A33")->hide();

    m_ui.add({"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 9120, 8040, 1095, 375});
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    connect(CmdKeluar, &QPushButton::clicked, this, &EeLaporan::CmdKeluar_Click);
    Label7->setAttribute(Qt::WA_NoMousePropagation);
    CmdKeluar->setAttribute(Qt::WA_NoMousePropagation);
    setMouseTracking(true);
}

void EeLaporan::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    for (const Kelompok &k : kelompok())
        PolaJendela::warnai(m_ui.widget(k.kotak), WarnaKotak);
    TombolCandy::terapkan(CmdKeluar, QColor(80, 153, 233), QColor(144, 192, 255), QColor(80, 153, 233));
    ModKoneksi::BukaKoneksiJendela();
    AturKetersediaanTombol();
    // Each activation (its first showing included) reads the rights again.
    PolaJendela::padaAktif(this, [this] { AturKetersediaanTombol(); });
}

void EeLaporan::BiruSemuaTombol()
{
    for (QLabel *l : m_tautan)
        PolaJendela::warnaTeks(l, Biru);
}

void EeLaporan::AturKetersediaanTombol()
{
    const QList<TautanLaporan::Tautan> &daftar = TautanLaporan::semua();
    std::vector<Hak::Kolom> hak;
    hak.reserve(std::size_t(daftar.size()));
    for (const TautanLaporan::Tautan &t : daftar)
        hak.push_back(t.hak);
    // All the rights are asked for in one call and the answers are matched by position. value(i)
    // gives false past the end of the list, so a link without an answer is disabled.
    const QList<bool> boleh = Hak::DimilikiSemua(hak);
    for (int i = 0; i < m_tautan.size(); ++i)
        m_tautan.at(i)->setEnabled(boleh.value(i));
}

void EeLaporan::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    Unload();
}

// Compares object names with the whole of `nama`; an unknown name gives null, while the hidden A33
// is found like the others.
QLabel *EeLaporan::tautan(const QString &nama) const
{
    for (QLabel *l : m_tautan)
        if (l->objectName() == nama)
            return l;
    return nullptr;
}

// Keeps the exit button at a fixed distance from the right and bottom edges. Its left edge lies
// 1600 twips in, which with its width of 1095 leaves 505 beside it; its top lies 1000 up, which
// with its height of 375 leaves 625 below.
void EeLaporan::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width() * platform::TwipsPerPixel;
    const int h = height() * platform::TwipsPerPixel;
    CmdKeluar->move(platform::px(w - 1600), platform::px(h - 1000));
}

void EeLaporan::mouseMoveEvent(QMouseEvent *event)
{
    // The window's own background: every link blue.
    BiruSemuaTombol();
    QWidget::mouseMoveEvent(event);
}

bool EeLaporan::eventFilter(QObject *watched, QEvent *event)
{
    auto *l = qobject_cast<QLabel *>(watched);
    const int i = l ? int(m_tautan.indexOf(l)) : -1;
    if (i < 0)
        return QWidget::eventFilter(watched, event);
    // A disabled link takes no pointer: it neither turns red nor opens anything.
    if (!l->isEnabled())
        return false;
    if (event->type() == QEvent::MouseMove) {
        // Turning every link blue first keeps at most one red, whichever link the pointer came
        // from.
        BiruSemuaTombol();
        PolaJendela::warnaTeks(l, Merah);
        return true;
    }
    // Qt sends the release to the widget that took the press, so the position is checked: pressing
    // a link and dragging off it before letting go opens nothing.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && l->rect().contains(
            static_cast<QMouseEvent *>(event)->position().toPoint())) {
        // The link's opening may close this menu's children and activate others: the list entry
        // is static, the label is not touched afterwards.
        TautanLaporan::klik(TautanLaporan::semua().at(i));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
