// Saving a purchase: the checks, a cash and a credit purchase row by row, the cost average and the
// price direction over the item rows as they stand (two lines of one item, a stock brought to
// zero, a negative stock, 1234.5), a number that is stored already, an item gone, the right, and
// all-or-nothing when a statement fails midway.
#include "DataBeli.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "purchasing/PembelianKasir.h"
#include "till/PihakKasir.h"
#include "support/TestSupport.h"

#include <QtTest>

namespace {

using uji::Baris;
using uji::cocokkan;
using uji::semuaBaris;

// The tables whose content the all-or-nothing tests compare. A change in a table that is not
// listed here goes unseen by them, so a table that the save starts to write has to be added.
const QStringList TabelPembelian = {"MASTERBARANG", "MASTERSUPLIER", "PerubahanHarga", "KeluarMasuk",
                                    "PembelianGlobal", "PembelianDetail", "Kas", "Hutang", "FakturPembelian"};

// Copies each listed table whole, keyed by its name. Taken before and after a refused save, two
// copies are equal only if no row was added, removed or altered, which counting rows would not
// show.
QMap<QString, QList<Baris>> potret()
{
    QMap<QString, QList<Baris>> p;
    for (const QString &t : TabelPembelian)
        p.insert(t, semuaBaris(t));
    return p;
}

// The item's stored stock, cost and sale price.
QStringList barang(const QString &kode)
{
    // Item codes are stored encoded, so the plain code goes through the same encoding before it is
    // compared. An unknown code gives an empty list, which makes a comparison fail without reading
    // a row that is not there.
    db::Query q(QStringLiteral("SELECT Jumlah, HargaBeli, HargaJual FROM MASTERBARANG WHERE Kode = ?"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kode)).run();
    if (!q.next())
        return {};
    // The values are taken as text, so the tests also pin down how a number is stored: "2.5", or
    // "1100" without decimals.
    return {q.text(0), q.text(1), q.text(2)};
}

// Saves as the operator that init also makes the current user. A test about another operator has
// to call PembelianKasir::simpan itself.
DataPembelian simpan(const DataPembelian &p)
{
    return PembelianKasir::simpan(p, uji::Pembeli);
}

} // namespace

// Drives PembelianKasir against a real test database that init builds afresh and cleanup removes,
// so no test or data row sees the rows of another. A test builds lines from the stored items, puts
// them in a purchase, saves it and reads the tables back. Tests of a refusal take a copy of the
// tables before the save and expect the same content after it. The clock is fixed, because the
// expected rows contain the day and time of saving.
class TstPembelianKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void periksa_data();
    void periksa();
    void pembelianTunai();
    void pembelianKredit();
    void rataRataDanArah_data();
    void rataRataDanArah();
    void duaBarisSatuBarang();
    void nomorSudahAda();
    void barangHilang();
    void gagalDiTengahTidakAdaYangTertulis_data();
    void gagalDiTengahTidakAdaYangTertulis();
    void hakDitolak();
    void hariDiLuarBatas();
    void angkaDiketikDitolak_data();
    void angkaDiketikDitolak();
    void jumlahDanHitunganDitolak_data();
    void jumlahDanHitunganDitolak();

private:
    // Owned by the fixture: init creates it and cleanup deletes it, once for each test and each
    // data row. Everything that reads or writes tables has to happen between the two.
    uji::DatabaseBeli *m_db = nullptr;
};

void TstPembelianKasir::init()
{
    // The reset comes first, so that the user name set on the next line stands when the test
    // begins.
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = uji::Pembeli;
    // The saving day, 24 August, differs on purpose from the 20 August that the tests expect as
    // the purchase date. A row that takes the wrong one of the two therefore fails its comparison.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    m_db = new uji::DatabaseBeli;
    // Cost 1000, sale price 1500, stock 10: the starting point for the worked figures in the tests
    // below.
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    // Cost, sale price and stock are NULL here, which the save has to read as 0.
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak Goreng 2L"), QVariant(), QVariant(), QVariant(),
                      QVariant(), QStringLiteral("BTL"));
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"));
}

void TstPembelianKasir::cleanup()
{
    delete m_db;
    // The clock is a global setting, so the fixed time is taken back with a null QDateTime and not
    // left to whatever runs next.
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstPembelianKasir::periksa_data()
{
    // The outcome column is an int because the refusals are compared as numbers. Rows with a line
    // buy 10 x 1200 = 12000, which is the amount the cash column is measured against.
    QTest::addColumn<bool>("adaBaris");
    QTest::addColumn<QString>("faktur");
    QTest::addColumn<QString>("tunaiKredit");
    QTest::addColumn<QString>("suplier");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<int>("hasil");
    using P = PembelianKasir::Penolakan;
    QTest::newRow("empty list") << false << "INV" << "TUNAI" << "" << "99999" << int(P::DaftarKosong);
    // Blanks alone count as no number.
    QTest::newRow("number of blanks") << true << "   " << "TUNAI" << "" << "99999" << int(P::FakturKosong);
    QTest::newRow("credit without supplier") << true << "INV" << "1 Minggu" << "" << "" << int(P::KreditTanpaSuplier);
    // A credit purchase needs a supplier name of at least two characters: "A" is refused and "PT"
    // in the next row passes.
    QTest::newRow("credit, one-letter supplier") << true << "INV" << "1 Minggu" << "A" << "" << int(P::KreditTanpaSuplier);
    QTest::newRow("credit, two letters") << true << "INV" << "1 Minggu" << "PT" << "" << int(P::Tidak);
    // Cash that equals the total exactly is enough; one less is refused two rows below.
    QTest::newRow("cash without supplier") << true << "INV" << "TUNAI" << "" << "12000" << int(P::Tidak);
    QTest::newRow("cash empty") << true << "INV" << "TUNAI" << "" << "" << int(P::TunaiKurang);
    // The word for cash is matched in any letter case, so this row is measured as cash and falls
    // short by 1.
    QTest::newRow("cash one short") << true << "INV" << "tunai" << "" << "11999" << int(P::TunaiKurang);
    // The word is not trimmed, however: with a leading blank it no longer means cash, and the
    // missing supplier is what gets refused.
    QTest::newRow("cash with a blank is credit") << true << "INV" << " TUNAI" << "" << "" << int(P::KreditTanpaSuplier);
}

void TstPembelianKasir::periksa()
{
    QFETCH(bool, adaBaris);
    QFETCH(QString, faktur);
    QFETCH(QString, tunaiKredit);
    QFETCH(QString, suplier);
    QFETCH(QString, tunai);
    QList<BarisBeli> baris;
    if (adaBaris)
        baris << uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    DataPembelian p = uji::beli(baris, faktur, tunaiKredit, tunai);
    p.suplier.nama = suplier;
    QTEST(int(PembelianKasir::periksa(p)), "hasil");
    // The print command adds the stored check.
    QFETCH(int, hasil);
    const auto cetak = PembelianKasir::periksaCetak(p);
    // The other refusals come before the stored check, so BelumDisimpan appears only for a
    // purchase that passes all the rest. Once it is marked as stored, the answer is the same as
    // that of periksa.
    QCOMPARE(int(cetak), hasil == int(PembelianKasir::Penolakan::Tidak) ? int(PembelianKasir::Penolakan::BelumDisimpan) : hasil);
    p.tersimpan = true;
    QCOMPARE(int(PembelianKasir::periksaCetak(p)), hasil);
    // The save refuses what the checks refuse, and writes nothing.
    if (hasil != int(PembelianKasir::Penolakan::Tidak)) {
        // The mark is cleared again, so that the save meets the purchase as an unsaved one and
        // refuses it for the reason under test.
        p.tersimpan = false;
        QVERIFY_THROWS_EXCEPTION(PembelianKasir::Ditolak, simpan(p));
        QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    }
}

void TstPembelianKasir::pembelianTunai()
{
    // The lines come to 10 x 1200 + 2.5 x 800 = 14000. The 10% set below takes off 1400, which
    // leaves 12600, and 400 of the 13000 goes back. The blanks around the number show which tables
    // store it trimmed.
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200")),
                             uji::garis(QStringLiteral("XYZ"), QStringLiteral("2.5"), QStringLiteral("800"))},
                            QStringLiteral(" INV-001 "), QStringLiteral("TUNAI"), QStringLiteral("13000"));
    p.diskonPersen = QStringLiteral("10");
    const DataPembelian hasil = simpan(p);
    QVERIFY(hasil.tersimpan);
    QCOMPARE(hasil.grandTotal, QStringLiteral("12600"));
    QCOMPARE(hasil.kembali, QStringLiteral("400"));

    // (10 x 1000 + 10 x 1200) / 20 = 1100, and 1500 x 1100 / 1000 = 1650. The invoice discount
    // does not enter the cost: the average uses the line's 1200, not 1080.
    QCOMPARE(barang(QStringLiteral("ABC")), (QStringList{"20", "1100", "1650"}));
    // With no old stock or cost the average is the price paid, and the sale price follows it.
    QCOMPARE(barang(QStringLiteral("XYZ")), (QStringList{"2.5", "800", "800"}));

    const QList<Baris> harga = semuaBaris(QStringLiteral("PerubahanHarga"));
    QCOMPARE(harga.size(), 2);
    // The price log: the number as typed, the day of saving.
    cocokkan(harga.at(0),
             {{"Operator", "admin"}, {"Faktur", " INV-001 "}, {"Tanggal", "2023-08-24 00:00:00"}, {"Kode", "ABC"},
              {"Nama", "Sabun Mandi"}, {"NaikTurun", "NAIK"}, {"HargaBeliLama", "1000"}, {"HargaBeliBaru", "1100"},
              {"HargaJualLama", "1500"}, {"HargaJualBaru", "1650"}},
             "PerubahanHarga");
    // The NULL cost and sale price of this item are logged as "0", and going from 0 to 800 counts
    // as a rise.
    cocokkan(harga.at(1),
             {{"Operator", "admin"}, {"Faktur", " INV-001 "}, {"Tanggal", "2023-08-24 00:00:00"}, {"Kode", "XYZ"},
              {"Nama", "Minyak Goreng 2L"}, {"NaikTurun", "NAIK"}, {"HargaBeliLama", "0"}, {"HargaBeliBaru", "800"},
              {"HargaJualLama", "0"}, {"HargaJualBaru", "800"}},
             "PerubahanHarga");

    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.size(), 2);
    // The movements: the number trimmed, the purchase date with the time of saving.
    cocokkan(gerak.at(0),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Waktu", "2023-08-20 14:05:33"},
              {"Kode", "ABC"}, {"Nama", "Sabun Mandi"}, {"Masuk", "10"}, {"Keluar", "0"}, {"StokLama", "10"},
              {"StokBaru", "20"}, {"Operator", "admin"}, {"Status", "Masuk"}, {"Keterangan", "Pembelian"}},
             "KeluarMasuk");
    // The old stock was NULL and is recorded as "0", so that old stock plus quantity gives the new
    // stock in this row too.
    cocokkan(gerak.at(1),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Waktu", "2023-08-20 14:05:33"},
              {"Kode", "XYZ"}, {"Nama", "Minyak Goreng 2L"}, {"Masuk", "2.5"}, {"Keluar", "0"}, {"StokLama", "0"},
              {"StokBaru", "2.5"}, {"Operator", "admin"}, {"Status", "Masuk"}, {"Keterangan", "Pembelian"}},
             "KeluarMasuk");

    const QList<Baris> kepala = semuaBaris(QStringLiteral("PembelianGlobal"));
    QCOMPARE(kepala.size(), 1);
    // A cash purchase falls due on its own date. The cash handed over, 13000, is kept beside the
    // grand total; the change has no column among those compared.
    cocokkan(kepala.at(0),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"TunaiKredit", "TUNAI"}, {"nHari", "0"},
              {"JatuhTempo", "2023-08-20 00:00:00"}, {"SuplierKode", ""}, {"SuplierNama", ""},
              {"DiskonFakturPersen", "10"}, {"GrandTotal", "12600"}, {"Tunai", "13000"}, {"Operator", "admin"}},
             "PembelianGlobal");

    const QList<Baris> detail = semuaBaris(QStringLiteral("PembelianDetail"));
    QCOMPARE(detail.size(), 2);
    // HargaBeli holds the new average cost, 1100, while Total keeps what the line cost at the
    // price paid, 10 x 1200, before the invoice discount.
    cocokkan(detail.at(0),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Kode", "ABC"}, {"Nama", "Sabun Mandi"},
              {"Jumlah", "10"}, {"Satuan", "PCS"}, {"HargaBeli", "1100"}, {"Total", "12000"}, {"Operator", "admin"},
              {"HargaJual", "1650"}},
             "PembelianDetail");
    cocokkan(detail.at(1),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Kode", "XYZ"},
              {"Nama", "Minyak Goreng 2L"}, {"Jumlah", "2.5"}, {"Satuan", "BTL"}, {"HargaBeli", "800"}, {"Total", "2000"},
              {"Operator", "admin"}, {"HargaJual", "800"}},
             "PembelianDetail");

    const QList<Baris> kas = semuaBaris(QStringLiteral("Kas"));
    QCOMPARE(kas.size(), 1);
    // The cash book records what the purchase cost, 12600, and not the 13000 handed over, since
    // the change came back.
    cocokkan(kas.at(0),
             {{"Faktur", "INV-001"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Kategori", "Pembelian"}, {"Pemasukan", "0"},
              {"Pengeluaran", "12600"}, {"Keterangan", "Pembelian: INV-001"}, {"Operator", "admin"},
              {"Status", "Pengeluaran"}, {"PemasukanPengeluaran", "pengeluaran"}},
             "Kas");
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Hutang")), 0);
    // The register of numbers keeps nothing; a cash purchase changes no supplier.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("FakturPembelian")), 0);
    // The balance stays NULL. Writing a 0 there would already count as changing the supplier.
    QVERIFY(semuaBaris(QStringLiteral("MASTERSUPLIER")).at(0).value(QStringLiteral("SaldoHutang")).isNull());
}

void TstPembelianKasir::pembelianKredit()
{
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"))},
                            QStringLiteral("INV-002"), QStringLiteral("1 Minggu"));
    p.hari = QStringLiteral("7");
    // The blanks around the code must be gone in the stored rows and must not keep the supplier
    // from being found for the balance.
    p.suplierKode = QStringLiteral(" SUP1 ");
    p.suplier = {QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"), QStringLiteral("021-555")};
    simpan(p);

    // The due date is the purchase date plus the days: 20 August + 7 = 27 August. The empty
    // discount and the empty cash are stored as "0".
    cocokkan(semuaBaris(QStringLiteral("PembelianGlobal")).at(0),
             {{"Faktur", "INV-002"}, {"Tanggal", "2023-08-20 00:00:00"}, {"TunaiKredit", "1 Minggu"}, {"nHari", "7"},
              {"JatuhTempo", "2023-08-27 00:00:00"}, {"SuplierKode", "SUP1"}, {"SuplierNama", "PT Sumber Rejeki"},
              {"DiskonFakturPersen", "0"}, {"GrandTotal", "12000"}, {"Tunai", "0"}, {"Operator", "admin"}},
             "PembelianGlobal");
    const QList<Baris> hutang = semuaBaris(QStringLiteral("Hutang"));
    QCOMPARE(hutang.size(), 1);
    // The original and the open amount both start at the full 12000, as nothing has been paid yet.
    cocokkan(hutang.at(0),
             {{"Faktur", "INV-002"}, {"Tanggal", "2023-08-20 00:00:00"}, {"Tempo", "1 Minggu"},
              {"JatuhTempo", "2023-08-27 00:00:00"}, {"SuplierKode", "SUP1"}, {"SuplierNama", "PT Sumber Rejeki"},
              {"HutangAwal", "12000"}, {"Hutang", "12000"}, {"Keterangan", "Pembelian: INV-002"}, {"Operator", "admin"},
              {"Status", "Belum lunas"}},
             "Hutang");
    // No money moves on credit, so the cash book stays empty; the payable row takes its place.
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Kas")), 0);
    // An empty balance counts as 0.
    QCOMPARE(semuaBaris(QStringLiteral("MASTERSUPLIER")).at(0).value(QStringLiteral("SaldoHutang")).toString(),
             QStringLiteral("12000"));
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 1);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 1);

    // A second credit purchase adds to the balance; a supplier that is not there changes none,
    // and its rows are still written with that code.
    DataPembelian q = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("500"))},
                            QStringLiteral("INV-003"), QStringLiteral("Custom"));
    q.hari = QStringLiteral("45");
    q.suplierKode = QStringLiteral("SUP1");
    q.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    // The balance goes from 12000 to 12000 + 1 x 500 = 12500.
    simpan(q);
    QCOMPARE(semuaBaris(QStringLiteral("MASTERSUPLIER")).at(0).value(QStringLiteral("SaldoHutang")).toString(),
             QStringLiteral("12500"));
    // The purchase is used again under a new number, since a number that is already stored would
    // be refused.
    q.faktur = QStringLiteral("INV-004");
    q.suplierKode = QStringLiteral("TIDAKADA");
    simpan(q);
    QCOMPARE(semuaBaris(QStringLiteral("MASTERSUPLIER")).at(0).value(QStringLiteral("SaldoHutang")).toString(),
             QStringLiteral("12500"));
    QCOMPARE(semuaBaris(QStringLiteral("Hutang")).at(2).value(QStringLiteral("SuplierKode")).toString(),
             QStringLiteral("TIDAKADA"));
    // 45 days from 20 August: 11 to the end of August, 30 for September and 4 more give 4 October.
    QCOMPARE(semuaBaris(QStringLiteral("Hutang")).at(2).value(QStringLiteral("JatuhTempo")).toString(),
             QStringLiteral("2023-10-04 00:00:00"));
}

void TstPembelianKasir::rataRataDanArah_data()
{
    // Stock and cost are QVariants so that a row can store NULL, or a decimal given as text, and
    // not only a plain number.
    QTest::addColumn<QVariant>("stok");
    QTest::addColumn<QVariant>("pokok");
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("stokBaru");
    QTest::addColumn<QString>("pokokBaru");
    QTest::addColumn<QString>("arah");
    QTest::newRow("up") << QVariant(10) << QVariant(1000) << "10" << "1200" << "20" << "1100" << "NAIK";
    QTest::newRow("same price") << QVariant(10) << QVariant(1000) << "5" << "1000" << "15" << "1000" << "TETAP";
    QTest::newRow("down") << QVariant(10) << QVariant(1000) << "10" << "800" << "20" << "900" << "TURUN";
    QTest::newRow("old cost 0") << QVariant(5) << QVariant(0) << "5" << "800" << "10" << "400" << "NAIK";
    // NULL stock and cost act as 0, so the result is 3 pieces at the price paid.
    QTest::newRow("empty stock and cost") << QVariant() << QVariant() << "3" << "700" << "3" << "700" << "NAIK";
    QTest::newRow("stock brought to zero") << QVariant(-10) << QVariant(1000) << "10" << "1200" << "0" << "1200"
                                           << "NAIK";
    // Averaging would give (-10000 + 3600) / -6, about 1067, and a rise. With the price paid as
    // the new cost, the direction is a fall from 1000 to 900.
    QTest::newRow("stock still below zero") << QVariant(-10) << QVariant(1000) << "4" << "900" << "-6" << "900"
                                            << "TURUN";
    // Once the new stock is above zero the ordinary average applies again: (-5000 + 12000) / 5 =
    // 1400, which lies above both prices.
    QTest::newRow("negative stock averages") << QVariant(-5) << QVariant(1000) << "10" << "1200" << "5" << "1400"
                                             << "NAIK";
    // The stored cost is rounded half to even, so 1234.5 becomes 1234 and looks unchanged. The
    // direction comes from the unrounded average, which is higher than 1234, hence NAIK.
    QTest::newRow("1234.5 is 1234") << QVariant(1) << QVariant(1234) << "1" << "1235" << "2" << "1234" << "NAIK";
    QTest::newRow("1235.5 is 1236") << QVariant(1) << QVariant(1235) << "1" << "1236" << "2" << "1236" << "NAIK";
    QTest::newRow("fractional quantity") << QVariant(10) << QVariant(1000) << "2.5" << "1200" << "12.5" << "1040"
                                         << "NAIK";
    // Added as doubles, 0.1 + 0.2 gives 0.30000000000000004. The stored stock has to read "0.3",
    // and the cost must not appear to move because of such a remainder.
    QTest::newRow("fractional stock stays exact") << QVariant("0.1") << QVariant(1000) << "0.2" << "1000" << "0.3"
                                                  << "1000" << "TETAP";
}

void TstPembelianKasir::rataRataDanArah()
{
    QFETCH(QVariant, stok);
    QFETCH(QVariant, pokok);
    QFETCH(QString, jumlah);
    QFETCH(QString, harga);
    uji::tambahBarang(QStringLiteral("T1"), QStringLiteral("Uji"), pokok, 2000, stok);
    // The cash is far above any total in the table, so that no row is refused for lack of it.
    simpan(uji::beli({uji::garis(QStringLiteral("T1"), jumlah, harga)}, QStringLiteral("INV-T"),
                     QStringLiteral("TUNAI"), QStringLiteral("999999")));
    const QStringList b = barang(QStringLiteral("T1"));
    QTEST(b.value(0), "stokBaru");
    QTEST(b.value(1), "pokokBaru");
    // The item, the line and the price log agree on the new cost.
    const Baris log = semuaBaris(QStringLiteral("PerubahanHarga")).last();
    QTEST(log.value(QStringLiteral("HargaBeliBaru")).toString(), "pokokBaru");
    QTEST(log.value(QStringLiteral("NaikTurun")).toString(), "arah");
    QTEST(semuaBaris(QStringLiteral("PembelianDetail")).last().value(QStringLiteral("HargaBeli")).toString(), "pokokBaru");
    const Baris gerak = semuaBaris(QStringLiteral("KeluarMasuk")).last();
    // The movement's new stock has to match the item's own, as both describe the same save.
    QTEST(gerak.value(QStringLiteral("StokBaru")).toString(), "stokBaru");
}

void TstPembelianKasir::duaBarisSatuBarang()
{
    // Both lines priced before either is saved: the window's second cost (1350) does not know
    // the first line; the save averages the second over the first (1300).
    const BarisBeli satu = uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200"));
    // Priced against the stored stock of 10 at 1000: (10000 + 17000) / 20 = 1350.
    const BarisBeli dua = uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1700"));
    QCOMPARE(dua.hppBaru, QStringLiteral("1350"));
    const DataPembelian hasil = simpan(uji::beli({satu, dua}, QStringLiteral("INV-2X"), QStringLiteral("TUNAI"),
                                             QStringLiteral("29000")));
    // Lines are saved in order, each on the result of the one before. The first gives 1100 on a
    // stock of 20, the second (20 x 1100 + 10 x 1700) / 30 = 1300. The purchase returned carries
    // these costs in place of the earlier ones.
    QCOMPARE(hasil.baris.at(0).hppBaru, QStringLiteral("1100"));
    QCOMPARE(hasil.baris.at(1).hppBaru, QStringLiteral("1300"));
    // The sale price is the one the last line carries; it is not worked out again from the
    // corrected cost of 1300.
    QCOMPARE(barang(QStringLiteral("ABC")), (QStringList{"30", "1300", dua.hargaJual}));
    const QList<Baris> gerak = semuaBaris(QStringLiteral("KeluarMasuk"));
    QCOMPARE(gerak.at(0).value(QStringLiteral("StokBaru")).toString(), QStringLiteral("20"));
    QCOMPARE(gerak.at(1).value(QStringLiteral("StokLama")).toString(), QStringLiteral("20"));
    QCOMPARE(gerak.at(1).value(QStringLiteral("StokBaru")).toString(), QStringLiteral("30"));
    const QList<Baris> harga = semuaBaris(QStringLiteral("PerubahanHarga"));
    // The old values in the second log row are the new ones of the first line, so the log reads as
    // an unbroken chain for the item.
    QCOMPARE(harga.at(1).value(QStringLiteral("HargaBeliLama")).toString(), QStringLiteral("1100"));
    QCOMPARE(harga.at(1).value(QStringLiteral("HargaBeliBaru")).toString(), QStringLiteral("1300"));
    QCOMPARE(harga.at(1).value(QStringLiteral("HargaJualLama")).toString(), satu.hargaJual);
    const QList<Baris> detail = semuaBaris(QStringLiteral("PembelianDetail"));
    QCOMPARE(detail.at(1).value(QStringLiteral("HargaBeli")).toString(), QStringLiteral("1300"));
}

void TstPembelianKasir::nomorSudahAda()
{
    simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"))},
                     QStringLiteral("INV-9"), QStringLiteral("TUNAI"), QStringLiteral("1000")));
    // Taken after the first save, so the comparison covers the stored purchase as well: a refused
    // repeat may not alter it either.
    const auto sebelum = potret();
    // The same number, in other letters and with blanks: refused before anything is written.
    for (const char *faktur : {"INV-9", " inv-9 "}) {
        // A try block is used here because the text of the refusal is compared, not just the type
        // of the exception.
        try {
            simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"))},
                             QLatin1String(faktur), QStringLiteral("TUNAI"), QStringLiteral("1000")));
            QFAIL("a stored number was saved again");
        } catch (const PembelianKasir::Ditolak &e) {
            QCOMPARE(e.pesan(), QStringLiteral("    Nomor Faktur Pembelian sudah ada    "));
        }
        QCOMPARE(potret(), sebelum);
    }
}

void TstPembelianKasir::barangHilang()
{
    const BarisBeli ada = uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    const BarisBeli hilang = uji::garis(QStringLiteral("XYZ"), QStringLiteral("1"), QStringLiteral("1000"));
    // The item is removed only after its line has been built, as when it disappears while the
    // purchase is still open. The line before it is good, so the unchanged tables also prove that
    // nothing of that first line stays behind.
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("XYZ"))});
    const auto sebelum = potret();
    try {
        simpan(uji::beli({ada, hilang}, QStringLiteral("INV-H"), QStringLiteral("TUNAI"), QStringLiteral("2000")));
        QFAIL("a line of a deleted item was saved");
    } catch (const PembelianKasir::Ditolak &e) {
        // The message has to contain the code, so that the operator can tell which line to take
        // out.
        QVERIFY2(e.pesan().contains(QStringLiteral("XYZ")), qPrintable(e.pesan()));
    }
    QCOMPARE(potret(), sebelum);
}

void TstPembelianKasir::gagalDiTengahTidakAdaYangTertulis_data()
{
    // The payment kind goes with the table: a payable row is written only for credit and a
    // cash-book row only for cash.
    QTest::addColumn<QString>("tabel");
    QTest::addColumn<QString>("tunaiKredit");
    QTest::newRow("the payable row") << "Hutang" << "1 Minggu";
    QTest::newRow("the cash-book row") << "Kas" << "TUNAI";
    QTest::newRow("the second line's row") << "PembelianDetail" << "TUNAI";
    QTest::newRow("the second price-log row") << "PerubahanHarga" << "TUNAI";
}

// The trigger counts the rows present before an insert. Hutang and Kas get one row per purchase,
// so their limit is 0 and the first insert fails; the other tables have a limit of 1, so the first
// line goes in and the second fails. In SQLite, RAISE(ABORT) undoes just the failing statement.
// The rows written before it disappear only if the save rolls back its whole transaction.
void TstPembelianKasir::gagalDiTengahTidakAdaYangTertulis()
{
    QFETCH(QString, tabel);
    QFETCH(QString, tunaiKredit);
    // The failure comes at the last row of that table the purchase writes.
    db::execute(QStringLiteral("CREATE TRIGGER gagal BEFORE INSERT ON %1 WHEN (SELECT count(*) FROM %1) >= %2 "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(tabel, tabel == QLatin1String("Hutang") || tabel == QLatin1String("Kas") ? "0" : "1"));
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("10"), QStringLiteral("1200")),
                             uji::garis(QStringLiteral("XYZ"), QStringLiteral("2"), QStringLiteral("800"))},
                            QStringLiteral("INV-G"), tunaiKredit, QStringLiteral("20000"));
    p.hari = QStringLiteral("7");
    p.suplierKode = QStringLiteral("SUP1");
    p.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    const auto sebelum = potret();
    // A failing statement comes out as DbError and not as Ditolak, which keeps a database fault
    // apart from a refusal by the rules.
    QVERIFY_THROWS_EXCEPTION(db::DbError, simpan(p));
    QCOMPARE(potret(), sebelum);
    // With the cause gone the same purchase saves whole.
    db::execute(QStringLiteral("DROP TRIGGER gagal"));
    // The same number is used again, so this also shows that the failed attempt did not leave it
    // registered as taken.
    simpan(p);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianDetail")), 2);
}

void TstPembelianKasir::angkaDiketikDitolak_data()
{
    // The first five columns are the texts as typed. The last one is the box name that the message
    // has to contain, empty for the row that is accepted.
    QTest::addColumn<QString>("jumlah");
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("hargaJual");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<int>("hasil");
    QTest::addColumn<QString>("kotak");
    using P = PembelianKasir::Penolakan;
    // A quantity the leading-number rule reads as 0: no stock would move, "1e309" be stored.
    QTest::newRow("quantity too large") << "1e309" << "1000" << "1500" << "" << "99999" << int(P::JumlahTidakTerbaca)
                                        << "Jumlah";
    // The character is a full-width 3: a digit to the eye, but not one of the plain digits 0 to 9,
    // so it is refused and not read as 3.
    QTest::newRow("quantity in full-width digits") << QString(QChar(0xFF13)) << "1000" << "1500" << ""
                                                   << "99999" << int(P::JumlahTidakTerbaca) << "Jumlah";
    QTest::newRow("price NaN") << "1" << "NaN" << "1500" << "" << "99999" << int(P::HargaTidakTerbaca) << "HargaBeli";
    QTest::newRow("sale price infinite") << "1" << "1000" << "-inf" << "" << "99999" << int(P::HargaJualTidakTerbaca)
                                         << "Harga Jual Baru";
    // Read by its leading number this would be 0, and the discount would be lost without a word.
    QTest::newRow("discount hexadecimal") << "1" << "1000" << "1500" << "0x10" << "99999"
                                          << int(P::DiskonTidakTerbaca) << "Diskon";
    // 1e400 is beyond the largest double, which is about 1.8e308.
    QTest::newRow("cash too large") << "1" << "1000" << "1500" << "" << "1e400" << int(P::TunaiTidakTerbaca) << "Tunai";
    // Text after a readable number is still accepted: "1000abc" counts as 1000 and "5%" as 5.
    QTest::newRow("trailing text reads as before") << "1" << "1000abc" << "1500" << "5%" << "99999" << int(P::Tidak)
                                                   << "";
}

void TstPembelianKasir::angkaDiketikDitolak()
{
    QFETCH(QString, jumlah);
    QFETCH(QString, harga);
    QFETCH(QString, hargaJual);
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    QFETCH(int, hasil);
    // The line is built from good values and its boxes are overwritten afterwards, so the odd text
    // reaches the checks exactly as typed.
    BarisBeli b = uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("1000"));
    b.jumlah = jumlah;
    b.hargaBeli = harga;
    b.hargaJual = hargaJual;
    DataPembelian p = uji::beli({b}, QStringLiteral("INV-A"), QStringLiteral("TUNAI"), tunai);
    p.diskonPersen = diskon;
    QCOMPARE(int(PembelianKasir::periksa(p)), hasil);
    // The accepted row ends here, as it has no message to compare and nothing to be refused by the
    // save.
    if (hasil == int(PembelianKasir::Penolakan::Tidak))
        return;
    QFETCH(QString, kotak);
    QCOMPARE(PembelianKasir::pesan(PembelianKasir::Penolakan(hasil)).teks, Angka::pesanKetikan(kotak));
    // The posting refuses it too, and writes nothing: no stock movement, no "1e309" stored.
    const auto sebelum = potret();
    try {
        simpan(p);
        QFAIL("saved");
    } catch (const PembelianKasir::Ditolak &e) {
        QCOMPARE(e.pesan(), Angka::pesanKetikan(kotak));
    }
    QCOMPARE(potret(), sebelum);
}

// What the entry row never takes (a quantity of 0 or less) and figures beyond a double's range
// are refused by the posting itself, whoever calls it: no stock moved, nothing stored as 0.
void TstPembelianKasir::jumlahDanHitunganDitolak_data()
{
    // The two lists run in parallel: quantity i and price i make up line i of the purchase.
    QTest::addColumn<QStringList>("jumlah");
    QTest::addColumn<QStringList>("harga");
    QTest::addColumn<QString>("stokAwal");
    QTest::addColumn<QString>("pesan");
    // The message is compared whole, so the blanks at both ends are part of what is expected.
    const QString positif = QStringLiteral("    Jumlah barang yang dibeli harus lebih dari 0     ");
    const QString total = Angka::pesanMeluap(QStringLiteral("Total"));
    // The first line is good, so the row also shows that one bad line stops the entire purchase.
    QTest::newRow("negative quantity") << QStringList{"1", "-5"} << QStringList{"1000", "1000"} << "10" << positif;
    QTest::newRow("quantity 0") << QStringList{"0"} << QStringList{"1000"} << "10" << positif;
    QTest::newRow("quantity without a number") << QStringList{"abc"} << QStringList{"1000"} << "10" << positif;
    // 1e308 x 10 lies beyond the largest double, so the total of this single line already
    // overflows.
    QTest::newRow("1e308 x 10") << QStringList{"1e308"} << QStringList{"10"} << "10" << total;
    // Each line fits by itself at 1e308, but their sum of 2e308 does not.
    QTest::newRow("two lines beyond the range") << QStringList{"1", "1"} << QStringList{"1e308", "1e308"} << "10"
                                                << total;
    // The total is 1e308 and fits; only the new stock, 1.7e308 + 1e308, goes over the range, so
    // the message names the stock.
    QTest::newRow("stock beyond the range") << QStringList{"1e308"} << QStringList{"1"} << "1.7e308"
                                            << Angka::pesanMeluap(QStringLiteral("Stok"));
}

void TstPembelianKasir::jumlahDanHitunganDitolak()
{
    QFETCH(QStringList, jumlah);
    QFETCH(QStringList, harga);
    QFETCH(QString, stokAwal);
    QFETCH(QString, pesan);
    // The starting stock is set for both items at once, which does no harm as the lines buy only
    // ABC.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ?"), {stokAwal});
    QList<BarisBeli> baris;
    for (qsizetype i = 0; i < jumlah.size(); ++i)
        baris << uji::garis(QStringLiteral("ABC"), jumlah.at(i), harga.at(i));
    // The cash is close to the largest double, so that even a total of 1e308 is covered and the
    // refusal comes from the rule under test.
    const DataPembelian p = uji::beli(baris, QStringLiteral("INV-N"), QStringLiteral("TUNAI"), QStringLiteral("1.7e308"));
    const auto sebelum = potret();
    try {
        simpan(p);
        QFAIL("saved");
    } catch (const PembelianKasir::Ditolak &e) {
        QCOMPARE(e.pesan(), pesan);
    }
    QCOMPARE(potret(), sebelum);
}

void TstPembelianKasir::hakDitolak()
{
    // An operator without pembelianA is refused inside the save, whoever calls it.
    uji::tambahOperator(QStringLiteral("budi2"), {QStringLiteral("pembelianB")});
    ModVariableGlobal::strNamaUser = QStringLiteral("budi2");
    const auto sebelum = potret();
    // The save is called directly because the helper above would use the permitted operator. The
    // exception is Hak::Ditolak, a different type from the PembelianKasir::Ditolak of the other
    // refusals, so a caller that catches one does not get the other.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak,
                             PembelianKasir::simpan(uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"),
                                                                       QStringLiteral("1000"))},
                                                           QStringLiteral("INV-R"), QStringLiteral("TUNAI"),
                                                           QStringLiteral("1000")),
                                                 QStringLiteral("budi2")));
    QCOMPARE(potret(), sebelum);
}

// Terms whose due date would leave a four-digit year are refused at the save, with the message
// the till's rule gives; nothing is written.
void TstPembelianKasir::hariDiLuarBatas()
{
    DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QStringLiteral("1"), QStringLiteral("500"))},
                                QStringLiteral("INV-009"), QStringLiteral("Custom"));
    // That many days is more than 270,000 years, far past the year 9999.
    p.hari = QStringLiteral("99999999");
    p.suplierKode = QStringLiteral("SUP1");
    p.suplier.nama = QStringLiteral("PT Sumber Rejeki");
    // The figures are worked out first and the check is then asked on its own; the save below has
    // to reach the same refusal from the raw purchase.
    QCOMPARE(int(PembelianKasir::periksa(HitungBeli::AturHitungan(p))), int(PembelianKasir::Penolakan::HariTidakSah));
    try {
        PembelianKasir::simpan(p, uji::Pembeli);
        QFAIL("saved");
    } catch (const PembelianKasir::Ditolak &e) {
        QCOMPARE(e.pesan(), PihakKasir::pesanHari());
    }
    QCOMPARE(uji::jumlahBaris(QStringLiteral("PembelianGlobal")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("Hutang")), 0);
    QCOMPARE(uji::jumlahBaris(QStringLiteral("KeluarMasuk")), 0);
    // Long terms are fine while the year keeps four digits. 3000 days from 20 August 2023 are
    // eight years, or 2922 days, and 78 more, which gives 6 November 2031.
    p.hari = QStringLiteral("3000");
    simpan(p);
    QCOMPARE(semuaBaris(QStringLiteral("Hutang")).at(0).value(QStringLiteral("JatuhTempo")).toString(),
             QStringLiteral("2031-11-06 00:00:00"));
}

QTEST_MAIN(TstPembelianKasir)
#include "tst_pembeliankasir.moc"
