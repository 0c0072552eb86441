// The stored purchases as their windows read them, without a window: the list's fill by date
// range and operator, the search over the whole history with typed wildcards taken as
// themselves, the ten cells of a row and the total; a purchase's lines for the detail and the
// cancel windows and its export read back from the workbook; a stored purchase as the value the
// entry window shows.
#include "DataBeli.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "purchasing/DaftarPembelian.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QtTest>

using DaftarPembelian::Filter;

namespace {

// A stored header: the columns the list shows, as a save writes them.
void kepala(const QString &faktur, const QString &tanggal, const QString &op, const QString &suplierKode = QString(),
            const QString &suplierNama = QString(), const QVariant &grandTotal = QStringLiteral("1000"),
            const QString &tunaiKredit = QStringLiteral("TUNAI"))
{
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), tanggal},
                                                        {QStringLiteral("TunaiKredit"), tunaiKredit},
                                                        {QStringLiteral("nHari"), QStringLiteral("0")},
                                                        {QStringLiteral("JatuhTempo"), tanggal},
                                                        {QStringLiteral("SuplierKode"), suplierKode},
                                                        {QStringLiteral("SuplierNama"), suplierNama},
                                                        {QStringLiteral("GrandTotal"), grandTotal},
                                                        {QStringLiteral("Operator"), op}});
}

void detail(const QString &faktur, const QString &kode, const QString &jumlah, const QVariant &diskon = QVariant())
{
    posting::tambah(QStringLiteral("PembelianDetail"), {{QStringLiteral("Faktur"), faktur},
                                                        {QStringLiteral("Tanggal"), QStringLiteral("2023-08-20 00:00:00")},
                                                        {QStringLiteral("Kode"), kode},
                                                        {QStringLiteral("Nama"), QString(QStringLiteral(" Nama ") + kode)},
                                                        {QStringLiteral("Jumlah"), jumlah},
                                                        {QStringLiteral("Satuan"), QStringLiteral("PCS ")},
                                                        {QStringLiteral("HargaBeli"), QStringLiteral("1200.50")},
                                                        {QStringLiteral("Diskon"), diskon},
                                                        {QStringLiteral("Total"), QStringLiteral("2401.00")},
                                                        {QStringLiteral("HargaJual"), QStringLiteral("1500")}});
}

QStringList faktur(const DaftarPembelian::Hasil &h)
{
    return uji::kolom(h.baris, DaftarPembelian::KolFaktur);
}

Filter rentang(const QString &op = QStringLiteral("Semua"))
{
    Filter f;
    f.mulai = QDate(2023, 8, 20);
    f.sampai = QDate(2023, 8, 24);
    f.operatorNama = op;
    return f;
}

} // namespace

class TstDaftarPembelian : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void isi_data();
    void isi();
    void selDanTotal();
    void cari_data();
    void cari();
    void selTanggal_data();
    void selTanggal();
    void barisDetailDanHapus();
    void ekspor();
    void tersimpan();

private:
    uji::DatabaseBeli *m_db = nullptr;
};

void TstDaftarPembelian::init()
{
    testing::resetGlobals();
    m_db = new uji::DatabaseBeli;
    kepala(QStringLiteral("B0"), QStringLiteral("2023-08-19 23:59:59"), QStringLiteral("admin"));
    kepala(QStringLiteral("B1"), QStringLiteral("2023-08-20 00:00:00"), QStringLiteral("admin"), QStringLiteral("SUP1"),
           QStringLiteral("Sumber Rejeki"), QStringLiteral("1500.5"));
    kepala(QStringLiteral("B2"), QStringLiteral("2023-08-22 10:00:00"), QStringLiteral("Budi"), QStringLiteral("S%2"),
           QStringLiteral("Toko_Grosir"), QStringLiteral("abc"), QStringLiteral("1 Minggu"));
    kepala(QStringLiteral("B3"), QStringLiteral("2023-08-24 23:59:59"), QStringLiteral("ADMIN"));
    kepala(QStringLiteral("B4"), QStringLiteral("2023-08-25 00:00:00"), QStringLiteral("admin"));
}

void TstDaftarPembelian::cleanup()
{
    delete m_db;
}

void TstDaftarPembelian::isi_data()
{
    QTest::addColumn<QDate>("mulai");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("harap");
    const QDate a(2023, 8, 20), b(2023, 8, 24);
    // Both days whole: the first day from midnight, the last to its last second.
    QTest::newRow("Semua") << a << b << "Semua" << QStringList{"B1", "B2", "B3"};
    QTest::newRow("SEMUA") << a << b << "SEMUA" << QStringList{"B1", "B2", "B3"};
    QTest::newRow(" semua ") << a << b << " semua " << QStringList{"B1", "B2", "B3"};
    // An operator's name in any letter case; typed with a blank it names nobody.
    QTest::newRow("admin") << a << b << "admin" << QStringList{"B1", "B3"};
    QTest::newRow("Admin") << a << b << "Admin" << QStringList{"B1", "B3"};
    QTest::newRow("admin with a blank") << a << b << "admin " << QStringList{};
    QTest::newRow("half a name") << a << b << "Bu" << QStringList{};
    QTest::newRow("one day") << QDate(2023, 8, 22) << QDate(2023, 8, 22) << "Semua" << QStringList{"B2"};
    QTest::newRow("first day after the last") << b << a << "Semua" << QStringList{};
    QTest::newRow("no date") << QDate() << b << "Semua" << QStringList{};
}

void TstDaftarPembelian::isi()
{
    QFETCH(QDate, mulai);
    QFETCH(QDate, sampai);
    QFETCH(QString, op);
    Filter f;
    f.mulai = mulai;
    f.sampai = sampai;
    f.operatorNama = op;
    const DaftarPembelian::Hasil h = DaftarPembelian::isi(f);
    QTEST(faktur(h), "harap");
    if (h.baris.isEmpty())
        QCOMPARE(DaftarPembelian::teksTotal(h.total), QStringLiteral("0"));
}

void TstDaftarPembelian::selDanTotal()
{
    const DaftarPembelian::Hasil h = DaftarPembelian::isi(rentang());
    QCOMPARE(h.baris.at(0), (QStringList{"1", "B1", "8/20/2023", "TUNAI", "0", "8/20/2023", "SUP1", "Sumber Rejeki",
                                         "1500.5", "admin"}));
    // Stored as it is, numbered on; an empty supplier an empty cell.
    QCOMPARE(h.baris.at(1).at(DaftarPembelian::KolNo), QStringLiteral("2"));
    QCOMPARE(h.baris.at(1).at(DaftarPembelian::KolGrandTotal), QStringLiteral("abc"));
    QCOMPARE(h.baris.at(2).at(DaftarPembelian::KolSuplierKode), QString());
    // 1500.5 + 0 ("abc") + 1000, shown whole, half to even, grouped.
    QCOMPARE(h.total, 2500.5);
    QCOMPARE(DaftarPembelian::teksTotal(h.total), QStringLiteral("2,500"));
    QCOMPARE(DaftarPembelian::total(h.baris), 2500.5);
    QCOMPARE(DaftarPembelian::kolom().size(), int(DaftarPembelian::JumlahKolom));
}

void TstDaftarPembelian::cari_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QStringList>("harap");
    QTest::newRow("empty: every purchase") << "" << QStringList{"B0", "B1", "B2", "B3", "B4"};
    QTest::newRow("a number, any case") << "b4" << QStringList{"B4"};
    QTest::newRow("terms") << "minggu" << QStringList{"B2"};
    // Across the end of the code and the start of the name.
    QTest::newRow("code into name") << "SUP1Sum" << QStringList{"B1"};
    QTest::newRow("a typed %") << "%" << QStringList{"B2"};
    QTest::newRow("a typed _") << "o_G" << QStringList{"B2"};
    QTest::newRow("% is no wildcard") << "B%1" << QStringList{};
    QTest::newRow("a quote") << "'" << QStringList{};
}

void TstDaftarPembelian::cari()
{
    QFETCH(QString, teks);
    QTEST(faktur(DaftarPembelian::cari(teks)), "harap");
}

void TstDaftarPembelian::barisDetailDanHapus()
{
    detail(QStringLiteral("B1"), QStringLiteral("K1"), QStringLiteral("2"));
    detail(QStringLiteral("B2"), QStringLiteral("K9"), QStringLiteral("9"));
    detail(QStringLiteral("b1"), QStringLiteral("K2"), QStringLiteral("3.50"), QStringLiteral("5"));
    // The number as stored, letter case ignored; each cell the stored text.
    const QList<QStringList> d = DaftarPembelian::detail(QStringLiteral("B1"));
    QCOMPARE(d, (QList<QStringList>{{"1", "B1", "K1", " Nama K1", "2", "PCS ", "1200.50", "", "2401.00"},
                                    {"2", "b1", "K2", " Nama K2", "3.50", "PCS ", "1200.50", "5", "2401.00"}}));
    QVERIFY(DaftarPembelian::detail(QStringLiteral("B3")).isEmpty());
    // The cancel window's lines are the cancel's own (HapusPembelian, tests/purchasing/tst_batalbeli).
}

void TstDaftarPembelian::ekspor()
{
    detail(QStringLiteral("B1"), QStringLiteral("0007"), QStringLiteral("2"));
    detail(QStringLiteral("B2"), QStringLiteral("K9"), QStringLiteral("9"));
    detail(QStringLiteral("B1"), QStringLiteral("=1+1"), QStringLiteral("3"));
    detail(QStringLiteral("B1"), QStringLiteral("K3"), QStringLiteral("4"));
    testing::ProcessLog program;
    const platform::SpreadsheetResult r = DaftarPembelian::eksporDetail(QStringLiteral("B1"));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(program.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QVERIFY(s.ok);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    // No heading row: the number in column A of rows 1 to 3; then the columns in table order.
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(s.cell(QStringLiteral("A%1").arg(r)).value, QStringLiteral("B1"));
    QVERIFY(!s.cells.contains(QStringLiteral("A4")));
    // Tanggal (B) is a date; Kode (D) and Jumlah (F) stay texts, zeros and "=" kept.
    QCOMPARE(s.cell(QStringLiteral("D1")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("D1")).value, QStringLiteral("0007"));
    QCOMPARE(s.cell(QStringLiteral("D2")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("D2")).value, QStringLiteral("=1+1"));
    QCOMPARE(s.cell(QStringLiteral("E3")).value, QStringLiteral(" Nama K3"));
    QCOMPARE(s.cell(QStringLiteral("F3")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("F3")).value, QStringLiteral("4"));
    QCOMPARE(s.cell(QStringLiteral("B1")).kind, testing::XlsxCell::Number);
    // Satuan is the ninth column (I), HargaBeli the tenth (J).
    QCOMPARE(s.cell(QStringLiteral("I1")).value, QStringLiteral("PCS "));
    QCOMPARE(s.cell(QStringLiteral("J1")).value, QStringLiteral("1200.50"));
}

void TstDaftarPembelian::tersimpan()
{
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("Nama Baru"), QStringLiteral("Jl. Gudang 4"),
                       QStringLiteral("021-555"));
    db::execute(QStringLiteral("UPDATE PembelianGlobal SET nHari = '45', TunaiKredit = 'Custom', "
                               "DiskonFakturPersen = '12.50', Tunai = '' WHERE Faktur = 'B1'"));
    detail(QStringLiteral("B1"), QStringLiteral("K1"), QStringLiteral("2"));
    detail(QStringLiteral("B1"), QStringLiteral("K2"), QStringLiteral("3"));
    const QDateTime kini(QDate(2023, 9, 1), QTime(8, 0));
    const DataPembelian p = DaftarPembelian::tersimpan(QStringLiteral("B1"), kini);
    QVERIFY(p.tersimpan);
    QCOMPARE(p.faktur, QStringLiteral("B1"));
    QCOMPARE(p.tanggal, QDate(2023, 8, 20));
    QCOMPARE(p.tunaiKredit, QStringLiteral("Custom"));
    QCOMPARE(p.hari, QStringLiteral("45"));
    // The stored name over the one the lookup finds now; address and telephone from the lookup.
    QCOMPARE(p.suplier.nama, QStringLiteral("Sumber Rejeki"));
    QCOMPARE(p.suplier.alamat, QStringLiteral("Jl. Gudang 4"));
    QCOMPARE(p.diskonPersen, QStringLiteral("12.5"));
    QCOMPARE(p.grandTotal, QStringLiteral("1500.5"));
    QCOMPARE(p.tunai, QStringLiteral("0"));
    QCOMPARE(p.baris.size(), 2);
    // Both cost columns the stored cost.
    QCOMPARE(p.baris.at(1).nomor, QStringLiteral("2"));
    QCOMPARE(p.baris.at(1).hargaBeli, QStringLiteral("1200.50"));
    QCOMPARE(p.baris.at(1).hppBaru, QStringLiteral("1200.50"));
    QCOMPARE(p.baris.at(1).hargaJual, QStringLiteral("1500"));

    // A supplier removed since: the stored name, no address.
    db::execute(QStringLiteral("DELETE FROM MASTERSUPLIER"));
    const DataPembelian q = DaftarPembelian::tersimpan(QStringLiteral("B1"), kini);
    QCOMPARE(q.suplier.nama, QStringLiteral("Sumber Rejeki"));
    QCOMPARE(q.suplier.alamat, QString());
    // No header: the new purchase of the moment, stored, without lines.
    const DataPembelian r = DaftarPembelian::tersimpan(QStringLiteral("TIDAK"), kini);
    QVERIFY(r.tersimpan);
    QVERIFY(r.baris.isEmpty());
    QCOMPARE(r.tanggal, QDate(2023, 9, 1));
}

// A date cell from each form a column may hold: the stored form and a bare date moved from their
// digits, the forms only the text's reading takes (blanks around it) and no date at all (an
// impossible day or time, another form, no value, a number) empty.
void TstDaftarPembelian::selTanggal_data()
{
    QTest::addColumn<QVariant>("tersimpan");
    QTest::addColumn<QString>("sel");
    QTest::newRow("stored form") << QVariant(QStringLiteral("2023-08-05 00:00:00")) << "8/5/2023";
    QTest::newRow("two-digit month and day") << QVariant(QStringLiteral("2023-10-31 23:59:59")) << "10/31/2023";
    QTest::newRow("bare date") << QVariant(QStringLiteral("2023-12-01")) << "12/1/2023";
    QTest::newRow("year below 1000") << QVariant(QStringLiteral("0999-01-02 00:00:00")) << "1/2/0999";
    QTest::newRow("blanks around") << QVariant(QStringLiteral(" 2023-08-05 10:00:00 ")) << "8/5/2023";
    QTest::newRow("30 February") << QVariant(QStringLiteral("2023-02-30 00:00:00")) << "";
    QTest::newRow("hour 25") << QVariant(QStringLiteral("2023-08-05 25:00:00")) << "";
    QTest::newRow("one-digit month") << QVariant(QStringLiteral("2023-8-05")) << "";
    QTest::newRow("no value") << QVariant() << "";
    QTest::newRow("a number") << QVariant(20230805) << "";
}

void TstDaftarPembelian::selTanggal()
{
    QFETCH(QVariant, tersimpan);
    QFETCH(QString, sel);
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("TGL1")},
                                                        {QStringLiteral("Tanggal"), QStringLiteral("2023-08-21 00:00:00")},
                                                        {QStringLiteral("JatuhTempo"), tersimpan},
                                                        {QStringLiteral("Operator"), QStringLiteral("admin")}});
    const DaftarPembelian::Hasil h = DaftarPembelian::cari(QStringLiteral("TGL1"));
    QCOMPARE(h.baris.size(), 1);
    QCOMPARE(h.baris.at(0).at(DaftarPembelian::KolJatuhTempo), sel);
    QCOMPARE(h.baris.at(0).at(DaftarPembelian::KolTanggal), QStringLiteral("8/21/2023"));
}

QTEST_MAIN(TstDaftarPembelian)
#include "tst_daftarpembelian.moc"
