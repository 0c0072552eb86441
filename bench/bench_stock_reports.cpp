// The stock reports at 100,000 items and 1,000,000 movement rows over a year (and 120,000 price
// changes), each figure through the window's own fill until its list is painted, beside the raw
// floors: SQLite's C interface on the same file running the same statement, reading every
// column as a text and taking each column's stored bytes (the floor the ratio targets hold
// against).
//
// Figures: the movement report over a day and over a month; the stock list of every item
// (decoded, with the stock's values and the totals); the minimum-stock and the expiry reports
// over every item; the price changes of a month.
#include "common/EnkripsiNamaBarang.h"
#include "db/FungsiSql.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/stock/EeLaporanBarang.h"
#include "reports/stock/EeLaporanBarangExpired.h"
#include "reports/stock/EeLaporanBarangStokLimit.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "reports/stock/EeLaporanPerubahanHarga.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTimer>
#include <cstdio>

namespace {

// Fills one year of stock data through a raw connection, then opens each report window in turn,
// sets its period where it has one, and times its fill and repaint. For each window the steps are
// the same: record the statements of one fill, check the row count, time the fill, then time the
// last recorded statement on the raw connection with the bounds written out by hand. The seeded
// spreads and the row checks belong together, so changing a constant here can make a check fail.
// The windows are opened and unloaded one after another, and the targets are judged at the end.
const QDate Awal(2024, 1, 1);
// 2024 is a leap year, so day offsets 0 to 365 run from 1 January to 31 December.
constexpr int Hari = 366;
constexpr int JumlahBarang = 100000;
constexpr int JumlahGerak = 1000000;
constexpr int JumlahUbah = 120000;
const char *const Operator[] = {"kasir", "budi", "ani"};

// The stored form of a date: a text with a midnight time, such as "2024-07-15 00:00:00". Year
// first and zero-padded, the texts sort in date order, so a period can be compared as text.
QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString hari(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// Six digits, padded with zeros: 42 gives "BRG000042". The highest item number, 99999, still fits,
// so all codes have the same length.
QString kodeBarang(int i)
{
    return QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The values follow from the item number, so each run has the same data. Stock goes from -5 to 54
// and the minimum from 1 to 19, with every fourth item left without one. Item 7 has stock 2 and
// minimum 7, so it is under; item 50 has stock 45 and minimum 10, so it is not. Every third
// purchase price has a fraction, and every tenth item carries the no-expiry date.
void isiBarang(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBarang; ++i)
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, "
              "SuplierKode, SuplierNama, StokMin, Expired) VALUES (?, ?, ?, ?, ?, 'PCS', ?, ?, ?, ?, ?, ?, ?)")
            .bind(EnkripsiNamaBarang::Enkripsi(kodeBarang(i)))
            .bind(EnkripsiNamaBarang::Enkripsi(kodeBarang(i).toLower()))
            .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("Barang nomor %1").arg(i)))
            .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("barang nomor %1").arg(i)))
            .bind(QStringLiteral("KATEGORI %1").arg(i % 40))
            .bind(QString::number(1000 + i % 500) + (i % 3 == 0 ? QStringLiteral(".5") : QString()))
            .bind(QString::number(1500 + i % 700))
            .bind(QString::number(i % 60 - 5))
            .bind(QStringLiteral("SUP%1").arg(i % 300))
            .bind(QStringLiteral("Suplier %1").arg(i % 300))
            .bind(i % 4 == 0 ? QString() : QString::number(i % 20))
            .bind(i % 10 == 0 ? QStringLiteral("9999-12-31 00:00:00") : tanggal(Awal.addDays(i % 1200)))
            .step();
    m.exec("COMMIT");
}

void isiGerak(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahGerak; ++i) {
        // Commits every 50,000 rows to bound the size of a transaction; the test for i > 0 keeps
        // the first round from closing the transaction just opened.
        if (i > 0 && i % 50000 == 0) {
            m.exec("COMMIT");
            m.exec("BEGIN IMMEDIATE");
        }
        // Spreads the rows evenly and in date order, about 2,732 a day: row 500,000 gets offset
        // 183, which is 2 July 2024.
        const QDate d = Awal.addDays(int(qint64(i) * Hari / JumlahGerak));
        const bool masuk = i % 4 == 0;
        // 7919 shares no factor with 100,000, so each run of 100,000 rows touches every item once
        // and each item ends with ten movements scattered over the year. The product reaches about
        // 7.9 billion, which is why it is computed in 64 bits.
        const QString k = kodeBarang(int((qint64(i) * 7919) % JumlahBarang));
        m.sql("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, StokBaru, Operator, "
              "Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("PJL%1-%2").arg(hari(d)).arg(i % 5000, 4, 10, QLatin1Char('0')))
            .bind(tanggal(d))
            .bind(tanggal(d))
            .bind(k)
            .bind(QStringLiteral("Barang %1").arg(k))
            .bind(masuk ? QStringLiteral("12") : QStringLiteral("0"))
            .bind(masuk ? QStringLiteral("0") : QStringLiteral("1.5"))
            .bind(QString::number(i % 90))
            .bind(QString::number(i % 90 + (masuk ? 12 : -1.5)))
            .bind(Operator[i % 3])
            .bind(masuk ? "Masuk" : "Keluar")
            .bind(masuk ? "Pembelian" : "Penjualan")
            .step();
    }
    m.exec("COMMIT");
}

// Works as the movements do, with about 328 changes a day. The step of 31 also shares no factor
// with the number of items, so the first 100,000 changes fall on different items and the last
// 20,000 give some of them a second one.
void isiUbah(bench::Mentah &m)
{
    const char *const arah[] = {"NAIK", "TURUN", "TETAP"};
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahUbah; ++i) {
        const QDate d = Awal.addDays(int(qint64(i) * Hari / JumlahUbah));
        const QString k = kodeBarang((i * 31) % JumlahBarang);
        m.sql("INSERT INTO PerubahanHarga (Faktur, Tanggal, Kode, Nama, NaikTurun, HargaBeliLama, HargaBeliBaru, "
              "HargaJualLama, HargaJualBaru, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("BL%1-%2").arg(hari(d)).arg(i % 400, 3, 10, QLatin1Char('0')))
            .bind(tanggal(d))
            .bind(k)
            .bind(QStringLiteral("Barang %1").arg(k))
            .bind(arah[i % 3])
            .bind(QStringLiteral("1000.5"))
            .bind(QString::number(1000 + i % 40))
            .bind(QStringLiteral("1500"))
            .bind(QStringLiteral("1600"))
            .bind(Operator[i % 3])
            .step();
    }
    m.exec("COMMIT");
}

// repaint() paints before it returns, where update() would only queue the painting, so a time
// taken around this call includes the drawing of the rows.
void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

using bench::periksa;

// The statement a fill runs and its floor: the same statement bound as the program bound it.
struct Isi
{
    QStringList sql;
};

// Opens a report at a fixed size, so that each fill paints the same area, and lets the first show
// and paint events pass. The window's fill timer is then stopped: if it fired later, an extra fill
// could fall into a recording or a timing.
template <class T>
T *buka()
{
    T *w = T::Load();
    w->resize(1280, 800);
    w->show();
    QCoreApplication::processEvents();
    if (w->TimerIsiLV1)
        w->TimerIsiLV1->stop();
    return w;
}

// main never enters the event loop, which would normally carry out deferred deletions. They are
// delivered here by hand, so that a closed window does not live on into the next report's figures.
template <class T>
void tutup()
{
    T::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // it. A value already in the environment is kept, which allows a run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = {JumlahGerak};
    bench::TabelTumbuh tabel(QStringLiteral("Stock reports (median ms; the window's own fill, painted)"), sizes);

    const QString tHari = QStringLiteral("movements over a day");
    // The floor labels differ only in their trailing spaces. The ratio targets name their rows by
    // these texts, so each label must stay unique; trimming them would make the floors share a
    // name.
    const QString tLantaiHari = QStringLiteral("  raw SQLite: the same statement");
    const QString tBulan = QStringLiteral("movements over a month");
    const QString tLantaiBulan = QStringLiteral("  raw SQLite: the same statement ");
    const QString tStok = QStringLiteral("stock list of every item (decoded, values, totals)");
    const QString tLantaiStok = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tMin = QStringLiteral("minimum stock over every item");
    const QString tLantaiMin = QStringLiteral("  raw SQLite: the same statement   ");
    const QString tExp = QStringLiteral("expiry over every item");
    const QString tLantaiExp = QStringLiteral("  raw SQLite: the same statement    ");
    const QString tUbah = QStringLiteral("price changes of a month");
    const QString tLantaiUbah = QStringLiteral("  raw SQLite: the same statement     ");
    const QString tMemori = QStringLiteral("peak memory of the process");

    bench::Database base;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    // SQL functions added to SQLite belong to one connection. The raw connection needs the
    // program's own as well, or a recorded statement that calls one could not be prepared there.
    db::daftarkanFungsi(lantai->handle());
    std::printf("-- %s items, %s movements, %s price changes over a year\n", qPrintable(bench::angka(JumlahBarang)),
                qPrintable(bench::angka(JumlahGerak)), qPrintable(bench::angka(JumlahUbah)));
    std::fflush(stdout);
    // The fill's pages stay in memory until they are committed, in transactions of 50,000 rows.
    lantai->exec("PRAGMA cache_size=-262144");
    isiBarang(*lantai);
    isiGerak(*lantai);
    isiUbah(*lantai);
    // Counted through the program's connection, not the one that wrote the rows, so it also shows
    // that both work on the same file.
    periksa(db::scalar(QStringLiteral("SELECT count(*) FROM KeluarMasuk")).toInt() == JumlahGerak, "the movements are written");
    // Moves the write-ahead log into the database file and empties it, so that the timed reads do
    // not have to look for pages in a large log.
    lantai->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    // A negative size is in KiB: the 256 MiB used for the filling goes back to 2,000 KiB, so the
    // floor does not gain from the large cache.
    lantai->exec("PRAGMA cache_size=-2000");
    // Run after the filling, so that the statistics for the query planner describe the full
    // tables.
    lantai->exec("ANALYZE");

    // A fill's statements as the program runs them, and the floor running the first of them with
    // the values bound.
    const auto rekam = [](const std::function<void()> &fn) {
        // Only what fn sends during the recorder's life is listed; the list is returned before the
        // recorder goes, and the timed fills run without it.
        bench::Rekaman r;
        fn();
        return r.pernyataan();
    };
    // Binds the values in the order of the statement's placeholders and reads every row. An empty
    // list serves a statement without placeholders.
    const auto lantaiSemua = [&](const QString &sql, const QStringList &nilai) {
        auto &q = lantai->sql(sql);
        for (const QString &v : nilai)
            q.bind(v);
        return q.semua();
    };

    // The movement report.
    {
        auto *w = buka<EeLaporanKeluarMasuk>();
        // The signals of both date boxes are blocked until the lambda ends, so setting a period
        // does not start a fill of its own, least of all one with a new start and an old end.
        const auto periode = [&](QDate a, QDate b) {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(a);
            w->TxtTanggal2->setDate(b);
        };
        const auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        const QDate satu(2024, 7, 15);
        periode(satu, satu);
        const QStringList sql = rekam(isi);
        // An even spread gives about 2,732 rows a day; the lower limit catches an empty or broken
        // fill before it is timed as a fast one.
        periksa(w->LV1->itemCount() > 2000, "a day lists that day's movements");
        std::printf("   a day lists %s movements (%d statements a fill); in %s, out %s\n",
                    qPrintable(bench::angka(w->LV1->itemCount())), int(sql.size()), qPrintable(w->TxtMasuk->text()),
                    qPrintable(w->TxtKeluar->text()));
        tabel.isi(tHari, JumlahGerak, bench::medianMs(21, isi));
        // The last recorded statement stands for the list. It is kept for the month too, where
        // only the bound dates change.
        const QString isiSql = sql.last();
        // The upper bound is the day after the period. For 15 July the bounds are "2024-07-15" and
        // "2024-07-16", and the stored text "2024-07-15 00:00:00" sorts between them.
        tabel.isiLantai(tLantaiHari, JumlahGerak, [&] { return bench::medianMs(21, [&] { lantaiSemua(isiSql, {hari(satu), hari(satu.addDays(1))}); }); });

        const QDate a(2024, 6, 1), b(2024, 6, 30);
        periode(a, b);
        isi();
        // Thirty days of about 2,732 movements come to some 82,000 rows.
        periksa(w->LV1->itemCount() > 70000, "a month lists that month's movements");
        std::printf("   a month lists %s movements\n", qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tBulan, JumlahGerak, bench::medianMs(5, isi));
        tabel.isiLantai(tLantaiBulan, JumlahGerak, [&] { return bench::medianMs(5, [&] { lantaiSemua(isiSql, {hari(a), hari(b.addDays(1))}); }); });
        tutup<EeLaporanKeluarMasuk>();
    }

    // The stock list.
    {
        auto *w = buka<EeLaporanBarang>();
        const auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        const QStringList sql = rekam(isi);
        periksa(w->LV1->itemCount() == JumlahBarang, "the stock list lists every item");
        // The codes are stored encoded, so the plain prefix in the list shows that the fill really
        // did the decoding that is part of this figure.
        periksa(w->LV1->rows().at(0).value(1).startsWith(QLatin1String("BRG")), "codes are decoded");
        std::printf("   %s; %s\n", qPrintable(w->TxtTotalNilaiBeli->text()), qPrintable(w->TxtTotalNilaiJual->text()));
        tabel.isi(tStok, JumlahGerak, bench::medianMs(3, isi));
        tabel.isiLantai(tLantaiStok, JumlahGerak, [&] { return bench::medianMs(3, [&] { lantaiSemua(sql.last(), {}); }); });
        tutup<EeLaporanBarang>();
    }

    // The minimum-stock report.
    {
        auto *w = buka<EeLaporanBarangStokLimit>();
        const auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        const QStringList sql = rekam(isi);
        // Both ends matter: no rows would mean that the report found nothing, and all rows that it
        // did not filter.
        periksa(w->LV1->itemCount() > 0 && w->LV1->itemCount() < JumlahBarang, "some items are under their minimum");
        std::printf("   %s items under their minimum\n", qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tMin, JumlahGerak, bench::medianMs(3, isi));
        tabel.isiLantai(tLantaiMin, JumlahGerak, [&] { return bench::medianMs(3, [&] { lantaiSemua(sql.last(), {}); }); });
        tutup<EeLaporanBarangStokLimit>();
    }

    // The expiry report over every item (the period up to the no-expiry date).
    {
        auto *w = buka<EeLaporanBarangExpired>();
        {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(QDate(2000, 1, 1));
            // The period must reach this date, because every tenth item was stored with it; a
            // nearer end would leave those items out and fail the check below.
            w->TxtTanggal2->setDate(QDate(9999, 12, 31));
        }
        if (w->TimerIsiLV1)
            w->TimerIsiLV1->stop();
        const auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        const QStringList sql = rekam(isi);
        periksa(w->LV1->itemCount() == JumlahBarang, "the expiry report lists every item");
        std::printf("   total stock %s\n", qPrintable(w->TxtTotalGrandTotal->text()));
        tabel.isi(tExp, JumlahGerak, bench::medianMs(3, isi));
        // Unlike the other reports, the upper bound is the last date itself with its midnight
        // time, the very text stored for items without expiry. The day after would need a
        // five-digit year.
        tabel.isiLantai(tLantaiExp, JumlahGerak, [&] { return bench::medianMs(3, [&] { lantaiSemua(sql.last(), {QStringLiteral("2000-01-01"), tanggal(QDate(9999, 12, 31))}); }); });
        tutup<EeLaporanBarangExpired>();
    }

    // The price changes of a month.
    {
        auto *w = buka<EeLaporanPerubahanHarga>();
        const QDate a(2024, 6, 1), b(2024, 6, 30);
        {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(a);
            w->TxtTanggal2->setDate(b);
        }
        const auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        const QStringList sql = rekam(isi);
        // About 328 changes a day over 30 days come to some 9,800 rows.
        periksa(w->LV1->itemCount() > 9000, "a month lists that month's price changes");
        std::printf("   a month lists %s price changes\n", qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tUbah, JumlahGerak, bench::medianMs(11, isi));
        tabel.isiLantai(tLantaiUbah, JumlahGerak, [&] { return bench::medianMs(11, [&] { lantaiSemua(sql.last(), {hari(a), hari(b.addDays(1))}); }); });
        tutup<EeLaporanPerubahanHarga>();
    }
    // A peak for the whole process, so it includes the filling with its large cache and all five
    // windows, not one report alone.
    tabel.isi(tMemori, JumlahGerak, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    tabel.target(tHari, JumlahGerak, 100, QStringLiteral("movements of a day < 100 ms"));
    tabel.target(tBulan, JumlahGerak, 1000, QStringLiteral("movements of a month < 1 s"));
    tabel.target(tStok, JumlahGerak, 2000, QStringLiteral("the stock list of every item < 2 s"));
    tabel.target(tMin, JumlahGerak, 1000, QStringLiteral("minimum stock over every item < 1 s"));
    tabel.target(tExp, JumlahGerak, 1000, QStringLiteral("expiry over every item < 1 s"));
    tabel.target(tUbah, JumlahGerak, 300, QStringLiteral("price changes of a month < 300 ms"));
    // Only these four are held to a ratio; the day's movements and the price changes have just
    // their limits in milliseconds.
    const std::pair<const QString *, const QString *> rasio[] = {
        {&tBulan, &tLantaiBulan}, {&tStok, &tLantaiStok}, {&tMin, &tLantaiMin}, {&tExp, &tLantaiExp}};
    // Inside this loop lantai is the label of a floor row and hides the raw connection of the same
    // name.
    for (const auto &[baris, lantai] : rasio)
        tabel.targetRasio(*baris, *lantai, JumlahGerak, 1.5, *baris + QStringLiteral(" within 1.5 times its floor"));
    tabel.cetak();
    lantai.reset();
    return 0;
}
