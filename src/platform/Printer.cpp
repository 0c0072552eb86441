#include "Printer.h"

#include "Twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// 20 twips to a point: a font of `size` points laid out at a pixel size of size * 20 measures
// everything directly in twips, whatever the screen's resolution.
constexpr double TwipsPerPoint = 20.0;

QFont twipsFont(const PrintFont &f)
{
    // The document names the fonts of the original platform ("Arial", "Verdana"); the installed
    // metric-compatible family is drawn and measured, whatever else fontconfig would pick.
    QFont font(installedFamily(f.name));
    font.setPixelSize(qMax(1, int(std::lround(f.size * TwipsPerPoint))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

QString fontKey(const PrintFont &f)
{
    return f.name.toLower() + u'|' + QString::number(f.size) + u'|' + QChar(f.bold ? u'b' : u'-')
        + QChar(f.italic ? u'i' : u'-');
}

const QFontMetricsF &metricsOf(const PrintFont &f)
{
    static QHash<QString, QFontMetricsF *> cache;
    const QString key = fontKey(f);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return **it;
    auto *m = new QFontMetricsF(twipsFont(f));
    cache.insert(key, m);
    return *m;
}

// The average character width as the fonts of the original platform declare it: the width of
// the lower-case letters and the blank weighted by how often they occur in text (the classic
// xAvgCharWidth). It depends only on those glyphs' advances, so a metric-compatible family gives
// the original font's value (904/2048 em for Arial and Liberation Sans), where the font's own
// table, computed over every glyph it carries, would make Liberation Sans columns a third wider.
double averageCharWidth(const QFontMetricsF &m)
{
    static constexpr int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                        56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2, 166};
    double sum = 0;
    for (int i = 0; i < 26; ++i)
        sum += weights[i] * m.horizontalAdvance(QChar(u'a' + i));
    sum += weights[26] * m.horizontalAdvance(QLatin1Char(' '));
    return sum / 1000.0;
}

double columnWidthOf(const PrintFont &f)
{
    static QHash<QString, double> cache;
    const QString key = fontKey(f);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    const QFontMetricsF &m = metricsOf(f);
    double w = averageCharWidth(m);
    if (!(w > 0))
        w = m.horizontalAdvance(QLatin1Char('x'));
    cache.insert(key, w);
    return w;
}

std::optional<QPageSize::PageSizeId> paperOf(int code)
{
    switch (code) {
    case 1:
        return QPageSize::Letter;
    case 5:
        return QPageSize::Legal;
    case 8:
        return QPageSize::A3;
    case 9:
        return QPageSize::A4;
    case 11:
        return QPageSize::A5;
    default:
        return std::nullopt;
    }
}

PrintSinkFactory &overrideFactory()
{
    static PrintSinkFactory f;
    return f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Sinks

PrintSink::~PrintSink() = default;

void PrintSink::setPaperSize(int) {}
void PrintSink::setDocumentName(const QString &) {}

RecordingSink::RecordingSink(QSizeF size, QString failBegin)
    : m_size(size), m_failBegin(std::move(failBegin)), m_data(std::make_shared<Recording>())
{
}

void RecordingSink::setPaperSize(int code)
{
    m_data->paperSize = code;
}

void RecordingSink::setDocumentName(const QString &name)
{
    m_data->documentName = name;
}

bool RecordingSink::begin(QString *error)
{
    if (!m_failBegin.isEmpty()) {
        if (error)
            *error = m_failBegin;
        return false;
    }
    m_data->open = true;
    m_data->pages = 1;
    return true;
}

void RecordingSink::text(const PrintedText &item)
{
    m_data->items << item;
}

void RecordingSink::image(const PrintedImage &item)
{
    m_data->images << item;
}

void RecordingSink::newPage()
{
    ++m_data->pages;
}

bool RecordingSink::end(QString *)
{
    m_data->open = false;
    ++m_data->documents;
    return true;
}

QStringList RecordingSink::lines(const Recording &recording)
{
    // Texts of one page and one line top share their y; a line is listed left to right.
    QMap<int, QMap<qint64, QList<const PrintedText *>>> pages;
    for (const PrintedText &t : recording.items)
        pages[t.page][qint64(std::llround(t.y * 100))] << &t;
    QStringList out;
    int lastPage = 1;
    for (auto p = pages.constBegin(); p != pages.constEnd(); ++p) {
        for (int page = lastPage; page < p.key(); ++page)
            out << QStringLiteral("<page>");
        lastPage = p.key();
        for (auto line = p->constBegin(); line != p->constEnd(); ++line) {
            QList<const PrintedText *> items = line.value();
            std::stable_sort(items.begin(), items.end(),
                             [](const PrintedText *a, const PrintedText *b) { return a->x < b->x; });
            QStringList parts;
            for (const PrintedText *t : std::as_const(items))
                parts << QString::number(t->column) + u':' + t->text;
            out << parts.join(QStringLiteral(" | "));
        }
    }
    return out;
}

QStringList RecordingSink::texts(const Recording &recording)
{
    QStringList out;
    for (const PrintedText &t : recording.items)
        out << t.text;
    return out;
}

PainterSink::PainterSink() = default;

PainterSink::~PainterSink()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

QSizeF PainterSink::pageSize() const
{
    if (!m_device)
        return QSizeF(11520, 15120);
    const QRectF r = m_device->pageLayout().paintRect(QPageLayout::Point);
    return r.size() * TwipsPerPoint;
}

void PainterSink::setPaperSize(int code)
{
    if (!m_device || (m_painter && m_painter->isActive()))
        return;
    if (const auto id = paperOf(code))
        m_device->setPageSize(QPageSize(*id));
}

bool PainterSink::ready(QString *)
{
    return true;
}

bool PainterSink::begin(QString *error)
{
    if (!ready(error))
        return false;
    if (!m_device) {
        if (error)
            *error = QStringLiteral("no print device");
        return false;
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_device)) {
        if (error)
            *error = QStringLiteral("the print job could not be started");
        m_painter.reset();
        return false;
    }
    m_painter->scale(m_device->logicalDpiX() / 1440.0, m_device->logicalDpiY() / 1440.0);
    return true;
}

void PainterSink::text(const PrintedText &item)
{
    if (!m_painter || item.text.isEmpty())
        return;
    m_painter->setFont(twipsFont(item.font));
    m_painter->setPen(item.color);
    m_painter->drawText(QPointF(item.x, item.y + metricsOf(item.font).ascent()), item.text);
}

void PainterSink::image(const PrintedImage &item)
{
    if (!m_painter || item.image.isNull() || item.size.isEmpty())
        return;
    // Pixels are repeated, not blended: the bars of a barcode keep sharp edges on paper.
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter->drawImage(QRectF(QPointF(item.x, item.y), item.size), item.image);
}

void PainterSink::newPage()
{
    if (m_device && m_painter)
        m_device->newPage();
}

bool PainterSink::end(QString *error)
{
    if (!m_painter)
        return true;
    const bool ok = m_painter->end();
    m_painter.reset();
    if (!ok && error)
        *error = QStringLiteral("the print job could not be finished");
    return ok;
}

struct PdfSink::Data
{
    explicit Data(const QString &path) : writer(path) {}
    QPdfWriter writer;
};

PdfSink::PdfSink(const QString &path) : d(std::make_unique<Data>(path))
{
    d->writer.setResolution(1440);
    d->writer.setPageSize(QPageSize(QPageSize::A4));
    d->writer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    setDevice(&d->writer);
}

void PdfSink::setDocumentName(const QString &name)
{
    d->writer.setTitle(name);
}

PdfSink::~PdfSink()
{
    QString ignored;
    end(&ignored); // the painter must end before the writer goes
}

// ---------------------------------------------------------------------------------------------
// The engine

Printer::Printer(PrintSink &sink) : m_sink(sink) {}

Printer::~Printer()
{
    endDoc();
}

void Printer::setFontName(const QString &name)
{
    if (!name.isEmpty())
        m_font.name = name;
}

void Printer::setFontSize(double points)
{
    if (points > 0 && std::isfinite(points))
        m_font.size = points;
}

void Printer::setBold(bool on)
{
    m_font.bold = on;
}

void Printer::setItalic(bool on)
{
    m_font.italic = on;
}

void Printer::setColor(const QColor &color)
{
    m_color = color;
}

void Printer::setPaperSize(int code)
{
    if (!m_begun)
        m_sink.setPaperSize(code);
}

void Printer::setDocumentName(const QString &name)
{
    if (!m_begun)
        m_sink.setDocumentName(name);
}

void Printer::setPosition(double x, double y)
{
    // A new vertical position starts a new line there.
    if (y != m_y)
        m_lineMax = 0;
    m_x = qMax(0.0, x);
    m_y = qMax(0.0, y);
}

double Printer::columnWidth() const
{
    return columnWidthOf(m_font);
}

double Printer::lineHeight() const
{
    return metricsOf(m_font).lineSpacing();
}

double Printer::textWidth(const QString &text) const
{
    return metricsOf(m_font).horizontalAdvance(text);
}

double Printer::tabX(int column) const
{
    return (qMax(1, column) - 1) * columnWidth();
}

void Printer::atTab(int column, const QString &text)
{
    const int col = qMax(1, column);
    const double x = tabX(col);
    // Half a twip of tolerance: a position that is the column's start is not behind it.
    if (m_x > x + 0.5)
        startNewLine();
    m_x = x;
    emitText(text, col, true);
}

void Printer::print(const QString &text)
{
    const int col = 1 + int(std::floor(m_x / columnWidth() + 1e-9));
    emitText(text, col, false);
}

void Printer::paintPicture(const QImage &image, double x, double y, double width, double height)
{
    if (!ensureBegun())
        return;
    flushPage();
    PrintedImage item;
    item.page = m_page;
    item.x = x;
    item.y = y;
    item.size = QSizeF(qMax(0.0, width), qMax(0.0, height));
    item.image = image;
    m_sink.image(item);
}

void Printer::lineBreak()
{
    startNewLine();
}

void Printer::startNewLine()
{
    m_y += m_lineMax > 0 ? m_lineMax : lineHeight();
    m_x = 0;
    m_lineMax = 0;
}

void Printer::newPage()
{
    if (!ensureBegun())
        return;
    // The sink's page comes with the next output: a page break that the end of the document
    // follows adds no empty page.
    ++m_pagesDue;
    ++m_page;
    m_x = 0;
    m_y = 0;
    m_lineMax = 0;
}

void Printer::flushPage()
{
    for (; m_pagesDue > 0; --m_pagesDue)
        m_sink.newPage();
}

bool Printer::ensureBegun()
{
    if (m_ended || failed())
        return false;
    if (!m_begun) {
        m_begun = true;
        QString reason;
        if (!m_sink.begin(&reason)) {
            m_error = reason.isEmpty() ? QStringLiteral("the printer is not available") : reason;
            return false;
        }
    }
    return true;
}

void Printer::emitText(const QString &text, int column, bool atTab)
{
    const double h = lineHeight();
    // A line that no longer fits goes to the top of a new page, as the printer itself would.
    if (m_y > 0 && m_y + qMax(h, m_lineMax) > m_sink.pageSize().height()) {
        const double x = m_x;
        newPage();
        m_x = x;
    }
    if (!ensureBegun())
        return;
    flushPage();
    PrintedText item;
    item.page = m_page;
    item.x = m_x;
    item.y = m_y;
    item.column = column;
    item.atTab = atTab;
    item.font = m_font;
    item.color = m_color;
    item.text = text;
    m_sink.text(item);
    m_x += textWidth(text);
    m_lineMax = qMax(m_lineMax, h);
}

bool Printer::endDoc()
{
    if (m_begun && !m_ended && !failed()) {
        QString reason;
        if (!m_sink.end(&reason))
            m_error = reason.isEmpty() ? QStringLiteral("the print job could not be finished") : reason;
    }
    m_ended = true;
    return !failed();
}

QString Printer::asNumber(const QString &digits)
{
    return (digits.startsWith(u'-') ? QString() : QStringLiteral(" ")) + digits + u' ';
}

void setDefaultPrinterOverride(PrintSinkFactory factory)
{
    overrideFactory() = std::move(factory);
}

std::unique_ptr<PrintSink> defaultPrinterOverride()
{
    if (!overrideFactory())
        return nullptr;
    return overrideFactory()();
}

} // namespace platform
