// The item list's rules: filters, view count and order of a fill, the cells of a row, the
// search over the scrambled columns, and the totals.
#include "BarangUji.h"
#include "db/ModKoneksi.h"
#include "db/SkemaDefinisi.h"
#include "masters/items/DaftarBarang.h"
#include "masters/items/IndeksCariBarang.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QtTest>
#include <climits>

using DaftarBarang::Filter;

namespace {

QStringList kodeDari(const QList<QStringList> &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.at(DaftarBarang::KolKode);
    return out;
}

void tigaBarang()
{
    uji::simpan({.kode = "A1", .nama = "Apel", .kategori = "BUAH", .satuan = "KG", .urut = QStringLiteral("C")});
    uji::simpan({.kode = "B1", .nama = "Bayam", .kategori = "SAYUR", .satuan = "IKAT", .suplierKode = "S02",
                 .urut = QStringLiteral("A")});
    uji::simpan({.kode = "C1", .nama = "Cuci Mobil", .kategori = "JASA", .satuan = "KALI", .barangJasa = "JASA",
                 .urut = QStringLiteral("B")});
    // Never listed by a fill: an empty name and a null name.
    uji::simpan(QStringLiteral("D1"), QString());
    uji::simpan(QStringLiteral("E1"), QStringLiteral("x"));
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = NULL WHERE Kode = ?"),
                {EnkripsiNamaBarang::Enkripsi(QStringLiteral("E1"))});
}

QList<QStringList> baris(std::initializer_list<std::tuple<const char *, const char *, const char *>> cells)
{
    QList<QStringList> rows;
    for (const auto &[jumlah, hb, hj] : cells) {
        QStringList r(DaftarBarang::JumlahKolom);
        r[DaftarBarang::KolJumlah] = QString::fromLatin1(jumlah);
        r[DaftarBarang::KolTotalHB] = QString::fromLatin1(hb);
        r[DaftarBarang::KolTotalHJ] = QString::fromLatin1(hj);
        rows << r;
    }
    return rows;
}

} // namespace

class TstDaftarBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filters_data();
    void filters();
    void viewCountAndOrder();
    void viewCountFromText_data();
    void viewCountFromText();
    void cellsOfARow();
    void numberCellsOfEveryStoredKind_data();
    void numberCellsOfEveryStoredKind();
    void searchFindsCodeAndNameStartsInAnyCase();
    void searchDoesNotFindTheTextFurtherInside();
    void searchTakesPercentAndUnderscoreAsThemselves();
    void searchComparesStoredFormsExactly();
    void emptySearchListsEveryItem();
    void searchFollowsEveryChange();
    void searchAfterOtherWritesReadsNothingAgain();
    void searchReadsOnlyTheChangedItems();
    void searchAfterManyChangesInAnotherCopy();
    void searchInsideATransactionAndAfterItsRollback();
    void searchAfterTheFileWasCompacted();
    void indexReadAheadIsTakenByTheFirstSearch();
    void keptIndexFollowsTheTable();
    void startUpReadsTheIndexAheadAndKeepsIt();
    void keptBlocksAreNeverBehindAnotherCopysEdits();
    void searchFindsATermAtEveryPlace();
    void aReadCutShortIsNeverTheIndex_data();
    void aReadCutShortIsNeverTheIndex();
    void searchTypedAtOnceReadsTheKeptIndexItself();
    void totals_data();
    void totals();
    void totalsBeyond32Bits();
    void filterChoices();
    void fillAndChoicesReadThroughIndexes_data();
    void fillAndChoicesReadThroughIndexes();
};

void TstDaftarBarang::filters_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QString>("satuan");
    QTest::addColumn<QString>("jasa");
    QTest::addColumn<QStringList>("kode");
    const QString s = QStringLiteral("SEMUA");
    QTest::newRow("no filter") << s << s << s << s << QStringList{"B1", "C1", "A1"};
    QTest::newRow("semua in any case, blanks around") << QStringLiteral(" semua ") << QStringLiteral("Semua") << s << s
                                                      << QStringList{"B1", "C1", "A1"};
    QTest::newRow("category") << QStringLiteral("BUAH") << s << s << s << QStringList{"A1"};
    QTest::newRow("category, other letter case") << QStringLiteral("buah") << s << s << s << QStringList{"A1"};
    QTest::newRow("category, not trimmed") << QStringLiteral(" BUAH") << s << s << s << QStringList{};
    QTest::newRow("supplier") << s << QStringLiteral("S01") << s << s << QStringList{"C1", "A1"};
    QTest::newRow("unit") << s << s << QStringLiteral("IKAT") << s << QStringList{"B1"};
    QTest::newRow("goods or service") << s << s << s << QStringLiteral("JASA") << QStringList{"C1"};
    QTest::newRow("two filters") << QStringLiteral("BUAH") << QStringLiteral("S02") << s << s << QStringList{};
}

void TstDaftarBarang::filters()
{
    QFETCH(QString, kategori);
    QFETCH(QString, suplier);
    QFETCH(QString, satuan);
    QFETCH(QString, jasa);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    tigaBarang();
    Filter f;
    f.kategori = kategori;
    f.suplierKode = suplier;
    f.satuan = satuan;
    f.barangJasa = jasa;
    QCOMPARE(kodeDari(DaftarBarang::isi(f, 100)), kode);
}

void TstDaftarBarang::viewCountAndOrder()
{
    testing::TestDatabase base;
    tigaBarang();
    QList<int> nomor;
    const QList<QStringList> dua = DaftarBarang::isi({}, 2, [&](int n, const QString &) { nomor << n; });
    QCOMPARE(kodeDari(dua), (QStringList{"B1", "C1"})); // the first two in Urut order
    QCOMPARE(dua.at(0).at(DaftarBarang::KolNo), QStringLiteral("1"));
    QCOMPARE(dua.at(1).at(DaftarBarang::KolNo), QStringLiteral("2"));
    QCOMPARE(nomor, (QList<int>{1, 2}));
    QCOMPARE(DaftarBarang::isi({}, 1000).size(), 3);
    QVERIFY(DaftarBarang::isi({}, 0).isEmpty());
    QVERIFY(DaftarBarang::isi({}, -5).isEmpty());
}

void TstDaftarBarang::viewCountFromText_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<int>("jumlah");
    QTest::newRow("100") << QStringLiteral("100") << 100;
    QTest::newRow("half to even down") << QStringLiteral("2.5") << 2;
    QTest::newRow("half to even up") << QStringLiteral("3.5") << 4;
    QTest::newRow("no number") << QStringLiteral("semua") << 0;
    QTest::newRow("negative") << QStringLiteral("-5") << 0;
    QTest::newRow("blanks inside") << QStringLiteral(" 1 000") << 1000;
}

void TstDaftarBarang::viewCountFromText()
{
    QFETCH(QString, teks);
    QFETCH(int, jumlah);
    QCOMPARE(DaftarBarang::jumlahTampil(teks), jumlah);
}

void TstDaftarBarang::cellsOfARow()
{
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("BRG0001");
    i.nama = QStringLiteral("Gula Pasir");
    i.kategori = QStringLiteral("  SEMBAKO ");
    i.jumlah = QStringLiteral("2.5");
    i.hargaBeli = QStringLiteral("1000.4");
    i.hargaJual = QStringLiteral("3.5");
    uji::simpan(i);
    QStringList r = DaftarBarang::isi({}, 10).value(0);
    QCOMPARE(r, (QStringList{"1", "BRG0001", "Gula Pasir", "SEMBAKO", "2", "PCS", "1000", "4", "S01  Sumber Jaya",
                             "2501", "8.75"}));

    // Null numbers leave their cells empty, with the stock values that use them; an empty text
    // reads as 0.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = NULL, HargaJual = ''"));
    r = DaftarBarang::isi({}, 10).value(0);
    QCOMPARE(r.at(DaftarBarang::KolJumlah), QString());
    QCOMPARE(r.at(DaftarBarang::KolHargaJual), QStringLiteral("0"));
    QCOMPARE(r.at(DaftarBarang::KolTotalHB), QString());
    QCOMPARE(r.at(DaftarBarang::KolTotalHJ), QString());
}

// A fill reads its numbers from the columns' bytes: whatever a copy of the program or another
// tool stored (an integer, a real, a text with an exponent or a word in it) shows as the codec
// writes the stored value: the stock and the cost rounded half to even, their product as it is.
void TstDaftarBarang::numberCellsOfEveryStoredKind_data()
{
    QTest::addColumn<QVariant>("jumlah");
    QTest::addColumn<QVariant>("hargaBeli");
    QTest::addColumn<QStringList>("sel"); // Jumlah, HargaBeli, TotalHB
    QTest::newRow("integers") << QVariant(qint64(7)) << QVariant(qint64(-1250)) << QStringList{"7", "-1250", "-8750"};
    QTest::newRow("reals") << QVariant(2.5) << QVariant(0.1) << QStringList{"2", "0", "0.25"};
    QTest::newRow("large real") << QVariant(3.0) << QVariant(1.5e20)
                                << QStringList{"3", "150000000000000000000", "450000000000000000000"};
    QTest::newRow("tiny real") << QVariant(4.0) << QVariant(2e-7) << QStringList{"4", "0", "0.0000008"};
    QTest::newRow("texts with exponent") << QVariant(QStringLiteral("1e3")) << QVariant(QStringLiteral("2.5D2"))
                                         << QStringList{"1000", "250", "250000"};
    QTest::newRow("texts with words") << QVariant(QStringLiteral(" 12abc")) << QVariant(QStringLiteral("abc"))
                                      << QStringList{"12", "0", "0"};
    QTest::newRow("many digits") << QVariant(QStringLiteral("123456789012345678"))
                                 << QVariant(QStringLiteral("0.3333333333333333"))
                                 << QStringList{"123456789012346000", "0", "41152263004115200"};
}

void TstDaftarBarang::numberCellsOfEveryStoredKind()
{
    QFETCH(QVariant, jumlah);
    QFETCH(QVariant, hargaBeli);
    QFETCH(QStringList, sel);
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("BRG0001");
    i.nama = QStringLiteral("Gula Pasir");
    uji::simpan(i);
    db::Query u(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ?, HargaBeli = ?"));
    u.bind(jumlah).bind(hargaBeli).run();
    const QStringList r = DaftarBarang::isi({}, 10).value(0);
    QCOMPARE(r.at(DaftarBarang::KolJumlah), sel.at(0));
    QCOMPARE(r.at(DaftarBarang::KolHargaBeli), sel.at(1));
    QCOMPARE(r.at(DaftarBarang::KolTotalHB), sel.at(2));
}

void TstDaftarBarang::searchFindsCodeAndNameStartsInAnyCase()
{
    testing::TestDatabase base;
    tigaBarang();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("a1"))), QStringList{"A1"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("A1"))), QStringList{"A1"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("AP"))), QStringList{"A1"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("cUCI m"))), QStringList{"C1"});
    QVERIFY(DaftarBarang::cari(QStringLiteral("zz")).isEmpty());
    // The search ignores the filters and the view count, and numbers its rows afresh.
    const QList<QStringList> rows = DaftarBarang::cari(QStringLiteral("BAYA"));
    QCOMPARE(kodeDari(rows), QStringList{"B1"});
    QCOMPARE(rows.at(0).at(DaftarBarang::KolNo), QStringLiteral("1"));
}

void TstDaftarBarang::searchDoesNotFindTheTextFurtherInside()
{
    testing::TestDatabase base;
    uji::simpan(QStringLiteral("K1"), QStringLiteral("Abon Sapi"));
    uji::simpan(QStringLiteral("K2"), QStringLiteral("Kabel Listrik"));
    uji::simpan(QStringLiteral("AB-3"), QStringLiteral("Lampu"));
    // The stored form of a text's start meets only the start of a stored field.
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("ab"))), (QStringList{"K1", "AB-3"}));
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("AB"))), (QStringList{"K1", "AB-3"}));
    QVERIFY(DaftarBarang::cari(QStringLiteral("bel")).isEmpty());
}

void TstDaftarBarang::searchTakesPercentAndUnderscoreAsThemselves()
{
    testing::TestDatabase base;
    uji::simpan(QStringLiteral("K1"), QStringLiteral("50% Diskon"));
    uji::simpan(QStringLiteral("K2"), QStringLiteral("50x Diskon"));
    uji::simpan(QStringLiteral("K3"), QStringLiteral("500 gram"));
    uji::simpan(QStringLiteral("K4"), QStringLiteral("a_b"));
    uji::simpan(QStringLiteral("K5"), QStringLiteral("axb"));
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("50%"))), QStringList{"K1"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("a_b"))), QStringList{"K4"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("a_"))), QStringList{"K4"});
}

void TstDaftarBarang::searchComparesStoredFormsExactly()
{
    testing::TestDatabase base;
    // An item written without the lower-case search columns (as the back office's import
    // writes them) is found only through its stored code and name, which keep their letter
    // case: a lower-case search text does not meet the capitals.
    uji::Item i;
    i.kode = QStringLiteral("X9");
    i.nama = QStringLiteral("APEL MERAH");
    i.kolomCari = false;
    uji::simpan(i);
    QVERIFY(DaftarBarang::cari(QStringLiteral("apel")).isEmpty());
    QVERIFY(DaftarBarang::cari(QStringLiteral("APEL")).isEmpty());
    QVERIFY(DaftarBarang::cari(QStringLiteral("x9")).isEmpty());
    uji::simpan(QStringLiteral("Y1"), QStringLiteral("APEL MERAH"));
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("APEL"))), QStringList{"Y1"});
}

void TstDaftarBarang::emptySearchListsEveryItem()
{
    testing::TestDatabase base;
    tigaBarang();
    // Every item, those without a name included, in Urut order (empty Urut first).
    QCOMPARE(kodeDari(DaftarBarang::cari(QString())), (QStringList{"D1", "E1", "B1", "C1", "A1"}));
}

void TstDaftarBarang::searchFollowsEveryChange()
{
    testing::TestDatabase base;
    QVERIFY(DaftarBarang::cari(QStringLiteral("zz")).isEmpty());
    uji::simpan(QStringLiteral("ZZ1"), QStringLiteral("Zaitun")); // this connection
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("zz"))), QStringList{"ZZ1"});
    {
        // Another copy of the program.
        QSqlDatabase other = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), QStringLiteral("other"));
        posting::tambah(QStringLiteral("MASTERBARANG"),
                   {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("ZZ2"))},
                    {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Zebra"))},
                    {QStringLiteral("Kode2"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("zz2"))},
                    {QStringLiteral("Urut"), QStringLiteral("0")}},
                   other);
        other.close();
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("other"));
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("ZZ"))), (QStringList{"ZZ1", "ZZ2"}));
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("ZZ1"))});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("zz"))), QStringList{"ZZ2"});
    base.reopen(); // a new shared connection
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Kode2 = ''"));
    QVERIFY(DaftarBarang::cari(QStringLiteral("zz")).isEmpty());
}

namespace {

// Runs `fn` on a second connection to the file, as another copy of the program would.
template <class Fn>
void diKopiLain(const QString &path, Fn &&fn)
{
    fn(ModKoneksi::bukaKoneksiTerpisah(path, QStringLiteral("other")));
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("other"));
}

} // namespace

void TstDaftarBarang::searchAfterOtherWritesReadsNothingAgain()
{
    testing::TestDatabase base;
    tigaBarang();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("b"))), QStringList{"B1"});
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    // A scan writes the cart, a sale the stock and its other tables, another copy its own cart:
    // none of it touches what the search reads.
    posting::tambah(QStringLiteral("TempKasir"), {{QStringLiteral("a"), QStringLiteral("B1")},
                                             {QStringLiteral("Operator"), QStringLiteral("kasir")}});
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '3', HargaJual = '2000'"));
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("K1")}}, other);
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = '1'"), {}, other);
    });
    base.reopen(); // a window loading reopens the shared connection
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("b"))), QStringList{"B1"});
    QCOMPARE(DaftarBarang::cari(QStringLiteral("B")).first().at(DaftarBarang::KolJumlah), QStringLiteral("1"));
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);
    QCOMPARE(IndeksCariBarang::bacaan().bacaSebagian, awal.bacaSebagian);
}

void TstDaftarBarang::searchReadsOnlyTheChangedItems()
{
    testing::TestDatabase base;
    tigaBarang();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("a"))), QStringList{"A1"});
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    // Renamed here, renamed and added in another copy, removed here: each found at once.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ?, Nama2 = ? WHERE Kode = ?"),
                {EnkripsiNamaBarang::Enkripsi(QStringLiteral("Anggur")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("anggur")),
                 EnkripsiNamaBarang::Enkripsi(QStringLiteral("B1"))});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("ang"))), QStringList{"B1"});
    QVERIFY(DaftarBarang::cari(QStringLiteral("bayam")).isEmpty());
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Kode2 = ? WHERE Kode = ?"),
                    {EnkripsiNamaBarang::Enkripsi(QStringLiteral("angka")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("C1"))},
                    other);
        posting::tambah(QStringLiteral("MASTERBARANG"),
                   {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("AN9"))},
                    {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Nanas"))},
                    {QStringLiteral("Kode2"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("an9"))},
                    {QStringLiteral("Urut"), QStringLiteral("Z")}},
                   other);
    });
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("an"))), (QStringList{"B1", "C1", "AN9"}));
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("C1"))});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("an"))), (QStringList{"B1", "AN9"}));
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);
    QCOMPARE(IndeksCariBarang::bacaan().bacaSebagian, awal.bacaSebagian + 3);
}

void TstDaftarBarang::searchAfterManyChangesInAnotherCopy()
{
    testing::TestDatabase base;
    tigaBarang();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("c"))), QStringList{"C1"});
    // More changes than the record keeps: the index is read whole and still right.
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        db::Transaksi trx(db::Transaksi::Immediate, other);
        for (int i = 0; i < 3000; ++i)
            db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ?, Nama2 = ? WHERE Kode = ?"),
                        {EnkripsiNamaBarang::Enkripsi(QStringLiteral("Cabai %1").arg(i)),
                         EnkripsiNamaBarang::Enkripsi(QStringLiteral("cabai %1").arg(i)),
                         EnkripsiNamaBarang::Enkripsi(QStringLiteral("A1"))},
                        other);
        trx.commit();
    });
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("Cabai 2999"))), QStringList{"A1"});
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("c"))), (QStringList{"C1", "A1"}));
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua + 1);
}

void TstDaftarBarang::searchInsideATransactionAndAfterItsRollback()
{
    testing::TestDatabase base;
    tigaBarang();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("qu"))), QStringList{});
    {
        db::Transaksi trx;
        uji::simpan(QStringLiteral("QU1"), QStringLiteral("Quinoa"));
        QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("qu"))), QStringList{"QU1"});
    } // rolled back
    // Before this copy searches again, another copy's change takes the numbers the rolled-back
    // one had in the change record.
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        posting::tambah(QStringLiteral("MASTERBARANG"),
                   {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("ZZ9"))},
                    {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Zaitun"))}},
                   other);
        posting::tambah(QStringLiteral("MASTERBARANG"),
                   {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("QU2"))},
                    {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Quark"))},
                    {QStringLiteral("Kode2"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("qu2"))}},
                   other);
    });
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("QU"))), QStringList{"QU2"});
}

void TstDaftarBarang::searchAfterTheFileWasCompacted()
{
    testing::TestDatabase base;
    for (int i = 0; i < 20; ++i)
        uji::simpan(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Nama %1").arg(i));
    QCOMPARE(DaftarBarang::cari(QStringLiteral("k1")).size(), 10);
    // Compacting may give the items other rowids.
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        for (int i = 0; i < 10; ++i)
            db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"),
                        {EnkripsiNamaBarang::Enkripsi(QStringLiteral("K0%1").arg(i))}, other);
        db::execute(QStringLiteral("DELETE FROM UbahBarang"), {}, other);
        db::execute(QStringLiteral("VACUUM"), {}, other);
    });
    QCOMPARE(DaftarBarang::cari(QStringLiteral("k1")).size(), 10);
    QCOMPARE(DaftarBarang::cari(QStringLiteral("k0")).size(), 0);
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("nama 19"))), QStringList{"K19"});
}

void TstDaftarBarang::indexReadAheadIsTakenByTheFirstSearch()
{
    testing::TestDatabase base;
    tigaBarang();
    IndeksCariBarang::lupakan();
    IndeksCariBarang::siapkan();
    // Changes while it is read, here and in another copy, are found by the first search.
    uji::simpan(QStringLiteral("K7"), QStringLiteral("Kacang"));
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("C1"))},
                    other);
    });
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("k7"))), QStringList{"K7"});
    QVERIFY(DaftarBarang::cari(QStringLiteral("c1")).isEmpty());
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("apel"))), QStringList{"A1"});
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);

    // Read ahead for a file the shared connection has left: not taken.
    IndeksCariBarang::lupakan();
    IndeksCariBarang::siapkan();
    testing::TestDatabase lain;
    uji::simpan(QStringLiteral("Z9"), QStringLiteral("Zaitun"));
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("z"))), QStringList{"Z9"});
    QVERIFY(DaftarBarang::cari(QStringLiteral("apel")).isEmpty());
}

void TstDaftarBarang::keptIndexFollowsTheTable()
{
    using EnkripsiNamaBarang::Enkripsi;
    testing::TestDatabase base;
    {
        // Enough items for the file to keep an index.
        db::Transaksi trx;
        for (int i = 0; i < 5000; ++i)
            uji::simpan(QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Nama %1").arg(i));
        trx.commit();
    }
    // Items in several blocks of rowids, the lowest and the highest rowid among them, a field
    // that another tool stored in characters outside the one-byte set, and empty fields.
    const auto pindah = [](const char *kode, qint64 rowid) {
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET rowid = ? WHERE Kode = ?"),
                    {rowid, Enkripsi(QString::fromLatin1(kode))});
    };
    pindah("K0000", LLONG_MIN);
    pindah("K0001", LLONG_MAX);
    pindah("K0002", 50000);
    pindah("K0003", -3);
    const QString cina = QStringLiteral("teh ") + QChar(0x4E2D) + QChar(0x6587);
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama2 = ? WHERE Kode = ?"), {cina, Enkripsi(QStringLiteral("K0004"))});
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = NULL, Kode2 = '' WHERE Kode = ?"), {Enkripsi(QStringLiteral("K0005"))});

    const QString gabungan = QStringLiteral("ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || ifnull(Nama2, '')");
    // A stored text that runs from a code into the name after it.
    const QString lintas = db::scalar(QStringLiteral("SELECT substr(") + gabungan + QStringLiteral(", 2, 4) FROM MASTERBARANG WHERE Kode = ?"),
                                      {Enkripsi(QStringLiteral("K0007"))}).toString();
    const QStringList istilah = {Enkripsi(QStringLiteral("nama 1")), Enkripsi(QStringLiteral("K00")), Enkripsi(QStringLiteral("k2")),
                                 Enkripsi(QStringLiteral("Nama 2")), Enkripsi(QStringLiteral("Ganti")), QString(QChar(0x4E2D)),
                                 lintas};
    // Every term finds exactly what a scan of the table finds.
    const auto samaDenganTabel = [&] {
        for (const QString &t : istilah) {
            QList<qint64> dariTabel;
            db::Query q(QStringLiteral("SELECT rowid FROM MASTERBARANG WHERE instr(") + gabungan + QStringLiteral(", ?) > 0"));
            q.bind(t);
            q.run();
            while (q.next())
                dariTabel << q.value(0).toLongLong();
            std::optional<QList<qint64>> dariIndeks = IndeksCariBarang::cocok(t);
            QVERIFY(dariIndeks);
            std::sort(dariTabel.begin(), dariTabel.end());
            std::sort(dariIndeks->begin(), dariIndeks->end());
            QCOMPARE(*dariIndeks, dariTabel);
        }
    };
    const auto dariTabelSejak = [](const IndeksCariBarang::Statistik &awal) {
        return IndeksCariBarang::bacaan().barisTabel - awal.barisTabel;
    };
    const auto blok = [] { return db::scalar(QStringLiteral("SELECT count(*) FROM BlokCariBarang")).toInt(); };
    const auto itemDiBlok = [](qint64 b) {
        return db::scalar(QStringLiteral("SELECT count(*) FROM MASTERBARANG WHERE rowid >> 10 = CAST(? AS INTEGER)"), {b}).toInt();
    };

    // The first read takes every item from the table; the blocks are then written.
    IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), 5000);
    IndeksCariBarang::lupakan(); // waits for the writing
    QCOMPARE(blok(), db::scalar(QStringLiteral("SELECT count(DISTINCT rowid >> 10) FROM MASTERBARANG")).toInt());
    QCOMPARE(blok(), 9);

    // A copy that starts reads the blocks, not the table.
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), 0);

    // Another copy renames the item alone in its block, adds one beside the highest rowid and
    // removes the lowest: only the blocks they lie in come from the table.
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ? WHERE Kode = ?"),
                    {Enkripsi(QStringLiteral("Ganti nama")), Enkripsi(QStringLiteral("K0002"))}, other);
        db::execute(QStringLiteral("INSERT INTO MASTERBARANG (rowid, Kode, Nama) VALUES (?, ?, ?)"),
                    {LLONG_MAX - 1, Enkripsi(QStringLiteral("K99")), Enkripsi(QStringLiteral("Nama 29 ganti"))}, other);
        db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {Enkripsi(QStringLiteral("K0000"))}, other);
    });
    QCOMPARE(blok(), 6);
    IndeksCariBarang::lupakan();
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), 3);
    IndeksCariBarang::lupakan();
    QCOMPARE(blok(), 8); // the lowest rowid's block has no item left

    // A block whose bytes are not a block is read from the table and written again.
    db::execute(QStringLiteral("UPDATE BlokCariBarang SET Isi = x'02ff' WHERE Blok = 0"));
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), itemDiBlok(0));
    IndeksCariBarang::lupakan();
    QVERIFY(db::scalar(QStringLiteral("SELECT length(Isi) FROM BlokCariBarang WHERE Blok = 0")).toInt() > 2);
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), 0);

    // Compacting the file may renumber the rows: no block written before it is used.
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) { db::execute(QStringLiteral("VACUUM"), {}, other); });
    IndeksCariBarang::lupakan();
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), 5000);

    // Of a small table no block is written again: it is read faster than a block is written.
    // (The blocks of the read above are written first: a removal while they are written leaves
    // them all out, and the lowest rowid's block would stand at the schema before the compaction.)
    IndeksCariBarang::lupakan(); // waits for the writing
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE rowid > 100"));
    const int sisa = blok();
    IndeksCariBarang::lupakan();
    awal = IndeksCariBarang::bacaan();
    samaDenganTabel();
    QCOMPARE(dariTabelSejak(awal), itemDiBlok(0));
    IndeksCariBarang::lupakan();
    QCOMPARE(blok(), sisa);
}

namespace {

// Items K00000.. named "Nama <i>", in one transaction.
void banyakBarang(int n)
{
    db::Transaksi trx;
    for (int i = 0; i < n; ++i)
        uji::simpan(QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Nama %1").arg(i));
    trx.commit();
}

int blokTersimpan()
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM BlokCariBarang")).toInt();
}

// The rowids a scan of the table finds for a stored term, and the index's.
QList<qint64> dariTabel(const QString &tersimpan)
{
    QList<qint64> hasil;
    db::Query q(QStringLiteral("SELECT rowid FROM MASTERBARANG WHERE instr(ifnull(Kode, '') || ifnull(Nama, '') || "
                               "ifnull(Kode2, '') || ifnull(Nama2, ''), ?) > 0 ORDER BY rowid"));
    q.bind(tersimpan);
    q.run();
    while (q.next())
        hasil << q.value(0).toLongLong();
    return hasil;
}

QList<qint64> dariIndeks(const QString &tersimpan)
{
    std::optional<QList<qint64>> hasil = IndeksCariBarang::cocok(tersimpan);
    if (!hasil)
        return {-1};
    std::sort(hasil->begin(), hasil->end());
    return *hasil;
}

} // namespace

void TstDaftarBarang::startUpReadsTheIndexAheadAndKeepsIt()
{
    using EnkripsiNamaBarang::Enkripsi;
    testing::TestDatabase base;
    // A small table: the start-up leaves it to the first search, and no block is written.
    tigaBarang();
    IndeksCariBarang::lupakan();
    IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    IndeksCariBarang::siapkanDiAwal();
    QCOMPARE(kodeDari(DaftarBarang::cari(QStringLiteral("apel"))), QStringList{"A1"});
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua + 1);
    IndeksCariBarang::lupakan();
    QCOMPARE(blokTersimpan(), 0);

    // A table large enough, no copy having searched it yet: the first search takes the index
    // the start-up read, and the file then keeps it.
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG"));
    banyakBarang(5000);
    IndeksCariBarang::lupakan();
    QCOMPARE(blokTersimpan(), 0);
    awal = IndeksCariBarang::bacaan();
    IndeksCariBarang::siapkanDiAwal();
    const QStringList istilah = {Enkripsi(QStringLiteral("nama 1")), Enkripsi(QStringLiteral("K0499")), Enkripsi(QStringLiteral("k0"))};
    for (const QString &t : istilah)
        QCOMPARE(dariIndeks(t), dariTabel(t));
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);
    IndeksCariBarang::lupakan(); // waits for the writing
    QCOMPARE(blokTersimpan(), 5);

    // The next start reads the kept blocks, not the table, and finds the same.
    awal = IndeksCariBarang::bacaan();
    IndeksCariBarang::siapkanDiAwal();
    for (const QString &t : istilah)
        QCOMPARE(dariIndeks(t), dariTabel(t));
    IndeksCariBarang::lupakan();
    awal = IndeksCariBarang::bacaan();
    for (const QString &t : istilah)
        QCOMPARE(dariIndeks(t), dariTabel(t));
    QCOMPARE(IndeksCariBarang::bacaan().barisTabel, awal.barisTabel);

    // Rowids spread wide enough for the start-up to read the table in parts at once, on a file
    // without blocks; changes here and in another copy while it reads are found by the first
    // search, which takes that read.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET rowid = -rowid"));
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET rowid = -rowid * 20"));
    db::execute(QStringLiteral("DELETE FROM BlokCariBarang"));
    IndeksCariBarang::lupakan();
    awal = IndeksCariBarang::bacaan();
    IndeksCariBarang::siapkanDiAwal();
    uji::simpan(QStringLiteral("K7"), QStringLiteral("Kacang"));
    diKopiLain(base.databasePath(), [](const QSqlDatabase &other) {
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ? WHERE Kode = ?"),
                    {Enkripsi(QStringLiteral("Nama ganti")), Enkripsi(QStringLiteral("K04990"))}, other);
    });
    const QStringList lagi = {Enkripsi(QStringLiteral("nama 1")), Enkripsi(QStringLiteral("K0499")), Enkripsi(QStringLiteral("Kacang")),
                              Enkripsi(QStringLiteral("Nama ganti")), Enkripsi(QStringLiteral("k0"))};
    for (const QString &t : lagi)
        QCOMPARE(dariIndeks(t), dariTabel(t));
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);
    IndeksCariBarang::lupakan();
    QCOMPARE(blokTersimpan(), db::scalar(QStringLiteral("SELECT count(DISTINCT rowid >> 10) FROM MASTERBARANG")).toInt());
}

void TstDaftarBarang::keptBlocksAreNeverBehindAnotherCopysEdits()
{
    using EnkripsiNamaBarang::Enkripsi;
    testing::TestDatabase base;
    banyakBarang(20000);
    IndeksCariBarang::lupakan();
    // While the blocks are read and written in the background, another copy renames items all
    // over the table, each in a transaction of its own; a block read before such a rename must
    // not land after it. The race is run a few times over, each time on a file without blocks.
    const QStringList istilah = {Enkripsi(QStringLiteral("Nama ")), Enkripsi(QStringLiteral("Ganti ")), Enkripsi(QStringLiteral("nama 19"))};
    int ganti = 0;
    for (int putaran = 0; putaran < 5; ++putaran) {
        db::execute(QStringLiteral("DELETE FROM BlokCariBarang"));
        IndeksCariBarang::siapkanDiAwal();
        {
            const QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), QStringLiteral("other"));
            QElapsedTimer waktu;
            waktu.start();
            for (int i = 0; waktu.elapsed() < 300 || i < 100; ++i, ++ganti) {
                const int k = (ganti * 977) % 20000;
                db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ?, Nama2 = ? WHERE Kode = ?"),
                            {Enkripsi(QStringLiteral("Ganti %1").arg(ganti)), Enkripsi(QStringLiteral("ganti %1").arg(ganti)),
                             Enkripsi(QStringLiteral("K%1").arg(k, 5, 10, QLatin1Char('0')))},
                            lain);
            }
        }
        ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("other"));
        IndeksCariBarang::lupakan(); // waits for the writing
        // Read from the kept blocks (and the table for the blocks they lack), the index finds
        // what the table holds; the blocks it lacked are then written too.
        for (const QString &t : istilah)
            QCOMPARE(dariIndeks(t), dariTabel(t));
        IndeksCariBarang::lupakan();
    }
    QCOMPARE(blokTersimpan(), 20);
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    for (const QString &t : istilah)
        QCOMPARE(dariIndeks(t), dariTabel(t));
    QCOMPARE(IndeksCariBarang::bacaan().barisTabel, awal.barisTabel);
}

void TstDaftarBarang::searchFindsATermAtEveryPlace()
{
    using EnkripsiNamaBarang::Enkripsi;
    testing::TestDatabase base;
    // Two items of long names, one amid the table and one last, among enough items for the file
    // to keep an index.
    const QString panjang = QStringLiteral("Sabun Cuci Piring JERUK NIPIS Isi Ulang KEMASAN Hemat 800 ML");
    {
        db::Transaksi trx;
        for (int i = 0; i < 5000; ++i) {
            uji::simpan(QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Nama %1").arg(i));
            if (i == 2500)
                uji::simpan(QStringLiteral("P1"), panjang);
        }
        uji::simpan(QStringLiteral("P2"), panjang + QStringLiteral(" PROMO"));
        trx.commit();
    }
    const QString gabungan = QStringLiteral("ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || ifnull(Nama2, '')");
    const auto tersimpan = [&](const char *kode) {
        return db::scalar(QStringLiteral("SELECT ") + gabungan + QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?"),
                          {Enkripsi(QString::fromLatin1(kode))})
            .toString();
    };
    // Every stored stretch of the long items of the lengths around the search's steps, at every
    // place (of the last item, the places up to the end of the index); each also with one
    // character in its middle changed, its first and last still those of a stretch; and one
    // running from an item into the next, which no scan finds.
    QStringList istilah;
    for (const char *kode : {"P1", "P2"}) {
        const QString teks = tersimpan(kode);
        for (const qsizetype n : {3, 16, 17, 32, 33})
            for (qsizetype dari = kode[1] == '1' ? 0 : teks.size() - 48; dari + n <= teks.size(); ++dari) {
                QString t = teks.mid(dari, n);
                istilah << t;
                t[n / 2] = QChar(t.at(n / 2) == u'a' ? u'b' : u'a');
                istilah << t;
            }
    }
    istilah << tersimpan("P1").right(5) + tersimpan("K02501").left(3);
    // What a scan finds, from the joined fields read once.
    QList<std::pair<qint64, QString>> semua;
    db::Query q(QStringLiteral("SELECT rowid, ") + gabungan + QStringLiteral(" FROM MASTERBARANG ORDER BY rowid"));
    q.run();
    while (q.next())
        semua.append({q.value(0).toLongLong(), q.value(1).toString()});
    const auto scan = [&](const QString &t) {
        QList<qint64> hasil;
        for (const auto &[rowid, teks] : std::as_const(semua))
            if (teks.contains(t))
                hasil << rowid;
        return hasil;
    };
    QCOMPARE(scan(istilah.constLast()), QList<qint64>{});
    QCOMPARE(dariTabel(istilah.constFirst()), scan(istilah.constFirst()));

    // Through an index read from the table, then through each first search that reads the kept
    // blocks.
    for (const QString &t : std::as_const(istilah))
        QCOMPARE(dariIndeks(t), scan(t));
    IndeksCariBarang::lupakan(); // waits for the writing
    QCOMPARE(blokTersimpan(), 5);
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    for (qsizetype k = 0; k < istilah.size(); ++k) {
        IndeksCariBarang::lupakan();
        QCOMPARE(dariIndeks(istilah.at(k)), scan(istilah.at(k)));
    }
    QCOMPARE(IndeksCariBarang::bacaan().barisTabel, awal.barisTabel);
}

namespace {

// The statements of the index that read the searched fields of the item table.
const QString BacaanBarang = QStringLiteral("rowid, Kode, Nama, Kode2, Nama2 FROM MASTERBARANG");

// Where a read is cut: on the shared connection, or on the connections the index's workers open
// (the read ahead and the block writer).
enum Tempat { Utama, Pekerja };

} // namespace

void TstDaftarBarang::aReadCutShortIsNeverTheIndex_data()
{
    QTest::addColumn<int>("tempat");
    QTest::addColumn<QString>("bacaan");
    QTest::newRow("a search reading the index whole") << int(Utama) << QStringLiteral("semua");
    QTest::newRow("a search reading the changed items again") << int(Utama) << QStringLiteral("sebagian");
    QTest::newRow("the read ahead") << int(Pekerja) << QStringLiteral("awal");
    QTest::newRow("the read ahead in parts at once") << int(Pekerja) << QStringLiteral("berbagi");
    QTest::newRow("the blocks written in the background") << int(Pekerja) << QStringLiteral("blok");
}

// A read of the items that fails part way is never kept as the index: the search then scans the
// table (which shows its own failure if it cannot read either), not the items read before the
// failure, and the next search finds every item, from memory and from the blocks the file keeps.
void TstDaftarBarang::aReadCutShortIsNeverTheIndex()
{
    using EnkripsiNamaBarang::Enkripsi;
    QFETCH(int, tempat);
    QFETCH(QString, bacaan);
    testing::TestDatabase base;
    banyakBarang(5000);
    if (bacaan == QLatin1String("berbagi")) {
        // Rowids spread wide enough for the read ahead to read the table in parts at once.
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET rowid = -rowid"));
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET rowid = -rowid * 20"));
    }
    IndeksCariBarang::lupakan();
    QString diketik = QStringLiteral("nama 1");
    if (bacaan == QLatin1String("sebagian")) {
        QCOMPARE(dariIndeks(Enkripsi(diketik)), dariTabel(Enkripsi(diketik)));
        db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama2 = ? WHERE rowid % 2 = 0"), {Enkripsi(QStringLiteral("ganti"))});
        diketik = QStringLiteral("ganti");
    }
    const QString tersimpan = Enkripsi(diketik);
    const QList<qint64> semua = dariTabel(tersimpan);
    QVERIFY(semua.size() > 1000);
    {
        // Each read of the items cut some rows in.
        const testing::BacaTerputus putus =
            tempat == Utama ? testing::BacaTerputus(BacaanBarang, 50)
                            : testing::BacaTerputus(testing::BacaTerputus::DiKoneksiBaru, BacaanBarang, 50);
        if (bacaan == QLatin1String("awal") || bacaan == QLatin1String("berbagi"))
            IndeksCariBarang::siapkanDiAwal();
        QCOMPARE(DaftarBarang::cari(diketik).size(), semua.size());
        // The work in the background ends while its reads are still cut.
        if (tempat == Pekerja)
            IndeksCariBarang::lupakan();
        QVERIFY(putus.terputus() > 0);
    }
    QCOMPARE(dariIndeks(tersimpan), semua);
    IndeksCariBarang::lupakan(); // waits for the writing
    QCOMPARE(dariIndeks(tersimpan), semua);
}

// A search typed while the read ahead has read few of the blocks the file keeps does not wait for
// the rest of that read: it reads the blocks itself, and the read ahead stops. What it finds is
// what the table holds, and so is what every search after it finds.
void TstDaftarBarang::searchTypedAtOnceReadsTheKeptIndexItself()
{
    using EnkripsiNamaBarang::Enkripsi;
    testing::TestDatabase base;
    banyakBarang(5000);
    const QStringList istilah = {Enkripsi(QStringLiteral("nama 1")), Enkripsi(QStringLiteral("K0499")), Enkripsi(QStringLiteral("Ganti"))};
    QCOMPARE(dariIndeks(istilah.at(0)), dariTabel(istilah.at(0)));
    IndeksCariBarang::lupakan(); // waits for the writing
    QCOMPARE(blokTersimpan(), 5);
    {
        // The read ahead's read of the blocks, slowed down.
        const testing::BacaLambat pelan(QStringLiteral("SELECT Blok, Isi FROM BlokCariBarang"), 20);
        const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
        IndeksCariBarang::siapkanDiAwal();
        QCOMPARE(dariIndeks(istilah.at(0)), dariTabel(istilah.at(0)));
        QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua + 1);
        QCOMPARE(IndeksCariBarang::bacaan().barisTabel, awal.barisTabel);
        // Another copy's change, then the dropped read ahead's end, change nothing of that.
        diKopiLain(base.databasePath(), [&](const QSqlDatabase &other) {
            db::execute(QStringLiteral("UPDATE MASTERBARANG SET Nama = ? WHERE Kode = ?"),
                        {istilah.at(2), Enkripsi(QStringLiteral("K04990"))}, other);
        });
        for (const QString &t : istilah)
            QCOMPARE(dariIndeks(t), dariTabel(t));
        IndeksCariBarang::lupakan();
    }
    for (const QString &t : istilah)
        QCOMPARE(dariIndeks(t), dariTabel(t));
}

void TstDaftarBarang::totals_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<double>>("expected"); // record, stock, cost value, sale value
    QTest::newRow("plain") << baris({{"2", "2000", "3000"}, {"3", "300", "450"}}) << 2
                           << QList<double>{2, 5, 2300, 3450};
    // The running sum is rounded after every row: 0.5 three times stays 0 (not 1.5 -> 2).
    QTest::newRow("running rounding") << baris({{"0.5", "0.5", "2.5"}, {"0.5", "0.5", "1"}, {"0.5", "0.5", "0"}}) << 3
                                      << QList<double>{3, 0, 0, 3};
    QTest::newRow("half to even up") << baris({{"3.5", "1.5", "-2.5"}}) << 1 << QList<double>{1, 4, 2, -2};
    QTest::newRow("empty cells count 0") << baris({{"", "", ""}, {"7", "x", "1,5"}}) << 2
                                         << QList<double>{2, 7, 0, 1};
    QTest::newRow("fillers are not rows") << baris({{"1", "1", "1"}, {"", "", ""}, {"", "", ""}}) << 1
                                          << QList<double>{1, 1, 1, 1};
}

void TstDaftarBarang::totals()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, count);
    QFETCH(QList<double>, expected);
    const DaftarBarang::Total t = DaftarBarang::hitungTotal(rows, count);
    QCOMPARE((QList<double>{double(t.record), t.jumlah, t.hargaBeli, t.hargaJual}), expected);
}

void TstDaftarBarang::totalsBeyond32Bits()
{
    const DaftarBarang::Total t =
        DaftarBarang::hitungTotal(baris({{"1", "2000000000", "3000000000"}, {"1", "2000000000", "3000000000"}}), 2);
    QCOMPARE(t.hargaBeli, 4000000000.0);
    QCOMPARE(DaftarBarang::tampilTotal(t.hargaJual), QStringLiteral("6,000,000,000"));
    QCOMPARE(DaftarBarang::tampilTotal(1234567), QStringLiteral("1,234,567"));
    QCOMPARE(DaftarBarang::tampilTotal(-5000), QStringLiteral("-5,000"));
    QCOMPARE(DaftarBarang::tampilTotal(0), QStringLiteral("0"));
    // Past the 64-bit range the total neither stops at a limit nor wraps to a negative.
    const DaftarBarang::Total big = DaftarBarang::hitungTotal(baris({{"9e18", "", ""}, {"9e18", "", ""}}), 2);
    QCOMPARE(DaftarBarang::tampilTotal(big.jumlah), QStringLiteral("18,000,000,000,000,000,000"));
    const DaftarBarang::Total besar =
        DaftarBarang::hitungTotal(baris({{"1", "1e23", "25000"}, {"1", "25000", "1e23"}}), 2);
    QCOMPARE(DaftarBarang::tampilTotal(besar.hargaBeli), QStringLiteral("100,000,000,000,000,000,000,000"));
    QCOMPARE(DaftarBarang::tampilTotal(besar.hargaJual), QStringLiteral("100,000,000,000,000,000,000,000"));
}

void TstDaftarBarang::filterChoices()
{
    testing::TestDatabase base;
    tigaBarang();
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Kategori = NULL WHERE Kode = ?"),
                {EnkripsiNamaBarang::Enkripsi(QStringLiteral("D1"))});
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S09")}});
    QStringList kategori = DaftarBarang::pilihanKategori();
    QCOMPARE(kategori.takeFirst(), QStringLiteral("SEMUA"));
    kategori.sort();
    QCOMPARE(kategori, (QStringList{"BUAH", "JASA", "SAYUR", "UMUM"}));
    // An empty category is one of them; one differing only in letter case is the same one.
    uji::simpan({.kode = "F1", .nama = "Anggur", .kategori = "buah"});
    uji::simpan({.kode = "G1", .nama = "Garam", .kategori = ""});
    kategori = DaftarBarang::pilihanKategori().mid(1);
    QCOMPARE(kategori.size(), 5);
    QVERIFY(kategori.contains(QString()));
    QCOMPARE(kategori.filter(QStringLiteral("buah"), Qt::CaseInsensitive).size(), 1);
    QCOMPARE(DaftarBarang::pilihanSatuan().first(), QStringLiteral("SEMUA"));
    QVERIFY(DaftarBarang::pilihanSatuan().contains(QStringLiteral("IKAT")));
    QCOMPARE(DaftarBarang::pilihanSuplier(), (QStringList{"SEMUA", "S09"}));
}

void TstDaftarBarang::fillAndChoicesReadThroughIndexes_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("satuan");
    QTest::addColumn<QString>("suplier");
    const QString s = QStringLiteral("SEMUA");
    QTest::newRow("no filter") << s << s << s;
    QTest::newRow("category") << QStringLiteral("BUAH") << s << s;
    QTest::newRow("unit") << s << QStringLiteral("KG") << s;
    QTest::newRow("supplier") << s << s << QStringLiteral("S01");
    QTest::newRow("category and unit") << QStringLiteral("BUAH") << QStringLiteral("KG") << s;
}

void TstDaftarBarang::fillAndChoicesReadThroughIndexes()
{
    QFETCH(QString, kategori);
    QFETCH(QString, satuan);
    QFETCH(QString, suplier);
    testing::TestDatabase base;
    tigaBarang();
    auto rencana = [](const QString &sql, const QVariantList &nilai) {
        db::Query q(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        for (const QVariant &v : nilai)
            q.bind(v);
        q.run();
        QStringList langkah;
        while (q.next())
            langkah << q.text(3);
        return langkah.join(u'\n');
    };
    // The first rows of a fill come in index order: no sort of every matching item.
    Filter f;
    f.kategori = kategori;
    f.satuan = satuan;
    f.suplierKode = suplier;
    const DaftarBarang::PernyataanIsi p = DaftarBarang::pernyataanIsi(f);
    const QString isi = rencana(p.sql, p.nilai + QVariantList{qint64(100)});
    QVERIFY2(isi.contains(QStringLiteral("USING INDEX idx_MASTERBARANG_")), qPrintable(isi));
    QVERIFY2(!isi.contains(QStringLiteral("TEMP B-TREE")), qPrintable(isi));
    // The indexes change no stored data: the fill lists what it listed without them.
    const QList<QStringList> dengan = DaftarBarang::isi(f, 100);
    for (const char *i : {"idx_MASTERBARANG_Urut", "idx_MASTERBARANG_Kategori", "idx_MASTERBARANG_Satuan"})
        db::execute(QStringLiteral("DROP INDEX ") + QLatin1String(i));
    QCOMPARE(DaftarBarang::isi(f, 100), dengan);
}

QTEST_GUILESS_MAIN(TstDaftarBarang)
#include "tst_daftarbarang.moc"
