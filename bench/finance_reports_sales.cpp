// Part of bench_finance_reports: the sales detail, per-customer sales, profit-and-loss, cash and
// daily chart reports at
// 100,000 sales (one sold line each), 150,000 cash-ledger rows and 20,000 expenses over a year,
// each figure through the window's own path until its list is painted (the chart: its bars
// set), beside the raw floor: SQLite's C interface on the same file running the statements the
// window ran, with the same values (the program's own functions registered on it), reading
// every column as a text and taking each column's stored bytes (the floor the ratio targets
// hold against).
#include "finance_reports_sales.h"

#include "db/FungsiSql.h"
#include "db/ModVariableGlobal.h"
#include "platform/StripedList.h"
#include "reports/finance/EeLaporanGrafik.h"
#include "reports/finance/EeLaporanKas.h"
#include "reports/finance/EeLaporanLabaRugi.h"
#include "reports/sales/EeLaporanJualDetail.h"
#include "reports/sales/EeLaporanJualPelanggan.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QDateEdit>
#include <cstdio>

namespace {

// 2024 is a leap year, so the Hari = 366 days counted from here end on 2024-12-31.
const QDate Awal(2024, 1, 1);
constexpr int Hari = 366;
constexpr int JumlahJual = 100000;
constexpr int JumlahKas = 150000;
constexpr int JumlahBiaya = 20000;
// isi() picks from these four lists with literal moduli (3, 4, 4 and 6), so a changed length needs
// its modulus changed too: a shorter list would be read past its end.
const char *const Operator[] = {"kasir", "budi", "ani"};
const char *const Kredit[] = {"TUNAI", "TUNAI", "1 Minggu", "1 Bulan"};
// The incoming spellings must stay in the first two places: isi() takes i % 4 < 2 as money in and
// stores Arah[i % 4] on the same row.
const char *const Arah[] = {"Pemasukan", "pemasukan", "PENGELUARAN", "Pengeluaran"};
const char *const Kategori[] = {"Penjualan", "Bayar Piutang", "Pembelian", "Listrik", "Sewa", "Retur Pembelian"};

// The time is fixed at midnight, so comparing two of these texts compares their days.
QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// Spreads jumlah rows evenly over the year, in date order. Row 50,000 of 100,000 gives 50,000 *
// 366 / 100,000 = 183, which is 2024-07-02; the last row gives 365, still inside the year.
QDate hariKe(int i, int jumlah)
{
    return Awal.addDays(int(qint64(i) * Hari / jumlah));
}

void isi(bench::Mentah &m)
{
    // One transaction holds the whole fill; without it each insert would be committed by itself.
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahJual; ++i) {
        const QDate d = hariKe(i, JumlahJual);
        const QString f = QStringLiteral("PJ-%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString pel = QStringLiteral("P%1").arg(i % 400, 3, 10, QLatin1Char('0'));
        // Every fourth total has a fraction, so the sums are not over whole numbers alone: i = 100
        // gives 10000 + 3 * 1500 and then ".5", the text 14500.5.
        const QString grand = QString::number(10000 + (i % 97) * 1500) + (i % 4 == 0 ? QStringLiteral(".5") : QString());
        // sql() hands back the same prepared statement each round, reset, so the binds must follow
        // the order of the column list. One sale in twenty carries a return of 1500.
        m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, JatuhTempo, GrandTotal, Laba, HPP, ReturRp, "
              "ReturLaba, Operator, PelangganKode, PelangganNama) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(f).bind(tanggal(d)).bind(Kredit[i % 4]).bind(tanggal(d.addDays(7))).bind(grand)
            .bind(QString::number(2000 + i % 50)).bind(QString::number(8000 + (i % 97) * 1200))
            .bind(i % 20 == 0 ? "1500" : "0").bind(i % 20 == 0 ? "300" : "0").bind(Operator[i % 3]).bind(pel)
            .bind(QStringLiteral("Pelanggan %1").arg(i % 400)).step();
        m.sql("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBersih, Total, "
              "TunaiKredit, Operator, SalesKode, SalesNama, SalesTelpon, PelangganKode, PelangganNama, PelangganAlamat, "
              "PelangganTelpon) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(f).bind(tanggal(d)).bind(QStringLiteral("B%1").arg(i % 5000)).bind("Barang").bind("2").bind("PCS")
            .bind("5000").bind("10000").bind(Kredit[i % 4]).bind(Operator[i % 3]).bind("S01").bind("Andi").bind("0813")
            .bind(pel).bind("Pelanggan").bind("Jl. Mawar").bind("0812").step();
    }
    for (int i = 0; i < JumlahKas; ++i) {
        // The amount goes to one of the two money columns and "0" to the other. For i = 9 the row
        // is incoming (9 % 4 = 1) with 1009.25.
        const bool masuk = i % 4 < 2;
        const QString jumlah = QString::number(1000 + i % 777) + (i % 3 == 0 ? QStringLiteral(".25") : QString());
        m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
              "PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("K-%1").arg(i)).bind(tanggal(hariKe(i, JumlahKas))).bind(Kategori[i % 6])
            .bind(masuk ? jumlah : QStringLiteral("0")).bind(masuk ? QStringLiteral("0") : jumlah)
            .bind("Transaksi kas harian toko").bind(Operator[i % 3]).bind(Arah[i % 4]).step();
    }
    for (int i = 0; i < JumlahBiaya; ++i)
        m.sql("INSERT INTO Biaya (Faktur, Tanggal, Kategori, Pengeluaran, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?)")
            .bind(QStringLiteral("BY-%1").arg(i)).bind(tanggal(hariKe(i, JumlahBiaya))).bind("Listrik")
            .bind(QString::number(5000 + i % 300)).bind("Pengeluaran").step();
    // The operators are the purchase part's.
    m.exec("COMMIT");
    // Run after the commit, so that the planner's statistics are gathered from the filled tables.
    m.exec("ANALYZE");
}

using bench::periksa;

} // namespace

// The row checks below are exact, so the sales and cash tables must hold no other rows of this
// year when isi() runs. Each window is loaded, measured and unloaded in its own block before the
// next one is loaded.
int laporanPenjualanKas(bench::Mentah &lantaiMentah)
{
    const QList<int> sizes = {JumlahJual};
    bench::TabelTumbuh tabel(QStringLiteral("Sales detail, per-customer, profit and loss, cash and chart reports "
                                            "(median ms; the window's own path, painted)"),
                             sizes);
    bench::Mentah *lantai = &lantaiMentah;
    std::printf("-- %s sales with a line each, %s cash rows, %s expenses over a year\n",
                qPrintable(bench::angka(JumlahJual)), qPrintable(bench::angka(JumlahKas)),
                qPrintable(bench::angka(JumlahBiaya)));
    std::fflush(stdout);
    isi(*lantai);
    const QDate akhir = Awal.addDays(Hari - 1);

    // One window over the year: its fill painted, then the floor running the recorded
    // statements with `nilai(statement)` bound.
    auto jalankan = [&](JendelaLaporan *w, const QString &judul, const std::function<void()> &isiLaporan,
                        const std::function<int()> &baris, int diharap,
                        const std::function<QStringList(const QString &)> &nilai, double batas) {
        w->resize(1280, 800);
        w->show();
        QCoreApplication::processEvents();
        if (w->TxtTanggal1) {
            // With their signals blocked, setting the dates sets off nothing connected to them;
            // the report is filled when isiLaporan is called, with both dates in place.
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(Awal);
            w->TxtTanggal2->setDate(akhir);
        }
        QStringList sql;
        {
            // An untimed first run collects the statements. The block ends the record before the
            // timed runs, which would otherwise add their statements to it.
            bench::Rekaman rekam;
            isiLaporan();
            sql = rekam.pernyataan();
        }
        // Checked before timing, so a report that came out empty or short ends the benchmark
        // instead of passing as a fast one.
        periksa(baris() == diharap, "the report shows every record of its period");
        std::printf("   %s: %s rows, %d statements\n", qPrintable(judul), qPrintable(bench::angka(baris())),
                    int(sql.size()));
        tabel.isi(judul, JumlahJual, bench::medianMs(3, isiLaporan));
        // isiLantai() calls this once for each way of reading, so the floor runs six times. The
        // row's title is also its key, and targetRasio() below must be given the same text.
        tabel.isiLantai(QStringLiteral("  raw SQLite: ") + judul, JumlahJual, [&] {
            return bench::medianMs(3, [&] {
                for (const QString &s : sql) {
                    // The recorded texts have "?" for their placeholders, so nilai must give one
                    // value for each, in order; SQLite reads an unbound one as NULL. The statement
                    // is prepared on its first use and kept for the later runs.
                    auto &q = lantai->sql(s);
                    for (const QString &v : nilai(s))
                        q.bind(v);
                    q.semua();
                }
            });
        });
        tabel.target(judul, JumlahJual, batas, judul + QStringLiteral(" < %1 ms").arg(batas));
        // With a floor of 200 ms the report may take up to 300 ms.
        tabel.targetRasio(judul, QStringLiteral("  raw SQLite: ") + judul, JumlahJual, 1.5,
                          judul + QStringLiteral(" within 1.5 times its floor"));
    };
    // The period is given as its first day and the day after its last: 2024-01-01 and 2025-01-01.
    // As text, "2024-12-31 00:00:00" sorts before the second.
    const QString hari1 = Awal.toString(QStringLiteral("yyyy-MM-dd"));
    const QString hari2 = akhir.addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    const auto periode = [&](const QString &) { return QStringList{hari1, hari2}; };

    {
        EeLaporanJualDetail *w = EeLaporanJualDetail::Load();
        // repaint() paints before it returns, so the painting falls inside the timed call;
        // update() would leave it to the event loop.
        jalankan(w, QStringLiteral("sales detail over a year"), [w] { w->IsiLV1(); w->LV1->viewport()->repaint(); },
                 [w] { return w->LV1->itemCount(); }, JumlahJual, periode, 1000);
        EeLaporanJualDetail::Unload();
    }
    {
        // The rows expected are one for each sale, not one for each of the 400 customers.
        EeLaporanJualPelanggan *w = EeLaporanJualPelanggan::Load();
        jalankan(w, QStringLiteral("per-customer sales over a year"),
                 [w] { w->IsiLV1(); w->LV1->viewport()->repaint(); }, [w] { return w->LV1->itemCount(); }, JumlahJual,
                 periode, 1000);
        EeLaporanJualPelanggan::Unload();
    }
    {
        EeLaporanLabaRugi *w = EeLaporanLabaRugi::Load();
        jalankan(w, QStringLiteral("profit and loss over a year"), [w] { w->IsiLV1(); w->LV1->viewport()->repaint(); },
                 [w] { return w->LV1->itemCount(); }, 13,
                 [&](const QString &s) {
                     QStringList v{hari1, hari2};
                     // Statements with NOT IN take four more values after the two dates, bound in
                     // this order.
                     if (s.contains(QLatin1String("NOT IN")))
                         v << QStringLiteral("Penjualan") << QStringLiteral("Bayar Piutang")
                           << QStringLiteral("Retur Pembelian") << QStringLiteral("Pemasukan");
                     return v;
                 },
                 1000);
        EeLaporanLabaRugi::Unload();
    }
    {
        EeLaporanKas *w = EeLaporanKas::Load();
        // The cash statements get the stored form of the dates and the last day itself:
        // "2024-12-31 00:00:00" is exactly the text that day's rows hold.
        jalankan(w, QStringLiteral("cash report over a year"), [w] { w->IsiLV1(); w->LV1->viewport()->repaint(); },
                 [w] { return w->LV1->itemCount(); }, JumlahKas,
                 [&](const QString &) { return QStringList{tanggal(Awal), tanggal(akhir)}; }, 1000);
        EeLaporanKas::Unload();
    }
    {
        EeLaporanGrafik *w = EeLaporanGrafik::Load();
        // March gives the 31 bars expected below, and the floor's dates must name the same month.
        // The figure still stands in the JumlahJual column, though the month holds about 8,500 of
        // those sales.
        w->TxtBulan->setEditText(QStringLiteral("March"));
        w->TxtTahun->setEditText(QStringLiteral("2024"));
        jalankan(w, QStringLiteral("a month's turnover chart"), [w] { w->GambarGrafik(); w->repaint(); },
                 [w] { return int(w->batang()->count()); }, 31,
                 [](const QString &) { return QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-04-01")}; },
                 200);
        EeLaporanGrafik::Unload();
    }
    // Objects left to deleteLater() are destroyed here, as processEvents() does not do that by
    // itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tabel.cetak();
}
