// The purchase and debt reports, then (finance_reports_sales.cpp) the sales detail, per-customer,
// profit-and-loss, cash and chart reports. The purchase and debt reports at 20,000 purchases, 30,000 payables, 30,000 receivables and
// 60,000 instalments on each side over a year, each figure through the window's own path until
// its list is painted, beside the raw floor: SQLite's C interface on the same file running the
// same statement (the program's own functions registered on it), reading every column as a text
// and taking each column's stored bytes (the floor the ratio targets hold against).
//
// Figures: each report over the year (the purchase report, the payables and receivables reports,
// both instalment histories with "SEMUA"), and a keystroke in a filter box as the owner types it
// (the purchase report's operator, the payables report's status, the history's party code), the
// refill painted after each character.
#include "finance_reports_sales.h"

#include "db/FungsiSql.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "reports/purchases/EeLaporanBeli.h"
#include "reports/purchases/EeLaporanHutang.h"
#include "reports/purchases/EeLaporanPiutang.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <cstdio>

namespace {

// 2024 is a leap year, so 366 days from 1 January end on 31 December. The seeding and the report
// range both derive from these two values and have to change together.
const QDate Awal(2024, 1, 1);
constexpr int Hari = 366;
constexpr int JumlahBeli = 20000;
constexpr int JumlahHutang = 30000;
constexpr int JumlahBayar = 60000;
constexpr int JumlahPihak = 500;
const char *const Operator[] = {"kasir", "budi", "ani"};
const char *const Kredit[] = {"1 Minggu", "2 Minggu", "1 Bulan"};

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// Spreads jumlah records evenly over the year in rising date order. The first falls on 1 January
// and the last on 31 December; record 30000 of 60000 falls 183 days in, on 2 July.
QDate hariKe(int i, int jumlah)
{
    return Awal.addDays(int(qint64(i) * Hari / jumlah));
}

// Suppliers and customers share the codes S0000 to S0499. The remainder makes a record's index
// usable directly: record 542 belongs to S0042, the code typed into the history windows.
QString kodePihak(int i)
{
    return QStringLiteral("S%1").arg(i % JumlahPihak, 4, 10, QLatin1Char('0'));
}

void isiPembelian(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBeli; ++i) {
        const QDate d = hariKe(i, JumlahBeli);
        // Every third purchase is on credit. Its index has remainder 0, so its term is "1 Minggu",
        // which agrees with the due date 7 days later; a cash purchase is due the same day.
        const bool tunai = i % 3 != 0;
        // Totals run from 10000 to 230000, and every fourth ends in ".5", so the stored texts
        // include decimals as well as whole numbers.
        m.sql("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, JatuhTempo, SuplierKode, SuplierNama, "
              "GrandTotal, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("INV-%1").arg(i, 6, 10, QLatin1Char('0')))
            .bind(tanggal(d))
            .bind(tunai ? "TUNAI" : Kredit[i % 3])
            .bind(tanggal(d.addDays(tunai ? 0 : 7)))
            .bind(kodePihak(i))
            .bind(QStringLiteral("Suplier %1").arg(i % JumlahPihak))
            .bind(QString::number(10000 + (i % 89) * 2500) + (i % 4 == 0 ? QStringLiteral(".5") : QString()))
            .bind(Operator[i % 3])
            .step();
    }
    m.exec("COMMIT");
}

// Payables and receivables have the same shape under different names, so one function seeds both
// tables.
void isiHutang(bench::Mentah &m, bool piutang)
{
    const QString a = piutang ? QStringLiteral("Piutang") : QStringLiteral("Hutang");
    const QString p = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Suplier");
    m.exec("BEGIN IMMEDIATE");
    // Both names go in with one arg call. With piutang set, %1Awal becomes PiutangAwal and %2Kode
    // becomes PelangganKode; the column that is just %1 holds the amount still owed.
    const QString sql = QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, Tempo, JatuhTempo, %2Kode, %2Nama, %1Awal, "
                                       "%1Dibayar, %1, Keterangan, Operator, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(a, p);
    for (int i = 0; i < JumlahHutang; ++i) {
        const QDate d = hariKe(i, JumlahHutang);
        // The amount is a multiple of 1000, so halving it is exact. Debt 1 is 51000 with 25500
        // paid and 25500 left.
        const int awal = 50000 + (i % 71) * 1000;
        const bool lunas = i % 2 == 0;
        auto &q = m.sql(sql);
        q.bind(QStringLiteral("F-%1").arg(i, 6, 10, QLatin1Char('0'))).bind(tanggal(d)).bind(Kredit[i % 3])
            .bind(tanggal(d.addDays(7))).bind(kodePihak(i)).bind(QStringLiteral("Pihak %1").arg(i % JumlahPihak))
            .bind(QString::number(awal));
        if (i % 5 == 0)
            q.bindNull(); // no instalment yet
        else
            q.bind(QString::number(lunas ? awal : awal / 2));
        q.bind(QString::number(lunas ? 0 : awal - awal / 2))
            .bind(QStringLiteral("Pembelian: F-%1").arg(i))
            .bind(Operator[i % 3])
            .bind(lunas ? "Lunas" : "Belum lunas")
            .step();
    }
    m.exec("COMMIT");
}

void isiBayar(bench::Mentah &m, bool piutang)
{
    const QString t = piutang ? QStringLiteral("BayarPiutang") : QStringLiteral("BayarHutang");
    const QString f = piutang ? QStringLiteral("FakturPiutang") : QStringLiteral("FakturHutang");
    const QString p = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Suplier");
    const QString sql = QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, %2, %3Kode, %3Nama, Tunai, Operator) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?)")
                            .arg(t, f, p);
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBayar; ++i) {
        // Two instalments in a row belong to one debt: i = 6 and i = 7 both pay F-000003, as
        // B-F-000003-0 and B-F-000003-1. The party is taken from the debt's index and not from i,
        // so it matches the debt's own row. Spreading 60,000 instalments over the same year puts
        // none of them before its debt's date.
        const int debt = i / 2;
        m.sql(sql)
            .bind(QStringLiteral("B-F-%1-%2").arg(debt, 6, 10, QLatin1Char('0')).arg(i % 2))
            .bind(tanggal(hariKe(i, JumlahBayar)))
            .bind(QStringLiteral("F-%1").arg(debt, 6, 10, QLatin1Char('0')))
            .bind(kodePihak(debt))
            .bind(QStringLiteral("Pihak %1").arg(debt % JumlahPihak))
            .bind(QString::number(25000 + (i % 13) * 500) + (i % 6 == 0 ? QStringLiteral(".5") : QString()))
            .bind(Operator[i % 3])
            .step();
    }
    m.exec("COMMIT");
}

void isiPihak(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    // The same 500 codes go into both master tables, so each party code in the seeded records has
    // a master row on either side.
    for (const char *tabel : {"MASTERSUPLIER", "MASTERPELANGGAN"})
        for (int i = 0; i < JumlahPihak; ++i)
            m.sql(QStringLiteral("INSERT INTO %1 (Kode, Nama, Alamat, Telpon) VALUES (?, ?, ?, ?)").arg(QLatin1String(tabel)))
                .bind(kodePihak(i))
                .bind(QStringLiteral("Pihak %1").arg(i))
                .bind(QStringLiteral("Jl. Gudang %1").arg(i))
                .bind("021-555")
                .step();
    m.exec("COMMIT");
}

// repaint() paints before it returns, while update() would just queue the paint and leave it out
// of the measured time.
void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

using bench::periksa;

// One report window: its year's fill and its floor, then a typed text in one of its boxes,
// character by character, each keystroke's refill painted.
struct Kasus
{
    QString judul;
    JendelaLaporan *w;
    int diharap; // rows over the year
    QComboBox *kotak;
    QString ketik;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The table has a single size column, the instalment count. Reports with 20,000 or 30,000 rows
    // are entered under it too, so the printed row counts tell the real size.
    const QList<int> sizes = {JumlahBayar};
    bench::TabelTumbuh tabel(QStringLiteral("Purchase and debt reports (median ms; the window's own path, painted)"),
                             sizes);

    bench::Database base;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    // SQL functions belong to one SQLite connection. A recorded statement that calls one of the
    // program's functions could not be prepared here without this.
    db::daftarkanFungsi(lantai->handle());
    std::printf("-- %s purchases, %s payables and %s receivables, %s instalments on each side, %s parties\n",
                qPrintable(bench::angka(JumlahBeli)), qPrintable(bench::angka(JumlahHutang)),
                qPrintable(bench::angka(JumlahHutang)), qPrintable(bench::angka(JumlahBayar)),
                qPrintable(bench::angka(JumlahPihak)));
    std::fflush(stdout);
    isiPembelian(*lantai);
    isiHutang(*lantai, false);
    isiHutang(*lantai, true);
    isiBayar(*lantai, false);
    isiBayar(*lantai, true);
    isiPihak(*lantai);
    for (const char *n : Operator)
        lantai->sql("INSERT INTO MASTERUSER (Nama) VALUES (?)").bind(n).step();
    // Runs after all these rows are in, so that the planner's statistics describe the full tables.
    // The windows are loaded later.
    lantai->exec("ANALYZE");

    const QDate akhir = Awal.addDays(Hari - 1);
    QStringList target;
    // Measures one window in three steps: a recorded fill that yields the statements, the timed
    // fills with their floor, and then the typing. The floor replays what the first step recorded,
    // so the dates and the box's text must stay as set until the typing starts.
    auto jalankan = [&](JendelaLaporan *w, const QString &judul, int diharap, QComboBox *kotak, const QString &ketik,
                        const QString &teksAwal) {
        w->resize(1280, 800);
        w->show();
        QCoreApplication::processEvents();
        {
            // The signals are blocked because each of these changes could otherwise start a fill
            // of its own, with half of the filter set, before the recorded one.
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2), b3(kotak);
            w->TxtTanggal1->setDate(Awal);
            w->TxtTanggal2->setDate(akhir);
            kotak->setEditText(teksAwal);
        }
        auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        QStringList sql;
        {
            bench::Rekaman rekam;
            isi();
            sql = rekam.pernyataan();
        }
        // Checked before anything is timed, as a fill that lists too few rows would look fast for
        // the wrong reason.
        periksa(w->LV1->itemCount() == diharap, "the year lists every record of the filter");
        std::printf("   %s: %s rows\n", qPrintable(judul), qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(judul, JumlahBayar, bench::medianMs(5, isi));
        // The floor: the fill's statement (the party card's lookup first, where the window has
        // one) with the same values.
        const QString hari1 = Awal.toString(QStringLiteral("yyyy-MM-dd"));
        // The upper bound is the day after the last one, here 2025-01-01, in contrast to the lower
        // bound, which is the first day itself. Both are bare dates; compared as text, a stored
        // "2024-01-01 00:00:00" sorts after "2024-01-01" and so stays in.
        const QString hari2 = akhir.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
        tabel.isiLantai(QStringLiteral("  raw SQLite: ") + judul, JumlahBayar, [&] {
            return bench::medianMs(5, [&] {
                for (const QString &s : sql) {
                    auto &q = lantai->sql(s);
                    // The values are chosen by the statement's text: one with a date range gets
                    // the two days, one that looks up a code without a range gets the box's
                    // starting text, and one with neither runs without values. A fill that gains
                    // another placeholder needs a case here.
                    if (s.contains(QLatin1String("Tanggal >=")))
                        q.bind(hari1).bind(hari2);
                    if (s.contains(QLatin1String("Kode = ?")) && !s.contains(QLatin1String("Tanggal >=")))
                        q.bind(teksAwal);
                    q.semua();
                }
            });
        });
        tabel.target(judul, JumlahBayar, 300, judul + QStringLiteral(" < 300 ms"));

        // Typing: every character a refill, painted.
        const QString kJudul = QStringLiteral("a keystroke in ") + QLatin1String(kotak->objectName().toLatin1());
        QLineEdit *baris = kotak->lineEdit();
        std::vector<double> waktu;
        // Three rounds of the whole word, so "budi" gives 12 timings. Emptying the box may refill
        // the list as well, which is why it happens before the clock starts.
        for (int ulang = 0; ulang < 3; ++ulang) {
            baris->clear();
            QCoreApplication::processEvents();
            for (const QChar c : ketik) {
                QElapsedTimer t;
                t.start();
                baris->insert(QString(c));
                lukis(w->LV1);
                waktu.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        // Sorted to have the slowest keystroke last. The target is held against that one and not
        // the median, since a single slow refill is what a typist notices.
        std::sort(waktu.begin(), waktu.end());
        std::printf("   typing \"%s\": after it %s rows; slowest keystroke %.1f ms\n", qPrintable(ketik),
                    qPrintable(bench::angka(w->LV1->itemCount())), waktu.back());
        tabel.isi(QStringLiteral("%1 (%2), slowest").arg(kJudul, judul), JumlahBayar, waktu.back());
        // The label must be spelled exactly as in the line above, as it is what ties the target to
        // its figure.
        tabel.target(QStringLiteral("%1 (%2), slowest").arg(kJudul, judul), JumlahBayar, 100,
                     QStringLiteral("a keystroke's refill (%1) < 100 ms").arg(judul));
    };

    {
        EeLaporanBeli *w = EeLaporanBeli::Load();
        jalankan(w, QStringLiteral("purchase report over a year"), JumlahBeli, w->TxtOperator, QStringLiteral("budi"),
                 QStringLiteral("SEMUA"));
        EeLaporanBeli::Unload();
    }
    {
        // "lunas" is also the end of "belum lunas", the other status in the seeded rows; the
        // receivables below are typed with the longer text.
        EeLaporanHutang *w = EeLaporanHutang::Load();
        jalankan(w, QStringLiteral("payables report over a year"), JumlahHutang, w->TxtLunasBelumLunas,
                 QStringLiteral("lunas"), QStringLiteral("SEMUA"));
        EeLaporanHutang::Unload();
    }
    {
        EeLaporanPiutang *w = EeLaporanPiutang::Load();
        jalankan(w, QStringLiteral("receivables report over a year"), JumlahHutang, w->TxtLunasBelumLunas,
                 QStringLiteral("belum lunas"), QStringLiteral("SEMUA"));
        EeLaporanPiutang::Unload();
    }
    {
        // The party box starts at "SEMUA", so the year's fill is expected to list all 60,000
        // instalments before a code is typed.
        EeLaporanBayarHutang *w = EeLaporanBayarHutang::Load();
        jalankan(w, QStringLiteral("payable instalments over a year"), JumlahBayar, w->TxtPihakKode,
                 QStringLiteral("S0042"), QStringLiteral("SEMUA"));
        EeLaporanBayarHutang::Unload();
    }
    {
        // The code is typed here with a small s, although the stored codes begin with a capital S.
        EeLaporanBayarPiutang *w = EeLaporanBayarPiutang::Load();
        jalankan(w, QStringLiteral("receivable instalments over a year"), JumlahBayar, w->TxtPihakKode,
                 QStringLiteral("s0042"), QStringLiteral("SEMUA"));
        EeLaporanBayarPiutang::Unload();
    }
    // Frees the closed windows now, as no event loop runs to do it, so they are gone before the
    // sales reports start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Uses the same floor connection, with the functions registered above, so the connection must
    // stay open until this returns. Peak memory is read afterwards and therefore covers these
    // reports too.
    const int gagalJual = laporanPenjualanKas(*lantai);
    tabel.isi(QStringLiteral("peak memory of the process"), JumlahBayar, bench::puncakMemoriMiB(), QStringLiteral("MiB"));
    // Both results are added, so a failure in either group of reports leads to exit code 1.
    const int gagal = tabel.cetak() + gagalJual;
    lantai.reset();
    return gagal == 0 ? 0 : 1;
}
