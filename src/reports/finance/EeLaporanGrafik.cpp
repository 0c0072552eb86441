/*
 * Draws one month's daily figures as a chart of 31 bars and redraws it from the three boxes at the
 * top. The frame description goes to the base class, the constructor then picks up the boxes by
 * name, adds the copy button and lines, and makes the chart. A redraw runs through GambarGrafik,
 * which passes the boxes' texts to GrafikHarian and the values it returns to the chart. m_grafik
 * stays null when no chart could be made, so its uses are guarded; Grafik1 is set in both cases,
 * which lets copying and resizing go without a check.
 */
#include "EeLaporanGrafik.h"

#include "GrafikHarian.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/BarChart.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanGrafik::bingkai()
{
    const QDate hariIni = Tanggal::sekarang().date();
    QStringList jenis;
    for (const GrafikHarian::DataJenis &j : GrafikHarian::semuaJenis())
        jenis << j.teks;
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN GRAFIK");
    b.mundur = -1;
    // The names given here are the keys the constructor looks up with saringan(), so both places
    // change together. The month list counts from 0: March is month 3 and is taken with at(2).
    b.saringan = {
        {.nama = "TxtJenis", .label = "LblTunaiKredit", .judul = QStringLiteral("JENIS TRANSAKSI"), .kiri = 240,
         .atas = 840, .lebar = 3975, .daftar = jenis, .teksAwal = QString()},
        {.nama = "TxtBulan", .label = "Label1", .judul = QStringLiteral("PERIODE"), .kiri = 4560, .atas = 840,
         .lebar = 1455, .daftar = GrafikHarian::namaBulan(), .teksAwal = GrafikHarian::namaBulan().at(hariIni.month() - 1)},
        {.nama = "TxtTahun", .label = "LblTahun", .judul = QString(), .kiri = 6000, .atas = 840, .lebar = 855,
         .daftar = GrafikHarian::daftarTahun(), .teksAwal = QString::number(hariIni.year())},
    };
    b.aktivasi = {LangkahAktif::Isi};
    b.adaDaftar = false;
    b.adaCetak = false;
    return b;
}

EeLaporanGrafik::EeLaporanGrafik() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanGrafik"));
    TxtJenis = saringan("TxtJenis");
    TxtBulan = saringan("TxtBulan");
    TxtTahun = saringan("TxtTahun");
    ui().build({
        {"CmdKopi", Kind::Button, QStringLiteral("Copy Grafik Ke Clipboard"), 7320, 840, 2415, 375},
        {"Line2", Kind::Line, QString(), 0, 600, 15000, 30},
        {"Line1", Kind::Line, QString(), 0, 1320, 15000, 30},
    });
    CmdKopi = ui().get<QPushButton>("CmdKopi");
    connect(CmdKopi, &QPushButton::clicked, this, &EeLaporanGrafik::CmdKopi_Click);
    Line1 = ui().get<QFrame>("Line1");
    Line2 = ui().get<QFrame>("Line2");
    for (QFrame *l : {Line1, Line2}) {
        l->setFrameShadow(QFrame::Plain);
        l->setLineWidth(2);
        PolaJendela::warnaTeks(l, QColor(255, 0, 0));
    }
    // This caption has to be moved before Line2, whose position is computed from the caption's new
    // y.
    ui().widget("LblTunaiKredit")->move(platform::px(240), platform::px(600));
    // The upper line runs along the top of the captions, a pixel clear of their letters: at the
    // captions' own top it covered the top of their capitals.
    Line2->move(0, ui().widget("LblTunaiKredit")->y() - Line2->height() - 1);

    // Qt Charts is loaded with the chart module when the first chart window opens.
    QString alasan;
    m_grafik = platform::makeBarChart(this, GrafikHarian::labelHari(), &alasan);
    if (m_grafik) {
        Grafik1 = m_grafik->view();
    } else {
        Catatan::gagal("daily chart", alasan);
        auto *kosong = new QLabel(QStringLiteral("Grafik tidak dapat ditampilkan."), this);
        kosong->setAlignment(Qt::AlignCenter);
        // The label takes the chart's place as Grafik1, so the geometry below and in resizeEvent
        // applies to it as well.
        Grafik1 = kosong;
    }
    Grafik1->setObjectName(QStringLiteral("Grafik1"));
    Grafik1->setGeometry(platform::twipsRect(240, 1440, 12000, 6000));
}

QBarSet *EeLaporanGrafik::batang() const
{
    return m_grafik ? m_grafik->bars() : nullptr;
}

QChart *EeLaporanGrafik::grafik() const
{
    return m_grafik ? m_grafik->chart() : nullptr;
}

void EeLaporanGrafik::GambarGrafik()
{
    // The reference stays valid because the table of kinds is static, and an unknown text still
    // yields a kind, so no null case arises here.
    const GrafikHarian::DataJenis &j = GrafikHarian::jenisDari(TxtJenis->currentText());
    const QString bulan = TxtBulan->currentText(), tahun = TxtTahun->currentText();
    // Zeroed at the start because nilai may throw before it assigns; the chart is then still
    // filled, with 31 zeros in place of the previous month's bars.
    std::array<double, 31> v{};
    try {
        v = GrafikHarian::nilai(j.jenis, bulan, tahun);
    } catch (const db::DbError &e) {
        // The days chart 0 and the operator is told.
        bacaGagal("daily chart", e);
    }
    if (m_grafik) {
        const double tertinggi = *std::max_element(v.begin(), v.end());
        const double terendah = *std::min_element(v.begin(), v.end());
        // The last two arguments are the lowest and highest value to show. Values from -20 to 200
        // give -20 and 220, a tenth of headroom above the tallest bar. A month of zeros gives 0
        // and 1, so the range never shrinks to nothing.
        m_grafik->fill(QList<double>(v.begin(), v.end()), j.warna, GrafikHarian::judul(j, bulan, tahun),
                       qMin(0.0, terendah), tertinggi > 0 ? tertinggi * 1.1 : 1);
    }
    TxtHeader->setText(j.kepala);
}

void EeLaporanGrafik::CmdKopi_Click()
{
    // The picture is taken of the widget as it stands, so its size follows the current size of the
    // window.
    platform::copyImageToClipboard(Grafik1->grab().toImage());
    platform::show(this, {QStringLiteral("Grafik berhasil dicopy ke clipboard, silakan di Paste ke software desain grafis "
                                         "(Paint, Pothoshop dll)"),
                          QString(), platform::Buttons::Ok, platform::Icon::Information});
}

void EeLaporanGrafik::resizeEvent(QResizeEvent *event)
{
    JendelaLaporan::resizeEvent(event);
    // width() and height() are pixels while twipsRect takes twips, hence the conversion before the
    // margins are subtracted.
    const int w = width() * platform::TwipsPerPixel;
    const int h = height() * platform::TwipsPerPixel;
    // A window of 12500 by 8700 twips leaves 12000 by 6000, the size set in the constructor. When
    // a side would come out at zero or less the chart keeps its last geometry.
    if (w - 500 > 0 && h - 2700 > 0)
        Grafik1->setGeometry(platform::twipsRect(240, 1440, w - 500, h - 2700));
    Line1->setGeometry(0, Line1->y(), width(), Line1->height());
    Line2->setGeometry(0, Line2->y(), width(), Line2->height());
}
