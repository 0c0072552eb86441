// The sales list at 10,000 and 100,000 saved sales (five lines each, so 500,000 line rows at the
// larger size), each figure through the list window's own path until the list is painted, beside
// the raw floor: SQLite's C interface on the same file running the statement the program sent,
// reading every column as text.
//
// The sales span 380 days from 1 January 2023 (about 8,000 a month at 100,000): a month's fill
// (right after another copy saved a sale), a year's fill, a search over every row (a customer's
// name, and the empty search that lists every sale), and a keystroke in a filter box that refills
// the month.
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "sales/CcJualTabel.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

const QDate Awal(2023, 1, 1);
constexpr int Hari = 380;
const char *const Operator[] = {"kasir", "budi", "ani"};
const char *const Kredit[] = {"1 Minggu", "2 Minggu", "1 Bulan"};

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// The sales and their lines, written through the floor's connection in one transaction; the
// invoice numbers are the till's (day and daily counter).
void isiPenjualan(bench::Mentah &m, int jumlah)
{
    m.exec("BEGIN IMMEDIATE");
    int hariSebelum = -1, urut = 0;
    for (int i = 0; i < jumlah; ++i) {
        const int hari = int(qint64(i) * Hari / jumlah);
        urut = hari == hariSebelum ? urut + 1 : 1;
        hariSebelum = hari;
        const QDate d = Awal.addDays(hari);
        const bool tunai = i % 5 != 0;
        const int hariKredit = tunai ? 0 : 7 * (1 + i % 3);
        const QString faktur = QStringLiteral("PJL") + d.toString(QStringLiteral("yyyyMMdd"))
            + QStringLiteral("-%1-KAS-101530").arg(urut, 4, 10, QLatin1Char('0'));
        const QString pelanggan = QStringLiteral("PLG%1").arg(i % 5000 + 1, 7, 10, QLatin1Char('0'));
        const QString nama = QStringLiteral("Pelanggan %1").arg(i % 5000 + 1);
        const QString grand = QString::number(5000 + (i % 97) * 1500);
        m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, PelangganKode, "
              "PelangganNama, PelangganAlamat, PelangganTelpon, SalesKode, SalesNama, SalesTelpon, DokterKode, "
              "SubTotal, DiskonRp, Pembulatan, GrandTotal, ReturRp, Operator, Tunai, kembali) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(faktur)
            .bind(tanggal(d))
            .bind(tunai ? "TUNAI" : Kredit[i % 3])
            .bind(QString::number(hariKredit))
            .bind(tanggal(d.addDays(hariKredit)))
            .bind(tunai && i % 3 ? QString() : pelanggan)
            .bind(tunai && i % 3 ? QString() : nama)
            .bind(tunai && i % 3 ? QString() : QStringLiteral("Jl. Mawar %1").arg(i % 200))
            .bind(tunai && i % 3 ? QString() : QStringLiteral("0812%1").arg(i % 10000))
            .bind(QStringLiteral("S%1").arg(i % 10, 2, 10, QLatin1Char('0')))
            .bind("Andi")
            .bind("0813")
            .bind("")
            .bind(grand)
            .bind("0")
            .bind("0")
            .bind(grand)
            .bind(i % 50 == 0 ? QStringLiteral("1500") : QString())
            .bind(Operator[i % 3])
            .bind(tunai ? grand : QStringLiteral("0"))
            .bind(tunai ? QStringLiteral("0") : QStringLiteral("-") + grand)
            .step();
        for (int b = 0; b < 5; ++b)
            m.sql("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, "
                  "Diskon, HargaBersih, Total, Laba, LabaPerUnit, Operator, TunaiKredit) "
                  "VALUES (?, ?, ?, ?, '1', 'PCS', '1000', '1500', '0', '1500', '1500', '500', '500', ?, ?)")
                .bind(faktur)
                .bind(tanggal(d))
                .bind(QStringLiteral("BRG%1").arg((i * 5 + b) % 20000, 5, 10, QLatin1Char('0')))
                .bind(QStringLiteral("Barang %1").arg((i * 5 + b) % 20000))
                .bind(Operator[i % 3])
                .bind(tunai ? "TUNAI" : Kredit[i % 3])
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
    const QList<int> sizes = {10000, 100000};
    bench::TabelTumbuh tabel(QStringLiteral("Sales list (median ms; the window's own path, painted)"), sizes);

    const QString tBulan = QStringLiteral("a month's fill, right after another copy saved a sale (headline)");
    const QString tLantaiBulan = QStringLiteral("  raw SQLite: the same statement");
    const QString tTahun = QStringLiteral("a year's fill");
    const QString tLantaiTahun = QStringLiteral("  raw SQLite: the same statement ");
    const QString tCari = QStringLiteral("search over every row: a customer's name");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tCariSemua = QStringLiteral("search over every row: the empty search, every sale listed");
    const QString tLantaiCariSemua = QStringLiteral("  raw SQLite: the same statement   ");
    const QString tKetik = QStringLiteral("a keystroke in the terms filter, the month refilled");
    const QString tLantaiKetik = QStringLiteral("  raw SQLite: the same statement    ");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    for (const int n : sizes) {
        std::printf("-- %s sales, %s lines\n", qPrintable(bench::angka(n)), qPrintable(bench::angka(5 * qint64(n))));
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiPenjualan(*lantai, n);
        const int runs = n >= 100000 ? 11 : 21;

        CcJualTabel *w = CcJualTabel::Load();
        w->resize(1280, 800);
        w->show();
        QCoreApplication::processEvents();
        platform::StripedList *list = w->LV1;

        // The floor of a fill: the statement the program sent with the values it bound.
        auto lantaiDari = [&](const std::function<void()> &kerja) {
            bench::Rekaman rekam;
            kerja();
            return rekam.pernyataan();
        };
        auto aturTanggal = [&](QDate a, QDate b) {
            const QSignalBlocker b1(w->TxtTanggal1), b2(w->TxtTanggal2);
            w->TxtTanggal1->setDate(a);
            w->TxtTanggal2->setDate(b);
        };
        auto isi = [&] {
            w->IsiLV1();
            lukis(list);
        };

        // A month: December 2023.
        aturTanggal(QDate(2023, 12, 1), QDate(2023, 12, 31));
        const QStringList sqlBulan = lantaiDari(isi);
        const int barisBulan = list->itemCount();
        periksa(sqlBulan.size() == 1, "a fill runs one statement");
        std::printf("   a month lists %s sales\n", qPrintable(bench::angka(barisBulan)));
        int nomor = 0;
        auto jualDiSana = [&] {
            lantai->sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, GrandTotal, Operator) "
                        "VALUES (?, ?, 'TUNAI', '1000', 'kasir')")
                .bind(QStringLiteral("PJL20231231-9%1-KAS-235959").arg(++nomor, 3, 10, QLatin1Char('0')))
                .bind(tanggal(QDate(2023, 12, 31)))
                .step();
        };
        tabel.isi(tBulan, n, bench::medianMs(runs, jualDiSana, isi));
        periksa(list->itemCount() == barisBulan + nomor, "the month's fill shows the sale another copy saved");
        auto lantaiIsi = [&](const QDate &a, const QDate &b) {
            lantai->sql(sqlBulan.first())
                .bind(a.toString(QStringLiteral("yyyy-MM-dd")))
                .bind(b.addDays(1).toString(QStringLiteral("yyyy-MM-dd")))
                .semua();
        };
        tabel.isi(tLantaiBulan, n, bench::medianMs(runs, [&] { lantaiIsi(QDate(2023, 12, 1), QDate(2023, 12, 31)); }));

        // A year: 2023.
        aturTanggal(QDate(2023, 1, 1), QDate(2023, 12, 31));
        tabel.isi(tTahun, n, bench::medianMs(n >= 100000 ? 5 : 11, isi));
        std::printf("   a year lists %s sales\n", qPrintable(bench::angka(list->itemCount())));
        tabel.isi(tLantaiTahun, n, bench::medianMs(n >= 100000 ? 5 : 11, [&] {
            lantaiIsi(QDate(2023, 1, 1), QDate(2023, 12, 31));
        }));

        // The search, typed into the box and run by Enter.
        auto cari = [&](const QString &teks) {
            w->TxtCari->setText(teks);
            QTest::keyClick(w->TxtCari, Qt::Key_Return);
            lukis(list);
        };
        const QString nama = QStringLiteral("pelanggan 1234");
        const QStringList sqlCari = lantaiDari([&] { cari(nama); });
        periksa(sqlCari.size() == 1 && list->itemCount() > 0, "the search finds the customer's sales");
        std::printf("   \"%s\" finds %s sales\n", qPrintable(nama), qPrintable(bench::angka(list->itemCount())));
        tabel.isi(tCari, n, bench::medianMs(runs, [&] { cari(nama); }));
        tabel.isi(tLantaiCari, n, bench::medianMs(runs, [&] {
            lantai->sql(sqlCari.first()).bind(u'%' + nama + u'%').semua();
        }));
        tabel.isi(tCariSemua, n, bench::medianMs(n >= 100000 ? 5 : 11, [&] { cari(QString()); }));
        periksa(list->itemCount() == n + nomor, "the empty search lists every sale");
        tabel.isi(tLantaiCariSemua, n, bench::medianMs(n >= 100000 ? 5 : 11, [&] {
            lantai->sql(sqlCari.first()).bind(QStringLiteral("%%")).semua();
        }));

        // A keystroke in the terms box: "TUNA" lists the month's credit sales, "TUNAI" its cash
        // sales; each key refills the month.
        aturTanggal(QDate(2023, 12, 1), QDate(2023, 12, 31));
        QLineEdit *kotak = w->TxtTunaiKredit->lineEdit();
        kotak->setText(QStringLiteral("TUNAI"));
        kotak->setCursorPosition(5);
        bool hapus = true;
        QStringList sqlKetik;
        auto ketik = [&] {
            if (hapus)
                QTest::keyClick(kotak, Qt::Key_Backspace);
            else
                QTest::keyClick(kotak, 'I');
            hapus = !hapus;
            lukis(list);
        };
        sqlKetik = lantaiDari(ketik); // now "TUNA": the credit sales
        periksa(w->TxtTunaiKredit->currentText() == QLatin1String("TUNA"), "the keystroke changed the terms text");
        const int kredit = list->itemCount();
        sqlKetik += lantaiDari(ketik);
        periksa(w->TxtTunaiKredit->currentText() == QLatin1String("TUNAI") && list->itemCount() > kredit,
                "the keystroke back lists the cash sales");
        periksa(sqlKetik.size() == 2, "each keystroke runs one statement");
        std::printf("   the month's credit and cash sales: %s and %s\n", qPrintable(bench::angka(kredit)),
                    qPrintable(bench::angka(list->itemCount())));
        tabel.isi(tKetik, n, bench::medianMs(runs, ketik));
        bool kreditLantai = true;
        tabel.isi(tLantaiKetik, n, bench::medianMs(runs, [&] {
            auto &p = lantai->sql(sqlKetik.at(kreditLantai ? 0 : 1))
                          .bind(QStringLiteral("2023-12-01"))
                          .bind(QStringLiteral("2024-01-01"));
            if (!kreditLantai)
                p.bind(QStringLiteral("TUNAI"));
            p.semua();
            kreditLantai = !kreditLantai;
        }));
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        CcJualTabel::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lantai.reset();
    }

    tabel.target(tBulan, 100000, 150, QStringLiteral("at 100,000 sales, a month's fill (about 8,000 rows) < 150 ms"));
    tabel.target(tTahun, 100000, 1000, QStringLiteral("at 100,000 sales, a year's fill < 1 s"));
    tabel.target(tCari, 100000, 300, QStringLiteral("at 100,000 sales, a search over every row < 300 ms"));
    // Listing every sale is a year's fill and more: it has the year's target.
    tabel.target(tCariSemua, 100000, 1000,
                 QStringLiteral("at 100,000 sales, the empty search listing every row < 1 s"));
    tabel.target(tKetik, 100000, 150, QStringLiteral("at 100,000 sales, a filter keystroke refilling a month < 150 ms"));
    tabel.cetak();
    return 0;
}
