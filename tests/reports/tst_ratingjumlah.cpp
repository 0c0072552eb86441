// The two quantity rankings: a run checked against the rating rows, the stock now, the sales
// and the purchase side each in its own work table, the listing by category and supplier, a
// failed run keeping the table, two runs at once on two connections, the printout around its
// page limits and the export of the whole table; and the values each ranking of the one rating
// window (the item rating too) keeps.
#include "LaporanUji.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "reports/purchases/EeLaporanBeliJumlahDibeli.h"
#include "reports/sales/EeLaporanJualJumlahTerjual.h"
#include "reports/sales/EeLaporanRatingBarang.h"
#include "reports/sales/RatingJumlah.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QtTest>

namespace R = RatingJumlah;

// Each slot that needs data builds a fresh TestDatabase, fills it through the helpers below, runs
// R::proses and then looks at the result in two ways: tabel() reads the work table as stored,
// R::daftar gives the ranked or filtered list shown to the user. printedPages needs no database,
// since it hands its rows straight to the layout.
class TstRatingJumlah : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before every test and every data row. failedRunKeepsTheTable leaves
    // strNamaUser set to budi, so no test may count on the globals the one before it left.
    void init() { testing::resetGlobals(); }
    // An invalid date and time ends the fixed clock that printedPages and
    // windowsRunAfterTheConfirmation set. QtTest runs this even when a failed check has left the
    // test early.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void runMatchesTheRatingRows();
    void eachSideItsOwnTable();
    void listing_data();
    void listing();
    void failedRunKeepsTheTable();
    void twoRunsAtOnceDoNotMix();
    void printedPages_data();
    void printedPages();
    void exportCopiesTheWholeTable();
    void windowsRunAfterTheConfirmation();
    void eachRankingKeepsItsOwnWindowValues();
};

namespace {

// Code and name are stored encrypted, the other fields plain. The quantity is a QVariant so that a
// test can store NULL or text that is no number. The supplier name is built from the code: S1
// gives PT S1.
void barang(const QString &kode, const QString &nama, const QString &kategori, const QString &suplier,
            const QVariant &jumlah)
{
    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(kode)},
                                                     {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(nama)},
                                                     {QStringLiteral("Kategori"), kategori},
                                                     {QStringLiteral("SuplierKode"), suplier},
                                                     {QStringLiteral("SuplierNama"), QString(QStringLiteral("PT ") + suplier)},
                                                     {QStringLiteral("Jumlah"), jumlah}});
}

// The code goes in plain here, while barang() encrypts it, so a run has to bring the two forms
// together to find an item's lines. The quantity is text, which lets a caller store an empty one.
void rating(const char *tabel, const QString &kode, const QString &tanggal, const QString &jumlah)
{
    posting::tambah(QLatin1String(tabel), {{QStringLiteral("Kode"), kode},
                                           {QStringLiteral("Nama"), kode},
                                           {QStringLiteral("Tanggal"), tanggal},
                                           {QStringLiteral("Rating1"), QStringLiteral("1")},
                                           {QStringLiteral("Rating2"), jumlah}});
}

// Reading by rowid makes a comparison check the order of writing as well as the values. NULL comes
// back as <null>, so it can't pass for an empty text. The table name is put into the SQL as it
// stands, so pass only a fixed name.
QList<QStringList> tabel(const char *nama)
{
    db::Query q(QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Tanggal, Rating1, Rating2, "
                               "StokAkhir FROM %1 ORDER BY rowid")
                    .arg(QLatin1String(nama)));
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

// Works on rows of R::daftar and of tabel(), but the code sits at 1 in the first and at 0 in the
// second. The list puts a running number in front and leaves out the date, so lines, quantity and
// stock are at 6, 7 and 8 in both. The default column suits list rows only.
QStringList kolom(const QList<QStringList> &baris, int k = R::KolKode)
{
    QStringList h;
    for (const QStringList &b : baris)
        h << b.value(k);
    return h;
}

// Four items; sales of 4 to 8 March 2024.
void empatBarang()
{
    // The stocks cover a fraction, NULL, a whole number and text that is no number; a run must
    // turn NULL and abc into 0.
    barang("A1", "Aqua 600", "MINUMAN", "S1", "12.5");
    barang("B2", "Beras 5kg", "SEMBAKO", "S2", QVariant());
    barang("C3", "Cola", "MINUMAN", "S2", "7");
    barang("D4", "Dodol", "Makanan", "S1", "abc");
    // With the a1 line below, A1 must reach 2 lines and 1.5 + 1 = 2.5, which holds only if codes
    // are matched without regard to case.
    rating("RatingBarang", "A1", "2024-03-05 00:00:00", "1.5");
    rating("RatingBarang", "a1", "2024-03-05 00:00:00", "1"); // the same item on two lines
    rating("RatingBarang", "C3", "2024-03-05 00:00:00", "100");
    rating("RatingBarang", "B2", "2024-03-06 00:00:00", "10");
    // An empty quantity still counts as a line but adds nothing, so B2 ends with 2 lines and a
    // quantity of 10.
    rating("RatingBarang", "B2", "2024-03-06 00:00:00", "");
    rating("RatingBarang", "C3", "2024-03-08 00:00:00", "5"); // outside 5 to 6 March
    rating("RatingBarang", "X9", "2024-03-05 00:00:00", "5"); // no such item
}

} // namespace

void TstRatingJumlah::runMatchesTheRatingRows()
{
    testing::TestDatabase base;
    empatBarang();
    // Both end days belong to the period: the lines of 5 March and of 6 March count, that of 8
    // March doesn't.
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 5), QDate(2024, 3, 6));
    // One row per item in the item table's order: plain code and name, the item's own fields,
    // no date, the lines and their quantity, the stock now.
    const QList<QStringList> harap = {
        {"A1", "Aqua 600", "MINUMAN", "S1", "PT S1", "<null>", "2", "2.5", "12.5"},
        {"B2", "Beras 5kg", "SEMBAKO", "S2", "PT S2", "<null>", "2", "10", "0"},
        {"C3", "Cola", "MINUMAN", "S2", "PT S2", "<null>", "1", "100", "7"},
        {"D4", "Dodol", "Makanan", "S1", "PT S1", "<null>", "0", "0", "0"},
    };
    // D4 has no rating line and still gets a row with zeros, while X9, which has lines but no
    // item, gets none.
    QCOMPARE(tabel("RatingBarang_Temp"), harap);
    // The list ranks by the quantity as a number: 100 over 10 over 2.5 (shown as 2).
    const QList<QStringList> d = R::daftar(R::Jenis::Terjual, "SEMUA", "SEMUA");
    QCOMPARE(d.at(0), (QStringList{"1", "C3", "Cola", "MINUMAN", "S2", "PT S2", "1", "100", "7"}));
    // Compared as text, 2.5 would stand above 100 and 10, and A1 would wrongly lead the list.
    QCOMPARE(kolom(d), (QStringList{"C3", "B2", "A1", "D4"}));
    QCOMPARE(kolom(d, R::KolJumlah), (QStringList{"100", "10", "2", "0"}));
    // The list shows the stock without decimals, so the 12.5 kept in the table appears as 12.
    QCOMPARE(kolom(d, R::KolStok), (QStringList{"7", "0", "12", "0"}));
    // A period that ends before it begins gives 0 and 0 to every item.
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 6), QDate(2024, 3, 5));
    // Column 7 of a table row is the quantity. Four zeros also show that the run still writes a
    // row for each item and has replaced the earlier figures.
    QCOMPARE(kolom(tabel("RatingBarang_Temp"), 7), (QStringList{"0", "0", "0", "0"}));
}

void TstRatingJumlah::eachSideItsOwnTable()
{
    testing::TestDatabase base;
    empatBarang();
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 5), QDate(2024, 3, 6));
    // Kept to compare after each purchase run, which must leave the sales table as it was.
    const QList<QStringList> terjual = tabel("RatingBarang_Temp");
    // Nothing writes purchase ratings: the purchase side shows 0 everywhere, in its own table.
    R::proses(R::Jenis::Dibeli, QDate(2024, 3, 5), QDate(2024, 3, 6));
    QCOMPARE(tabel("RatingBarang_Temp"), terjual);
    QCOMPARE(kolom(tabel("RatingBeliBarang_Temp"), 6), (QStringList{"0", "0", "0", "0"}));
    // With every quantity at 0 the ranking has only ties, and these stay in the item table's
    // order: A1, B2, C3, D4.
    QCOMPARE(kolom(R::daftar(R::Jenis::Dibeli, "SEMUA", "SEMUA"), R::KolStok), (QStringList{"12", "0", "7", "0"}));
    // Purchase ratings, where a database has them, count on that side alone.
    rating("RatingBeliBarang", "D4", "2024-03-05 00:00:00", "24");
    R::proses(R::Jenis::Dibeli, QDate(2024, 3, 5), QDate(2024, 3, 6));
    // mid() takes a list of one element, the code of the top row. The 24 bought lifts D4 from last
    // place to first.
    QCOMPARE(R::daftar(R::Jenis::Dibeli, "SEMUA", "SEMUA").at(0).mid(R::KolKode, 1), QStringList{"D4"});
    QCOMPARE(tabel("RatingBarang_Temp"), terjual);
    QCOMPARE(R::kolom(R::Jenis::Dibeli).at(R::KolJumlah).judul, QStringLiteral("Jumlah Item Dibeli (total isi)"));
    QCOMPARE(R::judul(R::Jenis::Dibeli), QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"));
}

void TstRatingJumlah::listing_data()
{
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("kode");
    QTest::newRow("both SEMUA, by quantity") << "SEMUA" << "SEMUA" << QStringList{"C3", "B2", "A1", "D4"};
    // Blanks around a filter and the case of its letters must make no difference.
    QTest::newRow("semua with blanks, small") << " semua " << "Semua" << QStringList{"C3", "B2", "A1", "D4"};
    // A filter lists in the order written.
    QTest::newRow("a category") << "minuman " << "SEMUA" << QStringList{"A1", "C3"};
    // D4 sold nothing in the period, yet a filter keeps it: a quantity of 0 is no reason to drop a
    // row.
    QTest::newRow("a supplier") << "SEMUA" << " s1" << QStringList{"A1", "D4"};
    // Both filters must hold at once: A1 shares only the category and B2 only the supplier, which
    // leaves C3.
    QTest::newRow("both") << "MINUMAN" << "S2" << QStringList{"C3"};
    QTest::newRow("a category no item has") << "OBAT" << "SEMUA" << QStringList{};
}

void TstRatingJumlah::listing()
{
    QFETCH(QString, kategori);
    QFETCH(QString, suplier);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    empatBarang();
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 5), QDate(2024, 3, 6));
    const QList<QStringList> d = R::daftar(R::Jenis::Terjual, kategori, suplier);
    QCOMPARE(kolom(d), kode);
    QCOMPARE(kolom(d, R::KolNo).size(), kode.size());
    // Numbering follows the rows listed, not their place in the table: for supplier S1 the last
    // row, D4, has number 2 though it is the fourth item. The check on empty is needed because
    // last() may not be called on an empty list.
    if (!d.isEmpty())
        QCOMPARE(d.last().value(R::KolNo), QString::number(d.size()));
}

void TstRatingJumlah::failedRunKeepsTheTable()
{
    testing::TestDatabase base;
    empatBarang();
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 5), QDate(2024, 3, 6));
    // The wider period tried next would raise C3 from 100 to 105, so its figures could not be
    // mistaken for these.
    const QList<QStringList> sebelum = tabel("RatingBarang_Temp");
    // The trigger refuses the third item, by which time the old rows may be gone and A1 and B2
    // written. In SQLite, ABORT undoes only the statement that failed, so the run itself has to
    // roll back the rest.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON RatingBarang_Temp WHEN NEW.Kode = 'C3' "
                               "BEGIN SELECT RAISE(ABORT, 'no'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, R::proses(R::Jenis::Terjual, QDate(2024, 3, 4), QDate(2024, 3, 8)));
    QCOMPARE(tabel("RatingBarang_Temp"), sebelum);
    // A right given is checked first.
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('budi')"));
    // The trigger is still there, so a run that began writing would end in DbError. Getting
    // Hak::Ditolak shows that the right is checked before any row is touched.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, R::proses(R::Jenis::Terjual, QDate(2024, 3, 4), QDate(2024, 3, 8),
                                                     Hak::Laporan26));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, R::ekspor(R::Jenis::Terjual, Hak::Laporan26));
}

namespace {

// Runs the ranking `kali` times over its own period on a connection of its own.
class Pelari : public QThread
{
public:
    Pelari(QString path, QString nama, QDate hari, int kali)
        : m_path(std::move(path)), m_nama(std::move(nama)), m_hari(hari), m_kali(kali)
    {
    }
    // Text of the exception that ended the run, empty if there was none. The thread writes it, so
    // read it only after wait() has returned true.
    QString gagal;

protected:
    // The connection is opened here and not in the constructor, because a Qt database connection
    // may be used only in the thread that made it. Exceptions are caught here since one leaving
    // run() would end the whole program.
    void run() override
    {
        try {
            // The handle lives only inside the try block, so it is gone before the connection is
            // closed by name below.
            const QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(m_path, m_nama);
            for (int i = 0; i < m_kali; ++i)
                R::proses(R::Jenis::Terjual, m_hari, m_hari, std::nullopt, db);
        } catch (const std::exception &e) {
            gagal = QString::fromUtf8(e.what());
        }
        // Standing after the catch, this closes the connection whether the runs succeeded or
        // failed.
        ModKoneksi::tutupKoneksiTerpisah(m_nama);
    }

private:
    // The name must differ between threads running together, since Qt knows a connection by its
    // name and a second one under the same name would replace the first.
    QString m_path, m_nama;
    QDate m_hari;
    int m_kali;
};

} // namespace

void TstRatingJumlah::twoRunsAtOnceDoNotMix()
{
    // Two copies run at once over two periods: each run replaces the whole table, so it ends
    // with the 200 rows of one run, never a mixture or a double set.
    testing::TestDatabase base;
    // Each item has quantity 1 on 5 March and 2 on 6 March, so the figure in a row tells which of
    // the two runs wrote it.
    for (int i = 0; i < 200; ++i) {
        barang(QStringLiteral("B%1").arg(i), QStringLiteral("Barang %1").arg(i), "K", "S1", "1");
        rating("RatingBarang", QStringLiteral("B%1").arg(i), "2024-03-05 00:00:00", "1");
        rating("RatingBarang", QStringLiteral("B%1").arg(i), "2024-03-06 00:00:00", "2");
    }
    Pelari a(base.databasePath(), QStringLiteral("pelari_a"), QDate(2024, 3, 5), 15);
    Pelari b(base.databasePath(), QStringLiteral("pelari_b"), QDate(2024, 3, 6), 15);
    a.start();
    b.start();
    // Waits at most two minutes for each thread, so that two runs blocking each other fail the
    // test instead of hanging it.
    QVERIFY(a.wait(120000));
    QVERIFY(b.wait(120000));
    // A run turned away because the other held the database would leave its error text here.
    QCOMPARE(a.gagal, QString());
    QCOMPARE(b.gagal, QString());
    const QList<QStringList> t = tabel("RatingBarang_Temp");
    // If one run added its rows to those of the other, there would be 400.
    QCOMPARE(t.size(), 200);
    QStringList jumlah = kolom(t, 7);
    jumlah.removeDuplicates();
    // One distinct quantity means that all the rows come from the same run; a mixture would leave
    // both 1 and 2.
    QCOMPARE(jumlah.size(), 1);
    // Which thread finishes last is left to chance, so either value is right.
    QVERIFY(jumlah.first() == QLatin1String("1") || jumlah.first() == QLatin1String("2"));
}

namespace {

// Expected lines are written as position, colon and text, with the pieces of one line joined by a
// bar.
const QString Garis = "5:" + QString(140, u'_');

// Builds one expected page with rows dari to sampai: twelve lines of heading, the rows, then a
// rule, the print time with the operator, and a blank line. The heading and the foot are repeated
// on every page.
QStringList halaman(int dari, int sampai)
{
    QStringList h{"1: ",
                  "1: ",
                  "1: ",
                  "5:APOTEK SEHAT",
                  "5:Jl. Raya 1",
                  "5:0812",
                  "1: ",
                  "5:LAPORAN JUMLAH OBAT TERJUAL",
                  "5:Periode | 24:: | 26:05 February 2024 - 06 March 2024",
                  Garis,
                  "5:No. | 15:Kode | 40:Nama | 80:Kategori | 100:Kode Suplier | 120:Nama Suplier | 145:n-Trs | "
                  "155:n-Terjual | 170:StokAkhir",
                  Garis};
    // The number marker occurs twice, so the single arg(i) fills both the row number and the code.
    // The texts are those of printedPages cut to the column widths: name 40 to 30, category 20 to
    // 15, supplier code 20 to 15, supplier name 25 to 20.
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:B%1 | 40:%2 | 80:%3 | 100:%4 | 120:%5 | 145:3 | 155:12 | 170:-4 | +")
                 .arg(i)
                 .arg(QString(30, u'n'), QString(15, u'k'), QString(15, u's'), QString(20, u'r'));
    h << Garis << "5:Cetak: 12-03-2024 09:05  Oleh: budi" << "1: ";
    return h;
}

} // namespace

void TstRatingJumlah::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    const QStringList putus{QStringLiteral("<page>")};
    // Without rows nothing is printed, not even a heading.
    QTest::newRow("empty: nothing") << 0 << QStringList{};
    QTest::newRow("49 rows") << 49 << halaman(1, 49);
    // A last page of 50 rows or more ends with a break that no blank sheet follows.
    QTest::newRow("80 rows") << 80 << halaman(1, 80);
    // A page holds 80 rows, so row 81 opens a second page with its own heading and foot.
    QTest::newRow("81 rows") << 81 << halaman(1, 80) + putus + halaman(81, 81);
    // 130 rows leave 50 on the second page, the smallest count for which the closing break comes
    // into play; no page marker may follow it.
    QTest::newRow("130 rows") << 130 << halaman(1, 80) + putus + halaman(81, 130);
}

void TstRatingJumlah::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    // The foot is expected to show 09:05, so the 40 seconds must be left out of the print.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    R::Cetak c;
    // Name, category, supplier code and name longer than their print widths.
    for (int i = 1; i <= rows; ++i)
        c.baris << QStringList{QString::number(i),  QStringLiteral("B%1").arg(i), QString(40, u'n'),
                               QString(20, u'k'),   QString(20, u's'),           QString(25, u'r'),
                               "3",                 "12",                        "-4"};
    // Given in mixed case, while the expected page has it in capitals: the layout does the
    // conversion.
    c.judul = QStringLiteral("Laporan Jumlah Obat Terjual");
    c.tgl1 = QStringLiteral("05 February 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    c.toko = std::array<QString, 3>{QStringLiteral("APOTEK SEHAT"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    const uji::Tercetak t = uji::rekam(R::susunCetak(R::Jenis::Terjual, c), QSizeF(11520, 40000));
    QCOMPARE(t.baris, lines);
    // An empty print has no paper to check.
    if (rows > 0)
        QCOMPARE(t.kertas, 9);
}

void TstRatingJumlah::exportCopiesTheWholeTable()
{
    testing::TestDatabase base;
    testing::ProcessLog programs;
    empatBarang();
    R::proses(R::Jenis::Terjual, QDate(2024, 3, 5), QDate(2024, 3, 6));
    // The filters of the list play no part: every row, in the table's order, no heading row.
    const platform::SpreadsheetResult r = R::ekspor(R::Jenis::Terjual);
    QVERIFY2(r.ok, qPrintable(r.error));
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QVERIFY(s.ok);
    const QStringList huruf = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    const QList<QStringList> t = tabel("RatingBarang_Temp");
    // Table row i is sheet row i + 1, as there is no heading row. Column 5, the date, is passed
    // over because tabel() gives <null> for it, a text the sheet doesn't hold.
    for (int i = 0; i < t.size(); ++i)
        for (int k : {0, 1, 2, 3, 4, 6, 7, 8})
            QCOMPARE(s.cell(huruf.at(k) + QString::number(i + 1)).value, t.at(i).value(k));
    // Four items fill rows 1 to 4, so anything in A5 would be a row too many.
    QVERIFY(s.cell(QStringLiteral("A5")).value.isEmpty());
}

void TstRatingJumlah::windowsRunAfterTheConfirmation()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    // The start date checked below hangs on this day: 30 days before 6 March 2024 is 5 February,
    // as that February has 29 days.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    empatBarang();
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama) VALUES ('S1', 'PT S1'), ('S2', 'PT S2')"));
    EeLaporanJualJumlahTerjual *w = JendelaLaporan::bukaBaru<EeLaporanJualJumlahTerjual>();
    QVERIFY(w);
    // A new window: an empty list under the design title, the last 30 days, both filters SEMUA.
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->LV1->columnCount(), 9);
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH TERJUAL"));
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 5));
    // SEMUA and the two suppliers inserted above.
    QCOMPARE(w->TxtSuplier->count(), 3);
    QCOMPARE(w->CmdCetak->text(), QStringLiteral("Cetak rating barang"));

    // No changes nothing; the question has no title and Yes for its default.
    pesan.answerNext(platform::Answer::No);
    w->CmdProses->click();
    QCOMPARE(pesan.last().title, QString());
    // The blanks at the end belong to the expected text; don't trim them.
    QVERIFY(pesan.last().text.endsWith(QStringLiteral("melanjutkan?        ")));
    QCOMPARE(pesan.last().defaultButton, 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang_Temp")).toInt(), 0);

    // Typing the code is enough: the filter is taken from the text in the box, without a choice
    // from its list.
    w->TxtSuplier->setEditText(QStringLiteral("S1"));
    pesan.answerNext(platform::Answer::Yes);
    w->CmdProses->click();
    // The title of the design gives way to that of the listing only once a run has been confirmed.
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
    QCOMPARE(kolom(w->LV1->rows().mid(0, w->LV1->itemCount())), (QStringList{"A1", "D4"}));
    QVERIFY(w->CmdProses->isEnabled());
    // A filter changed afterwards acts only at the next run.
    w->TxtSuplier->setEditText(QStringLiteral("SEMUA"));
    QCOMPARE(w->LV1->itemCount(), 2);
    EeLaporanJualJumlahTerjual::Unload();

    // The purchase side: its own title, its table, 0 bought everywhere.
    EeLaporanBeliJumlahDibeli *b = JendelaLaporan::bukaBaru<EeLaporanBeliJumlahDibeli>();
    QCOMPARE(b->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH DIBELI"));
    pesan.answerNext(platform::Answer::Yes);
    b->CmdProses->click();
    QCOMPARE(b->TxtHeader->text(), QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"));
    QCOMPARE(kolom(b->LV1->rows().mid(0, b->LV1->itemCount()), R::KolJumlah), (QStringList{"0", "0", "0", "0"}));
    // All four items are in the sales table although the list showed two: the supplier filter
    // limits the list, not the run. The purchase run has left them alone.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang_Temp")).toInt(), 4);
    EeLaporanBeliJumlahDibeli::Unload();
    // Deletions put off with deleteLater wait for an event loop, which a test function doesn't
    // run. Sending them here destroys such objects while the database and the message log still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item rating and the two quantity rankings share one window: each keeps its own title,
// filters, run button place, question and listing title.
void TstRatingJumlah::eachRankingKeepsItsOwnWindowValues()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    const QString tanyaBarang = QStringLiteral(
        "Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. Selama proses anda tidak "
        "boleh melakukan klik pada program, karena bisa membuat Not Responding. Apakah anda ingin melanjutkan ?");
    const QString tanyaJumlah = QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan waktu yang "
                                               "agak panjang. Apakah anda ingin melanjutkan?        ");
    // What one window is expected to show. Opening and closing are functions because each window
    // has its own class, while the checks use only their common base JendelaRating.
    struct Kasus
    {
        std::function<JendelaRating *()> buka;
        std::function<void()> tutup;
        // judul is the title before a run and judulDaftar the one after it; they are the same for
        // the item rating only.
        QString judul, judulDaftar, tanya, judulTanya;
        // In order: the default button of the question, the left edge of the run button in twips,
        // and the number of list columns.
        int tombolAwal, kiriProses, kolom;
        bool suplier;
        const char *tabel;
    };
    const QList<Kasus> kasus = {
        {[] { return JendelaLaporan::bukaBaru<EeLaporanRatingBarang>(); }, [] { EeLaporanRatingBarang::Unload(); },
         QStringLiteral("LAPORAN RATING BARANG"), QStringLiteral("LAPORAN RATING BARANG"), tanyaBarang,
         QStringLiteral("Konfirmasi"), 2, 7200, 6, false, "RatingBarang_Temp"},
        {[] { return JendelaLaporan::bukaBaru<EeLaporanJualJumlahTerjual>(); },
         [] { EeLaporanJualJumlahTerjual::Unload(); }, QStringLiteral("LAPORAN JUMLAH TERJUAL"),
         QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"), tanyaJumlah, QString(), 1, 9240, 9, true, "RatingBarang_Temp"},
        {[] { return JendelaLaporan::bukaBaru<EeLaporanBeliJumlahDibeli>(); },
         [] { EeLaporanBeliJumlahDibeli::Unload(); }, QStringLiteral("LAPORAN JUMLAH DIBELI"),
         QStringLiteral("LAPORAN JUMLAH OBAT DIBELI"), tanyaJumlah, QString(), 1, 9240, 9, true,
         "RatingBeliBarang_Temp"},
    };
    empatBarang();
    for (const Kasus &k : kasus) {
        // The item rating and the sales ranking write the same table. Without this, the four rows
        // left by the first would satisfy the count for the second even if its run wrote nothing.
        db::execute(QStringLiteral("DELETE FROM ") + QLatin1String(k.tabel));
        JendelaRating *w = k.buka();
        QVERIFY(w);
        QCOMPARE(w->TxtHeader->text(), k.judul);
        QCOMPARE(w->LV1->columnCount(), k.kolom);
        QCOMPARE(w->TxtSuplier != nullptr, k.suplier);
        // The member and the search by name must agree, so a window without the supplier filter
        // may not keep a box of that name among its children.
        QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("TxtSuplier")) != nullptr, k.suplier);
        // Qt gives the position in pixels; it is turned back into twips to match the expected
        // value.
        QCOMPARE(w->CmdProses->x() * platform::TwipsPerPixel, k.kiriProses);
        QCOMPARE(w->CmdCetak->text(), QStringLiteral("Cetak rating barang"));
        pesan.answerNext(platform::Answer::Yes);
        w->CmdProses->click();
        QCOMPARE(pesan.last().text, k.tanya);
        QCOMPARE(pesan.last().title, k.judulTanya);
        QCOMPARE(pesan.last().defaultButton, k.tombolAwal);
        QCOMPARE(w->TxtHeader->text(), k.judulDaftar);
        QCOMPARE(w->LV1->itemCount(), 4);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(k.tabel)).toInt(), 4);
        // The window is closed before the next case opens, and w must not be used after this.
        k.tutup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Supplies main() with an application object, which the windows need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstRatingJumlah)
#include "tst_ratingjumlah.moc"
