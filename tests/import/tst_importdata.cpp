// The imports: each target's mapping from preview cells to stored values, rows that are passed
// over or refused and counted with their reasons, rows landing whole or not at all, imports that
// stop and say where, counts over several transactions, and the rights the import reads itself.
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "import/ImportData.h"
#include "masters/items/DaftarBarang.h"
#include "reports/stock/LaporanExpired.h"
#include "support/TestSupport.h"

#include <QSqlRecord>
#include <QtTest>

using DefinisiImport::Sasaran;
using ImportData::Hasil;
using ImportData::Permintaan;

namespace {

const QDate HariIni(2026, 3, 10);

// An import for the current operator (none, in a file without operators: every right).
Hasil impor(Sasaran sasaran, const QList<QStringList> &baris, ImportData::Mode mode = ImportData::Mode::Kode)
{
    Permintaan p;
    p.sasaran = sasaran;
    p.baris = platform::ListRows::from(baris);
    p.mode = mode;
    p.hariIni = HariIni;
    return ImportData::jalankan(ModVariableGlobal::Koneksi(), p);
}

// An operator holding only the rights named, who is then the one logged in.
void masukSebagai(const QString &nama, const QStringList &hak)
{
    db::Row row{{QStringLiteral("Nama"), nama}};
    for (const QString &h : hak)
        row << std::pair{h, QVariant(true)};
    posting::tambah(QStringLiteral("MASTERUSER"), row);
    ModVariableGlobal::strNamaUser = nama;
}

QList<QStringList> sales(int n)
{
    QList<QStringList> baris;
    for (int i = 1; i <= n; ++i)
        baris << QStringList{QStringLiteral("K%1").arg(i), QStringLiteral("N%1").arg(i)};
    return baris;
}

// A whole row of a MASTERBARANG item by its plain code: column -> stored value (null: "<null>").
QHash<QString, QString> barang(const QString &kode)
{
    QHash<QString, QString> hasil;
    db::Query q(QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = ?"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kode));
    if (!q.exec() || !q.next())
        return hasil;
    const QSqlRecord r = q.raw().record();
    for (int i = 0; i < r.count(); ++i)
        hasil.insert(r.fieldName(i), q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
    return hasil;
}

qint64 jumlah(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

QString nilai(const QString &tabel, const QString &kolom, const QString &kode)
{
    const QVariant v =
        db::scalar(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM ") + tabel + QStringLiteral(" WHERE Kode = ?"), {kode});
    return v.isNull() ? QStringLiteral("<null>") : v.toString();
}

// An item-import preview row of 13 cells (the back office's wizard).
QStringList baris13(const QString &kode, const QString &nama, const QString &harga = QStringLiteral("1000"))
{
    return {kode, nama, QStringLiteral("Sembako"), QStringLiteral("Kg"), harga, harga, QStringLiteral("5"),
            QStringLiteral("S01"), QStringLiteral("Sumber"), QStringLiteral("2"), QString(), QStringLiteral("Rak"),
            QStringLiteral("0")};
}

QStringList baris14(const QString &kode, const QString &nama)
{
    return {kode,           nama,           QStringLiteral("sembako"), QStringLiteral("KG"), QStringLiteral("1000"),
            QStringLiteral("1500"), QStringLiteral("5"), QStringLiteral("S01"), QStringLiteral("Sumber"),
            QStringLiteral("2"), QString(), QStringLiteral("Rak"), QStringLiteral("0"), QStringLiteral("BARANG")};
}

} // namespace

class TstImportData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }

    void itemWizardMapping();
    void itemWizardFoundByEverySearch();
    void itemWizardSameSheetTwice();
    void itemWizardCodeCutTo50();
    void itemWizardEmptyCodeSkipped();

    void itemMasterMapping();
    void itemMasterMarkersByRow_data();
    void itemMasterMarkersByRow();
    void itemMasterSameSheetTwiceUpdates();
    void itemMasterCodeThreshold_data();
    void itemMasterCodeThreshold();
    void itemMasterNameMode();
    void itemMasterUnknownModeChangesNothing();
    void itemMasterUpdateOntoAnotherCodeRefused();
    void itemMasterWithoutChangeRight();

    void partnerMapping_data();
    void partnerMapping();
    void partnerDuplicateAndBlankRows();
    void customerRatingsAreNumbers();

    void failureInsideARowLeavesNothingOfIt();
    void readOnlyDatabaseStopsTheImport();
    void rowsOfEarlierTransactionsStand();
    void withoutTheAddRightNothingIsWritten();
    void rightsReadAgainInEveryTransaction();
    void rightsReadOnTheImportsConnection();
    void rightsReadForTheOperator();
    void fileWithoutTheTableStops_data();
    void fileWithoutTheTableStops();
    void stopsAtTheFirstDatabaseFailure();
    void countsAcrossTransactions_data();
    void countsAcrossTransactions();
    void numberCellsTheCodecFlags_data();
    void numberCellsTheCodecFlags();
    void expiryLeftEmpty();
    void countsLine();
    void modes();
};

void TstImportData::itemWizardMapping()
{
    testing::TestDatabase base;
    const QString kategori60 = QString(60, u'k');
    const Hasil h = impor(Sasaran::Barang,
                          {{QStringLiteral("  8991234567890 "), QStringLiteral(" Sabun Mandi "), kategori60,
                            QStringLiteral(" Pcs "), QStringLiteral("15,000"), QStringLiteral("12.500"),
                            QStringLiteral("12 500"), QStringLiteral(" S01 "), QStringLiteral(" Sumber Jaya "),
                            QStringLiteral("5 pcs"), QStringLiteral("9/14/2027"), QStringLiteral(" Rak A "),
                            QStringLiteral("2.5%")},
                           {QStringLiteral("A2"), QStringLiteral("Kedua"), QString(), QString(), QStringLiteral("Rp 500"),
                            QString(), QString(), QString(), QString(), QString(), QStringLiteral("besok"), QString(),
                            QString()}});
    QCOMPARE(h.disimpan, 2);
    QCOMPARE(h.ditolak + h.dilewati, 0);
    const QHash<QString, QString> b = barang(QStringLiteral("8991234567890"));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(b.value(QStringLiteral("Kode"))), QStringLiteral("8991234567890"));
    QCOMPARE(b.value(QStringLiteral("Kode2")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("8991234567890")));
    QCOMPARE(b.value(QStringLiteral("Nama")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Sabun Mandi")));
    QCOMPARE(b.value(QStringLiteral("Nama2")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("sabun mandi")));
    QCOMPARE(b.value(QStringLiteral("Kategori")), QString(50, u'k'));
    QCOMPARE(b.value(QStringLiteral("Satuan")), QStringLiteral("Pcs"));
    QCOMPARE(b.value(QStringLiteral("HargaBeli")), QStringLiteral("15"));  // a comma ends the number
    QCOMPARE(b.value(QStringLiteral("HargaJual")), QStringLiteral("12.5"));
    QCOMPARE(b.value(QStringLiteral("Jumlah")), QStringLiteral("12500")); // blanks inside are skipped
    QCOMPARE(b.value(QStringLiteral("SuplierKode")), QStringLiteral("S01"));
    QCOMPARE(b.value(QStringLiteral("SuplierNama")), QStringLiteral("Sumber Jaya"));
    QCOMPARE(b.value(QStringLiteral("StokMin")), QStringLiteral("5"));
    QCOMPARE(b.value(QStringLiteral("Expired")), QStringLiteral("2027-09-14 00:00:00"));
    QCOMPARE(b.value(QStringLiteral("Lokasi")), QStringLiteral("Rak A"));
    QCOMPARE(b.value(QStringLiteral("DiskonPersen")), QStringLiteral("2.5"));
    QCOMPARE(b.value(QStringLiteral("Urut")), QStringLiteral("<null>"));
    QCOMPARE(b.value(QStringLiteral("BarangJasa")), QStringLiteral("<null>"));
    const QHash<QString, QString> k = barang(QStringLiteral("A2"));
    QCOMPARE(k.value(QStringLiteral("HargaBeli")), QStringLiteral("0"));
    QCOMPARE(k.value(QStringLiteral("HargaJual")), QStringLiteral("0")); // an empty cell reads 0
    QCOMPARE(k.value(QStringLiteral("Kategori")), QString());           // empty text, not null
    // Not a date: the column stays empty.
    QCOMPARE(k.value(QStringLiteral("Expired")), QStringLiteral("<null>"));
}

void TstImportData::itemWizardFoundByEverySearch()
{
    testing::TestDatabase base;
    QCOMPARE(impor(Sasaran::Barang, {baris13(QStringLiteral("8990001"), QStringLiteral("Kopi Bubuk"))}).disimpan, 1);
    for (const QString &ketik : {QStringLiteral("8990001"), QStringLiteral("kopi"), QStringLiteral("KOPI BU"),
                                 QStringLiteral("899")}) {
        const QList<QStringList> hasil = DaftarBarang::cari(ketik);
        QVERIFY2(hasil.size() == 1, qPrintable(ketik));
        QCOMPARE(hasil.first().at(DaftarBarang::KolNama), QStringLiteral("Kopi Bubuk"));
    }
}

void TstImportData::itemWizardSameSheetTwice()
{
    testing::TestDatabase base;
    const QList<QStringList> lembar = {baris13(QStringLiteral("A1"), QStringLiteral("Satu")),
                                       baris13(QStringLiteral("A2"), QStringLiteral("Dua"), QStringLiteral("2000"))};
    const Hasil pertama = impor(Sasaran::Barang, lembar);
    QCOMPARE(pertama.disimpan, 2);
    // The second run finds every code: nothing is written, nothing refused, the items unchanged.
    QList<QStringList> ubah = lembar;
    ubah[1][4] = QStringLiteral("9999");
    const Hasil kedua = impor(Sasaran::Barang, ubah);
    QCOMPARE(kedua.disimpan, 0);
    QCOMPARE(kedua.dilewati, 2);
    QCOMPARE(kedua.ditolak, 0);
    QCOMPARE(barang(QStringLiteral("A2")).value(QStringLiteral("HargaBeli")), QStringLiteral("2000"));
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 2);
}

void TstImportData::itemWizardCodeCutTo50()
{
    testing::TestDatabase base;
    const QString panjang = QString(60, u'7');
    QCOMPARE(impor(Sasaran::Barang, {baris13(panjang, QStringLiteral("Panjang"))}).disimpan, 1);
    QCOMPARE(barang(panjang.left(50)).value(QStringLiteral("Nama")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Panjang")));
    // The cut code is the one looked up: the second run finds it instead of being refused.
    const Hasil lagi = impor(Sasaran::Barang, {baris13(panjang, QStringLiteral("Panjang"))});
    QCOMPARE(lagi.dilewati, 1);
    QCOMPARE(lagi.ditolak, 0);
}

void TstImportData::itemWizardEmptyCodeSkipped()
{
    testing::TestDatabase base;
    const Hasil h = impor(Sasaran::Barang, {baris13(QStringLiteral("   "), QStringLiteral("Tanpa kode")),
                                            QStringList(13), baris13(QStringLiteral("A1"), QStringLiteral("Ada"))});
    QCOMPARE(h.disimpan, 1);
    QCOMPARE(h.dilewati, 2);
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 1);
}

void TstImportData::itemMasterMapping()
{
    testing::TestDatabase base;
    QStringList r = baris14(QStringLiteral(" 123456789 "), QStringLiteral(" sabun MANDI "));
    r[9] = QStringLiteral("5 pcs");
    r[10] = QStringLiteral("12/31/2027");
    r[12] = QStringLiteral("2.5%");
    r[13] = QStringLiteral(" jasa ");
    QStringList kata = baris14(QStringLiteral("223456789"), QStringLiteral("x"));
    kata[10] = QStringLiteral("segera");
    QStringList kosong = baris14(QStringLiteral("323456789"), QString());
    for (int k = 2; k < 14; ++k)
        kosong[k].clear();
    const Hasil h = impor(Sasaran::MasterBarang, {r, kata, kosong});
    QCOMPARE(h.disimpan, 3);

    const QHash<QString, QString> b = barang(QStringLiteral("123456789"));
    QCOMPARE(b.value(QStringLiteral("Kode2")), EnkripsiNamaBarang::Enkripsi(QStringLiteral("123456789")));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(b.value(QStringLiteral("Nama"))), QStringLiteral("Sabun Mandi"));
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(b.value(QStringLiteral("Nama2"))), QStringLiteral("sabun mandi"));
    QCOMPARE(b.value(QStringLiteral("Urut")), QStringLiteral("s"));
    QCOMPARE(b.value(QStringLiteral("Kategori")), QStringLiteral("Sembako"));
    QCOMPARE(b.value(QStringLiteral("Satuan")), QStringLiteral("Kg"));
    QCOMPARE(b.value(QStringLiteral("HargaJual")), QStringLiteral("1500"));
    QCOMPARE(b.value(QStringLiteral("StokMin")), QStringLiteral("5 pcs"));      // as text
    QCOMPARE(b.value(QStringLiteral("DiskonPersen")), QStringLiteral("2.5%")); // as typed
    QCOMPARE(b.value(QStringLiteral("BarangJasa")), QStringLiteral("jasa"));
    QCOMPARE(b.value(QStringLiteral("Expired")), QStringLiteral("2027-12-31 00:00:00"));
    // A filled expiry that is not a date: today + 10000 days.
    QCOMPARE(barang(QStringLiteral("223456789")).value(QStringLiteral("Expired")),
             Tanggal::simpan(HariIni.addDays(10000)));
    const QHash<QString, QString> k = barang(QStringLiteral("323456789"));
    QCOMPARE(k.value(QStringLiteral("Nama")), QStringLiteral("<null>"));
    QCOMPARE(k.value(QStringLiteral("Nama2")), QStringLiteral("<null>"));
    QCOMPARE(k.value(QStringLiteral("Urut")), QString());
    QCOMPARE(k.value(QStringLiteral("Kategori")), QStringLiteral("<null>"));
    QCOMPARE(k.value(QStringLiteral("Expired")), QStringLiteral("<null>"));
    // The item list shows the names without their markers, and its search finds them.
    const QList<QStringList> cari = DaftarBarang::cari(QStringLiteral("sabun"));
    QCOMPARE(cari.size(), 1);
    QCOMPARE(cari.first().at(DaftarBarang::KolNama), QStringLiteral("Sabun Mandi"));
}

void TstImportData::itemMasterMarkersByRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<int>("tokenA");
    QTest::addColumn<int>("tokenB");
    QTest::addColumn<int>("at");
    // Marker A by row mod 6, B by row mod 7, A placed after row mod 9 characters.
    QTest::newRow("row 1") << 1 << "Gula Pasir" << 2 << 1 << 1;
    QTest::newRow("row 5, a one-letter name") << 5 << "X" << 7 << 6 << 1;
    QTest::newRow("row 6") << 6 << "Minyak Goreng" << 1 << 6 << 6;
    QTest::newRow("row 9, at the start") << 9 << "Teh Celup" << 4 << 2 << 0;
    QTest::newRow("row 13") << 13 << "Beras Pandan" << 2 << 6 << 4;
}

void TstImportData::itemMasterMarkersByRow()
{
    QFETCH(int, row);
    QFETCH(QString, nama);
    QFETCH(int, tokenA);
    QFETCH(int, tokenB);
    QFETCH(int, at);
    testing::TestDatabase base;
    QList<QStringList> lembar;
    for (int i = 1; i <= row; ++i)
        lembar << baris14(QString::number(900000000 + i), i == row ? nama : QStringLiteral("Lain"));
    QCOMPARE(impor(Sasaran::MasterBarang, lembar).disimpan, row);
    const QHash<QString, QString> b = barang(QString::number(900000000 + row));
    const auto &token = EnkripsiNamaBarang::Penanda();
    const QString n = EnkripsiNamaBarang::Enkripsi(nama);
    QCOMPARE(b.value(QStringLiteral("Nama")), n.left(at) + token[size_t(tokenA - 1)] + n.mid(at));
    QCOMPARE(b.value(QStringLiteral("Nama2")),
             token[size_t(tokenA - 1)] + EnkripsiNamaBarang::Enkripsi(nama.toLower()) + token[size_t(tokenB - 1)]);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(b.value(QStringLiteral("Nama"))), nama);
}

void TstImportData::itemMasterSameSheetTwiceUpdates()
{
    testing::TestDatabase base;
    QList<QStringList> lembar = {baris14(QStringLiteral("111111111"), QStringLiteral("Satu")),
                                 baris14(QStringLiteral("222222222"), QStringLiteral("Dua"))};
    QCOMPARE(impor(Sasaran::MasterBarang, lembar).disimpan, 2);
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Lokasi = 'Gudang', Jumlah = '99'"));
    lembar[0][6] = QStringLiteral("7");
    lembar[0][11].clear(); // an empty cell keeps the stored value
    const Hasil kedua = impor(Sasaran::MasterBarang, lembar);
    QCOMPARE(kedua.diubah, 2);
    QCOMPARE(kedua.disimpan, 0);
    QCOMPARE(kedua.ditolak, 0);
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 2);
    const QHash<QString, QString> b = barang(QStringLiteral("111111111"));
    QCOMPARE(b.value(QStringLiteral("Jumlah")), QStringLiteral("7")); // overwritten
    QCOMPARE(b.value(QStringLiteral("Lokasi")), QStringLiteral("Gudang"));
    QCOMPARE(barang(QStringLiteral("222222222")).value(QStringLiteral("Lokasi")), QStringLiteral("Rak"));
    // The stock is set without a movement row.
    QCOMPARE(jumlah(QStringLiteral("KeluarMasuk")), 0);
}

void TstImportData::itemMasterCodeThreshold_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<bool>("imported");
    QTest::newRow("exactly 100000000") << "100000000" << false;
    QTest::newRow("100000001") << "100000001" << true;
    QTest::newRow("letters first") << "BRG0001" << false;
    QTest::newRow("leading blank") << " 123456789" << true;
    QTest::newRow("16-digit barcode") << "1234567890123456" << true;
    QTest::newRow("empty") << "" << false;
}

void TstImportData::itemMasterCodeThreshold()
{
    QFETCH(QString, kode);
    QFETCH(bool, imported);
    testing::TestDatabase base;
    const Hasil h = impor(Sasaran::MasterBarang, {baris14(kode, QStringLiteral("Barang"))});
    QCOMPARE(h.disimpan, imported ? 1 : 0);
    QCOMPARE(h.dilewati, imported ? 0 : 1);
    if (imported)
        QVERIFY(!barang(kode.trimmed()).isEmpty());
}

void TstImportData::itemMasterNameMode()
{
    testing::TestDatabase base;
    QCOMPARE(impor(Sasaran::MasterBarang, {baris14(QStringLiteral("111111111"), QStringLiteral("Gula Pasir")),
                                           baris14(QStringLiteral("222222222"), QStringLiteral("Teh"))})
                 .disimpan,
             2);
    // Found by the decoded name in any letter case: the row takes the sheet's code.
    QStringList r = baris14(QStringLiteral("333333333"), QStringLiteral(" gula pasir "));
    r[5] = QStringLiteral("4200");
    const Hasil h = impor(Sasaran::MasterBarang, {r, baris14(QStringLiteral("444444444"), QStringLiteral("Kopi"))},
                          ImportData::Mode::Nama);
    QCOMPARE(h.diubah, 1);
    QCOMPARE(h.disimpan, 1);
    QVERIFY(barang(QStringLiteral("111111111")).isEmpty());
    QCOMPARE(barang(QStringLiteral("333333333")).value(QStringLiteral("HargaJual")), QStringLiteral("4200"));
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 3);
}

void TstImportData::itemMasterUnknownModeChangesNothing()
{
    testing::TestDatabase base;
    impor(Sasaran::MasterBarang, {baris14(QStringLiteral("111111111"), QStringLiteral("Satu"))});
    QStringList r = baris14(QStringLiteral("111111111"), QStringLiteral("Lain"));
    const Hasil h = impor(Sasaran::MasterBarang, {r, baris14(QStringLiteral("222222222"), QStringLiteral("Dua"))},
                          ImportData::Mode::TidakDikenal);
    QCOMPARE(h.dilewati, 2);
    QCOMPARE(h.disimpan + h.diubah, 0);
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 1);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(barang(QStringLiteral("111111111")).value(QStringLiteral("Nama"))),
             QStringLiteral("Satu"));
}

void TstImportData::itemMasterUpdateOntoAnotherCodeRefused()
{
    testing::TestDatabase base;
    impor(Sasaran::MasterBarang, {baris14(QStringLiteral("111111111"), QStringLiteral("Gula")),
                                  baris14(QStringLiteral("222222222"), QStringLiteral("Teh"))});
    // "Gula" found by its name would take the code that "Teh" holds: the key refuses the row whole.
    QStringList r = baris14(QStringLiteral("222222222"), QStringLiteral("Gula"));
    r[6] = QStringLiteral("77");
    const Hasil h = impor(Sasaran::MasterBarang, {r}, ImportData::Mode::Nama);
    QCOMPARE(h.ditolak, 1);
    QCOMPARE(barang(QStringLiteral("111111111")).value(QStringLiteral("Jumlah")), QStringLiteral("5"));
    QCOMPARE(barang(QStringLiteral("222222222")).value(QStringLiteral("Jumlah")), QStringLiteral("5"));
}

void TstImportData::itemMasterWithoutChangeRight()
{
    testing::TestDatabase base;
    impor(Sasaran::MasterBarang, {baris14(QStringLiteral("111111111"), QStringLiteral("Satu"))});
    masukSebagai(QStringLiteral("gudang"), {QStringLiteral("BarangA")});
    QStringList r = baris14(QStringLiteral("111111111"), QStringLiteral("Satu"));
    r[6] = QStringLiteral("70");
    const Hasil h = impor(Sasaran::MasterBarang, {r, baris14(QStringLiteral("222222222"), QStringLiteral("Dua"))});
    QCOMPARE(h.ditolak, 1);
    QCOMPARE(h.disimpan, 1);
    QCOMPARE(h.penolakan.size(), 1);
    QCOMPARE(h.penolakan.first().baris, 1);
    QCOMPARE(h.penolakan.first().alasan, QStringLiteral("Anda tidak memiliki hak akses untuk mengubah data barang."));
    QCOMPARE(barang(QStringLiteral("111111111")).value(QStringLiteral("Jumlah")), QStringLiteral("5"));
}

void TstImportData::partnerMapping_data()
{
    QTest::addColumn<int>("sasaran");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("stored");
    const QStringList delapan = {QStringLiteral(" S01 "), QStringLiteral("Sumber Jaya"), QStringLiteral(" Jl. Mawar 1"),
                                 QStringLiteral("0812"),  QString(),                     QStringLiteral("Budi"),
                                 QStringLiteral("BCA 123"), QStringLiteral("catatan")};
    const QStringList kolom8 = {QStringLiteral("Kode"),   QStringLiteral("Nama"),    QStringLiteral("Alamat"),
                                QStringLiteral("Telpon"), QStringLiteral("Email"),   QStringLiteral("Kontak"),
                                QStringLiteral("Rekening"), QStringLiteral("Keterangan"), QStringLiteral("SaldoHutang")};
    const QStringList simpan8 = delapan + QStringList{QStringLiteral("<null>")};
    QTest::newRow("suppliers") << int(Sasaran::Suplier) << delapan << kolom8 << simpan8;
    QTest::newRow("doctors") << int(Sasaran::Dokter) << delapan << kolom8 << simpan8;
    QTest::newRow("sales staff") << int(Sasaran::Sales) << delapan << kolom8 << simpan8;
    QTest::newRow("label texts") << int(Sasaran::Etiket)
                                 << QStringList{QStringLiteral("E1"), QStringLiteral("3 x 1 sesudah makan")}
                                 << QStringList{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                                QStringLiteral("SaldoHutang"), QStringLiteral("Keterangan")}
                                 << QStringList{QStringLiteral("E1"), QStringLiteral("3 x 1 sesudah makan"),
                                                QStringLiteral("<null>"), QStringLiteral("<null>"), QStringLiteral("<null>")};
    QTest::newRow("customers")
        << int(Sasaran::Pelanggan)
        << QStringList{QStringLiteral("P01 "), QStringLiteral("Ani"), QString(), QStringLiteral("0813"),
                       QStringLiteral("langganan"), QStringLiteral("3 kali"), QString()}
        << QStringList{QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon"),
                       QStringLiteral("Keterangan"), QStringLiteral("RatingTransaksi"), QStringLiteral("RatingAkumulasi"),
                       QStringLiteral("SaldoPiutang"), QStringLiteral("Jenis"), QStringLiteral("Level"),
                       QStringLiteral("PIUTANG")}
        << QStringList{QStringLiteral("P01 "), QStringLiteral("Ani"), QString(), QStringLiteral("0813"),
                       QStringLiteral("langganan"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("<null>"),
                       QStringLiteral("<null>"), QStringLiteral("<null>"), QStringLiteral("<null>")};
}

void TstImportData::partnerMapping()
{
    QFETCH(int, sasaran);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, stored);
    testing::TestDatabase base;
    const DefinisiImport::Definisi &d = DefinisiImport::definisi(Sasaran(sasaran));
    QCOMPARE(impor(Sasaran(sasaran), {cells}).disimpan, 1);
    for (int i = 0; i < columns.size(); ++i)
        QCOMPARE(nilai(d.tabel, columns.at(i), cells.first()), stored.at(i));
    // Only the target table is written.
    for (const QString &lain : {QStringLiteral("MASTERSUPLIER"), QStringLiteral("MASTERDOKTER"),
                                QStringLiteral("MASTERSALES"), QStringLiteral("MASTERETIKET"),
                                QStringLiteral("MASTERPELANGGAN"), QStringLiteral("MASTERBARANG")})
        QCOMPARE(jumlah(lain), lain == d.tabel ? 1 : 0);
}

void TstImportData::partnerDuplicateAndBlankRows()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("INSERT INTO MASTERSUPLIER (Kode, Nama) VALUES ('S01', 'Lama')"));
    const QStringList kosong(8);
    const Hasil h = impor(Sasaran::Suplier,
                          {{QStringLiteral("S01"), QStringLiteral("Baru")},
                           {QStringLiteral("S02"), QStringLiteral("Dua")},
                           kosong,
                           {QStringLiteral("  "), QStringLiteral("Tanpa kode")},
                           {QStringLiteral("s02"), QStringLiteral("Dua lagi")}, // the key ignores letter case
                           kosong,
                           {QStringLiteral("S03"), QStringLiteral("Tiga")}});
    QCOMPARE(h.disimpan, 2);
    QCOMPARE(h.ditolak, 2);
    QCOMPARE(h.dilewati, 3);
    QCOMPARE(nilai(QStringLiteral("MASTERSUPLIER"), QStringLiteral("Nama"), QStringLiteral("S01")), QStringLiteral("Lama"));
    QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 3);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM MASTERSUPLIER WHERE trim(Kode) = ''")).toInt(), 0);
}

void TstImportData::customerRatingsAreNumbers()
{
    testing::TestDatabase base;
    impor(Sasaran::Pelanggan, {{QStringLiteral("P1"), QStringLiteral("A"), QString(), QString(), QString(),
                                QStringLiteral("1,250"), QStringLiteral("  2 500 000 ")}});
    QCOMPARE(nilai(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("RatingTransaksi"), QStringLiteral("P1")),
             QStringLiteral("1"));
    QCOMPARE(nilai(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("RatingAkumulasi"), QStringLiteral("P1")),
             QStringLiteral("2500000"));
}

void TstImportData::failureInsideARowLeavesNothingOfIt()
{
    testing::TestDatabase base;
    // A row whose write fails half-way: the trigger writes a log row first, then refuses.
    db::execute(QStringLiteral("CREATE TABLE Jejak (Kode text)"));
    db::execute(QStringLiteral("CREATE TRIGGER rusak BEFORE INSERT ON MASTERBARANG WHEN NEW.Lokasi = 'RUSAK' "
                               "BEGIN INSERT INTO Jejak VALUES (NEW.Kode); SELECT RAISE(ABORT, 'rusak'); END"));
    QStringList rusak = baris13(QStringLiteral("A2"), QStringLiteral("Rusak"));
    rusak[11] = QStringLiteral("RUSAK");
    const Hasil h = impor(Sasaran::Barang, {baris13(QStringLiteral("A1"), QStringLiteral("Satu")), rusak,
                                            baris13(QStringLiteral("A3"), QStringLiteral("Tiga"))});
    QCOMPARE(h.disimpan, 2);
    QCOMPARE(h.ditolak, 1);
    QVERIFY(!h.berhenti);
    QCOMPARE(h.penolakan.first().baris, 2);
    QCOMPARE(h.penolakan.first().alasan, QStringLiteral("Database menolak baris ini."));
    QVERIFY(barang(QStringLiteral("A2")).isEmpty());
    QCOMPARE(jumlah(QStringLiteral("Jejak")), 0);
    QVERIFY(!barang(QStringLiteral("A1")).isEmpty());
    QVERIFY(!barang(QStringLiteral("A3")).isEmpty());

    // An item master row found by its code whose change fails: the item keeps every value.
    impor(Sasaran::MasterBarang, {baris14(QStringLiteral("111111111"), QStringLiteral("Gula"))});
    db::execute(QStringLiteral("CREATE TRIGGER rusak2 BEFORE UPDATE ON MASTERBARANG WHEN NEW.Lokasi = 'RUSAK' "
                               "BEGIN INSERT INTO Jejak VALUES (NEW.Kode); SELECT RAISE(ABORT, 'rusak'); END"));
    QStringList ubah = baris14(QStringLiteral("111111111"), QStringLiteral("Gula Baru"));
    ubah[11] = QStringLiteral("RUSAK");
    QCOMPARE(impor(Sasaran::MasterBarang, {ubah}).ditolak, 1);
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(barang(QStringLiteral("111111111")).value(QStringLiteral("Nama"))),
             QStringLiteral("Gula"));
    QCOMPARE(jumlah(QStringLiteral("Jejak")), 0);
}

void TstImportData::readOnlyDatabaseStopsTheImport()
{
    testing::TestDatabase base;
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    const Hasil h = impor(Sasaran::Suplier, {{QStringLiteral("S1"), QStringLiteral("Satu")}});
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QVERIFY(h.berhenti);
    QCOMPARE(h.disimpan, 0);
    QVERIFY(!h.keterangan.isEmpty());
    QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 0);
    QVERIFY(ImportData::pesanAkhir(QStringLiteral("Imported  "), h).startsWith(QStringLiteral("Imported  \n")));
}

void TstImportData::rowsOfEarlierTransactionsStand()
{
    testing::TestDatabase base;
    // Transactions of 1000 rows. The first 1000 rows are small, the later ones large, and the file
    // may grow only a little: the disk is "full" inside the second transaction.
    const int halaman = db::scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db::scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(halaman + 60));
    Permintaan p;
    p.sasaran = Sasaran::Sales;
    p.barisPerTransaksi = 1000;
    p.msPerTransaksi = 3600000;
    for (int i = 1; i <= 2500; ++i) {
        QStringList b = {QStringLiteral("K%1").arg(i), QStringLiteral("N")};
        if (i > 1000)
            b << QString() << QString() << QString() << QString() << QString() << QString(4000, u'x');
        p.baris.append(b);
    }
    const Hasil h = ImportData::jalankan(ModVariableGlobal::Koneksi(), p);
    db::scalar(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    QVERIFY(h.berhenti);
    QCOMPARE(h.disimpan, 1000);
    QCOMPARE(h.barisSelesai, 1000);
    QVERIFY2(h.barisBerhenti > 1000 && h.barisBerhenti <= 2000, qPrintable(QString::number(h.barisBerhenti)));
    QCOMPARE(jumlah(QStringLiteral("MASTERSALES")), 1000);
    const QString pesan = ImportData::pesanAkhir(QStringLiteral("Imported  "), h);
    QVERIFY(pesan.contains(QStringLiteral("Import berhenti di baris %1. Disk penuh").arg(h.barisBerhenti)));
    QVERIFY(pesan.endsWith(QStringLiteral("\nBaris 1001 dan sesudahnya tidak disimpan.")));
}

void TstImportData::withoutTheAddRightNothingIsWritten()
{
    testing::TestDatabase base;
    masukSebagai(QStringLiteral("kasir"), {QStringLiteral("BarangA"), QStringLiteral("SuplierA")});
    Permintaan p;
    p.sasaran = Sasaran::Etiket;
    p.baris = platform::ListRows::from({{QStringLiteral("E1"), QStringLiteral("Satu")}});
    const Hasil h = ImportData::jalankan(ModVariableGlobal::Koneksi(), p);
    QVERIFY(h.berhenti);
    QCOMPARE(h.barisBerhenti, 0);
    QCOMPARE(jumlah(QStringLiteral("MASTERETIKET")), 0);
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h),
             QStringLiteral("Imported  \nDisimpan 0, diubah 0, dilewati 0, ditolak 0\n"
                            "Import tidak dijalankan. Anda tidak memiliki hak akses untuk menambah data etiket."));

    // The right taken away after the request was made, by another copy: refused all the same.
    Permintaan suplier;
    suplier.sasaran = Sasaran::Suplier;
    suplier.baris = platform::ListRows::from({{QStringLiteral("S1"), QStringLiteral("Satu")}});
    db::execute(QStringLiteral("UPDATE MASTERUSER SET SuplierA = 'False'"));
    QVERIFY(ImportData::jalankan(ModVariableGlobal::Koneksi(), suplier).berhenti);
    QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 0);

    // An operator table that cannot be read refuses, as a missing operator row does.
    Permintaan barang;
    barang.sasaran = Sasaran::Barang;
    barang.baris = platform::ListRows::from({baris13(QStringLiteral("A1"), QStringLiteral("Satu"))});
    db::execute(QStringLiteral("ALTER TABLE MASTERUSER RENAME TO MASTERUSER_LAMA"));
    QVERIFY(ImportData::jalankan(ModVariableGlobal::Koneksi(), barang).berhenti);
    db::execute(QStringLiteral("ALTER TABLE MASTERUSER_LAMA RENAME TO MASTERUSER"));
    barang.operatorSaatIni = QStringLiteral("orang lain");
    QVERIFY(ImportData::jalankan(ModVariableGlobal::Koneksi(), barang).berhenti);
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 0);
    barang.operatorSaatIni = QStringLiteral("kasir");
    QCOMPARE(ImportData::jalankan(ModVariableGlobal::Koneksi(), barang).disimpan, 1);
}

// A right taken away while the import runs stops it at the next transaction: the rows of the
// transactions before stand.
void TstImportData::rightsReadAgainInEveryTransaction()
{
    testing::TestDatabase base;
    masukSebagai(QStringLiteral("kasir"), {QStringLiteral("SalesA")});
    db::execute(QStringLiteral("CREATE TRIGGER cabut AFTER INSERT ON MASTERSALES WHEN NEW.Kode = 'K3' "
                               "BEGIN UPDATE MASTERUSER SET SalesA = 'False'; END"));
    Permintaan p;
    p.sasaran = Sasaran::Sales;
    p.baris = platform::ListRows::from(sales(6));
    p.barisPerTransaksi = 2;
    const Hasil h = ImportData::jalankan(ModVariableGlobal::Koneksi(), p);
    QVERIFY(h.berhenti);
    QCOMPARE(h.disimpan, 4);
    QCOMPARE(h.barisSelesai, 4);
    QCOMPARE(h.barisBerhenti, 5);
    QCOMPARE(jumlah(QStringLiteral("MASTERSALES")), 4);
    QVERIFY(ImportData::pesanAkhir(QStringLiteral("Imported  "), h)
                .endsWith(QStringLiteral("Import berhenti di baris 5. Anda tidak memiliki hak akses untuk menambah data "
                                         "sales.\nBaris 5 dan sesudahnya tidak disimpan.")));
}

// The worker's rights are read on the import's own connection: with the shared one closed the
// import still reads them, and stores.
void TstImportData::rightsReadOnTheImportsConnection()
{
    testing::TestDatabase base;
    masukSebagai(QStringLiteral("kasir"), {QStringLiteral("EtiketA")});
    Permintaan p;
    p.sasaran = Sasaran::Etiket;
    p.baris = platform::ListRows::from({{QStringLiteral("E1"), QStringLiteral("Satu")}});
    {
        const QSqlDatabase sendiri = ModKoneksi::bukaKoneksiTerpisah(base.databasePath(), QStringLiteral("impor-uji"));
        QVERIFY(sendiri.isOpen());
        ModVariableGlobal::Koneksi().close();
        QVERIFY(!Hak::Dimiliki(Hak::EtiketA));
        QCOMPARE(ImportData::jalankan(sendiri, p).disimpan, 1);
    }
    ModKoneksi::tutupKoneksiTerpisah(QStringLiteral("impor-uji"));
    base.reopen();
    QCOMPARE(jumlah(QStringLiteral("MASTERETIKET")), 1);
}

void TstImportData::rightsReadForTheOperator()
{
    testing::TestDatabase base;
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")},
                                              {QStringLiteral("BarangA"), true},
                                              {QStringLiteral("BarangB"), false},
                                              {QStringLiteral("SuplierA"), false}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    QVERIFY(!ImportData::periksaHak(Sasaran::MasterBarang));
    QCOMPARE(ImportData::periksaHak(Sasaran::Suplier).value_or(QString()),
             QStringLiteral("Anda tidak memiliki hak akses untuk menambah data suplier."));
    // The request names the operator logged in when it was made.
    QCOMPARE(Permintaan().operatorSaatIni, QStringLiteral("kasir"));
}

// A file without the target table: the import says so and stops before the first row, instead
// of counting every row refused.
void TstImportData::fileWithoutTheTableStops_data()
{
    QTest::addColumn<int>("sasaran");
    QTest::addColumn<QString>("tabel");
    for (const Sasaran s : {Sasaran::Barang, Sasaran::MasterBarang, Sasaran::Pelanggan, Sasaran::Suplier,
                            Sasaran::Dokter, Sasaran::Sales, Sasaran::Etiket})
        QTest::newRow(qPrintable(DefinisiImport::definisi(s).judul)) << int(s) << DefinisiImport::definisi(s).tabel;
}

void TstImportData::fileWithoutTheTableStops()
{
    QFETCH(int, sasaran);
    QFETCH(QString, tabel);
    testing::TestDatabase base(false);
    const Hasil h = impor(Sasaran(sasaran), {baris14(QStringLiteral("123456789"), QStringLiteral("Satu")),
                                             baris14(QStringLiteral("223456789"), QStringLiteral("Dua"))});
    QVERIFY(h.berhenti);
    QCOMPARE(h.barisBerhenti, 0);
    QCOMPARE(h.ditolak + h.disimpan + h.dilewati, 0);
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h),
             QStringLiteral("Imported  \nDisimpan 0, diubah 0, dilewati 0, ditolak 0\nImport tidak dijalankan. Tabel ")
                 + tabel + QStringLiteral(" tidak ada di database ini."));
}

// A failure that is not the row's own stops the import at that row: the transactions before it
// stand, the one it was in is undone, nothing after it is written, and the message says where.
void TstImportData::stopsAtTheFirstDatabaseFailure()
{
    testing::TestDatabase base;
    // An error inside the statement as it runs (not a constraint of the row).
    db::execute(QStringLiteral("CREATE TRIGGER rusak BEFORE INSERT ON MASTERSALES WHEN NEW.Kode = 'K4' "
                               "BEGIN SELECT abs(-9223372036854775807 - 1); END"));
    Permintaan p;
    p.sasaran = Sasaran::Sales;
    p.baris = platform::ListRows::from(sales(6));
    p.barisPerTransaksi = 2;
    const Hasil h = ImportData::jalankan(ModVariableGlobal::Koneksi(), p);
    QVERIFY(h.berhenti);
    QCOMPARE(h.disimpan, 2);
    QCOMPARE(h.ditolak, 0);
    QCOMPARE(h.barisBerhenti, 4);
    QCOMPARE(h.barisSelesai, 2);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("MASTERSALES"), {QStringLiteral("Kode")}),
             (QList<QStringList>{{QStringLiteral("K1")}, {QStringLiteral("K2")}}));
    const QString pesan = ImportData::pesanAkhir(QStringLiteral("Imported  "), h);
    QVERIFY2(pesan.startsWith(QStringLiteral("Imported  \nDisimpan 2, diubah 0, dilewati 0, ditolak 0\n"
                                             "Import berhenti di baris 4. Database tidak bisa ditulis: ")),
             qPrintable(pesan));
    QVERIFY(pesan.contains(QStringLiteral("integer overflow")));
    QVERIFY(pesan.endsWith(QStringLiteral("\nBaris 3 dan sesudahnya tidak disimpan.")));

    // A target table without a column the import writes: stopped at the first row, none refused.
    db::execute(QStringLiteral("DROP TABLE MASTERETIKET"));
    db::execute(QStringLiteral("CREATE TABLE MASTERETIKET (Kode text PRIMARY KEY NOT NULL)"));
    Permintaan etiket;
    etiket.sasaran = Sasaran::Etiket;
    etiket.baris = platform::ListRows::from(sales(3));
    const Hasil e = ImportData::jalankan(ModVariableGlobal::Koneksi(), etiket);
    QVERIFY(e.berhenti);
    QCOMPARE(e.ditolak + e.disimpan, 0);
    QVERIFY(e.barisBerhenti <= 1);
    QCOMPARE(jumlah(QStringLiteral("MASTERETIKET")), 0);
}

// Rows counted over many transactions, by the row limit and by the time limit (0 ms: one row
// each): the stored rows and the end message's counts, exactly, refusals of rows in several
// transactions included.
void TstImportData::countsAcrossTransactions_data()
{
    QTest::addColumn<int>("perTransaksi");
    QTest::addColumn<int>("ms");
    QTest::newRow("7 rows each") << 7 << 3600000;
    QTest::newRow("by time") << 10000 << 0;
    QTest::newRow("one transaction") << 10000 << 3600000;
}

void TstImportData::countsAcrossTransactions()
{
    QFETCH(int, perTransaksi);
    QFETCH(int, ms);
    testing::TestDatabase base;
    Permintaan p;
    p.sasaran = Sasaran::Suplier;
    p.baris = platform::ListRows::from(sales(50));
    p.baris.setText(9, 0, QStringLiteral("K3"));  // row 10: a code of row 3
    p.baris.setText(29, 0, QStringLiteral(" "));  // row 30: no code
    p.baris.setText(44, 0, QStringLiteral("K40")); // row 45: a code of row 40
    p.barisPerTransaksi = perTransaksi;
    p.msPerTransaksi = ms;
    std::atomic<int> kemajuan{0};
    const Hasil h = ImportData::jalankan(ModVariableGlobal::Koneksi(), p, &kemajuan);
    QVERIFY(!h.berhenti);
    QCOMPARE(kemajuan.load(), 50);
    QCOMPARE(h.barisSelesai, 50);
    QCOMPARE(jumlah(QStringLiteral("MASTERSUPLIER")), 47);
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h),
             QStringLiteral("Imported  \nDisimpan 47, diubah 0, dilewati 1, ditolak 2\n"
                            "Baris 10 ditolak: Kode ini sudah dipakai.\nBaris 45 ditolak: Kode ini sudah dipakai."));

    // The item master import by name over several transactions: a name stored by an earlier
    // transaction is found by a later one.
    Permintaan m;
    m.sasaran = Sasaran::MasterBarang;
    m.mode = ImportData::Mode::Nama;
    for (int i = 1; i <= 30; ++i)
        m.baris.append(baris14(QString::number(900000000 + i), QStringLiteral("Barang %1").arg(i % 20)));
    m.barisPerTransaksi = perTransaksi;
    m.msPerTransaksi = ms;
    const Hasil hm = ImportData::jalankan(ModVariableGlobal::Koneksi(), m);
    QCOMPARE(hm.disimpan, 20);
    QCOMPARE(hm.diubah, 10);
    QCOMPARE(jumlah(QStringLiteral("MASTERBARANG")), 20);
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Import sudah dilakukan    "), hm),
             QStringLiteral("Import sudah dilakukan    "));
}

// The number cells an import writes: one the codec flags is a refused row with its reason, not a
// stored 0; an item already stored is still passed over by the back office's import.
void TstImportData::numberCellsTheCodecFlags_data()
{
    QTest::addColumn<QString>("cell");
    QTest::newRow("too large") << "1e400";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("infinity") << "-inf";
    QTest::newRow("hexadecimal") << "0x10";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662");
    QTest::newRow("full-width digits") << QString::fromUtf8("\uff11\uff12");
}

void TstImportData::numberCellsTheCodecFlags()
{
    QFETCH(QString, cell);
    testing::TestDatabase base;
    const QString alasan = QStringLiteral("Angka di kotak %1 tidak bisa dibaca: terlalu besar atau bukan angka.");

    // Each number column of each item import, the flagged cell alone in its row, refused with
    // the column's name.
    QStringList ada = baris13(QStringLiteral("A1"), QStringLiteral("Satu"));
    ada[4] = cell;
    QCOMPARE(impor(Sasaran::Barang, {baris13(QStringLiteral("A1"), QStringLiteral("Satu"))}).disimpan, 1);
    QList<QStringList> wizard = {ada};
    const QList<std::pair<int, QString>> kolomWizard = {
        {4, "HargaBeli"}, {5, "HargaJual"}, {6, "Jumlah"}, {9, "StokMin"}, {12, "DiskonPersen"}};
    for (const auto &[k, nama] : kolomWizard) {
        QStringList b = baris13(QStringLiteral("W") + nama, nama);
        b[k] = cell;
        wizard << b;
    }
    wizard << baris13(QStringLiteral("A3"), QStringLiteral("Tiga"));
    Hasil h = impor(Sasaran::Barang, wizard);
    QCOMPARE(h.disimpan, 1);
    QCOMPARE(h.dilewati, 1);
    QCOMPARE(h.ditolak, kolomWizard.size());
    for (int i = 0; i < kolomWizard.size(); ++i) {
        QCOMPARE(h.penolakan.at(i).baris, i + 2);
        QCOMPARE(h.penolakan.at(i).alasan, alasan.arg(kolomWizard.at(i).second));
        QVERIFY(barang(QStringLiteral("W") + kolomWizard.at(i).second).isEmpty());
    }

    QList<QStringList> master;
    const QList<std::pair<int, QString>> kolomMaster = {{4, "HargaBeli"}, {5, "HargaJual"}, {6, "Jumlah"}};
    for (const auto &[k, nama] : kolomMaster) {
        QStringList b = baris14(QStringLiteral("12345678%1").arg(k), nama);
        b[k] = cell;
        master << b;
    }
    QStringList stokMin = baris14(QStringLiteral("223456789"), QStringLiteral("Dua"));
    stokMin[9] = cell; // the minimum stock is stored as text
    master << stokMin;
    h = impor(Sasaran::MasterBarang, master);
    QCOMPARE(h.ditolak, kolomMaster.size());
    QCOMPARE(h.disimpan, 1);
    for (int i = 0; i < kolomMaster.size(); ++i) {
        QCOMPARE(h.penolakan.at(i).alasan, alasan.arg(kolomMaster.at(i).second));
        QVERIFY(barang(QStringLiteral("12345678%1").arg(kolomMaster.at(i).first)).isEmpty());
    }
    QCOMPARE(barang(QStringLiteral("223456789")).value(QStringLiteral("StokMin")), cell);

    h = impor(Sasaran::Pelanggan, {{QStringLiteral("P1"), QStringLiteral("Ani"), QString(), QString(), QString(),
                                    QStringLiteral("1"), cell}});
    QCOMPARE(h.ditolak, 1);
    QCOMPARE(h.penolakan.first().alasan, alasan.arg(QStringLiteral("RatingAkumulasi")));
    QCOMPARE(jumlah(QStringLiteral("MASTERPELANGGAN")), 0);
}

// Where the imports leave the expiry empty (an empty cell in both, a cell that is not a date in
// the back office's), the column holds no value, and the expiry report never lists the item;
// the item without expiry that carries 31-12-9999 is listed only up to that day.
void TstImportData::expiryLeftEmpty()
{
    testing::TestDatabase base;
    QStringList bertanggal = baris13(QStringLiteral("A1"), QStringLiteral("Bertanggal"));
    bertanggal[10] = QStringLiteral("3/15/2026");
    QStringList kata = baris13(QStringLiteral("A2"), QStringLiteral("Kata"));
    kata[10] = QStringLiteral("besok");
    QStringList kosong = baris13(QStringLiteral("A3"), QStringLiteral("Kosong"));
    QCOMPARE(impor(Sasaran::Barang, {bertanggal, kata, kosong}).disimpan, 3);
    QCOMPARE(impor(Sasaran::MasterBarang, {baris14(QStringLiteral("123456789"), QStringLiteral("Baru"))}).disimpan, 1);
    for (const QString &kode : {QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("123456789")})
        QCOMPARE(barang(kode).value(QStringLiteral("Expired")), QStringLiteral("<null>"));
    QCOMPARE(barang(QStringLiteral("A1")).value(QStringLiteral("Expired")), QStringLiteral("2026-03-15 00:00:00"));

    // An item found again by its code keeps its expiry when the cell is empty.
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Expired = '2027-01-01 00:00:00' WHERE Kode = ?"),
                {EnkripsiNamaBarang::Enkripsi(QStringLiteral("123456789"))});
    QCOMPARE(impor(Sasaran::MasterBarang, {baris14(QStringLiteral("123456789"), QStringLiteral("Baru"))}).diubah, 1);
    QCOMPARE(barang(QStringLiteral("123456789")).value(QStringLiteral("Expired")), QStringLiteral("2027-01-01 00:00:00"));

    posting::tambah(QStringLiteral("MASTERBARANG"), {{QStringLiteral("Kode"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("T1"))},
                                                {QStringLiteral("Nama"), EnkripsiNamaBarang::Enkripsi(QStringLiteral("Tanpa"))},
                                                {QStringLiteral("Expired"), QDate(9999, 12, 31)}});
    auto daftar = [](const QDate &sampai) {
        QStringList kode;
        for (const QStringList &b : LaporanExpired::isi({QDate(1900, 1, 1), sampai}))
            kode << b.at(1);
        kode.sort();
        return kode;
    };
    QCOMPARE(daftar(QDate(9999, 12, 30)), (QStringList{QStringLiteral("123456789"), QStringLiteral("A1")}));
    QCOMPARE(daftar(QDate(9999, 12, 31)), (QStringList{QStringLiteral("123456789"), QStringLiteral("A1"), QStringLiteral("T1")}));
}

void TstImportData::countsLine()
{
    Hasil h;
    h.disimpan = 3;
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h), QStringLiteral("Imported  "));
    h.dilewati = 1;
    h.ditolak = 2;
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h),
             QStringLiteral("Imported  \nDisimpan 3, diubah 0, dilewati 1, ditolak 2"));
    // The refused rows kept with their reasons, then how many more there were.
    h.ditolak = 7;
    for (int i = 1; i <= ImportData::PenolakanDicatat; ++i)
        h.penolakan << ImportData::Penolakan{i * 2, QStringLiteral("Alasan %1.").arg(i)};
    QCOMPARE(ImportData::pesanAkhir(QStringLiteral("Imported  "), h),
             QStringLiteral("Imported  \nDisimpan 3, diubah 0, dilewati 1, ditolak 7\nBaris 2 ditolak: Alasan 1.\n"
                            "Baris 4 ditolak: Alasan 2.\nBaris 6 ditolak: Alasan 3.\nBaris 8 ditolak: Alasan 4.\n"
                            "Baris 10 ditolak: Alasan 5.\n... dan 2 baris lain ditolak."));
}

void TstImportData::modes()
{
    using ImportData::Mode;
    QCOMPARE(ImportData::modeDari(QStringLiteral("normal")), Mode::Kode);
    QCOMPARE(ImportData::modeDari(QStringLiteral(" NORMAL ")), Mode::Kode);
    QCOMPARE(ImportData::modeDari(QStringLiteral("update colom 1 based")), Mode::Kode);
    QCOMPARE(ImportData::modeDari(QStringLiteral("UPDATE COLOM 2 BASED")), Mode::Nama);
    QCOMPARE(ImportData::modeDari(QStringLiteral("UPDATE COLOM 3 BASED")), Mode::TidakDikenal);
    QCOMPARE(ImportData::modeDari(QString()), Mode::TidakDikenal);
}

QTEST_MAIN(TstImportData)
#include "tst_importdata.moc"
