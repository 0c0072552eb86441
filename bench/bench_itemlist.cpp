// The item list and its search at 10,000, 100,000 and (with --1m) 1,000,000 items, each through
// the list window's own path until the list is painted, beside the raw floor: SQLite's C
// interface on the same file running the same statement (for the search, the scan over the
// joined stored fields that returns the same rows).
//
// The search is timed in every state the operator meets: right after a scan at the till (the
// headline: the cashier's cart was just written), right after a sale, right after an item was
// changed in this copy and in another copy sharing the file, with the index untouched, the
// first search of all, and the first search a second after the program started (which reads the
// index ahead), on a file that keeps its index and on one that no copy has searched yet.
#include "common/EnkripsiNamaBarang.h"
#include "db/Sql.h"
#include "masters/items/AaBarang.h"
#include "masters/items/DaftarBarang.h"
#include "masters/items/DataBarang.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"
#include "till/Keranjang.h"
#include "till/PenjualanKasir.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <limits>

namespace {

using EnkripsiNamaBarang::Enkripsi;

const QStringList Kata = {QStringLiteral("Gula"),  QStringLiteral("Beras"), QStringLiteral("Kopi"),
                          QStringLiteral("Teh"),   QStringLiteral("Susu"),  QStringLiteral("Minyak"),
                          QStringLiteral("Sabun"), QStringLiteral("Garam"), QStringLiteral("Mie")};
const QStringList Kategori = {QStringLiteral("SEMBAKO"), QStringLiteral("MINUMAN"), QStringLiteral("SABUN")};

QString kodeBarang(int i)
{
    return QStringLiteral("BRG%1").arg(i, 7, 10, QLatin1Char('0'));
}

QString namaBarang(int i)
{
    return Kata.at(i % Kata.size()) + QStringLiteral(" Merk ") + QString::number(i);
}

// The items, written through the floor's connection in one transaction.
void isiBarang(bench::Mentah &m, int jumlah)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < jumlah; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = namaBarang(i);
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Kategori, Satuan, HargaBeli, HargaJual, "
              "Jumlah, SuplierKode, SuplierNama, BarangJasa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(Enkripsi(kode))
            .bind(Enkripsi(kode.toLower()))
            .bind(Enkripsi(nama))
            .bind(Enkripsi(nama.toLower()))
            .bind(nama.left(1))
            .bind(Kategori.at(i % Kategori.size()))
            .bind(i % 7 == 0 ? "BOX" : "PCS")
            .bind(QString::number(1000 + i % 5000))
            .bind(QString::number(1500 + i % 5000))
            .bind(QString::number(i % 100))
            .bind("S01")
            .bind("Sumber Jaya")
            .bind("BARANG")
            .step();
    }
    m.exec("COMMIT");
}

// The columns and statements of the item list, as the program sends them.
const char *const KolomDaftar = "Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual, SuplierKode, SuplierNama";

QString sqlIsi()
{
    return QStringLiteral("SELECT ") + QLatin1String(KolomDaftar)
        + QStringLiteral(" FROM MASTERBARANG WHERE Nama <> '' ORDER BY Urut, rowid LIMIT ?");
}

QString sqlCariScan()
{
    return QStringLiteral("SELECT ") + QLatin1String(KolomDaftar)
        + QStringLiteral(" FROM MASTERBARANG WHERE instr(ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || "
                         "ifnull(Nama2, ''), ?) > 0 ORDER BY Urut, rowid");
}

void lukis(platform::StripedList *list)
{
    list->viewport()->repaint();
}

// A 2-line cash sale, as the till hands it to the save.
DataPenjualan penjualan(int n)
{
    DataPenjualan d;
    d.tanggal = QDate(2023, 8, 24);
    d.tunaiKredit = QStringLiteral("TUNAI");
    d.hari = QStringLiteral("0");
    for (int i = 0; i < 2; ++i)
        d.baris.append({kodeBarang((n * 7 + i * 3) % 1000), QStringLiteral("Barang"), QStringLiteral("1"),
                        QStringLiteral("PCS"), QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("0"),
                        QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("500"), QString(),
                        QStringLiteral("500")});
    d.subTotal = d.grandTotal = QStringLiteral("3000");
    d.tunai = QStringLiteral("3000");
    d.kembali = QStringLiteral("0");
    d.namaOperator = QStringLiteral("kasir");
    return d;
}

using bench::periksa;

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::ukuran(argc, argv);
    bench::TabelTumbuh tabel(QStringLiteral("Item list and item search (median ms; the window's own path, painted)"),
                             sizes);

    const QString tCari = QStringLiteral("search by code \"brg00012\", right after a scan (headline)");
    const QStringList keadaan = {
        tCari,
        QStringLiteral("search by code, right after a sale"),
        QStringLiteral("search by code, right after an item edit in this copy"),
        QStringLiteral("search by code, right after an item edit in another copy"),
        QStringLiteral("search by code, index untouched"),
        QStringLiteral("search by code, the first search of all (the file's index read)"),
        QStringLiteral("search by code, first search 0.5 s after the list opened (read ahead)"),
        QStringLiteral("search by code, first search 1 s after the program started, the index kept"),
        QStringLiteral("search by code, index untouched, after the same 1 s idle"),
        QStringLiteral("search by code, first search 1 s after the program started, a file never searched"),
        QStringLiteral("search by code, typed at once after the program started, the index kept"),
    };
    // Once per file: a file from before the index was kept in it, until a copy has searched.
    const QString tTanpaBlok = QStringLiteral("search by code, first search, the file keeping no index yet");
    const QString tBacaBlok = QStringLiteral("the file's index read and searched once, no window");
    const QString tLantaiBlok = QStringLiteral("  raw SQLite: the file's index read, same statements");
    const QString tLantaiCari = QStringLiteral("  raw SQLite: scan of the joined fields, same rows");
    const QString tNama = QStringLiteral("search by name \"kopi merk 5000\", right after a scan");
    const QString tLantaiNama = QStringLiteral("  raw SQLite: scan of the joined fields, same rows ");
    const QString tIsi = QStringLiteral("first fill of 100 rows, painted");
    const QString tLantaiIsi = QStringLiteral("  raw SQLite: the same statement");
    const QString tPilihan = QStringLiteral("category and unit choices (window load)");
    const QString tLantaiPilihan = QStringLiteral("  raw SQLite: the statements the program sent");
    const QString tSemua = QStringLiteral("fill of up to 100,000 rows, painted");
    const QString tLantaiSemua = QStringLiteral("  raw SQLite: the same statement ");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    for (const int n : sizes) {
        std::printf("-- %s items\n", qPrintable(bench::angka(n)));
        std::fflush(stdout);
        bench::Database base;
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiBarang(*lantai, n);
        const int runs = n >= 1000000 ? 7 : 21;

        AaBarang *w = AaBarang::Load();
        w->timerIsiAwal()->stop();
        w->resize(1280, 800);
        w->show();
        // The window's activation (its rights check) is over before anything is timed.
        QCoreApplication::processEvents();
        platform::StripedList *list = w->daftar();
        auto *txtCari = w->ui().get<QLineEdit>("TxtCari");

        // The first fill, as the window's deferred fill runs it, until the rows are painted.
        {
            bench::Rekaman rekam;
            w->IsiLV1();
            const QStringList program = rekam.pernyataan();
            bench::Rekaman rekamLantai(lantai->handle());
            lantai->sql(sqlIsi()).bind(qint64(100)).semua();
            bench::samaPernyataan(QStringLiteral("first fill"), program, rekamLantai.pernyataan());
        }
        periksa(list->itemCount() == 100, "the first fill lists 100 rows");
        tabel.isi(tIsi, n, bench::medianMs(runs, [&] {
            w->IsiLV1();
            lukis(list);
        }));
        tabel.isiLantai(tLantaiIsi, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(sqlIsi()).bind(qint64(100)).semua(); }); });

        // The choices' statements carry no bound value: the floor runs the ones the program sent.
        QStringList pernyataanPilihan;
        {
            bench::Rekaman rekam;
            w->TampilkanKATEGORI();
            w->TampilkanSatuan();
            pernyataanPilihan = rekam.pernyataan();
        }
        tabel.isi(tPilihan, n, bench::medianMs(runs, [&] {
            w->TampilkanKATEGORI();
            w->TampilkanSatuan();
        }));
        tabel.isiLantai(tLantaiPilihan, n, [&] { return bench::medianMs(runs, [&] {
            for (const QString &s : std::as_const(pernyataanPilihan))
                lantai->sql(s).semua();
        }); });

        // The search, in each state. The term is typed into the search box and Enter runs it.
        auto cari = [&](const QString &teks) {
            txtCari->setText(teks);
            w->LakukanPencarian();
            lukis(list);
        };
        const QString kode = QStringLiteral("brg00012");
        cari(kode);
        const int hitsKode = list->itemCount();
        periksa(hitsKode == 100, "the code search finds 100 items");
        // The copies that searched have written the file's index by now.
        IndeksCariBarang::lupakan();
        cari(kode);
        IndeksCariBarang::lupakan();
        {
            bench::Mentah::Pernyataan &blok = lantai->sql("SELECT count(*) FROM BlokCariBarang");
            periksa(blok.step(), "the file's index is counted");
            periksa(blok.integer(0) == n / 1024 + 1, "the file keeps the whole index");
            blok.reset();
        }
        int nomor = 0;
        Keranjang keranjang(QStringLiteral("kasir"));
        auto scan = [&] {
            MasukanKeranjang m;
            m.entri = kodeBarang(++nomor % 1000);
            m.nama = QStringLiteral("Barang");
            m.hargaJual = m.hargaBersih = QStringLiteral("1500");
            keranjang.tulis(m);
        };
        // An edit renames an item far from the searched codes into one the search finds.
        auto ubahDiSini = [&] {
            const QString lama = kodeBarang(n - 1 - (nomor % 50));
            std::optional<Barang> b = DataBarang::baca(lama);
            periksa(b.has_value(), "the item to edit is stored");
            b->nama = QStringLiteral("Barang ubahan %1").arg(++nomor);
            periksa(DataBarang::simpanEdit(lama, *b).ok(), "the edit is saved");
        };
        auto ubahDiSana = [&] {
            const QString nama = QStringLiteral("Barang lain %1").arg(++nomor);
            lantai->sql("UPDATE MASTERBARANG SET Nama = ?, Nama2 = ? WHERE Kode = ?")
                .bind(Enkripsi(nama))
                .bind(Enkripsi(nama.toLower()))
                .bind(Enkripsi(kodeBarang(n - 1 - (nomor % 50))))
                .step();
        };
        const std::vector<std::function<void()>> sebelum = {
            scan,
            [&] { PenjualanKasir::simpan(penjualan(++nomor)); },
            ubahDiSini,
            ubahDiSana,
            {},
            [] { IndeksCariBarang::lupakan(); },
            // The list window starts the read as it opens; an operator types a term later.
            [] {
                IndeksCariBarang::lupakan();
                IndeksCariBarang::siapkan();
                QThread::msleep(500);
            },
            // The start-up reads the index ahead once the schema pass is over.
            [] {
                IndeksCariBarang::lupakan();
                IndeksCariBarang::siapkanDiAwal();
                QThread::msleep(1000);
            },
            // What the idle second alone costs the next search (caches gone cold, the thread put
            // to sleep), beside which the two states around it are read.
            [] { QThread::msleep(1000); },
            // The same on a file that keeps no index yet: the start-up also writes it.
            [&] {
                IndeksCariBarang::lupakan();
                lantai->exec("DELETE FROM BlokCariBarang");
                IndeksCariBarang::siapkanDiAwal();
                QThread::msleep(1000);
            },
            // The operator types as soon as the first window is painted, while the read ahead
            // has barely begun.
            [] {
                IndeksCariBarang::lupakan();
                IndeksCariBarang::siapkanDiAwal();
            },
        };
        for (int k = 0; k < keadaan.size(); ++k)
            tabel.isi(keadaan.at(k), n, bench::medianMs(runs, sebelum[size_t(k)], [&] { cari(kode); }));

        // The floor of the first search: the statements that read the file's index, each row's
        // bytes taken, as the program sends them.
        {
            IndeksCariBarang::lupakan();
            bench::Rekaman rekam;
            periksa(IndeksCariBarang::cocok(Enkripsi(kode)).has_value(), "the index is read");
            QStringList program;
            for (const QString &t : rekam.pernyataan())
                if (t.contains(QLatin1String("BlokCariBarang")) || t.contains(QLatin1String("schema_version"), Qt::CaseInsensitive)
                    || t.contains(QLatin1String("BETWEEN")))
                    program << t;
            const QString sqlVersi = QStringLiteral("SELECT ifnull((SELECT max(Nomor) FROM UbahBarang), 0), schema_version FROM pragma_schema_version");
            const QString sqlUkuran = QStringLiteral("SELECT count(*), ifnull(sum(Jumlah), 0), ifnull(sum(length(Isi)), 0) "
                                                     "FROM BlokCariBarang WHERE Skema = ?");
            const QString sqlBlok = QStringLiteral("SELECT Blok, Isi FROM BlokCariBarang WHERE Skema = ? ORDER BY Blok");
            const QString sqlEkor = QStringLiteral("SELECT rowid, Kode, Nama, Kode2, Nama2 FROM MASTERBARANG WHERE rowid BETWEEN "
                                                   "CAST(? AS INTEGER) AND CAST(? AS INTEGER) ORDER BY rowid");
            auto bacaBlok = [&] {
                bench::Mentah::Pernyataan &v = lantai->sql(sqlVersi);
                v.step();
                const qint64 skema = v.integer(1);
                v.reset();
                lantai->sql(sqlUkuran).bind(skema).semua();
                bench::Mentah::Pernyataan &b = lantai->sql(sqlBlok);
                b.bind(skema);
                qint64 akhir = 0;
                qint64 byte = 0;
                while (b.step()) {
                    // The rows below the first block (none), as the program reads them.
                    if (byte == 0)
                        lantai->sql(sqlEkor).bind(std::numeric_limits<qint64>::min()).bind(qint64(-1)).semua();
                    akhir = b.integer(0);
                    byte += b.blob(1);
                }
                b.reset();
                periksa(byte > 0, "the floor read the blocks");
                lantai->sql(sqlEkor).bind(qint64(akhir + 1) << 10).bind(std::numeric_limits<qint64>::max()).semua();
            };
            bench::Rekaman rekamLantai(lantai->handle());
            bacaBlok();
            bench::samaPernyataan(QStringLiteral("the file's index read"), program, rekamLantai.pernyataan());
            tabel.isiLantai(tLantaiBlok, n, [&] { return bench::medianMs(runs, bacaBlok); });
            // The read alone, beside its floor: the search's one pass over the index read, but no
            // window, no rows fetched and nothing painted.
            const QString takAda = Enkripsi(QStringLiteral("tak ada di mana pun"));
            tabel.isi(tBacaBlok, n, bench::medianMs(runs, [] { IndeksCariBarang::lupakan(); }, [&] {
                periksa(IndeksCariBarang::cocok(takAda).value_or(QList<qint64>{1}).isEmpty(), "the index is read");
            }));
        }
        tabel.isi(tTanpaBlok, n, bench::medianMs(runs, [&] {
            IndeksCariBarang::lupakan();
            lantai->exec("DELETE FROM BlokCariBarang");
        }, [&] { cari(kode); }));
        IndeksCariBarang::lupakan();
        periksa(list->itemCount() == hitsKode, "the code search still finds its items");
        tabel.isiLantai(tLantaiCari, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(sqlCariScan()).bind(Enkripsi(kode)).semua(); }); });

        // The edits are found at once, in this copy and from the other.
        ubahDiSini();
        cari(QStringLiteral("barang ubahan %1").arg(nomor));
        periksa(list->itemCount() == 1, "an edit in this copy is found");
        ubahDiSana();
        cari(QStringLiteral("barang lain %1").arg(nomor));
        periksa(list->itemCount() == 1, "an edit in another copy is found");

        const QString nama = QStringLiteral("kopi merk 5000");
        tabel.isi(tNama, n, bench::medianMs(runs, scan, [&] { cari(nama); }));
        tabel.isiLantai(tLantaiNama, n, [&] { return bench::medianMs(runs, [&] { lantai->sql(sqlCariScan()).bind(Enkripsi(nama)).semua(); }); });

        auto *view = w->ui().get<QComboBox>("TxtView");
        view->setEditText(QStringLiteral("100000"));
        w->CmdRefresh_Click();
        tabel.isi(tSemua, n, bench::medianMs(n >= 1000000 ? 3 : 5, [&] {
            w->IsiLV1();
            lukis(list);
        }));
        periksa(list->itemCount() == std::min(n, 100000), "the fill lists up to 100,000 rows");
        tabel.isiLantai(tLantaiSemua, n, [&] { return bench::medianMs(n >= 1000000 ? 3 : 5, [&] {
            lantai->sql(sqlIsi()).bind(qint64(100000)).semua();
        }); });
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        AaBarang::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lantai.reset();
    }

    for (const QString &k : keadaan) {
        if (k.contains(QLatin1String("idle")))
            continue; // a reference, not a state the operator meets
        tabel.target(k, 100000, 20, QStringLiteral("at 100,000 items, ") + k.section(u',', 1, -1).trimmed() + QStringLiteral(" < 20 ms"));
        tabel.target(k, 1000000, 100,
                     QStringLiteral("at 1,000,000 items, ") + k.section(u',', 1, -1).trimmed() + QStringLiteral(" < 100 ms"));
    }
    tabel.targetRasio(tBacaBlok, tLantaiBlok, 1000000, 1.5,
                      QStringLiteral("at 1,000,000 items, the file's index read / raw read of its statements <= 1.5"));
    tabel.target(tNama, 100000, 20, QStringLiteral("at 100,000 items, search by name right after a scan < 20 ms"));
    tabel.target(tNama, 1000000, 100, QStringLiteral("at 1,000,000 items, search by name right after a scan < 100 ms"));
    tabel.target(tIsi, 1000000, 50, QStringLiteral("at 1,000,000 items, first fill of the item list < 50 ms"));
    tabel.target(tIsi, 100000, 50, QStringLiteral("at 100,000 items, first fill of the item list < 50 ms"));
    tabel.target(tSemua, 100000, 1000, QStringLiteral("at 100,000 items, the fill of every item < 1 s"));
    tabel.targetRasio(tSemua, tLantaiSemua, 100000, 1.5,
                      QStringLiteral("at 100,000 items, the fill of every item within 1.5 times its floor"));
    tabel.target(tMemori, 100000, 100, QStringLiteral("at 100,000 items, peak memory with every item listed < 100 MiB"));
    tabel.cetak();
    if (!sizes.contains(1000000))
        std::printf("(run with --1m for 1,000,000 items)\n");
    return 0;
}
