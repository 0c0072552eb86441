// The LIKE pattern of a search for a typed text: the escapes, and the cut of a text too long for
// SQLite's pattern limit, which must keep the pattern within the limit, cut no character or
// escape in two and keep as much of the text as fits.
#include "common/Teks.h"
#include "db/Sql.h"
#include "support/TestSupport.h"

#include <QtTest>

using Teks::KarakterPola;

class TstTeks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pola_data();
    void pola();
    void polaTerpotong_data();
    void polaTerpotong();
    void batasSqlite();
};

void TstTeks::pola_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<KarakterPola>("karakter");
    QTest::addColumn<QString>("harap");
    QTest::newRow("plain") << "abc" << KarakterPola::Harfiah << "%abc%";
    QTest::newRow("empty") << "" << KarakterPola::Harfiah << "%%";
    QTest::newRow("a quote is any character") << "o'neil" << KarakterPola::Harfiah << "%o'neil%";
    QTest::newRow("wildcards and the escape as themselves") << "50%_a\\b" << KarakterPola::Harfiah
                                                            << "%50\\%\\_a\\\\b%";
    QTest::newRow("wildcards kept") << "50%_a\\b" << KarakterPola::Wildcard << "%50%_a\\b%";
}

void TstTeks::pola()
{
    QFETCH(QString, teks);
    QFETCH(KarakterPola, karakter);
    QFETCH(QString, harap);
    QCOMPARE(Teks::polaMengandung(teks, karakter), harap);
}

// The typed text and how many of its UTF-16 units the pattern keeps. The pattern's two "%" take
// two of the 50,000 bytes, so 49,998 are left for the text.
void TstTeks::polaTerpotong_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<KarakterPola>("karakter");
    QTest::addColumn<int>("disimpan");
    const QString pasangan = QString::fromUcs4(U"\U0001F600");
    const auto ulang = [](const QString &s, int n) { return s.repeated(n); };
    const QString a = QStringLiteral("a");
    QTest::newRow("a box of ASCII fits") << ulang(a, 32767) << KarakterPola::Harfiah << 32767;
    QTest::newRow("ASCII to the last byte") << ulang(a, 49998) << KarakterPola::Harfiah << 49998;
    QTest::newRow("ASCII one byte over") << ulang(a, 49999) << KarakterPola::Harfiah << 49998;
    QTest::newRow("a box of wide script") << ulang(QStringLiteral("\u65e5"), 32767) << KarakterPola::Harfiah
                                          << 49998 / 3;
    QTest::newRow("two-byte letters") << ulang(QStringLiteral("\u00e9"), 32767) << KarakterPola::Harfiah << 24999;
    QTest::newRow("a box of surrogate pairs") << ulang(pasangan, 16383) << KarakterPola::Harfiah << 2 * (49998 / 4);
    QTest::newRow("a pair is not cut in two") << ulang(a, 49995) + pasangan << KarakterPola::Harfiah << 49995;
    QTest::newRow("a lone half counts as a pair") << ulang(a, 49995) + QChar(0xd800) << KarakterPola::Harfiah << 49995;
    QTest::newRow("escaped wildcards, two bytes each") << ulang(QStringLiteral("%"), 32767) << KarakterPola::Harfiah
                                                       << 24999;
    QTest::newRow("kept wildcards, one byte each") << ulang(QStringLiteral("%"), 32767) << KarakterPola::Wildcard
                                                   << 32767;
    QTest::newRow("an escape is not cut from its character") << ulang(a, 49997) + u'_' << KarakterPola::Harfiah
                                                             << 49997;
    QTest::newRow("a kept wildcard to the last byte") << ulang(a, 49997) + u'_' << KarakterPola::Wildcard << 49998;
}

void TstTeks::polaTerpotong()
{
    QFETCH(QString, teks);
    QFETCH(KarakterPola, karakter);
    QFETCH(int, disimpan);
    const QString pola = Teks::polaMengandung(teks, karakter);
    QVERIFY(pola.toUtf8().size() <= Teks::PolaLikeMaks);
    QCOMPARE(pola, Teks::polaMengandung(teks.left(disimpan), karakter));
}

// The limit is SQLite's own: a pattern of PolaLikeMaks bytes is taken, one byte more refused.
void TstTeks::batasSqlite()
{
    testing::TestDatabase base;
    const QString teks(49998, u'a');
    const QString pola = Teks::polaMengandung(teks + u'a');
    QCOMPARE(pola.toUtf8().size(), Teks::PolaLikeMaks);
    QCOMPARE(db::scalar(QStringLiteral("SELECT ? LIKE ? ESCAPE '\\'"), {teks, pola}).toInt(), 1);
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             db::scalar(QStringLiteral("SELECT ? LIKE ? ESCAPE '\\'"), {teks, QString(pola + u'%')}));
}

QTEST_GUILESS_MAIN(TstTeks)
#include "tst_teks.moc"
