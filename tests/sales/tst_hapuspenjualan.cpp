// Cancelling a stored sale: a cash and a credit sale saved through the till's posting and then
// cancelled (every row of the tables it touches checked), the exact quantity back into stock, the
// lines of one item, an item gone, a long sale, numbers that name no single sale, the sale's own
// cash row only, another sale whose number differs only in letter case or blanks left whole, two
// copies cancelling one sale on two connections, the right, and a failure midway that changes
// nothing.
#include "../till/DataUji.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/PenulisBaris.h"
#include "sales/HapusPenjualan.h"
#include "support/TestSupport.h"
#include "till/PenjualanKasir.h"

#include <QtTest>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::semuaBaris;

// The customer of the till-made sales. toko() writes these same fields to the database, so the
// sale and the stored customer agree, and Budi.kode also links the receivables written by hand in
// penjualanLainUtuh().
const uji::Pelanggan Budi{QStringLiteral("PLG0000001"), QStringLiteral("Budi Santoso"), QStringLiteral("Jl. Mawar 1"),
                          QStringLiteral("0812"), QStringLiteral("GOLD")};

// The sale is saved on 24 August 2023 and cancelled two days later.
const QDateTime Batal(QDate(2023, 8, 26), QTime(9, 30, 15));
// Both texts are derived from Batal and must change along with it. A movement row holds the day
// with its time set to zero in Tanggal and the full moment in Waktu.
const QString TanggalBatal = QStringLiteral("2023-08-26 00:00:00"), WaktuBatal = QStringLiteral("2023-08-26 09:30:15");

// Stocks the shop with the figures the tests count from: 10 of ABC and 3 of XYZ. A till sale of 2
// and 3 brings them to 8 and 0, so a cancel has to end at 10 and 3 again.
void toko()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), 12000, 12345, 3, 2.5,
                      QStringLiteral("BTL"));
    // The customer already owes 5000 before any sale. Starting above zero shows that a cancel
    // subtracts from the balance and does not simply clear it.
    uji::tambahPelanggan(Budi.kode, Budi.nama, Budi.alamat, Budi.telpon, Budi.level, QStringLiteral("5000"));
}

// Grants or withdraws the right a cancel asks for, stored as the text True or False. It is an
// UPDATE, so the database must be built first and must already hold the kasir row; without that
// row it would change nothing and raise no error.
void berhak(bool b3 = true)
{
    db::execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = ? WHERE Nama = 'kasir'"),
                {b3 ? QStringLiteral("True") : QStringLiteral("False")});
}

// Every row of the tables a cancel may touch, and of those it must leave alone.
QMap<QString, QList<Baris>> potret()
{
    // Maps each table name to its full rows, so comparing two snapshots catches a changed value as
    // well as a row added, removed or moved. A table that a cancel newly comes to write must be
    // added to this list, or changes in it go unnoticed.
    QMap<QString, QList<Baris>> p;
    for (const char *t : {"MASTERBARANG", "KeluarMasuk", "Kas", "Piutang", "MASTERPELANGGAN", "PenjualanGlobal",
                          "PenjualanDetail", "BayarPiutang", "RatingBarang", "FakturPenjualan"})
        p.insert(QLatin1String(t), semuaBaris(QLatin1String(t)));
    return p;
}

// The movement row of a cancelled line.
QMap<QString, QString> gerakBatal(const QString &faktur, const QString &kode, const QString &nama, const QString &masuk,
                                  const QString &lama, const QString &baru)
{
    // Expected values are given as text by column name. The caller supplies the stock before and
    // after, which must differ by the quantity taken in: 2 into a stock of 8 gives 10. Keluar is 0
    // because a cancel moves goods inward only.
    return {{"Faktur", faktur},  {"Tanggal", TanggalBatal}, {"Waktu", WaktuBatal}, {"Kode", kode},
            {"Nama", nama},      {"Masuk", masuk},          {"Keluar", "0"},       {"StokLama", lama},
            {"StokBaru", baru},  {"Operator", "kasir"},     {"Status", "Masuk"},
            {"Keterangan", "Hapus Penjualan (Cancel Transaksi Penjualan)"}};
}

// A stored sale written straight into the two tables: one header, a line per (code, name, qty).
void simpanLangsung(const QString &faktur, const QList<std::tuple<QString, QString, QString>> &baris)
{
    // Writes no stock change, movement, cash row or receivable, unlike a sale saved through the
    // till. A cancel therefore lifts the stock above its starting figure: 10 and a line of 2 end
    // at 12. Calling it twice with one number gives two headers, which nomorBukanSatuPenjualan()
    // relies on. The total of 1000 is fixed and does not follow from the lines.
    posting::tambah(QStringLiteral("PenjualanGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), QDate(2023, 8, 24)},
                                                        {QStringLiteral("TunaiKredit"), QStringLiteral("TUNAI")},
                                                        {QStringLiteral("GrandTotal"), QStringLiteral("1000")}});
    // The values given to tulis() below must stand in the same order as these columns. Quantities
    // are passed as text, so 1.5 or 0.25 reaches the writer without going through a floating-point
    // number here.
    posting::PenulisBaris w(QStringLiteral("PenjualanDetail"),
                            {QStringLiteral("Faktur"), QStringLiteral("Kode"), QStringLiteral("Nama"),
                             QStringLiteral("Jumlah")});
    for (const auto &[kode, nama, jumlah] : baris)
        w.tulis({faktur, kode, nama, jumlah});
}

} // namespace

// Each test builds its own DatabaseKasir and fills it, so none depends on rows another has left or
// on the order they run in. Results are checked twice: in the Hasil that batalkan() returns and in
// the tables themselves.
class TstHapusPenjualan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and again for each data row of a data-driven
    // one.
    void init()
    {
        // The reset comes first, so that the operator name set after it stands when the test
        // starts.
        testing::resetGlobals();
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        // Fixes the clock at the day of the sale. A test that checks the date of movement rows
        // moves it to Batal after the sale is stored and before it cancels.
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    }
    // Qt Test runs this after a failed test too, so the time fixed by one test does not carry over
    // into the next.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void penjualanTunai();
    void penjualanKredit();
    void jumlahPecahanTepat();
    void satuBarangDuaBarisDanBarangHilang();
    void enamRatusBaris();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row added there. Renaming one of the two without the other breaks the pair.
    void nomorBukanSatuPenjualan_data();
    void nomorBukanSatuPenjualan();
    void hanyaBarisKasPenjualan();
    void penjualanLainUtuh_data();
    void penjualanLainUtuh();
    void duaKomputerSatuPenjualan();
    void hakDitolak();
    void gagalDiTengah_data();
    void gagalDiTengah();
    void barisDaftar();
};

// The full path of a cash sale: save, snapshot, move the clock, cancel, then compare each table
// with the snapshot. Header and lines are deleted, while the cash row stays with its amounts at
// zero, so the number can still be found in the cash book.
void TstHapusPenjualan::penjualanTunai()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    const DataPenjualan d = uji::jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")}, QStringLiteral("TUNAI"),
                                      QStringLiteral("50000"), Budi);
    const QString F = PenjualanKasir::simpan(d).faktur;
    // Taken after the sale and before the cancel, so it already holds the sale's own two movements
    // and its single cash row.
    const QMap<QString, QList<Baris>> sebelum = potret();
    QCOMPARE(sebelum.value("Kas").size(), 1);

    // The clock has to move before batalkan() runs, since the expected movement rows carry the day
    // and time of the cancel and not those of the sale.
    Tanggal::aturSekarangUntukUji(Batal);
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(F, QStringLiteral("kasir"));
    QCOMPARE(int(h.penjualan), int(HapusPenjualan::Penjualan::Satu));
    QCOMPARE(h.barisStok, 2);
    QVERIFY(h.kas);
    QVERIFY(!h.piutang);
    QVERIFY(h.kepala);
    QCOMPARE(h.detail, 2);

    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("3"));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    // Two rows from the sale and two from the cancel.
    QCOMPARE(gerak.size(), 4);
    // The sale's own movements stay; one "Masuk" row per line follows them.
    QCOMPARE(gerak.mid(0, 2), sebelum.value("KeluarMasuk"));
    // Stock 10 less the 2 sold is 8, and the cancel leads from 8 back to 10. For XYZ the sale took
    // all 3, so its row starts at 0.
    cocokkan(gerak.at(2), gerakBatal(F, "ABC", "Sabun Mandi", "2", "8", "10"), "KeluarMasuk");
    cocokkan(gerak.at(3), gerakBatal(F, "XYZ", "Minyak Goreng 2L", "3", "0", "3"), "KeluarMasuk");

    // The cash row: both amounts 0 and the remark; everything else as it was.
    Baris kas = sebelum.value("Kas").at(0);
    kas.insert("Pemasukan", "0");
    kas.insert("Pengeluaran", "0");
    kas.insert("Keterangan", posting::KeteranganDibatalkan);
    const QList<Baris> kasSesudah = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kasSesudah.size(), 1);
    // Walks the columns of the expected row and compares them as text, because the zeros put in
    // above are text while the table may give back a number.
    for (auto it = kas.cbegin(); it != kas.cend(); ++it)
        QCOMPARE(kasSesudah.at(0).value(it.key()).toString(), it.value().toString());

    // A cash sale has no receivable, and cancelling it must not create one.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Piutang")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 0);
    // The customer's balance and ratings, the item ratings and the day's counter stay.
    for (const char *t : {"MASTERPELANGGAN", "RatingBarang", "FakturPenjualan"})
        QCOMPARE(semuaBaris(QLatin1String(t)), sebelum.value(QLatin1String(t)));
}

// The full path of a credit sale, with part of the debt paid between sale and cancel. That
// separates the amount still open, which the cancel takes off the customer's balance, from the
// amount of the sale.
void TstHapusPenjualan::penjualanKredit()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    // Four at 1500 make the 6000 checked below. Nothing is paid at the till, so the sale leaves a
    // receivable and no cash row.
    const DataPenjualan d = uji::jual({QStringLiteral("4*ABC")}, QStringLiteral("2 Minggu"), QString(), Budi,
                                      QStringLiteral("14"));
    const QString F = PenjualanKasir::simpan(d).faktur;
    QCOMPARE(d.grandTotal, QStringLiteral("6000"));
    // The 5000 owed before plus the 6000 of this sale.
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("SaldoPiutang").toString(), QStringLiteral("11000"));
    // One instalment of 1,500 was paid since, with its cash row.
    db::execute(QStringLiteral("UPDATE Piutang SET PiutangDibayar = '1500', Piutang = '4500'"));
    // The balance has to drop by the same 1500 as the receivable, from 11000 to 9500, or the
    // fixture would describe a state that payments do not produce.
    db::execute(QStringLiteral("UPDATE MASTERPELANGGAN SET SaldoPiutang = '9500'"));
    posting::tambah(QStringLiteral("BayarPiutang"), {{QStringLiteral("Faktur"), QStringLiteral("BPT-1")},
                                                     {QStringLiteral("FakturPiutang"), F},
                                                     {QStringLiteral("Tunai"), QStringLiteral("1500")}});
    // This cash row carries the payment's own number BPT-1 and not the sale's. The cancel must
    // therefore report no cash row of its own, and the money received stays in the cash book.
    posting::tulisKas(posting::barisPoster(posting::Poster::BayarPiutang, QStringLiteral("BPT-1"), QDate(2023, 8, 25), 1500,
                                           QStringLiteral("cicilan"), QStringLiteral("kasir")));
    // Taken after the instalment, so the comparisons below expect the paid amount and its cash row
    // to survive.
    const QMap<QString, QList<Baris>> sebelum = potret();

    Tanggal::aturSekarangUntukUji(Batal);
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(F, QStringLiteral("kasir"));
    QVERIFY(!h.kas);
    QVERIFY(h.piutang);
    QVERIFY(h.kepala);
    QCOMPARE(h.detail, 1);

    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    // Row 0 is the sale's own movement; the cancel's row follows it and leads from 6 back to 10.
    cocokkan(semuaBaris(QStringLiteral("KeluarMasuk")).at(1), gerakBatal(F, "ABC", "Sabun Mandi", "4", "6", "10"),
             "KeluarMasuk");
    // The receivable: nothing left to pay, the remark; the amount at first, what was paid, the
    // status and the term stay.
    Baris piutang = sebelum.value("Piutang").at(0);
    piutang.insert("Piutang", "0");
    piutang.insert("Keterangan", posting::KeteranganDibatalkan);
    const QList<Baris> piutangSesudah = semuaBaris(QStringLiteral("Piutang"));
    QCOMPARE(piutangSesudah.size(), 1);
    for (auto it = piutang.cbegin(); it != piutang.cend(); ++it)
        QCOMPARE(piutangSesudah.at(0).value(it.key()).toString(), it.value().toString());
    QCOMPARE(piutangSesudah.at(0).value("Status").toString(), posting::BelumLunas);
    // The customer owes what he owed before the sale; ratings stay.
    const Baris pelanggan = semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0);
    // The cancel takes off the 4500 still open: 9500 - 4500 = 5000. Taking off the whole 6000
    // would leave 3500 and count the paid instalment twice.
    QCOMPARE(pelanggan.value("SaldoPiutang").toString(), QStringLiteral("5000"));
    QCOMPARE(pelanggan.value("RatingTransaksi").toString(), QStringLiteral("1"));
    QCOMPARE(pelanggan.value("RatingAkumulasi").toString(), QStringLiteral("6000"));
    // The instalment and its cash row stay.
    QCOMPARE(semuaBaris(QStringLiteral("BayarPiutang")), sebelum.value("BayarPiutang"));
    QCOMPARE(semuaBaris(QStringLiteral("Kas")), sebelum.value("Kas"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 0);
}

// Quantities must be added without rounding or cutting to whole numbers. The lines are written
// directly, so the stock starts at its full figure: 3 + 1.5 = 4.5.
void TstHapusPenjualan::jumlahPecahanTepat()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("BRS"), QStringLiteral("Beras"), 9000, 11000, 3);
    // Big stock: a whole number beyond 32 bits goes back exactly as well.
    uji::tambahBarang(QStringLiteral("GUL"), QStringLiteral("Gula"), 9000, 11000, QStringLiteral("4294967296"));
    simpanLangsung(QStringLiteral("J-1"), {{"BRS", "Beras", "1.5"}, {"GUL", "Gula", "0.25"}});
    Tanggal::aturSekarangUntukUji(Batal);
    HapusPenjualan::batalkan(QStringLiteral("J-1"), QStringLiteral("kasir"));
    QCOMPARE(uji::stok(QStringLiteral("BRS")), QStringLiteral("4.5"));
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold. A sum
    // made in that type would lose the whole part, and one cut to an integer would lose the
    // quarter.
    QCOMPARE(uji::stok(QStringLiteral("GUL")), QStringLiteral("4294967296.25"));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    cocokkan(gerak.at(0), gerakBatal("J-1", "BRS", "Beras", "1.5", "3", "4.5"), "KeluarMasuk");
    cocokkan(gerak.at(1), gerakBatal("J-1", "GUL", "Gula", "0.25", "4294967296", "4294967296.25"), "KeluarMasuk");
}

// One item on two lines with a vanished item between them. The line without an item must not stop
// the cancel or keep the later line from going back into stock.
void TstHapusPenjualan::satuBarangDuaBarisDanBarangHilang()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    // Blanks around the stored code and name, as an old line may hold them.
    simpanLangsung(QStringLiteral("J-2"),
                   {{"ABC", "Sabun", "2"}, {"HILANG", "Barang lama", "5"}, {" ABC ", "Sabun ", "3"}});
    Tanggal::aturSekarangUntukUji(Batal);
    // The number typed with blanks around it and in small letters: the rows carry the stored one.
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(QStringLiteral("  j-2 "), QStringLiteral("kasir"));
    // The two counts differ on purpose: barisStok counts lines whose goods went back, detail
    // counts lines deleted. The line of HILANG is deleted, but there is no item to give its 5 back
    // to.
    QCOMPARE(h.barisStok, 2);
    QCOMPARE(h.detail, 3);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("15"));
    // The item gone takes nothing back and logs nothing; the second line of ABC starts where the
    // first ended.
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 2);
    // The rows run 10 to 12 and then 12 to 15. If both lines started from the stock read at the
    // beginning, the second would show 10 to 13 and the first quantity would be lost.
    cocokkan(gerak.at(0), gerakBatal("J-2", "ABC", "Sabun", "2", "10", "12"), "KeluarMasuk");
    cocokkan(gerak.at(1), gerakBatal("J-2", "ABC", "Sabun", "3", "12", "15"), "KeluarMasuk");
}

// A long sale must go back whole. With the stock starting at 0 and one piece per line, the final
// stock equals the number of lines taken in, so a line skipped or taken twice shows up at once.
void TstHapusPenjualan::enamRatusBaris()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 0);
    QList<std::tuple<QString, QString, QString>> baris;
    for (int i = 0; i < 600; ++i)
        baris.append({QStringLiteral("ABC"), QStringLiteral("Sabun"), QStringLiteral("1")});
    simpanLangsung(QStringLiteral("J-600"), baris);
    // A second sale of the same item, there to show that the delete is bound to the number and not
    // to the item.
    simpanLangsung(QStringLiteral("J-LAIN"), {{"ABC", "Sabun", "1"}});
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(QStringLiteral("J-600"), QStringLiteral("kasir"));
    QCOMPARE(h.detail, 600);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("600"));
    // Together with the count of the whole table below, this proves that the 600 lines are gone
    // and that the one line left belongs to J-LAIN.
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM PenjualanDetail WHERE Faktur = 'J-600'")).toInt(), 0);
    // Another sale's lines stay.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanDetail")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
}

// The outcome is carried as an int, and the test casts the enum the same way before comparing.
// Column names and types here must match the QFETCH lines of the test.
void TstHapusPenjualan::nomorBukanSatuPenjualan_data()
{
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<int>("hasil");
    using P = HapusPenjualan::Penjualan;
    QTest::newRow("empty") << "" << int(P::TidakAda);
    QTest::newRow("blanks only") << "   " << int(P::TidakAda);
    QTest::newRow("a purchase's number") << "PBL-7" << int(P::TidakAda);
    QTest::newRow("a manual cash entry's number") << "KAS-3" << int(P::TidakAda);
    // Read as a pattern, this text would match J-1 and J-2X, both stored by the test. It has to be
    // taken literally, and no sale bears it.
    QTest::newRow("a wildcard") << "J-%" << int(P::TidakAda);
    // With two headers there is no telling which sale is meant, so the cancel reports Ganda and
    // touches neither.
    QTest::newRow("two headers carry it") << "J-2X" << int(P::Ganda);
}

// periksa() and batalkan() must give the same verdict for a number, and in each of these cases the
// cancel must leave the tables as they were.
void TstHapusPenjualan::nomorBukanSatuPenjualan()
{
    QFETCH(QString, faktur);
    QFETCH(int, hasil);
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    simpanLangsung(QStringLiteral("J-1"), {{"ABC", "Sabun", "1"}});
    simpanLangsung(QStringLiteral("J-2X"), {{"ABC", "Sabun", "1"}});
    simpanLangsung(QStringLiteral("J-2X"), {{"ABC", "Sabun", "2"}});
    // The purchase has a header, a line and a cash row under its number, so a lookup reaching
    // beyond the sales tables would find something to cancel.
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("PBL-7")}});
    posting::tambah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Faktur"), QStringLiteral("PBL-7")},
                                                        {QStringLiteral("Kode"), QStringLiteral("ABC")},
                                                        {QStringLiteral("Jumlah"), QStringLiteral("4")}});
    posting::tulisKas(posting::barisPoster(posting::Poster::Pembelian, QStringLiteral("PBL-7"), QDate(2023, 8, 24), 4000,
                                           QStringLiteral("beli"), QStringLiteral("kasir")));
    // An entry filled in field by field, without barisPoster(), with 500 as money coming in.
    posting::BarisKas manual{QStringLiteral("KAS-3"), QDate(2023, 8, 24), QStringLiteral("Lain-lain"), 500, 0,
                             QStringLiteral("masuk"), QStringLiteral("kasir"), std::nullopt, posting::Pemasukan};
    posting::tulisKas(manual);
    const QMap<QString, QList<Baris>> sebelum = potret();
    QCOMPARE(int(HapusPenjualan::periksa(faktur)), hasil);
    QCOMPARE(int(HapusPenjualan::batalkan(faktur, QStringLiteral("kasir")).penjualan), hasil);
    QCOMPARE(potret(), sebelum);
    // The purchase tables are not part of potret(), so the header is counted separately.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 1);
}

// Two cash rows share one number, which means the number alone does not identify the sale's row.
// Only the row written for Poster::Penjualan may be zeroed.
void TstHapusPenjualan::hanyaBarisKasPenjualan()
{
    uji::DatabaseKasir base;
    berhak();
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    simpanLangsung(QStringLiteral("J-1"), {{"ABC", "Sabun", "1"}});
    // A manual entry written earlier under the same number, then the sale's own row.
    posting::tulisKas({QStringLiteral("J-1"), QDate(2023, 8, 24), QStringLiteral("Lain-lain"), 700, 0,
                       QStringLiteral("titipan"), QStringLiteral("kasir"), std::nullopt, posting::Pemasukan});
    posting::tulisKas(posting::barisPoster(posting::Poster::Penjualan, QStringLiteral("J-1"), QDate(2023, 8, 24), 1000,
                                           QStringLiteral("jual"), QStringLiteral("kasir")));
    QVERIFY(HapusPenjualan::batalkan(QStringLiteral("J-1"), QStringLiteral("kasir")).kas);
    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    // The rows come back in the order they were written: the manual entry first with its 700
    // intact, then the sale's row with its amount at 0.
    QCOMPARE(kas.at(0).value("Pemasukan").toString(), QStringLiteral("700"));
    QCOMPARE(kas.at(0).value("Keterangan").toString(), QStringLiteral("titipan"));
    QCOMPARE(kas.at(1).value("Pemasukan").toString(), QStringLiteral("0"));
    QCOMPARE(kas.at(1).value("Keterangan").toString(), posting::KeteranganDibatalkan);
}

// Another sale whose number a cancel could mistake for this one's keeps its header, lines,
// cash row, receivable and stock; this one is cancelled whole and alone listed.
void TstHapusPenjualan::penjualanLainUtuh_data()
{
    QTest::addColumn<QString>("batal");
    QTest::addColumn<QString>("lain");
    QTest::newRow("letter case") << "J-1" << "j-1";
    QTest::newRow("a trailing blank") << "J-1" << "J-1 ";
    QTest::newRow("a leading blank") << "J-1" << " J-1";
    // In an SQL LIKE pattern an underscore stands for one character and a percent sign for a run
    // of them, so J_1 would also match JX1, and J% would match J-1.
    QTest::newRow("an underscore a pattern would match") << "J_1" << "JX1";
    QTest::newRow("a percent sign a pattern would match") << "J%" << "J-1";
}

// A number typed with blanks or in another letter case still finds its sale, as
// satuBarangDuaBarisDanBarangHilang() shows with j-2. When two stored numbers differ only in that
// way, the exact one must win.
void TstHapusPenjualan::penjualanLainUtuh()
{
    QFETCH(QString, batal);
    QFETCH(QString, lain);
    uji::DatabaseKasir base;
    toko();
    berhak();
    // The other sale's rows come first, where a lookup by a loose number would stop.
    simpanLangsung(lain, {{"XYZ", "Minyak Goreng 2L", "1"}});
    simpanLangsung(batal, {{"ABC", "Sabun Mandi", "2"}});
    // Both sales get a cash row and a receivable of 300 for the same customer, so a loose match in
    // either table would show up in the other sale's rows or in the customer's balance.
    for (const QString &f : {lain, batal}) {
        posting::tulisKas(posting::barisPoster(posting::Poster::Penjualan, f, QDate(2023, 8, 24), 1000,
                                               QStringLiteral("jual"), QStringLiteral("kasir")));
        posting::tambah(QStringLiteral("Piutang"), {{QStringLiteral("Faktur"), f},
                                                    {QStringLiteral("PelangganKode"), Budi.kode},
                                                    {QStringLiteral("Piutang"), QStringLiteral("300")}});
    }
    // Picks the other sale's rows by comparing strings here and not in SQL, so letter case and
    // blanks count in full and the check does not lean on the kind of matching it is meant to
    // test.
    const auto milikLain = [&lain] {
        QMap<QString, QList<Baris>> p;
        for (const char *t : {"PenjualanGlobal", "PenjualanDetail", "Kas", "Piutang"}) {
            QList<Baris> baris;
            for (const Baris &b : semuaBaris(QLatin1String(t)))
                if (b.value(QStringLiteral("Faktur")).toString() == lain)
                    baris << b;
            p.insert(QLatin1String(t), baris);
        }
        return p;
    };
    const auto sebelum = milikLain();
    // Guards the comparison further down: if the filter found nothing, two empty results would be
    // equal and the test would pass without proving anything.
    QCOMPARE(sebelum.value("PenjualanDetail").size(), 1);
    // The list shown to the user must follow the same exact match as the cancel; a loose one would
    // list the other sale's XYZ line too.
    QCOMPARE(HapusPenjualan::baris(batal).size(), 1);
    QCOMPARE(HapusPenjualan::baris(batal).at(0).at(HapusPenjualan::KolKode), QStringLiteral("ABC"));

    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(batal, QStringLiteral("kasir"));
    QCOMPARE(int(h.penjualan), int(HapusPenjualan::Penjualan::Satu));
    QCOMPARE(h.barisStok, 1);
    QCOMPARE(h.detail, 1);
    QVERIFY(h.kas);
    QVERIFY(h.piutang);
    QCOMPARE(milikLain(), sebelum);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("12"));
    // The other sale holds one XYZ. A stock of 4 would mean its line had been taken back as well.
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("3"));
    // 5000 less this sale's 300. Had both receivables been cancelled, the balance would be 4400.
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("SaldoPiutang").toString(), QStringLiteral("4700"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PenjualanGlobal")), 1);
}

// Two copies cancel one sale, each on its own connection: the second is refused and changes
// nothing; the stock went back once, the balance came down once.
void TstHapusPenjualan::duaKomputerSatuPenjualan()
{
    uji::DatabaseKasir base;
    toko();
    berhak();
    // Sold on credit, so that a second cancel could do harm in two places: the stock would reach
    // 14 and the customer's balance would fall below the 5000 owed before.
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("4*ABC")}, QStringLiteral("2 Minggu"), QString(),
                                                       Budi, QStringLiteral("14")))
                          .faktur;
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("6"));
    // Both windows list the sale's lines and ask; the other copy's cancel lands first.
    QCOMPARE(HapusPenjualan::periksa(F), HapusPenjualan::Penjualan::Satu);
    {
        const QString nama = QStringLiteral("komputer-lain");
        // Opens the same database under its own connection name. The calls below are handed this
        // connection explicitly, while those without one stand for the first copy.
        const QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), nama);
        QCOMPARE(HapusPenjualan::periksa(F, lain), HapusPenjualan::Penjualan::Satu);
        QCOMPARE(int(HapusPenjualan::batalkan(F, QStringLiteral("kasir"), lain).penjualan),
                 int(HapusPenjualan::Penjualan::Satu));
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }
    // Taken between the two cancels, so it holds the state the first one left, which the second
    // must not change.
    const QMap<QString, QList<Baris>> sebelum = potret();
    const HapusPenjualan::Hasil h = HapusPenjualan::batalkan(F, QStringLiteral("kasir"));
    // The earlier check said Satu, but that answer is out of date by now. batalkan() has to look
    // for the header again itself, and the first cancel has deleted it.
    QCOMPARE(int(h.penjualan), int(HapusPenjualan::Penjualan::TidakAda));
    QCOMPARE(h.barisStok, 0);
    QVERIFY(!h.kas && !h.piutang && !h.kepala);
    QCOMPARE(potret(), sebelum);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(semuaBaris(QStringLiteral("MASTERPELANGGAN")).at(0).value("SaldoPiutang").toString(), QStringLiteral("5000"));
    // One row from the sale and one from the first cancel; a second return of the goods would have
    // added a third.
    QCOMPARE(semuaBaris(QStringLiteral("KeluarMasuk")).size(), 2);
}

// The snapshot is taken once and compared after both refusals, so neither attempt may leave a
// trace.
void TstHapusPenjualan::hakDitolak()
{
    uji::DatabaseKasir base;
    berhak(false);
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    simpanLangsung(QStringLiteral("J-1"), {{"ABC", "Sabun", "1"}});
    const QMap<QString, QList<Baris>> sebelum = potret();
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, HapusPenjualan::batalkan(QStringLiteral("J-1"), QStringLiteral("kasir")));
    // An operator unknown to the operator table is refused too.
    berhak();
    // kasir has the right back by now, so the second refusal comes from the name alone. The global
    // name and the argument are both changed to keep the two in step.
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, HapusPenjualan::batalkan(QStringLiteral("J-1"), QStringLiteral("tamu")));
    QCOMPARE(potret(), sebelum);
}

// Each row is the middle part of a CREATE TRIGGER statement and names the write that is to fail.
void TstHapusPenjualan::gagalDiTengah_data()
{
    QTest::addColumn<QString>("pemicu");
    // The line of 2 is taken in before this fails on the line of 3, so there is already work to
    // undo.
    QTest::newRow("a movement row") << "BEFORE INSERT ON KeluarMasuk WHEN NEW.Masuk = '3'";
    QTest::newRow("the receivable") << "BEFORE UPDATE ON Piutang";
    QTest::newRow("the customer's balance") << "BEFORE UPDATE ON MASTERPELANGGAN";
    QTest::newRow("the header") << "BEFORE DELETE ON PenjualanGlobal";
    // The condition lets the line of 2 be deleted and fails on the line of 3.
    QTest::newRow("the last line") << "BEFORE DELETE ON PenjualanDetail WHEN OLD.Jumlah = '3'";
}

// The cancel must be all or nothing. RAISE(ABORT) undoes only the statement that fired the
// trigger, so the equal snapshots show that the earlier steps were rolled back by the cancel
// itself.
void TstHapusPenjualan::gagalDiTengah()
{
    QFETCH(QString, pemicu);
    uji::DatabaseKasir base;
    toko();
    berhak();
    // A credit sale is needed here: with a cash sale there would be no receivable to update, and
    // the triggers on Piutang and MASTERPELANGGAN would not fire.
    const QString F = PenjualanKasir::simpan(uji::jual({QStringLiteral("2*ABC"), QStringLiteral("3*XYZ")},
                                                       QStringLiteral("1 Bulan"), QString(), Budi, QStringLiteral("30")))
                          .faktur;
    const QMap<QString, QList<Baris>> sebelum = potret();
    // Created after the sale is saved, because the till writes to some of the same tables and
    // would set the trigger off itself.
    db::execute(QStringLiteral("CREATE TRIGGER gagal ") + pemicu + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'rusak'); END"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, HapusPenjualan::batalkan(F, QStringLiteral("kasir")));
    QCOMPARE(potret(), sebelum);
}

// Checks how baris() turns stored values into display texts, from a line with untidy values and
// one with nearly all columns left out.
void TstHapusPenjualan::barisDaftar()
{
    uji::DatabaseKasir base;
    posting::tambah(QStringLiteral("PenjualanDetail"),
                    {{QStringLiteral("Faktur"), QStringLiteral("J-1")}, {QStringLiteral("Kode"), QStringLiteral(" ABC ")},
                     {QStringLiteral("Nama"), QStringLiteral("Sabun ")}, {QStringLiteral("Jumlah"), QStringLiteral("1.50")},
                     {QStringLiteral("Satuan"), QStringLiteral("PCS ")}, {QStringLiteral("HargaBeli"), QStringLiteral("1000")},
                     {QStringLiteral("HargaJual"), QStringLiteral("12500")}, {QStringLiteral("Diskon"), QString()},
                     {QStringLiteral("HargaBersih"), QStringLiteral("12500.00")},
                     {QStringLiteral("Total"), QStringLiteral("18750")}, {QStringLiteral("Laba"), QStringLiteral("17250x")}});
    // Only number and code are given. The missing name and quantity must come out as empty texts
    // and not as 0.
    posting::tambah(QStringLiteral("PenjualanDetail"), {{QStringLiteral("Faktur"), QStringLiteral("J-1")},
                                                        {QStringLiteral("Kode"), QStringLiteral("XYZ")}});
    const QList<QStringList> b = HapusPenjualan::baris(QStringLiteral(" J-1 "));
    QCOMPARE(b.size(), 2);
    // Trimmed texts; amounts as plain numbers (an empty one is 0, one without a value empty).
    QCOMPARE(b.at(0), (QStringList{"1", "ABC", "Sabun", "1.5", "PCS", "1000", "12500", "0", "12500", "18750", "17250"}));
    QCOMPARE(b.at(1).mid(0, 4), (QStringList{"2", "XYZ", "", ""}));
    // An unknown number gives an empty list and not an error.
    QCOMPARE(HapusPenjualan::baris(QStringLiteral("J-9")), QList<QStringList>{});
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TstHapusPenjualan)
#include "tst_hapuspenjualan.moc"
