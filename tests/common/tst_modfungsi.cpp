// Small shared helpers: amounts in words, clearing an operator's scratch rows, reading a small
// text file and the home page's clock text.
#include "common/ModFungsi.h"
#include "db/HapusDataOperator.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QtTest>

// Checks four helpers against fixed expectations: an amount spelled out in Indonesian, the
// deletion of one operator's rows from a table, a text file read with its line breaks made
// uniform, and a date and time as text. Where a test has a table, its _data slot fills the rows
// and Qt Test runs the slot of the same name once per row, so the column names and types given to
// addColumn must match those fetched. The tests on rows and files build their own database or
// folder inside the test function, so nothing stored carries over from one run to the next.
class TstModFungsi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void terbilang_data();
    void terbilang();
    void hapusDataOperator();
    void hapusDataOperatorTabelLain_data();
    void hapusDataOperatorTabelLain();
    void bacaFileTeks_data();
    void bacaFileTeks();
    void bacaFileTeksGagal();
    void hariTanggalJam_data();
    void hariTanggalJam();
};

void TstModFungsi::terbilang_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("kata");
    // Zero has no word here: the result is empty text, the same as for amounts out of range.
    QTest::newRow("0") << 0.0 << "";
    QTest::newRow("1") << 1.0 << "Satu";
    QTest::newRow("10") << 10.0 << "Sepuluh";
    QTest::newRow("11") << 11.0 << "Sebelas";
    QTest::newRow("12") << 12.0 << "Dua Belas";
    QTest::newRow("19") << 19.0 << "Sembilan Belas";
    QTest::newRow("20") << 20.0 << "Dua Puluh";
    QTest::newRow("21") << 21.0 << "Dua Puluh Satu";
    QTest::newRow("99") << 99.0 << "Sembilan Puluh Sembilan";
    // One hundred and one thousand take the fused forms "Seratus" and "Seribu", while a million
    // and a milyar keep "Satu". The fused form also holds behind a larger group, as in 1,001,000.
    QTest::newRow("100") << 100.0 << "Seratus";
    QTest::newRow("110") << 110.0 << "Seratus Sepuluh";
    QTest::newRow("111") << 111.0 << "Seratus Sebelas";
    QTest::newRow("115") << 115.0 << "Seratus Lima Belas";
    QTest::newRow("200") << 200.0 << "Dua Ratus";
    QTest::newRow("234") << 234.0 << "Dua Ratus Tiga Puluh Empat";
    QTest::newRow("1,000") << 1000.0 << "Seribu";
    QTest::newRow("1,001") << 1001.0 << "Seribu Satu";
    QTest::newRow("2,000") << 2000.0 << "Dua Ribu";
    QTest::newRow("11,000") << 11000.0 << "Sebelas Ribu";
    QTest::newRow("12,500") << 12500.0 << "Dua Belas Ribu Lima Ratus";
    QTest::newRow("100,000") << 100000.0 << "Seratus Ribu";
    QTest::newRow("150,000") << 150000.0 << "Seratus Lima Puluh Ribu";
    QTest::newRow("1,000,000") << 1000000.0 << "Satu Juta";
    QTest::newRow("1,001,000") << 1001000.0 << "Satu Juta Seribu";
    QTest::newRow("2,000,500") << 2000500.0 << "Dua Juta Lima Ratus";
    QTest::newRow("1,500,250") << 1500250.0 << "Satu Juta Lima Ratus Ribu Dua Ratus Lima Puluh";
    QTest::newRow("1,000,000,000") << 1e9 << "Satu Milyar";
    QTest::newRow("2,147,483,647")
        << 2147483647.0
        << "Dua Milyar Seratus Empat Puluh Tujuh Juta Empat Ratus Delapan Puluh Tiga Ribu Enam Ratus Empat Puluh Tujuh";
    // The upper limit applies to the rounded amount: .4999 still rounds down to 2,147,483,647 and
    // is spelled out, while .5 rounds up to 2,147,483,648 and gives empty text.
    QTest::newRow("2,147,483,647.4999") << 2147483647.4999 << QStringLiteral(
        "Dua Milyar Seratus Empat Puluh Tujuh Juta Empat Ratus Delapan Puluh Tiga Ribu Enam Ratus Empat Puluh Tujuh");
    QTest::newRow("2,147,483,647.5") << 2147483647.5 << "";
    QTest::newRow("2,147,483,648") << 2147483648.0 << "";
    QTest::newRow("huge") << 1e300 << "";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "";
    // Fractions: up to 11 the whole part, above it the rounded amount.
    QTest::newRow("5.75") << 5.75 << "Lima";
    // The whole part is 0, so this ends as empty text like zero itself.
    QTest::newRow("0.5") << 0.5 << "";
    QTest::newRow("11.4") << 11.4 << "Sebelas";
    // Just above 11 rounding takes over: 11.4 becomes 11, but 11.5 becomes 12. A half goes to the
    // even neighbour, so 12.5 also gives 12 and 13.5 gives 14.
    QTest::newRow("11.5 between rows") << 11.5 << "Dua Belas";
    QTest::newRow("12.5 half to even") << 12.5 << "Dua Belas";
    QTest::newRow("13.5 half to even") << 13.5 << "Empat Belas";
    QTest::newRow("19.7 between rows") << 19.7 << "Dua Puluh";
    QTest::newRow("99.5 between rows") << 99.5 << "Seratus";
    QTest::newRow("111.5 after Seratus") << 111.5 << "Seratus Dua Belas";
    QTest::newRow("12,345.75") << 12345.75 << "Dua Belas Ribu Tiga Ratus Empat Puluh Enam";
    // Rounding has to come before the split into groups: 12,999.75 becomes 13,000, which changes
    // the thousands and leaves no hundreds to name.
    QTest::newRow("12,999.75 carries") << 12999.75 << "Tiga Belas Ribu";
    QTest::newRow("29.6 carries") << 29.6 << "Tiga Puluh";
    QTest::newRow("fifth decimal dropped") << 12.00004 << "Dua Belas";
    // Below zero: "Minus" and the words of the size.
    QTest::newRow("-5,000") << -5000.0 << "Minus Lima Ribu";
    // The size has no words, so "Minus" must not appear alone.
    QTest::newRow("-0.4") << -0.4 << "";
    // This value fits a signed 32-bit integer, but its size, 2,147,483,648, is one past the limit,
    // so the result is empty.
    QTest::newRow("-2,147,483,648") << -2147483648.0 << "";
}

void TstModFungsi::terbilang()
{
    QFETCH(double, nilai);
    QFETCH(QString, kata);
    const QString hasil = ModFungsi::Terbilang(nilai);
    QCOMPARE(hasil, kata);
    // An empty group, such as the missing thousands in 2,000,500, must leave neither a double
    // blank nor one at either end.
    QVERIFY(!hasil.contains(QLatin1String("  ")));
    QCOMPARE(hasil.trimmed(), hasil);
}

namespace {
void tambahKeranjang(const QString &op, const QString &kode)
{
    posting::tambah(QStringLiteral("TempKasir"), {{QStringLiteral("a"), kode}, {QStringLiteral("Operator"), op}});
}

// The entries of nilai fill the ? marks of sql in order.
int jumlah(const QString &sql, const QVariantList &nilai = {})
{
    return db::scalar(sql, nilai).toInt();
}
} // namespace

void TstModFungsi::hapusDataOperator()
{
    // Must exist before the first insert; the counts below rely on TempKasir starting empty.
    testing::TestDatabase database;
    tambahKeranjang(QStringLiteral("Budi"), QStringLiteral("B1"));
    tambahKeranjang(QStringLiteral("Budi"), QStringLiteral("B2"));
    tambahKeranjang(QStringLiteral("Ani"), QStringLiteral("A1"));
    tambahKeranjang(QStringLiteral("O'Neil"), QStringLiteral("O1"));
    // Pasted between quotes, this name would turn the condition into Operator = 'x' OR '1'='1',
    // true for each row, and the count further down would be 0 instead of 2.
    tambahKeranjang(QStringLiteral("x' OR '1'='1"), QStringLiteral("X1"));

    // An operator without rows deletes nothing.
    db::HapusDataOperator(QStringLiteral("TempKasir"), QStringLiteral("Citra"));
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir")), 5);

    // Both of Budi's rows go in one call, 5 - 2 = 3, and Ani's row is looked up by name to show
    // that the right ones went.
    db::HapusDataOperator(QStringLiteral("TempKasir"), QStringLiteral("Budi"));
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir")), 3);
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir WHERE Operator = ?"), {QStringLiteral("Ani")}), 1);

    // A name is a value, never part of the statement.
    db::HapusDataOperator(QStringLiteral("TempKasir"), QStringLiteral("x' OR '1'='1"));
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir")), 2);
    // The table name matches without regard to letter case, and the quote inside the operator's
    // name does not end the value early.
    db::HapusDataOperator(QStringLiteral("tempkasir"), QStringLiteral("O'Neil"));
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir")), 1);
}

void TstModFungsi::hapusDataOperatorTabelLain_data()
{
    QTest::addColumn<QString>("tabel");
    QTest::newRow("no Operator column") << "MASTERBARANG";
    // A real table of SQLite itself, yet still refused as a target.
    QTest::newRow("not in the schema") << "sqlite_master";
    QTest::newRow("statement in the name") << "TempKasir; DROP TABLE TempKasir";
    QTest::newRow("empty") << "";
}

void TstModFungsi::hapusDataOperatorTabelLain()
{
    QFETCH(QString, tabel);
    testing::TestDatabase database;
    // The row belongs to the same operator that is passed below, so a deletion reaching TempKasir
    // by mistake would show in the count.
    tambahKeranjang(QStringLiteral("Budi"), QStringLiteral("B1"));
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("K")}});
    db::HapusDataOperator(tabel, QStringLiteral("Budi"));
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM TempKasir")), 1);
    QCOMPARE(jumlah(QStringLiteral("SELECT COUNT(*) FROM MASTERBARANG")), 1);
}

void TstModFungsi::bacaFileTeks_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("teks");
    // No line at all, so no line break is added; any other content ends in exactly one CR LF after
    // its last line.
    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("two lines, no break at the end") << QByteArray("Toko\r\nMaju") << "Toko\r\nMaju\r\n";
    QTest::newRow("CR LF read back byte for byte") << QByteArray("Toko\r\nMaju\r\n") << "Toko\r\nMaju\r\n";
    QTest::newRow("CR alone") << QByteArray("a\rb") << "a\r\nb\r\n";
    QTest::newRow("LF alone") << QByteArray("a\nb\n") << "a\r\nb\r\n";
    QTest::newRow("empty lines") << QByteArray("a\r\n\r\nb") << "a\r\n\r\nb\r\n";
    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9") << QStringLiteral("Caf\u00e9\r\n");
    // E9 followed by a blank is not valid UTF-8, so the bytes are read as Windows-1252, where E9
    // is e acute and 80 is the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xe9 \x80") << QStringLiteral("Caf\u00e9 \u20ac\r\n");
}

void TstModFungsi::bacaFileTeks()
{
    QFETCH(QByteArray, isi);
    QFETCH(QString, teks);
    testing::TempProgramFolder folder;
    folder.writeFile(QStringLiteral("Judul.ini"), isi);
    const std::optional<QString> hasil = ModFungsi::BacaFileTeks(folder.file(QStringLiteral("Judul.ini")));
    // An empty file still yields a value, which is how it differs from a failed read. QVERIFY
    // leaves the function on failure, so the dereference below is reached only with a value.
    QVERIFY(hasil.has_value());
    QCOMPARE(*hasil, teks);
}

void TstModFungsi::bacaFileTeksGagal()
{
    testing::TempProgramFolder folder;
    // A missing file, a folder and an empty path each give no value rather than empty text.
    QVERIFY(!ModFungsi::BacaFileTeks(folder.file(QStringLiteral("tidak-ada.ini"))).has_value());
    QVERIFY(!ModFungsi::BacaFileTeks(folder.path()).has_value());
    QVERIFY(!ModFungsi::BacaFileTeks(QString()).has_value());
}

void TstModFungsi::hariTanggalJam_data()
{
    QTest::addColumn<QDateTime>("waktu");
    QTest::addColumn<QString>("teks");
    QTest::newRow("Thursday afternoon") << QDateTime(QDate(2023, 8, 24), QTime(14, 5)) << "Kamis, 24-08-2023 14:05";
    QTest::newRow("Sunday morning") << QDateTime(QDate(2024, 1, 7), QTime(9, 30)) << "Minggu, 07-01-2024 09:30";
    QTest::newRow("Sunday evening, 24 hours") << QDateTime(QDate(2024, 1, 7), QTime(21, 30))
                                              << "Minggu, 07-01-2024 21:30";
    // Seconds are cut off, not rounded: 00:00:59 stays 00:00.
    QTest::newRow("Monday midnight") << QDateTime(QDate(2024, 1, 8), QTime(0, 0, 59)) << "Senin, 08-01-2024 00:00";
    QTest::newRow("Tuesday") << QDateTime(QDate(2024, 1, 9), QTime(12, 0)) << "Selasa, 09-01-2024 12:00";
    QTest::newRow("Wednesday") << QDateTime(QDate(2024, 1, 10), QTime(23, 59)) << "Rabu, 10-01-2024 23:59";
    QTest::newRow("Friday") << QDateTime(QDate(2024, 1, 12), QTime(7, 1)) << "Jumat, 12-01-2024 07:01";
    QTest::newRow("Saturday") << QDateTime(QDate(2024, 1, 13), QTime(18, 45)) << "Sabtu, 13-01-2024 18:45";
}

void TstModFungsi::hariTanggalJam()
{
    QFETCH(QDateTime, waktu);
    QFETCH(QString, teks);
    QCOMPARE(ModFungsi::HariTanggalJam(waktu), teks);
    // The machine's locale plays no part.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ModFungsi::HariTanggalJam(waktu), teks);
    // The default locale belongs to the whole process; left at German, it would also apply to the
    // first comparison of the next row.
    QLocale::setDefault(QLocale::c());
}

// Runs the tests under QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstModFungsi)
#include "tst_modfungsi.moc"
