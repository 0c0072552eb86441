// The sales list's rules without its window: the fill by date range with each filter, the
// search over the whole history, the 18 cells of a row and the total.
#include "PenjualanUji.h"
#include "db/Sql.h"
#include "sales/DaftarPenjualan.h"
#include "support/TestSupport.h"

#include <QtTest>

using DaftarPenjualan::Filter;

namespace {

// The invoice numbers of the rows, in list order.
QStringList faktur(const DaftarPenjualan::Hasil &h)
{
    QStringList f;
    for (const QStringList &b : h.baris)
        f << b.at(DaftarPenjualan::KolFaktur);
    return f;
}

Filter rentang()
{
    Filter f;
    f.mulai = QDate(2024, 1, 10);
    f.sampai = QDate(2024, 1, 12);
    return f;
}

const QString J1 = QStringLiteral("PJL20240110-0001"), J2 = QStringLiteral("PJL20240110-0002"),
              J3 = QStringLiteral("PJL20240111-0001"), J4 = QStringLiteral("PJL20240112-0001"),
              J0 = QStringLiteral("PJL20240109-0001"), J5 = QStringLiteral("PJL20240113-0001");

} // namespace

class TstDaftarPenjualan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void isi_data();
    void isi();
    void rentangTanggal();
    void selBaris();
    void returRp_data();
    void returRp();
    void cari_data();
    void cari();
    void total();
    void bacaGagal();

private:
    testing::TestDatabase *m_db = nullptr;
};

void TstDaftarPenjualan::init()
{
    testing::resetGlobals();
    m_db = new testing::TestDatabase;
    uji::tambahEnamPenjualan();
}

void TstDaftarPenjualan::cleanup()
{
    delete m_db;
}

void TstDaftarPenjualan::isi_data()
{
    QTest::addColumn<QString>("kotak"); // the filter box
    QTest::addColumn<QString>("teks");  // its text
    QTest::addColumn<QStringList>("harap");

    const QStringList semua = {J1, J2, J3, J4};
    QTest::newRow("terms SEMUA") << "tunaiKredit" << "SEMUA" << semua;
    QTest::newRow("terms semua, another case and blanks") << "tunaiKredit" << " Semua " << semua;
    QTest::newRow("terms TUNAI: cash in any stored case") << "tunaiKredit" << "TUNAI" << QStringList{J1, J3};
    QTest::newRow("terms tunai") << "tunaiKredit" << "tunai" << QStringList{J1, J3};
    // Read trimmed, compared untrimmed: no stored terms text ends with a blank.
    QTest::newRow("terms TUNAI with a blank") << "tunaiKredit" << "TUNAI " << QStringList{};
    QTest::newRow("terms KREDIT: every credit term") << "tunaiKredit" << "KREDIT" << QStringList{J2, J4};
    QTest::newRow("terms empty: as credit") << "tunaiKredit" << "" << QStringList{J2, J4};
    QTest::newRow("terms typed text: as credit") << "tunaiKredit" << "1 Minggu" << QStringList{J2, J4};
    QTest::newRow("operator in another case") << "operatorNama" << "Kasir" << QStringList{J1, J3};
    QTest::newRow("operator with a blank: compared as it stands") << "operatorNama" << " kasir" << QStringList{};
    QTest::newRow("operator with an apostrophe") << "operatorNama" << "O'Neil" << QStringList{};
    QTest::newRow("sales in another case") << "salesKode" << "S01" << QStringList{J1, J3};
    QTest::newRow("customer in another case") << "pelangganKode" << "Plg1" << QStringList{J1, J3};
    QTest::newRow("customer SEMUA in lower case") << "pelangganKode" << "semua" << semua;
    QTest::newRow("hidden doctor filter") << "dokterKode" << "d2" << QStringList{J2};
    QTest::newRow("no such doctor") << "dokterKode" << "D9" << QStringList{};
}

void TstDaftarPenjualan::isi()
{
    QFETCH(QString, kotak);
    QFETCH(QString, teks);
    QFETCH(QStringList, harap);
    Filter f = rentang();
    QString *sasaran = kotak == QLatin1String("tunaiKredit")     ? &f.tunaiKredit
                       : kotak == QLatin1String("operatorNama")  ? &f.operatorNama
                       : kotak == QLatin1String("salesKode")     ? &f.salesKode
                       : kotak == QLatin1String("pelangganKode") ? &f.pelangganKode
                                                                 : &f.dokterKode;
    *sasaran = teks;
    const DaftarPenjualan::Hasil h = DaftarPenjualan::isi(f);
    QCOMPARE(faktur(h), harap);
    // The running numbers follow the list order; Keterangan stays empty after a fill.
    for (int i = 0; i < h.baris.size(); ++i) {
        QCOMPARE(h.baris.at(i).size(), int(DaftarPenjualan::JumlahKolom));
        QCOMPARE(h.baris.at(i).at(DaftarPenjualan::KolNo), QString::number(i + 1));
        QCOMPARE(h.baris.at(i).at(DaftarPenjualan::KolKeterangan), QString());
    }
}

void TstDaftarPenjualan::rentangTanggal()
{
    // Both days included, a time of day on the last one too; a start after the end lists nothing.
    const auto antara = [](QDate a, QDate b) {
        Filter f;
        f.mulai = a;
        f.sampai = b;
        return faktur(DaftarPenjualan::isi(f));
    };
    QCOMPARE(antara(QDate(2024, 1, 12), QDate(2024, 1, 12)), QStringList{J4});
    QCOMPARE(antara(QDate(2024, 1, 9), QDate(2024, 1, 13)), (QStringList{J0, J1, J2, J3, J4, J5}));
    QCOMPARE(antara(QDate(2024, 1, 13), QDate(2024, 1, 9)), QStringList{});
    QCOMPARE(antara(QDate(2024, 2, 1), QDate(2024, 2, 29)), QStringList{});
    // A bare stored date (no time of day) is its day.
    uji::tambahPenjualan({"PJL20240111-0002", "2024-01-11", "TUNAI", "0", "2024-01-11", "5", "", "kasir", "", "", "",
                          "", ""});
    QCOMPARE(antara(QDate(2024, 1, 11), QDate(2024, 1, 11)), (QStringList{J3, QStringLiteral("PJL20240111-0002")}));
    QCOMPARE(DaftarPenjualan::isi(rentang()).baris.size(), 5);
}

void TstDaftarPenjualan::selBaris()
{
    const DaftarPenjualan::Hasil h = DaftarPenjualan::isi(rentang());
    // A credit sale with a return: dates in the short form, amounts as stored, the return as a
    // plain number, the divider, the party columns.
    QCOMPARE(h.baris.at(1), (QStringList{"2", J2, "1/10/2024", "1 Minggu", "7", "1/17/2024", "250000.5", "15000", "Budi",
                                         "  =>", "", "", "", "PLG2", "Ani 100%", "Jl. Mawar", "0812", ""}));
    // No return yet: an empty ReturRp cell.
    QCOMPARE(h.baris.at(0), (QStringList{"1", J1, "1/10/2024", "TUNAI", "0", "1/10/2024", "15000", "", "kasir", "  =>",
                                         "S01", "Andi", "0813", "PLG1", "Budi Santoso", "Jl. Mawar", "0812", ""}));
    QCOMPARE(h.baris.at(3).mid(2, 4), (QStringList{"1/12/2024", "Custom", "45", "2/26/2024"}));
    // The 18 columns with their titles and widths.
    QCOMPARE(DaftarPenjualan::kolom().size(), 18);
    QCOMPARE(DaftarPenjualan::kolom().at(DaftarPenjualan::KolPemisah).judul, QStringLiteral("  =>"));
    QCOMPARE(DaftarPenjualan::kolom().at(DaftarPenjualan::KolPemisah).lebar, 550);
    QCOMPARE(DaftarPenjualan::kolom().at(DaftarPenjualan::KolFaktur).lebar, 2500);
    QCOMPARE(DaftarPenjualan::kolom().last().judul, QStringLiteral("Keterangan"));
}

// A returned value in any stored form shows as the codec's plain number.
void TstDaftarPenjualan::returRp_data()
{
    QTest::addColumn<QString>("tersimpan");
    QTest::addColumn<QString>("sel");
    QTest::newRow("plain digits") << "15000" << "15000";
    QTest::newRow("leading zeros") << "0012" << "12";
    QTest::newRow("minus zero") << "-0" << "0";
    QTest::newRow("a fraction") << "1500.50" << "1500.5";
    QTest::newRow("blanks as thousands") << " 2 500" << "2500";
    QTest::newRow("no number") << "abc" << "0";
}

void TstDaftarPenjualan::returRp()
{
    QFETCH(QString, tersimpan);
    QFETCH(QString, sel);
    db::execute(QStringLiteral("UPDATE PenjualanGlobal SET ReturRp = ? WHERE Faktur = ?"), {tersimpan, J1});
    QCOMPARE(DaftarPenjualan::isi(rentang()).baris.at(0).at(DaftarPenjualan::KolReturRp), sel);
}

void TstDaftarPenjualan::cari_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QStringList>("harap");
    const QStringList semua = {J2, J1, J3, J4, J0, J5}; // the order they were written
    QTest::newRow("empty: every sale") << "" << semua;
    QTest::newRow("number, another case, outside any range") << "pjl2024011" << QStringList{J2, J1, J3, J4, J5};
    QTest::newRow("terms") << "minggu" << QStringList{J2, J5};
    QTest::newRow("customer name") << "sinar" << QStringList{J4};
    QTest::newRow("across two joined columns") << "0001TUNAI" << QStringList{J1, J3, J0};
    QTest::newRow("customer code then name") << "PLG3Toko" << QStringList{J4};
    // Typed wildcards keep their meaning.
    QTest::newRow("% matches any run") << "Ani%Santoso" << QStringList{};
    QTest::newRow("% alone: every sale") << "%" << semua;
    QTest::newRow("_ matches one character") << "PLG_Budi" << QStringList{J1, J3, J5};
    QTest::newRow("100% is also 100 then anything") << "100%" << QStringList{J2};
    QTest::newRow("apostrophe") << "O'Neil" << QStringList{};
}

void TstDaftarPenjualan::cari()
{
    QFETCH(QString, teks);
    QFETCH(QStringList, harap);
    const DaftarPenjualan::Hasil h = DaftarPenjualan::cari(teks);
    QCOMPARE(faktur(h), harap);
    // The search fills Keterangan.
    for (const QStringList &b : h.baris)
        QCOMPARE(b.at(DaftarPenjualan::KolKeterangan),
                 b.at(DaftarPenjualan::KolFaktur) == J1 ? QStringLiteral("catatan") : QString());
    QVERIFY(DaftarPenjualan::pernyataanCari(teks).nilai == QVariantList{QString(u'%' + teks + u'%')});
}

void TstDaftarPenjualan::total()
{
    // The grand totals' leading numbers summed, returns not subtracted, "abc" counts 0.
    const DaftarPenjualan::Hasil h = DaftarPenjualan::isi(rentang());
    QCOMPARE(h.total, 266000.5);
    QCOMPARE(DaftarPenjualan::total(h.baris), 266000.5);
    // Rounded half to even for the label.
    QCOMPARE(DaftarPenjualan::teksTotal(h.total), QStringLiteral("266,000"));
    QCOMPARE(DaftarPenjualan::teksTotal(1250000.5 + 1), QStringLiteral("1,250,002"));
    QCOMPARE(DaftarPenjualan::teksTotal(0), QStringLiteral("0"));
    Filter kosong = rentang();
    kosong.operatorNama = QStringLiteral("siapa");
    QCOMPARE(DaftarPenjualan::isi(kosong).total, 0.0);
}

void TstDaftarPenjualan::bacaGagal()
{
    // A read that fails is told apart from an empty list.
    QSqlDatabase tutup = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tutup"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, DaftarPenjualan::isi(rentang(), tutup));
    QVERIFY_THROWS_EXCEPTION(db::DbError, DaftarPenjualan::cari(QStringLiteral("x"), tutup));
    tutup = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tutup"));
}

QTEST_MAIN(TstDaftarPenjualan)
#include "tst_daftarpenjualan.moc"
