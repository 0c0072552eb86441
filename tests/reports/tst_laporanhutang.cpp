// The payables and receivables reports' rules: the status filter, the period, the cells rounded
// half to even, the three totals of the rounded cells, the titles, the printout page by page on
// A4, and both reports (with the instalment histories) over debts written by the purchase entry,
// the till and the instalment postings themselves.
#include "LaporanUji.h"
#include "../debts/DataHutang.h"
#include "../purchasing/DataBeli.h"
#include "common/Tanggal.h"
#include "core/DaftarDokumen.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "debts/Angsuran.h"
#include "purchasing/PembelianKasir.h"
#include "reports/BingkaiLaporan.h"
#include "reports/purchases/LaporanBayar.h"
#include "reports/purchases/LaporanHutang.h"
#include "till/PenjualanKasir.h"
#include "support/TestSupport.h"

#include <QtTest>

using LaporanHutang::Sisi;

// Lets the test table carry a Sisi through QVariant, which addColumn and QFETCH need for the
// column in statusFilter. It has to stand at global scope and before that use.
Q_DECLARE_METATYPE(LaporanHutang::Sisi)

class TstLaporanHutang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    // Runs after a failed test as well, so a time fixed for the printout or the postings does not
    // reach the next test.
    void cleanup() { Tanggal::aturSekarangUntukUji(QDateTime()); }

    void statusFilter_data();
    void statusFilter();
    void periodBounds();
    void cellsRoundedAndTotalsOfTheCells();
    void failedReadThrows();
    void storedDatesAsTheirCells();
    void postedDebtsAndInstalments();

    void printedPages_data();
    void printedPages();
    void printedReceivables();
};

namespace {

// Four debts of 1 to 10 March 2024 on either side, their statuses stored in mixed case.
void empatDebt(bool piutang)
{
    const auto tgl = [](int hari) { return QDateTime(QDate(2024, 3, hari), QTime(0, 0)); };
    // The first and third debts lie on the two ends of periode(), so a bound that left out its own
    // day would show at once.
    uji::tambahDebt({.faktur = "D1", .tanggal = tgl(1), .jatuhTempo = tgl(8), .status = "Lunas"}, piutang);
    uji::tambahDebt({.faktur = "D2", .tanggal = tgl(5), .jatuhTempo = tgl(12), .status = "Belum lunas"}, piutang);
    // The same status as the first debt but in capitals; the LUNAS filter has to find both
    // spellings.
    uji::tambahDebt({.faktur = "D3", .tanggal = tgl(10), .jatuhTempo = tgl(17), .status = "LUNAS"}, piutang);
    // Dated 29 February 2024, the day before the period. It is settled too, so a filter on LUNAS
    // that forgot the dates would list it.
    uji::tambahDebt({.faktur = "D0", .tanggal = tgl(1).addDays(-1), .jatuhTempo = tgl(7), .status = "Lunas"}, piutang);
}

// Sorted, so the tests compare which debts are listed without counting on the order of the query.
QStringList faktur(const QList<QStringList> &baris)
{
    QStringList f;
    for (const QStringList &b : baris)
        f << b.value(LaporanHutang::KolFaktur);
    f.sort();
    return f;
}

// The period that empatDebt is built around. Without an argument the status is SEMUA, for tests
// that look at something else.
LaporanHutang::Filter periode(const QString &status = QStringLiteral("SEMUA"))
{
    return {QDate(2024, 3, 1), QDate(2024, 3, 10), status};
}

LaporanHutang::Cetak laporan(int n)
{
    LaporanHutang::Cetak c;
    // Row 7 is numbered H0007: the number is padded with zeros to four digits. The paid cell is
    // empty and the open amount negative, to show that both print as they are.
    for (int i = 1; i <= n; ++i)
        c.baris << QStringList{QString::number(i), QStringLiteral("H%1").arg(i, 4, 10, QLatin1Char('0')),
                               QStringLiteral("05-03-2024"), QStringLiteral("1 Minggu"), QStringLiteral("12-03-2024"),
                               QStringLiteral("1500"), QString(), QStringLiteral("-500"), QStringLiteral("Lunas"),
                               QStringLiteral("ket")};
    c.tgl1 = QStringLiteral("01 March 2024");
    c.tgl2 = QStringLiteral("10 March 2024");
    // Mixed case here, capitals in the expected head: the printout changes the title.
    c.judul = QStringLiteral("Laporan Hutang Lunas");
    // The totals of 61 rows: 61 x 1500 = 91,500 and 61 x -500 = -30,500. They are given as text,
    // so the pages of 49 or 110 rows are expected to show the same ones.
    c.total = {QStringLiteral("91,500"), QString(), QStringLiteral("-30,500")};
    c.toko = std::array<QString, 3>{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Raya 1"), QStringLiteral("0812")};
    c.namaOperator = QStringLiteral("budi");
    return c;
}

// Only the line itself; the position "5:" is put before it where it is used.
const QString Garis = QString(149, u'_');
const QString Kosong = QStringLiteral("1: ");

// Eleven lines, a count that printedReceivables relies on when it cuts the page apart. The two
// captions are parameters because payables and receivables name those columns differently.
QStringList kepala(const QString &judul, const QString &awal, const QString &sisa)
{
    return {Kosong, Kosong, Kosong,
            QStringLiteral("5:TOKO MAJU"), QStringLiteral("5:Jl. Raya 1"), QStringLiteral("5:0812"),
            Kosong, QStringLiteral("5:") + judul, QStringLiteral("5:") + Garis,
            QStringLiteral("5:No. | 15:Faktur | 35:Tanggal | 55:Tempo | 75:Jth. Tempo | 95:%1 | 110:TelahDibayar | "
                           "130:%2 | 145:Status | 160:Keterangan")
                .arg(awal, sisa),
            QStringLiteral("5:") + Garis};
}

// The first arg fills the row number, the second the padded invoice number. Row 7 gives "5: 7" and
// "15:H0007".
QString baris(int i)
{
    return QStringLiteral("5: %1  | 15:H%2 | 35:05-03-2024 | 55:1 Minggu | 75:12-03-2024 | 95:1500 | 110: | 130:-500 | "
                          "145:Lunas | 160:ket")
        .arg(i)
        .arg(i, 4, 10, QLatin1Char('0'));
}

// The paid total has nothing after its position because laporan() leaves that text empty. The
// other two totals belong to the whole report, so every page's foot is the same.
QStringList kaki(const QString &awal, const QString &sisa)
{
    return {QStringLiteral("5:") + Garis,
            QStringLiteral("5:MULAI TANGGAL | 30:01 March 2024 | 95:") + awal + QStringLiteral(" | 120:91,500"),
            QStringLiteral("5:S/D TANGGAL | 30:10 March 2024 | 95:Total Telah Dibayar | 120:"),
            QStringLiteral("95:") + sisa + QStringLiteral(" | 120:-30,500"),
            QStringLiteral("5:") + Garis,
            QStringLiteral("5:Cetak: 12-03-2024 09:05  Oleh: budi"),
            Kosong};
}

// One payables page with head, rows and foot; longer reports are expected as several of these with
// "<page>" between them.
QStringList halaman(int dari, int sampai)
{
    QStringList h = kepala(QStringLiteral("LAPORAN HUTANG LUNAS"), QStringLiteral("HutangAwal"),
                           QStringLiteral("SisaHutang"));
    for (int i = dari; i <= sampai; ++i)
        h << baris(i);
    return h + kaki(QStringLiteral("Total Hutang Awal"), QStringLiteral("Total Sisa Hutang"));
}

} // namespace

void TstLaporanHutang::statusFilter_data()
{
    QTest::addColumn<Sisi>("sisi");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("faktur");
    QTest::addColumn<QString>("judul");
    // The same cases run for both sides. The side goes into the row's name, so a failure tells
    // which of the two reports broke.
    for (const Sisi s : {Sisi::Hutang, Sisi::Piutang}) {
        const QString J = s == Sisi::Hutang ? QStringLiteral("LAPORAN HUTANG") : QStringLiteral("LAPORAN PIUTANG");
        const QByteArray n = s == Sisi::Hutang ? "payables: " : "receivables: ";
        QTest::newRow(QByteArray(n + "SEMUA").constData()) << s << QStringLiteral("SEMUA") << QStringList{"D1", "D2", "D3"} << J;
        QTest::newRow(QByteArray(n + "semua typed small with blanks").constData()) << s << QStringLiteral(" semua ")
                                                           << QStringList{"D1", "D2", "D3"} << J;
        // The whole status is compared, without regard to case. D2 is "Belum lunas", which
        // contains the word but must not be listed.
        QTest::newRow(QByteArray(n + "LUNAS against Lunas and LUNAS").constData()) << s << QStringLiteral("LUNAS") << QStringList{"D1", "D3"}
                                                           << J + " LUNAS";
        QTest::newRow(QByteArray(n + "lunas typed small with blanks").constData()) << s << QStringLiteral("  lunas ")
                                                           << QStringList{"D1", "D3"} << J + " LUNAS";
        QTest::newRow(QByteArray(n + "BELUM LUNAS against Belum lunas").constData()) << s << QStringLiteral("BELUM LUNAS") << QStringList{"D2"}
                                                             << J + " BELUM LUNAS";
        // A status the report does not know gives no rows and an empty title. It neither falls
        // back to SEMUA nor raises an error.
        QTest::newRow(QByteArray(n + "a status outside the list").constData()) << s << QStringLiteral("LUNAS SEBAGIAN") << QStringList{}
                                                       << QString();
        QTest::newRow(QByteArray(n + "a part of a status").constData()) << s << QStringLiteral("LUN") << QStringList{} << QString();
        // An emptied box is not the same as SEMUA: it lists nothing.
        QTest::newRow(QByteArray(n + "an emptied box").constData()) << s << QString() << QStringList{} << QString();
    }
}

void TstLaporanHutang::statusFilter()
{
    QFETCH(Sisi, sisi);
    QFETCH(QString, status);
    QFETCH(QStringList, faktur);
    QFETCH(QString, judul);
    testing::TestDatabase base;
    // The flag picks the table: true writes the debts as receivables, false as payables. The extra
    // debt below takes the opposite flag.
    empatDebt(sisi == Sisi::Piutang);
    // The other side's table holds debts of its own that never show here.
    uji::tambahDebt({.faktur = "X1", .tanggal = QDateTime(QDate(2024, 3, 5), QTime(0, 0)), .status = "Lunas"},
                    sisi == Sisi::Hutang);
    const QList<QStringList> b = LaporanHutang::isi(sisi, periode(status));
    // The colons are needed because the fetched variable faktur hides the helper.
    QCOMPARE(::faktur(b), faktur);
    QCOMPARE(LaporanHutang::judul(sisi, status), judul);
    const std::array<QString, 3> t = LaporanHutang::total(b);
    // All three totals are empty texts when nothing is listed, and all three are filled as soon as
    // one row is, even for an amount of 0.
    for (const QString &x : t)
        QCOMPARE(x.isEmpty(), b.isEmpty());
}

void TstLaporanHutang::periodBounds()
{
    testing::TestDatabase base;
    empatDebt(false);
    // The end day is listed, a time of day on it too; the day before the first is not.
    uji::tambahDebt({.faktur = "D4", .tanggal = QDateTime(QDate(2024, 3, 10), QTime(18, 30))});
    QCOMPARE(faktur(LaporanHutang::isi(Sisi::Hutang, periode())), (QStringList{"D1", "D2", "D3", "D4"}));
    // A period of a single day takes both its midnight and its evening. The expiry report differs:
    // there a time after midnight on the last day is out. The status left out here works as SEMUA.
    QCOMPARE(faktur(LaporanHutang::isi(Sisi::Hutang, {QDate(2024, 3, 10), QDate(2024, 3, 10)})),
             (QStringList{"D3", "D4"}));
    // A last day before the first gives an empty list, not an error.
    QVERIFY(LaporanHutang::isi(Sisi::Hutang, {QDate(2024, 3, 10), QDate(2024, 3, 9)}).isEmpty());
}

void TstLaporanHutang::cellsRoundedAndTotalsOfTheCells()
{
    testing::TestDatabase base;
    const QDateTime hari(QDate(2024, 3, 5), QTime(0, 0));
    // Two halves: 2.5 and 3.5 list as 2 and 4 and total 6; two of 2.5 total 4, not the 5 of
    // their rounded sum. A payable without an instalment has no paid amount: an empty cell that
    // counts 0. An overpaid one is open at -500.
    uji::tambahDebt({.faktur = "A", .tanggal = hari, .jatuhTempo = hari.addDays(7), .awal = "2.5", .dibayar = QVariant(),
                     .sisa = "2.5", .keterangan = "Pembelian: A"});
    uji::tambahDebt({.faktur = "B", .tanggal = hari, .jatuhTempo = QVariant(), .awal = "2.5", .dibayar = "3.5",
                     .sisa = "-500", .keterangan = QVariant(), .status = "Lunas"});
    const QList<QStringList> b = LaporanHutang::isi(Sisi::Hutang, periode());
    QCOMPARE(b.size(), 2);
    // The two rows may come in either order, so A is looked up by its number and the other index
    // is 1 - a. mid(1) then skips the row number, which follows that order.
    const int a = b.at(0).value(1) == QLatin1String("A") ? 0 : 1;
    QCOMPARE(b.at(a).mid(1), (QStringList{"A", "05-03-2024", "1 Minggu", "12-03-2024", "2", "", "2", "Belum lunas",
                                          "Pembelian: A"}));
    // The missing due date and note become empty cells, and the paid 3.5 is rounded to 4.
    QCOMPARE(b.at(1 - a).mid(1), (QStringList{"B", "05-03-2024", "1 Minggu", "", "2", "4", "-500", "Lunas", ""}));
    // Added up from the cells: 2 + 2 = 4 at the start, nothing + 4 = 4 paid, 2 - 500 = -498 open.
    QCOMPARE(LaporanHutang::total(b), (std::array<QString, 3>{"4", "4", "-498"}));
    // The fill's own pass gives the totals of the listed cells.
    QCOMPARE(LaporanHutang::isiDenganTotal(Sisi::Hutang, periode()).total, LaporanHutang::total(b));
    // No receivables were written, so this side's totals are three empty texts.
    QCOMPARE(LaporanHutang::isiDenganTotal(Sisi::Piutang, periode()).total, (std::array<QString, 3>{}));

    // A single amount of 1500: 1500 in the list, 1,500 in the total; "1,500" stored reads 1;
    // a text without a number 0.
    db::execute(QStringLiteral("DELETE FROM Hutang"));
    // The earlier debts are deleted first, so the totals below are those of this row alone.
    uji::tambahDebt({.faktur = "C", .tanggal = hari, .awal = "1500", .dibayar = "1,500", .sisa = "abc"});
    const QList<QStringList> c = LaporanHutang::isi(Sisi::Hutang, periode());
    // From the fifth cell on come the three amounts: the start, the paid and the open one.
    QCOMPARE(c.at(0).mid(5, 3), (QStringList{"1500", "1", "0"}));
    QCOMPARE(LaporanHutang::total(c), (std::array<QString, 3>{"1,500", "1", "0"}));
}

void TstLaporanHutang::failedReadThrows()
{
    testing::TestDatabase base;
    // Without its table the read has to fail with DbError. An empty list would look like a report
    // with no receivables.
    db::execute(QStringLiteral("DROP TABLE Piutang"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, LaporanHutang::isi(Sisi::Piutang, periode()));
    // The payables have a table of their own and are still read, here without rows.
    QCOMPARE(LaporanHutang::isi(Sisi::Hutang, periode()).size(), 0);
}

// A date cell written from the stored bytes is the cell the date's text gives, for the stored
// form and for every near miss of it.
void TstLaporanHutang::storedDatesAsTheirCells()
{
    testing::TestDatabase base;
    // Beside the stored forms stand a day that does not exist, hour 24, a time without seconds,
    // blanks around the date, a T between date and time, other orders and separators, a full-width
    // digit, an empty text, NULL and two numbers. The escape takes exactly four hex digits, so its
    // text is a full-width 2 followed by "024-03-05".
    const QVariantList tanggal = {QStringLiteral("2024-03-05"), QStringLiteral("2024-03-05 13:45:09"),
                                  QStringLiteral("2024-02-29 00:00:00"), QStringLiteral("2023-02-29"),
                                  QStringLiteral("2024-03-05 24:00:00"), QStringLiteral("2024-03-05 10:00"),
                                  QStringLiteral(" 2024-03-05 "), QStringLiteral("2024-03-05T10:00:00"),
                                  QStringLiteral("05-03-2024"), QStringLiteral("2024/03/05"),
                                  QStringLiteral("\uFF12024-03-05"), QStringLiteral("0000-01-01"), QStringLiteral(""),
                                  QVariant(), qint64(20240305), 2024.5};
    for (const QVariant &v : tanggal) {
        // The value is bound, not written into the statement, so the column comes back with the
        // kind it was given: text, NULL, integer or real.
        db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT ?"), {v});
        QVERIFY(q.next());
        platform::ListRows baris;
        BingkaiLaporan::tambahTanggal(baris, q, 0);
        baris.endRow();
        // The two ways to make a date cell have to agree for each value, whatever they make of it.
        // The query must still stand on its row here, because both read from it.
        QCOMPARE(baris.text(0, 0), BingkaiLaporan::tanggal(q.value(0)));
        q.selesai();
    }
    // The loop shows only that both ways agree; this pins down what they give, the day first and
    // the time dropped.
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT '2024-03-05 13:45:09'"), {});
    QVERIFY(q.next());
    platform::ListRows baris;
    BingkaiLaporan::tambahTanggal(baris, q, 0);
    baris.endRow();
    QCOMPARE(baris.text(0, 0), QStringLiteral("05-03-2024"));
}

void TstLaporanHutang::postedDebtsAndInstalments()
{
    uji::DatabaseBeli base;
    // The instalments below are posted in this operator's name, with the rights for both sides.
    uji::tambahOperator(QStringLiteral("ani"), {QStringLiteral("hutang"), QStringLiteral("piutang")});
    // The current user changes with the step: the buyer for the purchases, kasir for the till, ani
    // for the instalments. It has to be set before the posting it belongs to.
    ModVariableGlobal::strNamaUser = uji::Pembeli;
    const QDate hari(2024, 3, 5);
    Tanggal::aturSekarangUntukUji(QDateTime(hari, QTime(9, 0)));
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 100);
    uji::tambahSuplier(QStringLiteral("SUP1"), QStringLiteral("PT Sumber Rejeki"), QStringLiteral("Jl. Gudang 4"));
    uji::tambahPelanggan(QStringLiteral("P1"), QStringLiteral("Ani Wijaya"), QStringLiteral("Jl. Mawar"),
                         QStringLiteral("0812"), QStringLiteral("UMUM"));
    // Two credit purchases: INV-1 over 12,000 paid in two instalments, INV-2 over 3,600 overpaid.
    for (const auto &[f, jumlah] : {std::pair{"INV-1", "10"}, std::pair{"INV-2", "3"}}) {
        // 10 x 1200 = 12,000 for INV-1 and 3 x 1200 = 3,600 for INV-2, the starting amounts the
        // report is checked against.
        DataPembelian p = uji::beli({uji::garis(QStringLiteral("ABC"), QLatin1String(jumlah), QStringLiteral("1200"))},
                                    QLatin1String(f), QStringLiteral("1 Minggu"), QString(), hari);
        // Seven days after 5 March gives the due date 12-03-2024 expected below.
        p.hari = QStringLiteral("7");
        p.suplierKode = QStringLiteral("SUP1");
        p.suplier = {QStringLiteral("PT Sumber Rejeki"), QString(), QString()};
        PembelianKasir::simpan(p, uji::Pembeli);
    }
    // A credit sale at the till, settled by one instalment.
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    // The result is kept because the till numbers the sale itself; the instalment and the checks
    // need that number.
    const PenjualanKasir::Hasil jual = PenjualanKasir::simpan(
        uji::jual({QStringLiteral("2*ABC")}, QStringLiteral("1 Minggu"), QString(),
                  {QStringLiteral("P1"), QStringLiteral("Ani Wijaya"), QStringLiteral("Jl. Mawar"), QStringLiteral("0812"),
                   QStringLiteral("UMUM")},
                  QStringLiteral("7")));
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    const auto bayar = [](Sisi sisi, const QString &f, const QString &kode, const QString &tunai, int menit) {
        // The instalment's number is made from the side, the invoice and this moment, so each call
        // is given a minute of its own. The clock is set to the same moment before the posting.
        const QDateTime jam(QDate(2024, 3, 6), QTime(10, menit));
        Tanggal::aturSekarangUntukUji(jam);
        const Angsuran::Hasil h = Angsuran::simpan(
            sisi, {Angsuran::nomor(sisi, f, jam), jam.date(), f, kode,
                   sisi == Sisi::Hutang ? QStringLiteral("PT Sumber Rejeki") : QStringLiteral("Ani Wijaya"), tunai,
                   QStringLiteral("ani")});
        QCOMPARE(int(h.status), int(Angsuran::Hasil::Status::Tersimpan));
    };
    bayar(Sisi::Hutang, QStringLiteral("INV-1"), QStringLiteral("SUP1"), QStringLiteral("5000"), 1);
    // 5000 + 7000 settles the 12,000 of INV-1 exactly.
    bayar(Sisi::Hutang, QStringLiteral("INV-1"), QStringLiteral("SUP1"), QStringLiteral("7000"), 2);
    // 500 more than the 3,600 of INV-2, which must stay as -500 and not be cut to 0.
    bayar(Sisi::Hutang, QStringLiteral("INV-2"), QStringLiteral("SUP1"), QStringLiteral("4100"), 3);
    // The receivable is the sale's grand total as the till worked it out; one instalment settles it.
    const QString piutang = db::scalar(QStringLiteral("SELECT GrandTotal FROM PenjualanGlobal")).toString();
    // The amount is taken from the sale and not written here as a number, so a change to the
    // till's prices leaves the test valid.
    QCOMPARE(db::scalar(QStringLiteral("SELECT PiutangAwal FROM Piutang")).toString(), piutang);
    bayar(Sisi::Piutang, jual.faktur, QStringLiteral("P1"), piutang, 4);

    // Ends on 6 March, the day of the instalments, so the same period serves the debts of the 5th
    // and the histories further down.
    const LaporanHutang::Filter tahun{hari.addDays(-365), QDate(2024, 3, 6)};
    QList<QStringList> h = LaporanHutang::isi(Sisi::Hutang, tahun);
    // Put in invoice order, so the indexes below mean INV-1 and INV-2.
    std::sort(h.begin(), h.end(), [](const QStringList &a, const QStringList &b) { return a.value(1) < b.value(1); });
    QCOMPARE(h.size(), 2);
    QCOMPARE(h.at(0).mid(1, 8), (QStringList{"INV-1", "05-03-2024", "1 Minggu", "12-03-2024", "12000", "12000", "0", "Lunas"}));
    QCOMPARE(h.at(1).mid(1, 8), (QStringList{"INV-2", "05-03-2024", "1 Minggu", "12-03-2024", "3600", "4100", "-500", "Lunas"}));
    // 12,000 + 3,600 = 15,600 at the start, 12,000 + 4,100 = 16,100 paid, 0 - 500 = -500 open.
    QCOMPARE(LaporanHutang::total(h), (std::array<QString, 3>{"15,600", "16,100", "-500"}));
    // The overpaid INV-2 counts as settled, just as INV-1 does.
    QCOMPARE(faktur(LaporanHutang::isi(Sisi::Hutang, {tahun.mulai, tahun.sampai, QStringLiteral("LUNAS")})),
             (QStringList{"INV-1", "INV-2"}));
    QVERIFY(LaporanHutang::isi(Sisi::Hutang, {tahun.mulai, tahun.sampai, QStringLiteral("BELUM LUNAS")}).isEmpty());

    const QList<QStringList> p = LaporanHutang::isi(Sisi::Piutang, tahun);
    QCOMPARE(p.size(), 1);
    QCOMPARE(p.at(0).value(LaporanHutang::KolFaktur), jual.faktur);
    QCOMPARE(p.at(0).mid(5, 4), (QStringList{piutang, piutang, "0", "Lunas"}));
    // The till's amount is not fixed here, so the expected total is formatted from it with
    // teksTotal.
    const QString t = DaftarDokumen::teksTotal(piutang.toDouble());
    QCOMPARE(LaporanHutang::total(p), (std::array<QString, 3>{t, t, "0"}));

    // The histories: three payable instalments of SUP1 and the one receivable.
    QList<QStringList> bh = LaporanBayar::isi(Sisi::Hutang, {tahun.mulai, tahun.sampai, QStringLiteral(" sup1 ")});
    // Sorted by the amount as text. That is also the order by value, since 4100, 5000 and 7000
    // have the same length, so the instalment of INV-2 comes first.
    std::sort(bh.begin(), bh.end(), [](const QStringList &a, const QStringList &b) { return a.value(6) < b.value(6); });
    QCOMPARE(bh.size(), 3);
    QCOMPARE(bh.at(0).mid(2), (QStringList{"06-03-2024", "INV-2", "SUP1", "PT Sumber Rejeki", "4100", "ani"}));
    // 4100 + 5000 + 7000 = 16,100, the same as the paid total of the payables report above.
    QCOMPARE(LaporanBayar::total(bh), QStringLiteral("16,100"));
    const QList<QStringList> bp = LaporanBayar::isi(Sisi::Piutang, {tahun.mulai, tahun.sampai, QStringLiteral("SEMUA")});
    QCOMPARE(bp.size(), 1);
    QCOMPARE(bp.at(0).mid(3, 3), (QStringList{jual.faktur, "P1", "Ani Wijaya"}));
    QCOMPARE(LaporanBayar::total(bp), t);
    // A fresh window's empty party text: none of these, all stored with a code.
    QVERIFY(LaporanBayar::isi(Sisi::Hutang, {tahun.mulai, tahun.sampai, QString()}).isEmpty());
}

void TstLaporanHutang::printedPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("pages");
    const QString putus = QStringLiteral("<page>");
    QTest::newRow("49 rows") << 49 << halaman(1, 49) << 1;
    QTest::newRow("50 rows") << 50 << halaman(1, 50) << 1;
    // Sixty rows fill a page, so row 61 stands alone on the second, under a full head and above
    // the full foot.
    QTest::newRow("61 rows") << 61 << (halaman(1, 60) + QStringList{putus} + halaman(61, 61)) << 2;
    // 60 and 50: the break after the second page prints no third, empty one.
    QTest::newRow("110 rows") << 110 << (halaman(1, 60) + QStringList{putus} + halaman(61, 110)) << 2;
}

void TstLaporanHutang::printedPages()
{
    QFETCH(int, rows);
    QFETCH(QStringList, lines);
    QFETCH(int, pages);
    // The foot shows this time without its seconds, as 09:05.
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    const uji::Tercetak t = uji::rekam(LaporanHutang::susunCetak(Sisi::Hutang, laporan(rows)));
    QCOMPARE(t.baris, lines);
    QCOMPARE(t.halaman, pages);
    QCOMPARE(t.kertas, 9); // A4
}

void TstLaporanHutang::printedReceivables()
{
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 3, 12), QTime(9, 5, 40)));
    // One row is enough: the rows are covered by printedPages, and this test is about the captions
    // that differ for receivables.
    LaporanHutang::Cetak c = laporan(1);
    c.judul = QStringLiteral("LAPORAN PIUTANG LUNAS");
    const QStringList b = uji::rekam(LaporanHutang::susunCetak(Sisi::Piutang, c)).baris;
    QCOMPARE(b.mid(0, 11), kepala(QStringLiteral("LAPORAN PIUTANG LUNAS"), QStringLiteral("PiutangAwal"),
                                  QStringLiteral("SisaPiutang")));
    QCOMPARE(b.mid(12), kaki(QStringLiteral("Total Piutang Awal"), QStringLiteral("Total Sisa Piutang")));
    // An empty list prints nothing.
    QVERIFY(!LaporanHutang::susunCetak(Sisi::Piutang, laporan(0)).adaIsi());
}

QTEST_MAIN(TstLaporanHutang)
#include "tst_laporanhutang.moc"
