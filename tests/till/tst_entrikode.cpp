// The code box's entry rule: code, quantity "*" code, blanks, long codes, the two quantity forms
// and the bounds a cart line can hold.
#include "till/EntriKode.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Each slot with a _data partner runs once per row of the table that partner fills. QFETCH finds a
// column by name and type, so renaming a column means renaming it in both slots.
class TstEntriKode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entri_data();
    void entri();
    void batas_data();
    void batas();
    void jumlahMeluap_data();
    void jumlahMeluap();
};

void TstEntriKode::entri_data()
{
    QTest::addColumn<QString>("entri");
    QTest::addColumn<QString>("kode");
    QTest::addColumn<double>("jumlahBaris");
    QTest::addColumn<double>("jumlahBulat");
    QTest::newRow("bare code") << "ABC" << "ABC" << 1.0 << 1.0;
    QTest::newRow("quantity prefix") << "3*ABC" << "ABC" << 3.0 << 3.0;
    // The blanks before 12 and on both sides of ABC drop out, so the entry reads the same as
    // "12*ABC".
    QTest::newRow("blanks around and after the star") << "  12*  ABC  " << "ABC" << 12.0 << 12.0;
    QTest::newRow("blank inside the quantity") << "1 2*ABC" << "ABC" << 12.0 << 12.0;
    // The quantity has two readings: the line quantity keeps 2.5, while the whole one rounds half
    // to even, giving 2 here and 4 for the 3.5 in the next row.
    QTest::newRow("fraction: box and stock check see 2") << "2.5*ABC" << "ABC" << 2.5 << 2.0;
    QTest::newRow("fraction rounds to even") << "3.5*ABC" << "ABC" << 3.5 << 4.0;
    QTest::newRow("no quantity before the star") << "*ABC" << "ABC" << 0.0 << 0.0;
    QTest::newRow("letters before the star") << "abc*ABC" << "ABC" << 0.0 << 0.0;
    QTest::newRow("negative") << "-1*ABC" << "ABC" << -1.0 << -1.0;
    // Reading stops at the comma, so "1,5" counts as 1, neither 1.5 nor 15.
    QTest::newRow("thousands comma ends the number") << "1,5*ABC" << "ABC" << 1.0 << 1.0;
    QTest::newRow("second star stays in the code") << "2*AB*C" << "AB*C" << 2.0 << 2.0;
    // Without a star the quantity is 1 even if nothing was typed, whereas a star with nothing
    // before it gives 0.
    QTest::newRow("empty") << "" << "" << 1.0 << 1.0;
    QTest::newRow("blanks only") << "   " << "" << 1.0 << 1.0;
    QTest::newRow("only a star") << "*" << "" << 0.0 << 0.0;
    QTest::newRow("long code after a star is cut to 30")
        << "2*123456789012345678901234567890XYZ" << "123456789012345678901234567890" << 2.0 << 2.0;
    QTest::newRow("long code without a star stays whole")
        << "123456789012345678901234567890XYZ" << "123456789012345678901234567890XYZ" << 1.0 << 1.0;
    QTest::newRow("blanks inside the 30 are trimmed after the cut")
        << "1*   ABC" << "ABC" << 1.0 << 1.0;
    QTest::newRow("name fragment with a quantity") << "2*soap" << "soap" << 2.0 << 2.0;
}

void TstEntriKode::entri()
{
    QFETCH(QString, entri);
    QFETCH(QString, kode);
    QFETCH(double, jumlahBaris);
    QFETCH(double, jumlahBulat);
    QCOMPARE(EntriKode::LihatKodeBarang(entri), kode);
    // QCOMPARE allows doubles a small relative tolerance, but an expected 0 matches nothing except
    // 0.
    QCOMPARE(EntriKode::LihatJumlahBeli(entri), jumlahBaris);
    QCOMPARE(EntriKode::LihatJumlahBulat(entri), jumlahBulat);
}

void TstEntriKode::batas_data()
{
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<bool>("dalam");
    QTest::newRow("largest") << 32767.0 << true;
    // The bound applies to the rounded quantity: 32767.4 becomes 32767, the largest signed 16-bit
    // value, and passes.
    QTest::newRow("rounds down into range") << 32767.4 << true;
    QTest::newRow("one more") << 32768.0 << false;
    QTest::newRow("smallest") << -32768.0 << true;
    QTest::newRow("one less") << -32769.0 << false;
    QTest::newRow("huge") << 1e12 << false;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << false;
}

void TstEntriKode::batas()
{
    QFETCH(double, jumlah);
    QFETCH(bool, dalam);
    QCOMPARE(EntriKode::JumlahDalamBatas(jumlah), dalam);
}

// A quantity too large to read is refused like any out of range, never taken as 0; the item
// picker writes it back as it was typed, so the chosen code is refused too.
void TstEntriKode::jumlahMeluap_data()
{
    QTest::addColumn<QString>("entri");
    QTest::addColumn<double>("jumlah");
    QTest::addColumn<QString>("awalan");
    const double tak = std::numeric_limits<double>::infinity();
    // The largest double is about 1.8e308, so 1e309 reads as infinity, which the range check then
    // refuses.
    QTest::newRow("1e309") << "1e309*BRG0001" << tak << "1e309";
    QTest::newRow("9d999") << "9d999*BRG0001" << tak << "9d999";
    // The overflow keeps its sign, and the prefix loses its outer blanks but not its typed digits.
    QTest::newRow("negative") << " -1e309 *BRG0001" << -tak << "-1e309";
    // A readable quantity is written back from its value, so "2.50" returns as "2.5"; the rows
    // above return the typed text.
    QTest::newRow("in range stays a number") << "2.50*BRG0001" << 2.5 << "2.5";
    QTest::newRow("no star") << "BRG0001" << 1.0 << "1";
}

void TstEntriKode::jumlahMeluap()
{
    QFETCH(QString, entri);
    QFETCH(double, jumlah);
    QFETCH(QString, awalan);
    QCOMPARE(EntriKode::LihatJumlahBeli(entri), jumlah);
    // The finite rows here, 2.5 and 1, lie well inside the bounds, so being finite is enough to
    // predict the answer.
    QCOMPARE(EntriKode::JumlahDalamBatas(EntriKode::LihatJumlahBeli(entri)), std::isfinite(jumlah));
    QCOMPARE(EntriKode::LihatKodeBarang(entri), QStringLiteral("BRG0001"));
    QCOMPARE(EntriKode::AwalanJumlah(entri), awalan);
    // The finite rows are left out because rounding changes 2.5 to 2, which would not equal the
    // line quantity.
    if (!std::isfinite(jumlah))
        QCOMPARE(EntriKode::LihatJumlahBulat(entri), jumlah);
}

QTEST_APPLESS_MAIN(TstEntriKode)
#include "tst_entrikode.moc"
