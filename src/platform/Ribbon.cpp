#include "Ribbon.h"

#include "Twips.h"

#include <QBoxLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <vector>

namespace platform {

namespace {

// The darker colour of each skin's bar and the text that reads on it.
QColor skinText(int skin)
{
    return skin == Ribbon::Black ? QColor(240, 240, 240) : QColor(21, 66, 139);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QImage makeBackground(int skin)
{
    // Light in the top-left corner, the skin's own colour along the right and bottom edges, so
    // that a window larger than the picture shows no seam where the colour takes over. A little
    // ordered dither keeps the few shades of the gentle slope from showing as bands.
    //
    // The slope at (x, y) is f(max(x / (W - 1), y / (H - 1))) with f(u) = u^0.6, which equals
    // max(f(x / (W - 1)), f(y / (H - 1))) as f grows: so it is taken from one table per axis.
    // Along a line the slope is the line's own value up to the column where the column's value
    // passes it; a pixel's colour then depends only on its column and its place in the dither
    // pattern (or, left of that column, on the place alone), so each line is copied from tables.
    constexpr int W = 1600, H = 1000;
    static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const QColor base = Ribbon::skinColor(skin);
    const QColor light = mix(base, Qt::white, skin == Ribbon::Black ? 0.25 : 0.75);
    const double a[3] = {double(light.red()), double(light.green()), double(light.blue())};
    const double b[3] = {double(base.red()), double(base.green()), double(base.blue())};
    const QRgb rgbBase = base.rgb();
    auto colour = [&](double t, int dy, int dx) -> QRgb {
        if (t >= 1.0)
            return rgbBase;
        const double d = (Bayer[dy][dx] + 0.5) / 16.0;
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = std::clamp(int(std::floor(a[k] + (b[k] - a[k]) * t + d)), 0, 255);
        return qRgb(c[0], c[1], c[2]);
    };
    std::vector<double> tx(W), ty(H);
    for (int x = 0; x < W; ++x)
        tx[size_t(x)] = std::pow(double(x) / (W - 1), 0.6);
    for (int y = 0; y < H; ++y)
        ty[size_t(y)] = std::pow(double(y) / (H - 1), 0.6);
    // The colour of each column on the four lines of the dither pattern.
    std::vector<QRgb> kolom(size_t(4 * W));
    for (int dy = 0; dy < 4; ++dy)
        for (int x = 0; x < W; ++x)
            kolom[size_t(dy * W + x)] = colour(tx[size_t(x)], dy, x % 4);

    QImage image(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int dy = y % 4;
        const double t = ty[size_t(y)];
        // Columns whose own value is below the line's take the line's value.
        const int batas = int(std::upper_bound(tx.begin(), tx.end(), t) - tx.begin());
        const QRgb pola[4] = {colour(t, dy, 0), colour(t, dy, 1), colour(t, dy, 2), colour(t, dy, 3)};
        for (int x = 0; x < batas; ++x)
            line[x] = pola[x % 4];
        std::copy(kolom.begin() + dy * W + batas, kolom.begin() + (dy + 1) * W, line + batas);
    }
    return image;
}

// Each skin's picture, drawn once and kept for the process (an image: a QPixmap may not outlive
// the application), and the pictures being drawn ahead. Both are used on the GUI thread only; a
// picture drawn ahead reaches it through its future.
QHash<int, QImage> &gambarTersimpan()
{
    static QHash<int, QImage> drawn;
    return drawn;
}
std::map<int, std::future<QImage>> &gambarDisiapkan()
{
    static std::map<int, std::future<QImage>> ahead;
    return ahead;
}

} // namespace

Ribbon::Ribbon(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ACPRibbon"));
    setFixedHeight(px(HeightTwips));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    m_tabBar = new QTabBar(this);
    m_tabBar->setObjectName(QStringLiteral("RibbonTabs"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("RibbonPages"));
    layout->addWidget(m_tabBar, 0, Qt::AlignLeft);
    layout->addWidget(m_pages, 1);
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    applySkin();
}

void Ribbon::AddTab(const QString &id, const QString &caption)
{
    Tab tab;
    tab.id = id;
    tab.caption = caption;
    tab.page = new QFrame(m_pages);
    tab.page->setObjectName(QStringLiteral("RibbonTab_") + id);
    tab.categories = new QHBoxLayout(tab.page);
    tab.categories->setContentsMargins(2, 2, 2, 2);
    tab.categories->setSpacing(2);
    tab.categories->addStretch(1);
    m_pages->addWidget(tab.page);
    m_tabs << tab;
    m_tabBar->addTab(caption);
}

void Ribbon::AddCat(const QString &id, const QString &tabId, const QString &caption, bool dialogButton)
{
    for (Tab &tab : m_tabs) {
        if (tab.id != tabId)
            continue;
        Category cat;
        cat.id = id;
        cat.tabId = tabId;
        cat.caption = caption;
        cat.dialogButton = dialogButton;
        cat.box = new QWidget(tab.page);
        cat.box->setObjectName(QStringLiteral("RibbonCat_") + id);
        auto *v = new QVBoxLayout(cat.box);
        v->setContentsMargins(2, 0, 2, 0);
        v->setSpacing(0);
        cat.buttons = new QHBoxLayout;
        cat.buttons->setSpacing(1);
        cat.buttons->addStretch(m_buttonCenter ? 1 : 0);
        cat.buttons->addStretch(1);
        v->addLayout(cat.buttons, 1);
        auto *bottom = new QHBoxLayout;
        auto *label = new QLabel(caption, cat.box);
        label->setAlignment(Qt::AlignCenter);
        bottom->addWidget(label, 1);
        if (dialogButton) {
            // The launcher mark in the category's corner.
            auto *mark = new QLabel(QStringLiteral("\u2198"), cat.box);
            mark->setObjectName(QStringLiteral("RibbonCatDialog_") + id);
            bottom->addWidget(mark);
        }
        v->addLayout(bottom);
        // Categories go before the page's closing stretch, each followed by its separator.
        const int at = tab.categories->count() - 1;
        tab.categories->insertWidget(at, cat.box);
        auto *line = new QFrame(tab.page);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        tab.categories->insertWidget(at + 1, line);
        m_cats << cat;
        return;
    }
}

void Ribbon::AddButton(const QString &id, const QString &catId, const QString &caption, const QIcon &picture)
{
    for (Category &cat : m_cats) {
        if (cat.id != catId)
            continue;
        auto *b = new QToolButton(cat.box);
        b->setObjectName(id);
        b->setText(caption);
        b->setIcon(picture);
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        // Buttons follow each other in the order they were added, before the closing stretch.
        cat.buttons->insertWidget(cat.buttons->count() - 1, b);
        connect(b, &QToolButton::clicked, this, [this, id, caption] { Q_EMIT ButtonClick(id, caption); });
        m_buttons.insert(id, Button{id, catId, b});
        m_buttonOrder << id;
        return;
    }
}

void Ribbon::setTheme(int theme)
{
    m_theme = skinOf(theme);
    applySkin();
}

void Ribbon::setButtonCenter(bool center)
{
    m_buttonCenter = center;
    // Each category's buttons lie between a leading and a closing stretch; the leading one
    // takes a share of the room only when the buttons are centred.
    for (Category &cat : m_cats)
        cat.buttons->setStretch(0, center ? 1 : 0);
}

void Ribbon::Refresh()
{
    for (Tab &tab : m_tabs)
        tab.categories->invalidate();
    applySkin();
    updateGeometry();
    update();
}

int Ribbon::skinOf(int theme)
{
    return (theme == Blue || theme == Silver) ? theme : Black;
}

QColor Ribbon::skinColor(int theme)
{
    switch (skinOf(theme)) {
    case Silver:
        return QColor(208, 212, 221);
    case Blue:
        return QColor(191, 219, 255);
    default:
        return QColor(83, 83, 83);
    }
}

void Ribbon::drawBackgroundAhead(int theme)
{
    const int skin = skinOf(theme);
    if (gambarTersimpan().contains(skin) || gambarDisiapkan().count(skin))
        return;
    gambarDisiapkan().emplace(skin, std::async(std::launch::async, makeBackground, skin));
}

QPixmap Ribbon::skinBackground(int theme)
{
    // Drawing takes a few milliseconds; every window asks, so each skin is drawn once. The
    // pixmap shares the kept image's pixels (the screen's own format: no conversion).
    const int skin = skinOf(theme);
    auto it = gambarTersimpan().constFind(skin);
    if (it == gambarTersimpan().constEnd()) {
        QImage image;
        const auto ahead = gambarDisiapkan().find(skin);
        if (ahead != gambarDisiapkan().end()) {
            image = ahead->second.get();
            gambarDisiapkan().erase(ahead);
        } else {
            image = makeBackground(skin);
        }
        it = gambarTersimpan().insert(skin, image);
    }
    return QPixmap::fromImage(*it);
}

QString Ribbon::skinName(int theme)
{
    switch (skinOf(theme)) {
    case Silver:
        return QStringLiteral("SILVER");
    case Blue:
        return QStringLiteral("BLUE");
    default:
        return QStringLiteral("BLACK");
    }
}

QStringList Ribbon::tabIds() const
{
    QStringList ids;
    for (const Tab &tab : m_tabs)
        ids << tab.id;
    return ids;
}

QString Ribbon::tabCaption(const QString &tabId) const
{
    for (const Tab &tab : m_tabs)
        if (tab.id == tabId)
            return tab.caption;
    return QString();
}

QStringList Ribbon::buttonIds(const QString &tabId) const
{
    QStringList ids;
    for (const QString &id : m_buttonOrder) {
        if (tabId.isEmpty()) {
            ids << id;
            continue;
        }
        const QString catId = m_buttons.value(id).catId;
        for (const Category &cat : m_cats)
            if (cat.id == catId && cat.tabId == tabId)
                ids << id;
    }
    return ids;
}

QToolButton *Ribbon::button(const QString &id) const
{
    return m_buttons.value(id).widget;
}

QString Ribbon::buttonCategory(const QString &id) const
{
    return m_buttons.value(id).catId;
}

bool Ribbon::categoryHasDialogButton(const QString &catId) const
{
    for (const Category &cat : m_cats)
        if (cat.id == catId)
            return cat.dialogButton;
    return false;
}

void Ribbon::setCurrentTab(const QString &tabId)
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).id == tabId)
            m_tabBar->setCurrentIndex(i);
}

QString Ribbon::currentTab() const
{
    const int i = m_tabBar->currentIndex();
    return (i >= 0 && i < m_tabs.size()) ? m_tabs.at(i).id : QString();
}

void Ribbon::applySkin()
{
    const QColor text = skinText(m_theme);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, BackColor());
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    setPalette(pal);
}

void Ribbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor base = BackColor();
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0.0, mix(base, Qt::white, m_theme == Black ? 0.15 : 0.6));
    g.setColorAt(0.3, mix(base, Qt::white, m_theme == Black ? 0.05 : 0.3));
    g.setColorAt(1.0, base);
    p.fillRect(rect(), g);
    p.setPen(base.darker(130));
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace platform
