// The price catalogue: the five lines of an entry, what a keyword finds, the search box, the
// shop header and the printed lines.
#include "BarangUji.h"
#include "masters/items/FrmKatalog.h"
#include "masters/items/KatalogHarga.h"
#include "platform/Printer.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using platform::Answer;

namespace {

// Stores one item with all its lines filled and one with an empty unit and a null location, so a
// single search for "899" shows both the full entry and the gaps. Other tests rely on the words:
// "Gar" finds only the second item.
void duaBarang()
{
    uji::Item a;
    a.kode = QStringLiteral("899001");
    a.nama = QStringLiteral("Gula Pasir");
    a.hargaJual = QStringLiteral("12500");
    a.lokasi = QStringLiteral("Rak A");
    uji::simpan(a);
    uji::Item b;
    b.kode = QStringLiteral("899002");
    b.nama = QStringLiteral("Garam");
    b.satuan = QString();
    b.hargaJual = QStringLiteral("5000");
    b.lokasi = QVariant();
    uji::simpan(b);
}

// Reduces the lines to their texts, so a whole result can be compared with one list.
QStringList teks(const QList<KatalogHarga::Baris> &lines)
{
    QStringList out;
    for (const auto &l : lines)
        out << l.teks;
    return out;
}

} // namespace

// The tests up to searchTakesTheTextAsTyped call KatalogHarga directly; those from searchBox on
// drive the window, which is fetched with Load.
class TstKatalog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test and data row, also after those that never opened the window, so Unload
    // has to cope with none being loaded. Deletions put off with deleteLater wait for an event
    // loop; sending them here finishes them before the next test calls Load.
    void cleanup()
    {
        FrmKatalog::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void priceLine_data();
    void priceLine();
    void entriesOfFiveLines();
    void searchTakesTheTextAsTyped();
    void searchBox();
    void shopHeader();
    void printedLines();
    void printAnswers();
};

// The unit is trimmed and the price rounded to whole rupiah: 1234567.5 becomes 1,234,568. An empty
// unit leaves its two surrounding blanks in the line. A price that is not a number prints as 0,
// but a null price gives an empty line instead of a price of 0.
void TstKatalog::priceLine_data()
{
    QTest::addColumn<QVariant>("satuan");
    QTest::addColumn<QVariant>("harga");
    QTest::addColumn<QString>("line");
    QTest::newRow("PCS 12500") << QVariant(QStringLiteral("PCS")) << QVariant(QStringLiteral("12500"))
                               << QStringLiteral("Harga 1 PCS =  Rp. 12,500");
    QTest::newRow("no unit") << QVariant(QString()) << QVariant(QStringLiteral("5000"))
                             << QStringLiteral("Harga 1  =  Rp. 5,000");
    QTest::newRow("unit trimmed") << QVariant(QStringLiteral(" KG ")) << QVariant(QStringLiteral("1234567.5"))
                                  << QStringLiteral("Harga 1 KG =  Rp. 1,234,568");
    QTest::newRow("not a number") << QVariant(QStringLiteral("PCS")) << QVariant(QStringLiteral("murah"))
                                  << QStringLiteral("Harga 1 PCS =  Rp. 0");
    QTest::newRow("null price") << QVariant(QStringLiteral("PCS")) << QVariant() << QString();
}

void TstKatalog::priceLine()
{
    QFETCH(QVariant, satuan);
    QFETCH(QVariant, harga);
    QFETCH(QString, line);
    QCOMPARE(KatalogHarga::barisHarga(satuan, harga), line);
}

// An entry always takes five lines (code, name, price, location, an empty one), even when the unit
// or location is empty. The window and the printout can therefore count on the positions.
void TstKatalog::entriesOfFiveLines()
{
    testing::TestDatabase base;
    duaBarang();
    const QList<KatalogHarga::Baris> lines = KatalogHarga::cari(QStringLiteral("899"));
    QCOMPARE(teks(lines), (QStringList{"899001", "Gula Pasir", "Harga 1 PCS =  Rp. 12,500", "Rak A", "",
                                       "899002", "Garam", "Harga 1  =  Rp. 5,000", "", ""}));
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).nomor, i / 5 + 1);
        QCOMPARE(lines.at(i).kode, i < 5 ? QStringLiteral("899001") : QStringLiteral("899002"));
        QCOMPARE(lines.at(i).nama, i % 5 == 1);
    }
}

void TstKatalog::searchTakesTheTextAsTyped()
{
    testing::TestDatabase base;
    duaBarang();
    uji::simpan(QStringLiteral("G 1"), QStringLiteral("Gula Merah"));
    // The five lines of an entry share one code, so each code is taken once, in the order found.
    auto kode = [](const QString &term) {
        QStringList out;
        for (const auto &l : KatalogHarga::cari(term))
            if (!out.contains(l.kode))
                out << l.kode;
        return out;
    };
    // Found through the names; the code "G 1" does not contain the word.
    QCOMPARE(kode(QStringLiteral("Gula")), (QStringList{"899001", "G 1"}));
    QCOMPARE(kode(QStringLiteral("899002")), QStringList{"899002"}); // a whole scanned code
    // Were the blank trimmed, "G" would match the names of all three items; with it only the code
    // "G 1" fits.
    QCOMPARE(kode(QStringLiteral("G ")), QStringList{"G 1"});        // a trailing blank is part of the term
    QVERIFY(kode(QStringLiteral("gula")).isEmpty());                 // letter case as typed, exactly
    // A percent sign is searched for as a character. Taken as an SQL wildcard it would list every
    // item.
    QVERIFY(kode(QStringLiteral("%")).isEmpty());
}

void TstKatalog::searchBox()
{
    testing::TestDatabase base;
    duaBarang();
    FrmKatalog *w = FrmKatalog::Load();
    auto *cari = w->ui().get<QLineEdit>("TxtCari");
    auto *lv = w->ui().get<QTreeWidget>("LV1");
    QCOMPARE(lv->columnCount(), 3);
    // The first two columns have no width, so only the third is visible; the colour and font
    // checks below look at column 2 for that reason.
    QCOMPARE(lv->columnWidth(0), 0);
    QCOMPARE(lv->columnWidth(1), 0);
    cari->setText(QStringLiteral("Gar"));
    QTest::keyClick(cari, Qt::Key_Return);
    QCOMPARE(cari->text(), QString()); // cleared for the next scan
    QCOMPARE(w->teksDaftar().size(), 5);
    const QTreeWidgetItem *nama = lv->topLevelItem(1);
    QCOMPARE(nama->foreground(2).color(), QColor(255, 0, 0));
    QVERIFY(nama->font(2).bold());
    QVERIFY(!lv->topLevelItem(0)->font(2).bold());
    // Enter in an empty or blank box does nothing: the list keeps its result.
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        // Enter and the search button must treat the blank box alike, hence both are tried for
        // each text.
        cari->setText(blank);
        QTest::keyClick(cari, Qt::Key_Return);
        QCOMPARE(w->teksDaftar().size(), 5);
        w->CmdCari_Click();
        QCOMPARE(w->teksDaftar().size(), 5);
    }
    // A term that matches nothing empties the list and clears the box.
    cari->setText(QStringLiteral("tidak ada"));
    w->CmdCari_Click();
    QVERIFY(w->teksDaftar().isEmpty());
    QCOMPARE(cari->text(), QString());
    // The list never takes the focus, by click or by Tab, so typing and scanning keep going to the
    // search box.
    QCOMPARE(lv->focusPolicy(), Qt::NoFocus);
}

// Without a header row the window shows its built-in texts. The row is added while the window is
// open, and Activate must read it again. The first line is put in capitals, the second is left as
// stored.
void TstKatalog::shopHeader()
{
    testing::TestDatabase base;
    FrmKatalog *w = FrmKatalog::Load();
    QCOMPARE(w->ui().get<QLabel>("TxtHeader01")->text(), QStringLiteral("NAMA TOKO"));
    QCOMPARE(w->ui().get<QLabel>("TxtHeader03")->text(), QStringLiteral("Telpon Toko"));
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                              {QStringLiteral("Nilai01"), QStringLiteral("Toko Makmur")},
                                              {QStringLiteral("Nilai02"), QStringLiteral("Jl. Merdeka 1")}});
    w->Activate();
    QCOMPARE(w->ui().get<QLabel>("TxtHeader01")->text(), QStringLiteral("TOKO MAKMUR"));
    QCOMPARE(w->ui().get<QLabel>("TxtHeader02")->text(), QStringLiteral("Jl. Merdeka 1"));
    QCOMPARE(w->ui().get<QLabel>("TxtHeader03")->text(), QStringLiteral("Telpon Toko")); // null: unchanged
}

// Prints what the list shows at that moment, one printed text for each line. The answer to the
// question has to be queued before the print button is clicked.
void TstKatalog::printedLines()
{
    testing::TestDatabase base;
    duaBarang();
    // 195 characters, five more than the paper takes.
    uji::simpan(QStringLiteral("L1"), QString(195, u'x'));
    testing::PrintLog printer;
    testing::MessageLog messages;
    messages.answerNext(Answer::Yes);
    FrmKatalog *w = FrmKatalog::Load();
    w->ui().get<QLineEdit>("TxtCari")->setText(QStringLiteral("899001"));
    w->CmdCari_Click();
    w->CmdCetak_Click();
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(printer.lastLines(),
             (QStringList{"1:899001", "1:Gula Pasir", "1:Harga 1 PCS =  Rp. 12,500", "1:Rak A", "1:"}));
    // The bold red of the name belongs to the screen only: on paper all lines are black, plain
    // Arial 10 and start at the left edge.
    for (const platform::PrintedText &t : printer.jobs.last()->items) {
        QCOMPARE(t.font.name, QStringLiteral("Arial"));
        QCOMPARE(t.font.size, 10.0);
        QVERIFY(!t.font.bold);
        QCOMPARE(t.color, QColor(Qt::black));
        QCOMPARE(t.page, 1);
        QCOMPARE(t.x, 0.0);
    }
    QCOMPARE(printer.jobs.last()->items.first().y, 0.0);
    QCOMPARE(printer.jobs.last()->documents, 1);

    // A long text is cut to 190 characters on paper and shown whole.
    messages.answerNext(Answer::Yes);
    w->ui().get<QLineEdit>("TxtCari")->setText(QStringLiteral("L1"));
    w->CmdCari_Click();
    // The second line is the name. The list keeps all 195 characters, so the cut happens in
    // printing and not in the search.
    QCOMPARE(w->teksDaftar().at(1).size(), 195);
    w->CmdCetak_Click();
    QCOMPARE(printer.jobs.last()->items.at(1).text, QString(190, u'x'));
}

// Goes through the ways printing can end without a page: declined, nothing to print, and a printer
// that fails.
void TstKatalog::printAnswers()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    testing::MessageLog messages;
    FrmKatalog *w = FrmKatalog::Load();
    // The default answer is No: nothing is printed.
    w->CmdCetak_Click();
    // No answer was queued, so the question gets its default. The second button is the default
    // one, which keeps a careless Enter from printing.
    QCOMPARE(messages.last().text, QStringLiteral("Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  "));
    QCOMPARE(messages.last().defaultButton, 2);
    QCOMPARE(messages.last().title, QString());
    QVERIFY(printer.jobs.isEmpty());

    // An empty list still asks, and prints no line.
    messages.clear();
    messages.answerNext(Answer::Yes);
    w->CmdCetak_Click();
    // Only the question was shown; an empty list is not reported as an error.
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(printer.lastLines().isEmpty());
    QCOMPARE(printer.jobs.last()->documents, 0); // no job reached the printer

    // A missing printer is told, not passed over.
    duaBarang();
    w->ui().get<QLineEdit>("TxtCari")->setText(QStringLiteral("899"));
    w->CmdCari_Click();
    // Makes the next print fail. The list is filled first, because with an empty one no job would
    // reach the printer and the failure could not show.
    printer.failure = QStringLiteral("no printer");
    messages.clear();
    messages.answerNext(Answer::Yes);
    w->CmdCetak_Click();
    // The question and then the failure message; the messages were cleared before the click, so
    // nothing older is counted.
    QCOMPARE(messages.messages.size(), 2);
    QVERIFY(messages.last().text.contains(QStringLiteral("tidak dapat dicetak")));
}

// As the class is defined in this .cpp file, its moc output must be included below it.
QTEST_MAIN(TstKatalog)
#include "tst_katalog.moc"
