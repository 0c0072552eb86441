// The automatic item code: the counter row, the four-digit form, what follows BRG9999, and two
// copies of the program drawing at the same time.
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "masters/items/KodeBarangOtomatis.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QThread>
#include <QtTest>

namespace {

// Draws item codes through KodeBarangOtomatis and checks them against the Nilai kept in the
// KodeAuto row. A test typically stores a last code with aturNilai, draws, then compares both the
// returned code and the one nilaiTersimpan reads back. The helpers name no connection, so a
// testing::TestDatabase has to be open before they run. The concurrent case instead gives each
// thread its own connection to the same database file.
QString nilaiTersimpan()
{
    return db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = 'KodeBarang'")).toString();
}

// Empties the table before adding, so exactly one counter row exists whatever was drawn earlier.
// An invalid QVariant stands for a counter without a value.
void aturNilai(const QVariant &nilai)
{
    db::execute(QStringLiteral("DELETE FROM KodeAuto"));
    posting::tambah(QStringLiteral("KodeAuto"), {{QStringLiteral("Jenis"), QStringLiteral("KodeBarang")},
                                            {QStringLiteral("Nilai"), nilai}});
}

} // namespace

class TstKodeBarangOtomatis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codeForm_data();
    void codeForm();
    void firstDrawCreatesTheRow();
    void drawFollowsTheLastCode_data();
    void drawFollowsTheLastCode();
    void beyond9999DoesNotRepeat();
    void twoConnectionsDrawingAtOnce();
    void failedCounterHandsOutNothing();
};

void TstKodeBarangOtomatis::codeForm_data()
{
    QTest::addColumn<qint64>("nomor");
    QTest::addColumn<QString>("kode");
    QTest::newRow("1") << qint64(1) << QStringLiteral("BRG0001");
    QTest::newRow("42") << qint64(42) << QStringLiteral("BRG0042");
    QTest::newRow("9999") << qint64(9999) << QStringLiteral("BRG9999");
    QTest::newRow("10000") << qint64(10000) << QStringLiteral("BRG10000");
    QTest::newRow("123456") << qint64(123456) << QStringLiteral("BRG123456");
}

// Checks both directions: 42 gives BRG0042, and BRG0042 gives 42 again. Four digits is a minimum
// width, so 10000 simply grows to BRG10000.
void TstKodeBarangOtomatis::codeForm()
{
    QFETCH(qint64, nomor);
    QFETCH(QString, kode);
    QCOMPARE(KodeBarangOtomatis::kode(nomor), kode);
    QCOMPARE(KodeBarangOtomatis::nomorDari(kode), nomor);
}

void TstKodeBarangOtomatis::firstDrawCreatesTheRow()
{
    testing::TestDatabase base;
    QCOMPARE(KodeBarangOtomatis::ambil(), QStringLiteral("BRG0001"));
    QCOMPARE(nilaiTersimpan(), QStringLiteral("BRG0001"));
    QCOMPARE(KodeBarangOtomatis::ambil(), QStringLiteral("BRG0002"));
    // Still one row after two draws: the second changed the counter instead of adding to the
    // table.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM KodeAuto")).toInt(), 1);
}

void TstKodeBarangOtomatis::drawFollowsTheLastCode_data()
{
    QTest::addColumn<QVariant>("terakhir");
    QTest::addColumn<QString>("berikut");
    QTest::newRow("BRG0041") << QVariant(QStringLiteral("BRG0041")) << QStringLiteral("BRG0042");
    QTest::newRow("null") << QVariant() << QStringLiteral("BRG0001");
    // Text without a number counts as no last code, so numbering starts at 1.
    QTest::newRow("no number") << QVariant(QStringLiteral("BRGXXXX")) << QStringLiteral("BRG0001");
    // The number is what counts, not the width: BRG7 is read as 7, and 8 is written out in full
    // form.
    QTest::newRow("short") << QVariant(QStringLiteral("BRG7")) << QStringLiteral("BRG0008");
}

void TstKodeBarangOtomatis::drawFollowsTheLastCode()
{
    QFETCH(QVariant, terakhir);
    QFETCH(QString, berikut);
    testing::TestDatabase base;
    aturNilai(terakhir);
    QCOMPARE(KodeBarangOtomatis::ambil(), berikut);
    // The stored code must be the one handed out, or the next draw would repeat it.
    QCOMPARE(nilaiTersimpan(), berikut);
}

void TstKodeBarangOtomatis::beyond9999DoesNotRepeat()
{
    testing::TestDatabase base;
    // Four draws from here cross the change of width. As text BRG10000 sorts before BRG9999, so
    // the last code has to be compared by its number.
    aturNilai(QStringLiteral("BRG9998"));
    QStringList codes;
    for (int i = 0; i < 4; ++i)
        codes << KodeBarangOtomatis::ambil();
    QCOMPARE(codes, (QStringList{"BRG9999", "BRG10000", "BRG10001", "BRG10002"}));
}

void TstKodeBarangOtomatis::twoConnectionsDrawingAtOnce()
{
    testing::TestDatabase base;
    const QString path = base.databasePath();
    constexpr int PerCopy = 40;
    // Each thread fills only its own slot, and the slots are read after both threads have ended,
    // so no lock is needed.
    QStringList drawn[2];
    QString failures[2];
    QList<QThread *> threads;
    for (int t = 0; t < 2; ++t) {
        // t is captured by value because the loop changes it; everything else is by reference and
        // must outlive the threads.
        threads << QThread::create([&, t] {
            const QString name = QStringLiteral("copy-") + QString::number(t);
            {
                // An exception leaving the thread function would end the program, so its text is
                // kept for the main thread to report.
                try {
                    // Qt ties a connection to the thread that made it, so it is opened, used and
                    // closed here.
                    QSqlDatabase own = ModKoneksi::bukaKoneksiTerpisah(path, name);
                    for (int i = 0; i < PerCopy; ++i)
                        drawn[t] << KodeBarangOtomatis::ambil(own);
                    own.close();
                } catch (const std::exception &e) {
                    failures[t] = QString::fromUtf8(e.what());
                }
            }
            // Comes after the inner block, so own is already destroyed when its connection is
            // taken down by name.
            ModKoneksi::tutupKoneksiTerpisah(name);
        });
    }
    for (QThread *th : threads)
        th->start();
    for (QThread *th : threads) {
        QVERIFY(th->wait(60000));
        delete th;
    }
    QVERIFY2(failures[0].isEmpty(), qPrintable(failures[0]));
    QVERIFY2(failures[1].isEmpty(), qPrintable(failures[1]));
    QSet<QString> all;
    for (const QStringList &l : drawn)
        for (const QString &c : l)
            all.insert(c);
    QCOMPARE(int(all.size()), 2 * PerCopy); // no code was given twice
    // Together with the size check this rules out gaps too: the 80 draws are exactly BRG0001 to
    // BRG0080.
    for (int n = 1; n <= 2 * PerCopy; ++n)
        QVERIFY(all.contains(KodeBarangOtomatis::kode(n)));
    base.reopen();
    QCOMPARE(nilaiTersimpan(), KodeBarangOtomatis::kode(2 * PerCopy));
}

void TstKodeBarangOtomatis::failedCounterHandsOutNothing()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE KodeAuto"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, KodeBarangOtomatis::ambil());
}

QTEST_MAIN(TstKodeBarangOtomatis)
#include "tst_kodebarangotomatis.moc"
