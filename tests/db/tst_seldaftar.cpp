// The cells a fill writes from the stored bytes are the codec's texts of the same values, for
// the stored forms and for the near misses that must go through the codec.
#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "db/SelDaftar.h"
#include "db/Sql.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <cmath>
#include <limits>

// Checks that the cells SelDaftar builds straight from a stored value match what the slower codec
// functions in Angka, Tanggal and Format give for it. The two database tests pass each sample
// through a one-row SELECT, so SQLite settles its stored form, and then read that same row both
// ways. The third test needs no database and feeds doubles directly to the cell writers. Expected
// texts come from the codec at run time, so a change to the codec moves both sides together.
class TstSelDaftar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function, so globals set by one test don't reach the
    // next.
    void init() { testing::resetGlobals(); }
    void numbersAsTheCodecReadsThem();
    void datesAsTheCodecReadsThem();
    void numbersAsTheirCells();
};

namespace {

// The one row of `SELECT ?` with the value bound, read.
db::Query satuNilai(const QVariant &v)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT ?"));
    q.bind(v).run();
    // QVERIFY expands to a bare return, which a function returning a Query can't use, so a missing
    // row aborts the run instead.
    if (!q.next())
        qFatal("no row");
    return q;
}

} // namespace

void TstSelDaftar::numbersAsTheCodecReadsThem()
{
    testing::TestDatabase base;
    const QVariantList nilai = {QStringLiteral("1234.5"), QStringLiteral("12abc"), QStringLiteral(" -7.25 "),
                                QStringLiteral("abc"),    QStringLiteral(""),      QStringLiteral("1e5"),
                                QStringLiteral("1,5"),    qint64(-42),             1.5e20,
                                0.1 + 0.2,                QVariant()};
    for (const QVariant &v : nilai) {
        db::Query q = satuNilai(v);
        const std::optional<double> a = SelDaftar::angka(q, 0);
        const QVariant baca = q.value(0);
        // Only NULL may yield no number. Texts such as "abc" and the empty text must still give a
        // value, the one Angka::baca gives.
        if (baca.isNull()) {
            QVERIFY(!a.has_value());
        } else {
            QVERIFY2(a.has_value(), qPrintable(baca.toString()));
            QCOMPARE(*a, Angka::baca(baca));
        }
        // Every turn asks for the same SQL text, so the read is ended before the next turn takes
        // the statement.
        q.selesai();
    }
}

void TstSelDaftar::datesAsTheCodecReadsThem()
{
    testing::TestDatabase base;
    const QVariantList tanggal = {QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05 13:45:09"),
                                  QStringLiteral("2024-02-29 00:00:00"), QStringLiteral("0999-12-31"), QStringLiteral("2024-11-25"), QStringLiteral("2024-10-01 08:00:00"),
                                  QStringLiteral("2023-02-29"), QStringLiteral("2024-03-05 24:00:00"),
                                  QStringLiteral("2024-03-05 10:00"), QStringLiteral(" 2024-03-05"),
                                  QStringLiteral("2024-03-05T10:00:00"), QStringLiteral("2024-3-5"),
                                  QStringLiteral("2024-03-05 13:45:09x"), QStringLiteral(""), QVariant(),
                                  qint64(20240305)};
    for (const QVariant &v : tanggal) {
        db::Query q = satuNilai(v);
        // The view doesn't own its bytes, so every use of it stays ahead of q.selesai().
        const QByteArrayView b = q.textUtf8(0);
        const QDate hari = SelDaftar::hari(b);
        platform::ListRows baris;
        const bool ditulis = SelDaftar::tambahTanggal(baris, b);
        QCOMPARE(ditulis, hari.isValid());
        // On success this adds a second cell to the same row: column 0 holds the numeric date,
        // column 1 the short one.
        QCOMPARE(SelDaftar::tambahTanggalPendek(baris, b), ditulis);
        if (ditulis) {
            // Only a text the codec reads as that day is moved, and the cells are its texts.
            QCOMPARE(hari, Tanggal::bacaTanggal(q.value(0)));
            baris.endRow();
            QCOMPARE(baris.text(0, 0), Format::tanggalAngka(hari));
            QCOMPARE(baris.text(0, 1), Format::tanggalPendek(hari));
        } else {
            QCOMPARE(baris.size(), 0);
        }
        q.selesai();
    }
    // The loop only compares results with each other and would pass if every text were refused.
    // These literals pin one accepted text and one refused for its seconds, 60.
    QCOMPARE(SelDaftar::hari("2024-03-05 13:45:09"), QDate(2024, 3, 5));
    QVERIFY(!SelDaftar::hari("2024-03-05 13:45:60").isValid());
}

// The plain and the grouped cell of a number are the codec's texts, whole or not, large or not.
void TstSelDaftar::numbersAsTheirCells()
{
    // The halves tell rounding rules apart: 0.5, 1.5, 2.5 become 0, 2, 2 when ties go to even, but
    // 1, 2, 3 when they go away from zero.
    const double nilai[] = {0,      -0.0,        0.5,      1.5,         2.5,     -2.5,   999.5,
                            1000,   1234567.4,   -50000,   999999999999999.0, 1e15, -1e15, 1.5e20,
                            -123456789012.5, 1000.25, 0.00001, 1234567890123456.0, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double v : nilai) {
        platform::ListRows baris;
        SelDaftar::tambahRibuan(baris, v);
        SelDaftar::tambahPolos(baris, v);
        SelDaftar::tambahPolos(baris, v, QLatin1StringView("Nilai = "), QLatin1StringView(" kali"));
        baris.endRow();
        QCOMPARE(baris.text(0, 0), Format::ribuan(v));
        QCOMPARE(baris.text(0, 1), Angka::tulis(v));
        QCOMPARE(baris.text(0, 2), QStringLiteral("Nilai = ") + Angka::tulis(v) + QStringLiteral(" kali"));
    }
}

QTEST_MAIN(TstSelDaftar)
#include "tst_seldaftar.moc"
