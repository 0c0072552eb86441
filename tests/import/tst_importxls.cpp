// The spreadsheet reader: files opened by their path alone, sheets chosen by position, row 1 as
// the field names, every cell as the text the preview shows, the same from either workbook
// format (.xls, and .xlsx as this program writes it and as another writer does).
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "import/DefinisiImport.h"
#include "import/ImportXLS.h"
#include "platform/Spreadsheet.h"
#include "support/PaketXlsx.h"
#include "support/XlsWriter.h"

#include "common/Format.h"

#include <QTemporaryDir>
#include <QtTest>
#include <freexl.h>
#include <limits>

namespace {

// A record's cells, as wide as the field names.
QStringList rekaman(const ImportXLS::Lembar &l, int baris)
{
    // The width comes from the field names, not from the cells a row really has, so a short or
    // missing row still gives a full list. With seven names and a row that is not in the workbook,
    // the result is seven empty strings, which can be compared as a whole.
    QStringList sel;
    for (int k = 0; k < l.namaKolom.size(); ++k)
        sel << l.nilai(baris, k);
    return sel;
}

} // namespace

// Qt Test calls each private slot as a test, in the order of declaration, so a new test runs only
// once it is declared here. A slot whose name is a test's name plus _data is not a test itself: it
// fills the table, and the test then runs once per row. The class has no fields, so the tests
// share nothing through it. Those that need files make their own temporary directory, declared
// before the Buku that reads from it, so that the directory is destroyed after the Buku.
class TstImportXLS : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fileThatCannotBeOpened();
    void secondFileReplacesTheFirst();
    void fieldsByNameIgnoringCase();
    void cellTexts_data();
    void cellTexts();
    void datesAgreeWithTheLibrary();
    void numberFormatsOfTheWorkbook_data();
    void numberFormatsOfTheWorkbook();
    void namesWithBracketsAndSemicolonsArePlain();
    void blankRowsInsideStayTrailingOnesGo();
    void previewTakesFieldsInColumnOrder();
    void regionalDates_data();
    void regionalDates();
    void properCase();
    void xlsxOfAnotherWriter();
    void xlsxDateSystemsAndSparseRows();
    void xlsxTemplateFilledAndRead();
    void numberCellsThatHoldNoNumber();
    void aCellLongerThanACellHoldsIsCut();
};

// BukaExcel returns 0 for success and another value for failure. After a failure the Buku must
// still be usable: it lists no sheets, and bacaLembar gives an empty optional. Three failures run
// on one object: a path that does not exist, a file with the right extension but the wrong
// content, and an empty path.
void TstImportXLS::fileThatCannotBeOpened()
{
    QTemporaryDir dir;
    ImportXLS::Buku buku;
    QVERIFY(buku.BukaExcel(dir.filePath(QStringLiteral("tidak-ada.xls"))) != 0);
    QVERIFY(!buku.terbuka());
    QVERIFY(buku.daftarLembar().isEmpty());
    QVERIFY(!buku.bacaLembar(0));
    // Not a workbook at all.
    QFile teks(dir.filePath(QStringLiteral("bukan.xls")));
    QVERIFY(teks.open(QIODevice::WriteOnly));
    teks.write("Kode;Nama\nA1;Sabun\n");
    // Closing writes out what QFile still buffers. Without it the reader could meet an empty file,
    // and the test would no longer be about plain text under an .xls name.
    teks.close();
    QVERIFY(buku.BukaExcel(teks.fileName()) != 0);
    QVERIFY(!buku.bacaLembar(0));
    QVERIFY(buku.BukaExcel(QString()) != 0);
}

// One Buku opens two workbooks in turn, with no step between that closes the first. The sheet
// names tell which workbook is listed, and the record B1 tells which one is read, since a.xls has
// a header row and no records.
void TstImportXLS::secondFileReplacesTheFirst()
{
    QTemporaryDir dir;
    testing::XlsWriter a;
    a.setRow(a.addSheet(QStringLiteral("Pertama")), 0, {QStringLiteral("Kode")});
    testing::XlsWriter b;
    const int s = b.addSheet(QStringLiteral("Kedua"));
    b.setRow(s, 0, {QStringLiteral("Kode")});
    b.setRow(s, 1, {QStringLiteral("B1")});
    QVERIFY(a.save(dir.filePath(QStringLiteral("a.xls"))));
    QVERIFY(b.save(dir.filePath(QStringLiteral("b.xls"))));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("a.xls"))), 0);
    QCOMPARE(buku.daftarLembar(), QStringList{QStringLiteral("Pertama")});
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("b.xls"))), 0);
    QCOMPARE(buku.daftarLembar(), QStringList{QStringLiteral("Kedua")});
    QCOMPARE(buku.bacaLembar(0)->nilai(0, 0), QStringLiteral("B1"));
    // A failed open leaves no file open, not the previous one.
    QVERIFY(buku.BukaExcel(dir.filePath(QStringLiteral("c.xls"))) != 0);
    QVERIFY(buku.daftarLembar().isEmpty());
}

void TstImportXLS::fieldsByNameIgnoringCase()
{
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    // The blanks around " kode " are deliberate: the lookup of "Kode" below must find column 1 in
    // spite of them and of the letter case. The rows below it fill two cells, two cells and three,
    // so the records differ in width.
    w.setRow(s, 0, {QStringLiteral("NAMA"), QStringLiteral(" kode "), QStringLiteral("Lain")});
    w.setRow(s, 1, {QStringLiteral("Sabun"), QStringLiteral("A1")});
    w.setRow(s, 2, {QStringLiteral("Sikat"), QStringLiteral("A2")});
    w.setRow(s, 3, {QStringLiteral("Odol"), QStringLiteral("A3"), QStringLiteral("x")});
    QVERIFY(w.save(dir.filePath(QStringLiteral("f.xls"))));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("f.xls"))), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    // QVERIFY leaves the test function when it fails, so the lines after it never dereference an
    // empty optional.
    QVERIFY(l);
    QCOMPARE(l->jumlahBaris(), 3);
    QCOMPARE(l->kolom(QStringLiteral("Kode")), 1);
    QCOMPARE(l->kolom(QStringLiteral("nama")), 0);
    QCOMPARE(l->kolom(QStringLiteral("Alamat")), -1);
    // Records count from 0 and leave out the header: record 2 is the sheet's fourth row, written
    // above with index 3.
    QCOMPARE(l->nilai(2, l->kolom(QStringLiteral("KODE"))), QStringLiteral("A3"));
    // An unknown field gives -1 from kolom, and nilai answers -1 with an empty text. The two calls
    // can therefore be nested without a check between them, as in the line above.
    QCOMPARE(l->nilai(0, -1), QString());
    QVERIFY(!buku.bacaLembar(1));
}

// Each row gives a cell's value and the text that both formats must produce for it. The type
// inside the QVariant matters: 15000 is a number, while "0007" and "15,000" are texts and must
// come back character for character, zeros, comma and outer blanks included.
void TstImportXLS::cellTexts_data()
{
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<QString>("text");
    // Whole numbers keep all their digits. This one has sixteen, so the fifteen significant digits
    // used for fractions would lose the last. It is below 2^53 (9007199254740992), so a double
    // holds it exactly.
    QTest::newRow("16-digit barcode as a number") << QVariant(1234567890123456.0) << "1234567890123456";
    QTest::newRow("13-digit barcode as a number") << QVariant(8992761111111.0) << "8992761111111";
    // This value is beyond the range of a 64-bit integer, about 9.2e18, so its text cannot come
    // from a conversion to one, and it must not appear with an exponent either.
    QTest::newRow("large whole number") << QVariant(1e20) << "100000000000000000000";
    QTest::newRow("whole number (RK)") << QVariant(15000) << "15000";
    QTest::newRow("negative whole number") << QVariant(-5) << "-5";
    QTest::newRow("zero") << QVariant(0.0) << "0";
    QTest::newRow("fraction") << QVariant(12.5) << "12.5";
    // The sum of these doubles is 0.30000000000000004 when written with seventeen digits. Rounded
    // to fifteen significant digits it is 0.3, the text a user expects.
    QTest::newRow("fifteen significant digits") << QVariant(0.1 + 0.2) << "0.3";
    QTest::newRow("small fraction, no exponent") << QVariant(0.00001) << "0.00001";
    QTest::newRow("text keeps its blanks") << QVariant(QStringLiteral("  Sabun Mandi ")) << "  Sabun Mandi ";
    QTest::newRow("text of digits keeps its zeros") << QVariant(QStringLiteral("0007")) << "0007";
    QTest::newRow("text with a comma") << QVariant(QStringLiteral("15,000")) << "15,000";
    QTest::newRow("date") << QVariant(QDate(2023, 9, 14)) << "9/14/2023";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2023, 9, 14), QTime(13, 5, 0)))
                                   << "9/14/2023 1:05:00 PM";
    QTest::newRow("non-ASCII text") << QVariant(QStringLiteral("Kopi Ñ café")) << "Kopi Ñ café";
}

// The same value goes through an .xls and then an .xlsx, read by the same Buku, and both must give
// the one expected text. A change to either reader that alters a cell's text shows up here. The
// names in QFETCH must match the column names of the table.
void TstImportXLS::cellTexts()
{
    QFETCH(QVariant, cell);
    QFETCH(QString, text);
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Nilai"), QStringLiteral("Akhir")});
    w.setRow(s, 1, {cell, QStringLiteral("x")});
    QVERIFY(w.save(dir.filePath(QStringLiteral("c.xls"))));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("c.xls"))), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(l->nilai(0, 0), text);
    // The same cell in the program's own .xlsx reads the same.
    platform::Workbook x;
    x.appendRow({QStringLiteral("Nilai"), QStringLiteral("Akhir")});
    x.appendRow({cell, QStringLiteral("x")});
    QVERIFY(x.save(dir.filePath(QStringLiteral("c.xlsx"))));
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("c.xlsx"))), 0);
    QCOMPARE(buku.bacaLembar(0)->nilai(0, 0), text);
}

// Serial dates count days from 1 = 1/1/1900 and include a 29 February 1900 that never existed, as
// serial 60. The list therefore has 59 (2/28/1900) and 61 (3/1/1900) on either side of it. 366 is
// the last day of 1900, and 73050 is 12/31/2099, the last day on which the reader and the library
// are compared. The two fractional values check the time of day, one of them less than a second
// before midnight.
void TstImportXLS::datesAgreeWithTheLibrary()
{
    // The reader writes the dates itself; the library, reading the file unchanged, agrees up to
    // 2099 (past it the library counts 2100 as a leap year).
    const QList<double> serial = {1, 31, 59, 61, 366, 36526, 45183, 45183.5432, 45183.99999, 73050};
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Tanggal"), QStringLiteral("Waktu")});
    // Each serial is written twice, once with a date format and once with a date and time format,
    // because the number alone does not say which was meant. Row i + 1 of the sheet becomes record
    // i, since row 0 holds the field names.
    for (int i = 0; i < serial.size(); ++i) {
        w.setFormattedCell(s, i + 1, 0, serial.at(i), QStringLiteral("m/d/yyyy"));
        w.setFormattedCell(s, i + 1, 1, serial.at(i), QStringLiteral("m/d/yyyy h:mm:ss"));
    }
    // Enough rows for a stream of ordinary sectors.
    w.setFormattedCell(s, serial.size() + 1, 0, 73110, QStringLiteral("m/d/yyyy"));
    w.setFormattedCell(s, serial.size() + 1, 1, 2958465, QStringLiteral("m/d/yyyy"));
    for (int i = 0; i < 400; ++i)
        w.setRow(s, serial.size() + 2 + i, {QStringLiteral("isi %1").arg(i)});
    const QString path = dir.filePath(QStringLiteral("t.xls"));
    QVERIFY(w.save(path));

    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    const void *h = nullptr;
    QCOMPARE(freexl_open(QFile::encodeName(path).constData(), &h), FREEXL_OK);
    // The library reads cells from the selected worksheet, so the selection has to come before the
    // first freexl_get_cell_value.
    QCOMPARE(freexl_select_active_worksheet(h, 0), FREEXL_OK);
    for (int i = 0; i < serial.size(); ++i) {
        for (unsigned short c = 0; c < 2; ++c) {
            FreeXL_CellValue v;
            QCOMPARE(freexl_get_cell_value(h, unsigned(i + 1), c, &v), FREEXL_OK);
            QVERIFY(v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME);
            const QString teks = QString::fromLatin1(v.value.text_value);
            // The library gives a date as ten characters, yyyy-MM-dd, and a date with a time as a
            // longer text. Adding midnight to the short form lets one pattern parse both.
            const QDateTime t = QDateTime::fromString(teks.size() == 10 ? teks + QStringLiteral(" 00:00:00") : teks,
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // A time appears only if the cell's format has one and it is not midnight. So
            // 45183.5432 reads 9/14/2023 in column 0 and has its time in column 1, while 45183
            // reads 9/14/2023 in both.
            const QString diharapkan = c == 0 || t.time() == QTime(0, 0)
                                           ? Format::tanggal(t.date(), QStringLiteral("M/d/yyyy"))
                                           : Format::tanggal(t, QStringLiteral("M/d/yyyy h:mm:ss AP"));
            QCOMPARE(l->nilai(i, c), diharapkan);
        }
    }
    freexl_close(h);
    // The two extra values were written on the row after the ten serials, sheet row 11, which is
    // record 10, the value of serial.size().
    QCOMPARE(l->nilai(int(serial.size()), 0), QStringLiteral("3/1/2100"));
    QCOMPARE(l->nilai(int(serial.size()), 1), QStringLiteral("12/31/9999")); // no expiry
}

// A cell's number format only decides whether the number is a date, a time, both or a plain
// number; it does not shape the text. "dd/mm/yyyy" still gives month/day/year, and "0.00" still
// gives 12.5 without a padded zero.
void TstImportXLS::numberFormatsOfTheWorkbook_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("day first") << 45183.0 << "dd/mm/yyyy" << "9/14/2023";
    QTest::newRow("month name") << 45183.0 << "d-mmm-yy" << "9/14/2023";
    QTest::newRow("date and time") << 45183.75 << "d-mmm-yy h:mm" << "9/14/2023 6:00:00 PM";
    // A value below one with a time format has no date part, so half a day reads as noon alone.
    // The brackets of an elapsed-hours format must not hide the h inside them.
    QTest::newRow("elapsed hours") << 0.5 << "[h]:mm" << "12:00:00 PM";
    QTest::newRow("time") << 0.25 << "hh:mm:ss" << "6:00:00 AM";
    QTest::newRow("decimals") << 12.5 << "0.00" << "12.5";
    QTest::newRow("currency words") << 15000.0 << "\"Rp\" #,##0" << "15000";
    // Letters between quotes are literal text. If the d of "dus" counted as a day code, 7 would
    // come out as a date in January 1900.
    QTest::newRow("a quoted d is no date") << 7.0 << "0 \"dus\"" << "7";
}

void TstImportXLS::numberFormatsOfTheWorkbook()
{
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Nilai")});
    w.setFormattedCell(s, 1, 0, value, format);
    // Filler that makes the workbook's stream long. A compound file keeps a stream under 4096
    // bytes in a separate area of small sectors, and 400 text rows take it well past that size.
    for (int i = 0; i < 400; ++i)
        w.setRow(s, 2 + i, {QStringLiteral("isi %1").arg(i)});
    QVERIFY(w.save(dir.filePath(QStringLiteral("f.xls"))));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("f.xls"))), 0);
    QCOMPARE(buku.bacaLembar(0)->nilai(0, 0), text);
}

// Semicolons, equals signs and brackets have a meaning in connection strings and queries, but here
// they are only parts of a path and of sheet names. The path must open as it stands and the names
// must come back unchanged. One sheet name begins with the whole of the other, and the record K-2
// proves that position 1 gives the second sheet.
void TstImportXLS::namesWithBracketsAndSemicolonsArePlain()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("toko;DROP TABLE x")));
    const QString path = dir.filePath(QStringLiteral("toko;DROP TABLE x/data;DBQ=lain.xls"));
    testing::XlsWriter w;
    w.setRow(w.addSheet(QStringLiteral("Data] FROM [Sheet1")), 0, {QStringLiteral("Kode")});
    const int kedua = w.addSheet(QStringLiteral("Data]"));
    w.setRow(kedua, 0, {QStringLiteral("Kode")});
    w.setRow(kedua, 1, {QStringLiteral("K-2")});
    QVERIFY(w.save(path));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    QCOMPARE(buku.daftarLembar(), (QStringList{QStringLiteral("Data] FROM [Sheet1"), QStringLiteral("Data]")}));
    QCOMPARE(buku.bacaLembar(0)->jumlahBaris(), 0);
    QCOMPARE(buku.bacaLembar(1)->nilai(0, 0), QStringLiteral("K-2"));
}

void TstImportXLS::blankRowsInsideStayTrailingOnesGo()
{
    QTemporaryDir dir;
    testing::XlsWriter w;
    const int s = w.addSheet(QStringLiteral("Sheet1"));
    w.setRow(s, 0, {QStringLiteral("Kode"), QStringLiteral("Nama")});
    w.setRow(s, 1, {QStringLiteral("A1"), QStringLiteral("Satu")});
    // Row 2 is skipped, not written as empty. The reader has to notice the gap and keep a blank
    // record for it, so that A3 stays record 2 and the records still match the sheet's rows.
    w.setRow(s, 3, {QStringLiteral("A3"), QStringLiteral("Tiga")});
    QVERIFY(w.save(dir.filePath(QStringLiteral("b.xls"))));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("b.xls"))), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QCOMPARE(l->jumlahBaris(), 3);
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as a separator between the arguments of QCOMPARE.
    QCOMPARE(rekaman(*l, 1), (QStringList{QString(), QString()}));
    // A header row alone gives no records.
    testing::XlsWriter h;
    h.setRow(h.addSheet(QStringLiteral("Sheet1")), 0, {QStringLiteral("Kode")});
    QVERIFY(h.save(dir.filePath(QStringLiteral("h.xls"))));
    QCOMPARE(buku.BukaExcel(dir.filePath(QStringLiteral("h.xls"))), 0);
    QCOMPARE(buku.bacaLembar(0)->jumlahBaris(), 0);
}

// The Lembar is filled by hand, so the preview is tested without a file. The output follows the
// order of the definition, not of the sheet: kode and Nama come first although they are third and
// fourth here, KETERANGAN goes last, Lain is dropped, and a field the sheet lacks gives an empty
// text.
void TstImportXLS::previewTakesFieldsInColumnOrder()
{
    // Fields in another order and letter case, one missing, one extra.
    ImportXLS::Lembar l;
    l.namaKolom = {QStringLiteral("KETERANGAN"), QStringLiteral("Lain"), QStringLiteral("kode"), QStringLiteral("Nama")};
    l.baris = platform::ListRows::from({{QStringLiteral("ket"), QStringLiteral("x"), QStringLiteral("S1"), QStringLiteral("Sumber")}});
    const DefinisiImport::Definisi &d = DefinisiImport::definisi(DefinisiImport::Sasaran::Suplier);
    const std::optional<platform::ListRows> p = DefinisiImport::pratinjau(l, d);
    QVERIFY(p);
    QCOMPARE(p->size(), 1);
    // The row number first, as the preview list keeps it.
    QCOMPARE(p->row(0), (QStringList{QStringLiteral("1"), QStringLiteral("S1"), QStringLiteral("Sumber"), QString(),
                                     QString(), QString(), QString(), QString(), QStringLiteral("ket")}));
}

// An invalid QDate is the answer for any text that is refused. Month/day is the normal reading, so
// 1/2/25 is 2 January; the day comes first only where the first number cannot be a month, as in
// 14/9/2023. 2/30/2023 fits neither order. A bare number is refused too, although 45183 is the
// serial of a date.
void TstImportXLS::regionalDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("month/day/year") << "9/14/2023" << QDate(2023, 9, 14);
    QTest::newRow("with a time") << "9/14/2023 1:05:00 PM" << QDate(2023, 9, 14);
    QTest::newRow("two-digit year") << "1/2/25" << QDate(2025, 1, 2);
    QTest::newRow("two-digit year, last century") << "1/2/85" << QDate(1985, 1, 2);
    QTest::newRow("day first when the month cannot be") << "14/9/2023" << QDate(2023, 9, 14);
    QTest::newRow("sortable") << "2023-09-14" << QDate(2023, 9, 14);
    QTest::newRow("month name") << "14 September 2023" << QDate(2023, 9, 14);
    QTest::newRow("short month name") << "14-Sep-2023" << QDate(2023, 9, 14);
    QTest::newRow("month first") << "September 14, 2023" << QDate(2023, 9, 14);
    QTest::newRow("blanks around") << "  12/31/2027 " << QDate(2027, 12, 31);
    QTest::newRow("a word") << "besok" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("no such day") << "2/30/2023" << QDate();
    QTest::newRow("a number") << "45183" << QDate();
    QTest::newRow("two parts") << "9/14" << QDate();
    QTest::newRow("Indonesian month") << "14 Agustus 2023" << QDate();
}

void TstImportXLS::regionalDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(Tanggal::bacaRegional(text), date);
}

// Only a blank starts a new word, so the letters after an apostrophe or a hyphen stay small. The
// other letters of a word are lowered (MANDI gives Mandi), and runs of blanks keep their length.
void TstImportXLS::properCase()
{
    QCOMPARE(Teks::hurufAwalBesar(QStringLiteral("sabun MANDI")), QStringLiteral("Sabun Mandi"));
    QCOMPARE(Teks::hurufAwalBesar(QStringLiteral("  dua  spasi")), QStringLiteral("  Dua  Spasi"));
    QCOMPARE(Teks::hurufAwalBesar(QStringLiteral("o'neil-x")), QStringLiteral("O'neil-x"));
    QCOMPARE(Teks::hurufAwalBesar(QString()), QString());
}

void TstImportXLS::xlsxOfAnotherWriter()
{
    // Shared strings with runs and a phonetic guide, inline strings, numbers, logical values,
    // a formula's text, an error, dates by a format of the workbook's own and by the built-in
    // ones, cells without references, a missing row, and sheets listed in the workbook's order,
    // not their parts' (the first sheet is sheet2.xml).
    const QByteArray bersama =
        "<si><t>Kode</t></si><si><t>Nama</t></si>"
        "<si><r><rPr><b/></rPr><t>Sabun </t></r><r><t xml:space=\"preserve\">Mandi</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>sa</t></rPh></si>"
        "<si><t xml:space=\"preserve\">  0007 </t></si>"
        "<si><t>Caf&#233; &amp; Teh</t></si>";
    // A cell's s attribute is a position in cellXfs, counted from 0, and not a format number. So
    // s="1" leads to the workbook's own format 164, s="2" and s="3" to the built-in date formats
    // 14 and 22, and s="4" to format 2, which is a plain decimal.
    const QByteArray gaya = "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy;@\"/></numFmts>"
                            "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\" applyNumberFormat=\"1\"/>"
                            "<xf numFmtId=\"14\"/><xf numFmtId=\"22\"/><xf numFmtId=\"2\"/></cellXfs>";
    // With t="s" the value is a position in the shared strings, counted from 0: A2 holds 3, the
    // text "  0007 ", and B2 holds 2, the two runs joined without the phonetic text. In row 4 the
    // first two cells have no reference and take columns A and B, then D4 skips C. The results
    // below depend on these positions, so a new shared string belongs at the end.
    const QByteArray data =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>Tanggal</t></is></c><c r=\"D1\" t=\"inlineStr\"><is><t>Nilai</t></is></c>"
        "<c r=\"E1\" t=\"inlineStr\"><is><t>Benar</t></is></c><c r=\"F1\" t=\"inlineStr\"><is><t>Rumus</t></is></c>"
        "<c r=\"G1\" t=\"inlineStr\"><is><t>Salah</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" t=\"s\"><v>2</v></c><c r=\"C2\" s=\"1\"><v>45183</v></c>"
        "<c r=\"D2\"><v>1234567890123456</v></c><c r=\"E2\" t=\"b\"><v>1</v></c>"
        "<c r=\"F2\" t=\"str\"><f>A2&amp;\"x\"</f><v>ok</v></c><c r=\"G2\" t=\"e\"><v>#N/A</v></c></row>"
        "<row r=\"4\"><c t=\"inlineStr\"><is><t>B4</t></is></c><c t=\"s\"><v>4</v></c>"
        "<c r=\"D4\" s=\"3\"><v>45183.5</v></c><c r=\"E4\" t=\"b\"><v>0</v></c></row>"
        "<row r=\"5\"><c r=\"C5\" s=\"2\"><v>73110</v></c><c r=\"D5\" s=\"4\"><v>0.1</v></c></row>"
        "<row r=\"9\"><c r=\"A9\" s=\"1\"/></row>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lain.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("Data"), data},
                                                           {QStringLiteral("Kedua"), "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Kode</t></is></c></row>"}},
                                                          bersama, gaya)));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    QCOMPARE(buku.daftarLembar(), (QStringList{QStringLiteral("Data"), QStringLiteral("Kedua")}));
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(l->namaKolom, (QStringList{"Kode", "Nama", "Tanggal", "Nilai", "Benar", "Rumus", "Salah"}));
    QCOMPARE(l->jumlahBaris(), 4); // the styled empty cell of row 9 is no record
    // A logical value reads as 1 or 0, a formula gives its stored result and an error gives an
    // empty text. The shared string keeps its outer blanks.
    QCOMPARE(rekaman(*l, 0), (QStringList{"  0007 ", "Sabun Mandi", "9/14/2023", "1234567890123456", "1", "ok", ""}));
    QCOMPARE(rekaman(*l, 1), QStringList(7)); // row 3 is not in the file
    QCOMPARE(rekaman(*l, 2), (QStringList{"B4", "Café & Teh", "", "9/14/2023 12:00:00 PM", "0", "", ""}));
    QCOMPARE(rekaman(*l, 3), (QStringList{"", "", "3/1/2100", "0.1", "", "", ""}));
    QCOMPARE(buku.bacaLembar(1)->namaKolom, QStringList{QStringLiteral("Kode")});
    QCOMPARE(buku.bacaLembar(1)->jumlahBaris(), 0);
    QVERIFY(!buku.bacaLembar(2));
}

void TstImportXLS::xlsxDateSystemsAndSparseRows()
{
    // The 1904 date system, dates written as text (cell kind "d"), a time of day, rows and cells
    // without references, and an absolute part name in the relationships.
    const QByteArray gaya = "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"21\"/></cellXfs>";
    // Without references, rows and cells take their places by counting on from the one before. In
    // the 1904 system serial 0 is 1/1/1904. The 0.75 has a time format, so it reads as 6:00:00 PM
    // with no date.
    const QByteArray data = "<row><c t=\"inlineStr\"><is><t>A</t></is></c><c t=\"inlineStr\"><is><t>B</t></is></c></row>"
                            "<row><c s=\"1\"><v>0</v></c><c t=\"d\"><v>2024-02-29</v></c></row>"
                            "<row><c s=\"2\"><v>0.75</v></c><c t=\"d\"><v>2024-02-29T13:05:00</v></c></row>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1904.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"), data}}, {}, gaya, true), true));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(rekaman(*l, 0), (QStringList{"1/1/1904", "2/29/2024"}));
    QCOMPARE(rekaman(*l, 1), (QStringList{"6:00:00 PM", "2/29/2024 1:05:00 PM"}));
}

// This covers the whole way round: template, save, read, preview. Row 0 of the book holds the
// field names, so the entries start at row 1. The barcode is a text in one record and a number in
// the other, and both must keep all their digits.
void TstImportXLS::xlsxTemplateFilledAndRead()
{
    // The program's own template, filled as the operator would and saved as it is.
    const DefinisiImport::Definisi &d = DefinisiImport::definisi(DefinisiImport::Sasaran::Barang);
    platform::Workbook book;
    DefinisiImport::isiTemplate(book, d);
    book.setCell(1, 0, QStringLiteral("8992761111111"));
    book.setCell(1, 1, QStringLiteral("Sabun Mandi"));
    book.setCell(1, 4, 1500);
    book.setCell(1, 5, 2250.5);
    book.setCell(1, 10, QDate(2027, 12, 31));
    book.setCell(2, 0, 1234567890123456.0);
    book.setCell(2, 1, QStringLiteral("Odol"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TemplateMASTERBARANG.xlsx"));
    QVERIFY(book.save(path));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    QCOMPARE(buku.daftarLembar(), QStringList{QStringLiteral("Sheet1")});
    const std::optional<platform::ListRows> p = DefinisiImport::pratinjau(*buku.bacaLembar(0), d);
    QVERIFY(p);
    QCOMPARE(p->size(), 2);
    // After the row number.
    QCOMPARE(p->row(0).mid(1, 2), (QStringList{"8992761111111", "Sabun Mandi"}));
    // The preview puts the row number first, so template column k is preview column k + 1: the
    // prices set in columns 4 and 5 are found at 5 and 6.
    QCOMPARE(p->row(0).mid(5, 2), (QStringList{"1500", "2250.5"}));
    // Checking the field's name ties column 10 of the template to Expired. If the definition's
    // order changes, the failure appears here and not as a puzzling date below.
    QCOMPARE(d.kolom.at(10).field, QStringLiteral("Expired"));
    QCOMPARE(p->text(0, 11), QStringLiteral("12/31/2027"));
    QCOMPARE(p->row(1).mid(0, 3), (QStringList{"2", "1234567890123456", "Odol"}));
}

void TstImportXLS::numberCellsThatHoldNoNumber()
{
    // A number cell of an .xlsx beyond a double, or NaN or infinity, keeps its own text; one of
    // the older format holds the bits of such a number, which give a text of their own. Each is
    // a text the codec refuses as a number: an import does not read it as 0.
    const QStringList v = {"1e309", "NaN", "inf", "-INF", "abc"};
    QByteArray data = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Nilai</t></is></c></row>";
    // Row 1 holds the field name, so value i goes to row i + 2 and comes back as record i.
    for (int i = 0; i < v.size(); ++i)
        data += "<row r=\"" + QByteArray::number(i + 2) + "\"><c><v>" + v.at(i).toLatin1() + "</v></c></row>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("n.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"), data}})));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(l->jumlahBaris(), int(v.size()));
    for (int i = 0; i < v.size(); ++i)
        QCOMPARE(l->nilai(i, 0), v.at(i));
    QCOMPARE(ImportXLS::teksAngka(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
    QCOMPARE(ImportXLS::teksAngka(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
    QCOMPARE(ImportXLS::teksAngka(-std::numeric_limits<double>::infinity()), QStringLiteral("-inf"));
    // The texts above are of use only if the number check refuses them. Were one accepted, a
    // damaged cell could enter an import as a number.
    for (const QString &t : {QStringLiteral("1e309"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("-inf")})
        QVERIFY2(Angka::periksaKetikan(t) != Angka::Ketikan::Sah, qPrintable(t));
}

void TstImportXLS::aCellLongerThanACellHoldsIsCut()
{
    // The table keeps a cell of up to one character more than a cell holds, the first ones of a
    // longer cell (never half of a character beyond the basic plane), field names included.
    const int paling = int(ImportXLS::PanjangSel);
    const QString emoji = QString::fromUtf8("\U0001F600");
    // Each pair holds the text written and the text expected. Lengths count UTF-16 units, not
    // bytes: é takes two bytes in UTF-8 but is cut at the same length as a plain letter. The emoji
    // takes two units, so the x in the last pair shifts every emoji by one. With an odd limit, the
    // cut at paling + 1 would then fall inside an emoji, and that emoji has to go entirely.
    const QList<std::pair<QString, QString>> sel = {
        {QString(paling, u'a'), QString(paling, u'a')},
        {QString(paling + 1, u'b'), QString(paling + 1, u'b')},
        {QString(100000, u'c'), QString(paling + 1, u'c')},
        {QString(40000, u'\u00e9'), QString(paling + 1, u'\u00e9')},
        {emoji.repeated(20000), emoji.repeated((paling + 1) / 2)},
        {u'x' + emoji.repeated(20000), u'x' + emoji.repeated(paling / 2)},
    };
    auto inline_ = [](const QString &t) -> QByteArray { return "<c t=\"inlineStr\"><is><t>" + t.toUtf8() + "</t></is></c>"; };
    // The second field name is also too long, since names pass through the same limit as the
    // records.
    QByteArray data = "<row r=\"1\">" + inline_(QStringLiteral("Teks")) + inline_(QString(40000, u'N')) + "</row>";
    for (int i = 0; i < sel.size(); ++i)
        data += "<row r=\"" + QByteArray::number(i + 2) + "\">" + inline_(sel.at(i).first) + "</row>";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("panjang.xlsx"));
    QVERIFY(testing::tulisPaket(path, testing::bagianBuku({{QStringLiteral("S"), data}})));
    ImportXLS::Buku buku;
    QCOMPARE(buku.BukaExcel(path), 0);
    const std::optional<ImportXLS::Lembar> l = buku.bacaLembar(0);
    QVERIFY(l);
    QCOMPARE(l->namaKolom, (QStringList{QStringLiteral("Teks"), QString(paling + 1, u'N')}));
    QCOMPARE(l->jumlahBaris(), int(sel.size()));
    for (int i = 0; i < sel.size(); ++i)
        QCOMPARE(l->nilai(i, 0), sel.at(i).second);
}

// The class is defined in this source file and not in a header, so the output of moc has to be
// included below, after the class definition.
QTEST_MAIN(TstImportXLS)
#include "tst_importxls.moc"
