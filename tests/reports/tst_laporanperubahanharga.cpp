// The price-change report's rules: the period and the direction, invoice order, the cells rounded
// half to even, the titles, the printout page by page and the export read back.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "reports/stock/LaporanPerubahanHarga.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QFile>
#include <QtTest>

namespace PH = LaporanPerubahanHarga;

// Checks the price-change report against literal expected values, from the filtered rows through
// to the printed page and the exported workbook. Tests that need data open a `TestDatabase` first,
// insert rows through `ubah` or `perubahan`, and then call `PH::isi` or `PH::ekspor`. The print
// test needs no database: `laporan` builds the input by hand and `halaman` the expected lines.
// Each `_data` slot feeds the slot of the same name, one run per row. The clock is shared state,
// which `printedPages` fixes and `cleanup` gives back.
class TstLaporanPerubahanHarga : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // Qt Test calls this after every run, failed ones too, so a fixed time cannot leak into the
    // next test.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void cellsRoundHalfToEven();
    void titles_data();
    void titles();
    void printedPages_data();
    void printedPages();
    void exportReadBack();
};

namespace {

// Inserts one price change. The cost prices are parameters because the rounding and export tests
// vary them; an empty text stands for no value. Columns not named here, such as `Waktu` and the
// further sale prices, stay unwritten, and `exportReadBack` relies on that.
void ubah(const QString &faktur, const QString &tanggal, const QString &arah, const QString &hppLama = "1000",
          const QString &hppBaru = "1000", const QString &nama = "Sabun")
{
    posting::tambah(QStringLiteral("PerubahanHarga"), {{QStringLiteral("Faktur"), faktur},
                                                       {QStringLiteral("Tanggal"), tanggal},
                                                       {QStringLiteral("Kode"), QStringLiteral("K1")},
                                                       {QStringLiteral("Nama"), nama},
                                                       {QStringLiteral("NaikTurun"), arah},
                                                       {QStringLiteral("HargaBeliLama"), uji::atauNull(hppLama)},
                                                       {QStringLiteral("HargaBeliBaru"), uji::atauNull(hppBaru)},
                                                       {QStringLiteral("HargaJualLama"), QStringLiteral("1500")},
                                                       {QStringLiteral("HargaJualBaru"), QStringLiteral("1600")},
                                                       {QStringLiteral("Operator"), QStringLiteral("budi")}});
}

// Six rows around the period of 5 to 6 March. They go in out of invoice order, so a sorted result
// proves that the report sorts. The two B10 rows share invoice and date and differ only in
// direction.
void perubahan()
{
    ubah("B9", "2024-03-05 00:00:00", "NAIK");
    ubah("B10", "2024-03-06 00:00:00", "TURUN");
    ubah("B10", "2024-03-06 00:00:00", "TETAP");
    // B0 lies one day before the period and B7 one day after it, so a boundary off by a day would
    // show up in every list.
    ubah("B0", "2024-03-04 00:00:00", "NAIK");
    ubah("B7", "2024-03-07 00:00:00", "NAIK");
    // The stored direction has small letters and a trailing blank, which separates matching
    // without regard to case from matching without regard to blanks.
    ubah("B8", "2024-03-06 00:00:00", "naik ");
}

// Joins invoice and direction into one text, such as "B8:naik ", so that a single comparison
// checks the order, the direction and its kept blank.
QStringList faktur(const QList<QStringList> &b)
{
    QStringList f;
    for (const QStringList &r : b)
        f << r.value(PH::KolFaktur) + u':' + r.value(PH::KolNaikTurun);
    return f;
}

} // namespace

void TstLaporanPerubahanHarga::fillCases_data()
{
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QStringList>("baris");
    const QString S = QStringLiteral("SEMUA");
    // Invoice order as text: B10 before B9.
    QTest::newRow("all directions") << S << QStringList{"B10:TURUN", "B10:TETAP", "B8:naik ", "B9:NAIK"};
    // Blanks around SEMUA are ignored, unlike those around a real direction in the rows below.
    QTest::newRow("semua in another case, with blanks") << QStringLiteral(" sEmua ")
                                                        << QStringList{"B10:TURUN", "B10:TETAP", "B8:naik ", "B9:NAIK"};
    // Case is ignored but the blank counts: "naik" finds B9 with "NAIK" and leaves out B8 with
    // "naik ".
    QTest::newRow("naik typed small") << QStringLiteral("naik") << QStringList{"B9:NAIK"};
    // The direction as typed, blanks kept.
    QTest::newRow("naik with a blank") << QStringLiteral("NAIK ") << QStringList{"B8:naik "};
    QTest::newRow("TETAP") << QStringLiteral("TETAP") << QStringList{"B10:TETAP"};
    // The apostrophe would end a text literal if the value were pasted into the SQL; the result
    // must be an empty list, not an error.
    QTest::newRow("outside the list") << QStringLiteral("N'AIK") << QStringList{};
}

void TstLaporanPerubahanHarga::fillCases()
{
    QFETCH(QString, arah);
    QFETCH(QStringList, baris);
    testing::TestDatabase base;
    perubahan();
    // Both ends belong to the period: B9 is dated on the first day, B8 and B10 on the last.
    const QList<QStringList> b = PH::isi({QDate(2024, 3, 5), QDate(2024, 3, 6), arah});
    QCOMPARE(faktur(b), baris);
    // A first day after the last gives no rows for any of the directions; the two dates are not
    // swapped.
    QVERIFY(PH::isi({QDate(2024, 3, 6), QDate(2024, 3, 5), arah}).isEmpty());
}

void TstLaporanPerubahanHarga::cellsRoundHalfToEven()
{
    testing::TestDatabase base;
    // Both costs are ties: 2.5 goes down to 2 and 3.5 up to 4. Rounding halves up would give 3 and
    // 4.
    ubah("B1", "2024-03-05 00:00:00", "NAIK", "2.5", "3.5");
    ubah("B2", "2024-03-05 00:00:00", "TURUN", "abc", "");
    // The direction is left out here, and both the NAIK and the TURUN row come back, so the
    // default does not filter.
    const QList<QStringList> b = PH::isi({QDate(2024, 3, 5), QDate(2024, 3, 5)});
    QCOMPARE(b.at(0), (QStringList{"1", "B1", "05-03-2024", "K1", "Sabun", "NAIK", "2", "4", "1500", "1600", "budi"}));
    // A text without a number shows 0; no value, an empty cell.
    QCOMPARE(b.at(1).mid(PH::KolHppLama, 2), (QStringList{"0", ""}));
}

// Titles ignore case and surrounding blanks, so "NAIK " has a title although the same text filters
// rows by its blank.
void TstLaporanPerubahanHarga::titles_data()
{
    QTest::addColumn<QString>("arah");
    QTest::addColumn<QString>("judul");
    QTest::newRow("semua") << " Semua" << "LAPORAN PERUBAHAN HARGA";
    QTest::newRow("tetap") << "tetap" << "LAPORAN HARGA TETAP";
    QTest::newRow("naik") << "NAIK " << "LAPORAN HARGA NAIK";
    QTest::newRow("turun") << "Turun" << "LAPORAN HARGA TURUN";
    // The whole word must match: the beginning of a direction gives an empty title.
    QTest::newRow("other") << "NAI" << "";
}

void TstLaporanPerubahanHarga::titles()
{
    QFETCH(QString, arah);
    QFETCH(QString, judul);
    QCOMPARE(PH::judul(arah), judul);
}

namespace {

// Builds `n` rows with all eleven cells in the column order of `PH::isi`, so that the layout can
// be tested without a database.
PH::Cetak laporan(int n)
{
    PH::Cetak c;
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("B%1").arg(i), QStringLiteral("05-03-2024"),
                               QStringLiteral("K1"), QStringLiteral("Sabun"), QStringLiteral("NAIK"),
                               QStringLiteral("1000"), QStringLiteral("1100"), QStringLiteral("1500"),
                               QStringLiteral("1600"), QStringLiteral("budi")};
    c.judul = QStringLiteral("LAPORAN HARGA NAIK");
    c.tgl1 = QStringLiteral("05 February 2024");
    c.tgl2 = QStringLiteral("06 March 2024");
    // The middle shop line is empty on purpose, to exercise the head that `halaman` expects.
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// The recorded lines of one page holding rows `dari` to `sampai`. Each piece is written as
// column:text, and pieces on one line are joined by " | ". Only eight of the eleven cells are
// printed: the sale prices and the operator are left out.
QStringList halaman(int dari, int sampai)
{
    const QString garis = QStringLiteral("5:") + QString(200, u'-');
    // Head C with an empty second line: the third follows the first directly.
    QStringList h{"1: ", "1: ", "5:TOKO MAJU", "5: | 5:0812", "5:LAPORAN HARGA NAIK", garis,
                  "5:No. | 15:Faktur | 50:Tanggal | 67:Kode | 87:Nama | 130:Naik/Turun | 145:HPP Lama | 160:HPP Baru",
                  garis};
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:B%1 | 50:05-03-2024 | 67:K1 | 87:Sabun | 130:NAIK | 145:1000 | 160:1100").arg(i);
    // The foot with the period belongs to each page, not just to the last one.
    h << garis << "5:MULAI TANGGAL | 30:05 February 2024" << "5:S/D TANGGAL | 30:06 March 2024" << garis
      << "5:Cetak: 12-03-2024 09:05  Oleh: budi";
    return h;
}

} // namespace

void TstLaporanPerubahanHarga::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty: nothing") << 0 << QStringList{} << 0;
    QTest::newRow("T-1 = 49") << 49 << halaman(1, 49) << 1;
    QTest::newRow("T = 50") << 50 << halaman(1, 50) << 1;
    QTest::newRow("R = 60") << 60 << halaman(1, 60) << 1;
    // A page takes 60 rows. Row 61 goes alone to a second page, which repeats head and foot and
    // continues the numbering at 61.
    QTest::newRow("R+1 = 61") << 61 << (halaman(1, 60) + QStringList{"<page>"} + halaman(61, 61)) << 2;
}

void TstLaporanPerubahanHarga::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // The 40 seconds show that the printed time is cut to the minute: 09:05, not 09:06.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(PH::susunCetak(laporan(rows)), QSizeF(11906, 16838));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
}

void TstLaporanPerubahanHarga::exportReadBack()
{
    testing::TestDatabase base;
    // Must exist before the export, since it records the program that the export starts.
    testing::ProcessLog proses;
    perubahan();
    // Sorts before the B invoices and so lands in row 1, where its leading zeros and the name that
    // looks like a formula are checked.
    ubah("A1", "2024-03-05 00:00:00", "NAIK", "0007", "1000", "=SUM(A1:A2)");
    const platform::SpreadsheetResult r = PH::ekspor({QDate(2024, 3, 5), QDate(2024, 3, 6), QStringLiteral("SEMUA")});
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(proses.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    // 29 columns in the table's order, from the first cell, no heading row.
    const Skema::Tabel *def = Skema::cari(QStringLiteral("PerubahanHarga"));
    QStringList kolom;
    for (const Skema::Kolom &k : def->kolom)
        kolom << QLatin1String(k.nama);
    // Ten columns up to `HargaJualBaru`, eighteen for the numbered sale prices at indexes 10 to
    // 27, and `Operator` at 28. In the sheet, index 10 is column K and index 28 is column AC.
    QCOMPARE(kolom.size(), 29);
    QCOMPARE(kolom.mid(0, 10), (QStringList{"Faktur", "Tanggal", "Waktu", "Kode", "Nama", "NaikTurun", "HargaBeliLama",
                                            "HargaBeliBaru", "HargaJualLama", "HargaJualBaru"}));
    QCOMPARE(kolom.at(10), QStringLiteral("HargaJualLama2"));
    QCOMPARE(kolom.at(27), QStringLiteral("HargaJualBaru10"));
    QCOMPARE(kolom.last(), QStringLiteral("Operator"));
    const auto sel = [&s](const char *ref) { return s.cell(QLatin1String(ref)); };
    // Invoice order: A1, B10, B10, B8, B9.
    QCOMPARE(sel("A1").value, QStringLiteral("A1"));
    QCOMPARE(sel("A2").value, QStringLiteral("B10"));
    QCOMPARE(sel("A5").value, QStringLiteral("B9"));
    // Five rows fall in the period, so the sixth is empty; B0 and B7 were not exported.
    QVERIFY(sel("A6").value.isEmpty());
    // Dates as dates, texts as texts: a name starting with "=" and "0007" stay text.
    QCOMPARE(sel("B1").kind, testing::XlsxCell::Number);
    QCOMPARE(sel("E1").kind, testing::XlsxCell::Text);
    QCOMPARE(sel("E1").value, QStringLiteral("=SUM(A1:A2)"));
    QCOMPARE(sel("G1").kind, testing::XlsxCell::Text);
    QCOMPARE(sel("G1").value, QStringLiteral("0007"));
    QVERIFY(sel("C1").value.isEmpty()); // Waktu, never written
    // Column K is `HargaJualLama2`, which `ubah` leaves out.
    QVERIFY(sel("K1").value.isEmpty());
    QCOMPARE(sel("AC1").value, QStringLiteral("budi"));
    // The exported file outlives the call, so the test removes it once all cells are read.
    QFile::remove(r.file);

    // A period without rows: an empty workbook.
    const platform::SpreadsheetResult kosong = PH::ekspor({QDate(2020, 1, 1), QDate(2020, 1, 2), QStringLiteral("SEMUA")});
    // No rows counts as success, not as a failed export.
    QVERIFY(kosong.ok);
    QVERIFY(testing::readFirstSheet(kosong.file).cells.isEmpty());
    QFile::remove(kosong.file);
}

QTEST_MAIN(TstLaporanPerubahanHarga)
#include "tst_laporanperubahanharga.moc"
