// Held sales: the key and its uniqueness, the held header and lines and the cart dropped in one
// transaction (or nothing at all), the lists and the search of the held-sales window, the delete
// of every line, taking a held sale up again into a cart, and two processes taking up the same
// held sales at once (each is taken up once).
#include "DataUji.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "support/TestSupport.h"
#include "till/Keranjang.h"
#include "till/PenjualanKasir.h"
#include "till/PenjualanTertunda.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {

using uji::Baris;

const uji::Pelanggan Budi{QStringLiteral("PLG0000007"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

// Held-sale keys carry the clock's date and time, so a test that fixes the clock also fixes the
// keys it expects. Tests that never call this one expect 14:05:33 on the same day.
void jam(const QTime &waktu)
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), waktu));
}

// The amounts expected further down come from these rows. For 2 ABC and 3 XYZ the cost is 2 × 1000
// + 3 × 12000 = 38000, and the 2.5 percent on XYZ is what brings in fractions. A change to a price
// here changes the expected totals.
void tokoUji()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng"), 12000, 12345, 3, 2.5, QStringLiteral("BTL"));
    uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level);
}

// A held row's columns, without the ones a held sale and a saved one hold differently.
Baris tanpa(Baris b, const QStringList &kolom)
{
    // The row came in by value, so the removals leave the caller's row whole and it can be
    // compared again.
    for (const QString &k : kolom)
        b.remove(k);
    return b;
}

// The worker mode of this executable: takes up each of the keys as `operator`, printing the
// keys it got.
int pekerja(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The arguments are the program, the flag, the database path, the operator and the keys joined
    // by commas. BukaKoneksi takes no path, so the globals have to be set before it is called.
    ModVariableGlobal::LokasiDatabase = args.at(2);
    ModVariableGlobal::strNamaUser = args.at(3);
    try {
        ModKoneksi::BukaKoneksi();
        for (const QString &kunci : args.at(4).split(u','))
            if (PenjualanTertunda::lanjutkan(kunci, args.at(3)))
                std::printf("%s\n", qPrintable(kunci));
    } catch (const std::exception &e) {
        // Errors go to stderr because the parent reads stdout as a list of keys. A key that
        // another process already took gives no output and is no error, so exit code 1 means that
        // something was thrown.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

// Each test starts from its own till fixture and the stock of tokoUji, so held sales, triggers and
// clock changes of one test don't reach the next. The usual path is uji::jual to build a sale,
// PenjualanTertunda::tahan to hold it, and then a look at the tables and carts.
class TstPenjualanTertunda : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row. The fixture has
    // to exist first, since tokoUji writes its rows into the fixture's database.
    void init()
    {
        m_k = std::make_unique<uji::Kasir>();
        tokoUji();
    }
    // Qt Test calls this after a failed test too, so the fixture is released either way.
    void cleanup() { m_k.reset(); }

    void kunci_data();
    void kunci();
    void tahanMenulisSepertiPenjualan();
    void duaTahanDalamSatuDetik();
    void tahanGagalKeranjangTetap_data();
    void tahanGagalKeranjangTetap();
    void daftarDanCari();
    void hapusSemuaBaris();
    void lanjutkan();
    void lanjutkanGagalTidakAdaYangBerubah();
    void lanjutkanBacaTerputusTidakAdaYangBerubah();
    void duaProsesMelanjutkan();

private:
    // Owns the fixture of the running test. The two-process test also takes the database path from
    // it and reopens the connection through it.
    std::unique_ptr<uji::Kasir> m_k;
};

// The key is the moment as 14 digits, then "-PENDING-", then the operator in capitals. Blanks at
// the end of the name go, a blank inside stays, and an empty name leaves a key that ends in the
// dash.
void TstPenjualanTertunda::kunci_data()
{
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("kunci");
    QTest::newRow("small letters") << "kasir1" << "20230824153012-PENDING-KASIR1";
    QTest::newRow("blanks at the end") << "budi  " << "20230824153012-PENDING-BUDI";
    QTest::newRow("blank inside") << "si budi" << "20230824153012-PENDING-SI BUDI";
    QTest::newRow("no operator") << "" << "20230824153012-PENDING-";
}

void TstPenjualanTertunda::kunci()
{
    QFETCH(QString, nama);
    QTEST(PenjualanTertunda::kunci(QDateTime(QDate(2023, 8, 24), QTime(15, 30, 12)), nama), "kunci");
}

void TstPenjualanTertunda::tahanMenulisSepertiPenjualan()
{
    // A line in another operator's cart, put there to show that a hold empties just the cart of
    // the operator who holds.
    Keranjang(QStringLiteral("budi")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    DataPenjualan d = uji::jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")}, QStringLiteral("2 Minggu"),
                                QString(), Budi, QStringLiteral("14"));
    d.tanggal = QDate(2023, 8, 20); // the date box may hold another day than the hold's
    d.sales = {QStringLiteral("S1"), QStringLiteral("Andi"), QStringLiteral("Jl. Melati"), QStringLiteral("0813")};
    const QString k = PenjualanTertunda::tahan(d);
    // The key follows the clock at the moment of holding, 24 August 14:05:33, and not the 20
    // August of the date box.
    QCOMPARE(k, QStringLiteral("20230824140533-PENDING-KASIR"));

    const QList<Baris> kepala = uji::semuaBaris(QStringLiteral("PendingPenjualanGlobal"));
    QCOMPARE(kepala.size(), 1);
    const QString T = QStringLiteral("2023-08-20 00:00:00");
    // Tanggal and JatuhTempo follow the date box: 20 August plus 14 days is 3 September. Waktu
    // follows the clock. SubTotal fits a whole unit price for XYZ, 3 × 12036 + 2 × 1500 = 39108,
    // while Laba fits the price with cents, 3 × 12036.38 + 3000 - 38000 = 1109.14. Nothing was
    // paid, so kembali is 0 - 39108.
    uji::cocokkan(kepala.at(0),
                  {{"Faktur", k},
                   {"Tanggal", T},
                   {"Waktu", "2023-08-24 14:05:33"},
                   {"TunaiKredit", "2 Minggu"},
                   {"nHari", "14"},
                   {"JatuhTempo", "2023-09-03 00:00:00"},
                   {"PelangganKode", "PLG0000007"},
                   {"PelangganNama", "Budi Santoso"},
                   {"PelangganAlamat", "Jl. Mawar 1"},
                   {"PelangganTelpon", "0812"},
                   {"DokterKode", ""},
                   {"DokterNama", ""},
                   {"DokterAlamat", ""},
                   {"DokterTelpon", ""},
                   {"SalesKode", "S1"},
                   {"SalesNama", "Andi"},
                   {"SalesAlamat", "Jl. Melati"},
                   {"SalesTelpon", "0813"},
                   {"Operator", "kasir"},
                   {"SubTotal", "39108"},
                   {"Pembulatan", "0"},
                   {"DiskonRp", "0"},
                   {"GrandTotal", "39108"},
                   {"HPP", "38000"},
                   {"Laba", "1109.14"},
                   {"Tunai", "0"},
                   {"kembali", "-39108"}},
                  "PendingPenjualanGlobal");
    const QList<Baris> detail = uji::semuaBaris(QStringLiteral("PendingPenjualanDetail"));
    // The lines are expected in the order in which they were sold, ABC before XYZ.
    QCOMPARE(detail.size(), 2);
    QCOMPARE(detail.at(0).value("Kode").toString(), QStringLiteral("ABC"));
    QCOMPARE(detail.at(1).value("Kode").toString(), QStringLiteral("XYZ"));
    // The key and the parties are repeated on each line, so a line can be read without its header.
    for (const Baris &b : detail) {
        QCOMPARE(b.value("Faktur").toString(), k);
        QCOMPARE(b.value("PelangganNama").toString(), QStringLiteral("Budi Santoso"));
        QCOMPARE(b.value("SalesTelpon").toString(), QStringLiteral("0813"));
    }
    // The operator's cart went with the hold; another operator's stays.
    QVERIFY(Keranjang(QStringLiteral("kasir")).baca().isEmpty());
    QCOMPARE(Keranjang(QStringLiteral("budi")).baca().size(), 1);

    // The held rows are the rows the same sale saves, but for the key and the moment of holding.
    PenjualanKasir::simpan(d);
    // The cart is already empty at this point, so the save has to take its lines from d. The held
    // rows were read before it and are compared with what it wrote.
    const Baris jualKepala = uji::semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    QCOMPARE(tanpa(kepala.at(0), {"Faktur", "Waktu"}), tanpa(jualKepala, {"Faktur", "Waktu"}));
    const QList<Baris> jualDetail = uji::semuaBaris(QStringLiteral("PenjualanDetail"));
    QCOMPARE(jualDetail.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(tanpa(detail.at(i), {"Faktur"}), tanpa(jualDetail.at(i), {"Faktur"}));
}

void TstPenjualanTertunda::duaTahanDalamSatuDetik()
{
    // The clock stands still, so the three holds ask for the same key. The first gets it bare and
    // the next ones get "-2" and "-3"; there is no "-1".
    const QString k1 = PenjualanTertunda::tahan(uji::jual({QStringLiteral("ABC")}));
    const QString k2 = PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*XYZ")}));
    const QString k3 = PenjualanTertunda::tahan(uji::jual({QStringLiteral("3*ABC")}));
    QCOMPARE(k1, QStringLiteral("20230824140533-PENDING-KASIR"));
    QCOMPARE(k2, QStringLiteral("20230824140533-PENDING-KASIR-2"));
    QCOMPARE(k3, QStringLiteral("20230824140533-PENDING-KASIR-3"));
    // Three held sales, each with its own line.
    QCOMPARE(PenjualanTertunda::daftarOperator(QStringLiteral("kasir")).size(), 3);
    for (const QString &k : {k1, k2, k3})
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PendingPenjualanDetail WHERE Faktur = ?"), {k}).toInt(), 1);
    // Taking up the middle one shows that the suffix is part of the key: it gives back the XYZ
    // line and neither of the ABC sales that share its second.
    const auto t2 = PenjualanTertunda::lanjutkan(k2, QStringLiteral("kasir"));
    QVERIFY(t2);
    QCOMPARE(t2->baris.size(), 1);
    QCOMPARE(t2->baris.at(0).kode, QStringLiteral("XYZ"));
    // A key whose lines outlived their header (an older fault) is not given again either.
    db::execute(QStringLiteral("DELETE FROM PendingPenjualanGlobal WHERE Faktur = ?"), {k1});
    jam(QTime(14, 6, 0));
    // The clock now reads 14:06:00, a second in which nothing was held, and this line without a
    // header occupies its bare key. A check of the headers alone would hand that key out and mix
    // the stray line into the new sale, so "-2" is expected.
    posting::tambah(QStringLiteral("PendingPenjualanDetail"), {{QStringLiteral("Faktur"), QStringLiteral("20230824140600-PENDING-KASIR")}});
    QCOMPARE(PenjualanTertunda::tahan(uji::jual({QStringLiteral("ABC")})), QStringLiteral("20230824140600-PENDING-KASIR-2"));
}

// Each row is the middle part of a CREATE TRIGGER statement and makes one write of the hold fail.
// With "second line" the ABC line goes in and XYZ fails, so what was written by then has to be
// taken back.
void TstPenjualanTertunda::tahanGagalKeranjangTetap_data()
{
    QTest::addColumn<QString>("pemicu");
    QTest::newRow("header") << "BEFORE INSERT ON PendingPenjualanGlobal";
    QTest::newRow("second line") << "BEFORE INSERT ON PendingPenjualanDetail WHEN NEW.Kode = 'XYZ'";
    QTest::newRow("dropping the cart") << "BEFORE DELETE ON TempKasir";
}

void TstPenjualanTertunda::tahanGagalKeranjangTetap()
{
    QFETCH(QString, pemicu);
    const DataPenjualan d = uji::jual({QStringLiteral("2*ABC"), QStringLiteral("XYZ")});
    // uji::jual also leaves the lines in the operator's cart, so this is the state that the failed
    // hold must leave behind.
    const QList<BarisKeranjang> keranjang = Keranjang(QStringLiteral("kasir")).baca();
    // In SQLite, RAISE(ABORT) undoes the failing statement alone and keeps the earlier ones of the
    // transaction. The empty tables checked below therefore depend on tahan rolling the whole
    // transaction back.
    db::execute(QStringLiteral("CREATE TRIGGER gagal ") + pemicu + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PenjualanTertunda::tahan(d));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 0);
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca(), keranjang);
    // Once the cause is gone the same hold goes through.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    // The same data is held again unchanged, which works only if the failed attempt left neither
    // rows nor a changed cart in the way.
    PenjualanTertunda::tahan(d);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 2);
}

void TstPenjualanTertunda::daftarDanCari()
{
    DataPenjualan a = uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QString(), Budi);
    a.sales = {QStringLiteral("S1"), QStringLiteral("Andi"), QString(), QString()};
    PenjualanTertunda::tahan(a);
    // The operator is switched before the sale is built, so the second sale is built and held as
    // budi's and its key ends in BUDI.
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    jam(QTime(12, 30, 5));
    DataPenjualan b = uji::jual({QStringLiteral("XYZ")});
    // The code and the name contain "%" and "_", the wildcards of SQL's LIKE, so the searches
    // below can tell a literal match from a wildcard one.
    b.pelangganKode = QStringLiteral("50%OFF");
    b.pelangganNama = QStringLiteral("Toko_Sebelah");
    PenjualanTertunda::tahan(b);

    const QList<QStringList> sendiri = PenjualanTertunda::daftarOperator(QStringLiteral("kasir"));
    QCOMPARE(sendiri.size(), 1);
    // The columns are the running number, the key, the time, the customer and the sales person. A
    // party's fields are joined by two blanks even when they are empty, so Andi without address
    // and telephone ends in four blanks.
    QCOMPARE(sendiri.at(0), (QStringList{"1", "20230824140533-PENDING-KASIR", "24-Aug-2023    14:05:33",
                                         "PLG0000007  Budi Santoso  Jl. Mawar 1  0812", "S1  Andi    "}));
    QCOMPARE(PenjualanTertunda::daftarSemua().size(), 2);
    QCOMPARE(PenjualanTertunda::daftarOperator(QStringLiteral("siapa")).size(), 0);

    // Reduces the rows to their keys, which keeps the order in which the window would list them.
    auto kunciDari = [](const QList<QStringList> &baris) { return uji::kolom(baris, PenjualanTertunda::KolKunci); };
    const QString kA = QStringLiteral("20230824140533-PENDING-KASIR");
    const QString kB = QStringLiteral("20230824123005-PENDING-BUDI");
    struct Kasus
    {
        const char *teks;
        QStringList harapan;
    };
    // "12.30" becomes "1230", which is found inside kB's key 20230824123005. As wildcards, "0%O"
    // would also find kA, from a 0 in its key to an o in Santoso, and "s_b" would find the "Seb"
    // of Toko_Sebelah. An empty search gives both sales, kA first.
    const Kasus kasus[] = {
        {"", {kA, kB}},
        {"12.30", {kB}},              // dots, commas and slashes are dropped
        {"1,2/3.0", {kB}},
        {"7Bu", {kA}},                // from the end of the customer's code into the name
        {"budi santoso", {kA}},       // any letter case
        {"pending-budi", {kB}},
        {"%", {kB}},                  // "%" and "_" are themselves, not wildcards
        {"_", {kB}},
        {"0%O", {kB}},
        {"s_b", {}},
        {"ANDI", {kA}},               // the sales person's columns count too
        {"'", {kA, kB}},              // a quote is dropped: nothing left to look for
        {"tidak ada", {}},
    };
    // The lists are compared with their order, and the search text is printed when a case fails.
    for (const Kasus &k : kasus)
        QVERIFY2(kunciDari(PenjualanTertunda::cari(QLatin1String(k.teks))) == k.harapan, k.teks);
}

void TstPenjualanTertunda::hapusSemuaBaris()
{
    const QString lain = PenjualanTertunda::tahan(uji::jual({QStringLiteral("ABC")}));
    // A held sale of 600 lines, as a long hold writes it.
    const QString k = QStringLiteral("20230801090000-PENDING-KASIR");
    // The rows are written directly, with just the columns the delete needs, because the 600 item
    // codes don't exist in the stock.
    posting::tambah(QStringLiteral("PendingPenjualanGlobal"), {{QStringLiteral("Faktur"), k}});
    {
        // One transaction spares SQLite a commit for each of the 600 inserts. The block ends it
        // before hapus does its own work.
        db::Transaksi trx;
        for (int i = 0; i < 600; ++i)
            posting::tambah(QStringLiteral("PendingPenjualanDetail"),
                       {{QStringLiteral("Faktur"), k}, {QStringLiteral("Kode"), QStringLiteral("B%1").arg(i)}});
        trx.commit();
    }
    PenjualanTertunda::hapus(k);
    // Lines and header are counted apart, since a line left behind would not show in the header
    // count and would keep its key occupied.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PendingPenjualanDetail WHERE Faktur = ?"), {k}).toInt(), 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PendingPenjualanGlobal WHERE Faktur = ?"), {k}).toInt(), 0);
    // The other held sale stays whole.
    QCOMPARE(PenjualanTertunda::daftarSemua().size(), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PendingPenjualanDetail WHERE Faktur = ?"), {lain}).toInt(), 1);
}

void TstPenjualanTertunda::lanjutkan()
{
    // The subtotal is 39108 as in the test of the hold, and the discount of 108 brings the grand
    // total to 39000. "Custom" goes with typed days, so the 45 has to come back from the held row
    // and can't be derived from the term.
    DataPenjualan d = uji::jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")}, QStringLiteral("Custom"),
                                QString(), Budi, QStringLiteral("45"), QStringLiteral("108"));
    d.tanggal = QDate(2023, 8, 23);
    d.dokter = {QStringLiteral("D1"), QStringLiteral("dr. Ani"), QStringLiteral("Klinik"), QStringLiteral("021")};
    d.tunai = QStringLiteral("5000");
    const QString k = PenjualanTertunda::tahan(d);
    // What the resuming operator had in the cart is replaced.
    Keranjang(QStringLiteral("budi")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});

    // The sale was held by kasir and is taken up by budi: the lines go to the operator named in
    // the call, not to the one who held them.
    const auto t = PenjualanTertunda::lanjutkan(k, QStringLiteral("budi"));
    QVERIFY(t);
    QCOMPARE(t->faktur, k);
    QCOMPARE(t->tanggal, QDate(2023, 8, 23));
    QCOMPARE(t->tunaiKredit, QStringLiteral("Custom"));
    QCOMPARE(t->hari, QStringLiteral("45"));
    QCOMPARE(t->pelangganKode, Budi.kode);
    QCOMPARE(t->pelangganNama, Budi.nama);
    QCOMPARE(t->dokter.nama, QStringLiteral("dr. Ani"));
    QCOMPARE(t->dokter.telpon, QStringLiteral("021"));
    QCOMPARE(t->subTotal, QStringLiteral("39108"));
    QCOMPARE(t->diskonRp, QStringLiteral("108"));
    QCOMPARE(t->grandTotal, QStringLiteral("39000"));
    QCOMPARE(t->tunai, QStringLiteral("5000"));
    // The lines exactly as the cart held them, and now the resuming operator's cart.
    QCOMPARE(t->baris, d.baris);
    // Equality with the two held lines also shows that the line budi had before is gone and was
    // not added to.
    QCOMPARE(Keranjang(QStringLiteral("budi")).baca(), d.baris);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 0);
    // Taken up once: a second try finds nothing and changes nothing.
    Keranjang(QStringLiteral("kasir")).tulis({QStringLiteral("XYZ"), QStringLiteral("Minyak"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    // The held sale has to be found before the cart is cleared. Otherwise this failed second try
    // would cost kasir the line just put into the cart.
    QVERIFY(!PenjualanTertunda::lanjutkan(k, QStringLiteral("kasir")));
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca().size(), 1);
}

void TstPenjualanTertunda::lanjutkanGagalTidakAdaYangBerubah()
{
    const QString k = PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*ABC"), QStringLiteral("XYZ")}));
    Keranjang(QStringLiteral("kasir")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    const QList<BarisKeranjang> keranjang = Keranjang(QStringLiteral("kasir")).baca();
    // The trigger comes after the sale is built, because uji::jual writes an XYZ line into the
    // cart itself. In the resume ABC goes in and XYZ fails, so the old cart has to come back by
    // the rollback.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON TempKasir WHEN NEW.a = 'XYZ' "
                               "BEGIN SELECT RAISE(ABORT, 'x'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PenjualanTertunda::lanjutkan(k, QStringLiteral("kasir")));
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca(), keranjang);
    // The held header and both lines are still there, so the sale can be taken up later.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 2);
}

// The held lines' read fails at its second row (an interrupted statement): the resume is refused
// with nothing written, where the first line alone would have gone into the cart and the held
// sale been deleted whole.
void TstPenjualanTertunda::lanjutkanBacaTerputusTidakAdaYangBerubah()
{
    const QString k = PenjualanTertunda::tahan(uji::jual({QStringLiteral("2*ABC"), QStringLiteral("XYZ")}));
    Keranjang(QStringLiteral("kasir")).tulis({QStringLiteral("ABC"), QStringLiteral("Sabun"), {}, QStringLiteral("1"), QStringLiteral("1"), {}, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), {}});
    const QList<BarisKeranjang> keranjang = Keranjang(QStringLiteral("kasir")).baca();
    {
        // The interruption lasts as long as this object, and the text selects the statement it
        // applies to. A reworded query in lanjutkan would no longer match it.
        testing::BacaTerputus putus(QStringLiteral("FROM PendingPenjualanDetail WHERE Faktur"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, PenjualanTertunda::lanjutkan(k, QStringLiteral("kasir")));
        // Shows that the exception came with exactly one interrupted read. Without this count an
        // unrelated database error would pass the test too.
        QCOMPARE(putus.terputus(), 1);
    }
    QCOMPARE(Keranjang(QStringLiteral("kasir")).baca(), keranjang);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 2);
    // Read whole, it is taken up with both lines.
    QCOMPARE(PenjualanTertunda::lanjutkan(k, QStringLiteral("kasir"))->baris.size(), 2);
}

void TstPenjualanTertunda::duaProsesMelanjutkan()
{
    QStringList kunci;
    // The twelve holds fall into the same second, so the keys run from the bare one to "-12". None
    // contains a comma, which lets them travel as one argument.
    for (int i = 0; i < 12; ++i)
        kunci << PenjualanTertunda::tahan(uji::jual({QStringLiteral("ABC")}));
    // This process gives up its connection while the workers run, so that the two of them compete
    // just with each other. It is opened again before the final counts.
    ModKoneksi::TutupKoneksi();
    QList<QProcess *> proses;
    for (const char *op : {"kasir1", "kasir2"}) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        // Starts this same executable; main sees the flag and goes to pekerja. Both workers are
        // started before either is waited for, so that they can overlap, and both get the full
        // list of keys.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--lanjutkan"), m_k->db.databasePath(), QLatin1String(op), kunci.join(u',')});
        proses << p;
    }
    QStringList diambil;
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(120000));
        // QProcess gives a meaningful exit code only after a normal exit, so the status is checked
        // first.
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        // Each key ends in a line break, so the split leaves an empty piece after the last one,
        // which is skipped.
        diambil += QString::fromUtf8(p->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Every held sale was taken up, and none twice.
    diambil.sort();
    // Both lists are sorted as text, where "-10" comes before "-2", so the order of holding can't
    // be used as it is. A list keeps duplicates: a key taken twice makes diambil longer and a lost
    // one makes it shorter.
    QStringList semua = kunci;
    semua.sort();
    QCOMPARE(diambil, semua);
    m_k->db.reopen();
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PendingPenjualanDetail")), 0);
}

int main(int argc, char *argv[])
{
    // Five arguments are the least that pekerja reads. The check comes before the application
    // object, since a process may have just one and pekerja creates its own, and before Qt Test,
    // which would not know the flag.
    if (argc >= 5 && qstrcmp(argv[1], "--lanjutkan") == 0)
        return pekerja(argc, argv);
    QCoreApplication app(argc, argv);
    TstPenjualanTertunda test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_penjualantertunda.moc"
