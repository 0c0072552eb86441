// The count list's rules (the range, the two filters, the search with its wildcards, the cells
// as stored, the total) and the printout of the list, line by line.
#include "common/Format.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "posting/PenulisBaris.h"
#include "stockcount/DaftarStokOpname.h"
#include "stockcount/LaporanStokOpname.h"
#include "support/TestSupport.h"
#include "till/DataUji.h"

#include <QRegularExpression>
#include <QtTest>
#include <ctime>

namespace {

using K = DaftarStokOpname::Kolom;

// A count row as stored; an invalid QVariant leaves its column without a value.
void simpanHitungan(const QString &id, const QString &kode, const QString &nama, const QString &alasan,
                    const QString &tanggal, const QString &operatorNama, const QVariant &totalSelisih = QStringLiteral("0"),
                    const QVariant &hargaBeli = QStringLiteral("1500"), const QVariant &stokNyata = QStringLiteral("3"))
{
    posting::tambah(QStringLiteral("StokOpname"), {
                                                      {QStringLiteral("Id"), id},
                                                      {QStringLiteral("Kode"), kode},
                                                      {QStringLiteral("Nama"), nama},
                                                      {QStringLiteral("Satuan"), QStringLiteral("PCS")},
                                                      {QStringLiteral("HargaBeli"), hargaBeli},
                                                      {QStringLiteral("StokKomputer"), QStringLiteral("5")},
                                                      {QStringLiteral("StokNyata"), stokNyata},
                                                      {QStringLiteral("Selisih"), QStringLiteral("-2")},
                                                      {QStringLiteral("TotalSelisih"), totalSelisih},
                                                      {QStringLiteral("Alasan"), alasan},
                                                      {QStringLiteral("Tanggal"), tanggal},
                                                      {QStringLiteral("Operator"), operatorNama},
                                                  });
}

// Four counts over three days, two reasons and two operators, saved in this order.
void empatHitungan()
{
    simpanHitungan("1", "A1", "Sabun", "Rusak", "2023-08-19 00:00:00", "budi", "-3000");
    simpanHitungan("2", "A2", "Sikat", "Hilang", "2023-08-20 00:00:00", "Ani", "1500");
    simpanHitungan("3", "A3", "Odol", "rusak", "2023-08-20 15:00:00", "BUDI", "-30000");
    simpanHitungan("4", "B1", "Sabun Cair", "Dipakai sendiri", "2023-08-21 00:00:00", "budi", "250.5");
}

QStringList ids(const QList<QStringList> &baris)
{
    return uji::kolom(baris, K::KolId);
}

DaftarStokOpname::Filter filter(QDate mulai, QDate sampai, const QString &alasan = QStringLiteral("SEMUA"),
                                const QString &namaOperator = QStringLiteral("SEMUA"))
{
    DaftarStokOpname::Filter f;
    f.mulai = mulai;
    f.sampai = sampai;
    f.alasan = alasan;
    f.namaOperator = namaOperator;
    return f;
}

// A list row as the list shows it: its number, Id, the nine printed cells, date and operator.
QStringList barisDaftar(int n, const QString &nama = QString(), const QString &alasan = QStringLiteral("Rusak"))
{
    const QString i = QString::number(n);
    return {i, QStringLiteral("id") + i, QStringLiteral("K") + i, nama.isEmpty() ? QStringLiteral("Barang ") + i : nama,
            QStringLiteral("PCS"), QStringLiteral("1500"), QStringLiteral("5"), QStringLiteral("3"),
            QStringLiteral("-2"), QStringLiteral("-3000"), alasan, QStringLiteral("8/24/2023"), QStringLiteral("gudang")};
}

LaporanStokOpname::Laporan laporan(int jumlah)
{
    LaporanStokOpname::Laporan l;
    l.kepala = std::array<QString, 3>{QStringLiteral(" TOKO MAJU "), QStringLiteral("Jl. Pahlawan 5"),
                                      QStringLiteral("Telp. 021-555")};
    for (int i = 1; i <= jumlah; ++i)
        l.baris << barisDaftar(i);
    l.mulai = QStringLiteral("01 August 2023");
    l.sampai = QStringLiteral("31 August 2023");
    l.total = QStringLiteral("-3,000");
    l.alasan = QStringLiteral("SEMUA");
    l.namaOperator = QStringLiteral("SEMUA");
    l.dicetakOleh = QStringLiteral("KASIR");
    l.waktuCetak = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 40));
    return l;
}

struct Cetakan
{
    QStringList baris;
    int halaman = 0;
};

// The report through the engine, the items that print nothing visible (an empty header line,
// the blank that ends a line) left out of each line.
Cetakan cetak(const LaporanStokOpname::Laporan &l)
{
    platform::RecordingSink sink;
    platform::Printer printer(sink);
    const NaskahCetak naskah = LaporanStokOpname::susun(l);
    if (!naskah.kosong())
        naskah.cetakKe(printer);
    static const QRegularExpression kosong(QStringLiteral("^\\d+: ?$"));
    Cetakan c;
    for (const QString &b : sink.lines()) {
        QStringList bagian = b.split(QStringLiteral(" | "));
        bagian.removeIf([](const QString &t) { return kosong.match(t).hasMatch(); });
        c.baris << bagian.join(QStringLiteral(" | "));
    }
    c.halaman = sink.recording().pages;
    return c;
}

const QString Garis = QStringLiteral("2:") + QString(145, u'_');

QStringList kepalaHalaman()
{
    return {QStringLiteral("2:TOKO MAJU"),
            QStringLiteral("2:Jl. Pahlawan 5"),
            QStringLiteral("2:Telp. 021-555"),
            QString(),
            QStringLiteral("2:LAPORAN STOK OPNAME/KOREKSI STOK"),
            Garis,
            QStringLiteral("2:No. | 9:Kode | 30:Nama | 70:Satuan | 85:HargaBeli | 100:StokKptr | 115:StokNyata | "
                           "130:Selisih | 145:TotalSelisih | 160:Alasan"),
            Garis};
}

QString barisCetak(int n)
{
    const QString i = QString::number(n);
    // A number prints with a blank before and after it.
    return QStringLiteral("2: ") + i + QStringLiteral("  | 9:K") + i + QStringLiteral(" | 30:Barang ") + i
        + QStringLiteral(" | 70:PCS | 85:1500 | 100:5 | 115:3 | 130:-2 | 145:-3000 | 160:Rusak");
}

QStringList kakiHalaman()
{
    return {Garis,
            QStringLiteral("2:MULAI TANGGAL | 25:01 August 2023"),
            QStringLiteral("2:S/D TANGGAL | 25:31 August 2023"),
            QStringLiteral("2:Total Selisih | 25:-3,000"),
            QStringLiteral("2:Alasan | 25:SEMUA"),
            QStringLiteral("2:Operator | 25:SEMUA"),
            Garis,
            QStringLiteral("2:Cetak: 05-03-2024 14:07  Oleh: KASIR")};
}

QStringList halaman(int dari, int sampai)
{
    QStringList h = kepalaHalaman();
    for (int n = dari; n <= sampai; ++n)
        h << barisCetak(n);
    return h << kakiHalaman();
}

} // namespace

class TstDaftarStokOpname : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void selWaktu_data();
    void selWaktu();
    void selWaktuYangDilompatiJam();
    void init() { testing::resetGlobals(); }

    void isiMenurutFilter_data();
    void isiMenurutFilter();
    void selTersimpanApaAdanya();
    void cariDenganPola_data();
    void cariDenganPola();
    void total_data();
    void total();

    void laporanPerHalaman_data();
    void laporanPerHalaman();
    void laporanTanpaHeader();
    void laporanNamaPanjangDanAlasanKosong();
    void laporanKosongTidakMencetak();
};

void TstDaftarStokOpname::isiMenurutFilter_data()
{
    QTest::addColumn<QDate>("mulai");
    QTest::addColumn<QDate>("sampai");
    QTest::addColumn<QString>("alasan");
    QTest::addColumn<QString>("namaOperator");
    QTest::addColumn<QStringList>("harap");
    const QDate d19(2023, 8, 19), d20(2023, 8, 20), d21(2023, 8, 21);
    QTest::newRow("one day, its evening too") << d20 << d20 << "SEMUA" << "SEMUA" << QStringList{"2", "3"};
    QTest::newRow("three days in saving order") << d19 << d21 << "SEMUA" << "SEMUA" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("first day after the last") << d21 << d19 << "SEMUA" << "SEMUA" << QStringList{};
    QTest::newRow("reason, any letter case") << d19 << d21 << "RUSAK" << "SEMUA" << QStringList{"1", "3"};
    QTest::newRow("reason trimmed") << d19 << d21 << "  Hilang " << "SEMUA" << QStringList{"2"};
    QTest::newRow("reason typed in part") << d19 << d21 << "Hil" << "SEMUA" << QStringList{};
    QTest::newRow("semua with blanks, any case") << d19 << d21 << " sEmUa  " << " semua" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("operator, any letter case") << d19 << d21 << "SEMUA" << "Budi" << QStringList{"1", "3", "4"};
    QTest::newRow("both filters") << d19 << d20 << "rusak" << "budi" << QStringList{"1", "3"};
}

void TstDaftarStokOpname::isiMenurutFilter()
{
    QFETCH(QDate, mulai);
    QFETCH(QDate, sampai);
    QFETCH(QString, alasan);
    QFETCH(QString, namaOperator);
    QFETCH(QStringList, harap);
    testing::TestDatabase db;
    empatHitungan();
    const QList<QStringList> baris = DaftarStokOpname::isi(filter(mulai, sampai, alasan, namaOperator));
    QCOMPARE(ids(baris), harap);
    // Numbered from 1 in the list's order.
    for (int i = 0; i < baris.size(); ++i)
        QCOMPARE(baris.at(i).at(K::KolNo), QString::number(i + 1));
}

void TstDaftarStokOpname::selTersimpanApaAdanya()
{
    testing::TestDatabase db;
    // Numbers show as stored, without a value the cell is empty, a date with a time shows it.
    simpanHitungan("X1", "A1", "Sabun", "Rusak", "2023-08-20 15:04:05", "budi", "-30000.50", "1500.00", QVariant());
    const QList<QStringList> baris = DaftarStokOpname::isi(filter(QDate(2023, 8, 20), QDate(2023, 8, 20)));
    QCOMPARE(baris.size(), 1);
    QCOMPARE(baris.at(0), (QStringList{"1", "X1", "A1", "Sabun", "PCS", "1500.00", "5", "", "-2", "-30000.50", "Rusak",
                                       "8/20/2023 3:04:05 PM", "budi"}));
    simpanHitungan("X2", "A1", "Sabun", "Rusak", "2023-08-21 00:00:00", "budi");
    QCOMPARE(DaftarStokOpname::isi(filter(QDate(2023, 8, 21), QDate(2023, 8, 21))).at(0).at(K::KolTanggal),
             QStringLiteral("8/21/2023"));
}

void TstDaftarStokOpname::cariDenganPola_data()
{
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<QStringList>("harap");
    // Every date, whatever the filters show.
    QTest::newRow("empty lists every count") << "" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("name, any case") << "SABUN" << QStringList{"1", "4"};
    QTest::newRow("code") << "b1" << QStringList{"4"};
    QTest::newRow("reason") << "hilang" << QStringList{"2"};
    // Reason, code and name are joined: a text across the seam matches.
    QTest::newRow("across reason and code") << "rusakA3" << QStringList{"3"};
    // Typed wildcards keep their meaning.
    QTest::newRow("percent") << "%" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("underscore") << "A_S" << QStringList{"1", "2"};
    QTest::newRow("percent inside") << "Sab%Cair" << QStringList{"4"};
    QTest::newRow("not trimmed") << " Cair" << QStringList{"4"};
    QTest::newRow("nothing") << "zzz" << QStringList{};
}

void TstDaftarStokOpname::cariDenganPola()
{
    QFETCH(QString, diketik);
    QFETCH(QStringList, harap);
    testing::TestDatabase db;
    empatHitungan();
    QCOMPARE(ids(DaftarStokOpname::cari(diketik)), harap);
}

void TstDaftarStokOpname::total_data()
{
    QTest::addColumn<QStringList>("selisih");
    QTest::addColumn<QString>("harap");
    QTest::newRow("no row") << QStringList{} << "0";
    QTest::newRow("losses") << QStringList{"-3000", "-30000"} << "-33,000";
    QTest::newRow("grouped") << QStringList{"1250000", "-0.4"} << "1,250,000";
    QTest::newRow("half to even") << QStringList{"2", "0.5"} << "2";
    QTest::newRow("half to even up") << QStringList{"3.5"} << "4";
    QTest::newRow("text without a number adds 0") << QStringList{"abc", "", "7"} << "7";
}

void TstDaftarStokOpname::total()
{
    QFETCH(QStringList, selisih);
    QFETCH(QString, harap);
    QList<QStringList> baris;
    for (const QString &s : selisih) {
        QStringList b = barisDaftar(int(baris.size()) + 1);
        b[K::KolTotalSelisih] = s;
        baris << b;
    }
    // The blank row of an empty list adds nothing.
    baris << QStringList{};
    QCOMPARE(DaftarStokOpname::total(baris), harap);
}

void TstDaftarStokOpname::laporanPerHalaman_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::addColumn<QStringList>("harap");
    QTest::addColumn<int>("halaman");
    QTest::newRow("49 rows") << 49 << halaman(1, 49) << 1;
    // From 50 lines on the page ends with a break; before the end of the document it opens none.
    QTest::newRow("50 rows") << 50 << halaman(1, 50) << 1;
    QTest::newRow("60 rows") << 60 << halaman(1, 60) << 1;
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) << QStringLiteral("<page>") << halaman(61, 61)) << 2;
    QTest::newRow("110 rows") << 110 << (halaman(1, 60) << QStringLiteral("<page>") << halaman(61, 110)) << 2;
}

void TstDaftarStokOpname::laporanPerHalaman()
{
    QFETCH(int, jumlah);
    QFETCH(QStringList, harap);
    QFETCH(int, halaman);
    const Cetakan c = cetak(laporan(jumlah));
    QCOMPARE(c.baris, harap);
    QCOMPARE(c.halaman, halaman);
}

void TstDaftarStokOpname::laporanTanpaHeader()
{
    // No header row: two lines of one blank each begin the page.
    LaporanStokOpname::Laporan l = laporan(1);
    l.kepala.reset();
    QStringList harap = halaman(1, 1).mid(3);
    harap.prepend(QString());
    QCOMPARE(cetak(l).baris, harap);
    // An empty first line adds no line: the second prints on the first; the empty third, after
    // it, is a line of its own.
    l.kepala = std::array<QString, 3>{QString(), QStringLiteral("Jl. Pahlawan 5"), QString()};
    QCOMPARE(cetak(l).baris.mid(0, 4),
             (QStringList{"2:Jl. Pahlawan 5", "", "", "2:LAPORAN STOK OPNAME/KOREKSI STOK"}));
}

void TstDaftarStokOpname::laporanNamaPanjangDanAlasanKosong()
{
    // A name past column 70 pushes the unit and the cells after it to the next line; an empty
    // reason prints nothing, and the blank row of an empty list prints as a line numbered 1.
    LaporanStokOpname::Laporan l = laporan(0);
    l.baris << barisDaftar(1, QString(60, u'N'), QString()) << QStringList{};
    const QStringList b = cetak(l).baris;
    const int awal = int(kepalaHalaman().size());
    QCOMPARE(b.mid(awal, 3),
             (QStringList{QStringLiteral("2: 1  | 9:K1 | 30:") + QString(60, u'N'),
                          "70:PCS | 85:1500 | 100:5 | 115:3 | 130:-2 | 145:-3000", "2: 2 "}));
}

void TstDaftarStokOpname::laporanKosongTidakMencetak()
{
    platform::RecordingSink sink;
    platform::Printer printer(sink);
    QVERIFY(LaporanStokOpname::susun(laporan(0)).kosong());
    QCOMPARE(sink.recording().documents, 0);
}

// The date cell from each form the column may hold: the stored form and a bare date moved from
// their digits (the time of day after the date unless it is midnight, on a twelve-hour clock),
// blanks around it read as the text is, no date at all empty.
void TstDaftarStokOpname::selWaktu_data()
{
    QTest::addColumn<QVariant>("tersimpan");
    QTest::addColumn<QString>("sel");
    QTest::newRow("midnight") << QVariant(QStringLiteral("2023-08-05 00:00:00")) << "8/5/2023";
    QTest::newRow("bare date") << QVariant(QStringLiteral("2023-08-05")) << "8/5/2023";
    QTest::newRow("a second past midnight") << QVariant(QStringLiteral("2023-08-05 00:00:01")) << "8/5/2023 12:00:01 AM";
    QTest::newRow("noon") << QVariant(QStringLiteral("2023-08-05 12:00:00")) << "8/5/2023 12:00:00 PM";
    QTest::newRow("morning") << QVariant(QStringLiteral("2023-11-25 09:05:07")) << "11/25/2023 9:05:07 AM";
    QTest::newRow("ten in the morning") << QVariant(QStringLiteral("2023-11-25 10:00:00")) << "11/25/2023 10:00:00 AM";
    QTest::newRow("last second") << QVariant(QStringLiteral("2023-12-31 23:59:59")) << "12/31/2023 11:59:59 PM";
    QTest::newRow("blanks around") << QVariant(QStringLiteral(" 2023-11-25 13:00:00 ")) << "11/25/2023 1:00:00 PM";
    QTest::newRow("hour 24") << QVariant(QStringLiteral("2023-11-25 24:00:00")) << "";
    QTest::newRow("other text") << QVariant(QStringLiteral("kemarin")) << "";
    QTest::newRow("no value") << QVariant() << "";
}

void TstDaftarStokOpname::selWaktu()
{
    QFETCH(QVariant, tersimpan);
    QFETCH(QString, sel);
    testing::TestDatabase db;
    posting::tambah(QStringLiteral("StokOpname"), {{QStringLiteral("Id"), QStringLiteral("W1")},
                                                   {QStringLiteral("Kode"), QStringLiteral("WAKTU1")},
                                                   {QStringLiteral("Tanggal"), tersimpan}});
    const QList<QStringList> baris = DaftarStokOpname::cari(QStringLiteral("WAKTU1"));
    QCOMPARE(baris.size(), 1);
    QCOMPARE(baris.at(0).at(K::KolTanggal), sel);
}

// Under a clock that skips an hour, a time of day in the skipped hour shows as the stored
// moment's reading gives it, the other times of that day and the days around it as stored.
void TstDaftarStokOpname::selWaktuYangDilompatiJam()
{
    const QByteArray tz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    testing::TestDatabase db;
    const QStringList tersimpan = {QStringLiteral("2023-03-25 02:30:00"), QStringLiteral("2023-03-26 02:30:00"),
                                   QStringLiteral("2023-03-26 01:59:59"), QStringLiteral("2023-03-26 04:00:00"),
                                   QStringLiteral("2023-03-27 02:30:00")};
    for (int i = 0; i < tersimpan.size(); ++i)
        posting::tambah(QStringLiteral("StokOpname"), {{QStringLiteral("Id"), QString::number(i)},
                                                       {QStringLiteral("Kode"), QStringLiteral("JAM")},
                                                       {QStringLiteral("Tanggal"), tersimpan.at(i)}});
    const QList<QStringList> baris = DaftarStokOpname::cari(QStringLiteral("JAM"));
    QStringList sel, harap;
    for (int i = 0; i < tersimpan.size(); ++i) {
        sel << baris.value(i).value(K::KolTanggal);
        harap << Format::tanggalPendek(Tanggal::baca(tersimpan.at(i)));
    }
    if (tz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    tzset();
    QCOMPARE(sel, harap);
    QCOMPARE(sel.at(0), QStringLiteral("3/25/2023 2:30:00 AM"));
    QCOMPARE(sel.at(1), QStringLiteral("3/26/2023 3:30:00 AM"));
    QCOMPARE(sel.at(3), QStringLiteral("3/26/2023 4:00:00 AM"));
}

QTEST_MAIN(TstDaftarStokOpname)
#include "tst_daftarstokopname.moc"
