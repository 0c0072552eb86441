// The customer list at 10,000 and 100,000 customers (and 1,000,000 with --1m), through the list
// window's own path until the list is painted, beside the raw floor: SQLite's C interface on the
// same file running the statements the window sent (the fill's and the search's, with the same
// bound text), reading every column as a text and taking each column's stored bytes (the floor
// the ratio targets hold against).
//
// Timed: the whole fill (an activation's IsiLV1, painted), the first 100 rows on the screen (from
// the start of the fill to the list's first paint that shows rows), and a search by a word of a
// name and the start of its number, painted, and the search of every row (the empty box).
#include "masters/partners/AaPelanggan.h"
#include "masters/partners/DataMaster.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>

namespace {

const QStringList Kata = {QStringLiteral("Budi"),  QStringLiteral("Sari"),  QStringLiteral("Agus"),
                          QStringLiteral("Dewi"),  QStringLiteral("Joko"),  QStringLiteral("Rina"),
                          QStringLiteral("Hendra"), QStringLiteral("Wati"), QStringLiteral("Yusuf")};

// The customers, written through the floor's connection in one transaction, as the till and the
// entry leave them: code, name, address, telephone, remark, the two figures and the level.
void isiPelanggan(bench::Mentah &m, int jumlah)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < jumlah; ++i) {
        m.sql("INSERT INTO MASTERPELANGGAN (Kode, Nama, Alamat, Telpon, SaldoPiutang, Keterangan, RatingTransaksi, "
              "RatingAkumulasi, Level) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("PLG%1").arg(i + 1, 7, 10, QLatin1Char('0')))
            .bind(Kata.at(i % Kata.size()) + u' ' + QString::number(i))
            .bind(QStringLiteral("Jl. Melati No. ") + QString::number(i % 300))
            .bind(QStringLiteral("0812") + QString::number(1000000 + i))
            .bind("")
            .bind(i % 5 == 0 ? "pelanggan tetap" : "")
            .bind(QString::number(i % 40))
            .bind(QString::number((i % 40) * 12500))
            .bind(i % 3 == 0 ? "GOLD" : "")
            .step();
    }
    m.exec("COMMIT");
}

using bench::periksa;

// The time from the start of a fill to the list's first paint that shows rows.
class PengamatLukis : public QObject
{
public:
    explicit PengamatLukis(platform::StripedList *list) : m_list(list) { list->viewport()->installEventFilter(this); }
    void mulai()
    {
        m_terlukis = -1;
        m_jam.start();
    }
    double ms() const { return m_terlukis; }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_terlukis < 0 && m_list->itemCount() > 0 && m_jam.isValid())
            m_terlukis = double(m_jam.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    platform::StripedList *m_list;
    QElapsedTimer m_jam;
    double m_terlukis = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::ukuran(argc, argv);
    bench::TabelTumbuh tabel(QStringLiteral("Customer list (median ms; the window's own path, painted)"), sizes);
    const QString tIsi = QStringLiteral("full fill, painted");
    const QString tLantaiIsi = QStringLiteral("  raw SQLite: the same statement, every row");
    const QString tPertama = QStringLiteral("first 100 rows on the screen");
    const QString tLantaiPertama = QStringLiteral("  raw SQLite: the same statement, 100 rows");
    const QString tCari = QStringLiteral("search \"sari 123\", painted");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: the same statement and text");
    const QString tCariSemua = QStringLiteral("search of every row (empty box), painted");
    const QString tLantaiCariSemua = QStringLiteral("  raw SQLite: the same statement and text ");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    for (const int n : sizes) {
        std::printf("-- %s customers\n", qPrintable(bench::angka(n)));
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiPelanggan(*lantai, n);
        const int runs = n >= 1000000 ? 5 : 15;

        AaPelanggan *w = AaPelanggan::Load();
        w->resize(1280, 800);
        w->show();
        // The window's activation (its first fill and its rights check) is over before anything
        // is timed.
        QCoreApplication::processEvents();
        platform::StripedList *list = w->daftar();
        PengamatLukis pengamat(list);

        // The statements the fill sends, run by the floor the same way.
        QStringList pernyataanIsi;
        {
            bench::Rekaman rekam;
            w->IsiLV1();
            pernyataanIsi = rekam.pernyataan();
        }
        periksa(pernyataanIsi.size() == 1, "the fill is one statement");
        periksa(list->itemCount() == n, "the fill lists every customer");
        {
            bench::Rekaman rekamLantai(lantai->handle());
            lantai->sql(pernyataanIsi.first()).semua();
            bench::samaPernyataan(QStringLiteral("fill"), pernyataanIsi, rekamLantai.pernyataan());
        }
        std::vector<double> pertama;
        tabel.isi(tIsi, n, bench::medianMs(runs, [&] {
            pengamat.mulai();
            w->IsiLV1();
            list->viewport()->repaint();
            pertama.push_back(pengamat.ms());
        }));
        periksa(pengamat.ms() >= 0, "the first rows were painted");
        tabel.isi(tPertama, n, bench::median(pertama));
        tabel.isiLantai(tLantaiIsi, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(pernyataanIsi.first()).semua(); }); });
        tabel.isiLantai(tLantaiPertama, n, [&] { return bench::medianMs(runs, [&] {
            bench::Mentah::Pernyataan &p = lantai->sql(pernyataanIsi.first());
            for (int i = 0; i < DataMaster::BarisPertama && p.step(); ++i)
                for (int k = 0; k < 7; ++k)
                    (void)p.ambil(k);
            p.reset();
        }); });

        // The search: typed into the box, Enter runs it.
        QLineEdit *cari = w->kotakCari();
        auto jalankan = [&](const QString &teks) {
            cari->setText(teks);
            w->LakukanPencarian();
            list->viewport()->repaint();
        };
        QStringList pernyataanCari;
        {
            bench::Rekaman rekam;
            jalankan(QStringLiteral("sari 123"));
            pernyataanCari = rekam.pernyataan();
        }
        periksa(pernyataanCari.size() == 1, "the search is one statement");
        periksa(list->itemCount() > 0 && list->itemCount() < 2000, "the search finds a few customers");
        tabel.isi(tCari, n, bench::medianMs(runs, [&] { jalankan(QStringLiteral("sari 123")); }));
        tabel.isiLantai(tLantaiCari, n, [&] { return bench::medianMs(runs, [&] {
            lantai->sql(pernyataanCari.first()).bind(QStringLiteral("%sari 123%")).semua();
        }); });
        tabel.isi(tCariSemua, n, bench::medianMs(runs, [&] { jalankan(QString()); }));
        periksa(list->itemCount() == n, "the empty search lists every customer");
        tabel.isiLantai(tLantaiCariSemua, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(pernyataanCari.first()).bind(QStringLiteral("%%")).semua(); }); });
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        AaPelanggan::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lantai.reset();
    }

    tabel.target(tIsi, 100000, 1000, QStringLiteral("at 100,000 customers, the full fill < 1 s"));
    tabel.target(tPertama, 100000, 100, QStringLiteral("at 100,000 customers, the first 100 rows shown < 100 ms"));
    tabel.target(tCari, 100000, 150, QStringLiteral("at 100,000 customers, a search < 150 ms"));
    tabel.targetRasio(tIsi, tLantaiIsi, 100000, 1.5,
                      QStringLiteral("at 100,000 customers, the full fill within 1.5 times its floor"));
    tabel.targetRasio(tCari, tLantaiCari, 100000, 1.5,
                      QStringLiteral("at 100,000 customers, a search within 1.5 times its floor"));
    tabel.targetRasio(tCariSemua, tLantaiCariSemua, 100000, 1.5,
                      QStringLiteral("at 100,000 customers, the search of every row within 1.5 times its floor"));
    const int gagal = tabel.cetak();
    if (!sizes.contains(1000000))
        std::printf("(run with --1m for 1,000,000 customers)\n");
    return gagal == 0 ? 0 : 1;
}
