// The schema pass: a new file gets every table and column with its stored form and key; an
// older file gets exactly what it lacks; nothing existing changes.
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "db/Tabel.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

struct ColumnInfo
{
    QString name;
    QString type;
    int pk = 0;
};

QList<ColumnInfo> columnsOf(const QString &table)
{
    QList<ColumnInfo> cols;
    QSqlQuery q(ModVariableGlobal::Koneksi());
    q.exec(QStringLiteral("PRAGMA table_info(\"") + table + QStringLiteral("\")"));
    while (q.next())
        cols << ColumnInfo{q.value(1).toString(), q.value(2).toString(), q.value(5).toInt()};
    return cols;
}

QStringList tables()
{
    QStringList t;
    QSqlQuery q(ModVariableGlobal::Koneksi());
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (q.next())
        t << q.value(0).toString();
    return t;
}

QString schemaText()
{
    QStringList all;
    QSqlQuery q(ModVariableGlobal::Koneksi());
    q.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    while (q.next())
        all << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
    return all.join(u'\n');
}

// A table is keyed when its key column is the primary key or carries a unique index.
bool hasKeyOn(const QString &table, const QString &column)
{
    for (const ColumnInfo &c : columnsOf(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0 && c.pk > 0)
            return true;
    QSqlQuery q(ModVariableGlobal::Koneksi());
    q.exec(QStringLiteral("PRAGMA index_list(\"") + table + QStringLiteral("\")"));
    QStringList unique;
    while (q.next())
        if (q.value(2).toInt() == 1)
            unique << q.value(1).toString();
    for (const QString &index : unique) {
        QSqlQuery i(ModVariableGlobal::Koneksi());
        i.exec(QStringLiteral("PRAGMA index_info(\"") + index + QStringLiteral("\")"));
        while (i.next())
            if (i.value(2).toString().compare(column, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

void pass()
{
    Tabel::BuatTabel();
    Tabel::TambahKolom();
}

} // namespace

class TstSkema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void newFileGetsEverything();
    void storedFormsKeepText_data();
    void storedFormsKeepText();
    void secondPassChangesNothing();
    void olderDatabaseGetsWhatItLacks();
    void listReadPartWaySendsNothing();
    void keyedTableWithoutKeyColumn();
    void keysRefuseDuplicatesIgnoringCase();
    void newKeysRefuseNull();
    void scrambledKeyComparesExactly();
    void noConnectionNoTables();
    void itemChangesAreRecorded();
};

void TstSkema::newFileGetsEverything()
{
    testing::TestDatabase base; // runs the pass on a new, empty file
    QStringList expected;
    for (const Skema::Tabel &t : Skema::tabel())
        expected << QString::fromLatin1(t.nama);
    QCOMPARE(expected.size(), 45);
    // Beside the shop's tables, the program's own record of item changes and its kept search index.
    QStringList sortedExpected = expected
                                 + QStringList{QString::fromLatin1(Skema::TabelUbahBarang),
                                               QString::fromLatin1(Skema::TabelBlokCariBarang)};
    sortedExpected.sort(Qt::CaseSensitive);
    QCOMPARE(tables(), sortedExpected);

    int keys = 0;
    int columns = 0;
    for (const Skema::Tabel &t : Skema::tabel()) {
        const QString name = QString::fromLatin1(t.nama);
        const QList<ColumnInfo> cols = columnsOf(name);
        if (t.kolom.empty()) {
            QCOMPARE(cols.size(), 1); // the least a table needs to exist
        } else {
            QCOMPARE(cols.size(), qsizetype(t.kolom.size()));
            for (int i = 0; i < cols.size(); ++i) {
                QCOMPARE(cols.at(i).name, QString::fromLatin1(t.kolom[i].nama));
                QCOMPARE(cols.at(i).type, Skema::tipeDeklarasi(t.kolom[i].bentuk));
            }
        }
        columns += int(t.kolom.size());
        if (t.kunci) {
            QVERIFY2(hasKeyOn(name, QString::fromLatin1(t.kunci)), t.nama);
            QCOMPARE(QString::fromLatin1(t.kolom.front().nama), QString::fromLatin1(t.kunci));
            ++keys;
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + name).toInt(), 0);
    }
    QCOMPARE(keys, 12);
    QCOMPARE(columns, 601);
    // A few fixed points of the table descriptions.
    const QList<ColumnInfo> barang = columnsOf(QStringLiteral("MASTERBARANG"));
    QCOMPARE(barang.size(), 17);
    QCOMPARE(barang.at(4).name, QStringLiteral("Urut"));
    QCOMPARE(barang.at(4).type, QStringLiteral("text(10)"));
    QCOMPARE(barang.at(13).name, QStringLiteral("Expired"));
    QCOMPARE(barang.at(13).type, QStringLiteral("DateTime text"));
    const QList<ColumnInfo> pelanggan = columnsOf(QStringLiteral("MASTERPELANGGAN"));
    QCOMPARE(pelanggan.at(pelanggan.size() - 2).name, QStringLiteral("Level"));
    QCOMPARE(pelanggan.last().name, QStringLiteral("PIUTANG"));
    QCOMPARE(columnsOf(QStringLiteral("MASTERUSER")).size(), 109);
}

void TstSkema::storedFormsKeepText_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("text(250)") << "Kas" << "Pemasukan";
    QTest::newRow("text(10)") << "MASTERBARANG" << "Urut";
    QTest::newRow("DateTime") << "Kas" << "Tanggal";
    QTest::newRow("MEMO") << "Kas" << "Keterangan";
}

void TstSkema::storedFormsKeepText()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    testing::TestDatabase base;
    for (const QString &value : {QStringLiteral("0007"), QStringLiteral("1.50"), QStringLiteral("1e3"),
                                 QStringLiteral(" 12 "), QStringLiteral("2026-12-21 00:00:00")}) {
        db::execute(QStringLiteral("DELETE FROM ") + table);
        db::Row row{{column, value}};
        if (const Skema::Tabel *t = Skema::cari(table); t && t->kunci)
            row.append({QString::fromLatin1(t->kunci), QStringLiteral("K1")}); // a key takes no row without it
        posting::tambah(table, row);
        QCOMPARE(db::scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table).toString(), value);
        QCOMPARE(db::scalar(QStringLiteral("SELECT typeof(") + column + QStringLiteral(") FROM ") + table).toString(),
                 QStringLiteral("text"));
    }
}

void TstSkema::secondPassChangesNothing()
{
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S1")}});
    const QString before = schemaText();
    pass();
    QCOMPARE(schemaText(), before);
    QCOMPARE(db::scalar(QStringLiteral("SELECT Kode FROM MASTERSUPLIER")).toString(), QStringLiteral("S1"));
}

void TstSkema::olderDatabaseGetsWhatItLacks()
{
    testing::TestDatabase base(false);
    // An older database: Kas with three columns (one of another type), no Biaya, rows present.
    db::execute(QStringLiteral("CREATE TABLE Kas (Faktur text(250), Tanggal INTEGER, Kategori text(250))"));
    db::execute(QStringLiteral("INSERT INTO Kas VALUES ('K1', 20230901, 'Penjualan')"));
    pass();
    const QList<ColumnInfo> kas = columnsOf(QStringLiteral("Kas"));
    const Skema::Tabel *def = Skema::cari(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), qsizetype(def->kolom.size()));
    QCOMPARE(kas.at(0).name, QStringLiteral("Faktur"));
    QCOMPARE(kas.at(1).type, QStringLiteral("INTEGER")); // an existing column keeps its type
    QCOMPARE(kas.at(2).name, QStringLiteral("Kategori"));
    // The missing columns are appended behind the existing ones, in their order.
    QCOMPARE(kas.at(3).name, QStringLiteral("Waktu"));
    db::Query q(QStringLiteral("SELECT Faktur, Tanggal, Kategori, Pemasukan FROM Kas"));
    q.run();
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("K1"));
    QCOMPARE(q.value(1).toLongLong(), 20230901LL);
    QCOMPARE(q.text(2), QStringLiteral("Penjualan"));
    QVERIFY(q.value(3).isNull()); // added columns are empty in existing rows
    QVERIFY(tables().contains(QStringLiteral("Biaya")));
    QCOMPARE(columnsOf(QStringLiteral("Biaya")).size(), qsizetype(Skema::cari(QStringLiteral("Biaya"))->kolom.size()));
}

void TstSkema::listReadPartWaySendsNothing()
{
    // The plan is made from the whole list of the file's tables and columns or not at all: a read
    // of it that fails part way sends no statement, and the next start does the work.
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE Kas (Faktur text(250), Tanggal INTEGER, Kategori text(250))"));
    const QString before = schemaText();
    {
        testing::BacaTerputus cut(QStringLiteral("sqlite_master"), 1);
        pass();
        QVERIFY(cut.terputus() > 0);
    }
    QCOMPARE(schemaText(), before);
    pass();
    QCOMPARE(columnsOf(QStringLiteral("Kas")).size(), qsizetype(Skema::cari(QStringLiteral("Kas"))->kolom.size()));
    QVERIFY(tables().contains(QStringLiteral("Biaya")));
}

void TstSkema::keyedTableWithoutKeyColumn()
{
    testing::TestDatabase base(false);
    // MASTERSALES without its key column gets the column with its key; MASTERSUPLIER whose key
    // column exists without a key stays without one.
    db::execute(QStringLiteral("CREATE TABLE MASTERSALES (Nama text(250))"));
    db::execute(QStringLiteral("CREATE TABLE MASTERSUPLIER (Kode text(250), Nama text(250))"));
    pass();
    QVERIFY(hasKeyOn(QStringLiteral("MASTERSALES"), QStringLiteral("Kode")));
    QVERIFY(!hasKeyOn(QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")));
    posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("S1")}});
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             posting::tambah(QStringLiteral("MASTERSALES"), {{QStringLiteral("Kode"), QStringLiteral("s1")}}));
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("X")}});
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("X")}});
}

void TstSkema::keysRefuseDuplicatesIgnoringCase()
{
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("Ani")},
                                              {QStringLiteral("Alamat"), QStringLiteral("first")}});
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("ANI")}}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Alamat FROM masteruser WHERE nama = 'ani'")).toString(),
             QStringLiteral("first")); // other letter case reaches the same table and row
    for (const char *table : {"KasKategori1", "BiayaKategori2"}) {
        posting::tambah(QString::fromLatin1(table), {{QStringLiteral("Nilai"), QStringLiteral("Listrik")}});
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, posting::tambah(QString::fromLatin1(table), {{QStringLiteral("Nilai"), QStringLiteral("LISTRIK")}}));
    }
}

void TstSkema::newKeysRefuseNull()
{
    testing::TestDatabase base(false);
    // An older file whose keyed table took a row without its key: the pass does not rebuild it.
    db::execute(QStringLiteral("CREATE TABLE MASTERDOKTER (Kode text(250), Nama text(250), PRIMARY KEY (Kode))"));
    db::execute(QStringLiteral("INSERT INTO MASTERDOKTER (Nama) VALUES ('tanpa kode')"));
    const QString notNull = QStringLiteral("SELECT \"notnull\" FROM pragma_table_info(?) WHERE name = ?");
    pass();
    QCOMPARE(db::scalar(notNull, {QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode")}).toInt(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM MASTERDOKTER WHERE Kode IS NULL")).toInt(), 1);
    // Every keyed table the pass creates refuses a row without its key, and takes one with it.
    int keyed = 0;
    for (const Skema::Tabel &t : Skema::tabel()) {
        if (!t.kunci || qstrcmp(t.nama, "MASTERDOKTER") == 0)
            continue;
        ++keyed;
        const QString tabel = QString::fromLatin1(t.nama);
        QCOMPARE(db::scalar(notNull, {tabel, QString::fromLatin1(t.kunci)}).toInt(), 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::execute(QStringLiteral("INSERT INTO ") + tabel + QStringLiteral(" DEFAULT VALUES")));
        posting::tambah(tabel, {{QString::fromLatin1(t.kunci), QStringLiteral("K1")}});
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toInt(), 1);
    }
    QCOMPARE(keyed, 11);
}

void TstSkema::scrambledKeyComparesExactly()
{
    testing::TestDatabase base;
    // The item scrambler's stored form compares exactly: two codes differing in case are two items.
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("abc")}});
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("ABC")}});
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM MASTERBARANG WHERE Kode = 'abc'")).toInt(), 1);
    QVERIFY_THROWS_EXCEPTION(db::DbError,
                             posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), QStringLiteral("abc")}}));
}

void TstSkema::noConnectionNoTables()
{
    testing::TempProgramFolder folder;
    ModVariableGlobal::LokasiDatabase = folder.file(QStringLiteral("missing.db"));
    pass(); // reports nothing, creates nothing
    QVERIFY(!QFile::exists(ModVariableGlobal::LokasiDatabase));
    ModKoneksi::TutupKoneksi();
}

void TstSkema::itemChangesAreRecorded()
{
    // An older database without the record gets it; existing items are not in it.
    testing::TestDatabase base(false);
    db::execute(QStringLiteral("CREATE TABLE MASTERBARANG (Kode text(250), Nama text(250), Jumlah text(250))"));
    db::execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES ('K0', 'lama')"));
    pass();
    auto tercatat = [] {
        QList<qint64> baris;
        db::Query q(QStringLiteral("SELECT Baris FROM UbahBarang ORDER BY Nomor"));
        q.run();
        while (q.next())
            baris << q.value(0).toLongLong();
        return baris;
    };
    QCOMPARE(tercatat(), QList<qint64>{});
    auto rowidOf = [](const char *kode) {
        return db::scalar(QStringLiteral("SELECT rowid FROM MASTERBARANG WHERE Kode = ?"), {QString::fromLatin1(kode)})
            .toLongLong();
    };
    const qint64 k0 = rowidOf("K0");
    db::execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama) VALUES ('K1', 'baru')"));
    const qint64 k1 = rowidOf("K1");
    // Stock and prices are not searched: a sale's stock change, and a name written unchanged,
    // leave nothing in the record.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '5'"));
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = Nama, Kode2 = Kode2"));
    QCOMPARE(tercatat(), QList<qint64>{k1});
    // A name that differs in letter case only is a change (the stored forms compare exactly).
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = 'LAMA' WHERE Kode = 'K0'"));
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Kode2 = 'k1' WHERE Kode = 'K1'"));
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = 'K0'"));
    QCOMPARE(tercatat(), (QList<qint64>{k1, k0, k1, k0}));
    // The record keeps its latest entries only, and its numbers go on growing.
    db::Transaksi trx;
    for (int i = 0; i < 2500; ++i)
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ? WHERE Kode = 'K1'"), {QString::number(i)});
    trx.commit();
    QCOMPARE(db::scalar(QStringLiteral("SELECT max(Nomor) FROM UbahBarang")).toInt(), 2504);
    const int tersisa = db::scalar(QStringLiteral("SELECT count(*) FROM UbahBarang")).toInt();
    QVERIFY2(tersisa >= 1000 && tersisa < 2000, qPrintable(QString::number(tersisa)));
    // A second pass adds nothing twice.
    const QString before = schemaText();
    pass();
    QCOMPARE(schemaText(), before);
}

QTEST_GUILESS_MAIN(TstSkema)
#include "tst_skema.moc"
