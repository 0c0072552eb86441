// The expiry report's rules: the period's whole days and the 31-12-9999 rule, the filters, the
// cells, the total and the printout page by page.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "reports/stock/LaporanExpired.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace EX = LaporanExpired;

// Rows of fillCases share the items of barang(), and the printing tests build their input with
// laporan() and the expected lines with halaman(). A change to one of these helpers therefore
// moves the expectations of several rows at once.
class TstLaporanExpired : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // Runs after a failed test too, so the time fixed by printedPages does not stay for the next
    // one.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void fillCases_data();
    void fillCases();
    void cellsAndTotal();
    void categoryEntriesSkipNoValue();
    void printedPages_data();
    void printedPages();
};

namespace {

void barang()
{
    // A and B lie exactly on midnight of the first and last day of March, the two ends of the
    // period used most below.
    uji::tambahBarang({.kode = "A", .nama = "Awal", .kategori = "OBAT", .jumlah = "1", .suplierKode = "S1",
                       .expired = "2024-03-01 00:00:00"});
    uji::tambahBarang({.kode = "B", .nama = "Akhir", .kategori = "OBAT", .jumlah = "1", .suplierKode = "S2",
                       .expired = "2024-03-31 00:00:00"});
    // Eight hours into the last day, which puts it after the midnight that ends the period. The
    // apostrophes in category and supplier code check that such values can be filtered on.
    uji::tambahBarang({.kode = "C", .nama = "Siang", .kategori = "O'BAT", .jumlah = "1", .suplierKode = "S'1",
                       .expired = "2024-03-31 08:00:00"});
    // One second before the first day begins.
    uji::tambahBarang({.kode = "D", .nama = "Sebelum", .kategori = "OBAT", .expired = "2024-02-29 23:59:59"});
    // The date that stands for no expiry. It has no quantity of its own here, which the total in
    // fillCases allows for.
    uji::tambahBarang({.kode = "E", .nama = "Tanpa", .kategori = "OBAT", .expired = "9999-12-31 00:00:00"});
    // No expiry date is given at all, and no row below expects it, not even the one that runs to
    // 31-12-9999.
    uji::tambahBarang({.kode = "F", .nama = "Null", .kategori = "OBAT"});
}

// Sorted, so fillCases compares which items are listed, whatever their order.
QStringList kode(const QList<QStringList> &b)
{
    QStringList k;
    for (const QStringList &r : b)
        k << r.value(EX::KolKode);
    k.sort();
    return k;
}

} // namespace

void TstLaporanExpired::fillCases_data()
{
    QTest::addColumn<QDate>("mulai");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QString>("kategori");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QStringList>("kode");
    const QString S = QStringLiteral("SEMUA");
    const QDate m(2024, 3, 1), a(2024, 3, 31);
    // Both ends whole days from midnight; a time of day after midnight on the last day is out.
    QTest::newRow("the period's ends") << m << a << S << S << QStringList{"A", "B"};
    QTest::newRow("semua typed small") << m << a << QStringLiteral(" semua") << QStringLiteral("Semua ")
                                       << QStringList{"A", "B"};
    // C expires on 31 March at 08:00, which is before midnight of 1 April, so one more day on the
    // period brings it in.
    QTest::newRow("the next day takes the later time") << m << QDate(2024, 4, 1) << S << S << QStringList{"A", "B", "C"};
    // A period that ends before it starts is an empty list, not an error.
    QTest::newRow("first after last") << a << m << S << S << QStringList{};
    QTest::newRow("category, trimmed and case ignored") << m << QDate(2024, 4, 1) << QStringLiteral(" o'bat ") << S
                                                        << QStringList{"C"};
    QTest::newRow("supplier code with an apostrophe") << m << QDate(2024, 4, 1) << S << QStringLiteral("S'1")
                                                      << QStringList{"C"};
    // Both filters have to hold: A is OBAT as well but comes from S1, so B alone is left.
    QTest::newRow("both") << m << a << QStringLiteral("OBAT") << QStringLiteral("S2") << QStringList{"B"};
    // E appears only when the period reaches its own date; the next row stops a day earlier and
    // loses it.
    QTest::newRow("no expiry only to 31-12-9999") << m << QDate(9999, 12, 31) << S << S
                                                  << QStringList{"A", "B", "C", "E"};
    QTest::newRow("to 30-12-9999: not yet") << m << QDate(9999, 12, 30) << S << S << QStringList{"A", "B", "C"};
}

void TstLaporanExpired::fillCases()
{
    QFETCH(QDate, mulai);
    QFETCH(QDate, sampai);
    QFETCH(QString, kategori);
    QFETCH(QString, suplier);
    QFETCH(QStringList, kode);
    testing::TestDatabase base;
    barang();
    const QList<QStringList> b = EX::isi({mulai, sampai, kategori, suplier});
    // The leading colons reach the helper, which the fetched variable kode hides.
    QCOMPARE(::kode(b), kode);
    // A, B and C have a quantity of 1 each, so the total is the number of rows less E. For A, B, C
    // and E that is 4 - 1 = 3.
    QCOMPARE(EX::total(b), b.isEmpty() ? QStringLiteral("0") : QString::number(b.size() - kode.count("E")));
}

void TstLaporanExpired::cellsAndTotal()
{
    testing::TestDatabase base;
    uji::tambahBarang({.kode = "K1", .nama = "Obat Batuk", .kategori = "OBAT", .satuan = "BTL", .jumlah = "12.5",
                       .suplierKode = "S1", .suplierNama = "Sumber", .expired = "2024-01-05 00:00:00"});
    // A date without a time is read as well. The cell keeps "1221.9 pcs" as stored, while the
    // total takes the number it starts with.
    uji::tambahBarang({.kode = "K2", .nama = "Salep", .satuan = "", .jumlah = "1221.9 pcs", .expired = "2024-01-06"});
    // A quantity that does not start with a number counts 0 in the total and does not stop the
    // report.
    uji::tambahBarang({.kode = "K3", .nama = "Kasa", .jumlah = "abc", .expired = "2024-01-07 00:00:00"});
    // Category and supplier are left at their defaults, which also let through K2 and K3 with no
    // category.
    const QList<QStringList> b = EX::isi({QDate(2024, 1, 1), QDate(2024, 1, 31)});
    QCOMPARE(b.size(), 3);
    QCOMPARE(b.at(0), (QStringList{"1", "K1", "Obat Batuk", "OBAT", "S1", "Sumber", "05-Jan-2024", "12.5", "BTL"}));
    // Values as stored; no value, an empty cell.
    QCOMPARE(b.at(1).mid(3), (QStringList{"", "", "", "06-Jan-2024", "1221.9 pcs", ""}));
    // 12.5 + 1221.9 + 0 = 1234.4 shows 1,234.
    QCOMPARE(EX::total(b), QStringLiteral("1,234"));
    QCOMPARE(EX::total({}), QStringLiteral("0"));
}

void TstLaporanExpired::categoryEntriesSkipNoValue()
{
    testing::TestDatabase base;
    // The doubled apostrophe is SQL's way to write one, so the stored value is O'BAT. The NULL
    // between the two must not become an empty entry.
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('OBAT'), (NULL), ('O''BAT')"));
    QCOMPARE(EX::kategori(), (QStringList{"OBAT", "O'BAT"}));
}

namespace {

EX::Cetak laporan(int n)
{
    EX::Cetak c;
    // The texts are longer than their columns on purpose. The name is cut to 25 characters, the
    // category to 8, the supplier's code and name to 10 each: "SUP-000001X" prints as
    // "SUP-000001".
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("K%1").arg(i), QStringLiteral("Obat Batuk Anak Rasa Jeruk 60 ml"),
                               QStringLiteral("OBAT BEBAS"), QStringLiteral("SUP-000001X"), QStringLiteral("Sumber Sehat"),
                               QStringLiteral("05-Jan-2024"), QStringLiteral("12.5"), QStringLiteral("BTL")};
    c.judul = QStringLiteral("LAPORAN BARANG EXPIRED");
    c.tgl1 = QStringLiteral("01 January 2024");
    c.tgl2 = QStringLiteral("31 January 2024");
    // A fixed text that the printout takes over as it is; it is not the sum of the rows made
    // above.
    c.total = QStringLiteral("1,234");
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// One expected page from its first to its last row number. Each page carries the whole head and
// foot, with the period and the total, so a longer report is such pages joined by "<page>".
QStringList halaman(int dari, int sampai)
{
    const QString garis = QStringLiteral("5:") + QString(175, u'-');
    // Head C: two empty lines, the shop's lines, the title with no empty line before it.
    QStringList h{"1: ", "1: ", "5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "5:LAPORAN BARANG EXPIRED", garis,
                  "5:No. | 15:Kode | 35:Nama | 65:Kategori | 80:SuplierKode | 95:SuplierNama | 110:Expired | 130:Jumlah | "
                  "140:Satuan",
                  garis};
    for (int i = dari; i <= sampai; ++i)
        h << QStringLiteral("5: %1  | 15:K%1 | 35:Obat Batuk Anak Rasa Jeru | 65:OBAT BEB | 80:SUP-000001 | 95:Sumber Seh | "
                            "110:05-Jan-2024 | 130:12.5 | 140:BTL")
                 .arg(i);
    h << garis << "5:MULAI TANGGAL | 30:01 January 2024"
      << "5:S/D TANGGAL | 30:31 January 2024 | 100:Total Jumlah | 120:1,234" << garis
      << "5:Cetak: 12-03-2024 09:05  Oleh: budi";
    return h;
}

} // namespace

void TstLaporanExpired::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty: nothing") << 0 << QStringList{} << 0;
    QTest::newRow("T-1 = 49") << 49 << halaman(1, 49) << 1;
    QTest::newRow("T = 50") << 50 << halaman(1, 50) << 1;
    QTest::newRow("R = 60") << 60 << halaman(1, 60) << 1;
    // Sixty rows still fit with the foot below them; the 61st goes to a page of its own, and the
    // report's total stands on both.
    QTest::newRow("R+1 = 61: the same total on both pages") << 61
                                                           << (halaman(1, 60) + QStringList{"<page>"} + halaman(61, 61)) << 2;
}

void TstLaporanExpired::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // The seconds are set to show that the printed time drops them: 09:05:40 prints as 09:05.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(EX::susunCetak(laporan(rows)), QSizeF(11906, 16838));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    // The paper stays 0 in every row here, printed or empty, unlike the supplier and debt reports,
    // which expect 9.
    QCOMPARE(t.kertas, 0);
}

QTEST_MAIN(TstLaporanExpired)
#include "tst_laporanexpired.moc"
