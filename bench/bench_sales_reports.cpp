// The sales reports at 100,000 sales over a year, 100,000 items and 1,000,000 sale-line
// ratings, each figure through the window's own path until its list is painted, beside the raw
// floor: SQLite's C interface on the same file running the same statements (the program's own
// ANGKA function registered on it too), reading every column as text.
//
// Figures: the sales report over a year and over a day; the item rating run (the work table
// rebuilt in one transaction and listed) over a month and over the whole year; the report
// menu's rights check as each activation runs it. With HANYA_JUAL set in the environment only
// the sales and menu figures run (no items, ratings or rating runs).
#include "common/EnkripsiNamaBarang.h"
#include "db/FungsiSql.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/menu/EeLaporan.h"
#include "reports/sales/EeLaporanJual.h"
#include "reports/sales/EeLaporanRatingBarang.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRandomGenerator>
#include <cstdio>

namespace {

const QDate Awal(2024, 1, 1);
constexpr int Hari = 366;
constexpr int JumlahJual = 100000;
constexpr int JumlahBarang = 100000;
constexpr int JumlahRating = 1000000;
const char *const Operator[] = {"kasir", "budi", "ani"};
const char *const Kredit[] = {"1 Minggu", "2 Minggu", "1 Bulan"};

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString hari(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

void isiPenjualan(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    int hariSebelum = -1, urut = 0;
    for (int i = 0; i < JumlahJual; ++i) {
        const int h = int(qint64(i) * Hari / JumlahJual);
        urut = h == hariSebelum ? urut + 1 : 1;
        hariSebelum = h;
        const QDate d = Awal.addDays(h);
        const bool tunai = i % 5 != 0;
        const QString grand = QString::number(5000 + (i % 97) * 1500) + (i % 4 == 0 ? QStringLiteral(".5") : QString());
        m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, JatuhTempo, GrandTotal, Laba, ReturRp, "
              "ReturLaba, Pembulatan, DiskonRp, Operator, SalesKode, SalesNama, SalesTelpon, PelangganKode, "
              "PelangganNama, PelangganAlamat, PelangganTelpon, Keterangan) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("PJL") + d.toString(QStringLiteral("yyyyMMdd"))
                  + QStringLiteral("-%1-KAS-101530").arg(urut, 4, 10, QLatin1Char('0')))
            .bind(tanggal(d))
            .bind(tunai ? "TUNAI" : Kredit[i % 3])
            .bind(tanggal(d.addDays(tunai ? 0 : 7)))
            .bind(grand)
            .bind(QString::number(500 + i % 300))
            .bind(i % 50 == 0 ? QStringLiteral("1500") : QStringLiteral("0"))
            .bind(i % 50 == 0 ? QStringLiteral("150") : QStringLiteral("0"))
            .bind(QString::number(i % 7 - 3))
            .bind(i % 9 == 0 ? QStringLiteral("500") : QStringLiteral("0"))
            .bind(Operator[i % 3])
            .bind(QStringLiteral("S%1").arg(i % 10, 2, 10, QLatin1Char('0')))
            .bind("Andi")
            .bind("0813")
            .bind(QStringLiteral("PLG%1").arg(i % 5000 + 1, 7, 10, QLatin1Char('0')))
            .bind(QStringLiteral("Pelanggan %1").arg(i % 5000 + 1))
            .bind(QStringLiteral("Jl. Mawar %1").arg(i % 200))
            .bind("0812")
            .bind("")
            .step();
    }
    m.exec("COMMIT");
}

QString kodeBarang(int i)
{
    return QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0'));
}

void isiBarang(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBarang; ++i)
        m.sql("INSERT INTO MASTERBARANG (Kode, Nama, Kategori, SuplierKode, SuplierNama) VALUES (?, ?, ?, ?, ?)")
            .bind(EnkripsiNamaBarang::Enkripsi(kodeBarang(i)))
            .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("Barang nomor %1").arg(i)))
            .bind(QStringLiteral("KATEGORI %1").arg(i % 40))
            .bind(QStringLiteral("SUP%1").arg(i % 300))
            .bind(QStringLiteral("Suplier %1").arg(i % 300))
            .step();
    m.exec("COMMIT");
}

// A million sale lines as the till writes them, over the year; a few items sell far more often.
void isiRating(bench::Mentah &m)
{
    QRandomGenerator acak(16105);
    const char *const jumlah[] = {"1", "2", "3", "1", "0.5", "12", "1", "5"};
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahRating; ++i) {
        const int b = i % 3 == 0 ? int(acak.bounded(2000)) : int(acak.bounded(JumlahBarang));
        const QString k = kodeBarang(b);
        m.sql("INSERT INTO RatingBarang (Kode, Nama, Tanggal, Rating1, Rating2) VALUES (?, ?, ?, '1', ?)")
            .bind(k)
            .bind(k)
            .bind(tanggal(Awal.addDays(int(qint64(i) * Hari / JumlahRating))))
            .bind(jumlah[i % 8])
            .step();
    }
    m.exec("COMMIT");
}

void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

using bench::periksa;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = {JumlahJual};
    bench::TabelTumbuh tabel(QStringLiteral("Sales reports (median ms; the window's own path, painted)"), sizes);

    const QString tTahun = QStringLiteral("sales report over a year (every sale, 16 cells, 8 totals)");
    const QString tLantaiTahun = QStringLiteral("  raw SQLite: the same statement");
    const QString tHari = QStringLiteral("sales report over a day");
    const QString tLantaiHari = QStringLiteral("  raw SQLite: the same statement ");
    const QString tBulanRating = QStringLiteral("rating run over a month: rebuild and list");
    const QString tLantaiBulanRating = QStringLiteral("  raw SQLite: the same statements");
    const QString tTahunRating = QStringLiteral("rating run over the year: rebuild and list");
    const QString tLantaiTahunRating = QStringLiteral("  raw SQLite: the same statements ");
    const QString tHak = QStringLiteral("report menu: the rights check at activation");
    const QString tLantaiHak = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tMemori = QStringLiteral("peak memory of the process");
    const QString tMemoriJual = QStringLiteral("peak memory after the sales report");

    bench::Database base;
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    db::daftarkanFungsi(lantai->handle());
    std::printf("-- %s sales, %s items, %s sale-line ratings\n", qPrintable(bench::angka(JumlahJual)),
                qPrintable(bench::angka(JumlahBarang)), qPrintable(bench::angka(JumlahRating)));
    std::fflush(stdout);
    isiPenjualan(*lantai);
    const bool hanyaJual = qEnvironmentVariableIsSet("HANYA_JUAL");
    if (!hanyaJual) {
        isiBarang(*lantai);
        isiRating(*lantai);
    }
    // An operator with every report right, logged in.
    lantai->exec("INSERT INTO MASTERUSER (Nama) VALUES ('budi')");
    for (int n = 1; n <= 39; ++n)
        lantai->exec(qPrintable(QStringLiteral("UPDATE MASTERUSER SET laporan%1 = 'True'").arg(n)));
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");

    // The sales report.
    {
        EeLaporanJual *w = EeLaporanJual::Load();
        w->resize(1280, 800);
        w->show();
        QCoreApplication::processEvents();
        auto aturTanggal = [&](QDate a, QDate b) {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(a);
            w->TxtTanggal2->setDate(b);
        };
        auto isi = [&] {
            w->IsiLV1();
            lukis(w->LV1);
        };
        auto sqlDari = [&] {
            bench::Rekaman rekam;
            isi();
            return rekam.pernyataan();
        };
        const QDate akhir = Awal.addDays(Hari - 1);
        aturTanggal(Awal, akhir);
        const QStringList sql = sqlDari();
        periksa(sql.size() == 1, "a fill runs one statement");
        periksa(w->LV1->itemCount() == JumlahJual, "a year lists every sale");
        periksa(!w->total[0]->text().isEmpty(), "the totals are set");
        std::printf("   a year lists %s sales, total %s\n", qPrintable(bench::angka(w->LV1->itemCount())),
                    qPrintable(w->total[0]->text()));
        tabel.isi(tTahun, JumlahJual, bench::medianMs(5, isi));
        auto lantaiIsi = [&](const QDate &a, const QDate &b) {
            lantai->sql(sql.first()).bind(hari(a)).bind(hari(b.addDays(1))).semua();
        };
        tabel.isi(tLantaiTahun, JumlahJual, bench::medianMs(5, [&] { lantaiIsi(Awal, akhir); }));

        const QDate satu(2024, 7, 15);
        aturTanggal(satu, satu);
        isi();
        periksa(w->LV1->itemCount() > 200, "a day lists that day's sales");
        std::printf("   a day lists %s sales\n", qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tHari, JumlahJual, bench::medianMs(21, isi));
        tabel.isi(tLantaiHari, JumlahJual, bench::medianMs(21, [&] { lantaiIsi(satu, satu); }));
        tabel.isi(tMemoriJual, JumlahJual, bench::puncakMemoriMiB(), QStringLiteral("MiB"));
        EeLaporanJual::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The item rating run, as the button runs it after the confirmation.
    if (!hanyaJual) {
        EeLaporanRatingBarang *w = EeLaporanRatingBarang::Load();
        w->resize(1280, 800);
        w->show();
        QCoreApplication::processEvents();
        auto jalan = [&] {
            w->ProsesLihat();
            lukis(w->LV1);
        };
        // The floor: the same statements, the items' rows copied as read (no decoding).
        auto lantaiJalan = [&](const QDate &a, const QDate &b) {
            lantai->exec("BEGIN IMMEDIATE");
            lantai->exec("DELETE FROM RatingBarang_Temp");
            auto &g = lantai->sql("SELECT Kode, count(*), sum(ANGKA(Rating2)) FROM RatingBarang WHERE Tanggal >= ? "
                                  "AND Tanggal < ? GROUP BY Kode");
            g.bind(hari(a)).bind(hari(b.addDays(1)));
            QHash<QString, std::pair<qint64, double>> terjual;
            while (g.step())
                terjual.insert(g.text(0).toLower(), {g.integer(1), g.real(2)});
            g.reset();
            auto &b2 = lantai->sql("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama FROM MASTERBARANG ORDER BY rowid");
            auto &tulis = lantai->sql("INSERT INTO RatingBarang_Temp (Kode, Nama, Kategori, SuplierKode, SuplierNama, "
                                      "Rating1, Rating2) VALUES (?, ?, ?, ?, ?, ?, ?)");
            while (b2.step()) {
                const auto t = terjual.value(b2.text(0).toLower());
                tulis.bind(b2.text(0)).bind(b2.text(1)).bind(b2.text(2)).bind(b2.text(3)).bind(b2.text(4))
                    .bind(QString::number(t.first)).bind(QString::number(t.second));
                tulis.step();
            }
            b2.reset();
            lantai->exec("COMMIT");
            lantai->sql("SELECT Kode, Nama, Kategori, Rating1, Rating2 FROM RatingBarang_Temp ORDER BY ANGKA(Rating2) "
                        "DESC, rowid")
                .semua();
        };
        const QDate akhir = Awal.addDays(Hari - 1);
        const std::pair<QDate, QDate> periode[] = {{akhir.addDays(-30), akhir}, {Awal, akhir}};
        const QString *baris[] = {&tBulanRating, &tTahunRating};
        const QString *lantaiBaris[] = {&tLantaiBulanRating, &tLantaiTahunRating};
        for (int p = 0; p < 2; ++p) {
            w->TxtTanggal1->setDate(periode[p].first);
            w->TxtTanggal2->setDate(periode[p].second);
            jalan();
            periksa(w->LV1->itemCount() == JumlahBarang, "the run lists every item");
            periksa(db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang_Temp")).toInt() == JumlahBarang,
                    "the work table holds one row per item");
            const qint64 transaksi = db::scalar(QStringLiteral("SELECT sum(ANGKA(Rating1)) FROM RatingBarang_Temp")).toLongLong();
            const qint64 diharap = db::scalar(QStringLiteral("SELECT count(*) FROM RatingBarang WHERE Tanggal >= ? AND Tanggal < ?"),
                                              {hari(periode[p].first), hari(periode[p].second.addDays(1))})
                                       .toLongLong();
            periksa(transaksi == diharap, "the transactions of the run add up to the period's sale lines");
            std::printf("   %s: %s sale lines counted; first \"%s\" with %s\n", qPrintable(*baris[p]),
                        qPrintable(bench::angka(transaksi)), qPrintable(w->LV1->rows().first().value(1)),
                        qPrintable(w->LV1->rows().first().value(5)));
            tabel.isi(*baris[p], JumlahJual, bench::medianMs(3, jalan));
            tabel.isi(*lantaiBaris[p], JumlahJual, bench::medianMs(3, [&] { lantaiJalan(periode[p].first, periode[p].second); }));
        }
        EeLaporanRatingBarang::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The report menu's rights check, as each activation runs it.
    {
        EeLaporan *m = EeLaporan::Load();
        m->show();
        QCoreApplication::processEvents();
        auto aktif = [&] {
            QEvent e(QEvent::WindowActivate);
            QApplication::sendEvent(m, &e);
        };
        periksa(m->tautan(QStringLiteral("A7"))->isEnabled(), "the links are enabled by the rights");
        tabel.isi(tHak, JumlahJual, bench::medianMs(51, aktif));
        tabel.isi(tLantaiHak, JumlahJual, bench::medianMs(51, [&] {
            lantai->sql("SELECT * FROM MASTERUSER WHERE Nama = ?").bind("budi").semua();
        }));
        EeLaporan::Unload();
    }
    tabel.isi(tMemori, JumlahJual, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    tabel.target(tTahun, JumlahJual, 700, QStringLiteral("the sales report over a year < 700 ms"));
    tabel.targetRasio(tTahun, tLantaiTahun, JumlahJual, 1.5,
                      QStringLiteral("the sales report over a year within 1.5 times its floor"));
    tabel.target(tMemoriJual, JumlahJual, 120,
                 QStringLiteral("peak memory with the year's sales report shown < 120 MiB"));
    tabel.target(tHari, JumlahJual, 50, QStringLiteral("the sales report over a day < 50 ms"));
    tabel.target(tTahunRating, JumlahJual, 3000,
                 QStringLiteral("the rating run (rebuild and list) over the year < 3 s"));
    tabel.target(tBulanRating, JumlahJual, 3000,
                 QStringLiteral("the rating run (rebuild and list) over a month < 3 s"));
    tabel.target(tHak, JumlahJual, 20, QStringLiteral("the menu's rights refresh at activation < 20 ms"));
    tabel.cetak();
    lantai.reset();
    return 0;
}
