// Saving a till sale: the checks, the sale number and its daily counter, every row a cash and a
// credit sale write, the mended stock and merge rules, all-or-nothing on a failure midway, and two
// processes saving into one file at once.
#include "DataUji.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "core/PengaturanToko.h"
#include "support/TestSupport.h"
#include "till/BarangKasir.h"
#include "till/EntriKode.h"
#include "till/HitungJual.h"
#include "till/PenjualanKasir.h"
#include "till/PenjualanTertunda.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlRecord>
#include <QtTest>

#include <sqlite3.h>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::jual;
using uji::Pelanggan;
using uji::semuaBaris;

// The operator of the sales; a worker process takes its own, so the two carts stay apart.
QString Operator = QStringLiteral("kasir");

// Fixes the moment the program takes for now, on which sale numbers and stored dates depend.
// Without it the expected texts, such as "140533" for 14:05:33, would change with every run.
void jam(const QDateTime &waktu)
{
    Tanggal::aturSekarangUntukUji(waktu);
}

// The stock most sales here draw on. ABC costs 1000, sells at 1500 and has 10 in stock; XYZ costs
// 12000, sells at 12345 less 2.5 percent and has 3. The customer already owes 5000, so a test can
// tell an untouched balance from one that was reset.
void tokoUji()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), 12000, 12345, 3, 2.5, QStringLiteral("BTL"));
    uji::tambahPelanggan(QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                         QStringLiteral("0812"), QStringLiteral("GOLD"), QStringLiteral("5000"));
}

// The same customer as the row tokoUji adds, in the form the till hands to a sale. Tests that skip
// tokoUji use it as a customer with no stored row.
const Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                     QStringLiteral("0812"), QStringLiteral("GOLD")};

// The worker mode of this executable: saves `jumlah` one-line sales of ABC into the file. With
// "--seperti-kasir" it first opens what the till's window opens beside its connection (a
// connection of its own, as the item search index's reader does) and prints each sale's number
// once its save has returned.
int pekerja(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    ModVariableGlobal::LokasiDatabase = args.at(2);
    // Set before the first sale, because both the cart and the sale go by this name. The parent
    // passes kasir1 and kasir2.
    Operator = args.at(4);
    ModVariableGlobal::strNamaUser = Operator;
    const bool sepertiKasir = args.contains(QStringLiteral("--seperti-kasir"));
    try {
        ModKoneksi::BukaKoneksi();
        if (sepertiKasir) {
            { const QSqlDatabase sendiri = ModKoneksi::bukaKoneksiTerpisah(args.at(2), QStringLiteral("indeks")); }
            // The handle to this connection lived only in the block above. Qt warns when a
            // connection is removed while a QSqlDatabase copy of it still exists.
            ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("indeks"));
        }
        const int jumlah = args.at(3).toInt();
        for (int i = 0; i < jumlah; ++i) {
            // Every round rings up a new line, since a successful save empties the operator's
            // cart.
            const PenjualanKasir::Hasil h =
                PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000")));
            if (sepertiKasir) {
                std::printf("%s\n", qPrintable(h.faktur));
                // A pipe is buffered in blocks, so without the flush the parent would see the
                // numbers only at exit. duaKasirDanPembacaLain waits for ten of them before it
                // starts the second till.
                std::fflush(stdout);
            }
        }
    } catch (const std::exception &e) {
        // A failed sale ends the worker with exit code 1, which the parent checks; the reason goes
        // to stderr, apart from the sale numbers on stdout.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

// Drives PenjualanKasir the way the till does: jual rings the entries into the operator's cart and
// returns the finished DataPenjualan, periksa judges it, and simpan posts it. Afterwards the tests
// read the tables directly and compare their stored texts. The tests with two tills start this
// same executable again as workers, which main sends to pekerja.
class TstPenjualanKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = Operator;
        // Shows up in the expected numbers as 20230824 and 140533. Tests that need another day or
        // time call jam again themselves.
        jam(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    }
    // Replaces the fixed moment with a null QDateTime, so that no test's clock outlives it.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void periksa_data();
    void periksa();
    void periksaAngkaDanTotal_data();
    void periksaAngkaDanTotal();
    void ditolakTidakAdaYangTertulis_data();
    void ditolakTidakAdaYangTertulis();
    void angkaMeluapTidakTersimpan();
    void nomorFaktur_data();
    void nomorFaktur();

    void penjualanTunai();
    void penjualanKredit();
    void teksBerspasi();
    void tanpaPelanggan();
    void termCustomTanpaAngka();
    void penghitungHarian();
    void stokTepat_data();
    void stokTepat();
    void barangDihapusSebelumSimpan();
    void kodeTersimpanDenganSpasi();
    void gagalDiTengahTidakAdaYangTertulis_data();
    void gagalDiTengahTidakAdaYangTertulis();
    void duaProsesSatuBerkas();
    void duaKasirDanPembacaLain();
    void hakDitolak();
};

void TstPenjualanKasir::periksa_data()
{
    QTest::addColumn<bool>("adaBaris");
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("kembali");
    // The enum is carried as an int, which QTest can store and print in a failure without further
    // registration.
    QTest::addColumn<int>("hasil");
    using P = PenjualanKasir::Penolakan;
    QTest::newRow("empty cart") << false << "TUNAI" << "" << "0" << int(P::KeranjangKosong);
    // The missing name is what refuses this sale, not the change of -500: with a name the same
    // shortage passes two rows down.
    QTest::newRow("credit without customer") << true << "2 Minggu" << "" << "-500" << int(P::KreditTanpaPelanggan);
    // A single letter is enough of a name for credit. The cash book asks for more before it names
    // a customer, see tanpaPelanggan.
    QTest::newRow("credit, one-letter customer name") << true << "2 Minggu" << "B" << "-500" << int(P::Tidak);
    QTest::newRow("credit without cash") << true << "1 Bulan" << "Budi" << "-500" << int(P::Tidak);
    // Cash is short as soon as the change is negative; a change of exactly 0 passes in the next
    // row.
    QTest::newRow("cash short") << true << "TUNAI" << "" << "-1" << int(P::TunaiKurang);
    QTest::newRow("cash exact") << true << "TUNAI" << "" << "0" << int(P::Tidak);
    QTest::newRow("cash in lower case") << true << "tunai" << "" << "-1" << int(P::TunaiKurang);
    // periksa ignores letter case but does not trim. " TUNAI" is therefore not cash, and the sale
    // is refused for its missing customer instead of its missing cash.
    QTest::newRow("cash with a blank is credit") << true << " TUNAI" << "" << "-1" << int(P::KreditTanpaPelanggan);
}

void TstPenjualanKasir::periksa()
{
    QFETCH(bool, adaBaris);
    // The fields not set below stay empty. Empty discount, cash, rounding and totals must count as
    // nothing typed, or the rows expecting no refusal would fail.
    DataPenjualan d;
    if (adaBaris)
        d.baris << BarisKeranjang{};
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, nama);
    QFETCH(QString, kembali);
    d.tunaiKredit = tunaiKredit;
    d.pelangganNama = nama;
    d.kembali = kembali;
    QTEST(int(PenjualanKasir::periksa(d)), "hasil");
}

void TstPenjualanKasir::periksaAngkaDanTotal_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("grand");
    QTest::addColumn<int>("hasil");
    QTest::addColumn<QString>("pesan");
    using P = PenjualanKasir::Penolakan;
    const QString minus = QStringLiteral("    GrandTotal Kurang Dari Nol, Diskon Melebihi Total Belanja     ");
    // The change here is 0 - (-1500) = 1500, so the cash check alone would let this sale through.
    // Only the check on the grand total stops it.
    QTest::newRow("cash sale below 0") << "TUNAI" << "4500" << "0" << "-1500" << int(P::DiskonMelebihiTotal) << minus;
    QTest::newRow("credit sale below 0") << "2 Minggu" << "4500" << "" << "-1500" << int(P::DiskonMelebihiTotal) << minus;
    // A discount may eat up the whole sale: 3000 less 3000 leaves 0, which is still allowed.
    QTest::newRow("grand total 0") << "TUNAI" << "3000" << "" << "0" << int(P::Tidak) << "";
    // A negative total is refused only when a discount caused it. Lines brought back give -1500 by
    // themselves, and the till pays that out.
    QTest::newRow("returned lines alone, no discount") << "TUNAI" << "" << "" << "-1500" << int(P::Tidak) << "";
    // A double ends near 1.8e308, so 1e309 cannot be held and is refused as unreadable instead of
    // being taken for 0 or infinity.
    QTest::newRow("discount too large") << "TUNAI" << "1e309" << "5000" << "3000" << int(P::DiskonTidakTerbaca)
                                        << Angka::pesanKetikan(QStringLiteral("Diskon"));
    QTest::newRow("discount NaN") << "TUNAI" << "nan" << "5000" << "3000" << int(P::DiskonTidakTerbaca)
                                  << Angka::pesanKetikan(QStringLiteral("Diskon"));
    QTest::newRow("cash too large") << "TUNAI" << "" << "9e999" << "3000" << int(P::TunaiTidakTerbaca)
                                    << Angka::pesanKetikan(QStringLiteral("Tunai"));
    QTest::newRow("cash in hexadecimal") << "TUNAI" << "" << "0x10" << "3000" << int(P::TunaiTidakTerbaca)
                                         << Angka::pesanKetikan(QStringLiteral("Tunai"));
    // A leading number followed by text is accepted: this reads as 5000 and gives a change of
    // 2000. Hexadecimal is refused although it too begins with a digit.
    QTest::newRow("cash with trailing text reads as before") << "TUNAI" << "" << "5000abc" << "3000" << int(P::Tidak)
                                                             << "";
    // Each figure fits a double by itself, but the change, -1.7e308 - 1.7e308, does not. The
    // overflow is reported as such and not as cash being short.
    QTest::newRow("change beyond the range") << "TUNAI" << "-1.7e308" << "-1.7e308" << "1.7e308" << int(P::AngkaMeluap)
                                             << Angka::pesanMeluap(QStringLiteral("Total"));
}

void TstPenjualanKasir::periksaAngkaDanTotal()
{
    DataPenjualan d;
    d.baris << BarisKeranjang{};
    // Given to every row, so that the credit row is judged by its total and not by a missing
    // customer.
    d.pelangganNama = QStringLiteral("Budi");
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    QFETCH(QString, grand);
    d.tunaiKredit = tunaiKredit;
    d.diskonRp = diskon;
    d.tunai = tunai;
    d.grandTotal = grand;
    // The change is worked out from the row's own figures. An empty cash text against a grand
    // total of -1500 gives 1500.
    d.kembali = Angka::tulis(Angka::baca(tunai) - Angka::baca(grand));
    const PenjualanKasir::Penolakan t = PenjualanKasir::periksa(d);
    QTEST(int(t), "hasil");
    // The message column is empty for accepted sales, so the text is compared only after a
    // refusal.
    if (t != PenjualanKasir::Penolakan::Tidak)
        QTEST(PenjualanKasir::pesan(t).teks, "pesan");
}

void TstPenjualanKasir::ditolakTidakAdaYangTertulis_data()
{
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<int>("alasan");
    using P = PenjualanKasir::Penolakan;
    // A discount of 4,500 on a sale of 3,000: the cash book would take -1,500 as income.
    QTest::newRow("cash, below 0") << "TUNAI" << "" << "4500" << int(P::DiskonMelebihiTotal);
    // Credit gives no way round the rule: a receivable of -1500 is refused just like a negative
    // income.
    QTest::newRow("credit, below 0") << "1 Minggu" << "" << "4500" << int(P::DiskonMelebihiTotal);
    QTest::newRow("cash overflowing") << "TUNAI" << "1e309" << "" << int(P::TunaiTidakTerbaca);
    // 100 against a total of 3000 leaves a change of -2900.
    QTest::newRow("cash short") << "TUNAI" << "100" << "" << int(P::TunaiKurang);
}

void TstPenjualanKasir::ditolakTidakAdaYangTertulis()
{
    // The posting checks the sale itself: a caller that skipped the checks writes nothing.
    uji::DatabaseKasir base;
    tokoUji();
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, tunai);
    QFETCH(QString, diskon);
    // Every row sells two of ABC for 3000. The customer is a stored one, so his balance and
    // ratings could change if the posting went ahead.
    const DataPenjualan d = jual({QStringLiteral("2*ABC")}, tunaiKredit, tunai, Budi, QString(), diskon);
    // Taken before the attempt and compared whole afterwards, so a change in any column of the
    // customer's row is noticed.
    const auto sebelum = semuaBaris(QStringLiteral("MASTERPELANGGAN"));
    // Written as try and catch because the reason and message of the exception are compared.
    // Should simpan return, QFAIL ends the test.
    try {
        PenjualanKasir::simpan(d);
        QFAIL("saved");
    } catch (const PenjualanKasir::Ditolak &e) {
        QTEST(int(e.alasan()), "alasan");
        QCOMPARE(e.pesan(), PenjualanKasir::pesan(e.alasan()).teks);
    }
    for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "PenjualanGlobal", "PenjualanDetail", "Kas", "Piutang",
                              "RatingBarang"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    // Still the stock tokoUji gave, not the 8 a saved sale of two would leave.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")), sebelum);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 1); // the cart stays for the cashier
}

// Figures beyond a double's range: lines whose sum leaves it are refused before the posting (the
// subtotal is written as "0"), typed rounding the codec refuses likewise; a customer balance the
// sale would carry beyond it stops the posting midway. Nothing is stored in either case, and the
// hold refuses what the save refuses of the numbers.
void TstPenjualanKasir::angkaMeluapTidakTersimpan()
{
    uji::DatabaseKasir base;
    tokoUji();
    // One such price fits a double, but two together make 2e308, beyond its end near 1.8e308. The
    // first case sells both items, the last one only MAHAL1.
    uji::tambahBarang(QStringLiteral("MAHAL1"), QStringLiteral("Berlian"), 1, 1e308, 10);
    uji::tambahBarang(QStringLiteral("MAHAL2"), QStringLiteral("Zamrud"), 1, 1e308, 10);
    // A balance that one credit sale of 1e308 carries to 2.7e308, out of range.
    uji::tambahPelanggan(QStringLiteral("PLG0000002"), QStringLiteral("Kaya Raya"), QString(), QString(), QString(),
                         QStringLiteral("1.7e308"));
    const auto sebelum = semuaBaris(QStringLiteral("MASTERPELANGGAN"));
    // Covers the tables of held sales too, since the cases below also try tahan. A failed check
    // inside a lambda returns from the lambda only: the test is marked as failed but goes on.
    auto tidakAdaYangTertulis = [&] {
        for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "PenjualanGlobal", "PenjualanDetail", "Kas", "Piutang",
                                  "RatingBarang", "PendingPenjualanGlobal", "PendingPenjualanDetail"})
            QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
        QCOMPARE(uji::stok(QStringLiteral("MAHAL1")), QStringLiteral("10"));
        QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")), sebelum);
    };

    DataPenjualan d = jual({QStringLiteral("MAHAL1"), QStringLiteral("MAHAL2")}, QStringLiteral("TUNAI"));
    QCOMPARE(d.subTotal, QStringLiteral("0")); // what the recalculation shows of it
    QCOMPARE(PenjualanKasir::periksa(d), PenjualanKasir::Penolakan::AngkaMeluap);
    QCOMPARE(PenjualanKasir::pesan(PenjualanKasir::Penolakan::AngkaMeluap).teks, Angka::pesanMeluap(QStringLiteral("Total")));
    QVERIFY_THROWS_EXCEPTION(PenjualanKasir::Ditolak, PenjualanKasir::simpan(d));
    QVERIFY_THROWS_EXCEPTION(PenjualanKasir::Ditolak, PenjualanTertunda::tahan(d));
    tidakAdaYangTertulis();

    // The refused sale left its two lines in the cart. Unless they are removed, the next sale
    // would contain them and overflow again.
    Keranjang(Operator).kosongkan();
    d = jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("5000"));
    // Words for infinity and for no number, and a hexadecimal figure: texts that some number
    // parsers accept but the till does not.
    for (const char *ketik : {"inf", "NaN", "0x1"}) {
        d.pembulatan = QLatin1String(ketik);
        QCOMPARE(PenjualanKasir::periksa(d), PenjualanKasir::Penolakan::PembulatanTidakTerbaca);
        QVERIFY_THROWS_EXCEPTION(PenjualanKasir::Ditolak, PenjualanTertunda::tahan(d));
    }
    QCOMPARE(PenjualanKasir::pesan(PenjualanKasir::Penolakan::PembulatanTidakTerbaca).teks,
             Angka::pesanKetikan(QStringLiteral("Pembulatan")));
    tidakAdaYangTertulis();

    Keranjang(Operator).kosongkan();
    const Pelanggan kaya{QStringLiteral("PLG0000002"), QStringLiteral("Kaya Raya"), {}, {}, {}};
    // A credit sale, because a cash sale leaves the customer's balance alone. With a single line
    // the total stays in range, so periksa finds nothing and the overflow first appears when the
    // balance is raised.
    d = jual({QStringLiteral("MAHAL1")}, QStringLiteral("1 Minggu"), QString(), kaya, QStringLiteral("7"));
    QCOMPARE(PenjualanKasir::periksa(d), PenjualanKasir::Penolakan::Tidak);
    try {
        PenjualanKasir::simpan(d);
        QFAIL("saved");
    } catch (const db::DbError &e) {
        // The kind tells this overflow from an ordinary database error. It is raised inside the
        // posting, so whatever was written before it has to be undone.
        QCOMPARE(e.jenis(), db::DbError::Jenis::Meluap);
    }
    tidakAdaYangTertulis();
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 1); // the cart stays for the cashier
}

// The number is made of PJL with the date, the counter padded to four digits, the first three
// letters of the operator in capitals, and the time. Counter 7 of kasir at 14:05:33 gives
// PJL20230824-0007-KAS-140533.
void TstPenjualanKasir::nomorFaktur_data()
{
    QTest::addColumn<double>("nomor");
    QTest::addColumn<QString>("operatorNama");
    QTest::addColumn<QString>("faktur");
    QTest::newRow("7th") << 7.0 << "kasir" << "PJL20230824-0007-KAS-140533";
    QTest::newRow("9") << 9.0 << "kasir" << "PJL20230824-0009-KAS-140533";
    QTest::newRow("10") << 10.0 << "kasir" << "PJL20230824-0010-KAS-140533";
    QTest::newRow("99") << 99.0 << "kasir" << "PJL20230824-0099-KAS-140533";
    QTest::newRow("100") << 100.0 << "kasir" << "PJL20230824-0100-KAS-140533";
    QTest::newRow("999") << 999.0 << "kasir" << "PJL20230824-0999-KAS-140533";
    QTest::newRow("1000") << 1000.0 << "kasir" << "PJL20230824-1000-KAS-140533";
    QTest::newRow("9999") << 9999.0 << "kasir" << "PJL20230824-9999-KAS-140533";
    // Five digits do not fit the counter's place, which then holds this mark instead. The counter
    // no longer tells such numbers apart.
    QTest::newRow("10000") << 10000.0 << "kasir" << "PJL20230824-(^_^)-KAS-140533";
    QTest::newRow("short name") << 1.0 << "ab" << "PJL20230824-0001-AB-140533";
    // An empty name leaves its place empty but keeps both hyphens.
    QTest::newRow("no operator") << 1.0 << "" << "PJL20230824-0001--140533";
    // Blanks before the name are dropped first, then three characters are taken. The third one of
    // "si budi" is the blank inside the name, and it stays.
    QTest::newRow("blanks around the name") << 1.0 << "  si budi" << "PJL20230824-0001-SI -140533";
}

void TstPenjualanKasir::nomorFaktur()
{
    QFETCH(double, nomor);
    QFETCH(QString, operatorNama);
    QTEST(PenjualanKasir::nomorFaktur(nomor, QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)), operatorNama), "faktur");
}

void TstPenjualanKasir::penjualanTunai()
{
    uji::DatabaseKasir base;
    tokoUji();
    // Makes the total round up to a multiple of 500, so the sale carries a rounding amount to
    // follow through the tables.
    uji::aturPembulatan(QStringLiteral("500"));
    const DataPenjualan d = jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")}, QStringLiteral("TUNAI"),
                                 QStringLiteral("50000"), Budi);
    // ABC gives 2 x 1500 = 3000. XYZ at 12345 less 308.62 is cut to 12036, times 3 is 36108. The
    // sum of 39108 is rounded up to 39500.
    QCOMPARE(d.grandTotal, QStringLiteral("39500"));
    QCOMPARE(d.kembali, QStringLiteral("10500"));
    QCOMPARE(PenjualanKasir::periksa(d), PenjualanKasir::Penolakan::Tidak);

    const PenjualanKasir::Hasil hasil = PenjualanKasir::simpan(d);
    const QString F = QStringLiteral("PJL20230824-0001-KAS-140533");
    QCOMPARE(hasil.faktur, F);
    // Date columns hold midnight of the day. The time of the sale is kept in Waktu of KeluarMasuk
    // and in the sale number.
    const QString T = QStringLiteral("2023-08-24 00:00:00");

    // The day had no counter row yet, so the first sale creates it with 1.
    QList<Baris> counter = semuaBaris(QStringLiteral("FakturPenjualan"));
    QCOMPARE(counter.size(), 1);
    cocokkan(counter.at(0), {{"Tanggal", T}, {"Nilai", "1"}}, "FakturPenjualan");

    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("0"));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 2);
    // The columns both movements share. A sale is goods going out, hence Masuk 0 and the status
    // Keluar; the lines add their own item and stock figures.
    const QMap<QString, QString> gerakUmum = {{"Faktur", F},         {"Tanggal", T},          {"Waktu", "2023-08-24 14:05:33"},
                                             {"Masuk", "0"},         {"Operator", "kasir"},   {"Status", "Keluar"},
                                             {"Keterangan", "Penjualan"}};
    QMap<QString, QString> g1 = gerakUmum;
    g1.insert({{"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Keluar", "2"}, {"StokLama", "10"}, {"StokBaru", "8"}});
    cocokkan(gerak.at(0), g1, "KeluarMasuk");
    QMap<QString, QString> g2 = gerakUmum;
    g2.insert({{"Kode", "XYZ"}, {"Nama", "Minyak Goreng 2L"}, {"Keluar", "3"}, {"StokLama", "3"}, {"StokBaru", "0"}});
    cocokkan(gerak.at(1), g2, "KeluarMasuk");

    const Baris pelanggan = semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0);
    QCOMPARE(pelanggan.value("SaldoPiutang").toString(), QStringLiteral("5000")); // a cash sale owes nothing
    // The customer had no rating before. One sale counts 1, and RatingAkumulasi grows by the grand
    // total after rounding.
    QCOMPARE(pelanggan.value("RatingTransaksi").toString(), QStringLiteral("1"));
    QCOMPARE(pelanggan.value("RatingAkumulasi").toString(), QStringLiteral("39500"));

    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), 1);
    // The income is the grand total of 39500, not the 50000 handed over, because the change leaves
    // the drawer again.
    cocokkan(kas.at(0),
             {{"Faktur", F},
              {"Tanggal", T},
              {"Kategori", "Penjualan"},
              {"Pemasukan", "39500"},
              {"Pengeluaran", "0"},
              {"Keterangan", F + " -Pelanggan: PLG0000001 Budi Santoso Jl. Mawar 1 0812 GOLD"},
              {"Operator", "kasir"},
              {"Status", "Pemasukan"},
              {"PemasukanPengeluaran", "Pemasukan"}},
             "Kas");
    // A paid sale leaves no receivable.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Piutang")), 0);

    const QList<Baris> kepala = semuaBaris(QStringLiteral("PenjualanGlobal"));
    QCOMPARE(kepala.size(), 1);
    // Customer, doctor and salesperson are repeated in the header and in every detail row, so one
    // map serves both. No doctor or salesperson was given, and their columns are empty.
    const QMap<QString, QString> pihak = {
        {"PelangganKode", "PLG0000001"}, {"PelangganNama", "Budi Santoso"}, {"PelangganAlamat", "Jl. Mawar 1"},
        {"PelangganTelpon", "0812"},     {"DokterKode", ""},                {"DokterNama", ""},
        {"DokterAlamat", ""},            {"DokterTelpon", ""},              {"SalesKode", ""},
        {"SalesNama", ""},               {"SalesAlamat", ""},               {"SalesTelpon", ""}};
    QMap<QString, QString> h = pihak;
    // SubTotal 39108 plus Pembulatan 392 makes GrandTotal. HPP is 2000 + 36000, and Laba is the
    // sum of the line profits, 1000 + 109.14. The 392 of rounding is not counted as profit.
    h.insert({{"Faktur", F},
              {"Tanggal", T},
              {"TunaiKredit", "TUNAI"},
              {"nHari", "0"},
              {"JatuhTempo", T},
              {"Operator", "kasir"},
              {"SubTotal", "39108"},
              {"Pembulatan", "392"},
              {"DiskonRp", "0"},
              {"GrandTotal", "39500"},
              {"HPP", "38000"},
              {"Laba", "1109.14"},
              {"Tunai", "50000"},
              {"kembali", "10500"}});
    cocokkan(kepala.at(0), h, "PenjualanGlobal");

    const QList<Baris> detail = semuaBaris(QStringLiteral("PenjualanDetail"));
    QCOMPARE(detail.size(), 2);
    QMap<QString, QString> d1 = pihak;
    // HargaBeli is the cost of the whole line, 2 x 1000, while HargaJual and HargaBersih are per
    // unit. The line's profit is 3000 - 2000 = 1000.
    d1.insert({{"Faktur", F},         {"Tanggal", T},          {"Kode", "ABC"},       {"Nama", "Sabun Mandi"},
               {"Jumlah", "2"},       {"Satuan", "PCS"},       {"HargaBeli", "2000"}, {"HargaJual", "1500"},
               {"Diskon", "0"},       {"HargaBersih", "1500"}, {"Total", "3000"},     {"Laba", "1000"},
               {"Level", "GOLD"},     {"LabaPerUnit", "500"},  {"Operator", "kasir"}, {"TunaiKredit", "TUNAI"}});
    cocokkan(detail.at(0), d1, "PenjualanDetail");
    QMap<QString, QString> d2 = pihak;
    // The discount is 2.5 percent of 12345, stored as 308.62. HargaBersih drops the fraction of
    // 12036.38, but the profit keeps it: 12036.38 - 12000 = 36.38 per unit, or 109.14 for three.
    // Total less HargaBeli would give 108 instead.
    d2.insert({{"Faktur", F},           {"Tanggal", T},           {"Kode", "XYZ"},        {"Nama", "Minyak Goreng 2L"},
               {"Jumlah", "3"},         {"Satuan", "BTL"},        {"HargaBeli", "36000"}, {"HargaJual", "12345"},
               {"Diskon", "308.62"},    {"HargaBersih", "12036"}, {"Total", "36108"},     {"Laba", "109.14"},
               {"Level", "GOLD"},       {"LabaPerUnit", "36.38"}, {"Operator", "kasir"},  {"TunaiKredit", "TUNAI"}});
    cocokkan(detail.at(1), d2, "PenjualanDetail");

    const QList<Baris> rating = semuaBaris(QStringLiteral("RatingBarang"));
    QCOMPARE(rating.size(), 2);
    // Rating1 goes up by one for the sale, Rating2 by the quantity sold.
    cocokkan(rating.at(0), {{"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Tanggal", T}, {"Rating1", "1"}, {"Rating2", "2"}},
             "RatingBarang");
    cocokkan(rating.at(1),
             {{"Kode", "XYZ"}, {"Nama", "Minyak Goreng 2L"}, {"Tanggal", T}, {"Rating1", "1"}, {"Rating2", "3"}},
             "RatingBarang");

    // The saved sale's open cart is gone with it.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("TempKasir")), 0);
}

void TstPenjualanKasir::penjualanKredit()
{
    uji::DatabaseKasir base;
    tokoUji();
    // An early hour with a single-digit second, so the time part must be padded: 9:00:07 becomes
    // 090007.
    jam(QDateTime(QDate(2024, 3, 1), QTime(9, 0, 7)));
    const DataPenjualan d = jual({QStringLiteral("ABC")}, QStringLiteral("2 Minggu"), QString(), Budi, QStringLiteral("14"));
    // Nothing was paid, so the change is the whole price as a negative figure. For credit that is
    // no refusal.
    QCOMPARE(d.kembali, QStringLiteral("-1500"));
    const PenjualanKasir::Hasil hasil = PenjualanKasir::simpan(d);
    const QString F = QStringLiteral("PJL20240301-0001-KAS-090007");
    QCOMPARE(hasil.faktur, F);
    const QString T = QStringLiteral("2024-03-01 00:00:00");
    // The sale's date plus the 14 days given with the term.
    const QString J = QStringLiteral("2024-03-15 00:00:00");

    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("9"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1);
    const Baris pelanggan = semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0);
    // The old balance of 5000 plus the 1500 of this sale. The ratings below rise as they do for a
    // cash sale.
    QCOMPARE(pelanggan.value("SaldoPiutang").toString(), QStringLiteral("6500"));
    QCOMPARE(pelanggan.value("RatingTransaksi").toString(), QStringLiteral("1"));
    QCOMPARE(pelanggan.value("RatingAkumulasi").toString(), QStringLiteral("1500"));

    // No money came in, so the cash book stays empty and the sale is booked as a receivable
    // instead.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), 0);
    const QList<Baris> piutang = semuaBaris(QStringLiteral("Piutang"));
    QCOMPARE(piutang.size(), 1);
    // PiutangAwal and Piutang both start at the grand total of 1500, and the receivable is open.
    cocokkan(piutang.at(0),
             {{"Faktur", F},
              {"Tanggal", T},
              {"Tempo", "2 Minggu"},
              {"JatuhTempo", J},
              {"PelangganKode", "PLG0000001"},
              {"PelangganNama", "Budi Santoso"},
              {"PiutangAwal", "1500"},
              {"Piutang", "1500"},
              {"Keterangan", F},
              {"Operator", "kasir"},
              {"Status", "Belum lunas"}},
             "Piutang");

    const Baris kepala = semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    QCOMPARE(kepala.value("TunaiKredit").toString(), QStringLiteral("2 Minggu"));
    QCOMPARE(kepala.value("nHari").toString(), QStringLiteral("14"));
    QCOMPARE(kepala.value("JatuhTempo").toString(), J);
    // The cash text was empty and is stored as the figure 0.
    QCOMPARE(kepala.value("Tunai").toString(), QStringLiteral("0"));
    QCOMPARE(kepala.value("kembali").toString(), QStringLiteral("-1500"));
    QCOMPARE(kepala.value("Pembulatan").toString(), QStringLiteral("0")); // no rounding row
    const Baris detail = semuaBaris(QStringLiteral("PenjualanDetail")).at(0);
    QCOMPARE(detail.value("TunaiKredit").toString(), QStringLiteral("2 Minggu"));
    QCOMPARE(detail.value("PelangganNama").toString(), QStringLiteral("Budi Santoso"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("RatingBarang")), 1);
}

// The columns a sale stores trimmed take the till's texts without the blanks around them, in the
// header and in every line alike, and the customer is found by its code so trimmed; what the
// postings write as the till shows it keeps them: the receivable's term and the cash row's remark.
void TstPenjualanKasir::teksBerspasi()
{
    uji::DatabaseKasir base;
    tokoUji();
    // The texts carry blanks on both sides, as a till field may hold them. The stored code has
    // none, so the customer is found only if the code is trimmed first.
    const Pelanggan berspasi{QStringLiteral(" PLG0000001 "), QStringLiteral(" Budi Santoso "),
                             QStringLiteral(" Jl. Mawar 1 "), QStringLiteral(" 0812 "), QStringLiteral("GOLD")};
    // One ABC at 1500 and one XYZ at 12036 make the 13536 expected below; no rounding is set.
    DataPenjualan d = jual({QStringLiteral("ABC"), QStringLiteral("XYZ")}, QStringLiteral(" 2 Minggu "), QString(),
                           berspasi, QStringLiteral(" 14 "));
    d.dokter = {QStringLiteral(" D1 "), QStringLiteral(" dr. Ani "), QStringLiteral(" Jl. Melati "), QStringLiteral(" 0813 ")};
    d.sales = {QStringLiteral(" S1 "), QStringLiteral(" Sari "), QStringLiteral(" Jl. Kenanga "), QStringLiteral(" 0814 ")};
    const QString kredit = PenjualanKasir::simpan(d).faktur;
    // 24 August plus 14 days, so the blanks around " 14 " do not keep the term from being read as
    // a number.
    const QString J = QStringLiteral("2023-09-07 00:00:00");
    // The columns named; the others are another test's.
    const auto cocok = [](const Baris &baris, const QMap<QString, QString> &harapan) {
        for (auto it = harapan.cbegin(); it != harapan.cend(); ++it)
            QCOMPARE(baris.value(it.key()).toString(), it.value());
    };

    const QMap<QString, QString> pihak = {
        {"PelangganKode", "PLG0000001"}, {"PelangganNama", "Budi Santoso"}, {"PelangganAlamat", "Jl. Mawar 1"},
        {"PelangganTelpon", "0812"},     {"DokterKode", "D1"},              {"DokterNama", "dr. Ani"},
        {"DokterAlamat", "Jl. Melati"},  {"DokterTelpon", "0813"},          {"SalesKode", "S1"},
        {"SalesNama", "Sari"},           {"SalesAlamat", "Jl. Kenanga"},    {"SalesTelpon", "0814"}};
    QMap<QString, QString> kepala = pihak;
    kepala.insert({{"TunaiKredit", "2 Minggu"}, {"nHari", "14"}, {"JatuhTempo", J}, {"GrandTotal", "13536"}});
    cocok(semuaBaris(QStringLiteral("PenjualanGlobal")).at(0), kepala);
    QMap<QString, QString> baris = pihak;
    baris.insert(QStringLiteral("TunaiKredit"), QStringLiteral("2 Minggu"));
    const QList<Baris> detail = semuaBaris(QStringLiteral("PenjualanDetail"));
    QCOMPARE(detail.size(), 2);
    for (const Baris &b : detail)
        cocok(b, baris);
    // Within this one row Tempo keeps its blanks while the customer's code and name are stored
    // without them.
    cocok(semuaBaris(QStringLiteral("Piutang")).at(0),
          {{"Faktur", kredit}, {"Tempo", " 2 Minggu "}, {"JatuhTempo", J}, {"PelangganKode", "PLG0000001"},
           {"PelangganNama", "Budi Santoso"}, {"Piutang", "13536"}});

    const QString tunai =
        PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500"), berspasi))
            .faktur;
    // The remark joins the texts with one blank each. With their own blanks that makes three
    // between two padded texts and two before GOLD, which has none of its own.
    QCOMPARE(semuaBaris(QStringLiteral("Kas")).at(0).value("Keterangan").toString(),
             tunai + QStringLiteral(" -Pelanggan:  PLG0000001   Budi Santoso   Jl. Mawar 1   0812  GOLD"));
    // The balance is 5000 + 13536, as only the credit sale adds to it. The ratings count both
    // sales: 13536 + 1500 = 15036.
    cocok(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0),
          {{"SaldoPiutang", "18536"}, {"RatingTransaksi", "2"}, {"RatingAkumulasi", "15036"}});
}

void TstPenjualanKasir::tanpaPelanggan()
{
    uji::DatabaseKasir base;
    tokoUji();
    // A name of two characters is no customer for the cash-book remark.
    const Pelanggan pendek{QStringLiteral("PLG9"), QStringLiteral("Bo"), QStringLiteral("x"), QStringLiteral("y"),
                           QString()};
    // Both sales are paid exactly and within the same second, so only the counter keeps their
    // numbers apart.
    for (const Pelanggan &p : {Pelanggan{}, pendek}) {
        const PenjualanKasir::Hasil hasil = PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("tunai"),
                                                                        QStringLiteral("1500"), p));
        const Baris kas = semuaBaris(QStringLiteral("Kas")).last();
        // Without a usable customer the remark is the sale number alone, with no "-Pelanggan:"
        // part.
        QCOMPARE(kas.value("Keterangan").toString(), hasil.faktur);
    }
    const Baris pelanggan = semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0);
    // Neither sale names the stored customer, so his row must stay as tokoUji wrote it, with the
    // rating still NULL.
    QVERIFY(pelanggan.value("RatingTransaksi").isNull());
    QCOMPARE(pelanggan.value("SaldoPiutang").toString(), QStringLiteral("5000"));
    const Baris kepala = semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    QCOMPARE(kepala.value("PelangganKode").toString(), QString());
    QCOMPARE(kepala.value("DiskonRp").toString(), QStringLiteral("0"));
}

void TstPenjualanKasir::termCustomTanpaAngka()
{
    uji::DatabaseKasir base;
    tokoUji();
    // A term whose days are not a number does not stop the sale. The text is stored trimmed and
    // counts as no days, so the due date is the date of the sale.
    PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("Custom"), QString(), Budi, QStringLiteral(" abc ")));
    const Baris kepala = semuaBaris(QStringLiteral("PenjualanGlobal")).at(0);
    QCOMPARE(kepala.value("nHari").toString(), QStringLiteral("abc"));
    QCOMPARE(kepala.value("JatuhTempo").toString(), kepala.value("Tanggal").toString());
    QCOMPARE(semuaBaris(QStringLiteral("Piutang")).at(0).value("JatuhTempo").toString(),
             kepala.value("Tanggal").toString());
}

void TstPenjualanKasir::penghitungHarian()
{
    uji::DatabaseKasir base;
    tokoUji();
    // A date box set to yesterday still counts on today's row and carries today's date.
    DataPenjualan kemarin = jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500"));
    // Changes only the sale's own date. The counter and the date in the number follow the clock,
    // which still stands at 24 August.
    kemarin.tanggal = QDate(2023, 8, 23);
    QCOMPARE(PenjualanKasir::simpan(kemarin).faktur, QStringLiteral("PJL20230824-0001-KAS-140533"));
    QCOMPARE(PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500"))).faktur,
             QStringLiteral("PJL20230824-0002-KAS-140533"));
    jam(QDateTime(QDate(2023, 8, 25), QTime(8, 0, 0)));
    // A new day has no counter row yet, so counting starts at 1 and the row of the day before
    // keeps its 2.
    QCOMPARE(PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500"))).nomor, 1.0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT group_concat(Nilai, ',') FROM FakturPenjualan ORDER BY rowid")).toString(),
             QStringLiteral("2,1"));
    // A counter that is not a number starts again at 1.
    jam(QDateTime(QDate(2023, 8, 26), QTime(8, 0, 0)));
    // Written before the sale, so the save meets an existing row for the day that it cannot read
    // as a number.
    posting::tambah(QStringLiteral("FakturPenjualan"), {{QStringLiteral("Tanggal"), QDate(2023, 8, 26)},
                                                   {QStringLiteral("Nilai"), QStringLiteral("x")}});
    QCOMPARE(PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500"))).nomor, 1.0);
    jam(QDateTime(QDate(2023, 8, 27), QTime(8, 0, 0)));
    posting::tambah(QStringLiteral("FakturPenjualan"), {{QStringLiteral("Tanggal"), QDate(2023, 8, 27)},
                                                   {QStringLiteral("Nilai"), QStringLiteral("9999")}});
    // 9999 is followed by 10000. The number shows the mark in place of the counter, but the table
    // stores the real figure, so counting can go on.
    const PenjualanKasir::Hasil besar =
        PenjualanKasir::simpan(jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("1500")));
    QCOMPARE(besar.faktur, QStringLiteral("PJL20230827-(^_^)-KAS-080000"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM FakturPenjualan WHERE Tanggal = ?"), {QDate(2023, 8, 27)}).toString(),
             QStringLiteral("10000"));
}

void TstPenjualanKasir::stokTepat_data()
{
    QTest::addColumn<QVariant>("stok");
    QTest::addColumn<QString>("entri");
    QTest::addColumn<QString>("stokBaru");
    // Stock is no limit for a sale: 3 less 5 is stored as -2.
    QTest::newRow("below zero") << QVariant(3) << "5*ABC" << "-2";
    QTest::newRow("a fraction moves exactly") << QVariant(10) << "1.5*ABC" << "8.5";
    QTest::newRow("2.5 too") << QVariant(10) << "2.5*ABC" << "7.5";
    // A NULL in the stock column is taken as 0 and does not make the result NULL too.
    QTest::newRow("empty stock counts as 0") << QVariant() << "2*ABC" << "-2";
    // In binary doubles 0.3 - 0.1 is 0.19999999999999998. The stored text must read 0.2, so the
    // figure is tidied when it is written.
    QTest::newRow("tenths") << QVariant(QStringLiteral("0.3")) << "0.1*ABC" << "0.2";
    // A quantity of -1 is a return: 4 - (-1) = 5.
    QTest::newRow("a negative line adds stock") << QVariant(4) << "-1*ABC" << "5";
}

void TstPenjualanKasir::stokTepat()
{
    uji::DatabaseKasir base;
    QFETCH(QVariant, stok);
    QFETCH(QString, entri);
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, stok);
    // Sold on credit, so no cash has to be matched to the total of each entry. Budi has no stored
    // row in this test, and the sale saves all the same.
    PenjualanKasir::simpan(jual({entri}, QStringLiteral("1 Minggu"), QString(), Budi, QStringLiteral("7")));
    QTEST(uji::stok(QStringLiteral("ABC")), "stokBaru");
    const Baris gerak = semuaBaris(QStringLiteral("KeluarMasuk")).at(0);
    // The movement and the item must agree on the new stock, as they are written to two tables.
    QCOMPARE(gerak.value("StokBaru").toString(), uji::stok(QStringLiteral("ABC")));
    // StokLama minus Keluar is StokBaru, as decimal texts.
    QCOMPARE(Angka::tulis(Angka::baca(gerak.value("StokLama")) - Angka::baca(gerak.value("Keluar"))),
             gerak.value("StokBaru").toString());
    // LihatJumlahBeli takes the quantity out of the entry, 1.5 from "1.5*ABC", and the movement
    // must show the same figure.
    QCOMPARE(gerak.value("Keluar").toString(), Angka::tulis(EntriKode::LihatJumlahBeli(entri)));
}

void TstPenjualanKasir::barangDihapusSebelumSimpan()
{
    uji::DatabaseKasir base;
    tokoUji();
    // Rung up while both items exist. The cart line already holds name and prices, which is why
    // the sale can still be written after ABC is deleted.
    const DataPenjualan d = jual({QStringLiteral("ABC"), QStringLiteral("XYZ")}, QStringLiteral("TUNAI"),
                                 QStringLiteral("20000"));
    // Codes are stored encoded in MASTERBARANG, so the plain "ABC" would match no row and nothing
    // would be deleted.
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("ABC"))});
    PenjualanKasir::simpan(d);
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 1); // no movement for an item that is gone
    QCOMPARE(gerak.at(0).value("Kode").toString(), QStringLiteral("XYZ"));
    // Only XYZ is left: the save does not bring the deleted item back.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("MASTERBARANG")), 1);
    // The customer did buy both items, so the detail and the rating keep a row for each.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 2);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("RatingBarang")), 2);
}

void TstPenjualanKasir::kodeTersimpanDenganSpasi()
{
    // An item stored with blanks around its code is rung up by the code without them, and the
    // save moves its stock; the rows carry the code without blanks.
    uji::DatabaseKasir base;
    uji::tambahBarang(QStringLiteral(" SP3 "), QStringLiteral("Obat Batuk"), 10000, 13500, 6);
    const DataPenjualan d = jual({QStringLiteral("2*SP3")}, QStringLiteral("TUNAI"), QStringLiteral("30000"));
    QCOMPARE(d.baris.size(), 1);
    QCOMPARE(d.baris.at(0).nama, QStringLiteral("Obat Batuk"));
    PenjualanKasir::simpan(d);
    // Looked up by the code as it is stored, blanks included: 6 less 2 is 4, so the save found the
    // row through the trimmed code.
    QCOMPARE(uji::stok(QStringLiteral(" SP3 ")), QStringLiteral("4"));
    const Baris gerak = semuaBaris(QStringLiteral("KeluarMasuk")).at(0);
    QCOMPARE(gerak.value("Kode").toString(), QStringLiteral("SP3"));
    QCOMPARE(gerak.value("StokLama").toString(), QStringLiteral("6"));
    QCOMPARE(gerak.value("StokBaru").toString(), QStringLiteral("4"));
    QCOMPARE(semuaBaris(QStringLiteral("PenjualanDetail")).at(0).value("Kode").toString(), QStringLiteral("SP3"));
}

// Every row names a trigger that makes one step of the posting fail, from the counter to the
// emptying of the cart. Those limited to XYZ let the row of ABC through first, so there is
// something of the same table to undo.
void TstPenjualanKasir::gagalDiTengahTidakAdaYangTertulis_data()
{
    QTest::addColumn<QString>("pemicu");
    QTest::newRow("counter") << "BEFORE INSERT ON FakturPenjualan";
    QTest::newRow("stock") << "BEFORE UPDATE ON MASTERBARANG";
    QTest::newRow("movement of the second line") << "BEFORE INSERT ON KeluarMasuk WHEN NEW.Kode = 'XYZ'";
    QTest::newRow("customer") << "BEFORE UPDATE ON MASTERPELANGGAN";
    QTest::newRow("header") << "BEFORE INSERT ON PenjualanGlobal";
    QTest::newRow("second line row") << "BEFORE INSERT ON PenjualanDetail WHEN NEW.Kode = 'XYZ'";
    QTest::newRow("cash book") << "BEFORE INSERT ON Kas";
    QTest::newRow("last item rating") << "BEFORE INSERT ON RatingBarang WHEN NEW.Kode = 'XYZ'";
    // Emptying the cart belongs to the same transaction. If it fails, the sale is not stored
    // either; otherwise the lines would stay in the cart and could be sold twice.
    QTest::newRow("cart clean-up") << "BEFORE DELETE ON TempKasir";
}

void TstPenjualanKasir::gagalDiTengahTidakAdaYangTertulis()
{
    uji::DatabaseKasir base;
    tokoUji();
    const DataPenjualan d = jual({QStringLiteral("2*ABC"), QStringLiteral("XYZ")}, QStringLiteral("TUNAI"),
                                 QStringLiteral("50000"), Budi);
    // Kept to show that the failed save leaves the lines of the cart exactly as they were.
    const QList<BarisKeranjang> keranjang = Keranjang(Operator).baca();
    QFETCH(QString, pemicu);
    // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
    // transaction open. The rows written earlier disappear only because the save rolls them back.
    db::execute(QStringLiteral("CREATE TRIGGER gagal ") + pemicu + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'gagal'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, PenjualanKasir::simpan(d));
    for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "Kas", "Piutang", "PenjualanGlobal", "PenjualanDetail",
                              "RatingBarang"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("3"));
    QVERIFY(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("RatingTransaksi").isNull());
    QCOMPARE(Keranjang(Operator).baca(), keranjang);
    // The connection is usable again: the same sale saves once the cause is gone.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    // The number is 1 again, so the failed attempt did not use up a counter value.
    QCOMPARE(PenjualanKasir::simpan(d).nomor, 1.0);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("8"));
}

void TstPenjualanKasir::duaProsesSatuBerkas()
{
    uji::DatabaseKasir base;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 100);
    // Leaves the file to the two workers. The test opens it again once both have ended.
    ModKoneksi::TutupKoneksi();
    const int perProses = 20;
    QList<QProcess *> proses;
    for (int i = 0; i < 2; ++i) {
        auto *p = new QProcess(this);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this executable again as a worker. The two get different operator names, so that
        // each has its own cart and till.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pekerja"), base.databasePath(), QString::number(perProses),
                  QStringLiteral("kasir%1").arg(i + 1)});
        proses << p;
    }
    for (QProcess *p : proses) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    base.reopen();
    const int semua = 2 * perProses;
    // 100 less 40 sales of one piece. A lower count of movements, such as two sales both starting
    // from the same stock, would leave more than 60.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QString::number(100 - semua));
    // Both operators' numbers read "-KAS-": they differ by the counter alone when saved in the
    // same second, so every counter must be drawn once.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(DISTINCT Faktur) FROM PenjualanGlobal")).toInt(), semua);
    // "PJL20230824-" is 12 characters long, so the four from the 13th on are the counter. All 40
    // must differ.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(DISTINCT substr(Faktur, 13, 4)) FROM PenjualanGlobal")).toInt(), semua);
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM FakturPenjualan")).toInt(), semua);
    // Every movement starts from the stock the one before left.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(DISTINCT StokBaru) FROM KeluarMasuk")).toInt(), semua);
    // Together with the count of distinct values above, the lowest balance of 60 shows an unbroken
    // chain from 99 down.
    QCOMPARE(db::scalar(QStringLiteral("SELECT min(CAST(StokBaru AS INTEGER)) FROM KeluarMasuk")).toInt(), 100 - semua);
}

// Two tills saving at once while a third process (a backup helper, the sqlite3 tool) opens the
// file with plain SQLite, reads and closes it again and again: that process never takes itself
// for the file's last user, so it never folds in and deletes the log the tills write into.
void TstPenjualanKasir::duaKasirDanPembacaLain()
{
    uji::DatabaseKasir base;
    // Fewer pieces than will be sold. The stock passes below zero and ends at 100 - 200 = -100,
    // which does not hinder the tills.
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 100);
    ModKoneksi::TutupKoneksi();
    const QString path = base.databasePath();
    const int perProses = 100;
    QList<QProcess *> proses;
    QStringList dilaporkan;
    const auto mulai = [&](int i) {
        auto *p = new QProcess(this);
        // stdout must carry the sale numbers alone, as every line that is not empty is counted as
        // a saved sale.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--pekerja"), path, QString::number(perProses), QStringLiteral("kasir%1").arg(i + 1),
                  QStringLiteral("--seperti-kasir")});
        proses << p;
    };
    // Takes complete lines only. A number that has arrived in part stays in the buffer of its
    // process until the rest comes.
    const auto ambilLaporan = [&] {
        for (QProcess *p : proses)
            while (p->canReadLine())
                if (const QByteArray baris = p->readLine().trimmed(); !baris.isEmpty())
                    dilaporkan << QString::fromUtf8(baris);
    };
    const auto berjalan = [&] {
        for (QProcess *p : proses)
            if (p->state() != QProcess::NotRunning)
                return true;
        return false;
    };
    // The second till starts while the first is saving, as a second copy is started at any
    // moment; meanwhile the other process opens and closes the file as fast as it can.
    mulai(0);
    int dibuka = 0;
    // Hides the function jam for the rest of this test. It limits the loop below to two minutes.
    QElapsedTimer jam;
    jam.start();
    // The second condition keeps the loop going should the first till end before the second was
    // started.
    while ((berjalan() || proses.size() < 2) && jam.elapsed() < 120000) {
        sqlite3 *lain = nullptr;
        // Opened without SQLITE_OPEN_CREATE, so a missing file is an error and not a new, empty
        // database.
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &lain, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(lain, 5000);
            // SQLite reads the file only when a statement needs it, so without this query the open
            // and close would hardly touch it.
            sqlite3_exec(lain, "SELECT count(*) FROM PenjualanGlobal", nullptr, nullptr, nullptr);
        }
        // Runs after a failed open as well, since SQLite may return a handle even then and it has
        // to be released. This close is the moment at which a last user would fold in the log.
        sqlite3_close(lain);
        ++dibuka;
        // No event loop runs here, so this short wait is also what lets QProcess take in output
        // and notice that a worker has ended.
        for (QProcess *p : proses)
            p->waitForReadyRead(2);
        ambilLaporan();
        // Ten reported sales show that the first till is in the middle of saving. If it has
        // already ended, the second is started anyway, or the loop would wait for nothing.
        if (proses.size() < 2 && (dilaporkan.size() >= 10 || !berjalan()))
            mulai(1);
    }
    // Guards against a run in which the outside reader hardly took part and the test would prove
    // nothing.
    QVERIFY(dibuka > 2);
    for (QProcess *p : proses) {
        // waitForFinished returns false for a process that has already ended, so the state is
        // asked first.
        QVERIFY(p->state() == QProcess::NotRunning || p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    // Collects what the workers wrote between the last round of the loop and their end.
    ambilLaporan();
    const int semua = 2 * perProses;
    QCOMPARE(dilaporkan.size(), semua);
    QCOMPARE(QSet<QString>(dilaporkan.begin(), dilaporkan.end()).size(), semua); // every number drawn once
    base.reopen();
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // A till prints a number only after its save has returned. The 200 reported sales must
    // therefore all be in the file, each exactly once as the loop below checks.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PenjualanGlobal")).toInt(), semua);
    for (const QString &faktur : dilaporkan)
        QVERIFY2(db::scalar(QStringLiteral("SELECT count(*) FROM PenjualanGlobal WHERE Faktur = ?"), {faktur}).toInt() == 1,
                 qPrintable(faktur));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QString::number(100 - semua));
}

// The sale, the hold and the resume check the till's right themselves, whoever calls them.
void TstPenjualanKasir::hakDitolak()
{
    uji::DatabaseKasir base;
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    // This operator has a right of the sales menu, but not PenjualanA, the one the till asks for.
    uji::tambahOperator(QStringLiteral("tamu"), {QStringLiteral("penjualanB")});
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");
    // A complete sale, paid with 2000 for 1500, so that the missing right is the only ground for a
    // refusal.
    const DataPenjualan d = jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000"));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PenjualanKasir::simpan(d));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PenjualanTertunda::tahan(d));
    // No held sale "X" exists. The refusal must still be about the right, so the right is checked
    // before the sale is looked up.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PenjualanTertunda::lanjutkan(QStringLiteral("X"), QStringLiteral("tamu")));
    for (const char *tabel : {"FakturPenjualan", "KeluarMasuk", "PenjualanGlobal", "PendingPenjualanGlobal"})
        QVERIFY2(uji::jumlahBaris(QLatin1String(tabel)) == 0, tabel);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    // That simpan throws is shown above; this second call looks at which right the exception
    // names.
    try {
        PenjualanKasir::simpan(d);
    } catch (const Hak::Ditolak &e) {
        QCOMPARE(e.hak(), Hak::PenjualanA);
        QVERIFY(!e.pesan().isEmpty());
    }
}

int main(int argc, char *argv[])
{
    // pekerja reads the file, the number of sales and the operator from the arguments 2 to 4,
    // hence at least five. It makes its own QCoreApplication, of which a process may have only
    // one, so the choice comes before the one below.
    if (argc >= 5 && qstrcmp(argv[1], "--pekerja") == 0)
        return pekerja(argc, argv);
    QCoreApplication app(argc, argv);
    TstPenjualanKasir test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_penjualankasir.moc"
