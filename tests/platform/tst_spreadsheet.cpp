// Workbooks as the exports write them: sheet "Sheet1", texts kept as texts, columns fitted.
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "db/SkemaDefinisi.h"
#include "core/EksporTabel.h"
#include "platform/Spreadsheet.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QtTest>

class TstSpreadsheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textStaysText();
    void exportTableHandsOverWorkbook();
    void unknownTableRefused();
};

void TstSpreadsheet::textStaysText()
{
    QTemporaryDir dir;
    platform::Workbook book;
    book.appendRow({QStringLiteral("=1+1"), QStringLiteral("0007"), 12.5, QDate(2026, 12, 21)});
    book.appendRow({QStringLiteral("a much longer text in the first column")});
    const QString file = dir.filePath(QStringLiteral("t.xlsx"));
    QVERIFY(book.save(file));
    const testing::XlsxSheet s = testing::readFirstSheet(file);
    QVERIFY(s.ok);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(s.cell(QStringLiteral("A1")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("=1+1"));
    QCOMPARE(s.cell(QStringLiteral("B1")).value, QStringLiteral("0007"));
    QCOMPARE(s.cell(QStringLiteral("C1")).kind, testing::XlsxCell::Number);
    QCOMPARE(s.cell(QStringLiteral("D1")).kind, testing::XlsxCell::Number); // a date serial
    QVERIFY(s.columnWidths.value(0) > s.columnWidths.value(1)); // fitted to the contents
}

void TstSpreadsheet::exportTableHandsOverWorkbook()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("KAS-1")},
                                       {QStringLiteral("Tanggal"), QDate(2026, 12, 21)},
                                       {QStringLiteral("Pemasukan"), QStringLiteral("1500")}});
    const platform::SpreadsheetResult r = EksporTabel::ekspor(QStringLiteral("Kas"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(processes.started.size(), 1);
    QCOMPARE(processes.started.first(), (QStringList{QStringLiteral("open"), r.file}));
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("KAS-1")); // no heading row
    QCOMPARE(s.cell(QStringLiteral("B1")).kind, testing::XlsxCell::Number); // Tanggal as a date
    // Amounts are stored text and stay text.
    int pemasukan = -1;
    const Skema::Tabel *kas = Skema::cari(QStringLiteral("Kas"));
    for (int i = 0; i < int(kas->kolom.size()); ++i)
        if (qstrcmp(kas->kolom[i].nama, "Pemasukan") == 0)
            pemasukan = i;
    const QString ref = QChar(u'A' + pemasukan) + QStringLiteral("1");
    QCOMPARE(s.cell(ref).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(ref).value, QStringLiteral("1500"));
    QFile::remove(r.file);
}

void TstSpreadsheet::unknownTableRefused()
{
    testing::TestDatabase base;
    testing::ProcessLog processes;
    const platform::SpreadsheetResult r = EksporTabel::ekspor(QStringLiteral("Kas; DROP TABLE Kas"));
    QVERIFY(!r.ok);
    QVERIFY(processes.started.isEmpty());
}

QTEST_GUILESS_MAIN(TstSpreadsheet)
#include "tst_spreadsheet.moc"
