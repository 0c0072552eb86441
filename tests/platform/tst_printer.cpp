// The print engine: columns of the average character width, the next-line rule of "at Tab n",
// line breaks, pages, the end of document, a missing printer, and the sinks.
#include "platform/DefaultPrinterSink.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using platform::Printer;
using platform::RecordingSink;

class TstPrinter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void columnsAreAverageCharacterWidths();
    void columnsOfTheOriginalFonts_data();
    void columnsOfTheOriginalFonts();
    void tabBehindPositionGoesToNextLine();
    void tabZeroAtLineStartLeavesNoEmptyLine();
    void lineBreakKeepsEmptyPrintedLines();
    void fontsAreRecordedPerText();
    void positionInTwips();
    void explicitAndAutomaticPages();
    void documentWithoutOutputOpensNoJob();
    void missingPrinterIsAnError();
    void numbersPrintWithBlanks();
    void pdfSinkWritesFile();
    void picturesAtTheirSize();
    void defaultPrinterOverride();
    void defaultPrinterWithoutPrinter();
    void queueTakesJobWithDocumentName();
    void queueRefusingJobIsAFailure();
};

void TstPrinter::columnsAreAverageCharacterWidths()
{
    RecordingSink sink;
    Printer p(sink);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    const double w10 = p.columnWidth();
    QVERIFY(w10 > 50 && w10 < 200); // about 90 twips for a 10-point sans
    QCOMPARE(p.tabX(1), 0.0);
    QCOMPARE(p.tabX(0), 0.0);
    QCOMPARE(p.tabX(-3), 0.0);
    QCOMPARE(p.tabX(11), 10 * w10);
    p.setFontSize(20);
    QVERIFY(qAbs(p.columnWidth() - 2 * w10) < 2); // scales with the size
    p.setFontSize(0); // an unusable size keeps the current one
    QCOMPARE(p.font().size, 20.0);
}

void TstPrinter::columnsOfTheOriginalFonts_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("avgCharWidth"); // the original font's, in 1/2048 em
    QTest::newRow("Arial") << QStringLiteral("Arial") << 904;
    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << 821;
    QTest::newRow("Courier New") << QStringLiteral("Courier New") << 1229;
}

void TstPrinter::columnsOfTheOriginalFonts()
{
    // A layout made for the original fonts keeps its width in their metric-compatible families:
    // a 10-point column is the original font's average character width (200 twips to the em).
    QFETCH(QString, font);
    QFETCH(int, avgCharWidth);
    RecordingSink sink;
    Printer p(sink);
    p.setFontName(font);
    p.setFontSize(10);
    QVERIFY2(qAbs(p.columnWidth() - avgCharWidth * 200.0 / 2048) < 0.5, qPrintable(QString::number(p.columnWidth())));
    // The document keeps the name it asked for; the engine measures the installed family.
    p.atTab(0, QStringLiteral("x"));
    p.endDoc();
    QCOMPARE(sink.recording().items.first().font.name, font);
}

void TstPrinter::tabBehindPositionGoesToNextLine()
{
    RecordingSink sink;
    Printer p(sink);
    p.atTab(0, QStringLiteral("Nama"));
    p.atTab(28, QStringLiteral("Qty")); // ahead: same line
    p.atTab(16, QStringLiteral(":"));  // behind the position: next line
    p.atTab(18, QStringLiteral("x"));
    QVERIFY(p.endDoc());
    QCOMPARE(sink.lines(), (QStringList{QStringLiteral("1:Nama | 28:Qty"), QStringLiteral("16:: | 18:x")}));
    const auto &items = sink.recording().items;
    QCOMPARE(items.at(1).x, p.tabX(28));
    QVERIFY(items.at(2).y > items.at(0).y);
    QCOMPARE(items.at(2).x, p.tabX(16));
}

void TstPrinter::tabZeroAtLineStartLeavesNoEmptyLine()
{
    RecordingSink sink;
    Printer p(sink);
    p.atTab(0, QStringLiteral("A"));
    p.atTab(0, QString()); // a new line that prints nothing...
    p.atTab(0, QStringLiteral("B")); // ...is where the next text stands
    p.endDoc();
    const auto &items = sink.recording().items;
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1).y, items.at(2).y);
    QVERIFY(items.at(1).y > items.at(0).y);
    QCOMPARE(sink.lines(), (QStringList{QStringLiteral("1:A"), QStringLiteral("1: | 1:B")}));
}

void TstPrinter::lineBreakKeepsEmptyPrintedLines()
{
    RecordingSink sink;
    Printer p(sink);
    for (const QString &t : {QStringLiteral("A"), QString(), QStringLiteral("B")}) {
        p.print(t);
        p.lineBreak();
    }
    p.endDoc();
    QCOMPARE(sink.lines(), (QStringList{QStringLiteral("1:A"), QStringLiteral("1:"), QStringLiteral("1:B")}));
    const auto &items = sink.recording().items;
    QCOMPARE(items.at(2).y - items.at(1).y, items.at(1).y - items.at(0).y);
}

void TstPrinter::fontsAreRecordedPerText()
{
    RecordingSink sink;
    Printer p(sink);
    p.setFontName(QStringLiteral("Verdana"));
    p.setBold(true);
    p.atTab(0, QStringLiteral("TOKO"));
    p.setBold(false);
    p.setItalic(true);
    p.setColor(Qt::red);
    p.atTab(0, QStringLiteral("alamat"));
    p.endDoc();
    const auto &items = sink.recording().items;
    QCOMPARE(items.at(0).font.name, QStringLiteral("Verdana"));
    QVERIFY(items.at(0).font.bold);
    QVERIFY(!items.at(1).font.bold);
    QVERIFY(items.at(1).font.italic);
    QCOMPARE(items.at(1).color, QColor(Qt::red));
}

void TstPrinter::positionInTwips()
{
    RecordingSink sink;
    Printer p(sink);
    p.setPosition(1440, 720);
    p.print(QStringLiteral("x"));
    QCOMPARE(p.currentX(), 1440 + p.textWidth(QStringLiteral("x")));
    p.endDoc();
    const auto &item = sink.recording().items.first();
    QCOMPARE(item.x, 1440.0);
    QCOMPARE(item.y, 720.0);
    QVERIFY(!item.atTab);
    QCOMPARE(item.column, 1 + int(1440 / p.columnWidth()));
}

void TstPrinter::explicitAndAutomaticPages()
{
    {
        RecordingSink sink;
        Printer p(sink);
        p.atTab(0, QStringLiteral("one"));
        p.newPage();
        p.atTab(0, QStringLiteral("two"));
        p.endDoc();
        QCOMPARE(sink.lines(), (QStringList{QStringLiteral("1:one"), QStringLiteral("<page>"), QStringLiteral("1:two")}));
        QCOMPARE(sink.recording().items.at(1).y, 0.0);
        QCOMPARE(sink.recording().pages, 2);
    }
    {
        // A page break that only the end of the document follows adds no page; two in a row
        // still leave an empty page between the texts.
        RecordingSink sink;
        Printer p(sink);
        p.atTab(0, QStringLiteral("one"));
        p.newPage();
        QVERIFY(p.endDoc());
        QCOMPARE(sink.recording().pages, 1);
        RecordingSink dua;
        Printer q(dua);
        q.atTab(0, QStringLiteral("one"));
        q.newPage();
        q.newPage();
        q.atTab(0, QStringLiteral("three"));
        q.endDoc();
        QCOMPARE(dua.recording().pages, 3);
        QCOMPARE(dua.lines(), (QStringList{QStringLiteral("1:one"), QStringLiteral("<page>"), QStringLiteral("<page>"),
                                           QStringLiteral("1:three")}));
    }
    {
        // A page of three lines: the fourth line starts page 2 at its top.
        RecordingSink probe;
        Printer measure(probe);
        const double h = measure.lineHeight();
        RecordingSink sink(QSizeF(11520, 3.5 * h));
        Printer p(sink);
        for (int i = 1; i <= 4; ++i)
            p.atTab(0, QString::number(i));
        p.endDoc();
        const auto &items = sink.recording().items;
        QCOMPARE(items.at(2).page, 1);
        QCOMPARE(items.at(3).page, 2);
        QCOMPARE(items.at(3).y, 0.0);
        QCOMPARE(sink.recording().pages, 2);
    }
}

void TstPrinter::documentWithoutOutputOpensNoJob()
{
    RecordingSink sink;
    {
        Printer p(sink);
        p.setFontSize(12);
        QVERIFY(p.endDoc());
    }
    QCOMPARE(sink.recording().documents, 0);
    QCOMPARE(sink.recording().pages, 0);
    {
        Printer p(sink);
        p.atTab(0, QStringLiteral("x"));
        // no endDoc: the destructor ends the job
    }
    QCOMPARE(sink.recording().documents, 1);
    QVERIFY(!sink.recording().open);
}

void TstPrinter::missingPrinterIsAnError()
{
    RecordingSink sink(QSizeF(11520, 15120), QStringLiteral("no printer"));
    Printer p(sink);
    p.atTab(0, QStringLiteral("a"));
    p.newPage();
    p.atTab(5, QStringLiteral("b"));
    QVERIFY(p.failed());
    QVERIFY(!p.endDoc());
    QCOMPARE(p.error(), QStringLiteral("no printer"));
    QVERIFY(sink.recording().items.isEmpty());
}

void TstPrinter::numbersPrintWithBlanks()
{
    QCOMPARE(Printer::asNumber(QStringLiteral("3")), QStringLiteral(" 3 "));
    QCOMPARE(Printer::asNumber(QStringLiteral("-2.5")), QStringLiteral("-2.5 "));
    QCOMPARE(Printer::asNumber(QStringLiteral("0")), QStringLiteral(" 0 "));
    QCOMPARE(Printer::asNumber(QStringLiteral("1250000")), QStringLiteral(" 1250000 "));
}

void TstPrinter::pdfSinkWritesFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    {
        platform::PdfSink sink(path);
        QVERIFY(sink.pageSize().height() > 15000); // A4 less its margins
        Printer p(sink);
        p.setBold(true);
        p.atTab(0, QStringLiteral("KATALOG"));
        p.newPage();
        p.atTab(10, QStringLiteral("halaman dua"));
        QVERIFY2(p.endDoc(), qPrintable(p.error()));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5).startsWith("%PDF"));
}

void TstPrinter::picturesAtTheirSize()
{
    QImage label(30, 20, QImage::Format_RGB32);
    label.fill(Qt::white);
    label.setPixel(3, 4, qRgb(0, 0, 0));

    RecordingSink sink;
    {
        Printer p(sink);
        p.setPosition(60, 90);
        p.paintPicture(label, 100, 200, 450, 300); // 15 twips a pixel
        QCOMPARE(p.currentX(), 60.0);              // the print position stays
        QCOMPARE(p.currentY(), 90.0);
        p.newPage();
        p.paintPicture(label, 0, 0, 900, 600);
        QVERIFY(p.endDoc());
    }
    const RecordingSink::Recording &r = sink.recording();
    QCOMPARE(r.documents, 1);
    QCOMPARE(r.pages, 2);
    QVERIFY(r.items.isEmpty());
    QCOMPARE(r.images.size(), 2);
    QCOMPARE(r.images[0].page, 1);
    QCOMPARE(QPointF(r.images[0].x, r.images[0].y), QPointF(100, 200));
    QCOMPARE(r.images[0].size, QSizeF(450, 300));
    QCOMPARE(r.images[0].image, label);
    QCOMPARE(r.images[1].page, 2);
    QCOMPARE(r.images[1].size, QSizeF(900, 600));

    // A picture alone opens a job; on a missing printer it fails like a text.
    RecordingSink missing(QSizeF(11520, 15120), QStringLiteral("no printer"));
    Printer q(missing);
    q.paintPicture(label, 0, 0, 450, 300);
    QVERIFY(!q.endDoc());
    QVERIFY(missing.recording().images.isEmpty());

    // The PDF sink draws it as an image of the page.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gambar.pdf"));
    {
        platform::PdfSink pdf(path);
        Printer p(pdf);
        p.paintPicture(label, 0, 0, 450, 300);
        QVERIFY(p.endDoc());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("/Subtype /Image"));
}

void TstPrinter::defaultPrinterOverride()
{
    testing::PrintLog log;
    {
        std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
        Printer p(*sink);
        p.atTab(0, QStringLiteral("struk"));
        QVERIFY(p.endDoc());
    }
    QCOMPARE(log.jobs.size(), 1);
    QCOMPARE(log.lastLines(), QStringList{QStringLiteral("1:struk")});
    log.failure = QStringLiteral("offline");
    std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
    Printer p(*sink);
    p.atTab(0, QStringLiteral("struk"));
    QVERIFY(!p.endDoc());
}

void TstPrinter::defaultPrinterWithoutPrinter()
{
    if (platform::defaultQueue())
        QSKIP("this machine has a default printer; nothing is sent to it from a test");
    platform::DefaultPrinterSink sink;
    Printer p(sink);
    p.atTab(0, QStringLiteral("x"));
    QVERIFY(!p.endDoc());
    QVERIFY(!p.error().isEmpty());
}

namespace {

// A queue that keeps what it is handed, and answers as told.
struct AntreanUji
{
    QStringList judul;
    QByteArray isi;
    QString tolak; // the queue's reason for refusing; empty: it takes the job

    platform::PrintQueue antrean()
    {
        platform::PrintQueue q;
        q.name = QStringLiteral("uji");
        q.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                               QPageLayout::Millimeter);
        q.resolution = 300;
        q.submit = [this](const QString &berkas, const QString &nama, QString *error) {
            judul << nama;
            QFile f(berkas);
            if (f.open(QIODevice::ReadOnly))
                isi = f.readAll();
            if (tolak.isEmpty())
                return true;
            *error = tolak;
            return false;
        };
        return q;
    }
};

} // namespace

// The default printer's sink draws the document on the queue's page and hands it over when the
// document ends, as a job named after the document; a document that prints nothing is no job.
void TstPrinter::queueTakesJobWithDocumentName()
{
    AntreanUji uji;
    {
        platform::DefaultPrinterSink sink(uji.antrean());
        Printer p(sink);
        p.setDocumentName(QStringLiteral("Struk PJL202308240001KAS"));
        p.atTab(0, QStringLiteral("TOKO MAJU"));
        // The queue's page: A4 less its margins, in twips.
        QCOMPARE(sink.pageSize(), uji.antrean().layout.paintRect(QPageLayout::Point).size() * 20);
        QVERIFY(uji.judul.isEmpty()); // handed over only when the document ends
        QVERIFY(p.endDoc());
    }
    QCOMPARE(uji.judul, QStringList{QStringLiteral("Struk PJL202308240001KAS")});
    QVERIFY(uji.isi.startsWith("%PDF"));
    // The PDF's title too (a PDF text string: UTF-16, big-endian, with its byte-order mark).
    const QString judulPdf = QStringLiteral("\uFEFFStruk PJL202308240001KAS");
    QByteArray utf16;
    for (const QChar c : judulPdf) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    QVERIFY(uji.isi.contains(utf16) || uji.isi.contains(utf16.toHex().toUpper()));
    {
        platform::DefaultPrinterSink sink(uji.antrean());
        Printer p(sink);
        QVERIFY(p.endDoc());
    }
    QCOMPARE(uji.judul.size(), 1);
}

// A queue that refuses the job ("not accepting jobs", a stopped queue) fails the document with
// its reason, as a missing printer does, so the window can say so.
void TstPrinter::queueRefusingJobIsAFailure()
{
    AntreanUji uji;
    uji.tolak = QStringLiteral("the printer refused the job: not accepting jobs");
    platform::DefaultPrinterSink sink(uji.antrean());
    Printer p(sink);
    p.atTab(0, QStringLiteral("TOKO MAJU"));
    QVERIFY(!p.endDoc());
    QVERIFY(p.failed());
    QVERIFY(p.error().contains(QLatin1String("not accepting jobs")));
    QCOMPARE(uji.judul, QStringList{QCoreApplication::applicationName()}); // unnamed: the program's name
}

QTEST_MAIN(TstPrinter)
#include "tst_printer.moc"
