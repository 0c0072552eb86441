// The sales reports at 100,000 sales over a year, 100,000 items and 1,000,000 sale-line
// ratings, each figure through the window's own path until its list is painted, beside the raw
// floors: SQLite's C interface on the same file running the same statements (the program's own
// ANGKA function registered on it too), reading every column as a text, and taking each
// column's stored bytes as the program does (the floor the ratio targets hold against).
//
// Figures: the sales report over a year and over a day; the item rating run (the work table
// rebuilt in one transaction and listed) over a month and over the whole year; the report
// menu's rights check as each activation runs it. With HANYA_JUAL set in the environment only
// the sales and menu figures run (no items, ratings or rating runs).
#include "common/Angka.h"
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
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace {

using bench::periksa;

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

// Cells one after the other in one block, as the program's lists keep them.
struct Sel
{
    QByteArray teks;
    std::vector<qsizetype> akhir; // where each cell ends
    void tambah(QByteArrayView t)
    {
        teks.append(t);
        akhir.push_back(teks.size());
    }
    QByteArrayView operator[](size_t i) const
    {
        const qsizetype awal = i ? akhir[i - 1] : 0;
        return {teks.constData() + awal, akhir[i] - awal};
    }
    size_t size() const { return akhir.size(); }
};

// The floor's counts by code: open addressing over slots that hold the key (A to Z folded, as
// the database's NOCASE compares) beside its counts, each row's slot fetched while the next
// rows are read, as the best hand-written program would count a million rows.
class HitungKode
{
public:
    // The sum with its rounding error beside it, as the program keeps it.
    struct Angka2
    {
        qint64 n = 0;
        double jumlah = 0, koreksi = 0;
        void tambah(double x)
        {
            const double t = jumlah + x;
            koreksi += std::abs(jumlah) >= std::abs(x) ? (jumlah - t) + x : (x - t) + jumlah;
            jumlah = t;
        }
        double terjual() const { return jumlah + koreksi; }
    };

    HitungKode() : m_slot(1 << 18) {}
    template <class C>
    void tambah(const C *kode, qsizetype panjang, double jumlah)
    {
        Tunda &t = m_tunda[m_baris++ % 16];
        if (m_baris > 16)
            masuk(t);
        isi(t, kode, panjang);
        t.jumlah = jumlah;
        __builtin_prefetch(&m_slot[t.hash & (m_slot.size() - 1)]);
    }
    void selesai()
    {
        for (size_t i = m_baris > 16 ? m_baris - 16 : 0; i < m_baris; ++i)
            masuk(m_tunda[i % 16]);
        m_baris = 0;
    }
    template <class C>
    Angka2 nilai(const C *kode, qsizetype panjang)
    {
        Tunda t;
        isi(t, kode, panjang);
        return cari(t).angka;
    }
    // Adds another stretch's counts.
    void gabung(const HitungKode &lain)
    {
        for (const Slot &s : lain.m_slot) {
            if (s.panjang < 0)
                continue;
            Tunda t;
            isi(t, s.kunci, s.panjang);
            Slot &d = tempat(t);
            d.angka.n += s.angka.n;
            d.angka.tambah(s.angka.jumlah);
            d.angka.koreksi += s.angka.koreksi;
        }
    }

private:
    struct Tunda
    {
        char kunci[32];
        int panjang = 0;
        quint64 hash = 0;
        double jumlah = 0;
    };
    struct Slot
    {
        char kunci[32];
        int panjang = -1;
        Angka2 angka;
    };
    template <class C>
    static void isi(Tunda &t, const C *kode, qsizetype panjang)
    {
        periksa(panjang <= 32, "the floor's codes fit its slots");
        t.panjang = int(panjang);
        quint64 h = 14695981039346656037ull;
        for (int i = 0; i < t.panjang; ++i) {
            const char c = char(kode[i] >= C('A') && kode[i] <= C('Z') ? kode[i] + 32 : kode[i]);
            t.kunci[i] = c;
            h = (h ^ quint8(c)) * 1099511628211ull;
        }
        t.hash = h ^ (h >> 31);
    }
    Slot &cari(const Tunda &t)
    {
        for (size_t i = t.hash & (m_slot.size() - 1);; i = (i + 1) & (m_slot.size() - 1)) {
            Slot &s = m_slot[i];
            if (s.panjang < 0 || (s.panjang == t.panjang && std::memcmp(s.kunci, t.kunci, size_t(t.panjang)) == 0))
                return s;
        }
    }
    Slot &tempat(const Tunda &t)
    {
        Slot &s = cari(t);
        if (s.panjang < 0) {
            periksa(++m_jumlah * 2 < m_slot.size(), "the floor's codes fit its table");
            s.panjang = t.panjang;
            std::memcpy(s.kunci, t.kunci, size_t(t.panjang));
        }
        return s;
    }
    void masuk(const Tunda &t)
    {
        Slot &s = tempat(t);
        ++s.angka.n;
        s.angka.tambah(t.jumlah);
    }
    std::vector<Slot> m_slot;
    size_t m_jumlah = 0;
    Tunda m_tunda[16];
    size_t m_baris = 0;
};

// The rating run by hand: the statements the program sends (the right, the scratch commit's
// setting, the work table emptied, the period's rows counted in one pass over each stretch of
// rowid, each on a connection of its own in a thread, while the items are read and decoded; the
// stretches' counts joined, the items written 64 rows to a
// statement, the list made from the rows written and ranked here), each column read as the
// floor's reading says.
void lantaiRating(bench::Mentah &m, const QString &path, const QDate &a, const QDate &b)
{
    const bool bytes = bench::Mentah::bacaan() == bench::Mentah::Bacaan::Bytes;
    m.sql("SELECT laporan26 FROM MASTERUSER WHERE Nama = ?").bind("budi").semua();
    auto &sinkron = m.sql("PRAGMA synchronous");
    periksa(sinkron.step(), "the synchronous setting is read");
    const QByteArray kembali = "PRAGMA synchronous=" + QByteArray::number(sinkron.integer(0));
    sinkron.reset();
    m.sql("PRAGMA synchronous=NORMAL").step();
    m.exec("BEGIN IMMEDIATE");
    // The rows in the program's stretches of rowid, each counted on a connection of its own
    // (opened for the run, as the program opens its workers') in a thread of its own.
    auto ujung = [&](const char *sql) {
        auto &q = m.sql(sql);
        periksa(q.step(), "the rating rows' first and last rowid are read");
        const qint64 v = q.integer(0);
        q.reset();
        return v;
    };
    const qint64 awal = ujung("SELECT min(rowid) FROM RatingBarang"), akhir = ujung("SELECT max(rowid) FROM RatingBarang");
    // As the program reckons them. The stretch statement runs on the workers, which the record of
    // statements does not follow: it is the program's text, kept the same by hand.
    const qint64 bagian = std::min<qint64>(std::clamp(QThread::idealThreadCount(), 1, 4), (akhir - awal + 1) / 100000 + 1);
    std::vector<HitungKode> hitungBagian(static_cast<size_t>(bagian));
    // Opened here: a floor connection asks the shared one for its durability setting, on this
    // thread.
    std::vector<std::unique_ptr<bench::Mentah>> lain;
    for (qint64 k = 0; k < bagian; ++k)
        lain.push_back(std::make_unique<bench::Mentah>(path));
    std::vector<std::thread> pekerja;
    for (qint64 k = 0; k < bagian; ++k)
        pekerja.emplace_back([&, k] {
            HitungKode &hitung = hitungBagian[size_t(k)];
            auto &baris = lain[size_t(k)]->sql("SELECT Kode, Rating2 FROM RatingBarang WHERE Tanggal >= ? AND Tanggal < ? AND rowid BETWEEN ? AND ?");
            baris.bind(hari(a)).bind(hari(b.addDays(1)));
            baris.bind(awal + (akhir - awal + 1) * k / bagian);
            baris.bind(k + 1 == bagian ? std::numeric_limits<qint64>::max() : awal + (akhir - awal + 1) * (k + 1) / bagian - 1);
            while (baris.step()) {
                if (bytes) {
                    const QByteArrayView j = baris.utf8(1);
                    const double jumlah = Angka::baca(j.data(), j.size());
                    const QByteArrayView kode = baris.utf8(0);
                    hitung.tambah(kode.data(), kode.size(), jumlah);
                } else {
                    const QString kode = baris.text(0);
                    hitung.tambah(kode.utf16(), kode.size(), Angka::baca(baris.text(1)));
                }
            }
            baris.reset();
            hitung.selesai();
        });
    m.sql("DELETE FROM RatingBarang_Temp").step();

    QString sisip = QStringLiteral("INSERT INTO RatingBarang_Temp (Kode,Nama,Kategori,SuplierKode,SuplierNama,Rating1,Rating2) VALUES ");
    const QString tanda = QStringLiteral("(?,?,?,?,?,?,?)");
    auto &satu = m.sql(sisip + tanda);
    for (int i = 0; i < 64; ++i)
        sisip += (i ? QStringLiteral(",") : QString()) + tanda;
    auto &banyak = m.sql(sisip);
    auto &barang = m.sql("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG ORDER BY rowid");
    // Waits for the counts and joins them.
    auto hitungan = [&]() -> HitungKode & {
        for (std::thread &t : pekerja)
            t.join();
        lain.clear();
        for (size_t k = 1; k < hitungBagian.size(); ++k)
            hitungBagian.front().gabung(hitungBagian[k]);
        return hitungBagian.front();
    };
    // The list's rows as written (code, name, category and the two counts) and the quantities
    // they are ranked by.
    std::vector<std::pair<double, int>> urut;
    qint64 sel = 0;
    if (bytes) {
        // The items decoded, five cells a row, in one block as the program's lists keep them.
        Sel item;
        while (barang.step()) {
            for (int k = 0; k < 2; ++k) {
                EnkripsiNamaBarang::DekripsiUtf8(barang.utf8(k), item.teks);
                item.akhir.push_back(item.teks.size());
            }
            for (int k = 2; k < 5; ++k)
                item.tambah(barang.utf8(k));
        }
        barang.reset();
        HitungKode &hitung = hitungan();
        const int jumlahBarang = int(item.size() / 5);
        Sel daftar, angka;
        // Up to 64 rows a statement, their counts made first, every cell bound where it lies.
        for (int dari = 0; dari < jumlahBarang; dari += 64) {
            const int n = std::min(64, jumlahBarang - dari);
            angka.teks.resize(0);
            angka.akhir.clear();
            for (int r = dari; r < dari + n; ++r) {
                const QByteArrayView kode = item[size_t(r) * 5];
                const HitungKode::Angka2 t = hitung.nilai(kode.data(), kode.size());
                Angka::tulisUtf8(double(t.n), angka.teks);
                angka.akhir.push_back(angka.teks.size());
                Angka::tulisUtf8(t.terjual(), angka.teks);
                angka.akhir.push_back(angka.teks.size());
            }
            for (int r = dari; r < dari + n; ++r) {
                const size_t i = size_t(r - dari) * 2;
                auto &q = n == 64 ? banyak : satu;
                for (int k = 0; k < 5; ++k)
                    q.bindUtf8Tetap(item[size_t(r) * 5 + size_t(k)]);
                q.bindUtf8Tetap(angka[i]).bindUtf8Tetap(angka[i + 1]);
                if (n < 64) {
                    q.step();
                    q.reset();
                }
                for (int k = 0; k < 3; ++k)
                    daftar.tambah(item[size_t(r) * 5 + size_t(k)]);
                daftar.tambah(angka[i]);
                daftar.tambah(angka[i + 1]);
                urut.emplace_back(Angka::baca(angka[i + 1].data(), angka[i + 1].size()), r);
            }
            if (n == 64) {
                banyak.step();
                banyak.reset();
            }
        }
        sel = qint64(daftar.size());
    } else {
        QStringList teks;
        while (barang.step())
            teks << EnkripsiNamaBarang::Dekripsi(barang.text(0)) << EnkripsiNamaBarang::Dekripsi(barang.text(1))
                 << barang.text(2) << barang.text(3) << barang.text(4);
        barang.reset();
        HitungKode &hitung = hitungan();
        QStringList daftarTeks;
        const int jumlahBarang = int(teks.size() / 5);
        std::vector<std::array<QString, 2>> hitungTeks;
        auto ikat = [&](bench::Mentah::Pernyataan &q, int r) {
            for (int k = 0; k < 5; ++k)
                q.bind(teks.at(r * 5 + k));
            for (int k = 0; k < 2; ++k)
                q.bind(hitungTeks[size_t(r)][size_t(k)]);
        };
        int dalam = 0;
        for (int r = 0; r < jumlahBarang; ++r) {
            const QString &kode = teks.at(r * 5);
            const HitungKode::Angka2 t = hitung.nilai(kode.utf16(), kode.size());
            hitungTeks.push_back({Angka::tulis(t.n), Angka::tulis(t.terjual())});
            daftarTeks << teks.at(r * 5) << teks.at(r * 5 + 1) << teks.at(r * 5 + 2) << hitungTeks.back()[0]
                       << hitungTeks.back()[1];
            urut.emplace_back(Angka::baca(hitungTeks.back()[1]), r);
            if (++dalam == 64) {
                for (int i = r - 63; i <= r; ++i)
                    ikat(banyak, i);
                banyak.step();
                banyak.reset();
                dalam = 0;
            }
            // A statement's rows are kept until it runs; the last, shorter batch goes row by row.
            if (r == jumlahBarang - 1)
                for (int i = r - dalam + 1; i <= r; ++i) {
                    ikat(satu, i);
                    satu.step();
                    satu.reset();
                }
        }
        sel = daftarTeks.size();
    }
    m.exec("COMMIT");
    m.sql(QString::fromLatin1(kembali)).step();

    // The list: every row ranked by its quantity, largest first, equal ones as written.
    std::stable_sort(urut.begin(), urut.end(), [](const auto &x, const auto &y) { return x.first > y.first; });
    periksa(sel == qint64(JumlahBarang) * 5 && int(urut.size()) == JumlahBarang, "the floor lists every item");
}

void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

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
        auto lantaiIsi = [&](const QDate &a, const QDate &b) {
            lantai->sql(sql.first()).bind(hari(a)).bind(hari(b.addDays(1))).semua();
        };
        // In turns with its floor, as the ratio target measures it.
        tabel.isiBergilir(tTahun, tLantaiTahun, JumlahJual, 7, {}, isi, [&] { lantaiIsi(Awal, akhir); });

        const QDate satu(2024, 7, 15);
        aturTanggal(satu, satu);
        isi();
        periksa(w->LV1->itemCount() > 200, "a day lists that day's sales");
        std::printf("   a day lists %s sales\n", qPrintable(bench::angka(w->LV1->itemCount())));
        tabel.isi(tHari, JumlahJual, bench::medianMs(21, isi));
        tabel.isiLantai(tLantaiHari, JumlahJual, [&] { return bench::medianMs(21, [&] { lantaiIsi(satu, satu); }); });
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
            // The floor ran the program's statements, the same number of times.
            QStringList program;
            {
                bench::Rekaman rekam;
                jalan();
                program = rekam.pernyataan();
            }
            bench::Rekaman rekamLantai(lantai->handle());
            lantaiRating(*lantai, base.path(), periode[p].first, periode[p].second);
            periksa(bench::samaPernyataan(*baris[p], program, rekamLantai.pernyataan()), "the floor runs the same statements");
            tabel.isi(*baris[p], JumlahJual, bench::medianMs(5, jalan));
            tabel.isiLantai(*lantaiBaris[p], JumlahJual, [&] {
                return bench::medianMs(5, [&] { lantaiRating(*lantai, base.path(), periode[p].first, periode[p].second); });
            });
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
        tabel.isiLantai(tLantaiHak, JumlahJual, [&] {
            return bench::medianMs(51, [&] { lantai->sql("SELECT * FROM MASTERUSER WHERE Nama = ?").bind("budi").semua(); });
        });
        EeLaporan::Unload();
    }
    tabel.isi(tMemori, JumlahJual, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

    tabel.target(tTahun, JumlahJual, 700, QStringLiteral("the sales report over a year < 700 ms"));
    tabel.targetRasio(tTahun, tLantaiTahun, JumlahJual, 1.5,
                      QStringLiteral("the sales report over a year within 1.5 times its floor"));
    tabel.target(tMemoriJual, JumlahJual, 120,
                 QStringLiteral("peak memory with the year's sales report shown < 120 MiB"));
    tabel.target(tHari, JumlahJual, 50, QStringLiteral("the sales report over a day < 50 ms"));
    tabel.target(tTahunRating, JumlahJual, 1000,
                 QStringLiteral("the rating run (rebuild and list) over the year < 1 s"));
    tabel.target(tBulanRating, JumlahJual, 1000,
                 QStringLiteral("the rating run (rebuild and list) over a month < 1 s"));
    tabel.target(tHak, JumlahJual, 20, QStringLiteral("the menu's rights refresh at activation < 20 ms"));
    tabel.cetak();
    lantai.reset();
    return 0;
}
