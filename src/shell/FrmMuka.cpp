#include "FrmMuka.h"

#include "FrmUtama.h"
#include "JudulProgram.h"
#include "kit/Tampilan.h"
#include "common/ModFungsi.h"
#include "platform/BerkasKecil.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

using platform::px;

namespace {

// Between the logo box and the title, in pixels.
constexpr int JarakKotak = 8;

// Two overlapping filled squares, cyan behind and orange in front, offset down and right.
QPixmap gambarKotak()
{
    QPixmap pm(200, 200);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(0, 0, 130, 130), QColor(0, 255, 245));
    p.fillRect(QRect(70, 70, 130, 130), QColor(231, 120, 23));
    return pm;
}

// A label whose text (white) reads on any background, the skin's light ones and any wallpaper
// included: its letters are drawn with a dark outline.
class TeksBergaris : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override { return QLabel::sizeHint() + QSize(2 * Tepi, 2 * Tepi); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect r = contentsRect().adjusted(Tepi, Tepi, -Tepi, -Tepi);
        const QFontMetrics ukur(font());
        int x = r.left();
        if (alignment() & Qt::AlignRight)
            x = r.right() + 1 - ukur.horizontalAdvance(text());
        else if (alignment() & Qt::AlignHCenter)
            x = r.left() + (r.width() - ukur.horizontalAdvance(text())) / 2;
        int y = r.top() + ukur.ascent();
        if (alignment() & Qt::AlignVCenter)
            y = r.top() + (r.height() - ukur.height()) / 2 + ukur.ascent();
        // The rim is the text drawn dark one pixel off in each direction, under the text: glyphs
        // from the font's cache, where stroking the letters' outlines as a path took several
        // milliseconds of the main window's first paint (and again at every tick of the clock).
        QPainter p(this);
        p.setFont(font());
        p.setPen(QColor(0, 0, 0, 210));
        for (int dy = -Tepi; dy <= Tepi; ++dy)
            for (int dx = -Tepi; dx <= Tepi; ++dx)
                if (dx != 0 || dy != 0)
                    p.drawText(x + dx, y + dy, text());
        p.setPen(palette().color(foregroundRole()));
        p.drawText(x, y, text());
    }

private:
    static constexpr int Tepi = 1; // the outline's reach beyond the letters, in pixels
};

} // namespace

FrmMuka::FrmMuka()
{
    setObjectName(QStringLiteral("FrmMuka"));
    // The design colour, which shows only without a main window's skin.
    Tampilan::warnai(this, QColor(142, 176, 218));

    // Created back to front: each later control covers the earlier ones where they overlap.
    imgKotak = new QLabel(this);
    imgKotak->setObjectName(QStringLiteral("imgKotak"));
    imgKotak->setScaledContents(true);
    imgKotak->setPixmap(gambarKotak());
    imgKotak->resize(platform::twipsSize(2535, 2415));

    TxtJudul = new TeksBergaris(QStringLiteral("SOFTWARE"), this);
    TxtJudul->setObjectName(QStringLiteral("TxtJudul"));
    TxtJudul->setFont(platform::font(QStringLiteral("Arial"), 14.5, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    TxtJudul->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TranslucentBackground);

    LblLihatSekarang = new TeksBergaris(this);
    LblLihatSekarang->setObjectName(QStringLiteral("LblLihatSekarang"));
    LblLihatSekarang->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13));
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LblLihatSekarang->setFixedSize(platform::twipsSize(3615, 375));
    LblLihatSekarang->hide();

    TimerJam = new QTimer(this);
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);
}

void FrmMuka::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Kulit);
    MenampilkanTitleBar();
    AturBackground();
    TimerJam->start();
}

void FrmMuka::AturBackground()
{
    const QString jalur = platform::programFile(QStringLiteral("wallpaper.jpg"));
    const QFileInfo info(jalur);
    if (!info.isFile())
        return;
    if (!Image1->pixmap().isNull() && info.lastModified() == m_waktuWallpaper && info.size() == m_ukuranWallpaper)
        return;
    // Read through the bounded read and decoded from memory: the image reader given the name
    // would open a pipe put in the file's place and wait for its writer.
    const platform::BerkasKecil berkas = platform::bacaBerkasKecil(jalur, BatasWallpaper);
    QPixmap gambar;
    if (!berkas.baik() || !gambar.loadFromData(berkas.isi))
        return;
    Image1->setPixmap(gambar);
    m_waktuWallpaper = info.lastModified();
    m_ukuranWallpaper = info.size();
}

void FrmMuka::MenampilkanTitleBar()
{
    const QString judul = Judul::JudulMuka();
    TxtJudul->setText(judul);
    TxtJudul->adjustSize();
    if (FrmUtama *utama = FrmUtama::Get())
        utama->setWindowTitle(judul);
    aturTataLetak();
}

void FrmMuka::AturPenampilanJam()
{
    LblLihatSekarang->setText(ModFungsi::HariTanggalJam(QDateTime::currentDateTime()));
    LblLihatSekarang->show();
}

void FrmMuka::aturJam()
{
    LblLihatSekarang->move(width() - LblLihatSekarang->width(), px(240));
}

void FrmMuka::aturTataLetak()
{
    const int W = width();
    const int H = height();
    aturJam();
    TxtJudul->hide();
    imgKotak->hide();
    Image1->setGeometry(0, 0, W, H);
    const int judulKiri = (W - (W / 6 + TxtJudul->width())) / 2;
    TxtJudul->move(judulKiri, (H - TxtJudul->height()) / 2);
    // The box on the title's left, clear of its text (the design's box, whose middle line lay on
    // the title's left edge, covered the title's first letters).
    imgKotak->move(judulKiri - imgKotak->width() - JarakKotak, (H - imgKotak->height()) / 2);
    TxtJudul->show();
    imgKotak->show();
}

void FrmMuka::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    aturTataLetak();
}

void FrmMuka::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    aturJam();
}
