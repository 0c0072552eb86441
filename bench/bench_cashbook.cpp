// The cash book at 15,000 and 150,000 ledger rows spread over the year up to today (about 410 a
// day at the larger size: the till's cash sales, purchases, instalments, returns, expenses and
// manual entries, by three operators), each figure through the cash book window's own path until
// the list is painted and the totals are shown, beside the raw floors: SQLite's C interface on
// the same file running the statement the program sent, reading every column as a text and
// taking each column's stored bytes (the floor the ratio targets hold against).
//
// What the owner waits for: opening the cash book on its default 30 days right after another
// copy posted a sale, the same 30 days refilled (a direction typed into its box, one refill per
// keystroke), the whole year, and a search over the whole ledger (a day's sales by their
// number, and the empty search that lists every row).
#include "cash/BukuKas.h"
#include "cash/FrmKas.h"
#include "common/Tanggal.h"
#include "platform/StripedList.h"
#include "posting/Buku.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

namespace {

constexpr int Hari = 365;
const char *const Operator[] = {"kasir", "budi", "ani"};

QString tanggal(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// One ledger row as its poster writes it.
struct Contoh
{
    QString faktur, kategori, masuk, keluar, keterangan, status, arah;
};

Contoh contoh(int i, const QDate &d, int urut)
{
    const QString hari = d.toString(QStringLiteral("yyyyMMdd"));
    const QString jumlah = QString::number(5000 + (i % 97) * 1500);
    auto dari = [&](posting::Poster p, const QString &faktur, const QString &keterangan) {
        const posting::BarisPoster &b = posting::poster(p);
        return Contoh{faktur, b.kategori, b.masuk ? jumlah : QStringLiteral("0"), b.masuk ? QStringLiteral("0") : jumlah,
                      keterangan, b.status, b.arah};
    };
    const int jenis = i % 20;
    if (jenis < 14) { // the till's cash sales
        const QString f = QStringLiteral("PJL") + hari + QStringLiteral("-%1-KAS-101530").arg(urut, 4, 10, QLatin1Char('0'));
        return dari(posting::Poster::Penjualan, f, QStringLiteral("Penjualan: ") + f);
    }
    if (jenis < 16) {
        const QString f = QStringLiteral("BL-") + hari + QStringLiteral("-%1").arg(urut);
        return dari(posting::Poster::Pembelian, f, posting::KeteranganKas::pembelian(f));
    }
    if (jenis == 16) {
        const QString f = QStringLiteral("BH-") + hari + QStringLiteral("-%1").arg(urut);
        return dari(posting::Poster::BayarHutang, f,
                    posting::KeteranganKas::bayarHutang(f, QStringLiteral("SUP%1").arg(i % 300),
                                                        QStringLiteral("Suplier %1").arg(i % 300)));
    }
    if (jenis == 17) {
        const QString f = QStringLiteral("BP-") + hari + QStringLiteral("-%1").arg(urut);
        return dari(posting::Poster::BayarPiutang, f,
                    posting::KeteranganKas::bayarPiutang(f, QStringLiteral("PLG%1").arg(i % 5000),
                                                         QStringLiteral("Pelanggan %1").arg(i % 5000)));
    }
    if (jenis == 18) { // an expense's twin: no status, the entry's own direction
        const QString f = QStringLiteral("Biaya-") + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("-%1").arg(urut);
        return {f, QStringLiteral("Listrik"), QStringLiteral("0"), jumlah, QStringLiteral("Bayar listrik bulan ini"),
                QString(), QStringLiteral("PENGELUARAN")};
    }
    const QString f = QStringLiteral("KAS-") + d.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("-%1").arg(urut);
    return {f, QStringLiteral("Modal"), jumlah, QStringLiteral("0"), QStringLiteral("Tambahan modal"), QString(),
            QStringLiteral("PEMASUKAN")};
}

// The ledger, written through the floor's connection in one transaction.
void isiKas(bench::Mentah &m, int jumlah, const QDate &akhir)
{
    const QDate awal = akhir.addDays(1 - Hari);
    m.exec("BEGIN IMMEDIATE");
    int hariSebelum = -1, urut = 0;
    for (int i = 0; i < jumlah; ++i) {
        const int hari = int(qint64(i) * Hari / jumlah);
        urut = hari == hariSebelum ? urut + 1 : 1;
        hariSebelum = hari;
        const QDate d = awal.addDays(hari);
        const Contoh c = contoh(i, d, urut);
        auto &p = m.sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
                        "Status, PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                      .bind(c.faktur)
                      .bind(tanggal(d))
                      .bind(c.kategori)
                      .bind(c.masuk)
                      .bind(c.keluar)
                      .bind(c.keterangan)
                      .bind(Operator[i % 3]);
        if (c.status.isEmpty())
            p.bindNull();
        else
            p.bind(c.status);
        p.bind(c.arah).step();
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
    const QList<int> sizes = {15000, 150000};
    bench::TabelTumbuh tabel(QStringLiteral("Cash book (median ms; the window's own path, painted, totals shown)"), sizes);

    const QString tBuka = QStringLiteral("opening on the default 30 days, right after another copy posted a sale (headline)");
    const QString tLantaiBuka = QStringLiteral("  raw SQLite: the fill's statement");
    const QString tKetik = QStringLiteral("two keystrokes in the direction box, each refilling the 30 days");
    const QString tLantaiKetik = QStringLiteral("  raw SQLite: the same statements");
    const QString tTahun = QStringLiteral("the whole year's fill");
    const QString tLantaiTahun = QStringLiteral("  raw SQLite: the same statement");
    const QString tCari = QStringLiteral("search over the whole ledger: a day's sales by their number");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: the same statement ");
    const QString tCariSemua = QStringLiteral("search over the whole ledger: the empty search, every row listed");
    const QString tLantaiCariSemua = QStringLiteral("  raw SQLite: the same statement  ");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    const QDate hariIni = Tanggal::sekarang().date();
    for (const int n : sizes) {
        std::printf("-- %s ledger rows over %d days\n", qPrintable(bench::angka(n)), Hari);
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiKas(*lantai, n, hariIni);
        const int runs = n >= 100000 ? 11 : 21;

        auto lantaiDari = [&](const std::function<void()> &kerja) {
            bench::Rekaman rekam;
            kerja();
            return rekam.pernyataan();
        };
        // Another copy's cash sale, dated today.
        int nomor = 0;
        auto jualDiSana = [&] {
            lantai->sql("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
                        "Status, PemasukanPengeluaran) VALUES (?, ?, 'Penjualan', '1000', '0', 'Penjualan', 'kasir', "
                        "'Pemasukan', 'Pemasukan')")
                .bind(QStringLiteral("PJL-LAIN-%1").arg(++nomor))
                .bind(tanggal(hariIni))
                .step();
        };

        // Opening the window: its load's fill of the last 30 days, painted.
        FrmKas *w = nullptr;
        auto buka = [&] {
            w = FrmKas::Load();
            w->resize(1280, 800);
            w->show();
            lukis(w->LV1);
        };
        auto tutup = [&] {
            FrmKas::Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            w = nullptr;
        };
        const QStringList sqlBuka = lantaiDari(buka);
        const int baris30 = w->LV1->itemCount();
        periksa(baris30 > 0 && w->TxtTanggal1->date() == hariIni.addDays(-30) && !w->TxtPemasukan->text().isEmpty(),
                "the window opens on the last 30 days with their totals");
        QString sqlIsi;
        for (const QString &s : sqlBuka)
            if (s.contains(QLatin1String("FROM Kas")))
                sqlIsi = sqlIsi.isEmpty() ? s : QStringLiteral("two fills");
        periksa(!sqlIsi.isEmpty() && sqlIsi != QLatin1String("two fills"), "the load fills the list once");
        std::printf("   the last 30 days list %s rows (%d statements as the window opens)\n",
                    qPrintable(bench::angka(baris30)), int(sqlBuka.size()));
        tabel.isi(tBuka, n, bench::medianMs(runs, [&] {
            tutup();
            jualDiSana();
        }, buka));
        periksa(w->LV1->itemCount() == baris30 + nomor, "the opened window shows the sale another copy posted");
        auto lantaiIsi = [&](const QString &sql, const QDate &a, const QDate &b) {
            lantai->sql(sql).bind(tanggal(a)).bind(tanggal(b)).semua();
        };
        tabel.isiLantai(tLantaiBuka, n, [&] { return bench::medianMs(runs, [&] { lantaiIsi(sqlIsi, hariIni.addDays(-30), hariIni); }); });

        // A direction typed into its box: "PEMASUKAN" less its last letter lists nothing of an
        // odd direction, the letter back lists the income; each keystroke refills.
        QLineEdit *kotak = w->TxtPemasukanPengeluaran->lineEdit();
        kotak->setText(QStringLiteral("PEMASUKAN"));
        kotak->setCursorPosition(9);
        bool hapus = true;
        auto ketik = [&] {
            if (hapus)
                QTest::keyClick(kotak, Qt::Key_Backspace);
            else
                QTest::keyClick(kotak, 'N');
            hapus = !hapus;
            lukis(w->LV1);
        };
        QStringList sqlKetik = lantaiDari(ketik);
        sqlKetik += lantaiDari(ketik);
        periksa(sqlKetik.size() == 2 && w->TxtPemasukanPengeluaran->currentText() == QLatin1String("PEMASUKAN")
                    && w->LV1->itemCount() > 0 && w->TxtHeader->text() == QLatin1String("KAS MASUK"),
                "each keystroke refills once, and the income is listed");
        std::printf("   the 30 days' income: %s rows\n", qPrintable(bench::angka(w->LV1->itemCount())));
        // The letter out and back in: an empty list, then the income.
        tabel.isi(tKetik, n, bench::medianMs(runs, [&] {
            ketik();
            ketik();
        }));
        tabel.isiLantai(tLantaiKetik, n, [&] { return bench::medianMs(runs, [&] {
            // The odd direction is looked up together with its operator text.
            lantai->sql(sqlKetik.at(0))
                .bind(tanggal(hariIni.addDays(-30)))
                .bind(tanggal(hariIni))
                .bind(QStringLiteral("PEMASUKA"))
                .bind(QStringLiteral("SEMUA"))
                .semua();
            lantai->sql(sqlKetik.at(1))
                .bind(tanggal(hariIni.addDays(-30)))
                .bind(tanggal(hariIni))
                .bind(QStringLiteral("PEMASUKAN"))
                .semua();
        }); });

        // The whole year.
        {
            const QSignalBlocker diam(kotak);
            w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("SEMUA"));
        }
        auto tahun = [&] {
            w->TxtTanggal1->setDate(hariIni.addDays(-Hari));
            lukis(w->LV1);
        };
        auto kembali = [&] {
            const QSignalBlocker diam(w->TxtTanggal1);
            w->TxtTanggal1->setDate(hariIni.addDays(-30));
        };
        kembali();
        const QStringList sqlTahun = lantaiDari(tahun);
        periksa(sqlTahun.size() == 1 && w->LV1->itemCount() == n + nomor, "the year lists every row");
        // In turns with its floor, as the ratio target measures it.
        tabel.isiBergilir(tTahun, tLantaiTahun, n, n >= 100000 ? 7 : 11, kembali, tahun,
                          [&] { lantaiIsi(sqlTahun.first(), hariIni.addDays(-Hari), hariIni); });

        // The search, typed into the box and run by Enter.
        auto cari = [&](const QString &teks) {
            w->TxtCari->setText(teks);
            QTest::keyClick(w->TxtCari, Qt::Key_Return);
            lukis(w->LV1);
        };
        const QString teks = QStringLiteral("PJL") + hariIni.addDays(-100).toString(QStringLiteral("yyyyMMdd"));
        const QString totalSebelum = w->TxtPemasukan->text();
        const QStringList sqlCari = lantaiDari([&] { cari(teks); });
        periksa(sqlCari.size() == 1 && w->LV1->itemCount() > 0 && w->TxtPemasukan->text() == totalSebelum,
                "the search finds the day's sales and keeps the totals");
        std::printf("   \"%s\" finds %s rows\n", qPrintable(teks), qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tCari, n, bench::medianMs(runs, [&] { cari(teks); }));
        tabel.isiLantai(tLantaiCari, n, [&] { return bench::medianMs(runs, [&] {
            lantai->sql(sqlCari.first()).bind(u'%' + teks + u'%').semua();
        }); });
        tabel.isi(tCariSemua, n, bench::medianMs(n >= 100000 ? 5 : 11, [&] { cari(QString()); }));
        periksa(w->LV1->itemCount() == n + nomor, "the empty search lists every row");
        tabel.isiLantai(tLantaiCariSemua, n, [&] { return bench::medianMs(n >= 100000 ? 5 : 11, [&] {
            lantai->sql(sqlCari.first()).bind(QStringLiteral("%%")).semua();
        }); });
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        tutup();
        lantai.reset();
    }

    tabel.target(tBuka, 150000, 150, QStringLiteral("at 150,000 rows, the default 30-day fill < 150 ms"));
    tabel.target(tKetik, 150000, 300, QStringLiteral("at 150,000 rows, two filter keystrokes, each refilling 30 days < 2 x 150 ms"));
    tabel.target(tTahun, 150000, 1000, QStringLiteral("at 150,000 rows, a year's fill < 1 s"));
    tabel.target(tCari, 150000, 300, QStringLiteral("at 150,000 rows, a search < 300 ms"));
    // Listing every row is a year's fill: it has the year's target.
    tabel.target(tCariSemua, 150000, 1000, QStringLiteral("at 150,000 rows, the empty search listing every row < 1 s"));
    tabel.targetRasio(tBuka, tLantaiBuka, 150000, 1.5,
                      QStringLiteral("at 150,000 rows, opening on 30 days within 1.5 times its fill's floor"));
    tabel.targetRasio(tKetik, tLantaiKetik, 150000, 1.5,
                      QStringLiteral("at 150,000 rows, the two filter keystrokes within 1.5 times their floor"));
    tabel.targetRasio(tTahun, tLantaiTahun, 150000, 1.5,
                      QStringLiteral("at 150,000 rows, the year's fill within 1.5 times its floor"));
    tabel.targetRasio(tCari, tLantaiCari, 150000, 1.5,
                      QStringLiteral("at 150,000 rows, a search within 1.5 times its floor"));
    tabel.targetRasio(tCariSemua, tLantaiCariSemua, 150000, 1.5,
                      QStringLiteral("at 150,000 rows, the empty search within 1.5 times its floor"));
    tabel.cetak();
    return 0;
}
