// The item rating: the run that rebuilds the shared work table from the sale-line ratings, the
// list by category, the printout page by page and the export of the whole table.
#include "LaporanUji.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/sales/EeLaporanRatingBarang.h"
#include "reports/sales/RatingBarang.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdio>
#include <limits>

class TstRatingBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void runMatchesTheSaleLines();
    void codesMatchAsTheDatabaseComparesThem();
    void countsJoinAcrossTheTable_data();
    void countsJoinAcrossTheTable();
    void countsTheFileBeingWritten();
    void periodEnds_data();
    void periodEnds();
    void listOrderAndCategory_data();
    void listOrderAndCategory();
    void failureMidwayKeepsThePreviousTable();
    void runsListIsTheTableReadBack();
    void unreadableRatingsFailTheRun();
    void countsRowsOfTheCallersTransaction();
    void refusedWithoutTheRight();

    void printedPages_data();
    void printedPages();
    void printedWithoutHeaderRow();
    void exportCopiesTheWholeTable();
    void windowRunsAfterTheConfirmation();
};

namespace {

// An item as the item table stores it: code and name scrambled.
void barang(const QString &kode, const QString &nama, const QString &kategori, const QString &suplier = QString())
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(nama)},
                                                     {QStringLiteral("Kategori"), kategori},
                                                     {QStringLiteral("SuplierKode"), suplier},
                                                     {QStringLiteral("SuplierNama"), suplier.isEmpty() ? QString() : QStringLiteral("PT ") + suplier}});
}

// The work table as rows of its nine columns, in the order written.
QList<QStringList> tabel()
{
    db::Query q(QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Tanggal, Rating1, Rating2, "
                               "StokAkhir FROM RatingBarang_Temp ORDER BY rowid"));
    q.run();
    QList<QStringList> b;
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < 9; ++i)
            r << (q.value(i).isNull() ? QStringLiteral("<null>") : q.text(i));
        b << r;
    }
    return b;
}

QStringList kode(const QList<QStringList> &baris, int kolom = RatingBarang::KolKode)
{
    QStringList k;
    for (const QStringList &b : baris)
        k << b.value(kolom);
    return k;
}

// Four items; sale lines of 4 to 8 March 2024.
void empatBarang()
{
    barang(QStringLiteral("A1"), QStringLiteral("Aqua 600"), QStringLiteral("MINUMAN"), QStringLiteral("S1"));
    barang(QStringLiteral("B2"), QStringLiteral("Beras 5kg"), QStringLiteral("SEMBAKO"));
    barang(QStringLiteral("C3"), QStringLiteral("Cola"), QStringLiteral("MINUMAN"));
    barang(QStringLiteral("D4"), QStringLiteral("Dodol"), QStringLiteral("Makanan"));
    uji::tambahRating(QStringLiteral("A1"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("2"));
    uji::tambahRating(QStringLiteral("a1"), QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("3"));
    uji::tambahRating(QStringLiteral("B2"), QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("10"));
    uji::tambahRating(QStringLiteral("C3"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("9"));
    uji::tambahRating(QStringLiteral("C3"), QStringLiteral("2024-03-07 00:00:00"), QStringLiteral("1.5 pcs"));
    uji::tambahRating(QStringLiteral("B2"), QStringLiteral("2024-03-08 00:00:00"), QStringLiteral("7"));
    uji::tambahRating(QStringLiteral("A1"), QStringLiteral("2024-03-04 00:00:00"), QStringLiteral("x"));
}

// A printable list of `n` rows.
RatingBarang::Cetak daftarCetak(int n)
{
    RatingBarang::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("K%1").arg(i), QStringLiteral("Barang %1").arg(i),
                               QStringLiteral("UMUM"), QStringLiteral("3"), QStringLiteral("12.5")};
    c.judul = QStringLiteral("Laporan Rating Barang");
    c.tgl1 = QStringLiteral("04 February 2024");
    c.tgl2 = QStringLiteral("05 March 2024");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

const QString Garis = QString(130, u'_');
// An empty line: one blank at the start of a line.
const QString Kosong = QStringLiteral("1: ");

QStringList kepala()
{
    return {Kosong, Kosong, Kosong,
            QStringLiteral("5:TOKO MAJU"), QStringLiteral("5:Jl. Raya 1"), QStringLiteral("5:0812"),
            Kosong, QStringLiteral("5:LAPORAN RATING BARANG"), QStringLiteral("5:") + Garis,
            QStringLiteral("5:No. | 15:Kode | 40:Nama | 80:Kategori | 100:Jml Trs | 120:Jumlah Item Terjual"),
            QStringLiteral("5:") + Garis};
}

QString baris(int i)
{
    return QStringLiteral("5: %1  | 15:K%1 | 40:Barang %1 | 80:UMUM | 100:3 | 120:12.5").arg(i);
}

QStringList kaki()
{
    return {QStringLiteral("5:") + Garis,
            QStringLiteral("5:MULAI TANGGAL | 30:04 February 2024"),
            QStringLiteral("5:S/D TANGGAL | 30:05 March 2024"),
            QStringLiteral("5:") + Garis,
            QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: budi | +"),
            Kosong};
}

QStringList halaman(int dari, int sampai)
{
    QStringList h = kepala();
    for (int i = dari; i <= sampai; ++i)
        h << baris(i);
    return h + kaki();
}

} // namespace

void TstRatingBarang::runMatchesTheSaleLines()
{
    testing::TestDatabase base;
    // Forty items and 600 sale lines over two months, quantities with fractions, blanks and
    // texts without a number among them; codes sold in another letter case.
    QRandomGenerator acak(27);
    for (int i = 0; i < 40; ++i)
        barang(QStringLiteral("BRG%1").arg(i), QStringLiteral("Barang %1").arg(i), QStringLiteral("K%1").arg(i % 3));
    const QStringList jumlah = {"1", "2", "0.5", "12", "", "abc", "3 pcs", "-1"};
    for (int i = 0; i < 600; ++i) {
        const int b = int(acak.bounded(45)); // a few codes no item has
        const QString k = (i % 7 == 0 ? QStringLiteral("brg%1") : QStringLiteral("BRG%1")).arg(b);
        const QDate d = QDate(2024, 2, 1).addDays(int(acak.bounded(60)));
        uji::tambahRating(k, Tanggal::simpan(d), jumlah.at(int(acak.bounded(jumlah.size()))));
    }
    const QDate mulai(2024, 2, 10), sampai(2024, 3, 10);
    RatingBarang::proses(mulai, sampai);

    const QList<QStringList> t = tabel();
    QCOMPARE(t.size(), 40);
    for (int i = 0; i < t.size(); ++i) {
        const QStringList &r = t.at(i);
        // One row per item, in the item table's order, plain code and name.
        QCOMPARE(r.value(0), QStringLiteral("BRG%1").arg(i));
        QCOMPARE(r.value(1), QStringLiteral("Barang %1").arg(i));
        QCOMPARE(r.value(2), QStringLiteral("K%1").arg(i % 3));
        // The item's own count and sum, read straight from the sale lines.
        const QVariant n = db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang WHERE Kode = ? "
                                                     "AND Tanggal >= ? AND Tanggal < ?"),
                                      {r.value(0), Tanggal::simpan(mulai), Tanggal::simpan(sampai.addDays(1))});
        const QVariant s = db::scalar(QStringLiteral("SELECT total(ANGKA(Rating2)) FROM RatingBarang WHERE Kode = ? "
                                                     "AND Tanggal >= ? AND Tanggal < ?"),
                                      {r.value(0), Tanggal::simpan(mulai), Tanggal::simpan(sampai.addDays(1))});
        QCOMPARE(r.value(6), Angka::tulis(n.toLongLong()));
        QCOMPARE(r.value(7), Angka::tulis(s.toDouble()));
        // Neither the date nor the closing stock is written.
        QCOMPARE(r.value(5), QStringLiteral("<null>"));
        QCOMPARE(r.value(8), QStringLiteral("<null>"));
    }
    // A second run replaces the content whole.
    RatingBarang::proses(mulai, mulai);
    QCOMPARE(tabel().size(), 40);
}

void TstRatingBarang::codesMatchAsTheDatabaseComparesThem()
{
    testing::TestDatabase base;
    // 1,200 items, a third with codes longer than 24 bytes, some with a letter outside A to Z;
    // their sale lines under the code as it is, in small letters, with a blank after it and in
    // the other case of that letter. Each item's figures are what the database's own comparison
    // of codes finds.
    const QStringList ragam = {QStringLiteral("PANJANG-SEKALI-UNTUK-SATU-KODE-"), QStringLiteral("K"),
                               QStringLiteral("\u00c9CLAIR-")};
    QStringList kodeBarang;
    db::Transaksi trx;
    for (int i = 0; i < 1200; ++i) {
        kodeBarang << ragam.at(i % 3) + QString::number(i);
        barang(kodeBarang.last(), QStringLiteral("Barang %1").arg(i), QStringLiteral("UMUM"));
    }
    for (int i = 0; i < 1200; ++i) {
        const QString &k = kodeBarang.at(i);
        uji::tambahRating(k, QStringLiteral("2024-03-05 00:00:00"), QString::number(i % 7));
        if (i % 2 == 0)
            uji::tambahRating(k.toLower(), QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("1.5"));
        if (i % 5 == 0)
            uji::tambahRating(k + u' ', QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("100"));
        if (i % 3 == 2)
            uji::tambahRating(QStringLiteral("\u00e9") + k.mid(1), QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("1000"));
    }
    trx.commit();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));

    const QList<QStringList> t = tabel();
    QCOMPARE(t.size(), 1200);
    for (int i = 0; i < t.size(); ++i) {
        QCOMPARE(t.at(i).value(0), kodeBarang.at(i));
        const QVariantList v = {kodeBarang.at(i)};
        const qint64 n = db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang WHERE Kode = ?"), v).toLongLong();
        const double s = db::scalar(QStringLiteral("SELECT total(ANGKA(Rating2)) FROM RatingBarang WHERE Kode = ?"), v).toDouble();
        QCOMPARE(t.at(i).value(6), Angka::tulis(n));
        QCOMPARE(t.at(i).value(7), Angka::tulis(s));
        // Small letters are the same code; a blank after it, or another letter than A to Z in
        // the other case, another code.
        QCOMPARE(n, qint64(i % 2 == 0 && i % 3 != 2 ? 2 : 1));
    }
}

void TstRatingBarang::countsJoinAcrossTheTable_data()
{
    QTest::addColumn<int>("bagian");
    QTest::newRow("one stretch") << 1;
    QTest::newRow("four stretches") << 4;
    QTest::newRow("as the machine has") << 0;
}

void TstRatingBarang::countsJoinAcrossTheTable()
{
    QFETCH(int, bagian);
    testing::TestDatabase base;
    RatingBarang::aturBagianUntukUji(bagian);
    const auto kembali = qScopeGuard([] { RatingBarang::aturBagianUntukUji(0); });
    // A few sale lines far apart in the table, from below zero to the largest rowid there is, so
    // that a run counts them in several stretches: the same code in either letter case, a code
    // too long for a counting slot, a line of another period. Each item's figures are the same
    // whichever stretch holds its lines and in whatever order they are added up.
    const QString panjang = QStringLiteral("KODE-YANG-PANJANG-SEKALI-LEBIH-24");
    for (const QString &k : {QStringLiteral("A"), QStringLiteral("B"), panjang, QStringLiteral("C")})
        barang(k, QStringLiteral("Barang ") + k, QStringLiteral("UMUM"));
    struct Baris
    {
        qint64 rowid;
        const char *kode, *tanggal, *jumlah;
    };
    const Baris semua[] = {
        {-5, "A", "2024-03-05 00:00:00", "10000000000000000"},
        {3000000000000000000, "a", "2024-03-05 00:00:00", "1"},
        {5000000000000000000, "A", "2024-03-06 00:00:00", "-10000000000000000"},
        {2, "B", "2024-03-05 00:00:00", "0.1"},
        {5000000000000000001, "b", "2024-03-06 00:00:00", "0.2"},
        {7000000000000000000, "B", "2024-03-06 00:00:00", "0.3"},
        {3, "KODE-YANG-PANJANG-SEKALI-LEBIH-24", "2024-03-05 00:00:00", "2"},
        {std::numeric_limits<qint64>::max(), "kode-yang-panjang-sekali-lebih-24", "2024-03-06 00:00:00", "5"},
        {4000000000000000000, "C", "2024-03-07 00:00:00", "9"},
    };
    for (const Baris &b : semua)
        db::execute(QStringLiteral("INSERT INTO RatingBarang (rowid, Kode, Nama, Tanggal, Rating1, Rating2) "
                                   "VALUES (?, ?, ?, ?, '1', ?)"),
                    {b.rowid, QString::fromLatin1(b.kode), QString::fromLatin1(b.kode), QString::fromLatin1(b.tanggal),
                     QString::fromLatin1(b.jumlah)});
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> t = tabel();
    QCOMPARE(kode(t, 0), (QStringList{"A", "B", panjang, "C"}));
    QCOMPARE(kode(t, 6), (QStringList{"3", "3", "2", "0"}));
    QCOMPARE(kode(t, 7), (QStringList{"1", "0.6", "7", "0"}));
}

void TstRatingBarang::countsTheFileBeingWritten()
{
    testing::TestDatabase base;
    RatingBarang::aturBagianUntukUji(2);
    const auto kembali = qScopeGuard([] { RatingBarang::aturBagianUntukUji(0); });
    barang(QStringLiteral("A1"), QStringLiteral("Aqua"), QStringLiteral("MINUMAN"));
    for (int i = 0; i < 2; ++i)
        uji::tambahRating(QStringLiteral("A1"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("3"));
    // Another copy of the database, with more sale lines, put at the path (renamed over it)
    // while the shared connection still has the first file open; SQLite writes the copy.
    const QString lain = base.databasePath() + QStringLiteral(".lain");
    db::execute(QStringLiteral("VACUUM INTO ?"), {lain});
    {
        QSqlDatabase c = ModKoneksi::bukaKoneksiTerpisah(lain, QStringLiteral("salinan"));
        for (int i = 0; i < 5; ++i)
            db::execute(QStringLiteral("INSERT INTO RatingBarang (Kode, Nama, Tanggal, Rating1, Rating2) "
                                       "VALUES ('A1', 'A1', '2024-03-05 00:00:00', '1', '100')"),
                        {}, c);
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("salinan"));
    db::scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    QCOMPARE(std::rename(QFile::encodeName(lain).constData(), QFile::encodeName(base.databasePath()).constData()), 0);

    // The run writes the open file's work table from that file's own sale lines.
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 5));
    const QList<QStringList> t = tabel();
    QCOMPARE(kode(t, 6), QStringList{"2"});
    QCOMPARE(kode(t, 7), QStringList{"6"});
}

void TstRatingBarang::periodEnds_data()
{
    QTest::addColumn<QDate>("mulai");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QStringList>("transaksi"); // A1, B2, C3, D4
    QTest::addColumn<QStringList>("terjual");
    QTest::newRow("5 to 6 March") << QDate(2024, 3, 5) << QDate(2024, 3, 6) << QStringList{"2", "1", "1", "0"}
                                  << QStringList{"5", "10", "9", "0"};
    // A sale on the last day counts, one the day after does not.
    QTest::newRow("to the 7th") << QDate(2024, 3, 6) << QDate(2024, 3, 7) << QStringList{"1", "1", "1", "0"}
                                << QStringList{"3", "10", "1.5", "0"};
    // A line without a leading number counts as a transaction of quantity 0.
    QTest::newRow("the 4th") << QDate(2024, 3, 4) << QDate(2024, 3, 4) << QStringList{"1", "0", "0", "0"}
                             << QStringList{"0", "0", "0", "0"};
    QTest::newRow("first after last") << QDate(2024, 3, 8) << QDate(2024, 3, 4) << QStringList{"0", "0", "0", "0"}
                                      << QStringList{"0", "0", "0", "0"};
}

void TstRatingBarang::periodEnds()
{
    QFETCH(QDate, mulai);
    QFETCH(QDate, sampai);
    QFETCH(QStringList, transaksi);
    QFETCH(QStringList, terjual);
    testing::TestDatabase base;
    empatBarang();
    RatingBarang::proses(mulai, sampai);
    const QList<QStringList> t = tabel();
    QCOMPARE(kode(t, 0), (QStringList{"A1", "B2", "C3", "D4"}));
    QCOMPARE(kode(t, 6), transaksi);
    QCOMPARE(kode(t, 7), terjual);
    // The supplier of the item goes along.
    QCOMPARE(t.at(0).value(3), QStringLiteral("S1"));
    QCOMPARE(t.at(0).value(4), QStringLiteral("PT S1"));
}

void TstRatingBarang::listOrderAndCategory_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QStringList>("kode");
    // By the quantity as a number: 10 above 9 above 5, items without sales last.
    QTest::newRow("SEMUA") << QStringLiteral("SEMUA") << QStringList{"B2", "C3", "A1", "D4"};
    QTest::newRow("semua in another case, blanks") << QStringLiteral("  Semua ") << QStringList{"B2", "C3", "A1", "D4"};
    // A category: its rows in the order written, the text trimmed, letter case ignored.
    QTest::newRow("a category") << QStringLiteral("MINUMAN") << QStringList{"A1", "C3"};
    QTest::newRow("a category typed") << QStringLiteral(" makanan ") << QStringList{"D4"};
    QTest::newRow("no item has it") << QStringLiteral("ROKOK") << QStringList{};
    QTest::newRow("an apostrophe") << QStringLiteral("O'Neil") << QStringList{};
}

void TstRatingBarang::listOrderAndCategory()
{
    QFETCH(QString, kategori);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    empatBarang();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> d = RatingBarang::daftar(kategori);
    QCOMPARE(::kode(d), kode);
    for (int i = 0; i < d.size(); ++i)
        QCOMPARE(d.at(i).value(RatingBarang::KolNo), QString::number(i + 1));
    if (kategori == QLatin1String("SEMUA"))
        QCOMPARE(d.first(), (QStringList{"1", "B2", "Beras 5kg", "SEMBAKO", "1", "10"}));
}

void TstRatingBarang::failureMidwayKeepsThePreviousTable()
{
    testing::TestDatabase base;
    empatBarang();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> sebelum = tabel();
    // The third item's row cannot be written: the run fails after the table was emptied and
    // two rows written.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp WHEN NEW.Kode = 'C3' "
                               "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, RatingBarang::proses(QDate(2024, 3, 4), QDate(2024, 3, 8)));
    QCOMPARE(tabel(), sebelum);
    // And the connection is usable again: no transaction was left open.
    db::execute(QStringLiteral("DROP TRIGGER tolak"));
    RatingBarang::proses(QDate(2024, 3, 4), QDate(2024, 3, 8));
    QCOMPARE(kode(tabel(), 6), (QStringList{"3", "2", "2", "0"}));
}

void TstRatingBarang::runsListIsTheTableReadBack()
{
    testing::TestDatabase base;
    empatBarang();
    // Ties to keep in the order written, and sums a double does not hold exactly.
    barang(QStringLiteral("E5"), QStringLiteral("Es"), QStringLiteral("MINUMAN"));
    barang(QStringLiteral("F6"), QStringLiteral("Fanta"), QStringLiteral("MINUMAN"));
    for (const char *jumlah : {"0.1", "0.2", "9.7"})
        uji::tambahRating(QStringLiteral("E5"), QStringLiteral("2024-03-05 00:00:00"), QLatin1String(jumlah));
    uji::tambahRating(QStringLiteral("f6"), QStringLiteral("2024-03-06 00:00:00"), QStringLiteral("10"));
    RatingBarang::proses(QDate(2024, 3, 4), QDate(2024, 3, 8));
    const QList<QStringList> ditulis = tabel();
    const QList<QStringList> dibaca = RatingBarang::daftar(QStringLiteral("SEMUA"));
    db::execute(QStringLiteral("DELETE FROM RatingBarang_Temp"));
    const QList<QStringList> dibuat = RatingBarang::prosesDanDaftarSemua(QDate(2024, 3, 4), QDate(2024, 3, 8)).toList();
    QCOMPARE(tabel(), ditulis);
    QCOMPARE(dibuat, dibaca);
    QCOMPARE(kode(dibuat), (QStringList{"B2", "C3", "E5", "F6", "A1", "D4"}));
    QCOMPARE(dibuat.at(2).value(RatingBarang::KolTerjual), QStringLiteral("10"));
}

void TstRatingBarang::unreadableRatingsFailTheRun()
{
    // The rows are counted apart from the transaction that writes the table: a count that
    // fails fails the run, never an item table listed with nothing sold.
    testing::TestDatabase base;
    empatBarang();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> sebelum = tabel();
    db::execute(QStringLiteral("ALTER TABLE RatingBarang RENAME TO RatingBarangLama"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, RatingBarang::proses(QDate(2024, 3, 4), QDate(2024, 3, 8)));
    QVERIFY_THROWS_EXCEPTION(db::DbError, RatingBarang::prosesDanDaftarSemua(QDate(2024, 3, 4), QDate(2024, 3, 8)));
    QCOMPARE(tabel(), sebelum);
}

void TstRatingBarang::countsRowsOfTheCallersTransaction()
{
    testing::TestDatabase base;
    empatBarang();
    db::Transaksi trx(db::Transaksi::Immediate);
    uji::tambahRating(QStringLiteral("D4"), QStringLiteral("2024-03-05 00:00:00"), QStringLiteral("4"));
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    trx.commit();
    QCOMPARE(kode(tabel(), 6), (QStringList{"2", "1", "1", "1"}));
    QCOMPARE(kode(tabel(), 7), (QStringList{"5", "10", "9", "4"}));
}

void TstRatingBarang::refusedWithoutTheRight()
{
    testing::TestDatabase base;
    empatBarang();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> sebelum = tabel();
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, laporan26) VALUES ('ani', 'False')"));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, RatingBarang::proses(QDate(2024, 3, 4), QDate(2024, 3, 8)));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, RatingBarang::ekspor());
    QCOMPARE(tabel(), sebelum);
}

void TstRatingBarang::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QStringList putus{QStringLiteral("<page>")};
    QTest::newRow("empty list: nothing") << 0 << QStringList{} << 0;
    QTest::newRow("9 rows") << 9 << halaman(1, 9) << 1;
    // A page of 10 rows or more ends with a break; after the last page the end of the document
    // follows it, which adds no empty sheet.
    QTest::newRow("60 rows") << 60 << halaman(1, 60) << 1;
    QTest::newRow("61 rows: the second page with its own head and foot") << 61
        << (halaman(1, 60) + putus + halaman(61, 61)) << 2;
    QTest::newRow("70 rows") << 70 << (halaman(1, 60) + putus + halaman(61, 70)) << 2;
}

void TstRatingBarang::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const CetakLaporan::Cetakan c = RatingBarang::susunCetak(daftarCetak(rows));
    QCOMPARE(c.adaIsi(), rows > 0);
    const uji::Tercetak t = uji::rekam(c);
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
}

void TstRatingBarang::printedWithoutHeaderRow()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    RatingBarang::Cetak c = daftarCetak(1);
    c.toko.reset();
    // A name past column 80 pushes the rest of its row to the next line.
    c.baris[0][RatingBarang::KolNama] = QString(70, u'N');
    const QStringList b = uji::rekam(RatingBarang::susunCetak(c)).baris;
    QCOMPARE(b.mid(0, 5), (QStringList{Kosong, Kosong, Kosong, Kosong, "5:LAPORAN RATING BARANG"}));
    QCOMPARE(b.at(8), QStringLiteral("5: 1  | 15:K1 | 40:") + QString(70, u'N'));
    QCOMPARE(b.at(9), QStringLiteral("80:UMUM | 100:3 | 120:12.5"));
}

void TstRatingBarang::exportCopiesTheWholeTable()
{
    testing::TestDatabase base;
    testing::ProcessLog programs;
    empatBarang();
    RatingBarang::proses(QDate(2024, 3, 5), QDate(2024, 3, 6));
    const platform::SpreadsheetResult r = RatingBarang::ekspor();
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(programs.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QVERIFY(s.ok);
    // No heading row: the first item in A1; nine columns in the table's order, of every category.
    const QStringList kolom = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    const QList<QStringList> t = tabel();
    for (int i = 0; i < t.size(); ++i)
        for (int k : {0, 1, 2, 3, 4, 6, 7})
            QCOMPARE(s.cell(kolom.at(k) + QString::number(i + 1)).value, t.at(i).value(k));
    QVERIFY(s.cell(QStringLiteral("A5")).value.isEmpty());
    QVERIFY(s.cell(QStringLiteral("J1")).value.isEmpty());
}

void TstRatingBarang::windowRunsAfterTheConfirmation()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    empatBarang();
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('MINUMAN'), ('SEMBAKO')"));
    EeLaporanRatingBarang *w = EeLaporanRatingBarang::Load();
    w->show();
    // A new window: an empty list, today minus 30 days to today, the category "SEMUA".
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 5));
    QCOMPARE(w->TxtTanggal2->date(), QDate(2024, 3, 6));
    QCOMPARE(w->TxtKategori->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtKategori->count(), 3);

    // No (the default button) changes nothing.
    pesan.answerNext(platform::Answer::No);
    w->CmdProses->click();
    QCOMPARE(pesan.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(pesan.last().defaultButton, 2);
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang_Temp")).toInt(), 0);

    pesan.answerNext(platform::Answer::Yes);
    w->CmdProses->click();
    QCOMPARE(kode(w->LV1->rows().mid(0, w->LV1->itemCount())), (QStringList{"B2", "C3", "A1", "D4"}));
    QCOMPARE(w->CmdProses->text(), QStringLiteral("PROSES LIHAT"));
    QVERIFY(w->CmdProses->isEnabled());
    // A category typed or picked changes the list only at the next run.
    w->TxtKategori->setEditText(QStringLiteral("MINUMAN"));
    QCOMPARE(w->LV1->itemCount(), 4);

    // A run that fails says so and keeps the list and the table.
    const int sebelum = int(pesan.messages.size());
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp BEGIN SELECT RAISE(ABORT, 'no'); END"));
    pesan.answerNext(platform::Answer::Yes);
    w->CmdProses->click();
    QCOMPARE(pesan.messages.size(), sebelum + 2);
    QVERIFY(pesan.last().text.contains(QStringLiteral("tetap seperti semula")));
    QCOMPARE(w->LV1->itemCount(), 4);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang_Temp")).toInt(), 4);
    EeLaporanRatingBarang::Unload();
}

QTEST_MAIN(TstRatingBarang)
#include "tst_ratingbarang.moc"
