// A typed or imported date with a year of one or two digits, read as the English (United States)
// regional rules read it: 0 to 29 in this century, 30 to 99 in the last. The edges of that
// window in each written form; a year of three or four digits is taken as it is.
#include "common/Tanggal.h"

#include <QtTest>

class TstTanggal : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tahunDuaAngka_data();
    void tahunDuaAngka();
};

void TstTanggal::tahunDuaAngka_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QDate>("tanggal");
    QTest::newRow("00") << "1/2/00" << QDate(2000, 1, 2);
    QTest::newRow("one digit") << "1/2/5" << QDate(2005, 1, 2);
    QTest::newRow("29, the last of this century") << "1/2/29" << QDate(2029, 1, 2);
    QTest::newRow("30, the first of the last") << "1/2/30" << QDate(1930, 1, 2);
    QTest::newRow("99") << "1/2/99" << QDate(1999, 1, 2);
    QTest::newRow("day first, 29") << "14/9/29" << QDate(2029, 9, 14);
    QTest::newRow("day first, 30") << "14/9/30" << QDate(1930, 9, 14);
    QTest::newRow("month name, 29") << "2-Jan-29" << QDate(2029, 1, 2);
    QTest::newRow("month name, 30") << "2 January 30" << QDate(1930, 1, 2);
    QTest::newRow("month first, 30") << "January 2, 30" << QDate(1930, 1, 2);
    QTest::newRow("four digits as written") << "1/2/1929" << QDate(1929, 1, 2);
    QTest::newRow("four digits, 2030") << "1/2/2030" << QDate(2030, 1, 2);
    QTest::newRow("three digits are no year") << "1/2/030" << QDate();
}

void TstTanggal::tahunDuaAngka()
{
    QFETCH(QString, teks);
    QFETCH(QDate, tanggal);
    QCOMPARE(Tanggal::bacaRegional(teks), tanggal);
}

QTEST_GUILESS_MAIN(TstTanggal)
#include "tst_tanggal.moc"
