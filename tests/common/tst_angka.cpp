// Numbers kept as text: the leading-number rule, plain decimal writing, half-to-even rounding
// and the en-US display formats, whatever the machine's locale.
#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"


#include "db/Sql.h"
#include "support/TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <clocale>
#include <limits>

class TstAngka : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void baca_data();
    void baca();
    void diawaliAngka_data();
    void diawaliAngka();
    void bacaSql_data();
    void bacaSql();
    void bacaSqlNilaiBukanTeks();
    void luapan_data();
    void luapan();
    void ketikan_data();
    void ketikan();
    void tulis_data();
    void tulis();
    void polosDariKolom();
    void polosUtf8_data();
    void polosUtf8();
    void bulat_data();
    void bulat();
    void bulatJauhNol_data();
    void bulatJauhNol();
    void ribuan_data();
    void ribuan();
    void ribuanJauhNol_data();
    void ribuanJauhNol();
    void tulisSel_data();
    void tulisSel();
    void tulisSelUtf8_data() { tulisSel_data(); }
    void tulisSelUtf8();
    void tulisSelUtf8SamaDenganTeks();
    void tidakTergantungLocale();
    void tanggalTersimpan();
    void tanggalTakMungkin_data();
    void tanggalTakMungkin();
    void tanggalDariBytes_data() { tanggalTakMungkin_data(); }
    void tanggalDariBytes();
    void tanggalPendekUtf8();
    void tanggalAngkaDanRibuanUtf8();
};

void TstAngka::baca_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("nilai");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("plain") << "1500" << 1500.0;
    QTest::newRow("point is decimal") << "1.250" << 1.25;
    QTest::newRow("comma ends") << "1,250" << 1.0;
    QTest::newRow("blanks inside") << "12 500" << 12500.0;
    QTest::newRow("tabs and line feeds") << "\t1\n2 3" << 123.0;
    QTest::newRow("carriage return ends") << "12\r\n3" << 12.0;
    // Amounts as operators type them into the cash and expense boxes.
    QTest::newRow("dots as thousands") << "1.500.000" << 1.5;
    QTest::newRow("one dot") << "150.000" << 150.0;
    QTest::newRow("blanks as thousands") << " 1 500 000 " << 1500000.0;
    QTest::newRow("blank between sign and digits, tab inside") << " - 2\t500" << -2500.0;
    QTest::newRow("leading blanks") << "   42abc" << 42.0;
    QTest::newRow("no leading number") << "Rp 1000" << 0.0;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("minus blank") << "- 5" << -5.0;
    QTest::newRow("plus") << "+7.5" << 7.5;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "2D2" << 200.0;
    QTest::newRow("negative exponent") << "15E-1" << 1.5;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("point only") << "." << 0.0;
    QTest::newRow("fraction") << "0.1" << 0.1;
    QTest::newRow("large") << "123456789012345" << 123456789012345.0;
    // Each decimal text reads as its nearest double, with up to 15 digits and past them.
    QTest::newRow("0.3") << "0.3" << 0.3;
    QTest::newRow("2.675") << "2.675" << 2.675;
    QTest::newRow("-0.07") << "-0.07" << -0.07;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("15 digits, 3 decimals") << "123456789012.345" << 123456789012.345;
    QTest::newRow("15 decimals") << "0.123456789012345" << 0.123456789012345;
    QTest::newRow("16 digits") << "1234567890123.456" << 1234567890123.456;
    QTest::newRow("2^53 + 1") << "9007199254740993" << 9007199254740992.0;
}

void TstAngka::baca()
{
    QFETCH(QString, teks);
    QFETCH(double, nilai);
    QCOMPARE(Angka::baca(teks), nilai);
    // The nearest double itself: QCOMPARE allows a difference in the last digits.
    const double v = Angka::baca(teks);
    QVERIFY2(v == nilai, qPrintable(QString::number(v, 'g', 17)));
}

// Whether a text has a leading number, by the reading rule itself: every text that reads as a
// number other than 0 has one, and "0" has one too.
void TstAngka::diawaliAngka_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("ada");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("digits then letters") << "12abc" << true;
    QTest::newRow("blanks, sign, blanks, point") << "  - .5" << true;
    QTest::newRow("blanks inside") << "1 2" << true;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("two signs") << "+-5" << false;
    QTest::newRow("sign after the point") << ".-5" << false;
    QTest::newRow("comma first") << ",5" << false;
    QTest::newRow("carriage return ends it") << "\r5" << false;
    QTest::newRow("currency") << "Rp 1000" << false;
}

void TstAngka::diawaliAngka()
{
    QFETCH(QString, teks);
    QFETCH(bool, ada);
    QCOMPARE(Angka::diawaliAngka(teks), ada);
    if (Angka::baca(teks) != 0)
        QVERIFY(Angka::diawaliAngka(teks));
}

// The SQL function ANGKA reads every stored text of the codec's table exactly as the codec does,
// plus texts only a database holds: non-ASCII junk, long digit runs, a stored exponent.
void TstAngka::bacaSql_data()
{
    baca_data();
    QTest::newRow("non-ascii before") << QStringLiteral("\u00e9 12") << 0.0;
    QTest::newRow("non-ascii after") << QStringLiteral("12\u00e9") << 12.0;
    QTest::newRow("non-ascii digit") << QStringLiteral("\u0661\u0662") << 0.0;
    QTest::newRow("thousands dots") << QStringLiteral("1.250.000") << 1.25;
    QTest::newRow("many digits") << QString(120, u'9') << 1e120;
    QTest::newRow("huge exponent") << QStringLiteral("1e400") << 0.0;
    QTest::newRow("rupiah text") << QStringLiteral("12500 rupiah") << 12500.0;
}

void TstAngka::bacaSql()
{
    QFETCH(QString, teks);
    QFETCH(double, nilai);
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (a text(250))"));
    db::execute(QStringLiteral("INSERT INTO T (a) VALUES (?)"), {teks});
    const double sql = db::scalar(QStringLiteral("SELECT ANGKA(a) FROM T")).toDouble();
    QCOMPARE(sql, Angka::baca(teks));
    QCOMPARE(sql, nilai);
}

void TstAngka::bacaSqlNilaiBukanTeks()
{
    // NULL is empty; a number the column holds as a number stays that number; sums and sorts agree
    // with the screens where CAST would not.
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (a)"));
    db::execute(QStringLiteral("INSERT INTO T (a) VALUES (NULL), (7), (2.5), ('12 500'), ('2D2'), ('- 5')"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT sum(ANGKA(a)) FROM T")).toDouble(), 12704.5);
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(a, '|') FROM (SELECT a FROM T ORDER BY ANGKA(a))")).toString(),
             QStringLiteral("- 5|2.5|7|2D2|12 500")); // the NULL sorts as 0, group_concat skips it
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T WHERE ANGKA(a) > 100")).toInt(), 2);
}

void TstAngka::luapan_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("nilai");
    QTest::addColumn<bool>("meluap");
    QTest::newRow("beyond the largest double") << "1e309" << 0.0 << true;
    QTest::newRow("D exponent") << "9d999" << 0.0 << true;
    QTest::newRow("negative") << "-1e309" << 0.0 << true;
    QTest::newRow("blanks inside the exponent") << "1 e 3 09" << 0.0 << true;
    QTest::newRow("400 digits") << QString(400, u'9') << 0.0 << true;
    QTest::newRow("huge exponent") << "1e99999999999999999999" << 0.0 << true;
    QTest::newRow("leading zeros do not count") << "0.0001e313" << 0.0 << true;
    QTest::newRow("still in range") << "1e308" << 1e308 << false;
    QTest::newRow("zeros with a huge exponent") << "0e999" << 0.0 << false;
    QTest::newRow("too small is zero") << "1e-400" << 0.0 << false;
    QTest::newRow("no number") << "abc" << 0.0 << false;
}

void TstAngka::luapan()
{
    QFETCH(QString, teks);
    QFETCH(double, nilai);
    QFETCH(bool, meluap);
    bool luap = !meluap;
    QCOMPARE(Angka::baca(teks, &luap), nilai);
    QCOMPARE(luap, meluap);
    QCOMPARE(Angka::baca(teks), nilai);
}

void TstAngka::ketikan_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<int>("hasil");
    QTest::addColumn<double>("nilai");
    const int sah = int(Angka::Ketikan::Sah);
    const int luap = int(Angka::Ketikan::Meluap);
    const int bukan = int(Angka::Ketikan::BukanAngka);
    QTest::newRow("plain") << "1500" << sah << 1500.0;
    QTest::newRow("empty is 0") << "" << sah << 0.0;
    QTest::newRow("trailing junk keeps the rule") << "12abc" << sah << 12.0;
    QTest::newRow("no number at all is 0") << "abc" << sah << 0.0;
    QTest::newRow("grouped stops at the comma") << "1,500" << sah << 1.0;
    QTest::newRow("largest double") << "1e308" << sah << 1e308;
    QTest::newRow("too small is 0") << "1e-400" << sah << 0.0;
    QTest::newRow("overflow") << "1e309" << luap << 0.0;
    QTest::newRow("twenty nines") << "99999999999999999999" << sah << 1e20;
    QTest::newRow("400 digits") << QString(400, u'9') << luap << 0.0;
    QTest::newRow("NaN") << "NaN" << bukan << 0.0;
    QTest::newRow("signed inf") << " -inf" << bukan << 0.0;
    QTest::newRow("Infinity") << "Infinity" << bukan << 0.0;
    QTest::newRow("hex") << "0x10" << bukan << 0.0;
    QTest::newRow("zero then a word is zero") << "0xyz" << sah << 0.0;
    QTest::newRow("Arabic-Indic") << QString::fromUtf8("\u0661\u0662") << bukan << 0.0;
    QTest::newRow("full-width after a digit") << QString::fromUtf8("1\uFF12") << bukan << 0.0;
}

void TstAngka::ketikan()
{
    QFETCH(QString, teks);
    QFETCH(int, hasil);
    QFETCH(double, nilai);
    QCOMPARE(int(Angka::periksaKetikan(teks)), hasil);
    bool sah = false;
    QCOMPARE(Angka::bacaKetikan(teks, &sah), nilai);
    QCOMPARE(sah, hasil == int(Angka::Ketikan::Sah));
}

void TstAngka::tulis_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("teks");
    QTest::newRow("whole") << 1500.0 << "1500";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("fraction") << 1.25 << "1.25";
    QTest::newRow("negative") << -5000.5 << "-5000.5";
    QTest::newRow("binary fraction noise") << (0.1 + 0.2) << "0.3";
    QTest::newRow("small") << 0.000125 << "0.000125";
    QTest::newRow("million") << 1250000.0 << "1250000";
    QTest::newRow("beyond 15 digits") << 1e17 << "100000000000000000";
    QTest::newRow("15 significant") << 1234567.89012345678 << "1234567.89012346";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0";
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity() << "0";
}

void TstAngka::tulis()
{
    QFETCH(double, nilai);
    QFETCH(QString, teks);
    QCOMPARE(Angka::tulis(nilai), teks);
    // Reading the written text gives the value back (at 15 digits).
    if (std::isfinite(nilai))
        QCOMPARE(Angka::tulis(Angka::baca(teks)), teks);
    // A computed value is taken as that text reads back: 0.1 + 0.2 counts as 0.3 exactly. A
    // value beyond the range keeps its infinity for the posting to refuse, never that "0".
    if (std::isfinite(nilai))
        QVERIFY(Angka::tersimpan(nilai) == Angka::baca(teks));
    else
        QCOMPARE(Angka::tersimpan(nilai), nilai);
    // A figure a box shows and an entry hands on has no text beyond the range, not that "0".
    QCOMPARE(Angka::tulisAtauKosong(nilai), std::isfinite(nilai) ? teks : QString());
}

void TstAngka::polosDariKolom()
{
    // Stored values as a query returns them, written back as codec text: plain, plain keeping a
    // missing value empty, and rounded half to even keeping it empty. Only a column without a
    // value differs between the plain forms: an empty text is still the number 0.
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE T (n INTEGER, a)"));
    db::execute(QStringLiteral("INSERT INTO T VALUES (1, NULL), (2, ''), (3, '12abc'), (4, '1.50'), (5, 0.1 + 0.2), "
                               "(6, 1e21), (7, 42), (8, ' -.5e1x'), (9, 'abc'), (10, '2.5')"));
    const QList<std::array<const char *, 3>> harus = {
        {"0", "", ""},
        {"0", "0", "0"},
        {"12", "12", "12"},
        {"1.5", "1.5", "2"},
        {"0.3", "0.3", "0"},
        {"1000000000000000000000", "1000000000000000000000", "1000000000000000000000"},
        {"42", "42", "42"},
        {"-5", "-5", "-5"},
        {"0", "0", "0"},
        {"2.5", "2.5", "2"},
    };
    db::Query q = db::Query::siap(QStringLiteral("SELECT n, a FROM T ORDER BY n"));
    q.run();
    for (const auto &[polos, atauKosong, bulat] : harus) {
        QVERIFY(q.next());
        const QVariant v = q.value(1);
        QCOMPARE(Angka::polos(v), QString::fromLatin1(polos));
        QCOMPARE(Angka::polosAtauKosong(v), QString::fromLatin1(atauKosong));
        QCOMPARE(Angka::bulatAtauKosong(v), QString::fromLatin1(bulat));
    }
    QVERIFY(!q.next());
    q.selesai();
    QCOMPARE(Angka::polosAtauKosong(QVariant()), QString());
    QCOMPARE(Angka::bulatAtauKosong(QVariant()), QString());
    QCOMPARE(Angka::polos(QVariant()), QStringLiteral("0"));
}

void TstAngka::polosUtf8_data()
{
    QTest::addColumn<QByteArray>("tersimpan");
    QTest::addColumn<bool>("diambil");
    // Plain digits are written from the bytes, as polos() writes them: leading zeros gone, no
    // minus on a zero, 15 digits at most.
    for (const char *t : {"0", "7", "5000", "-42", "007", "-0", "-000", "999999999999999", "-999999999999999",
                          "000000000000001"})
        QTest::newRow(t) << QByteArray(t) << true;
    // Anything else is left to the value.
    for (const char *t : {"", "-", "1.5", "1.50", " 12", "12 ", "12abc", "1e3", "+5", "1,000", "1000000000000000",
                          "0x10", "\xd9\xa1"})
        QTest::newRow(t) << QByteArray(t) << false;
}

void TstAngka::polosUtf8()
{
    QFETCH(QByteArray, tersimpan);
    QFETCH(bool, diambil);
    QByteArray sementara("lama");
    const QByteArrayView polos = Angka::polosUtf8(tersimpan, sementara);
    QCOMPARE(!polos.isNull(), diambil);
    if (diambil)
        QCOMPARE(polos.toByteArray(), Angka::polos(QString::fromUtf8(tersimpan)).toLatin1());
}

void TstAngka::bulat_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<int>("desimal");
    QTest::addColumn<double>("hasil");
    QTest::newRow("2.5 to even") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5 to even") << 3.5 << 0 << 4.0;
    QTest::newRow("-2.5 to even") << -2.5 << 0 << -2.0;
    QTest::newRow("2.6") << 2.6 << 0 << 3.0;
    QTest::newRow("2.4") << 2.4 << 0 << 2.0;
    QTest::newRow("1.005 at 2") << 1.005 << 2 << 1.0;
    QTest::newRow("1.015 at 2") << 1.015 << 2 << 1.02;
    QTest::newRow("1.25 at 1") << 1.25 << 1 << 1.2;
    QTest::newRow("1.35 at 1") << 1.35 << 1 << 1.4;
    // A value beyond the range is kept for the posting to refuse, and one too large to scale has
    // no decimals to round: neither becomes 0.
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("infinity") << inf << 0 << inf;
    QTest::newRow("minus infinity at 2") << -inf << 2 << -inf;
    QTest::newRow("1e307 at 2") << 1e307 << 2 << 1e307;
}

void TstAngka::bulat()
{
    QFETCH(double, nilai);
    QFETCH(int, desimal);
    QFETCH(double, hasil);
    QCOMPARE(Angka::bulat(nilai, desimal), hasil);
    QVERIFY(std::isnan(Angka::bulat(std::nan(""), desimal)));
}

void TstAngka::bulatJauhNol_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<double>("hasil");
    QTest::newRow("2.5 up") << 2.5 << 3.0;
    QTest::newRow("3.5 up") << 3.5 << 4.0;
    QTest::newRow("234.5") << 234.5 << 235.0;
    QTest::newRow("-2.5 away from zero") << -2.5 << -3.0;
    QTest::newRow("-0.4 is 0, not -0") << -0.4 << 0.0;
    QTest::newRow("2.4999") << 2.4999 << 2.0;
    // Products that stand for a half but fall just below it in binary.
    QTest::newRow("0.565 * 100 (56.49999999999999)") << 0.565 * 100 << 57.0;
    QTest::newRow("0.145 * 100 (14.499999999999998)") << 0.145 * 100 << 15.0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0.0;
}

void TstAngka::bulatJauhNol()
{
    QFETCH(double, nilai);
    QFETCH(double, hasil);
    const double r = Angka::bulatJauhNol(nilai);
    QCOMPARE(r, hasil);
    QVERIFY(!std::signbit(r) || r != 0);
}

void TstAngka::ribuanJauhNol_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("label");
    // The label totals: halves away from zero, grouped.
    QTest::newRow("1234.5") << 1234.5 << "1,235";
    QTest::newRow("-1234.5") << -1234.5 << "-1,235";
    QTest::newRow("2.5 up, not to even") << 2.5 << "3";
    QTest::newRow("1234.4") << 1234.4 << "1,234";
    QTest::newRow("1234.6") << 1234.6 << "1,235";
    QTest::newRow("a product that stands for a half") << 0.1 * 3 * 5 << "2";
    QTest::newRow("-0.4 is no negative zero") << -0.4 << "0";
    QTest::newRow("4501.5 + 0.5 summed first") << 4501.5 + 0.5 << "4,502";
}

void TstAngka::ribuanJauhNol()
{
    QFETCH(double, nilai);
    QFETCH(QString, label);
    QCOMPARE(Format::ribuanJauhNol(nilai), label);
}

void TstAngka::tulisSel_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("teks");
    QTest::newRow("fraction") << 4501.5 << "4501.5";
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("negative") << -2.0 << "-2";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("just below 10^15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("10^15") << 1e15 << "1E+15";
    QTest::newRow("large with digits") << 1.5e20 << "1.5E+20";
    QTest::newRow("negative large") << -2.25e16 << "-2.25E+16";
    QTest::newRow("10^-4 plain") << 0.0001 << "0.0001";
    QTest::newRow("below 10^-4") << 0.00002 << "2E-05";
    QTest::newRow("tiny") << 1.25e-120 << "1.25E-120";
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << "0.3";
}

void TstAngka::tulisSel()
{
    QFETCH(double, nilai);
    QFETCH(QString, teks);
    QCOMPARE(Angka::tulisSel(nilai), teks);
}

void TstAngka::tulisSelUtf8()
{
    QFETCH(double, nilai);
    QFETCH(QString, teks);
    QByteArray keluar("x");
    Angka::tulisSelUtf8(nilai, keluar);
    QCOMPARE(keluar, "x" + teks.toLatin1());
}

// The bytes are the text's, for both written forms, for whole numbers at every size about 10^15,
// the fractions beside them, the edges of the range and values that are no number.
void TstAngka::tulisSelUtf8SamaDenganTeks()
{
    QList<double> nilai = {-0.0, 1e15 - 1, -(1e15 - 1), 1e15, 1e15 + 2, 999999999999999.5, 0.5, -0.5, 9.007199254740993e15,
                           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min()};
    QRandomGenerator acak(7);
    for (int i = 0; i < 5000; ++i) {
        const double besar = std::pow(10.0, acak.bounded(0, 18));
        const double v = (acak.generateDouble() - 0.5) * besar;
        nilai << v << std::trunc(v);
    }
    for (const double v : nilai) {
        QByteArray keluar;
        Angka::tulisSelUtf8(v, keluar);
        QCOMPARE(keluar, Angka::tulisSel(v).toLatin1());
        keluar.clear();
        Angka::tulisUtf8(v, keluar);
        QCOMPARE(keluar, Angka::tulis(v).toLatin1());
    }
}

void TstAngka::ribuan_data()
{
    QTest::addColumn<double>("nilai");
    QTest::addColumn<int>("desimal");
    QTest::addColumn<QString>("teks");
    QTest::newRow("million") << 1250000.0 << 0 << "1,250,000";
    QTest::newRow("small") << 999.0 << 0 << "999";
    QTest::newRow("thousand") << 1000.0 << 0 << "1,000";
    QTest::newRow("negative") << -5000.0 << 0 << "-5,000";
    QTest::newRow("zero") << 0.0 << 0 << "0";
    QTest::newRow("half to even") << 1002.5 << 0 << "1,002";
    QTest::newRow("decimals") << 1234.5 << 2 << "1,234.50";
    QTest::newRow("negative rounds to zero") << -0.4 << 0 << "0";
    QTest::newRow("negative half to even") << -1002.5 << 0 << "-1,002";
    QTest::newRow("fifteen digits") << 999999999999999.0 << 0 << "999,999,999,999,999";
    QTest::newRow("sixteen digits: fifteen significant") << 1234567890123456.0 << 0 << "1,234,567,890,123,460";
    QTest::newRow("not a number") << std::nan("") << 0 << "0";
}

void TstAngka::ribuan()
{
    QFETCH(double, nilai);
    QFETCH(int, desimal);
    QFETCH(QString, teks);
    QCOMPARE(Format::ribuan(nilai, desimal), teks);
    // The printouts' form groups the same whole amount with full stops.
    if (desimal == 0)
        QCOMPARE(Format::ribuanTitik(nilai), QString(teks).replace(u',', u'.'));
}

void TstAngka::tidakTergantungLocale()
{
    // A machine set to a comma-decimal locale changes nothing.
    const char *old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "id_ID.UTF-8")) {
        QCOMPARE(Angka::baca(QStringLiteral("1.25")), 1.25);
        QCOMPARE(Angka::tulis(1.25), QStringLiteral("1.25"));
    }
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    QCOMPARE(Format::ribuan(1250000), QStringLiteral("1,250,000"));
    QCOMPARE(Format::tanggal(QDate(2023, 9, 14), QStringLiteral("dd-MMMM-yyyy")), QStringLiteral("14-September-2023"));
    QLocale::setDefault(QLocale::c());
}

void TstAngka::tanggalTersimpan()
{
    const QDateTime t(QDate(2026, 12, 21), QTime(9, 5, 7));
    QCOMPARE(Tanggal::simpan(t), QStringLiteral("2026-12-21 09:05:07"));
    QCOMPARE(Tanggal::simpan(QDate(2026, 1, 2)), QStringLiteral("2026-01-02 00:00:00"));
    QCOMPARE(Tanggal::baca(QStringLiteral("2026-12-21 09:05:07")), t);
    QCOMPARE(Tanggal::bacaTanggal(QStringLiteral("2026-01-02")), QDate(2026, 1, 2));
    QVERIFY(!Tanggal::baca(QString()).isValid());
    // The short form is the en-US pattern M/d/yyyy.
    for (const QDate &d : {QDate(2023, 8, 24), QDate(2024, 1, 2), QDate(2024, 12, 31), QDate(999, 3, 4)})
        QCOMPARE(Format::tanggalPendek(d), Format::tanggal(d, QStringLiteral("M/d/yyyy")));
    QCOMPARE(Format::tanggalPendek(QDate(2023, 8, 24)), QStringLiteral("8/24/2023"));
    QCOMPARE(Format::tanggalPendek(QDate()), QString());
    // A date column: its time of day follows unless it is midnight, as Qt's en-US pattern gives it.
    for (const QTime &t : {QTime(0, 0, 1), QTime(0, 59, 5), QTime(11, 59, 59), QTime(12, 0), QTime(15, 4, 5), QTime(23, 0, 9)})
        QCOMPARE(Format::tanggalPendek(QDateTime(QDate(2023, 8, 24), t)),
                 Format::tanggal(QDateTime(QDate(2023, 8, 24), t), QStringLiteral("M/d/yyyy h:mm:ss AP")));
    QCOMPARE(Format::tanggalPendek(QDateTime(QDate(2023, 8, 24), QTime(0, 0))), QStringLiteral("8/24/2023"));
    QCOMPARE(Format::tanggalPendek(QDateTime()), QString());
    // The report lists' form dd-mm-yyyy, two digits each for day and month.
    for (const QDate &d : {QDate(2024, 3, 5), QDate(2024, 12, 13), QDate(2024, 10, 31), QDate(999, 1, 9)})
        QCOMPARE(Format::tanggalAngka(d), Format::tanggal(d, QStringLiteral("dd-MM-yyyy")));
    QCOMPARE(Format::tanggalAngka(QDate()), QString());
    // Sortable: text order is time order.
    QVERIFY(Tanggal::simpan(QDate(2026, 2, 1)) > Tanggal::simpan(QDate(2026, 1, 31)));
    // The same text Qt's own formatting gives, at the ends of the day, the year and the range,
    // in local time and in UTC.
    const QString bentuk = QString::fromLatin1(Tanggal::FormatSimpan);
    for (const QDateTime &w : {QDateTime(QDate(1, 1, 1), QTime(0, 0)), QDateTime(QDate(999, 12, 31), QTime(23, 59, 59, 999)),
                               QDateTime(QDate(2024, 2, 29), QTime(12, 0, 1)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)),
                               QDateTime(QDate(10000, 1, 1), QTime(1, 2, 3)), QDateTime(QDate(-44, 3, 15), QTime(4, 5, 6)),
                               QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC)}) {
        QCOMPARE(Tanggal::simpan(w), w.toString(bentuk));
        QCOMPARE(Tanggal::simpan(w.date()), w.date().startOfDay().toString(bentuk));
    }
}

// Only the stored form and a bare date are dates; an impossible or damaged value is no date
// (shown empty), never a midnight of its date part.
void TstAngka::tanggalTakMungkin_data()
{
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QDateTime>("waktu");
    const QDate d(2023, 8, 24);
    QTest::newRow("stored form") << "2023-08-24 13:45:09" << QDateTime(d, QTime(13, 45, 9));
    QTest::newRow("blanks around") << " 2023-08-24 13:45:09 " << QDateTime(d, QTime(13, 45, 9));
    QTest::newRow("bare date") << "2023-08-24" << QDateTime(d, QTime(0, 0));
    QTest::newRow("last second of the day") << "2023-08-24 23:59:59" << QDateTime(d, QTime(23, 59, 59));
    QTest::newRow("hour 25") << "2023-08-24 25:00:00" << QDateTime();
    QTest::newRow("minute 60") << "2023-08-24 10:60:00" << QDateTime();
    QTest::newRow("second 61") << "2023-08-24 10:00:61" << QDateTime();
    QTest::newRow("time cut short") << "2023-08-24 10:00" << QDateTime();
    QTest::newRow("other text after the date") << "2023-08-24 pagi" << QDateTime();
    QTest::newRow("T between") << "2023-08-24T10:00:00" << QDateTime();
    QTest::newRow("30 February") << "2023-02-30 10:00:00" << QDateTime();
    QTest::newRow("month 13") << "2023-13-01" << QDateTime();
    QTest::newRow("one-digit month") << "2023-8-24 10:00:00" << QDateTime();
    QTest::newRow("not a date") << "kemarin" << QDateTime();
}

void TstAngka::tanggalTakMungkin()
{
    QFETCH(QString, tersimpan);
    QFETCH(QDateTime, waktu);
    const QDateTime dibaca = Tanggal::baca(tersimpan);
    QCOMPARE(dibaca.isValid(), waktu.isValid());
    if (waktu.isValid())
        QCOMPARE(dibaca, waktu);
    QCOMPARE(Tanggal::bacaTanggal(tersimpan), waktu.date());
}

// The stored bytes read as the text of them reads, where they are exactly the stored form or a
// bare date; anything else (blanks around it too) is left to the text's reading.
void TstAngka::tanggalDariBytes()
{
    QFETCH(QString, tersimpan);
    QFETCH(QDateTime, waktu);
    QDate tanggal;
    QTime jam;
    const bool dibaca = Tanggal::bagianSimpan(tersimpan.toUtf8(), &tanggal, &jam);
    QCOMPARE(dibaca, waktu.isValid() && tersimpan.trimmed() == tersimpan);
    if (dibaca)
        QCOMPARE(QDateTime(tanggal, jam), waktu);
}

// The short forms as bytes are the texts, at one- and two-digit months, days and hours, the
// ends of the day and of the range; appended after what the buffer holds.
void TstAngka::tanggalPendekUtf8()
{
    for (const QDate &d : {QDate(2023, 8, 4), QDate(2024, 1, 22), QDate(2024, 12, 31), QDate(1, 1, 1), QDate(999, 3, 4),
                           QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()}) {
        QByteArray keluar("x");
        Format::tanggalPendekUtf8(d, keluar);
        QCOMPARE(keluar, "x" + Format::tanggalPendek(d).toUtf8());
        for (const QTime &t : {QTime(0, 0), QTime(0, 0, 1), QTime(0, 59, 5), QTime(9, 5, 7), QTime(10, 0), QTime(11, 59, 59),
                               QTime(12, 0), QTime(13, 4, 5), QTime(22, 10, 10), QTime(23, 59, 59)}) {
            QByteArray waktu("x");
            Format::tanggalPendekUtf8(d, t, waktu);
            QCOMPARE(waktu, "x" + (d.isValid() ? Format::tanggalPendek(QDateTime(d, t)).toUtf8() : QByteArray()));
        }
    }
}

// The report lists' date and the grouped whole amount as bytes are their texts, at the ends of
// the year range and of the whole numbers written digit by digit; appended after what the buffer
// holds.
void TstAngka::tanggalAngkaDanRibuanUtf8()
{
    for (const QDate &d : {QDate(2023, 8, 4), QDate(2024, 12, 31), QDate(1, 1, 1), QDate(999, 3, 4), QDate(9999, 12, 31),
                           QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()}) {
        QByteArray keluar("x");
        Format::tanggalAngkaUtf8(d, keluar);
        QCOMPARE(keluar, "x" + Format::tanggalAngka(d).toUtf8());
    }
    for (const double v : {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 999.5, 1000.0, 1234567.4, -50000.0, 999999999999999.0, 1e15,
                           -1e15, 1.5e20, -123456789012.5, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        QByteArray keluar("x");
        Format::ribuanUtf8(v, keluar);
        QCOMPARE(keluar, "x" + Format::ribuan(v).toUtf8());
    }
}

QTEST_GUILESS_MAIN(TstAngka)
#include "tst_angka.moc"
