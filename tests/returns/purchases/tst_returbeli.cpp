// The open purchase return and its posting: a return off a cash purchase and one off a credit
// purchase, both posted by the purchase entry's own save first, checked row by row in every table
// the posting writes, a second return of the same purchase seeing the first; a failure at the
// cash row leaving nothing written; the quantity checks, the split of cash and payable and its
// bounds, numbers typed with blanks, the refusals at the save, two copies returning one line (two
// connections: the second refused, nothing written), the save's own quantity rule and the typed
// numbers the codec refuses, and the return numbers drawn by two processes at once.
#include "../../purchasing/DataBeli.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/PenulisBaris.h"
#include "purchasing/PembelianKasir.h"
#include "returns/purchases/ReturBeli.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QtTest>

#include <cstdio>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::semuaBaris;

// The name the saves record as operator; init also makes it the logged-in user, so both sides
// agree unless a test swaps the user.
const QString Pemilik = QStringLiteral("pemilik");
const QDate Hari(2023, 8, 24);

// The tables whose rows must stay equal when a save is refused or fails. The counter table
// FakturReturBeli is not listed, so a drawn number does not show in a comparison.
const QStringList TabelRetur = {"MASTERBARANG", "MASTERSUPLIER", "KeluarMasuk", "Kas",
                                "Hutang", "PembelianGlobal", "PembelianDetail", "ReturBeliGlobal"};

// Takes whole rows, not counts, so that comparing two results also exposes a changed column in a
// row that was already there.
QMap<QString, QList<Baris>> potret()
{
    QMap<QString, QList<Baris>> p;
    for (const QString &t : TabelRetur)
        p.insert(t, semuaBaris(t));
    return p;
}

// A cash purchase INV-T: 3 Sabun at 1200, 2.5 Minyak at 800 (their new costs 1050 and 800).
void beliTunai()
{
    // The purchase goes through the real save, so stock, movement, cash and detail rows are as the
    // program writes them. With the stock init sets up, ABC goes 10 + 3 = 13 and XYZ 1 + 2.5 =
    // 3.5.
    PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("3"), QStringLiteral("1200")),
                                      uji::garis(QStringLiteral("XYZ"), QStringLiteral("2.5"), QStringLiteral("800"))},
                                     QStringLiteral("INV-T"), QStringLiteral("TUNAI"), QStringLiteral("10000")),
                           Pemilik);
}

// A credit purchase INV-K of "1 Minggu" from SUP1: 4 Sabun at 1000 (grand total 4000).
void beliKredit()
{
    // Terms, days and supplier are set after uji::beli has built the data, so AturHitungan runs
    // once more on the finished data before the save. SUP1 starts at 5000 and stands at 9000
    // afterwards.
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral("1000"))},
                                QStringLiteral("INV-K"), QStringLiteral("1 Minggu"));
    p.hari = QStringLiteral("7");
    p.suplierKode = QStringLiteral("SUP1");
    p.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    PembelianKasir::simpan(HitungBeli::AturHitungan(p), Pemilik);
}

// A line entered as the window enters it: the code looked up, the quantity typed and checked.
bool masukkan(DataReturBeli &r, const QString &kode, const QString &jumlah, QString *pesan = nullptr)
{
    // The order matters: the lookup fills the price and unit that the quantity step and the check
    // work with. A refused entry leaves the list of lines as it was, and pesan is filled in either
    // case, with an empty text on acceptance.
    ReturBeli::aturKode(r, kode);
    ReturBeli::aturJumlah(r, jumlah);
    const ReturBeli::PeriksaJumlah p = ReturBeli::periksaJumlah(r);
    if (pesan)
        *pesan = p.pesan;
    if (p.diterima)
        ReturBeli::tambahBaris(r);
    return p.diterima;
}

DataReturBeli retur(const QString &faktur, const QString &noRetur = QStringLiteral("RTB0000001"))
{
    // The purchase must be saved before this call, because aturFaktur reads its lines here. The
    // object keeps what it read, so one built before another return is posted still shows the old
    // quantities; several tests rely on that.
    DataReturBeli r = ReturBeli::baru(Hari, QStringLiteral("KECIL"));
    r.noRetur = noRetur;
    ReturBeli::aturFaktur(r, faktur);
    return r;
}

QString kolom(const QString &tabel, const QString &kolom, int baris = 0)
{
    // Compares as text, so the stored form counts: "2" and not "2.0". The row must exist, since
    // at() does not accept an index past the end.
    return semuaBaris(tabel).at(baris).value(kolom).toString();
}

// The same return built by a copy on its own connection: the invoice and one line.
DataReturBeli returDi(const QSqlDatabase &db, const QString &faktur, const QString &kode, const QString &jumlah,
                      const QString &noRetur)
{
    // Follows the steps of retur and masukkan, with the connection passed to each call that reads
    // the purchase. Missing it on one of them would read through the default connection and spoil
    // the two-copy case.
    DataReturBeli r = ReturBeli::baru(Hari, QStringLiteral("KECIL"));
    r.noRetur = noRetur;
    ReturBeli::aturFaktur(r, faktur, db);
    ReturBeli::aturKode(r, kode, db);
    ReturBeli::aturJumlah(r, jumlah);
    // QVERIFY cannot be used in a function that returns a value, so a refused entry aborts the run
    // with its code and quantity.
    if (!ReturBeli::periksaJumlah(r, db).diterima)
        qFatal("entry refused: %s %s", qPrintable(kode), qPrintable(jumlah));
    ReturBeli::tambahBaris(r);
    return r;
}

// Run as a second copy of the program: draws `n` return numbers and prints them.
int penarik(int argc, char **argv)
{
    // The child makes its own application object, which Qt needs for its arguments and database
    // plugins. Argument 2 is the database path and argument 3 the count; main has checked that
    // both are present.
    QCoreApplication app(argc, argv);
    ModVariableGlobal::LokasiDatabase = app.arguments().at(2);
    const int n = app.arguments().at(3).toInt();
    // An exception must not leave the process unreported: its text goes to stderr and the exit
    // code becomes 1, while stdout carries nothing but numbers, one on a line, for the parent to
    // split.
    try {
        ModKoneksi::BukaKoneksi();
        for (int i = 0; i < n; ++i)
            std::printf("%s\n", qPrintable(ReturBeli::tarikNomor()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

// Qt Test runs init and cleanup around each slot and each data row, so every case starts from the
// same fresh database. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class TstReturBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void returPembelianTunai();
    void returPembelianKredit();
    void gagalDiKasTidakMenulisApaPun_data();
    void gagalDiKasTidakMenulisApaPun();
    void periksaJumlah_data();
    void periksaJumlah();
    void kodeAwalanKodeLain();
    void pembagianTunaiHutang_data();
    void pembagianTunaiHutang();
    void batasTunai_data();
    void batasTunai();
    void nomorDenganSpasi();
    void penolakanSaatSimpan();
    void duaSalinanSatuBaris();
    void aturanJumlahDiLayanan_data();
    void aturanJumlahDiLayanan();
    void kotakUangTakTerbaca_data();
    void kotakUangTakTerbaca();
    void nomorRetur_data();
    void nomorRetur();
    void nomorDariDuaProses();

private:
    // Owned here: made in init and deleted in cleanup. Its path is also how a second connection
    // and the child processes reach the same database.
    uji::DatabaseBeli *m_db = nullptr;
};

void TstReturBeli::init()
{
    // The reset comes before the user name is set, so the name that counts is the one given here.
    // The user and the fixed clock are both in place before the tests save anything.
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = Pemilik;
    // The clock is fixed at 14:05:33 so that the movement row's Waktu can be compared exactly,
    // while the Tanggal columns carry the same day at 00:00:00.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    // The save of a return needs more than pembelianA: the refusal test gives a second user that
    // right alone and expects Hak::Ditolak.
    uji::tambahOperator(Pemilik, {QStringLiteral("pembelianA"), QStringLiteral("pembelianC")});
    // The starting figures behind the expected values: 10 Sabun at cost 1000, 1 Minyak at cost 800
    // and a supplier balance of 5000.
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), 800, 900, 1, QVariant(),
                      QStringLiteral("BTL"));
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"), 5000);
}

void TstReturBeli::cleanup()
{
    // The pointer is not cleared; the next init overwrites it before it is used again.
    delete m_db;
    Tanggal::aturSekarangUntukUji(QDateTime());
}

// Follows one cash purchase through two returns. The first checks the rows column by column, the
// second shows that quantities and values add up across returns.
void TstReturBeli::returPembelianTunai()
{
    beliTunai();
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("13"));
    // The purchase names no supplier, so the supplier rows are kept to prove that the return
    // leaves them alone.
    const QList<Baris> suplierSebelum = semuaBaris(QStringLiteral("MASTERSUPLIER"));
    // The purchase has already written movement and cash rows. The counts taken here separate them
    // from the return's rows, and gerakanSebelum doubles as the index of the first new movement.
    const qint64 gerakanSebelum = uji::jumlahBaris(QStringLiteral("KeluarMasuk"));
    const qint64 kasSebelum = uji::jumlahBaris(QStringLiteral("Kas"));

    DataReturBeli r = retur(QStringLiteral("INV-T"));
    QCOMPARE(r.tunaiKredit, QStringLiteral("TUNAI"));
    // The purchase date comes from the test data and differs from the return's own 24 August, so
    // mixing up the two dates would show.
    QCOMPARE(r.tanggalPembelian, QStringLiteral("20-08-2023"));
    QCOMPARE(r.pembelian.size(), 2);
    // The second argument is the row number shown in the first cell. The cells from the fourth on
    // are quantity 2.5, unit, contents 1, total contents 2.5, price 800 and value 2.5 x 800 =
    // 2000.
    QCOMPARE(ReturBeli::selPembelian(r.pembelian.at(1), 2),
             (QStringList{"2", "XYZ", "Minyak Goreng 2L", "2.5", "BTL", "1", "2.5", "800", "2000"}));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("2")));
    QVERIFY(masukkan(r, QStringLiteral("XYZ"), QStringLiteral("1.5")));
    // The line is valued at 1046, not at the 1200 typed on the purchase: 2 x 1046 = 2092. With 1.5
    // x 800 = 1200 for the second line the return comes to 3292.
    QCOMPARE(r.baris.at(0).sel(),
             (QStringList{"1.", "ABC", "Sabun Mandi", "2", "PCS", "1", "2", "1046", "2092"}));
    QCOMPARE(r.baris.at(1).total, 1200.0);
    QCOMPARE(r.subTotal, QStringLiteral("3292"));
    QCOMPARE(r.tunai, QStringLiteral("3292")); // a cash purchase takes the value back in cash
    // The payable box stays empty rather than "0", which is how a cash purchase differs from a
    // credit one with nothing cut.
    QCOMPARE(r.hutang, QString());

    const ReturBeli::Hasil h = ReturBeli::simpan(r, Pemilik);
    // The enum is cast to int so that a failed comparison prints both values.
    QCOMPARE(int(h.cek), int(ReturBeli::Cek::Lengkap));
    QVERIFY(h.kas);
    QVERIFY(!h.hutang);

    // 13 held after the purchase less the 2 returned.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("11"));
    QCOMPARE(uji::stok(QStringLiteral("XYZ")), QStringLiteral("2")); // 3.5 - 1.5, exactly
    const QList<Baris> gerakan = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerakan.size(), gerakanSebelum + 2);
    // The movement is filed under the purchase number, not the return number, which the cash row
    // uses instead. Masuk is 0 and Keluar 2, taking the stock from 13 to 11.
    cocokkan(gerakan.at(gerakanSebelum),
             {{"Faktur", "INV-T"}, {"Tanggal", "2023-08-24 00:00:00"}, {"Waktu", "2023-08-24 14:05:33"},
              {"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Masuk", "0"}, {"Keluar", "2"}, {"StokLama", "13"},
              {"StokBaru", "11"}, {"Operator", "pemilik"}, {"Status", "Keluar"}, {"Keterangan", "Retur Pembelian"}},
             "KeluarMasuk");
    QCOMPARE(gerakan.last().value("Keluar").toString(), QStringLiteral("1.5"));
    QCOMPARE(gerakan.last().value("StokBaru").toString(), QStringLiteral("2"));
    QCOMPARE(semuaBaris(QStringLiteral("MASTERSUPLIER")), suplierSebelum);
    // The header of the purchase collects the value returned so far; the second return below adds
    // to this figure.
    QCOMPARE(kolom(QStringLiteral("PembelianGlobal"), QStringLiteral("ReturRp")), QStringLiteral("3292"));
    // The purchase line itself is lowered and the returned quantity kept beside it, so the two add
    // up to what was bought: 1 + 2 = 3 for ABC and 1 + 1.5 = 2.5 for XYZ.
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah"), 0), QStringLiteral("1"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur"), 0), QStringLiteral("2"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah"), 1), QStringLiteral("1"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur"), 1), QStringLiteral("1.5"));
    const QList<Baris> kepala = semuaBaris(QStringLiteral("ReturBeliGlobal"));
    QCOMPARE(kepala.size(), 1);
    // For a cash purchase TotalMengurangiHutang holds the words "non Hutang" instead of a number,
    // so a reader of this column must expect text.
    cocokkan(kepala.at(0),
             {{"NoRetur", "RTB0000001"}, {"Faktur", "INV-T"}, {"Tanggal", "2023-08-24 00:00:00"}, {"SuplierKode", ""},
              {"SuplierNama", ""}, {"TotalNilaiRetur", "3292"}, {"TotalDibayar", "3292"},
              {"TotalMengurangiHutang", "non Hutang"}, {"Operator", "pemilik"}},
             "ReturBeliGlobal");
    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), kasSebelum + 1);
    // The cash row is filed under the return number, and its note names both the purchase and the
    // return.
    cocokkan(kas.last(),
             {{"Faktur", "RTB0000001"}, {"Tanggal", "2023-08-24 00:00:00"}, {"Kategori", "Retur Pembelian"},
              {"Pemasukan", "3292"}, {"Pengeluaran", "0"},
              {"Keterangan", "Retur dari Pembelian: INV-T #No Retur=RTB0000001"}, {"Operator", "pemilik"},
              {"Status", "Pemasukan"}, {"PemasukanPengeluaran", "Pemasukan"}},
             "Kas");
    // The cash purchase left no payable row, and its return must not create one.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Hutang")), 0);

    // The second return of the purchase sees the first: what is left, and what went back.
    DataReturBeli kedua = retur(QStringLiteral("INV-T"), QStringLiteral("RTB0000002"));
    QCOMPARE(ReturBeli::teksJumlah(kedua.pembelian.at(0)), QStringLiteral("1  (retur: 2)"));
    QCOMPARE(ReturBeli::teksJumlah(kedua.pembelian.at(1)), QStringLiteral("1  (retur: 1.5)"));
    QString pesan;
    // Of the 3 bought, 2 have gone back, so asking for 2 again is refused and the message gives
    // the 1 that is left.
    QVERIFY(!masukkan(kedua, QStringLiteral("ABC"), QStringLiteral("2"), &pesan));
    QCOMPARE(pesan, QStringLiteral("Jumlah melebihi          \r\njumlah = 1 PCS"));
    QVERIFY(masukkan(kedua, QStringLiteral("ABC"), QStringLiteral("1")));
    ReturBeli::simpan(kedua, Pemilik);
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah"), 0), QStringLiteral("0"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur"), 0), QStringLiteral("3"));
    // The header adds up over both returns: 3292 + 1 x 1046 = 4338.
    QCOMPARE(kolom(QStringLiteral("PembelianGlobal"), QStringLiteral("ReturRp")), QStringLiteral("4338"));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(semuaBaris(QStringLiteral("ReturBeliGlobal")).size(), 2);
}

// Follows one credit purchase through two returns: one split between cash and payable, then one
// taken wholly off the payable. The supplier balance and the payable row have to move by the same
// amounts.
void TstReturBeli::returPembelianKredit()
{
    beliKredit();
    // The starting balance of 5000 plus the purchase of 4000.
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("9000"));
    const qint64 kasSebelum = uji::jumlahBaris(QStringLiteral("Kas"));

    DataReturBeli r = retur(QStringLiteral("INV-K"));
    // The terms come back in capitals although the purchase was entered as "1 Minggu", so later
    // comparisons must not depend on the letter case typed.
    QCOMPARE(r.tunaiKredit, QStringLiteral("1 MINGGU"));
    QCOMPARE(r.suplierAlamat, QStringLiteral("Jl. Gudang 4"));
    QCOMPARE(r.suplierTelpon, QStringLiteral("021-555"));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("2")));
    QCOMPARE(r.subTotal, QStringLiteral("2000"));
    // A credit purchase takes the value off the payable; the operator moves 500 to cash.
    QCOMPARE(r.tunai, QStringLiteral("0"));
    QCOMPARE(r.hutang, QStringLiteral("2000"));
    // Typing the cash recomputes the other box as the value less the cash: 2000 - 500 = 1500.
    ReturBeli::aturTunai(r, QStringLiteral("500"));
    QCOMPARE(r.hutang, QStringLiteral("1500"));

    const ReturBeli::Hasil h = ReturBeli::simpan(r, Pemilik);
    // Just the cut of 1500, not the return value of 2000, comes off the debt: the supplier goes
    // from 9000 to 7500 and the payable from 4000 to 2500. The 500 is settled through the cash
    // row.
    QCOMPARE(h.potongan, 1500.0);
    QVERIFY(h.kas);
    QVERIFY(h.hutang);
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("12"));
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("7500"));
    QCOMPARE(kolom(QStringLiteral("PembelianGlobal"), QStringLiteral("ReturRp")), QStringLiteral("2000"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah")), QStringLiteral("2"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur")), QStringLiteral("2"));
    cocokkan(semuaBaris(QStringLiteral("ReturBeliGlobal")).at(0),
             {{"NoRetur", "RTB0000001"}, {"Faktur", "INV-K"}, {"Tanggal", "2023-08-24 00:00:00"}, {"SuplierKode", "SUP1"},
              {"SuplierNama", "PT Sumber Rejeki"}, {"TotalNilaiRetur", "2000"}, {"TotalDibayar", "500"},
              {"TotalMengurangiHutang", "1500"}, {"Operator", "pemilik"}},
             "ReturBeliGlobal");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), kasSebelum + 1);
    QCOMPARE(semuaBaris(QStringLiteral("Kas")).last().value("Pemasukan").toString(), QStringLiteral("500"));
    const Baris hutang = semuaBaris(QStringLiteral("Hutang")).at(0);
    // The original amount is lowered along with the open one, and HutangDibayar stays null: a
    // return shrinks the debt and is not booked as a payment on it.
    QCOMPARE(hutang.value("HutangAwal").toString(), QStringLiteral("2500"));
    QCOMPARE(hutang.value("Hutang").toString(), QStringLiteral("2500"));
    QCOMPARE(hutang.value("Status").toString(), QStringLiteral("Belum lunas"));
    QVERIFY(hutang.value("HutangDibayar").isNull());
    // The return's note comes at the end of Keterangan, so the test compares the ending and prints
    // the whole text when it differs.
    QVERIFY2(hutang.value("Keterangan").toString().endsWith(
                 " # Terjadi Retur=RTB0000001; nilai retur=2000; dibayar=500; mengurangi Hutang=1500"),
             qPrintable(hutang.value("Keterangan").toString()));

    // The rest goes back with no cash: no cash row, and the payable returned in full keeps
    // "Belum lunas" with nothing left.
    DataReturBeli kedua = retur(QStringLiteral("INV-K"), QStringLiteral("RTB0000002"));
    QCOMPARE(ReturBeli::teksJumlah(kedua.pembelian.at(0)), QStringLiteral("2  (retur: 2)"));
    QVERIFY(masukkan(kedua, QStringLiteral("ABC"), QStringLiteral("2")));
    // The boxes do not clamp. A cut of 2500 on a value of 2000 gives cash of 2000 - 2500 = -500,
    // and typing cash 0 brings the cut back to 2000. The bounds are applied at the save.
    ReturBeli::aturHutang(kedua, QStringLiteral("2500"));
    QCOMPARE(kedua.tunai, QStringLiteral("-500"));
    ReturBeli::aturTunai(kedua, QStringLiteral("0"));
    QCOMPARE(kedua.hutang, QStringLiteral("2000"));
    const ReturBeli::Hasil h2 = ReturBeli::simpan(kedua, Pemilik);
    QVERIFY(!h2.kas);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), kasSebelum + 1);
    const Baris lunas = semuaBaris(QStringLiteral("Hutang")).at(0);
    // 2500 less the cut of 2000 is 500, the part of the first return that was settled in cash. The
    // supplier balance falls by the same cut, from 7500 to 5500.
    QCOMPARE(lunas.value("Hutang").toString(), QStringLiteral("500"));
    QCOMPARE(lunas.value("Status").toString(), QStringLiteral("Belum lunas"));
    QCOMPARE(kolom(QStringLiteral("MASTERSUPLIER"), QStringLiteral("SaldoHutang")), QStringLiteral("5500"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah")), QStringLiteral("0"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur")), QStringLiteral("4"));
}

void TstReturBeli::gagalDiKasTidakMenulisApaPun_data()
{
    // The text is placed in the CREATE TRIGGER statement, so each row picks the table and the kind
    // of write at which the save breaks off. Stopping at different tables exercises different
    // amounts of work that has to be undone.
    QTest::addColumn<QString>("pemicu");
    QTest::addColumn<bool>("kredit");
    QTest::newRow("the cash row") << "BEFORE INSERT ON Kas" << false;
    QTest::newRow("the cash row of a credit return") << "BEFORE INSERT ON Kas" << true;
    QTest::newRow("the payable") << "BEFORE UPDATE ON Hutang" << true;
    QTest::newRow("the return header") << "BEFORE INSERT ON ReturBeliGlobal" << false;
}

// A failure part way through posting must leave the database and the return object as they were,
// and the same object must then save normally.
void TstReturBeli::gagalDiKasTidakMenulisApaPun()
{
    QFETCH(QString, pemicu);
    QFETCH(bool, kredit);
    kredit ? beliKredit() : beliTunai();
    DataReturBeli r = retur(kredit ? QStringLiteral("INV-K") : QStringLiteral("INV-T"));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("1.5")));
    // A credit return would otherwise start with cash 0 and write no cash row, so its trigger on
    // Kas would not fire.
    if (kredit)
        ReturBeli::aturTunai(r, QStringLiteral("100"));
    // In SQLite, RAISE(ABORT) undoes the failing statement alone and leaves earlier statements of
    // the transaction standing. The equal snapshots below therefore show that the save rolls back
    // the rest itself.
    db::execute(QStringLiteral("CREATE TRIGGER gagal %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(pemicu));
    const auto sebelum = potret();
    // A copy to compare with, since the operator's entries must survive the failure for a second
    // attempt.
    const DataReturBeli tetap = r;
    QVERIFY_THROWS_EXCEPTION(db::DbError, ReturBeli::simpan(r, Pemilik));
    QCOMPARE(potret(), sebelum);
    QCOMPARE(r, tetap);
    // With the cause gone the same return lands whole.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    ReturBeli::simpan(r, Pemilik);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("ReturBeliGlobal")), 1);
    // Stock was 14 after the credit purchase and 13 after the cash one; 1.5 goes back in both
    // cases, and just once despite the two attempts.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), kredit ? QStringLiteral("12.5") : QStringLiteral("11.5"));
}

// Each row lists earlier lines as pairs of code and quantity, then one entry with its outcome. An
// empty message with a refusal is a valid combination.
void TstReturBeli::periksaJumlah_data()
{
    QTest::addColumn<QStringList>("sebelumnya"); // lines already entered: code, quantity, ...
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<bool>("diterima");
    QTest::addColumn<QString>("pesan");
    const QString lebih = QStringLiteral("Jumlah melebihi          \r\njumlah = ");
    // INV-T holds 3 Sabun (PCS) and 2.5 Minyak (BTL).
    QTest::newRow("all that is held") << QStringList() << "ABC" << "3" << true << "";
    QTest::newRow("one above") << QStringList() << "ABC" << "4" << false << lebih + "3 PCS";
    QTest::newRow("1.5 of 2.5") << QStringList() << "XYZ" << "1.5" << true << "";
    QTest::newRow("2.6 of 2.5") << QStringList() << "XYZ" << "2.6" << false << lebih + "2.5 BTL";
    // The limit is what the purchase holds less what this return already lists: 3 - 2 = 1, so a
    // further 2 is refused and the message says 1.
    QTest::newRow("a repeated code counts what is listed") << QStringList{"ABC", "2"} << "ABC" << "2" << false
                                                           << lebih + "1 PCS";
    QTest::newRow("a repeated code up to what is held") << QStringList{"ABC", "2"} << "ABC" << "1" << true << "";
    // Fractions count the same way: 2.5 - 1.5 leaves 1, less than the second 1.5.
    QTest::newRow("1.5 twice of 2.5") << QStringList{"XYZ", "1.5"} << "XYZ" << "1.5" << false << lebih + "1 BTL";
    QTest::newRow("listed under the code typed with blanks") << QStringList{" ABC ", "3"} << "ABC" << "1" << false
                                                             << lebih + "0 PCS";
    QTest::newRow("another code's lines do not count") << QStringList{"XYZ", "2.5"} << "ABC" << "3" << true << "";
    // With no purchase line there is neither a quantity nor a unit to name, so the message ends in
    // a blank.
    QTest::newRow("a code not on the purchase") << QStringList() << "QQQ" << "1" << false << lebih + " ";
    // A quantity of 0 is turned down without a message, so a caller cannot take an empty text to
    // mean acceptance.
    QTest::newRow("nothing asked") << QStringList() << "ABC" << "0" << false << "";
    QTest::newRow("a quantity typed with blanks") << QStringList() << "ABC" << " 2 " << true << "";
    // Numbers the codec refuses are told, naming the box.
    const QString ketikan = Angka::pesanKetikan(QStringLiteral("Jumlah"));
    // 1e999 is beyond the range of a double. It is reported as an unreadable entry and not as a
    // quantity above the limit, as are the next two.
    QTest::newRow("too large for a number") << QStringList() << "ABC" << "1e999" << false << ketikan;
    QTest::newRow("infinity") << QStringList() << "ABC" << "inf" << false << ketikan;
    QTest::newRow("full-width digit") << QStringList() << "ABC" << QString::fromUtf8("\uFF12") << false << ketikan;
}

void TstReturBeli::periksaJumlah()
{
    QFETCH(QStringList, sebelumnya);
    QFETCH(QString, kode);
    QFETCH(QString, jumlah);
    QFETCH(bool, diterima);
    QFETCH(QString, pesan);
    beliTunai();
    DataReturBeli r = retur(QStringLiteral("INV-T"));
    // The list is read two at a time, and each earlier line has to be accepted or the case would
    // test something else.
    for (int i = 0; i < sebelumnya.size(); i += 2)
        QVERIFY(masukkan(r, sebelumnya.at(i), sebelumnya.at(i + 1)));
    QString ditolak;
    QCOMPARE(masukkan(r, kode, jumlah, &ditolak), diterima);
    QCOMPARE(ditolak, pesan);
    // The list grows by one on acceptance and stays as it was on refusal.
    QCOMPARE(r.baris.size(), sebelumnya.size() / 2 + (diterima ? 1 : 0));
}

// Codes are looked up while they are being typed, so a code that begins another one needs its own
// answer. The test also covers the rounding of a line's value and what a failed lookup clears.
void TstReturBeli::kodeAwalanKodeLain()
{
    uji::tambahBarang(QStringLiteral("12"), QStringLiteral("Pensil"), 500, 700, 10);
    uji::tambahBarang(QStringLiteral("123"), QStringLiteral("Penghapus"), 300, 400, 10);
    PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("500")),
                                      uji::garis(QStringLiteral("123"), QStringLiteral("5"), QStringLiteral("300"))},
                                     QStringLiteral("INV-P"), QStringLiteral("TUNAI"), QStringLiteral("10000")),
                           Pemilik);
    DataReturBeli r = retur(QStringLiteral("INV-P"));
    // "12" is a line, but "123" continues it: the boxes fill, the focus waits.
    QCOMPARE(int(ReturBeli::aturKode(r, QStringLiteral("1"))), int(ReturBeli::HasilKode::TidakAda));
    QCOMPARE(r.entri.nama, QString());
    // Ada means found while a longer code on the purchase starts the same way. "123" gives
    // AdaLanjut because no further code extends it.
    QCOMPARE(int(ReturBeli::aturKode(r, QStringLiteral("12"))), int(ReturBeli::HasilKode::Ada));
    QCOMPARE(r.entri.nama, QStringLiteral("Pensil"));
    QCOMPARE(r.entri.isi, QStringLiteral("1"));
    QCOMPARE(r.entri.hargaBersih, QStringLiteral("500"));
    QCOMPARE(int(ReturBeli::aturKode(r, QStringLiteral("123"))), int(ReturBeli::HasilKode::AdaLanjut));
    QCOMPARE(r.entri.nama, QStringLiteral("Penghapus"));
    // A price of 2.5 typed over the looked-up one: one unit is worth 2, three 8 (half to even).
    r.entri.hargaBersih = QStringLiteral("2.5");
    ReturBeli::aturJumlah(r, QStringLiteral("1"));
    QCOMPARE(r.entri.total, QStringLiteral("2"));
    ReturBeli::aturJumlah(r, QStringLiteral("3"));
    QCOMPARE(r.entri.total, QStringLiteral("8"));
    QCOMPARE(r.entri.totalIsi, QStringLiteral("3"));
    // A code not on the purchase clears the row but keeps what was typed.
    QCOMPARE(int(ReturBeli::aturKode(r, QStringLiteral("1234"))), int(ReturBeli::HasilKode::TidakAda));
    // The code comes first and eight empty fields follow, so the quantity and total from the
    // previous entry are gone as well.
    QCOMPARE(r.entri, (EntriReturBeli{QStringLiteral("1234"), {}, {}, {}, {}, {}, {}, {}, {}}));
}

void TstReturBeli::pembagianTunaiHutang_data()
{
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QString>("kotak"); // "tunai" or "hutang": the box typed, "" none
    QTest::addColumn<QString>("ketik");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("hutang");
    // A return value of 5000.
    QTest::newRow("cash purchase: all in cash") << "TUNAI" << "" << "" << "5000" << "";
    QTest::newRow("cash in any letter case") << " tunai " << "" << "" << "5000" << "";
    QTest::newRow("credit: all off the payable") << "1 MINGGU" << "" << "" << "0" << "5000";
    QTest::newRow("no terms is credit") << "" << "" << "" << "0" << "5000";
    // The box typed wins and the other takes the remainder: 5000 - 1000 = 4000 in cash.
    QTest::newRow("1000 typed as cut") << "1 MINGGU" << "hutang" << "1000" << "4000" << "1000";
    // Cash above the value is not corrected while typing and shows as a negative cut, 5000 - 6000
    // = -1000.
    QTest::newRow("6000 typed as cash") << "1 MINGGU" << "tunai" << "6000" << "6000" << "-1000";
    // The cut follows, and the cash follows the cut back into its plain form.
    QTest::newRow("cash typed with blanks") << "1 MINGGU" << "tunai" << " 1 500" << "1500" << "3500";
    // A word reads as 0: the cut already holds the whole value, so neither box changes further.
    QTest::newRow("a word as cash") << "CUSTOM" << "tunai" << "abc" << "abc" << "5000";
    QTest::newRow("a cut typed on a cash purchase") << "TUNAI" << "hutang" << "2000" << "3000" << "2000";
}

void TstReturBeli::pembagianTunaiHutang()
{
    QFETCH(QString, terms);
    QFETCH(QString, kotak);
    QFETCH(QString, ketik);
    QFETCH(QString, tunai);
    QFETCH(QString, hutang);
    // The return is built by hand, with no purchase read, so just the arithmetic of the split is
    // under test. The line's numbers are quantity 5, contents 1, total contents 5, price 1000 and
    // value 5000.
    DataReturBeli r = ReturBeli::baru(Hari, QStringLiteral("KECIL"));
    r.tunaiKredit = terms;
    r.baris << BarisReturBeli{QStringLiteral("1."), QStringLiteral("ABC"), QStringLiteral("Sabun"), 5, QStringLiteral("PCS"),
                              1, 5, 1000, 5000};
    ReturBeli::hitung(r);
    QCOMPARE(r.subTotal, QStringLiteral("5000"));
    if (kotak == QLatin1String("tunai"))
        ReturBeli::aturTunai(r, ketik);
    else if (kotak == QLatin1String("hutang"))
        ReturBeli::aturHutang(r, ketik);
    QCOMPARE(r.tunai, tunai);
    QCOMPARE(r.hutang, hutang);
    // The timer's next tick changes nothing: the split follows the value only when it changes.
    ReturBeli::hitung(r);
    QCOMPARE(r.tunai, tunai);
    QCOMPARE(r.hutang, hutang);
    // Deleting the only line empties the value, and the split follows it.
    ReturBeli::hapusBaris(r, 0);
    QCOMPARE(r.subTotal, QString());
    // For a value that has become empty, a cash purchase gets an empty cash box and a credit one
    // "0". Blanks around the terms are ignored in that decision, so " tunai " counts as cash.
    QCOMPARE(r.tunai, posting::termTunai(terms, posting::SpasiTepi::Diabaikan) ? QString() : QStringLiteral("0"));
}

// Each case returns 2 Sabun: worth 2 x 1000 = 2000 on the credit purchase and 2 x 1046 = 2092 on
// the cash one. Both ends of the range, 0 and the full value, are allowed.
void TstReturBeli::batasTunai_data()
{
    QTest::addColumn<QString>("terms");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<bool>("boleh");
    QTest::addColumn<double>("potongan");
    QTest::newRow("credit, no cash") << "1 MINGGU" << "0" << true << 2000.0;
    QTest::newRow("credit, empty cash") << "1 MINGGU" << "" << true << 2000.0;
    QTest::newRow("credit, all cash") << "1 MINGGU" << "2000" << true << 0.0;
    QTest::newRow("credit, above the value") << "1 MINGGU" << "2001" << false << 0.0;
    QTest::newRow("credit, below 0") << "1 MINGGU" << "-1" << false << 0.0;
    // Fractions of the currency are kept in the cut: 2000 - 0.5 = 1999.5.
    QTest::newRow("credit, 0.5") << "1 MINGGU" << "0.5" << true << 1999.5;
    // On a cash purchase less cash than the value is accepted and the cut stays 0; the missing 592
    // is not turned into a reduction of debt.
    QTest::newRow("cash, less than the value") << "TUNAI" << "1500" << true << 0.0;
    QTest::newRow("cash, above the value") << "TUNAI" << "2500" << false << 0.0;
}

void TstReturBeli::batasTunai()
{
    QFETCH(QString, terms);
    QFETCH(QString, tunai);
    QFETCH(bool, boleh);
    QFETCH(double, potongan);
    terms == QLatin1String("TUNAI") ? beliTunai() : beliKredit();
    DataReturBeli r = retur(terms == QLatin1String("TUNAI") ? QStringLiteral("INV-T") : QStringLiteral("INV-K"));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("2")));
    // Assigning the field skips aturTunai, so the payable box keeps its first figure. The expected
    // cuts therefore show that the save works from the cash and not from that box.
    r.tunai = tunai; // as typed, whatever the other box shows
    const auto sebelum = potret();
    const ReturBeli::Hasil h = ReturBeli::simpan(r, Pemilik);
    if (!boleh) {
        QCOMPARE(int(h.cek), int(ReturBeli::Cek::TunaiDiLuarBatas));
        QCOMPARE(ReturBeli::pesan(h.cek),
                 QStringLiteral("   Total uang dibayarkan harus dari 0 sampai Total Nilai Retur     "));
        QCOMPARE(potret(), sebelum);
        return;
    }
    QCOMPARE(int(h.cek), int(ReturBeli::Cek::Lengkap));
    QCOMPARE(h.potongan, potongan);
    // An empty cash box reads as 0, and without cash no cash row is reported.
    QCOMPARE(h.kas, Angka::baca(tunai) > 0);
    const QString cut = kolom(QStringLiteral("ReturBeliGlobal"), QStringLiteral("TotalMengurangiHutang"));
    QCOMPARE(cut, terms == QLatin1String("TUNAI") ? QStringLiteral("non Hutang") : Angka::tulis(potongan));
}

// Blanks around the invoice, the return number and the code must not reach the tables, and the
// code may be typed in small letters. Untrimmed or differently cased keys would not match the rows
// already stored.
void TstReturBeli::nomorDenganSpasi()
{
    beliTunai();
    // retur assigns the return number as given, so its blanks are still there when the save
    // begins; the invoice number is trimmed on entry by aturFaktur.
    DataReturBeli r = retur(QStringLiteral("  INV-T "), QStringLiteral(" RTB0000007  "));
    QCOMPARE(r.fakturPembelian, QStringLiteral("INV-T"));
    QVERIFY(masukkan(r, QStringLiteral(" abc "), QStringLiteral("1")));
    // The line carries the code as the purchase line stores it.
    QCOMPARE(r.baris.at(0).kode, QStringLiteral("ABC"));
    ReturBeli::simpan(r, Pemilik);
    QCOMPARE(kolom(QStringLiteral("ReturBeliGlobal"), QStringLiteral("NoRetur")), QStringLiteral("RTB0000007"));
    QCOMPARE(kolom(QStringLiteral("ReturBeliGlobal"), QStringLiteral("Faktur")), QStringLiteral("INV-T"));
    QCOMPARE(semuaBaris(QStringLiteral("Kas")).last().value("Keterangan").toString(),
             QStringLiteral("Retur dari Pembelian: INV-T #No Retur=RTB0000007"));
    QCOMPARE(semuaBaris(QStringLiteral("KeluarMasuk")).last().value("Faktur").toString(), QStringLiteral("INV-T"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur")), QStringLiteral("1"));
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("12"));
}

// Goes from the simple field checks to refusals that depend on the database having changed since
// entry. The former come back as a Cek value, the latter as exceptions.
void TstReturBeli::penolakanSaatSimpan()
{
    beliTunai();
    // The four checks, in order, with nothing written.
    DataReturBeli r = ReturBeli::baru(Hari, QStringLiteral("KECIL"));
    // Number and invoice are both missing here, and the number is the one reported, which fixes
    // the order of the checks.
    QCOMPARE(int(ReturBeli::simpan(r, Pemilik).cek), int(ReturBeli::Cek::NoReturKosong));
    r.noRetur = QStringLiteral("RTB0000001");
    QCOMPARE(int(ReturBeli::simpan(r, Pemilik).cek), int(ReturBeli::Cek::FakturKosong));
    ReturBeli::aturFaktur(r, QStringLiteral("INV-X"));
    QCOMPARE(int(ReturBeli::simpan(r, Pemilik).cek), int(ReturBeli::Cek::PembelianTidakAda));
    ReturBeli::aturFaktur(r, QStringLiteral("INV-T"));
    // The purchase is found this time, so the next obstacle is the empty list of lines, asked here
    // through periksaCetak.
    QCOMPARE(int(ReturBeli::periksaCetak(r)), int(ReturBeli::Cek::BarisKosong));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("2")));
    QVERIFY(masukkan(r, QStringLiteral("XYZ"), QStringLiteral("1")));
    // Changing the invoice number keeps the lines.
    ReturBeli::aturFaktur(r, QStringLiteral("INV-X"));
    QCOMPARE(r.baris.size(), 2);
    QVERIFY(r.pembelian.isEmpty());
    QCOMPARE(r.suplierAlamat, QString());
    // The purchase has to be read again for the saves below, as the unknown number emptied it.
    ReturBeli::aturFaktur(r, QStringLiteral("INV-T"));
    const auto sebelum = potret();

    // Without the right.
    uji::tambahOperator(QStringLiteral("tamu"), {QStringLiteral("pembelianA")});
    // The right is tested with both the logged-in user and the operator argument changed, and the
    // user is put back at once so that the later refusals have their own cause.
    ModVariableGlobal::strNamaUser = QStringLiteral("tamu");
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, ReturBeli::simpan(r, QStringLiteral("tamu")));
    ModVariableGlobal::strNamaUser = Pemilik;

    // Another copy returned from the purchase meanwhile: the lines would return more than it holds.
    posting::ubah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Jumlah"), QStringLiteral("1")}},
                  QStringLiteral("Kode = ?"), {QStringLiteral("ABC")});
    try {
        ReturBeli::simpan(r, Pemilik);
        QFAIL("a return above what the purchase holds was saved");
    } catch (const ReturBeli::Ditolak &e) {
        QCOMPARE(e.pesan(), QStringLiteral("Jumlah melebihi          \r\njumlah = 1 PCS"));
    }
    // Putting 3 back removes this cause of refusal and makes the tables equal to the snapshot
    // again.
    posting::ubah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Jumlah"), QStringLiteral("3")}},
                  QStringLiteral("Kode = ?"), {QStringLiteral("ABC")});
    QCOMPARE(potret(), sebelum);

    // An item deleted since its line was entered: refused, the earlier line's stock untouched.
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"),
                {EnkripsiNamaBarang::Enkripsi(QStringLiteral("XYZ"))});
    // Taken after the deletion, which is itself a difference. XYZ is the second line, so an equal
    // result also shows that nothing of the ABC line before it stayed posted.
    const auto tanpaBarang = potret();
    try {
        ReturBeli::simpan(r, Pemilik);
        QFAIL("a return of an item gone was saved");
    } catch (const ReturBeli::Ditolak &e) {
        QVERIFY2(e.pesan().contains(QStringLiteral("XYZ")), qPrintable(e.pesan()));
    }
    QCOMPARE(potret(), tanpaBarang);

    // A purchase cancelled meanwhile.
    db::execute(QStringLiteral("DELETE FROM PembelianGlobal"));
    QVERIFY_THROWS_EXCEPTION(ReturBeli::Ditolak, ReturBeli::simpan(r, Pemilik));
}

void TstReturBeli::duaSalinanSatuBaris()
{
    beliKredit();
    const QString nama = QStringLiteral("salinan");
    // A second named connection to the same database file stands in for another running copy of
    // the program.
    QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(m_db->databasePath(), nama);
    // Both copies read the purchase while nothing has gone back and enter the whole line.
    DataReturBeli pertama = retur(QStringLiteral("INV-K"));
    QVERIFY(masukkan(pertama, QStringLiteral("ABC"), QStringLiteral("4")));
    // Must be built before the first save. Read afterwards, the purchase would hold 0 and the
    // entry check would refuse, leaving the save's own check untested.
    const DataReturBeli kedua =
        returDi(lain, QStringLiteral("INV-K"), QStringLiteral("ABC"), QStringLiteral("4"), QStringLiteral("RTB0000002"));
    QCOMPARE(int(ReturBeli::simpan(pertama, Pemilik).cek), int(ReturBeli::Cek::Lengkap));
    const auto sesudah = potret();
    try {
        // The entry check passed on old data, so what refuses here is the save, which finds 0 left
        // through its own connection.
        ReturBeli::simpan(kedua, Pemilik, lain);
        QFAIL("a second return of the same line was saved");
    } catch (const ReturBeli::Ditolak &e) {
        QCOMPARE(e.pesan(), QStringLiteral("Jumlah melebihi          \r\njumlah = 0 PCS"));
    }
    // Qt wants no live QSqlDatabase handle when a connection is removed, so this one is emptied
    // first.
    lain = QSqlDatabase();
    ModKoneksi::tutupKoneksiTerpisah(nama);
    QCOMPARE(potret(), sesudah);
    // The stock, the purchase line, the supplier's balance and the payable lowered once.
    QCOMPARE(uji::stok(QStringLiteral("ABC")), QStringLiteral("10"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("Jumlah")), QStringLiteral("0"));
    QCOMPARE(kolom(QStringLiteral("PembelianDetail"), QStringLiteral("JumlahRetur")), QStringLiteral("4"));
    QCOMPARE(kolom(QStringLiteral("Hutang"), QStringLiteral("Hutang")), QStringLiteral("0"));
    QCOMPARE(sesudah.value(QStringLiteral("ReturBeliGlobal")).size(), 1);
}

void TstReturBeli::aturanJumlahDiLayanan_data()
{
    // The lines a caller hands the save without the window's rule (code, quantity, value); the
    // purchase line ABC still holds 3 PCS.
    QTest::addColumn<QStringList>("kode");
    QTest::addColumn<QList<double>>("jumlah");
    QTest::addColumn<double>("nilai");
    QTest::addColumn<QString>("pesan");
    const QString lebih = QStringLiteral("Jumlah melebihi          \r\njumlah = ");
    const QString jumlah = Angka::pesanKetikan(QStringLiteral("Jumlah"));
    QTest::newRow("a quantity the window's box refused")
        << QStringList{"ABC"} << QList<double>{Angka::baca(QStringLiteral("99999999999999999999"))} << 1000.0
        << lebih + "3 PCS";
    // Neither line exceeds 3 by itself; together they ask for 4. The codes differ in letter case
    // and still count as one item.
    QTest::newRow("two lines above what is held") << QStringList{"ABC", "abc"} << QList<double>{2, 2} << 1000.0
                                                  << lebih + "3 PCS";
    QTest::newRow("no quantity") << QStringList{"ABC"} << QList<double>{0} << 0.0 << jumlah;
    // Comparisons with NaN are false, so a plain test for "more than held" would let it through;
    // it has to be refused as no number.
    QTest::newRow("no number") << QStringList{"ABC"} << QList<double>{qQNaN()} << 1000.0 << jumlah;
    QTest::newRow("an infinite value") << QStringList{"ABC"} << QList<double>{1} << qInf()
                                       << Angka::pesanKetikan(QStringLiteral("HargaBersih"));
    // Each value fits a double, whose limit is about 1.8e308, but their sum of 2e308 does not. The
    // message therefore names the total and not a line.
    QTest::newRow("values beyond the range together") << QStringList{"ABC", "ABC"} << QList<double>{1, 1} << 1e308
                                                      << Angka::pesanMeluap(QStringLiteral("Total Nilai Retur"));
}

void TstReturBeli::aturanJumlahDiLayanan()
{
    QFETCH(QStringList, kode);
    QFETCH(QList<double>, jumlah);
    QFETCH(double, nilai);
    QFETCH(QString, pesan);
    beliTunai();
    DataReturBeli r = retur(QStringLiteral("INV-T"));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("1")));
    // A properly entered line serves as the pattern, so name, unit and price are valid and the
    // altered code, quantity or value is what gets refused.
    const BarisReturBeli contoh = r.baris.at(0);
    r.baris.clear();
    for (int i = 0; i < kode.size(); ++i) {
        BarisReturBeli b = contoh;
        b.kode = kode.at(i);
        b.jumlah = jumlah.at(i);
        b.total = nilai;
        r.baris.append(b);
    }
    // Replacing the lines by hand leaves the cash box from the earlier entry. Set to 0, it is
    // within bounds for the cases here and cannot be the reason for the refusal.
    r.tunai = QStringLiteral("0");
    const auto sebelum = potret();
    try {
        ReturBeli::simpan(r, Pemilik);
        QFAIL("the save took lines its rule refuses");
    } catch (const ReturBeli::Ditolak &e) {
        QCOMPARE(e.pesan(), pesan);
    }
    QCOMPARE(potret(), sebelum);
}

void TstReturBeli::kotakUangTakTerbaca_data()
{
    QTest::addColumn<QString>("kotak");
    QTest::addColumn<QString>("teks");
    // The expected result travels as an int, because a test column of the enum's own type would
    // need it registered with Qt.
    QTest::addColumn<int>("cek");
    using C = ReturBeli::Cek;
    QTest::newRow("cash too large") << "tunai" << "9e999" << int(C::TunaiTakTerbaca);
    QTest::newRow("cash infinity") << "tunai" << "-Infinity" << int(C::TunaiTakTerbaca);
    QTest::newRow("cut NaN") << "hutang" << "nan" << int(C::PotongTakTerbaca);
    QTest::newRow("cut hexadecimal") << "hutang" << "0xFF" << int(C::PotongTakTerbaca);
    // Shows that the cut box must be readable but need not match: cash 0 and a cut of 1000 do not
    // add up to the value of 2000, and the save still goes through.
    QTest::newRow("cut in plain digits") << "hutang" << "1000" << int(C::Lengkap);
}

void TstReturBeli::kotakUangTakTerbaca()
{
    QFETCH(QString, kotak);
    QFETCH(QString, teks);
    QFETCH(int, cek);
    beliKredit();
    DataReturBeli r = retur(QStringLiteral("INV-K"));
    QVERIFY(masukkan(r, QStringLiteral("ABC"), QStringLiteral("2")));
    (kotak == QLatin1String("tunai") ? r.tunai : r.hutang) = teks;
    // The box was filled directly, as text the window had not yet worked through, so the save has
    // to judge it itself.
    const auto sebelum = potret();
    const ReturBeli::Hasil h = ReturBeli::simpan(r, Pemilik);
    QCOMPARE(int(h.cek), cek);
    // A completed save has written its rows, so the comparison with the snapshot applies to the
    // refused cases alone.
    if (h.cek == ReturBeli::Cek::Lengkap)
        return;
    QCOMPARE(potret(), sebelum);
    // The message names the box that could not be read, which tells the operator where to look.
    QCOMPARE(ReturBeli::pesan(h.cek), Angka::pesanKetikan(kotak == QLatin1String("tunai")
                                                              ? QStringLiteral("Total Uang Dibayarkan")
                                                              : QStringLiteral("Total Mengurangi Hutang")));
}

void TstReturBeli::nomorRetur_data()
{
    // A QVariant is used because a missing row and an empty value are different cases: the first
    // is invalid, the second a valid empty text.
    QTest::addColumn<QVariant>("nilai"); // the counter row's Nilai; invalid: no row
    QTest::addColumn<QStringList>("hasil");
    QTest::newRow("no counter row") << QVariant() << QStringList{"RTB0000001", "RTB0000002"};
    QTest::newRow("RTB0000041") << QVariant("RTB0000041") << QStringList{"RTB0000042", "RTB0000043"};
    QTest::newRow("RTB0000999") << QVariant("RTB0000999") << QStringList{"RTB0001000", "RTB0001001"};
    QTest::newRow("an empty value") << QVariant("") << QStringList{"RTB0000001", "RTB0000002"};
    // A value without a readable number starts the count again at 1, just as an empty one does.
    QTest::newRow("an unreadable value") << QVariant("RTBxyz") << QStringList{"RTB0000001", "RTB0000002"};
    // Seven digits are a minimum width, not a limit: the number after 9999999 simply becomes one
    // digit longer.
    QTest::newRow("after the last seven-digit number") << QVariant("RTB9999999")
                                                       << QStringList{"RTB10000000", "RTB10000001"};
}

void TstReturBeli::nomorRetur()
{
    QFETCH(QVariant, nilai);
    QFETCH(QStringList, hasil);
    // A valid empty text still gets its row; just the invalid value leaves the table as the fresh
    // database has it.
    if (nilai.isValid())
        posting::tambah(QStringLiteral("FakturReturBeli"),
                        {{QStringLiteral("Jenis"), QStringLiteral("FakturReturBeli")}, {QStringLiteral("Nilai"), nilai}});
    QStringList ditarik;
    for (int i = 0; i < hasil.size(); ++i)
        ditarik << ReturBeli::tarikNomor();
    QCOMPARE(ditarik, hasil);
    const QList<Baris> baris = semuaBaris(QStringLiteral("FakturReturBeli"));
    // The draw updates the row it finds or adds the missing one, so exactly one row remains and
    // holds the last number handed out.
    QCOMPARE(baris.size(), 1);
    QCOMPARE(baris.at(0).value("Jenis").toString(), QStringLiteral("FakturReturBeli"));
    QCOMPARE(baris.at(0).value("Nilai").toString(), hasil.last());
}

// Both children draw from the same counter while running side by side. If reading and raising the
// counter were not one step, two of them could receive the same number.
void TstReturBeli::nomorDariDuaProses()
{
    constexpr int PerProses = 30;
    QProcess proses[2];
    for (QProcess &p : proses) {
        // Keeping the channels apart stops an error text from being counted as a number.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        // Starts this same test program with the switch that main routes to penarik. Both children
        // are started before either is waited for, so their draws can overlap.
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--tarik"), m_db->databasePath(), QString::number(PerProses)});
    }
    QSet<QString> semua;
    for (QProcess &p : proses) {
        // Waits at most 60 seconds for each child, so a lock that is not released fails the test
        // instead of hanging it.
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        // The empty part after the last line break is dropped, so the count is the number of
        // draws.
        const QStringList nomor = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(nomor.size(), PerProses);
        for (const QString &n : nomor)
            semua.insert(n);
    }
    // The set drops duplicates, so 60 entries from 2 x 30 draws mean that each number is
    // different.
    QCOMPARE(int(semua.size()), 2 * PerProses); // no number was handed out twice
    // The counter starts without a row, so 60 draws must end at 60; a higher end would mean that a
    // number was skipped.
    QVERIFY(semua.contains(QStringLiteral("RTB0000060")));
    QCOMPARE(kolom(QStringLiteral("FakturReturBeli"), QStringLiteral("Nilai")), QStringLiteral("RTB0000060"));
}

int main(int argc, char *argv[])
{
    // Checked before the application object is made, because penarik makes its own and a process
    // may hold one at a time. The count guards the path and number that penarik reads; other
    // arguments go on to Qt Test.
    if (argc >= 4 && qstrcmp(argv[1], "--tarik") == 0)
        return penarik(argc, argv);
    QCoreApplication app(argc, argv);
    TstReturBeli test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_returbeli.moc"
