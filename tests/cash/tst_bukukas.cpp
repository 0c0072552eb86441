// The cash book and the expense book without windows: the fill table, the period, the search,
// the totals, the entries with their checks, the expense with its twin, and edits and deletes
// of a chosen row among rows that share a number.
#include "cash/BukuKas.h"
#include "cash/KategoriUang.h"
#include "common/Angka.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"

#include <QtTest>

using BukuKas::Baris;

namespace {

// The day the tests are built around. Expected texts are derived from it as literals: 05-03-2024
// is this day and 04-02-2024 is thirty days earlier, across the leap day of 2024. Moving the date
// means rewriting those cells and the automatic numbers in barisEntri.
const QDate Hari(2024, 3, 5);

// A stored row with texts exactly as given (a null QVariant leaves the column NULL).
qint64 simpan(const char *tabel, const QString &faktur, const QVariant &tanggal, const QVariant &arah,
              const QVariant &masuk, const QVariant &keluar, const QString &op, const QString &kategori = QStringLiteral("K"),
              const QString &keterangan = QStringLiteral("ket"))
{
    // The row goes straight to the posting writer, past the checks and conversions of BukuKas, so
    // odd amounts, directions and dates reach the table. Status and Waktu are not named here; a
    // test that needs a Status writes its own row.
    db::Row row{{QStringLiteral("Faktur"), faktur},         {QStringLiteral("Tanggal"), tanggal},
                {QStringLiteral("Kategori"), kategori},     {QStringLiteral("Pemasukan"), masuk},
                {QStringLiteral("Pengeluaran"), keluar},    {QStringLiteral("Keterangan"), keterangan},
                {QStringLiteral("Operator"), op},           {QStringLiteral("PemasukanPengeluaran"), arah}};
    posting::tambah(QLatin1String(tabel), row);
    // The new row has the highest rowid as long as nothing else inserts in between, which is how
    // callers get the id that a list row would carry. The table name is joined into the SQL text,
    // so it must be a plain literal such as Kas or Biaya.
    return db::scalar(QStringLiteral("SELECT max(rowid) FROM ") + QLatin1String(tabel)).toLongLong();
}

// Reduces list rows to their number cells and keeps their order, so a comparison with a list of
// numbers checks the sorting as well as the selection.
QStringList faktur(const QList<Baris> &rows)
{
    QStringList f;
    for (const Baris &b : rows)
        f << b.sel.at(BukuKas::KolFaktur);
    return f;
}

// Drops the rowids and keeps the cells, which gives the same shape as toList() of the kept rows,
// so both ways of reading can be compared directly.
QList<QStringList> sel(const QList<Baris> &rows)
{
    QList<QStringList> s;
    for (const Baris &b : rows)
        s << b.sel;
    return s;
}

// Builds an entry dated Hari with a fixed category and remark, so a test states only what it
// varies. The default direction suits the expense tests; cash income passes its own.
BukuKas::Entri entri(const QString &faktur, const QString &masuk, const QString &keluar,
                     const QString &arah = QStringLiteral("PENGELUARAN"))
{
    // The values are filled in by position: date, number, direction, category, remark, income,
    // expenditure. Most of them are strings, so two in the wrong order would still compile and
    // only show up as a wrong row.
    return {Hari, faktur, arah, QStringLiteral("Listrik"), QStringLiteral("bayar listrik"), masuk, keluar};
}

} // namespace

// Drives the cash book, expense book and category lists through their functions and compares the
// results with literal cells or with the rows as stored. Tests that touch the tables open a
// TestDatabase of their own, so their order does not matter; total, periksa and barisEntri work on
// values alone. Slots ending in _data feed the slot of the same name, which then runs once for
// each row.
class TstBukuKas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. Several tests
    // set the user name, and hakKategori fills its lists before it sets one, so a user left from
    // the row before would change what it may write.
    void init() { testing::resetGlobals(); }
    void isiKas_data();
    void isiKas();
    void periodeDanSel();
    void isiBiaya();
    void cari();
    void daftarSamaDenganBaris();
    void total();
    void periksa_data();
    void periksa();
    void barisEntri();
    void biayaDenganKembarnya();
    void kasGagalTidakMeninggalkanBiaya();
    void ubahDanHapusBarisTerpilih();
    void hakDiperiksaSaatMenulis();
    void angkaDitolakSaatMenulis();
    void kategori();
    void hakKategori_data();
    void hakKategori();
};

// The fill table over rows of every poster's direction case, two operators and odd texts.
void TstBukuKas::isiKas_data()
{
    // The two filter texts go in; hasil is the numbers expected in list order, and judul is the
    // title expected for the direction. An empty judul also says that the print button is expected
    // to be Tetap.
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("hasil");
    QTest::addColumn<QString>("judul");
    // The numbers in the order isiKas stores them, since all those rows share one date. A row
    // added there has to be added here and to each narrower expectation it meets.
    const QStringList semua{"M1", "M2", "K1", "K2", "K3", "X1", "N1"};
    QTest::newRow("SEMUA / SEMUA") << "SEMUA" << "SEMUA" << semua << "CASH FLOW";
    QTest::newRow("either SEMUA in any case, blanks around") << " semua " << "Semua  " << semua << "CASH FLOW";
    // With SEMUA as direction the operator alone decides, so X1 with its odd direction is listed
    // among the rows of budi.
    QTest::newRow("SEMUA / an operator") << "SEMUA" << "budi" << QStringList{"M2", "K2", "X1"} << "CASH FLOW";
    QTest::newRow("SEMUA / operator in other case") << "SEMUA" << "BUDI" << QStringList{"M2", "K2", "X1"} << "CASH FLOW";
    QTest::newRow("PEMASUKAN / SEMUA: every case") << "PEMASUKAN" << "SEMUA" << QStringList{"M1", "M2"} << "KAS MASUK";
    QTest::newRow("Pemasukan typed in mixed case") << "Pemasukan" << "SEMUA" << QStringList{"M1", "M2"} << "KAS MASUK";
    // Expenditure without an operator is defined by exclusion: X1 with an odd direction and N1
    // with a NULL one are listed too. A plain comparison with NULL in SQL would lose N1.
    QTest::newRow("PENGELUARAN / SEMUA: all that is not income")
        << "PENGELUARAN" << "SEMUA" << QStringList{"K1", "K2", "K3", "X1", "N1"} << "KAS KELUAR";
    // Naming an operator changes the rule from "not income" to an exact direction. X1 also belongs
    // to budi, yet only K2 is listed here.
    QTest::newRow("PENGELUARAN / an operator: that direction only")
        << "PENGELUARAN" << "budi" << QStringList{"K2"} << "KAS KELUAR";
    QTest::newRow("PEMASUKAN / an operator") << "pemasukan" << "ani" << QStringList{"M1"} << "KAS MASUK";
    // A direction that is neither of the two known ones has no title. With an operator, as in the
    // next row, it is matched against the stored direction like any other text.
    QTest::newRow("odd direction / SEMUA: no row is of it") << "TRANSFER" << "SEMUA" << QStringList{} << "";
    QTest::newRow("odd direction / its operator") << "lain-lain" << "budi" << QStringList{"X1"} << "";
    QTest::newRow("operator nobody is") << "SEMUA" << "siapa" << QStringList{} << "CASH FLOW";
}

void TstBukuKas::isiKas()
{
    QFETCH(QString, arah);
    QFETCH(QString, op);
    QFETCH(QStringList, hasil);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    simpan("Kas", QStringLiteral("M1"), Hari, QStringLiteral("Pemasukan"), 100, 0, QStringLiteral("ani"));
    simpan("Kas", QStringLiteral("M2"), Hari, QStringLiteral("pemasukan"), 100, 0, QStringLiteral("budi"));
    simpan("Kas", QStringLiteral("K1"), Hari, QStringLiteral("pengeluaran"), 0, 50, QStringLiteral("ani"));
    simpan("Kas", QStringLiteral("K2"), Hari, QStringLiteral("Pengeluaran"), 0, 50, QStringLiteral("budi"));
    simpan("Kas", QStringLiteral("K3"), Hari, QStringLiteral("PENGELUARAN"), 0, 50, QStringLiteral("ani"));
    simpan("Kas", QStringLiteral("X1"), Hari, QStringLiteral("lain-lain"), 0, 50, QStringLiteral("budi"));
    simpan("Kas", QStringLiteral("N1"), Hari, QVariant(), 0, 50, QStringLiteral("ani"));
    // All seven rows are dated on the last day at midnight, so the period drops none of them and
    // the result depends on direction and operator alone.
    const QList<Baris> rows = BukuKas::isiKas({Hari.addDays(-30), Hari, arah, op});
    QCOMPARE(faktur(rows), hasil);
    // The report's kept rows are the same cells.
    QCOMPARE(BukuKas::isiKasDaftar({Hari.addDays(-30), Hari, arah, op}).toList(), sel(rows));
    QCOMPARE(BukuKas::judul(arah).teks, judul);
    // Ties the button to the title: a direction without a title must give Tetap, and one with a
    // title must give something else. Comparing two booleans checks both halves in one line.
    QCOMPARE(BukuKas::judul(arah).tombol == BukuKas::TombolCetak::Tetap, judul.isEmpty());
    // Directions are listed in capitals whatever case was stored, so M2, stored as "pemasukan",
    // shows PEMASUKAN. The empty direction of N1 equals its own capitals and passes.
    for (const Baris &b : rows)
        QVERIFY(b.sel.at(BukuKas::KolJenis) == b.sel.at(BukuKas::KolJenis).toUpper());
}

void TstBukuKas::periodeDanSel()
{
    testing::TestDatabase base;
    // The first instant of the period, which must be included. Its amounts show the conversion to
    // cells: the text 1500.50 loses its last zero, and "Rp 5" does not start with a number and
    // shows 0.
    simpan("Kas", QStringLiteral("awal"), QDateTime(Hari.addDays(-30), QTime(0, 0)), QStringLiteral("pengeluaran"),
           QStringLiteral("1500.50"), QStringLiteral("Rp 5"), QStringLiteral("ani"));
    // Blanks inside a number are skipped, so " 2 500" is listed as 2500. The other amount is an
    // empty text and shows 0, unlike a NULL amount, which stays an empty cell.
    simpan("Kas", QStringLiteral("akhir, tengah malam"), Hari, QStringLiteral("PEMASUKAN"), QStringLiteral(" 2 500"),
           QString(), QStringLiteral("ani"));
    // The end of the period is the midnight that begins the last day, so a row at 13:00 on that
    // day falls outside and is missing from the expected list.
    simpan("Kas", QStringLiteral("akhir, siang"), QDateTime(Hari, QTime(13, 0)), QStringLiteral("PEMASUKAN"), 1, 0,
           QStringLiteral("ani"));
    simpan("Kas", QStringLiteral("sebelum"), Hari.addDays(-31), QStringLiteral("PEMASUKAN"), 1, 0, QStringLiteral("ani"));
    simpan("Kas", QStringLiteral("null"), Hari, QVariant(), QVariant(), QVariant(), QStringLiteral("ani"));
    const QList<Baris> rows = BukuKas::isiKas({Hari.addDays(-30), Hari, QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
    // The first cell is a running number over the listed rows, not a stored value: of the five
    // rows stored so far two fall outside the period, and the rest count 1, 2, 3 without gaps.
    QCOMPARE(sel(rows), (QList<QStringList>{
                            {"1", "awal", "04-02-2024", "PENGELUARAN", "K", "1500.5", "0", "ket", "ani"},
                            {"2", "akhir, tengah malam", "05-03-2024", "PEMASUKAN", "K", "2500", "0", "ket", "ani"},
                            {"3", "null", "05-03-2024", "", "K", "", "", "ket", "ani"},
                        }));
    QCOMPARE(BukuKas::isiKasDaftar({Hari.addDays(-30), Hari, QStringLiteral("SEMUA"), QStringLiteral("SEMUA")}).toList(),
             sel(rows));
    // A direction beyond ASCII in capitals as the list of texts has it, a text beyond ASCII kept.
    simpan("Kas", QStringLiteral("Fé"), Hari, QStringLiteral("pémasukan"), 7, 0, QStringLiteral("ánï"),
           QStringLiteral("Kå"), QStringLiteral("ketè"));
    const BukuKas::SaringanKas semua{Hari.addDays(-30), Hari, QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    const QList<QStringList> lagi = sel(BukuKas::isiKas(semua));
    QCOMPARE(lagi.last(), (QStringList{"4", "Fé", "05-03-2024", "PÉMASUKAN", "Kå", "7", "0", "ketè", "ánï"}));
    QCOMPARE(BukuKas::isiKasDaftar(semua).toList(), lagi);
    // Each list row names its stored row.
    QCOMPARE(rows.at(2).id, db::scalar(QStringLiteral("SELECT rowid FROM Kas WHERE Faktur = 'null'")).toLongLong());
    // A start after the end lists nothing.
    QVERIFY(BukuKas::isiKas({Hari, Hari.addDays(-1), QStringLiteral("SEMUA"), QStringLiteral("SEMUA")}).isEmpty());
}

void TstBukuKas::isiBiaya()
{
    testing::TestDatabase base;
    simpan("Biaya", QStringLiteral("B1"), Hari, QStringLiteral("PENGELUARAN"), 0, 2500, QStringLiteral("ani"),
           QStringLiteral("Listrik"));
    simpan("Biaya", QStringLiteral("B2"), Hari, QStringLiteral("PENGELUARAN"), 0, 100, QStringLiteral("budi"),
           QStringLiteral("Sewa"));
    simpan("Biaya", QStringLiteral("B3"), Hari, QStringLiteral("PENGELUARAN"), 0, 100, QStringLiteral("budi"),
           QStringLiteral("Listrik"));
    // Dated one day after the period used below, so B4 must stay out even where its category and
    // operator match.
    simpan("Biaya", QStringLiteral("B4"), Hari.addDays(1), QStringLiteral("PENGELUARAN"), 0, 100, QStringLiteral("ani"),
           QStringLiteral("Listrik"));
    // Shortens the calls to a category and an operator over the usual thirty days. The texts pass
    // through QLatin1String, so anything beyond Latin-1 needs a direct call instead.
    const auto isi = [](const char *kategori, const char *op) {
        return faktur(BukuKas::isiBiaya({Hari.addDays(-30), Hari, QLatin1String(kategori), QLatin1String(op)}));
    };
    QCOMPARE(isi("SEMUA", "SEMUA"), (QStringList{"B1", "B2", "B3"}));
    QCOMPARE(isi(" semua ", "SEMUA"), (QStringList{"B1", "B2", "B3"}));
    // The category is compared without regard to case: "listrik" finds the rows stored as Listrik.
    QCOMPARE(isi("listrik", "SEMUA"), (QStringList{"B1", "B3"}));
    QCOMPARE(isi("Listrik", "budi"), (QStringList{"B3"}));
    // An apostrophe in the filter must act as part of the text. If it ended a string inside the
    // SQL, this call would throw rather than return an empty list.
    QCOMPARE(isi("Listr'ik", "SEMUA"), QStringList());
    // B2 is the second row stored but is numbered 1, because numbering starts again for each
    // filtered list. Start and end may be the same day, which still takes in that day's midnight.
    QCOMPARE(sel(BukuKas::isiBiaya({Hari, Hari, QStringLiteral("Sewa"), QStringLiteral("SEMUA")})),
             (QList<QStringList>{{"1", "B2", "05-03-2024", "PENGELUARAN", "Sewa", "0", "100", "ket", "budi"}}));
}

// The windows' kept rows (cells from the stored bytes, rowids beside them) are the rows of texts,
// whatever the stored amounts, dates and directions look like.
void TstBukuKas::daftarSamaDenganBaris()
{
    testing::TestDatabase base;
    // Thirteen amounts whose text form is easy to get wrong when cells are built from stored
    // bytes: leading zeros, a negative zero, an empty text against NULL, a sum with binary
    // rounding error, a value usually written with an exponent, and whole numbers of fifteen and
    // sixteen digits.
    const QList<QVariant> angka = {QStringLiteral("007"), QStringLiteral("-0"), QStringLiteral("1.50"), QStringLiteral(" 2 500"),
                                   QString(), QVariant(), 42, 0.1 + 0.2, 1e21, QStringLiteral("-5"), QStringLiteral("Rp 5"),
                                   QStringLiteral("999999999999999"), QStringLiteral("1000000000000000")};
    const QList<QVariant> arah = {QStringLiteral("pemasukan"), QStringLiteral("PENGELUARAN"), QStringLiteral("pémasukan"),
                                  QVariant(), QString()};
    // Four ways a date can be stored: a date, a date with time, a text without time and a text
    // with a fraction of a second. All lie within the thirty days, which the count of rows below
    // depends on.
    const QList<QVariant> tanggal = {Hari, QDateTime(Hari.addDays(-3), QTime(13, 5)), QStringLiteral("2024-03-04"),
                                     QStringLiteral("2024-03-01 07:00:00.5")};
    // The lists are walked at different lengths, so values meet in changing combinations; four
    // dates and five directions would repeat a pair only after twenty rows. The second amount is
    // read from the end: row 0 pairs "007" with the sixteen-digit number, and row 6 has 42 on both
    // sides.
    for (const char *tabel : {"Kas", "Biaya"})
        for (int i = 0; i < angka.size(); ++i)
            simpan(tabel, QStringLiteral("F%1").arg(i), tanggal.at(i % tanggal.size()), arah.at(i % arah.size()),
                   angka.at(i), angka.at(angka.size() - 1 - i), i % 2 ? QStringLiteral("ánï") : QStringLiteral("budi"),
                   i % 3 ? QStringLiteral("Kå") : QString(), i % 4 ? QStringLiteral("ket") : QString());
    // Compares the two readings of one query, cells first and then rowids in the same order,
    // because a window finds the stored row by its position in the list. A failed QCOMPARE leaves
    // only this lambda, so the later comparisons still run.
    const auto sama = [](const BukuKas::Daftar &d, const QList<Baris> &b) {
        QList<qint64> id;
        for (const Baris &r : b)
            id << r.id;
        QCOMPARE(d.sel.toList(), sel(b));
        QCOMPARE(d.id, id);
    };
    const BukuKas::SaringanKas kas{Hari.addDays(-30), Hari, QStringLiteral("SEMUA"), QStringLiteral("SEMUA")};
    // Makes sure the filter lets all rows through; without it, two empty lists would agree and the
    // comparison would prove nothing.
    QCOMPARE(BukuKas::isiKas(kas).size(), angka.size());
    sama(BukuKas::daftarKas(kas), BukuKas::isiKas(kas));
    const BukuKas::SaringanKas masuk{Hari.addDays(-30), Hari, QStringLiteral("pemasukan"), QStringLiteral("SEMUA")};
    sama(BukuKas::daftarKas(masuk), BukuKas::isiKas(masuk));
    const BukuKas::SaringanBiaya biaya{Hari.addDays(-30), Hari, QStringLiteral("SEMUA"), QStringLiteral("ánï")};
    // The same guard for an operator name beyond ASCII, which the rows with an odd index carry.
    QVERIFY(!BukuKas::isiBiaya(biaya).isEmpty());
    sama(BukuKas::daftarBiaya(biaya), BukuKas::isiBiaya(biaya));
    // Runs the search on both books with no text, with a lower-case text for numbers such as F1
    // and F10, and with a lower-case letter beyond ASCII. For the last it only matters that both
    // readings decide alike, so no particular result is claimed.
    for (const BukuKas::Buku buku : {BukuKas::Buku::Kas, BukuKas::Buku::Biaya})
        for (const QString &t : {QString(), QStringLiteral("f1"), QStringLiteral("kå")})
            sama(BukuKas::cariDaftar(buku, t), BukuKas::cari(buku, t));
}

void TstBukuKas::cari()
{
    testing::TestDatabase base;
    // Dated two years back to show that the search has no period: this row is found as readily as
    // those of Hari.
    simpan("Kas", QStringLiteral("PJL01"), Hari.addYears(-2), QStringLiteral("Pemasukan"), 10, 0, QStringLiteral("a"),
           QStringLiteral("Penjualan"), QStringLiteral("toko O'Neil"));
    simpan("Kas", QStringLiteral("KAS-1"), Hari, QStringLiteral("PENGELUARAN"), 0, 5, QStringLiteral("a"),
           QStringLiteral("Diskon 50%"), QStringLiteral("x_y"));
    // The decoy for the wildcard cases. If "%" and "_" kept their LIKE meaning, "0%" would match
    // "Diskon 500" and "x_y" would match "xay", and KAS-2 would appear in both results.
    simpan("Kas", QStringLiteral("KAS-2"), Hari, QStringLiteral("PENGELUARAN"), 0, 5, QStringLiteral("a"),
           QStringLiteral("Diskon 500"), QStringLiteral("xay"));
    const auto cari = [](const QString &t) { return faktur(BukuKas::cari(BukuKas::Buku::Kas, t)); };
    QCOMPARE(cari(QStringLiteral("0%")), QStringList{"KAS-1"}); // "%" is itself, not any text
    QCOMPARE(cari(QStringLiteral("x_y")), QStringList{"KAS-1"});
    // One text covers two rules: case is ignored, and the apostrophe is matched as a character.
    QCOMPARE(cari(QStringLiteral("o'neil")), QStringList{"PJL01"});
    QCOMPARE(cari(QStringLiteral("01toko")), QStringList{"PJL01"}); // across the join of number and remark
    QCOMPARE(cari(QString()), (QStringList{"PJL01", "KAS-1", "KAS-2"}));
    QCOMPARE(cari(QStringLiteral(" KAS")), QStringList()); // taken as typed, not trimmed
    // The search shows the direction as stored.
    QCOMPARE(BukuKas::cari(BukuKas::Buku::Kas, QStringLiteral("PJL")).first().sel.at(BukuKas::KolJenis),
             QStringLiteral("Pemasukan"));
    simpan("Biaya", QStringLiteral("Biaya-1"), Hari, QStringLiteral("PENGELUARAN"), 0, 5, QStringLiteral("a"),
           QStringLiteral("Sewa"), QStringLiteral("ruko"));
    QCOMPARE(faktur(BukuKas::cari(BukuKas::Buku::Biaya, QStringLiteral("sewa"))), QStringList{"Biaya-1"});
}

void TstBukuKas::total()
{
    // Totals are computed from the cell texts at the two amount positions, not from the database.
    // Texts that are no number count as 0: income is 1500.5 + 0 + 0, and expenditure is 0 + 2500 +
    // 0.5.
    const QList<QStringList> rows{{"1", "", "", "", "", "1500.5", "0"},
                                  {"2", "", "", "", "", "abc", "2500"},
                                  {"3", "", "", "", "", "", "0.5"}};
    const BukuKas::Total t = BukuKas::hitungTotal(rows);
    QCOMPARE(t.masuk, 1500.5);
    QCOMPARE(t.keluar, 2500.5);
    // 1500.5 lies exactly between two whole numbers and goes to the even one, 1500; rounding
    // halves upward would show 1,501. The balance is taken from the unrounded totals, 1500.5 -
    // 2500.5 = -1000.
    QCOMPARE(BukuKas::tampilTotal(t.masuk), QStringLiteral("1,500")); // half to even
    QCOMPARE(BukuKas::tampilTotal(t.saldo()), QStringLiteral("-1,000"));
    QCOMPARE(BukuKas::tampilTotal(1234567), QStringLiteral("1,234,567"));
}

void TstBukuKas::periksa_data()
{
    // The columns follow the order of the entry's fields after its date, then the message. An
    // empty message means the entry passes. The blanks around the messages are part of the
    // compared text.
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("keterangan");
    QTest::addColumn<QString>("masuk");
    QTest::addColumn<QString>("keluar");
    QTest::addColumn<QString>("pesan");
    QTest::newRow("no number") << "" << "PEMASUKAN" << "k" << "ket" << "5" << "" << "    Isikan faktur    ";
    // The number is only tested for being empty, so blanks pass, while a remark of nothing but
    // blanks is refused below. The two checks must not be merged into one helper.
    QTest::newRow("number of blanks passes") << "  " << "PEMASUKAN" << "k" << "ket" << "5" << "" << "";
    QTest::newRow("no direction") << "F" << "" << "k" << "ket" << "5" << "" << "    Isikan Jenis    ";
    // The direction X passes here and in the rows below: this check asks only that a direction is
    // present, not that it is one of the two known ones.
    QTest::newRow("no category") << "F" << "X" << "" << "ket" << "5" << "" << "    Isikan Kategori    ";
    QTest::newRow("remark of blanks") << "F" << "X" << "k" << "   " << "5" << ""
                                      << "  Isikan keterangan seperlunya   ";
    QTest::newRow("both amounts empty") << "F" << "X" << "k" << "ket" << "" << "" << "    Isikan jumlah nominal    ";
    // Neither box gives an amount above zero: -5 is negative, and "Rp 5000" has no leading number
    // and reads as 0. Such a text is not refused by the codec, so the general message about the
    // amount appears.
    QTest::newRow("zero, negative, Rp") << "F" << "X" << "k" << "ket" << "-5" << "Rp 5000"
                                        << "    Isikan jumlah nominal    ";
    // "abc" reads as 0 without being refused, and 0.4 in the other box is enough. The limit is
    // above zero, not at least one.
    QTest::newRow("one amount is enough") << "F" << "X" << "k" << "ket" << "abc" << "0.4" << "";
    // Amounts the number codec refuses would be read as 0 or as a number not meant: refused,
    // naming the box, before the amounts are weighed, the income box first.
    const QString masukDitolak = Angka::pesanKetikan(QStringLiteral("Pemasukan Rp"));
    const QString keluarDitolak = Angka::pesanKetikan(QStringLiteral("Pengeluaran Rp"));
    QTest::newRow("too large") << "F" << "X" << "k" << "ket" << "1e309" << "" << masukDitolak;
    QTest::newRow("NaN beside a good amount") << "F" << "X" << "k" << "ket" << "5" << "NaN" << keluarDitolak;
    QTest::newRow("hexadecimal") << "F" << "X" << "k" << "ket" << "" << "0x10" << keluarDitolak;
    QTest::newRow("Arabic-Indic digits") << "F" << "X" << "k" << "ket" << QString::fromUtf8("\u0665\u0660") << ""
                                         << masukDitolak;
    QTest::newRow("both refused") << "F" << "X" << "k" << "ket" << "inf" << "1e999" << masukDitolak;
}

void TstBukuKas::periksa()
{
    QFETCH(QString, faktur);
    QFETCH(QString, arah);
    QFETCH(QString, kategori);
    QFETCH(QString, keterangan);
    QFETCH(QString, masuk);
    QFETCH(QString, keluar);
    QFETCH(QString, pesan);
    // The check returns a code, which pesan turns into the text; comparing texts covers both
    // steps.
    QCOMPARE(BukuKas::pesan(BukuKas::periksa({Hari, faktur, arah, kategori, keterangan, masuk, keluar})), pesan);
}

// The row an entry writes, with the amounts as operators type them.
void TstBukuKas::barisEntri()
{
    // Longer than the 250 characters a remark keeps. With the two blanks in front, the stored
    // remark is those blanks and 248 letters, which shows that the remark is cut but not trimmed
    // at its start, unlike number, direction and category.
    const QString panjang(300, u'x');
    BukuKas::Entri e{Hari, QStringLiteral("  KAS-1  "), QStringLiteral(" PEMASUKAN "), QStringLiteral(" Modal "),
                     QStringLiteral("  ") + panjang, QStringLiteral("1.500.000"), QString()};
    posting::BarisKas b = BukuKas::baris(e, QStringLiteral("ani"));
    QCOMPARE(b.faktur, QStringLiteral("KAS-1"));
    QCOMPARE(b.arah, QStringLiteral("PEMASUKAN"));
    QCOMPARE(b.kategori, QStringLiteral("Modal"));
    QCOMPARE(b.keterangan, QString(QStringLiteral("  ") + panjang).left(250));
    // The point is a decimal sign, and reading stops where the number ends: "1.500.000" is read up
    // to its second point and gives 1.5, not one and a half million.
    QCOMPARE(b.pemasukan, 1.5);
    QCOMPARE(b.pengeluaran, 0.0);
    // An entry carries no Status of its own. ubahDanHapusBarisTerpilih depends on this: an edit
    // leaves the stored Status in place.
    QVERIFY(!b.status);
    // The same reading rule on more typed forms: "150.000" is 150, a comma ends the number so
    // "1,500" is 1, blanks are skipped, and a leading "Rp" leaves nothing to read. The first pair
    // is written out to give the list its element type.
    for (const auto &[ketik, nilai] : {std::pair{"150.000", 150.0}, {"1,500", 1.0}, {" 2 500 ", 2500.0}, {"Rp 5000", 0.0}}) {
        e.pemasukan = QLatin1String(ketik);
        QCOMPARE(BukuKas::baris(e, QString()).pemasukan, nilai);
    }
    // The number is the book's prefix, then day, month and year, then the time to the second, with
    // each part padded by zeros: 7:08:09 becomes 070809.
    QCOMPARE(BukuKas::nomorOtomatis(BukuKas::Buku::Kas, QDateTime(Hari, QTime(7, 8, 9))),
             QStringLiteral("KAS-05032024-070809"));
    QCOMPARE(BukuKas::nomorOtomatis(BukuKas::Buku::Biaya, QDateTime(Hari, QTime(23, 0, 0))),
             QStringLiteral("Biaya-05032024-230000"));
    // The way back into the entry boxes. Here the remark is trimmed on both sides, and amounts
    // become plain texts without grouping, so that saving them unchanged reads the same numbers
    // again.
    b.keterangan = QStringLiteral("  ket  ");
    b.pengeluaran = 1500.5;
    const BukuKas::Entri kembali = BukuKas::dariBaris(b);
    QCOMPARE(kembali.keterangan, QStringLiteral("ket"));
    QCOMPARE(kembali.pemasukan, QStringLiteral("1.5"));
    QCOMPARE(kembali.pengeluaran, QStringLiteral("1500.5"));
}

// A new expense is one Biaya row and its Kas twin, equal in the eight columns; an edit rewrites
// both; a delete removes the Biaya row alone.
void TstBukuKas::biayaDenganKembarnya()
{
    testing::TestDatabase base;
    ModVariableGlobal::strNamaUser = QString(); // no operator yet: every right
    // The blanks around the number are dropped, the empty income is stored as 0, and "150.000"
    // becomes 150, as in barisEntri. One call writes both tables.
    BukuKas::simpanBiayaBaru(entri(QStringLiteral(" Biaya-1 "), QString(), QStringLiteral("150.000")));
    const QStringList kolom{"Faktur", "Tanggal", "Kategori", "Pemasukan", "Pengeluaran", "Keterangan", "Operator",
                            "Status", "PemasukanPengeluaran", "Waktu"};
    // The same expectation serves both tables, which is what makes the rows twins. The operator is
    // an empty text while Status and Waktu are NULL, shown as <null>; the later search for the
    // twin works on such stored values.
    const QList<QStringList> satu{{"Biaya-1", "2024-03-05 00:00:00", "Listrik", "0", "150", "bayar listrik", "",
                                   "<null>", "PENGELUARAN", "<null>"}};
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), kolom), satu);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), kolom), satu);

    // Another ledger row carries the same number first: the twin is still the one that equals it.
    db::execute(QStringLiteral("DELETE FROM Kas"));
    simpan("Kas", QStringLiteral("Biaya-1"), Hari, QStringLiteral("Pemasukan"), 7, 0, QStringLiteral("x"));
    // Rebuilds the twin by hand behind the decoy. No Operator is given, while the Biaya row holds
    // an empty one, and the edit must still recognise the two as equal.
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("Biaya-1")},
                                             {QStringLiteral("Tanggal"), Hari},
                                             {QStringLiteral("Kategori"), QStringLiteral("Listrik")},
                                             {QStringLiteral("Pemasukan"), 0},
                                             {QStringLiteral("Pengeluaran"), 150},
                                             {QStringLiteral("Keterangan"), QStringLiteral("bayar listrik")},
                                             {QStringLiteral("PemasukanPengeluaran"), QStringLiteral("PENGELUARAN")}});
    const qint64 id = db::scalar(QStringLiteral("SELECT rowid FROM Biaya")).toLongLong();
    // The twin has to be found by the values the expense had before this edit, since the edit
    // changes the number and the amount in both tables. The decoy keeps its number and its zero.
    BukuKas::HasilEdit h = BukuKas::simpanBiayaEdit(id, entri(QStringLiteral("Biaya-2"), QStringLiteral("0"), QStringLiteral("99")));
    QVERIFY(h.biaya && h.kas);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Pengeluaran"}), (QList<QStringList>{{"Biaya-1", "0"}, {"Biaya-2", "99"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), {"Faktur", "Pengeluaran"}), (QList<QStringList>{{"Biaya-2", "99"}}));

    // Its twin gone: the edit rewrites the Biaya row and says the twin was not written.
    db::execute(QStringLiteral("DELETE FROM Kas WHERE Faktur = 'Biaya-2'"));
    // A missing twin does not fail the edit. The decoy does not equal the old expense, so it is
    // neither taken as a substitute nor changed, and no new Kas row is added.
    h = BukuKas::simpanBiayaEdit(id, entri(QStringLiteral("Biaya-2"), QString(), QStringLiteral("120")));
    QVERIFY(h.biaya && !h.kas);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Biaya"), {"Pengeluaran"}), (QList<QStringList>{{"120"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Pengeluaran"}), (QList<QStringList>{{"Biaya-1", "0"}}));

    // Deleting the expense leaves the ledger alone; a second delete finds nothing.
    BukuKas::simpanBiayaBaru(entri(QStringLiteral("Biaya-3"), QString(), QStringLiteral("10")));
    const qint64 tiga = db::scalar(QStringLiteral("SELECT rowid FROM Biaya WHERE Faktur = 'Biaya-3'")).toLongLong();
    QVERIFY(BukuKas::hapusBiaya(tiga));
    QVERIFY(!BukuKas::hapusBiaya(tiga));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur"}), (QList<QStringList>{{"Biaya-1"}, {"Biaya-3"}}));
    // The Biaya row gone: an edit writes nothing.
    h = BukuKas::simpanBiayaEdit(tiga, entri(QStringLiteral("Biaya-3"), QString(), QStringLiteral("11")));
    QVERIFY(!h.biaya && !h.kas);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Pengeluaran"}).last(), QStringList{"10"});
}

void TstBukuKas::kasGagalTidakMeninggalkanBiaya()
{
    testing::TestDatabase base;
    // The trigger makes each insert into Kas fail inside the database, so the expense cannot get
    // its twin. The error must reach the caller, and the Biaya row must not remain by itself.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON Kas BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, BukuKas::simpanBiayaBaru(entri(QStringLiteral("B"), QString(), QStringLiteral("5"))));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Biaya")).toInt(), 0);
    // A transaction left open after the error would take in whatever is written next, so the
    // failed save has to have closed it.
    QVERIFY(!db::Transaksi::berjalan());
}

// Two rows share a number: the edit and the delete of the chosen one leave the other as it was.
void TstBukuKas::ubahDanHapusBarisTerpilih()
{
    testing::TestDatabase base;
    const qint64 pertama = simpan("Kas", QStringLiteral("KAS-1"), Hari, QStringLiteral("PEMASUKAN"), 100, 0, QStringLiteral("a"));
    // The second row has the same number and date but its own category, amount and Status, so a
    // change made by number instead of by rowid would show in the comparison below.
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("KAS-1")},
                                             {QStringLiteral("Tanggal"), Hari},
                                             {QStringLiteral("Kategori"), QStringLiteral("Penjualan")},
                                             {QStringLiteral("Pemasukan"), 200},
                                             {QStringLiteral("Pengeluaran"), 0},
                                             {QStringLiteral("Status"), QStringLiteral("Pemasukan")},
                                             {QStringLiteral("PemasukanPengeluaran"), QStringLiteral("Pemasukan")}});
    const QList<Baris> rows = BukuKas::isiKas({Hari, Hari, QStringLiteral("SEMUA"), QStringLiteral("SEMUA")});
    QCOMPARE(rows.size(), 2);
    // The id is taken from the list, as a window would take it from the chosen line; this also
    // checks that the second line names the second stored row.
    const qint64 kedua = rows.at(1).id;
    QVERIFY(BukuKas::simpanKasEdit(kedua, entri(QStringLiteral("KAS-1"), QStringLiteral("250"), QString(),
                                                QStringLiteral("pemasukan"))));
    // The first row is unchanged. In the second, the amount and category come from the entry, the
    // direction is stored as typed in lower case, and the old Status survives because the entry
    // has none.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Pemasukan", "Kategori", "Status", "PemasukanPengeluaran"}),
             (QList<QStringList>{{"100", "K", "<null>", "PEMASUKAN"}, {"250", "Listrik", "Pemasukan", "pemasukan"}}));
    QVERIFY(BukuKas::hapusKas(pertama));
    QVERIFY(!BukuKas::hapusKas(pertama));
    // Editing a row that no longer exists reports false and does not insert the entry as a new
    // row: KAS-9 is missing from the comparison below.
    QVERIFY(!BukuKas::simpanKasEdit(pertama, entri(QStringLiteral("KAS-9"), QStringLiteral("1"), QString())));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur", "Pemasukan"}), (QList<QStringList>{{"KAS-1", "250"}}));
}

// The services check their right when they run, whatever the window showed.
void TstBukuKas::hakDiperiksaSaatMenulis()
{
    testing::TestDatabase base;
    // Rights are stored as the texts True and False, one column for each action: kasA covers new
    // cash entries, kasB edits, kasC deletes and BiayaA new expenses. This user may only add cash
    // entries.
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, kasA, kasB, kasC, BiayaA) VALUES ('ani', 'True', 'False', 'False', 'False')"));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    BukuKas::simpanKasBaru(entri(QStringLiteral("KAS-1"), QStringLiteral("5"), QString()));
    // The entry has no operator field; the stored operator is the user named in the global at the
    // moment of saving.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Operator"}), (QList<QStringList>{{"ani"}}));
    const qint64 id = db::scalar(QStringLiteral("SELECT rowid FROM Kas")).toLongLong();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, BukuKas::simpanKasEdit(id, entri(QStringLiteral("X"), QStringLiteral("5"), QString())));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, BukuKas::hapusKas(id));
    // A new expense also writes to Kas, which this user may do. The missing expense right must
    // stop both halves, so both tables are checked afterwards.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, BukuKas::simpanBiayaBaru(entri(QStringLiteral("B"), QString(), QStringLiteral("5"))));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Kas"), {"Faktur"}), (QList<QStringList>{{"KAS-1"}}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Biaya")).toInt(), 0);
}

void TstBukuKas::angkaDitolakSaatMenulis()
{
    // Each save refuses an amount the codec flags before it writes anything, whatever the
    // window checked: rows compared as stored before and after.
    testing::TestDatabase base;
    BukuKas::simpanKasBaru(entri(QStringLiteral("KAS-1"), QStringLiteral("5"), QString()));
    // This also adds a Kas twin, so the state before the loop is two Kas rows and one Biaya row.
    BukuKas::simpanBiayaBaru(entri(QStringLiteral("B-1"), QString(), QStringLiteral("7")));
    const QStringList k{"Faktur", "Pemasukan", "Pengeluaran", "Keterangan"};
    // Both tables are read each time, because an expense save writes to both and a half-finished
    // one might show in either.
    const auto tersimpan = [&] {
        return QList<QList<QStringList>>{testing::barisTersimpan(QStringLiteral("Kas"), k),
                                         testing::barisTersimpan(QStringLiteral("Biaya"), k)};
    };
    const QList<QList<QStringList>> sebelum = tersimpan();
    const qint64 kasId = db::scalar(QStringLiteral("SELECT rowid FROM Kas WHERE Faktur = 'KAS-1'")).toLongLong();
    const qint64 biayaId = db::scalar(QStringLiteral("SELECT rowid FROM Biaya")).toLongLong();
    // One entry is refused for its income and the other for its expenditure, so both amount boxes
    // are covered across the four saves.
    const BukuKas::Entri masuk = entri(QStringLiteral("X"), QStringLiteral("1e309"), QString());
    const BukuKas::Entri keluar = entri(QStringLiteral("X"), QString(), QStringLiteral("0x10"));
    const std::function<void()> simpan[] = {
        [&] { BukuKas::simpanKasBaru(masuk); },
        [&] { BukuKas::simpanKasEdit(kasId, keluar); },
        [&] { BukuKas::simpanBiayaBaru(keluar); },
        [&] { BukuKas::simpanBiayaEdit(biayaId, keluar); },
    };
    // The state is compared after each save and not once at the end, so a failure points to the
    // call that wrote something.
    for (const std::function<void()> &f : simpan) {
        try {
            f();
            QFAIL("a refused amount was saved");
        } catch (const BukuKas::AngkaDitolak &e) {
            QVERIFY(e.kurang() == BukuKas::Kurang::AngkaPemasukan || e.kurang() == BukuKas::Kurang::AngkaPengeluaran);
        }
        QCOMPARE(tersimpan(), sebelum);
    }
    // The expense's message names its own box.
    try {
        BukuKas::simpanBiayaBaru(keluar);
    } catch (const BukuKas::AngkaDitolak &e) {
        // The loop above has shown that this call throws, so the comparison is reached. The
        // expense window calls its amount "Total Biaya Rp", where the cash entry says "Pengeluaran
        // Rp", so the exception must carry the right label.
        QCOMPARE(e.pesan(), Angka::pesanKetikan(QStringLiteral("Total Biaya Rp")));
    }
}

void TstBukuKas::hakKategori_data()
{
    // The lists are kept under the rights of the entry window that opens their window.
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<bool>("kas");
    QTest::addColumn<bool>("biaya");
    QTest::newRow("new cash entry") << QStringList{"kasA"} << true << false;
    QTest::newRow("cash edit") << QStringList{"kasB"} << true << false;
    QTest::newRow("cash window and delete only") << QStringList{"kas", "kasC"} << false << false;
    QTest::newRow("new expense") << QStringList{"BiayaA"} << false << true;
    QTest::newRow("expense edit") << QStringList{"BiayaB"} << false << true;
    QTest::newRow("none") << QStringList{} << false << false;
}

void TstBukuKas::hakKategori()
{
    using KategoriUang::Daftar;
    QFETCH(QStringList, hak);
    QFETCH(bool, kas);
    QFETCH(bool, biaya);
    testing::TestDatabase base;
    // Done before a user is set, because adding is itself checked; with the user already named,
    // the rows without rights could not be prepared.
    for (const Daftar d : {Daftar::KasMasuk, Daftar::KasKeluar, Daftar::Biaya1, Daftar::Biaya2})
        KategoriUang::tambah(d, QStringLiteral("Lama"));
    // Builds the columns and values side by side, so for kasA they become Nama,kasA and
    // 'ani','True'. Rights not in the list are left out of the insert and keep whatever the table
    // gives them.
    QString kolom = QStringLiteral("Nama");
    QString nilai = QStringLiteral("'ani'");
    for (const QString &h : hak) {
        kolom += u',' + h;
        nilai += QStringLiteral(",'True'");
    }
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (%1) VALUES (%2)").arg(kolom, nilai));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    for (const Daftar d : {Daftar::KasMasuk, Daftar::KasKeluar, Daftar::Biaya1, Daftar::Biaya2}) {
        const bool boleh = (d == Daftar::KasMasuk || d == Daftar::KasKeluar) ? kas : biaya;
        // Both start as allowed and only Ditolak turns them off; a different exception is not
        // caught and fails the test instead of passing for a refusal.
        bool tambah = true, hapus = true;
        try {
            KategoriUang::tambah(d, QStringLiteral("Baru"));
        } catch (const Hak::Ditolak &) {
            tambah = false;
        }
        try {
            KategoriUang::hapus(d, QStringLiteral("Lama"));
        } catch (const Hak::Ditolak &) {
            hapus = false;
        }
        QCOMPARE(tambah, boleh);
        QCOMPARE(hapus, boleh);
        // Checks the effect as well as the exception: with the right, Lama is gone and Baru is
        // there; without it, the list is as it was prepared.
        QCOMPARE(KategoriUang::nilai(d), boleh ? QStringList{"Baru"} : QStringList{"Lama"});
    }
}

void TstBukuKas::kategori()
{
    using KategoriUang::Daftar;
    testing::TestDatabase base;
    // Blanks at the ends are dropped but the two between the words are kept, as the later reads of
    // the list show.
    QCOMPARE(KategoriUang::tambah(Daftar::KasMasuk, QStringLiteral("  Modal  Awal ")), KategoriUang::Tambah::Tersimpan);
    // Duplicates are found without regard to case, and the text stored first stays. The same text
    // in the KasKeluar list below is new, because each list is checked by itself.
    QCOMPARE(KategoriUang::tambah(Daftar::KasMasuk, QStringLiteral("MODAL  AWAL")), KategoriUang::Tambah::SudahAda);
    QCOMPARE(KategoriUang::tambah(Daftar::KasMasuk, QStringLiteral("Jum'at")), KategoriUang::Tambah::Tersimpan);
    QCOMPARE(KategoriUang::tambah(Daftar::KasKeluar, QStringLiteral("Modal  Awal")), KategoriUang::Tambah::Tersimpan);
    // Values come back in the order they were added; sorted by letter, "Jum'at" would be first.
    QCOMPARE(KategoriUang::nilai(Daftar::KasMasuk), (QStringList{"Modal  Awal", "Jum'at"}));
    // The result is the number of values removed, so a repeated delete gives 0 and is not an
    // error.
    QCOMPARE(KategoriUang::hapus(Daftar::KasMasuk, QStringLiteral("Jum'at")), 1);
    QCOMPARE(KategoriUang::hapus(Daftar::KasMasuk, QStringLiteral("Jum'at")), 0);
    QCOMPARE(KategoriUang::nilai(Daftar::KasMasuk), QStringList{"Modal  Awal"});
    QCOMPARE(KategoriUang::nilai(Daftar::KasKeluar), QStringList{"Modal  Awal"});
    QVERIFY(KategoriUang::nilai(Daftar::Biaya2).isEmpty());
    // A missing table must surface as a database error. An empty list would look the same as a
    // list without categories, as Biaya2 has above.
    db::execute(QStringLiteral("DROP TABLE BiayaKategori1"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, KategoriUang::nilai(Daftar::Biaya1));
}

// Supplies main with a core application and no GUI, so the test runs without a display. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TstBukuKas)
#include "tst_bukukas.moc"
