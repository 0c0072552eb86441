// One item: the four checks, the saves (new, edit, a duplicate code told apart from other
// failures), the delete, the edit read, the rights, the margin, the expiry dates and the
// supplier codes.
#include "BarangUji.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Teks.h"
#include "db/ModVariableGlobal.h"
#include "masters/items/DaftarBarang.h"
#include "masters/items/DataBarang.h"
#include "support/TestSupport.h"

#include <QtTest>

using DataBarang::Hasil;

namespace {

// Builds a complete item that the saves accept. Several values carry blanks, a grouping blank or a
// percent sign, so one save also proves the cleaning: " SEMBAKO " must be stored as "SEMBAKO", "12
// 500" as "12500", "2.5%" as "2.5". Tests that need another item change single fields of the copy
// they get. If a value here changes, the expected columns in newItemStoresEveryColumn must change
// with it.
Barang contoh(const QString &kode = QStringLiteral("BRG0001"))
{
    Barang b;
    b.kode = kode;
    b.nama = QStringLiteral("Gula Pasir");
    b.kategori = QStringLiteral(" SEMBAKO ");
    b.satuan = QStringLiteral("KG ");
    b.hargaBeli = QStringLiteral("12000");
    // The point is a decimal point, not a thousands separator: this price is stored as 1.25.
    b.hargaJual = QStringLiteral("1.250");
    b.jumlah = QStringLiteral("12 500");
    b.suplierKode = QStringLiteral(" S01");
    b.suplierNama = QStringLiteral("Sumber Jaya ");
    b.stokMin = QStringLiteral("5");
    b.expired = QDate(2025, 6, 15);
    b.lokasi = QStringLiteral(" Rak A ");
    b.diskonPersen = QStringLiteral("2.5%");
    // Lower case with a trailing blank on purpose: a save stores it as "JASA", while readForEdit
    // shows that a read leaves such a text untouched.
    b.barangJasa = QStringLiteral("jasa ");
    return b;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row. Slots that touch
// tables open their own TestDatabase, so none relies on items saved by another.
class TstDataBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The user name is a global,
    // and the rights test ends with "kasir" still set; without the reset the tests after it would
    // run under that operator's rights.
    void init() { ModVariableGlobal::strNamaUser.clear(); }
    void checks_data();
    void checks();
    void newItemStoresEveryColumn();
    void duplicateCodeIsToldApart();
    void otherWriteFailureIsNotADuplicate();
    void editRenamesInPlace();
    void editOntoAnotherCodeChangesNothing();
    void editOfAVanishedItem();
    void deleteRemovesOnlyTheItem();
    void readForEdit();
    void codeWithBlanksIsOneCode();
    void exactReadAndEveryCode();
    void quickLookupFindsWhatBacaFinds();
    void rightsAreCheckedWhenTheCommandRuns();
    void numbersTheCodecRefusesWriteNothing_data();
    void numbersTheCodecRefusesWriteNothing();
    void margin_data();
    void margin();
    void expiryDates();
    void supplierCodes();
};

// Rows for DataBarang::periksa: the four boxes it looks at, the box it must report and the exact
// message. The boxes are checked in the order code, name, cost, price, and the first one that
// fails is the one reported, so rows with several bad boxes pin that order.
void TstDataBarang::checks_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("beli");
    QTest::addColumn<QString>("jual");
    QTest::addColumn<int>("isian"); // -1: passes
    QTest::addColumn<QString>("pesan");
    // The blanks around these messages are part of the expected text, since the comparison is
    // exact.
    const QString kode = QStringLiteral("    Isikan barcode / kode barang   ");
    const QString nama = QStringLiteral("    Isikan nama barang    ");
    const QString beli = QStringLiteral("  Isikan harga beli    ");
    const QString jual = QStringLiteral("  Isikan harga jual    ");
    QTest::newRow("empty code") << "" << "x" << "1" << "1" << int(DataBarang::Kekurangan::Kode) << kode;
    // A code is its text without the blanks around it.
    QTest::newRow("code of blanks") << "   " << "x" << "1" << "1" << int(DataBarang::Kekurangan::Kode) << kode;
    QTest::newRow("empty name") << "K" << "" << "1" << "1" << int(DataBarang::Kekurangan::Nama) << nama;
    // The name, unlike the code, is not trimmed before the check, so two blanks count as filled
    // in. This agrees with the save, which stores a name as typed.
    QTest::newRow("name of blanks passes") << "K" << "  " << "1" << "1" << -1 << QString();
    QTest::newRow("empty cost") << "K" << "x" << "" << "1" << int(DataBarang::Kekurangan::HargaBeli) << beli;
    QTest::newRow("zero cost") << "K" << "x" << "0" << "1" << int(DataBarang::Kekurangan::HargaBeli) << beli;
    // A text that does not begin as a number gets the ordinary "fill in the cost" message, not the
    // codec's refusal. Compare it with "1e309" further down, which is refused by name.
    QTest::newRow("cost a word") << "K" << "x" << "Rp 1000" << "1" << int(DataBarang::Kekurangan::HargaBeli) << beli;
    QTest::newRow("negative cost") << "K" << "x" << "-5" << "1" << int(DataBarang::Kekurangan::HargaBeli) << beli;
    QTest::newRow("zero price") << "K" << "x" << "8000" << "0" << int(DataBarang::Kekurangan::HargaJual) << jual;
    QTest::newRow("first failing check wins") << "" << "" << "" << "" << int(DataBarang::Kekurangan::Kode) << kode;
    // Half a unit is enough for the cost, because the check asks for more than zero and not for a
    // whole number.
    QTest::newRow("all good") << "K" << "x" << "0.5" << "1,250" << -1 << QString();
    // A price the number codec refuses would read as 0 or as a price not meant: refused naming
    // its box, each before its own check.
    const QString beliDitolak = Angka::pesanKetikan(QStringLiteral("Harga Beli"));
    const QString jualDitolak = Angka::pesanKetikan(QStringLiteral("Harga Jual"));
    QTest::newRow("cost too large") << "K" << "x" << "1e309" << "1" << int(DataBarang::Kekurangan::HargaBeli) << beliDitolak;
    // Both prices are bad here, the cost refused by the codec and the price zero. The cost has to
    // be named, as its checks come first.
    QTest::newRow("cost hexadecimal") << "K" << "x" << "0x10" << "0" << int(DataBarang::Kekurangan::HargaBeli)
                                      << beliDitolak;
    QTest::newRow("price NaN") << "K" << "x" << "8000" << "NaN" << int(DataBarang::Kekurangan::HargaJual) << jualDitolak;
    // The digit is refused by the codec, yet the empty cost is reported. So the codec's refusals
    // are not gathered up front: the price is looked at only after the cost has passed both of its
    // checks. The next row fills in the cost and gets the refusal of the price.
    QTest::newRow("price in Arabic-Indic digits") << "K" << "x" << "" << QString::fromUtf8("\u0665")
                                                  << int(DataBarang::Kekurangan::HargaBeli) << beli;
    QTest::newRow("price in Arabic-Indic digits, cost given")
        << "K" << "x" << "8000" << QString::fromUtf8("\u0665") << int(DataBarang::Kekurangan::HargaJual) << jualDitolak;
}

void TstDataBarang::checks()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, beli);
    QFETCH(QString, jual);
    QFETCH(int, isian);
    QFETCH(QString, pesan);
    Barang b;
    b.kode = kode;
    b.nama = nama;
    b.hargaBeli = beli;
    b.hargaJual = jual;
    const std::optional<DataBarang::Kekurangan> k = DataBarang::periksa(b);
    // A row that passes expects an empty optional. Returning here keeps the comparisons below from
    // reading through it.
    if (isian < 0) {
        QVERIFY(!k);
        return;
    }
    QVERIFY(k);
    QCOMPARE(int(k->isian), isian);
    QCOMPARE(k->pesan, pesan);
}

// Saves one item and reads the row back column by column, past DataBarang's own reading, so a
// mistake made alike in writing and reading cannot hide.
void TstDataBarang::newItemStoresEveryColumn()
{
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh()).ok());
    auto col = [](const char *c) { return uji::kolom(QStringLiteral("BRG0001"), QString::fromLatin1(c)); };
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(col("Kode")), QStringLiteral("BRG0001"));
    // Kode2 and Nama2 hold the encryption of the lower-cased text. They are compared in encrypted
    // form, which works only while Enkripsi gives the same output for the same input.
    QCOMPARE(col("Kode2").toString(), EnkripsiNamaBarang::Enkripsi(QStringLiteral("brg0001")));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(col("Nama")), QStringLiteral("Gula Pasir"));
    QCOMPARE(col("Nama2").toString(), EnkripsiNamaBarang::Enkripsi(QStringLiteral("gula pasir")));
    QCOMPARE(col("Kategori").toString(), QStringLiteral("SEMBAKO"));
    QCOMPARE(col("Satuan").toString(), QStringLiteral("KG"));
    QCOMPARE(col("HargaBeli").toString(), QStringLiteral("12000"));
    QCOMPARE(col("HargaJual").toString(), QStringLiteral("1.25"));
    QCOMPARE(col("Jumlah").toString(), QStringLiteral("12500"));
    QCOMPARE(col("SuplierKode").toString(), QStringLiteral("S01"));
    QCOMPARE(col("SuplierNama").toString(), QStringLiteral("Sumber Jaya"));
    QCOMPARE(col("StokMin").toString(), QStringLiteral("5"));
    // The date is stored as text with a midnight time after it, not as the bare date.
    QCOMPARE(col("Expired").toString(), QStringLiteral("2025-06-15 00:00:00"));
    QCOMPARE(col("Lokasi").toString(), QStringLiteral("Rak A"));
    QCOMPARE(col("DiskonPersen").toString(), QStringLiteral("2.5"));
    QCOMPARE(col("BarangJasa").toString(), QStringLiteral("JASA"));
    // A new item gets no value in Urut; the save leaves it null.
    QVERIFY(col("Urut").isNull());
    // The code is stored without the blanks around it, its letter case kept; the name as typed.
    Barang b = contoh(QStringLiteral(" brg0001 "));
    // The second item's code differs from the first only in letter case once trimmed, so it has to
    // be added beside it: the count below is 2. Its category is cleared and its location is only
    // blanks, the two ways a box can end up empty.
    b.nama = QStringLiteral(" Gula ");
    b.kategori.clear();
    b.lokasi = QStringLiteral("   ");
    QVERIFY(DataBarang::simpanBaru(b).ok());
    QCOMPARE(uji::jumlahBarang(), 2);
    QCOMPARE(uji::kolom(QStringLiteral("brg0001"), QStringLiteral("Kode2")).toString(),
             EnkripsiNamaBarang::Enkripsi(QStringLiteral("brg0001")));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(uji::kolom(QStringLiteral("brg0001"), QStringLiteral("Nama"))),
             QStringLiteral(" Gula "));
    // Empty boxes are stored as empty texts, not as nulls.
    QCOMPARE(uji::kolom(QStringLiteral("brg0001"), QStringLiteral("Kategori IS NULL")).toInt(), 0);
    QCOMPARE(uji::kolom(QStringLiteral("brg0001"), QStringLiteral("Lokasi")).toString(), QString());
}

// The second save must report the duplicate as such and leave the first row alone. The changed
// name "Lain" is what would show an overwrite, since all the other fields are equal.
void TstDataBarang::duplicateCodeIsToldApart()
{
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh()).ok());
    Barang kedua = contoh();
    kedua.nama = QStringLiteral("Lain");
    const DataBarang::HasilSimpan h = DataBarang::simpanBaru(kedua);
    QCOMPARE(h.hasil, Hasil::KodeSudahAda);
    QCOMPARE(uji::jumlahBarang(), 1);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(uji::kolom(QStringLiteral("BRG0001"), QStringLiteral("Nama"))),
             QStringLiteral("Gula Pasir"));
    // Another letter case is another code.
    QVERIFY(DataBarang::simpanBaru(contoh(QStringLiteral("brg0001"))).ok());
}

// With the table gone each of the three writes fails for a reason that has nothing to do with the
// code. An edit or delete must then answer Gagal and not TidakDitemukan, or a database error would
// be shown as an item that no longer exists.
void TstDataBarang::otherWriteFailureIsNotADuplicate()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("DROP TABLE MASTERBARANG"));
    QCOMPARE(DataBarang::simpanBaru(contoh()).hasil, Hasil::Gagal);
    QCOMPARE(DataBarang::simpanEdit(QStringLiteral("BRG0001"), contoh()).hasil, Hasil::Gagal);
    QCOMPARE(DataBarang::hapus(QStringLiteral("BRG0001")).hasil, Hasil::Gagal);
}

// simpanEdit takes the code the item has now and, in the item, the code it shall have. A rename
// must change that one row.
void TstDataBarang::editRenamesInPlace()
{
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh()).ok());
    Barang b = contoh(QStringLiteral("BRG0099"));
    b.hargaJual = QStringLiteral("15000");
    QVERIFY(DataBarang::simpanEdit(QStringLiteral("BRG0001"), b).ok());
    // One row still: the rename neither added a second item nor left the old one behind.
    QCOMPARE(uji::jumlahBarang(), 1);
    // An invalid value means that no row answers to the old code any more.
    QVERIFY(!uji::kolom(QStringLiteral("BRG0001"), QStringLiteral("Nama")).isValid());
    QCOMPARE(uji::kolom(QStringLiteral("BRG0099"), QStringLiteral("HargaJual")).toString(), QStringLiteral("15000"));
    // The lower-cased copy of the code has to follow the rename, or Kode and Kode2 would describe
    // different items.
    QCOMPARE(uji::kolom(QStringLiteral("BRG0099"), QStringLiteral("Kode2")).toString(),
             EnkripsiNamaBarang::Enkripsi(QStringLiteral("brg0099")));
}

// A rename onto a code in use is refused as a whole. Both names are read afterwards: A must not
// have taken the edit in part, and B must not have been overwritten by it.
void TstDataBarang::editOntoAnotherCodeChangesNothing()
{
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh(QStringLiteral("A"))).ok());
    QVERIFY(DataBarang::simpanBaru(contoh(QStringLiteral("B"))).ok());
    Barang b = contoh(QStringLiteral("B"));
    b.nama = QStringLiteral("Berubah");
    QCOMPARE(DataBarang::simpanEdit(QStringLiteral("A"), b).hasil, Hasil::KodeSudahAda);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(uji::kolom(QStringLiteral("A"), QStringLiteral("Nama"))),
             QStringLiteral("Gula Pasir"));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(uji::kolom(QStringLiteral("B"), QStringLiteral("Nama"))),
             QStringLiteral("Gula Pasir"));
}

// An edit whose item is gone reports that and does not fall back to adding the item, hence the
// count of 0.
void TstDataBarang::editOfAVanishedItem()
{
    testing::TestDatabase base;
    QCOMPARE(DataBarang::simpanEdit(QStringLiteral("HILANG"), contoh()).hasil, Hasil::TidakDitemukan);
    QCOMPARE(uji::jumlahBarang(), 0);
}

// Deleting an item leaves its movements in KeluarMasuk and the other items in place. A second
// delete of the same code finds nothing and says so, so a caller can tell it from a delete that
// worked.
void TstDataBarang::deleteRemovesOnlyTheItem()
{
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh(QStringLiteral("A"))).ok());
    QVERIFY(DataBarang::simpanBaru(contoh(QStringLiteral("B"))).ok());
    posting::tambah(QStringLiteral("KeluarMasuk"), {{QStringLiteral("Kode"), QStringLiteral("A")}});
    QVERIFY(DataBarang::hapus(QStringLiteral("A")).ok());
    QCOMPARE(uji::jumlahBarang(), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM KeluarMasuk WHERE Kode = 'A'")).toInt(), 1);
    QCOMPARE(DataBarang::hapus(QStringLiteral("A")).hasil, Hasil::TidakDitemukan);
}

// The row is written by the test helper and not by simpanBaru, so it can hold forms that a save
// would have cleaned. The read tidies numbers ("2.50" comes back as "2.5", an empty cost as "0")
// and trims the category, but hands over barangJasa as it is.
void TstDataBarang::readForEdit()
{
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("K1");
    i.nama = QStringLiteral("Kopi");
    i.hargaBeli = QString(QLatin1String(""));
    i.hargaJual = QStringLiteral("2.50");
    i.kategori = QStringLiteral("  MINUMAN ");
    i.barangJasa = QStringLiteral("jasa ");
    uji::simpan(i);
    QVERIFY(!DataBarang::baca(QStringLiteral("k1"))); // the key is exact
    const std::optional<Barang> b = DataBarang::baca(QStringLiteral("K1"));
    QVERIFY(b);
    QCOMPARE(b->kode, QStringLiteral("K1"));
    QCOMPARE(b->nama, QStringLiteral("Kopi"));
    QCOMPARE(b->hargaBeli, QStringLiteral("0"));
    QCOMPARE(b->hargaJual, QStringLiteral("2.5"));
    QCOMPARE(b->stokMin, QStringLiteral("0"));
    QCOMPARE(b->kategori, QStringLiteral("MINUMAN"));
    QCOMPARE(b->barangJasa, QStringLiteral("jasa ")); // exactly as stored
    // The test gives no expiry date, and the item reads as 31 December 9999, the date that
    // teksExpired shows as "Tanpa expired".
    QCOMPARE(b->expired, QDate(9999, 12, 31));
}

// Blanks around a code do not make another code, neither in what is typed nor in what is stored.
// The three lookups, the new item, the edit, the rename and the delete must all follow this rule,
// or one item could be found by one of them and missed by another.
void TstDataBarang::codeWithBlanksIsOneCode()
{
    testing::TestDatabase base;
    // Items stored by earlier versions with blanks around their codes, and neighbours whose
    // stored forms begin alike.
    for (const char *kode : {" SP3", "SP4  ", "  SP5 ", "SP3X", " SP3X", "SP"})
        uji::simpan(QLatin1String(kode), QStringLiteral("Barang ") + QLatin1String(kode));
    // dicari is the text looked for, tersimpan the code as the table holds it.
    struct Kasus
    {
        const char *dicari, *tersimpan;
    };
    // "SP3X" and " SP3X" are both stored and equal once trimmed. Each search must then give the
    // item stored exactly as typed; only when there is none does the one with other blanks count,
    // as when " SP3 " finds " SP3".
    for (const Kasus &k : {Kasus{"SP3", " SP3"}, Kasus{" SP3 ", " SP3"}, Kasus{"SP4", "SP4  "}, Kasus{"SP5", "  SP5 "},
                           Kasus{"SP3X", "SP3X"}, Kasus{" SP3X", " SP3X"}, Kasus{"SP", "SP"}}) {
        QCOMPARE(DataBarang::kodeTersimpan(QLatin1String(k.dicari)), std::optional<QString>(QLatin1String(k.tersimpan)));
        // The till's lookup at every key finds the same items.
        for (const std::optional<Barang> &b : {DataBarang::baca(QLatin1String(k.dicari)),
                                               DataBarang::bacaCepat(QLatin1String(k.dicari))}) {
            QVERIFY2(b, k.dicari);
            // The name carries the stored code with its blanks, so it tells which of the two
            // "SP3X" rows was found. The code cannot, as it comes back trimmed.
            QCOMPARE(b->nama, QStringLiteral("Barang ") + QLatin1String(k.tersimpan));
            QCOMPARE(b->kode, Teks::trim(QLatin1String(k.tersimpan)));
        }
    }
    // Nothing may be found by the beginning of a code ("S"), by its end ("P3"), in another letter
    // case, or by an empty or blank text.
    for (const char *tidakAda : {"SP6", "S", "P3", "", "   ", "sp3"})
        QVERIFY2(!DataBarang::kodeTersimpan(QLatin1String(tidakAda)) && !DataBarang::baca(QLatin1String(tidakAda))
                     && !DataBarang::bacaCepat(QLatin1String(tidakAda)),
                 tidakAda);

    // The entry refuses a new item whose code an item with blanks has, and takes the others
    // without blanks.
    QCOMPARE(DataBarang::simpanBaru(contoh(QStringLiteral("SP3"))).hasil, Hasil::KodeSudahAda);
    // One blank before the code here and two in the stored "  SP5 ": the number of blanks makes no
    // difference.
    QCOMPARE(DataBarang::simpanBaru(contoh(QStringLiteral(" SP5"))).hasil, Hasil::KodeSudahAda);
    // An edit of such an item stores its code without the blanks, in place; a rename onto one
    // is refused.
    Barang b = *DataBarang::baca(QStringLiteral("SP4"));
    b.hargaBeli = b.hargaJual = QStringLiteral("1");
    // The item's own code without blanks must not count as a duplicate of itself.
    QVERIFY(DataBarang::simpanEdit(QStringLiteral("SP4  "), b).ok());
    QCOMPARE(DataBarang::kodeTersimpan(QStringLiteral("SP4")), std::optional<QString>(QStringLiteral("SP4")));
    QCOMPARE(DataBarang::simpanEdit(QStringLiteral("SP4"), contoh(QStringLiteral("SP3 "))).hasil, Hasil::KodeSudahAda);
    // The delete follows the same rule: typed without blanks, it removes the row stored as "  SP5
    // ".
    QVERIFY(DataBarang::hapus(QStringLiteral("SP5")).ok());
    QVERIFY(!DataBarang::baca(QStringLiteral("SP5")));
    // Six items were stored, the refused saves added none, the edit worked in place and one was
    // deleted: 6 - 1 = 5.
    QCOMPARE(uji::jumlahBarang(), 5);
}

// bacaPersis is the strict counterpart of baca: no trimming of the text searched for, and none of
// the code returned. semuaKode gives codes in that same stored form, so what it returns can be
// passed to bacaPersis.
void TstDataBarang::exactReadAndEveryCode()
{
    testing::TestDatabase base;
    for (const char *kode : {" SP3", "SP4", "sp4 "})
        uji::simpan(QLatin1String(kode), QStringLiteral("Barang ") + QLatin1String(kode));
    // Only the stored code itself finds the item, and the code comes back as stored; the rest
    // is what baca gives.
    const std::optional<Barang> persis = DataBarang::bacaPersis(QStringLiteral(" SP3"));
    // Checked first, because the lines below read through the optional.
    QVERIFY(persis);
    QCOMPARE(persis->kode, QStringLiteral(" SP3"));
    Barang b = *DataBarang::baca(QStringLiteral("SP3"));
    b.kode = persis->kode;
    QCOMPARE(persis->nama, b.nama);
    QCOMPARE(QStringList({persis->kategori, persis->satuan, persis->hargaBeli, persis->hargaJual, persis->jumlah}),
             QStringList({b.kategori, b.satuan, b.hargaBeli, b.hargaJual, b.jumlah}));
    QCOMPARE(DataBarang::bacaPersis(QStringLiteral("sp4 "))->nama, QStringLiteral("Barang sp4 "));
    // Each of these differs from a stored code by a blank or by letter case only, or is empty or
    // blank. baca would find some of them, such as "SP3".
    for (const char *tidakAda : {"SP3", " SP3 ", "sp4", "SP4 ", "", " "})
        QVERIFY2(!DataBarang::bacaPersis(QLatin1String(tidakAda)), tidakAda);

    QStringList kode = DataBarang::semuaKode();
    // Sorted here so that the test does not depend on the order semuaKode returns. A blank sorts
    // before "S", and "S" before "s".
    kode.sort(Qt::CaseSensitive);
    QCOMPARE(kode, (QStringList{" SP3", "SP4", "sp4 "}));
}

// The till's lookup at every key against the full rule, in tables where its one statement
// decides alone (no code stored with blanks) and where it must go on: a code stored with a blank
// after it, or only some other code stored with a blank before it.
void TstDataBarang::quickLookupFindsWhatBacaFinds()
{
    // Searching "SP3" covers the three outcomes: an exact hit in the first table, "SP3 " in the
    // second, and nothing in the third, where " QQ" only forces the longer way. "SP3 X" has its
    // blank inside, which trimming must not touch.
    const QList<QStringList> tabel{{"SP3", "SP3X", "SP", "SP3 X"}, {"SP3X", "SP3 ", "SP"}, {"SP3X", " QQ", "SP"}};
    for (const QStringList &kode : tabel) {
        // Opened inside the loop, so each table of codes starts without the items of the one
        // before.
        testing::TestDatabase base;
        for (const QString &k : kode)
            uji::simpan(k, QStringLiteral("Barang ") + k);
        // "QQ" is there for the third table, where it must be found although it is stored as "
        // QQ". In the other two it must be missed by both lookups.
        for (const char *dicari : {"SP3", "SP3X", "SP", "S", "SP3 X", "SP3 ", " SP3", "QQ", "SP4", "sp3", ""}) {
            const std::optional<Barang> a = DataBarang::baca(QLatin1String(dicari));
            const std::optional<Barang> b = DataBarang::bacaCepat(QLatin1String(dicari));
            // Names the failing case by its table and search text, for example "SP3X, QQ,SP: QQ".
            const QByteArray kasus = kode.join(u',').toUtf8() + ": " + dicari;
            // baca is the measure here. Both must find or both must miss; only after that is it
            // certain that b can be read when a holds an item.
            QVERIFY2(a.has_value() == b.has_value(), kasus.constData());
            if (a) {
                QCOMPARE(b->kode, a->kode);
                QCOMPARE(b->nama, a->nama);
                QCOMPARE(b->jumlah, a->jumlah);
                QCOMPARE(b->expired, a->expired);
            }
        }
    }
}

// The commands themselves ask for the right at the moment they run, so a window left open or a
// shortcut does not get round it. With these flags "kasir" may edit but may neither add nor
// delete, as the results show.
void TstDataBarang::rightsAreCheckedWhenTheCommandRuns()
{
    testing::TestDatabase base;
    uji::operatorDenganHak(QStringLiteral("kasir"), false, true, false);
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    QCOMPARE(DataBarang::simpanBaru(contoh()).hasil, Hasil::TidakBerhak);
    QCOMPARE(uji::jumlahBarang(), 0);
    // Both steps are needed for the first run: no name is set and the user table is empty, and
    // then the save is allowed.
    ModVariableGlobal::strNamaUser.clear();
    db::execute(QStringLiteral("DELETE FROM MASTERUSER"));
    QVERIFY(DataBarang::simpanBaru(contoh()).ok()); // the first run: no operator at all
    uji::operatorDenganHak(QStringLiteral("kasir"), false, true, false);
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    // Edits the item saved a moment ago under no operator; "kasir" could not have added it.
    QVERIFY(DataBarang::simpanEdit(QStringLiteral("BRG0001"), contoh()).ok());
    QCOMPARE(DataBarang::hapus(QStringLiteral("BRG0001")).hasil, Hasil::TidakBerhak);
    QCOMPARE(uji::jumlahBarang(), 1);
}

// isian is the number of the box in Kekurangan and is also used as an index by the test. kotak is
// the name of the box as the message must show it.
void TstDataBarang::numbersTheCodecRefusesWriteNothing_data()
{
    QTest::addColumn<int>("isian");
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("kotak");
    using K = DataBarang::Kekurangan;
    QTest::newRow("cost") << int(K::HargaBeli) << "1e309" << "Harga Beli";
    QTest::newRow("price") << int(K::HargaJual) << "inf" << "Harga Jual";
    QTest::newRow("stock") << int(K::Jumlah) << "1e309" << "Stok (Jumlah)";
    QTest::newRow("minimum stock") << int(K::StokMin) << "0x1F" << "Stok Min.";
    // U+FF15 is the full-width digit five: a digit to Unicode, but not one the codec takes.
    QTest::newRow("discount") << int(K::DiskonPersen) << QString::fromUtf8("\uFF15") << "Diskon";
}

void TstDataBarang::numbersTheCodecRefusesWriteNothing()
{
    // The saves refuse such a box themselves, whatever the window checked, and name it.
    QFETCH(int, isian);
    QFETCH(QString, teks);
    QFETCH(QString, kotak);
    testing::TestDatabase base;
    QVERIFY(DataBarang::simpanBaru(contoh()).ok());
    Barang b = contoh();
    // A free code for the new item, and an existing one for the edit below. Neither a duplicate
    // nor an item not found can then be the reason for the refusal, only the number.
    b.kode = QStringLiteral("BARU");
    // Indexed by the values of Kekurangan, so the order must match the enum: cost at 2, price at
    // 3, up to the discount at 6. The first two places are null because no row uses them.
    // Reordering the enum without this array would put the bad text into the wrong box.
    QString *isi[] = {nullptr, nullptr, &b.hargaBeli, &b.hargaJual, &b.jumlah, &b.stokMin, &b.diskonPersen};
    *isi[isian] = teks;
    const QStringList kolom{"Kode", "HargaBeli", "HargaJual", "Jumlah", "StokMin", "DiskonPersen"};
    // The stored rows before the two attempts; after them the table must still be equal to this.
    const QList<QStringList> sebelum = testing::barisTersimpan(QStringLiteral("MASTERBARANG"), kolom);
    // Both saves run while the list is built, before the loop body starts, so the first comparison
    // of the rows already covers the new item and the edit together.
    for (const DataBarang::HasilSimpan &h : {DataBarang::simpanBaru(b), DataBarang::simpanEdit(contoh().kode, b)}) {
        QCOMPARE(h.hasil, Hasil::AngkaDitolak);
        QVERIFY(h.kekurangan);
        QCOMPARE(int(h.kekurangan->isian), isian);
        QCOMPARE(h.kekurangan->pesan, Angka::pesanKetikan(kotak));
        QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERBARANG"), kolom), sebelum);
    }
    // The check the window uses must name the same box as the saves did. This also covers stock,
    // minimum stock and discount, for which the rows of checks_data have no case.
    const std::optional<DataBarang::Kekurangan> k = DataBarang::periksa(b);
    QVERIFY(k);
    QCOMPARE(int(k->isian), isian);
}

// The margin is the gain in percent of the cost: (10000 - 8000) / 8000 gives 25, (4 - 3) / 3 gives
// 33.33 with two decimals. A loss is red and 150 is blue, while exactly 100 is still plain.
void TstDataBarang::margin_data()
{
    QTest::addColumn<QString>("beli");
    QTest::addColumn<QString>("jual");
    QTest::addColumn<QString>("teks");
    QTest::addColumn<bool>("tampil");
    QTest::addColumn<int>("warna");
    QTest::addColumn<QString>("ucap");
    const int biasa = DataBarang::Laba::Biasa, merah = DataBarang::Laba::Merah, biru = DataBarang::Laba::Biru;
    QTest::newRow("25") << "8000" << "10000" << "25" << true << biasa << "8,000";
    QTest::newRow("-12.5 red") << "8000" << "7000" << "-12.5" << true << merah << "8,000";
    QTest::newRow("150 blue") << "8000" << "20000" << "150" << true << biru << "8,000";
    QTest::newRow("100 plain") << "8000" << "16000" << "100" << true << biasa << "8,000";
    QTest::newRow("33.33") << "3" << "4" << "33.33" << true << biasa << "3";
    // Without a cost there is nothing to divide by. The margin is then 0 in the plain colour, and
    // the cost is shown as an empty text and not as "0".
    QTest::newRow("no cost") << "" << "5000" << "0" << true << biasa << "";
    QTest::newRow("zero cost") << "0" << "5000" << "0" << true << biasa << "";
    // An empty price counts as 0, so the margin works out at -100 and red, but tampil is false and
    // keeps it from being shown.
    QTest::newRow("no price hides") << "8000" << "" << "-100" << false << merah << "8,000";
    // The point is decimal: 2.5 against 1.25 is a gain of 100 percent, and the displayed cost is
    // rounded to "1". In the next row reading stops at the comma, so the cost is 1 and a price of
    // 2 gives 100 as well.
    QTest::newRow("1.250 reads 1.25") << "1.250" << "2.5" << "100" << true << biasa << "1";
    QTest::newRow("1,250 reads 1") << "1,250" << "2" << "100" << true << biasa << "1";
}

void TstDataBarang::margin()
{
    QFETCH(QString, beli);
    QFETCH(QString, jual);
    QFETCH(QString, teks);
    QFETCH(bool, tampil);
    QFETCH(int, warna);
    QFETCH(QString, ucap);
    const DataBarang::Laba l = DataBarang::hitungLaba(beli, jual);
    QCOMPARE(l.teks, teks);
    QCOMPARE(l.tampil, tampil);
    QCOMPARE(int(l.warna), warna);
    QCOMPARE(l.hargaBeliTampil, ucap);
}

// Dates from 31 December 8888 on mean that the item does not expire; the day before is the last
// real one. The starting date expiredAwal and an invalid QDate count as no expiry too.
void TstDataBarang::expiryDates()
{
    QVERIFY(!DataBarang::adaExpired(DataBarang::tanpaExpired()));
    QVERIFY(!DataBarang::adaExpired(QDate(8888, 12, 31)));
    QVERIFY(DataBarang::adaExpired(QDate(8888, 12, 30)));
    QVERIFY(!DataBarang::adaExpired(DataBarang::expiredAwal()));
    QVERIFY(!DataBarang::adaExpired(QDate()));
    // 365 days on, across 29 February 2024, and so 9 January and not the 10th.
    QCOMPARE(DataBarang::expiredBaru(QDate(2024, 1, 10)), QDate(2025, 1, 9));
    QCOMPARE(DataBarang::teksExpired(QDate(2025, 1, 9)), QStringLiteral("09-Jan-2025"));
    QCOMPARE(DataBarang::teksExpired(QDate(2025, 6, 15)), QStringLiteral("15-Jun-2025"));
    QCOMPARE(DataBarang::teksExpired(QDate(9999, 12, 31)), QStringLiteral("Tanpa expired"));
}

// S01 is added before S00 so that the two lists can be told apart: daftarKodeSuplier sorts by
// code, pilihanSuplier keeps the table's order and puts "SEMUA" first. S00 has no name and is
// listed all the same.
void TstDataBarang::supplierCodes()
{
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S01")},
                                                 {QStringLiteral("Nama"), QStringLiteral("Sumber Jaya")}});
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S00")}});
    QCOMPARE(DataBarang::daftarKodeSuplier(), (QStringList{"S00", "S01"}));
    QCOMPARE(DaftarBarang::pilihanSuplier(), (QStringList{"SEMUA", "S01", "S00"})); // the table's order
    // Suppliers that cannot be read leave the lists empty (but for "SEMUA"); the windows still open.
    db::execute(QStringLiteral("ALTER TABLE MASTERSUPLIER RENAME TO MASTERSUPLIER_LAMA"));
    QCOMPARE(DataBarang::daftarKodeSuplier(), QStringList());
    QCOMPARE(DaftarBarang::pilihanSuplier(), QStringList{"SEMUA"});
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included here,
// after the class; without it the test does not link.
QTEST_MAIN(TstDataBarang)
#include "tst_databarang.moc"
