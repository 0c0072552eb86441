#pragma once
// The print engine every printed document uses (receipts, notes, vouchers, reports, the price
// catalogue). A document is a sequence of texts placed on the current print line: at a
// character column ("at Tab n") or at a position in twips, in a font name, size, weight and
// colour, and bit images placed in twips; lines break where a document says or where a column
// lies behind the position; pages break where a document says or when a line no longer fits;
// the end of document hands the job over. The engine lays everything out in twips with font metrics that do not depend on the
// screen, so the same document gives the same positions on the default printer, in a PDF and in
// the recording sink that tests compare.
//
// Sinks receive the laid-out texts. This part (poscore) holds the engine, the recording sink and
// the PDF sink; the default printer's sink needs Qt Print Support and lives in
// DefaultPrinterSink.h (posui). The engine needs a running QGuiApplication (font metrics).
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace platform {

struct PrintFont
{
    QString name = QStringLiteral("Arial");
    double size = 10.0; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const PrintFont &) const = default;
};

// One text as the engine placed it.
struct PrintedText
{
    int page = 1;      // from 1
    double x = 0;      // twips from the left edge of the printable area
    double y = 0;      // twips from its top edge: the top of the text's line
    int column = 1;    // the character column it stands at (the Tab it was printed at, or the
                       // column its position falls in)
    bool atTab = false;
    PrintFont font;
    QColor color = Qt::black;
    QString text;      // may be empty: an empty print still marks its line
};

// One picture as the engine placed it: a bit image drawn at a size in twips.
struct PrintedImage
{
    int page = 1;
    double x = 0;      // twips from the left edge of the printable area
    double y = 0;      // twips from its top edge
    QSizeF size;       // twips on the page
    QImage image;
};

// Where laid-out documents go. begin() is called just before the first output of a document, so
// a document that prints nothing opens no job at all.
class PrintSink
{
public:
    virtual ~PrintSink();
    // The printable area of a page, in twips.
    virtual QSizeF pageSize() const = 0;
    // Paper by its customary number (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5); before begin() only.
    virtual void setPaperSize(int code);
    // The document's name, which a print job carries (the queue lists it); before begin() only.
    virtual void setDocumentName(const QString &name);
    virtual bool begin(QString *error) = 0;
    virtual void text(const PrintedText &item) = 0;
    virtual void image(const PrintedImage &item) = 0;
    virtual void newPage() = 0;
    virtual bool end(QString *error) = 0;
};

// Keeps every text of every document it receives, for tests and golden files.
class RecordingSink : public PrintSink
{
public:
    struct Recording
    {
        QList<PrintedText> items;
        QList<PrintedImage> images;
        int pages = 0;        // pages begun
        int documents = 0;    // documents ended
        bool open = false;    // a document has begun and not yet ended
        int paperSize = 0;    // last paper size asked for (0: none)
        QString documentName; // the name of the last document
    };

    // A page of `size` twips (by default Letter less quarter-inch margins). With `failBegin` the
    // sink behaves as a missing printer: begin() fails with that reason.
    explicit RecordingSink(QSizeF size = QSizeF(11520, 15120), QString failBegin = QString());
    QSizeF pageSize() const override { return m_size; }
    void setPaperSize(int code) override;
    void setDocumentName(const QString &name) override;
    bool begin(QString *error) override;
    void text(const PrintedText &item) override;
    void image(const PrintedImage &item) override;
    void newPage() override;
    bool end(QString *error) override;

    const Recording &recording() const { return *m_data; }
    // Shared, so the recording outlives a sink handed to (and destroyed by) a print routine.
    std::shared_ptr<Recording> shared() const { return m_data; }

    // One entry per printed line, top to bottom, page after page: the texts of the line left to
    // right as "column:text" joined by " | "; a page break is the entry "<page>".
    static QStringList lines(const Recording &recording);
    QStringList lines() const { return lines(*m_data); }
    // The texts in the order they were printed.
    static QStringList texts(const Recording &recording);

private:
    QSizeF m_size;
    QString m_failBegin;
    std::shared_ptr<Recording> m_data;
};

// Draws on a paged paint device (a PDF writer, a printer) in twips.
class PainterSink : public PrintSink
{
public:
    PainterSink();
    ~PainterSink() override;
    QSizeF pageSize() const override;
    void setPaperSize(int code) override;
    bool begin(QString *error) override;
    void text(const PrintedText &item) override;
    void image(const PrintedImage &item) override;
    void newPage() override;
    bool end(QString *error) override;

protected:
    // The device is set by the derived class before the first output; it stays owned there.
    void setDevice(QPagedPaintDevice *device) { m_device = device; }
    QPagedPaintDevice *device() const { return m_device; }
    // Derived checks that run before the painter starts (a missing printer).
    virtual bool ready(QString *error);
    // A document has begun and not yet ended.
    bool painting() const { return m_painter != nullptr; }

private:
    QPagedPaintDevice *m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
};

// Writes the documents it receives into a PDF file (A4 unless a paper size is set).
class PdfSink : public PainterSink
{
public:
    explicit PdfSink(const QString &path);
    ~PdfSink() override;
    void setDocumentName(const QString &name) override; // the PDF's title

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The engine. One Printer object prints one document.
class Printer
{
public:
    explicit Printer(PrintSink &sink);
    // A document that was begun and not ended is ended here (a job is always ended).
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    void setFontName(const QString &name);
    void setFontSize(double points); // a size of 0 or less keeps the current size
    void setBold(bool on);
    void setItalic(bool on);
    void setColor(const QColor &color);
    const PrintFont &font() const { return m_font; }
    void setPaperSize(int code);
    // The name the print job carries ("Struk PJL...", "Katalog Harga"); before the first output.
    void setDocumentName(const QString &name);

    // The print position in twips within the printable area (CurrentX, CurrentY).
    void setPosition(double x, double y);
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    int page() const { return m_page; }

    // Metrics of the current font, in twips: the column width is its average character width.
    double columnWidth() const;
    double lineHeight() const;
    double textWidth(const QString &text) const;
    // Where column n starts (n below 1 counts as 1).
    double tabX(int column) const;

    // Prints `text` at column n: when the position is already right of where column n starts,
    // the text goes to column n of the next line; otherwise it moves right on the same line.
    // The position then stays behind the text.
    void atTab(int column, const QString &text);
    // Prints `text` at the position; the position stays behind it.
    void print(const QString &text);
    // Draws a bit image with its top-left corner at x, y and the given size, all in twips (a
    // picture printed at its physical size passes its pixels times the twips per pixel of the
    // screen it was taken from). The print position does not move.
    void paintPicture(const QImage &image, double x, double y, double width, double height);
    // Ends the current line: the next text starts at the left margin of the next line.
    void lineBreak();
    // Ends the page; the next text prints at the top left of a new page. A page break that only
    // the end of the document follows adds no page.
    void newPage();
    // Ends the document and hands it to the sink. False when the printer failed at any point
    // (error() tells why); a document that printed nothing opens no job and succeeds.
    bool endDoc();

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // A number printed as a number, from its plain decimal text ("3", "-2.5"): a blank (the
    // sign's place) before it unless it is negative, and a blank after it.
    static QString asNumber(const QString &digits);

private:
    void emitText(const QString &text, int column, bool atTab);
    bool ensureBegun();
    void startNewLine();
    void flushPage();

    PrintSink &m_sink;
    PrintFont m_font;
    QColor m_color = Qt::black;
    double m_x = 0;
    double m_y = 0;
    double m_lineMax = 0; // the tallest font printed on the current line
    int m_page = 1;
    bool m_begun = false;
    bool m_ended = false;
    int m_pagesDue = 0; // page breaks that wait for the next output
    QString m_error;
};

// Test seam for "the default printer": while a factory is set, every document meant for the
// default printer goes to the sink it makes.
using PrintSinkFactory = std::function<std::unique_ptr<PrintSink>()>;
void setDefaultPrinterOverride(PrintSinkFactory factory);
// The sink of the override, or null when none is set.
std::unique_ptr<PrintSink> defaultPrinterOverride();

} // namespace platform
