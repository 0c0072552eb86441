// The rights rule: granted only when the operator's row holds the granted text; refused on any
// doubt; all granted only while the operator table is genuinely empty. The operator window's
// load follows the same rule for the operator it loads: ticked only for the granted text.
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "db/SkemaDefinisi.h"
#include "core/DataOperator.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QtTest>

class TstHak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cases_data();
    void cases();
    void tabelRusakMenyebutAlasan();
    void stockCountButtonsStayHidden();
    void oneListOfRights();
};

void TstHak::cases_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("ticked"); // the load of the named operator (Kasir when none is logged in)
    QTest::newRow("granted") << "kasir:True" << "Kasir" << "Barang" << true << true;
    QTest::newRow("name in other case") << "kasir:True" << "KASIR" << "Barang" << true << true;
    QTest::newRow("refused") << "kasir:False" << "Kasir" << "Barang" << false << false;
    QTest::newRow("empty value") << "kasir:" << "Kasir" << "Barang" << false << false;
    QTest::newRow("null value") << "kasir:null" << "Kasir" << "Barang" << false << false;
    QTest::newRow("other text") << "kasir:true" << "Kasir" << "Barang" << false << false;
    QTest::newRow("missing row") << "kasir:True" << "Budi" << "Barang" << false << false;
    QTest::newRow("apostrophe in name") << "o'neil:True" << "O'Neil" << "Barang" << true << true;
    QTest::newRow("not a right column") << "kasir:True" << "Kasir" << "Barang; DROP TABLE MASTERUSER" << false << false;
    QTest::newRow("unknown column") << "kasir:True" << "Kasir" << "Gudang" << false << false;
    QTest::newRow("missing column") << "narrow" << "Kasir" << "Barang" << false << false;
    QTest::newRow("failed query") << "closed" << "Kasir" << "Barang" << false << false;
    QTest::newRow("empty table, first run") << "empty" << "" << "pengaturan" << true << false;
    QTest::newRow("first run ended: table has a row") << "kasir:True" << "" << "Barang" << false << true;
    QTest::newRow("unreadable table, no operator") << "closed" << "" << "Barang" << false << false;
}

void TstHak::cases()
{
    QFETCH(QString, setup);
    QFETCH(QString, user);
    QFETCH(QString, column);
    QFETCH(bool, granted);
    const bool narrow = setup == QLatin1String("narrow");
    testing::TestDatabase base(!narrow);
    if (narrow) {
        // An operator table from before the right's column existed.
        db::execute(QStringLiteral("CREATE TABLE MASTERUSER (Nama text(250) COLLATE NOCASE PRIMARY KEY, Password text(250))"));
        db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('Kasir')"));
    } else if (setup.contains(u':')) {
        const QString name = setup.section(u':', 0, 0);
        const QString value = setup.section(u':', 1);
        posting::tambah(QStringLiteral("MASTERUSER"),
                   {{QStringLiteral("Nama"), name},
                    {QStringLiteral("Barang"), value == QLatin1String("null") ? QVariant() : QVariant(value)}});
    }
    if (setup == QLatin1String("closed"))
        ModKoneksi::TutupKoneksi();
    ModVariableGlobal::strNamaUser = user;
    const QByteArray nama = column.toLatin1();
    QCOMPARE(Hak::Dimiliki(Hak::Kolom{nama.constData()}), granted);
    const int hak = Hak::indeks(column);
    if (hak >= 0) {
        QFETCH(bool, ticked);
        const QString dimuat = user.isEmpty() ? QStringLiteral("Kasir") : user;
        if (setup == QLatin1String("closed"))
            QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::muat(dimuat)); // no boxes to edit
        else
            QCOMPARE(DataOperator::muat(dimuat).hak[hak], ticked);
    }
}

void TstHak::tabelRusakMenyebutAlasan()
{
    // A damaged operator table refuses every right, and the refusal says the file is damaged.
    for (const QString &user : {QStringLiteral("kasir"), QString()}) {
        testing::TestDatabase base;
        posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")},
                                                  {QStringLiteral("Barang"), QStringLiteral("True")}});
        base.rusakkanTabel(QStringLiteral("MASTERUSER"));
        ModVariableGlobal::strNamaUser = user;
        const Hak::Bacaan b = Hak::baca(Hak::Barang);
        QVERIFY(!b.dimiliki);
        QVERIFY(b.galat);
        QCOMPARE(b.galat->jenis(), db::DbError::Jenis::BukanDatabase);
        QVERIFY(!Hak::Dimiliki(Hak::Barang));
        QString pesan;
        try {
            Hak::wajib(Hak::Barang);
        } catch (const Hak::Ditolak &e) {
            pesan = e.pesan();
        }
        QCOMPARE(pesan, QStringLiteral("Anda tidak memiliki hak akses untuk pekerjaan ini.\n"
                                       "Berkas database rusak atau bukan berkas database."));
        QVERIFY_THROWS_EXCEPTION(db::DbError, DataOperator::muat(QStringLiteral("kasir")));
    }
    // A right refused by its stored value carries no error.
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    QVERIFY(!Hak::baca(Hak::Barang).galat);
    try {
        Hak::wajib(Hak::Barang);
        QFAIL("granted");
    } catch (const Hak::Ditolak &e) {
        QCOMPARE(e.pesan(), QStringLiteral("Anda tidak memiliki hak akses untuk pekerjaan ini."));
    }
}

void TstHak::stockCountButtonsStayHidden()
{
    // Granted hides; refused, unreadable or the first run's all-granted leave the hidden button
    // hidden: whatever is stored, the buttons never show.
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")},
                                              {QStringLiteral("StokOpnameB"), QStringLiteral("True")},
                                              {QStringLiteral("StokOpnameC"), QStringLiteral("False")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    for (const char *kolom : {"StokOpnameB", "StokOpnameC"})
        QVERIFY(!Hak::TampakTerbalik(Hak::Kolom{kolom}, false));
    QVERIFY(!Hak::TampakTerbalik(Hak::StokOpnameB, true));
    QVERIFY(Hak::TampakTerbalik(Hak::StokOpnameC, true));
    db::execute(QStringLiteral("DELETE FROM MASTERUSER"));
    ModVariableGlobal::strNamaUser.clear();
    QVERIFY(!Hak::TampakTerbalik(Hak::StokOpnameB, false));
}

// The schema, the operator window's boxes and the services all take the right columns from the
// one list of constants, in its order; each right names its box, or has none.
void TstHak::oneListOfRights()
{
    const Skema::Tabel *user = Skema::cari(QStringLiteral("MASTERUSER"));
    QVERIFY(user);
    QCOMPARE(user->kolom.size(), Hak::Jumlah + 4);
    QMap<Hak::Kotak, int> jenis;
    QSet<QString> kotak;
    for (size_t i = 0; i < Hak::Jumlah; ++i) {
        const Hak::Kolom &hak = Hak::semua()[i];
        QCOMPARE(QLatin1String(user->kolom[i + 4].nama), QLatin1String(hak.nama));
        QCOMPARE(Hak::indeks(hak.kolom().toUpper()), int(i)); // names match without letter case
        ++jenis[hak.jenis];
        QCOMPARE(hak.kotak == nullptr, hak.jenis == Hak::Kotak::Tanpa);
        if (hak.kotak)
            kotak.insert(QLatin1String(hak.kotak));
    }
    QCOMPARE(jenis.value(Hak::Kotak::Tampak), 78);
    QCOMPARE(jenis.value(Hak::Kotak::Tersembunyi), 19);
    QCOMPARE(jenis.value(Hak::Kotak::Tanpa), 8);
    QCOMPARE(kotak.size(), 97);
    QCOMPARE(QLatin1String(Hak::Psw.kotak), QLatin1String("Password"));
    QCOMPARE(Hak::indeks(QStringLiteral("Nama")), -1);
}

QTEST_GUILESS_MAIN(TstHak)
#include "tst_hak.moc"
