// Bound values in their stored forms and the all-or-nothing transaction guard.
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QSqlError>
#include <QSqlResult>
#include <cmath>
#include <functional>
#include <limits>
#include <QtTest>

class TstSql : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void storedForms();
    void numberBeyondRangeIsNotBound();
    void emptyTextIsNeverNull();
    void guardRollsBackUnlessCommitted();
    void nestedGuardIsSavepoint();
    void namesMustBeIdentifiers();
    void boundTextIsNeverSql();
    void errorKinds();
    void failedCommitKeepsNothing();
    void keptStatementsAreReused();
    void keptStatementsAnswerAsPlainOnes();
    void readFailedPartWayIsNoShortResult();
    void listOfValuesBindsInOrder();
    void scratchWritesDoNotWaitForTheDisk();
    void messageLineByKind();
};

namespace {
void makeTable()
{
    db::execute(QStringLiteral("CREATE TABLE T (a text(250), b text(250))"));
}
} // namespace

void TstSql::storedForms()
{
    testing::TestDatabase base(false);
    makeTable();
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), 1500.0}, {QStringLiteral("b"), QDate(2026, 12, 21)}});
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), 0.1 + 0.2}, {QStringLiteral("b"), true}});
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), 42}, {QStringLiteral("b"), QVariant()}});
    db::Query q(QStringLiteral("SELECT a, b, typeof(b) FROM T ORDER BY rowid"));
    q.run();
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("1500")); // never "1500.0"
    QCOMPARE(q.text(1), QStringLiteral("2026-12-21 00:00:00"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("0.3"));
    QCOMPARE(q.text(1), QStringLiteral("True"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("42"));
    QCOMPARE(q.text(2), QStringLiteral("null"));
}

// A computed figure beyond a double's range has no stored form: binding it refuses the statement
// (never the "0" Angka::tulis writes for it), the guard takes back what the posting wrote before
// it, and the kept statement binds the next row as before.
void TstSql::numberBeyondRangeIsNotBound()
{
    testing::TestDatabase base(false);
    makeTable();
    const double inf = std::numeric_limits<double>::infinity();
    for (const QVariant &v : {QVariant(inf), QVariant(-inf), QVariant(std::nan("")), QVariant(float(inf)),
                              QVariant(1e308 * 10)}) {
        try {
            db::Transaksi trx;
            posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("before")}});
            posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), v}, {QStringLiteral("b"), QStringLiteral("x")}});
            trx.commit();
            QFAIL("bound");
        } catch (const db::DbError &e) {
            QCOMPARE(e.jenis(), db::DbError::Jenis::Meluap);
            QVERIFY(e.barisDitolak());
            QVERIFY(!db::barisAlasan(e).isEmpty());
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);
    }
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), 1e308}, {QStringLiteral("b"), QStringLiteral("x")}});
    QCOMPARE(db::scalar(QStringLiteral("SELECT a FROM T")).toString(), QStringLiteral("1") + QString(308, u'0'));
}

void TstSql::emptyTextIsNeverNull()
{
    // An empty box, a cleared label and the unnamed first-run operator are null QStrings: they
    // are stored as the empty text and found again by "= ?"; only an unset value is NULL.
    testing::TestDatabase base(false);
    makeTable();
    const QString kosong;
    QVERIFY(kosong.isNull());
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), kosong}, {QStringLiteral("b"), QVariant(QMetaType(QMetaType::QString))}});
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("")}, {QStringLiteral("b"), QVariant()}});
    db::Query q(QStringLiteral("SELECT typeof(a), a = '', typeof(b) FROM T ORDER BY rowid"));
    q.run();
    for (const char *b : {"text", "null"}) {
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QStringLiteral("text"));
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.text(2), QString::fromLatin1(b));
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T WHERE a = ?"), {kosong}).toInt(), 2);
    QCOMPARE(posting::ubah(QStringLiteral("T"), {{QStringLiteral("b"), kosong}}, QStringLiteral("a = ?"), {QString()}), 2);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T WHERE b = ''")).toInt(), 2);
}

void TstSql::guardRollsBackUnlessCommitted()
{
    testing::TestDatabase base(false);
    makeTable();
    try {
        db::Transaksi trx;
        posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("x")}});
        throw db::DbError(QStringLiteral("midway"));
    } catch (const db::DbError &) {
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 0);
    {
        db::Transaksi trx;
        posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("y")}});
        trx.commit();
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
}

void TstSql::nestedGuardIsSavepoint()
{
    testing::TestDatabase base(false);
    makeTable();
    {
        db::Transaksi outer;
        posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("outer")}});
        {
            db::Transaksi inner;
            posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), QStringLiteral("inner")}});
        } // rolled back to the savepoint
        outer.commit();
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(a) FROM T")).toString(), QStringLiteral("outer"));
}

void TstSql::namesMustBeIdentifiers()
{
    testing::TestDatabase base(false);
    makeTable();
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             posting::tambah(QStringLiteral("T; DROP TABLE T"), {{QStringLiteral("a"), 1}}));
    QVERIFY_THROWS_EXCEPTION(db::DbError, posting::tambah(QStringLiteral("T"), {{QStringLiteral("a) --"), 1}}));
    QVERIFY(!db::isIdentifier(QStringLiteral("1a")));
    QVERIFY(db::isIdentifier(QStringLiteral("Nilai01")));
}

void TstSql::boundTextIsNeverSql()
{
    testing::TestDatabase base(false);
    makeTable();
    const QString typed = QStringLiteral("O'Brien'); DROP TABLE T; --");
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), typed}});
    QCOMPARE(db::scalar(QStringLiteral("SELECT a FROM T WHERE a = ?"), {typed}).toString(), typed);
}

namespace {

db::DbError::Jenis jenisDari(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const db::DbError &e) {
        return e.jenis();
    }
    return db::DbError::Jenis(-1);
}

// A connection of the test's own on the file, with Qt's options.
QSqlDatabase koneksiLain(const QString &nama, const QString &path, const QString &opsi)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nama);
    d.setDatabaseName(path);
    d.setConnectOptions(opsi);
    d.open();
    return d;
}

} // namespace

// Each failure is told by its kind, from SQLite's own result code, on real files.
void TstSql::errorKinds()
{
    using J = db::DbError::Jenis;
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("S1")}});
    QCOMPARE(jenisDari([] { posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("s1")}}); }),
             J::KunciGanda);
    QCOMPARE(jenisDari([] { db::execute(QStringLiteral("SELECT nothing FROM nowhere")); }), J::Lain);

    // A full disk: the file may not grow past its pages.
    {
        const int halaman = db::scalar(QStringLiteral("PRAGMA page_count")).toInt();
        db::execute(QStringLiteral("PRAGMA max_page_count = ") + QString::number(halaman + 1));
        const QString panjang(240, u'x');
        QCOMPARE(jenisDari([&] {
                     db::Transaksi trx;
                     for (int i = 0; i < 500; ++i)
                         posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Keterangan"), panjang}});
                     trx.commit();
                 }),
                 J::DiskAtauIO);
        db::execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    }
    // A read-only connection on the file, and another copy holding the write lock.
    {
        QSqlDatabase ro = koneksiLain(QStringLiteral("ro"), base.databasePath(), QStringLiteral("QSQLITE_OPEN_READONLY"));
        QCOMPARE(jenisDari([&] { posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("X")}}, ro); }),
                 J::HanyaBaca);
        QSqlDatabase sibuk = koneksiLain(QStringLiteral("sibuk"), base.databasePath(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        db::Transaksi kunci(db::Transaksi::Immediate);
        QCOMPARE(jenisDari([&] { db::Transaksi trx(db::Transaksi::Immediate, sibuk); }), J::Sibuk);
        kunci.rollback();
        ro.close();
        sibuk.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("ro"));
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("sibuk"));
    // A file that is no database.
    {
        base.writeFile(QStringLiteral("rusak.db"), QByteArray(4096, 'z'));
        QSqlDatabase rusak = koneksiLain(QStringLiteral("rusak"), base.path() + QStringLiteral("/rusak.db"), QString());
        QCOMPARE(jenisDari([&] { db::execute(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, rusak); }),
                 J::BukanDatabase);
        rusak.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("rusak"));
}

// A COMMIT that fails rolls the whole transaction back, reports it, and leaves the connection
// ready for the next one.
void TstSql::failedCommitKeepsNothing()
{
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    db::execute(QStringLiteral("CREATE TABLE Induk (id INTEGER PRIMARY KEY)"));
    db::execute(QStringLiteral("CREATE TABLE Anak (a text, induk INTEGER REFERENCES Induk(id) DEFERRABLE INITIALLY DEFERRED)"));
    bool gagal = false;
    try {
        db::Transaksi trx;
        posting::tambah(QStringLiteral("Anak"), {{QStringLiteral("a"), QStringLiteral("x")}, {QStringLiteral("induk"), 9}});
        trx.commit(); // the deferred key is checked here
    } catch (const db::DbError &e) {
        gagal = true;
        QVERIFY(!e.reason().isEmpty());
    }
    QVERIFY(gagal);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Anak")).toInt(), 0);
    QVERIFY(db::scalar(QStringLiteral("SELECT 1")).isValid());
    db::Transaksi lagi; // no transaction is left open
    posting::tambah(QStringLiteral("Induk"), {{QStringLiteral("id"), 1}});
    lagi.commit();
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Induk")).toInt(), 1);
}

// A kept statement is prepared once per connection; a nested use of the same text gets its own,
// and a connection opened again under the same name does not reuse a dead one.
void TstSql::keptStatementsAreReused()
{
    testing::TestDatabase base(false);
    makeTable();
    const QString sql = QStringLiteral("SELECT count(*) FROM T WHERE a = ?");
    // The SQLite statement behind a Query.
    auto pernyataan = [](db::Query &q) {
        const QVariant h = q.raw().result()->handle();
        return h.isValid() ? *static_cast<void *const *>(h.constData()) : nullptr;
    };
    void *pertama = nullptr;
    {
        db::Query q = db::Query::siap(sql);
        pertama = pernyataan(q);
        QVERIFY(pertama);
        q.bind(QStringLiteral("x")).run();
        db::Query dalam = db::Query::siap(sql); // the first is still in use
        QVERIFY(&dalam.raw() != &q.raw());
        dalam.bind(QStringLiteral("y")).run();
        QVERIFY(dalam.next());
    }
    {
        db::Query q = db::Query::siap(sql);
        QCOMPARE(pernyataan(q), pertama);
        q.bind(QStringLiteral("x")).run();
        QVERIFY(q.next());
    }
    // Rows written through the row writer reuse one statement too and land in order.
    for (int i = 0; i < 3; ++i)
        posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), i}});
    base.reopen();
    posting::tambah(QStringLiteral("T"), {{QStringLiteral("a"), 3}});
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(a) FROM T")).toString(), QStringLiteral("0,1,2,3"));
}

// A kept statement runs through SQLite's own interface; what it binds and reads back, the rows
// it counts and the failures it reports are those of a plain statement through Qt.
// A read whose second row fails (an integer overflow while it is computed): next() ends the
// rows as at their end, and selesaiBaca() throws the failure, through a kept statement and a
// plain one; a read that ends at its last row throws nothing, and the statement runs again.
void TstSql::readFailedPartWayIsNoShortResult()
{
    testing::TestDatabase base(false);
    const QString gagal = QStringLiteral("SELECT CASE WHEN value = 2 THEN abs(-9223372036854775807 - 1) ELSE value END "
                                         "FROM json_each('[1, 2, 3]')");
    const QString utuh = QStringLiteral("SELECT value FROM json_each('[1, 2, 3]')");
    for (const bool disimpan : {true, false}) {
        auto buat = [&](const QString &sql) { return disimpan ? db::Query::siap(sql) : db::Query(sql); };
        db::Query q = buat(gagal);
        q.run();
        int baris = 0;
        while (q.next())
            ++baris;
        QCOMPARE(baris, 1);
        bool dilempar = false;
        try {
            q.selesaiBaca();
        } catch (const db::DbError &e) {
            dilempar = true;
            QVERIFY2(e.reason().contains(QLatin1String("overflow")), qPrintable(e.reason()));
        }
        QVERIFY(dilempar);

        db::Query u = buat(utuh);
        for (int kali = 0; kali < 2; ++kali) {
            u.run();
            baris = 0;
            while (u.next())
                ++baris;
            QCOMPARE(baris, 3);
            u.selesaiBaca();
        }
    }
}

void TstSql::keptStatementsAnswerAsPlainOnes()
{
    // With the schema: a second connection opens only on a file holding this program's tables.
    testing::TestDatabase base;
    db::execute(QStringLiteral("CREATE TABLE T (k integer, a, b text UNIQUE)"));
    const QList<QVariant> nilai = {QVariant(),           QString(),       QStringLiteral(""),   QStringLiteral("Teh \u00e9 \u4e2d"),
                                   QVariant(qint64(7)), QVariant(2.5),   QVariant(true),       QByteArray("\0ab", 3),
                                   QDate(2026, 1, 2)};
    // Written through a kept statement and through a plain one, read back by both.
    for (int i = 0; i < nilai.size(); ++i) {
        db::Query::siap(QStringLiteral("INSERT INTO T (k, a) VALUES (?, ?)")).bind(i).bind(nilai.at(i)).run();
        db::Query(QStringLiteral("INSERT INTO T (k, a) VALUES (?, ?)")).bind(100 + i).bind(nilai.at(i)).run();
    }
    auto baca = [](db::Query q) {
        q.run();
        QList<QVariant> hasil;
        while (q.next())
            hasil << q.value(0) << q.value(QStringLiteral("A"));
        return hasil;
    };
    const QString sql = QStringLiteral("SELECT a, a AS a2 FROM T ORDER BY k");
    const QList<QVariant> lewatQt = baca(db::Query(sql));
    const QList<QVariant> langsung = baca(db::Query::siap(sql));
    QCOMPARE(langsung.size(), 4 * nilai.size());
    for (int i = 0; i < langsung.size(); ++i) {
        QCOMPARE(langsung.at(i).typeId(), lewatQt.at(i).typeId());
        QCOMPARE(langsung.at(i).isNull(), lewatQt.at(i).isNull());
        QCOMPARE(langsung.at(i), lewatQt.at(i));
        // A row written by the kept statement reads as the one written by the plain one.
        if (i < 2 * nilai.size())
            QCOMPARE(langsung.at(i), langsung.at(i + 2 * nilai.size()));
    }
    QVERIFY(langsung.at(0).isNull()); // an unset value: NULL
    QCOMPARE(langsung.at(2), QVariant(QString(""))); // a null and an empty text: the empty text
    QCOMPARE(langsung.at(4), QVariant(QString("")));

    // Named values, rows counted, values kept bound for a second run.
    db::Query u = db::Query::siap(QStringLiteral("UPDATE T SET a = :a WHERE k >= :k"));
    u.bind(QStringLiteral(":k"), 105).bind(QStringLiteral(":a"), QStringLiteral("x")).run();
    QCOMPARE(u.rowsAffected(), 4);
    u.run();
    QCOMPARE(u.rowsAffected(), 4);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T WHERE a = 'x'")).toInt(), 4);
    // The unique text refuses the second row the same way through both.
    db::Query dua = db::Query::siap(QStringLiteral("INSERT INTO T (k, b) VALUES (?, ?)"));
    dua.bind(1000).bind(QStringLiteral("y"));
    QVERIFY(dua.exec());
    QVERIFY(!dua.exec()); // the same values once more
    QCOMPARE(dua.kesalahan().jenis(), db::DbError::Jenis::KunciGanda);
    db::Query polos(QStringLiteral("INSERT INTO T (k, b) VALUES (?, ?)"));
    QVERIFY(!polos.bind(1000).bind(QStringLiteral("y")).exec());
    QCOMPARE(polos.kesalahan().jenis(), db::DbError::Jenis::KunciGanda);
    QCOMPARE(dua.kesalahan().kode(), polos.kesalahan().kode());
    // A wrong number of values is refused before anything runs.
    QVERIFY(!db::Query::siap(QStringLiteral("INSERT INTO T (k, b) VALUES (?, ?)")).bind(1).exec());
    // A result read only in part lets go of its read: another copy can write at once.
    {
        db::Query teruskan = db::Query::siap(QStringLiteral("SELECT k FROM T ORDER BY k"));
        teruskan.run();
        QVERIFY(teruskan.next());
        teruskan.selesai();
        QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), QStringLiteral("lain"));
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, lain).toInt(), 0);
        lain.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("lain"));
}

// A filter's list of values binds as the next positional values, in its order, after and before
// single values, through a kept statement as through a plain one; a second run binds it afresh.
void TstSql::listOfValuesBindsInOrder()
{
    testing::TestDatabase base(false);
    const QString sql = QStringLiteral("SELECT ? || '|' || ? || '|' || ? || '|' || ?");
    const QVariantList nilai{QStringLiteral("b"), QString(), 2.5};
    for (bool simpan : {false, true}) {
        db::Query q = simpan ? db::Query::siap(sql) : db::Query(sql);
        q.bind(QStringLiteral("a")).bindAll(nilai).run();
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QStringLiteral("a|b||2.5"));
        q.bindAll({QStringLiteral("w"), QStringLiteral("x")}).bindAll({});
        q.bindAll({QStringLiteral("y"), QStringLiteral("z")}).run();
        QVERIFY(q.next());
        QCOMPARE(q.text(0), QStringLiteral("w|x|y|z"));
    }
}

// A scratch write commits without waiting for the disk; the connection keeps its own setting
// for everything else, whichever way the scratch write ends.
void TstSql::scratchWritesDoNotWaitForTheDisk()
{
    testing::TestDatabase base(false);
    makeTable();
    auto sinkron = [] { return db::scalar(QStringLiteral("PRAGMA synchronous")).toInt(); };
    QCOMPARE(sinkron(), 2); // FULL, the shared connection's own
    {
        db::Transaksi trx(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(), db::Transaksi::Coretan);
        QCOMPARE(sinkron(), 1);
        db::execute(QStringLiteral("INSERT INTO T (a) VALUES ('x')"));
        trx.commit();
    }
    QCOMPARE(sinkron(), 2);
    {
        db::Transaksi trx(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(), db::Transaksi::Coretan);
    } // rolled back
    QCOMPARE(sinkron(), 2);
    // Inside a posting the posting decides: its commit waits for the disk.
    {
        db::Transaksi posting;
        db::Transaksi coretan(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(), db::Transaksi::Coretan);
        QCOMPARE(sinkron(), 2);
        coretan.commit();
        posting.commit();
    }
    // Another copy holds the write lock: the scratch write fails and the setting is back.
    QSqlDatabase sibuk = koneksiLain(QStringLiteral("sibuk"), base.databasePath(), QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    db::execute(QStringLiteral("PRAGMA busy_timeout = 50"));
    {
        db::Transaksi kunci(db::Transaksi::Immediate, sibuk);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaksi(db::Transaksi::Immediate, ModVariableGlobal::Koneksi(),
                                                            db::Transaksi::Coretan));
        QCOMPARE(sinkron(), 2);
    }
    sibuk.close();
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("sibuk"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
}

// The line a window adds below its own message says which of the file's troubles stopped it.
void TstSql::messageLineByKind()
{
    using J = db::DbError::Jenis;
    QVERIFY(db::barisAlasan(db::DbError(QStringLiteral("x"), J::HanyaBaca)).contains(QStringLiteral("read-only")));
    QVERIFY(db::barisAlasan(db::DbError(QStringLiteral("x"), J::DiskAtauIO)).contains(QStringLiteral("Disk penuh")));
    QVERIFY(db::barisAlasan(db::DbError(QStringLiteral("x"), J::BukanDatabase)).contains(QStringLiteral("rusak")));
    QVERIFY(db::barisAlasan(db::DbError(QStringLiteral("x"), J::Lain)).isEmpty());
    QVERIFY(db::barisAlasan(std::runtime_error("x")).isEmpty());
    QCOMPARE(db::denganAlasan(QStringLiteral("Gagal."), db::DbError(QStringLiteral("x"), J::Lain)), QStringLiteral("Gagal."));
    QCOMPARE(db::denganAlasan(QStringLiteral("Gagal."), db::DbError(QStringLiteral("x"), J::DiskAtauIO)),
             QStringLiteral("Gagal.\n") + db::barisAlasan(db::DbError(QStringLiteral("x"), J::DiskAtauIO)));
    QCOMPARE(db::jenisDariKode(2067), J::KunciGanda);
    QCOMPARE(db::jenisDariKode(1555), J::KunciGanda);
    QCOMPARE(db::jenisDariKode(1299), J::Lain); // NOT NULL is no duplicate key
    QCOMPARE(db::jenisDariKode(517), J::Sibuk);
    QCOMPARE(db::jenisDariKode(1032), J::HanyaBaca);
    QCOMPARE(db::jenisDariKode(3850), J::DiskAtauIO);
    QCOMPARE(db::jenisDariKode(26), J::BukanDatabase);
}

QTEST_GUILESS_MAIN(TstSql)
#include "tst_sql.moc"
