// The purchase entry on 100,000 items, 1,000,000 stock movements and 20,000 stored purchases:
// - the live lookup as a scan makes it: the last key of a code typed into the code box until the
//   name, price and unit are in their boxes (the lookup and the check that no longer code
//   continues it), on the entry window shown offscreen;
// - an item picker search until its list is painted: warm, and right after a purchase was saved
//   (the search index follows the items the save changed);
// - saving a 50-line cash purchase.
// The lookup and the save are timed beside the raw floor: SQLite's C interface on the same file,
// in the same process, running the same statements, prepared once; before timing, the floor's
// statements are compared with a record of the program's. The search is timed beside the plain
// scan a hand-written program would make.
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "purchasing/BbBeli.h"
#include "purchasing/BbBeliBack.h"
#include "purchasing/BbBeliBarang.h"
#include "purchasing/HargaPokok.h"
#include "purchasing/Pembelian.h"
#include "purchasing/PembelianKasir.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {

using EnkripsiNamaBarang::Enkripsi;

const int JumlahBarang = 100000;
// Spread evenly over the items, this gives each one 1,000,000 / 100,000 = 10 movements.
const int JumlahGerak = 1000000;
const int JumlahPembelian = 20000;
const QString Operator = QStringLiteral("admin");

// Zero-padding gives every code the same 13 characters (item 7 is 8990000000007), so no code is
// the beginning of another and a lookup can settle on its item with the last key.
QString kodeBarang(int i)
{
    return QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
}

// Fills the file through the floor's connection, in one transaction. Items are stored with code
// and name passed through Enkripsi, while the movements hold the plain code, so the two tables
// cannot be matched on the stored text directly.
void isiData(bench::Mentah &m)
{
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < JumlahBarang; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
        // Kode2 and Nama2 carry the lower-case forms. Lower-casing has to come before Enkripsi,
        // since it works on the plain text.
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Satuan, HargaBeli, HargaJual, DiskonPersen, "
              "Jumlah) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(Enkripsi(kode))
            .bind(Enkripsi(kode.toLower()))
            .bind(Enkripsi(nama))
            .bind(Enkripsi(nama.toLower()))
            .bind("B")
            .bind("PCS")
            .bind("1000")
            .bind("1500")
            .bind("0")
            .bind("100")
            .step();
    }
    // The remainder hands out the codes in rounds: item 7 gets movements 7, 100007, 200007 and so
    // on up to 900007.
    for (int i = 0; i < JumlahGerak; ++i) {
        m.sql("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, StokBaru, "
              "Operator, Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("PJL20230101-%1-KAS-120000").arg(i % 10000, 4, 10, QLatin1Char('0')))
            .bind("2023-01-01 00:00:00")
            .bind("2023-01-01 12:00:00")
            .bind(kodeBarang(i % JumlahBarang))
            .bind("Barang")
            .bind("0")
            .bind("1")
            .bind("10")
            .bind("9")
            .bind("kasir")
            .bind("Keluar")
            .bind("Penjualan")
            .step();
    }
    // These invoices start with SUP-, the ones saved later with P- or L-, so the seeded purchases
    // never collide with a timed save.
    for (int i = 0; i < JumlahPembelian; ++i)
        m.sql("INSERT INTO PembelianGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, GrandTotal, Tunai, Operator) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("SUP-%1").arg(i))
            .bind("2023-01-01 00:00:00")
            .bind("TUNAI")
            .bind("0")
            .bind("2023-01-01 00:00:00")
            .bind("100000")
            .bind("100000")
            .bind(Operator)
            .step();
    // The operator needs a user row, because the save reads the pembelianA right by this name.
    m.sql("INSERT INTO MASTERUSER (Nama, pembelianA) VALUES (?, ?)").bind(Operator).bind("True").step();
    m.exec("COMMIT");
}

// A 50-line cash purchase, priced as the cost-price window prices its lines.
DataPembelian pembelian50(const QString &faktur, int mulai)
{
    // The step of 1999 scatters the lines over the table and keeps them distinct, as the last
    // offset, 49 * 1999 = 97951, stays below 100,000. On a freshly seeded item the new cost is
    // (100 * 1000 + 12 * 1100) / 112 = 1010.7, hence 1011, and a line totals 12 * 1100 = 13200.
    DataPembelian p;
    p.tanggal = QDate(2023, 8, 24);
    p.faktur = faktur;
    p.tunai = QStringLiteral("99999999");
    for (int i = 0; i < 50; ++i) {
        BarisBeli b;
        b.nomor = QString::number(i + 1) + u'.';
        b.kode = kodeBarang((mulai + i * 1999) % JumlahBarang);
        b.nama = QStringLiteral("Barang nomor");
        b.jumlah = QStringLiteral("12");
        b.satuan = QStringLiteral("PCS");
        b.hargaBeli = QStringLiteral("1100");
        b.hppBaru = QStringLiteral("1011");
        b.total = QStringLiteral("13200");
        b.hargaJual = QStringLiteral("1517");
        p.baris << b;
    }
    // grandTotal is not set above, yet lantaiSimpan binds it, so purchases should be taken from
    // this function's result and not put together by hand without this step.
    return HitungBeli::AturHitungan(p);
}

// The floor of one change of the code box: the item of the code, and the next code above it.
void lantaiCari(bench::Mentah &m, const QString &kode)
{
    // The program reads the item through the one item reader: every field of the item.
    bench::Mentah::Pernyataan &q =
        m.sql("SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, "
              "Expired, Lokasi, DiskonPersen, BarangJasa FROM MASTERBARANG WHERE Kode = ? LIMIT 1");
    // The code column holds the Enkripsi form, so the search value has to be put through the same
    // function to match.
    q.bind(Enkripsi(kode));
    const bool ada = q.step();
    // Finding the row is only part of the work: all 14 columns of the select list are fetched too,
    // as the program fills its fields from them. The 14 must follow that list.
    if (ada)
        for (int c = 0; c < 14; ++c)
            q.ambil(c);
    // After a single step the query is not finished. The reset ends it, so no read stays open on
    // this connection; it comes before the early return so that both paths pass through it.
    q.reset();
    if (!ada)
        return;
    // The comparison runs on the stored forms, so the next code is the next one in stored order.
    // One row is enough to tell whether a longer code continues this one.
    bench::Mentah::Pernyataan &lanjut = m.sql("SELECT Kode FROM MASTERBARANG WHERE Kode > ? ORDER BY Kode LIMIT 1");
    lanjut.bind(Enkripsi(kode));
    if (lanjut.step())
        lanjut.ambil(0);
    lanjut.reset();
}

// The floor of the save: the same reads and writes as the program's posting, in one transaction.
void lantaiSimpan(bench::Mentah &m, const DataPembelian &p)
{
    // The same moment that main sets as the program's clock, so both sides store the same dates.
    // The two have to be changed together.
    const QString tanggal = QStringLiteral("2023-08-24 00:00:00");
    const QString waktu = QStringLiteral("2023-08-24 14:05:33");
    m.sql("SELECT pembelianA FROM MASTERUSER WHERE Nama = ?").bind(Operator).semua();
    m.exec("BEGIN IMMEDIATE");
    // Asked after BEGIN IMMEDIATE has taken the write lock, so no other connection can add the
    // same invoice between this check and the inserts below.
    m.sql("SELECT 1 FROM PembelianGlobal WHERE Faktur = ? LIMIT 1").bind(p.faktur).semua();
    // The new cost of each line, in line order; the detail loop further down reads it back by
    // index, so each line must add exactly one entry.
    QStringList pokok;
    for (const BarisBeli &b : p.baris) {
        bench::Mentah::Pernyataan &q =
            m.sql("SELECT rowid, Jumlah, HargaBeli, HargaJual FROM MASTERBARANG WHERE Kode = ? LIMIT 1");
        q.bind(Enkripsi(b.kode));
        q.step();
        // The rowid lets the UPDATE go straight to the row instead of searching by code a second
        // time.
        const qint64 id = q.integer(0);
        const double s0 = Angka::baca(q.text(1));
        const double c0 = Angka::baca(q.text(2));
        const double p0 = Angka::baca(q.text(3));
        // The values must be copied out before this reset, which ends the row they are read from.
        q.reset();
        // The 12, 1100 and 1517 in this function repeat the quantity, buying price and selling
        // price set in pembelian50. The cost is rounded for storing, but the unrounded average
        // goes to naikTurun.
        const double rata = HargaPokok::rataRata(s0, c0, 12, 1100);
        const QString c1 = Angka::tulis(Angka::bulat(rata));
        const QString s1 = Angka::tulis(s0 + 12);
        m.sql("UPDATE MASTERBARANG SET Jumlah=?,HargaBeli=?,HargaJual=? WHERE rowid = ?")
            .bind(s1).bind(c1).bind("1517").bind(id).step();
        // The movement records the stock on both sides of the change: 100 and 112 for an item not
        // bought before.
        m.sql("INSERT INTO KeluarMasuk (Faktur,Tanggal,Waktu,Kode,Nama,Masuk,Keluar,StokLama,StokBaru,Operator,Status,"
              "Keterangan) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
            .bind(p.faktur).bind(tanggal).bind(waktu).bind(b.kode).bind(b.nama).bind("12").bind("0")
            .bind(Angka::tulis(s0)).bind(s1).bind(Operator).bind("Masuk").bind("Pembelian").step();
        m.sql("INSERT INTO PerubahanHarga (Operator,Faktur,Tanggal,Kode,Nama,NaikTurun,HargaBeliLama,HargaBeliBaru,"
              "HargaJualLama,HargaJualBaru) VALUES (?,?,?,?,?,?,?,?,?,?)")
            .bind(Operator).bind(p.faktur).bind(tanggal).bind(b.kode).bind(b.nama)
            .bind(HargaPokok::naikTurun(rata, c0)).bind(Angka::tulis(c0)).bind(c1).bind(Angka::tulis(p0)).bind("1517")
            .step();
        pokok << c1;
    }
    m.sql("INSERT INTO PembelianGlobal (Faktur,Tanggal,TunaiKredit,nHari,JatuhTempo,SuplierKode,SuplierNama,"
          "DiskonFakturPersen,GrandTotal,Tunai,Operator) VALUES (?,?,?,?,?,?,?,?,?,?,?)")
        .bind(p.faktur).bind(tanggal).bind("TUNAI").bind("0").bind(tanggal).bind("").bind("").bind("0")
        .bind(p.grandTotal).bind(p.tunai).bind(Operator).step();
    // The details store the new average cost from pokok, not the line's own buying price, which is
    // why they wait until the first loop has gone through all lines.
    for (qsizetype i = 0; i < p.baris.size(); ++i) {
        const BarisBeli &b = p.baris.at(i);
        m.sql("INSERT INTO PembelianDetail (Faktur,Tanggal,Kode,Nama,Jumlah,Satuan,HargaBeli,Total,Operator,HargaJual) "
              "VALUES (?,?,?,?,?,?,?,?,?,?)")
            .bind(p.faktur).bind(tanggal).bind(b.kode).bind(b.nama).bind(b.jumlah).bind(b.satuan).bind(pokok.at(i))
            .bind(b.total).bind(Operator).bind("1517").step();
    }
    // A cash purchase leaves the till, so the grand total goes in as an expense with an income of
    // 0.
    m.sql("INSERT INTO Kas (Faktur,Tanggal,Kategori,Pemasukan,Pengeluaran,Keterangan,Operator,Status,"
          "PemasukanPengeluaran) VALUES (?,?,?,?,?,?,?,?,?)")
        .bind(p.faktur).bind(tanggal).bind("Pembelian").bind("0").bind(p.grandTotal)
        .bind(QStringLiteral("Pembelian: ") + p.faktur).bind(Operator).bind("Pengeluaran").bind("pengeluaran").step();
    m.exec("COMMIT");
}

} // namespace

int main(int argc, char *argv[])
{
    // This has to come before QApplication, which picks its platform plugin while it is
    // constructed. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = JumlahBarang;
    bench::TabelTumbuh tabel(QStringLiteral("The purchase entry (median ms)"), {n});
    // These titles double as keys: a result and the target that judges it find each other through
    // the same string, so both must use the same constant.
    const QString tCari = QStringLiteral("live lookup: the last key of a code to its boxes filled");
    const QString tCariLantai = QStringLiteral("  raw SQLite: the same statements");
    const QString tPemilih = QStringLiteral("item picker search to its painted list");
    const QString tPemilihUbah = QStringLiteral("  the same right after a purchase was saved");
    const QString tPemilihLantai = QStringLiteral("  raw SQLite: a scan of the joined stored fields");
    const QString tSimpan = QStringLiteral("save of a 50-line cash purchase");
    const QString tSimpanLantai = QStringLiteral("  raw SQLite: the same statements in one transaction");
    const QString tMemori = QStringLiteral("peak memory of the process");

    std::printf("-- %s items, %s movements, %s purchases\n", qPrintable(bench::angka(n)),
                qPrintable(bench::angka(JumlahGerak)), qPrintable(bench::angka(JumlahPembelian)));
    // Flushed so the line shows before the long fill starts, even when the output goes to a pipe.
    std::fflush(stdout);
    bench::Database base;
    // Must be the name seeded in MASTERUSER, and both this and the fixed clock are set before the
    // entry window opens.
    ModVariableGlobal::strNamaUser = Operator;
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    // A second connection to the file the program has open; the fill and the floor's statements go
    // through it.
    auto lantai = std::make_unique<bench::Mentah>(base.path());
    isiData(*lantai);

    BbBeliBack::Show();
    BbBeli *beli = BbBeli::Get();
    QCoreApplication::processEvents();

    // The live lookup: the code typed key by key; the last key is timed.
    auto ketik = [&](const QString &kode) {
        // All keys but the last are typed before the clock starts. The key event is handled within
        // keyClick, so when it returns the boxes must be filled; an empty name means the lookup
        // failed, and the run stops with exit code 3, apart from the 1 of a missed target.
        beli->TxtKode->setFocus();
        beli->TxtKode->clear();
        QTest::keyClicks(beli->TxtKode, kode.chopped(1));
        QElapsedTimer t;
        t.start();
        QTest::keyClick(beli->TxtKode, kode.back().toLatin1());
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (beli->TxtNama->text().isEmpty()) {
            std::fprintf(stderr, "benchmark check failed: %s was not found\n", qPrintable(kode));
            std::exit(3);
        }
        return ms;
    };
    {
        // One untimed lookup first, then a whole code set at once, so the record holds a single
        // change of the box and not one per key. The program's statements are copied out before
        // the floor starts its own record.
        ketik(kodeBarang(n / 2));
        bench::Rekaman rekam;
        beli->TxtKode->setText(kodeBarang(n / 2 + 1));
        const QStringList program = rekam.pernyataan();
        bench::Rekaman rekamLantai(lantai->handle());
        lantaiCari(*lantai, kodeBarang(n / 2 + 2));
        bench::samaPernyataan(QStringLiteral("lookup"), program, rekamLantai.pernyataan());
    }
    std::vector<double> cari;
    bench::DuaLantai cariLantai;
    // The step of 499 gives 200 different codes, as 199 * 499 + 7 = 99308 stays below 100,000. The
    // floor takes the neighbouring item (506 and 507 in round 1), so neither side looks up the row
    // the other has just read.
    for (int i = 0; i < 200; ++i) {
        cari.push_back(ketik(kodeBarang((i * 499 + 7) % n)));
        cariLantai.ukur([&] { lantaiCari(*lantai, kodeBarang((i * 499 + 8) % n)); });
    }
    tabel.isi(tCari, n, bench::median(cari));
    tabel.isiLantai(tCariLantai, n, cariLantai);

    // The save, against the floor: one of each first, then a pair compares their statements.
    int nomor = 0;
    // Both prefixes share one counter, so no invoice number comes twice: the calls below give P-1,
    // L-2, P-3, L-4 and so on.
    auto faktur = [&nomor](const char *awal) { return QStringLiteral("%1-%2").arg(QLatin1String(awal)).arg(++nomor); };
    PembelianKasir::simpan(pembelian50(faktur("P"), 1), Operator);
    lantaiSimpan(*lantai, pembelian50(faktur("L"), 2));
    {
        const DataPembelian p = pembelian50(faktur("P"), 3);
        bench::Rekaman rekam;
        PembelianKasir::simpan(p, Operator);
        const QStringList program = rekam.pernyataan();
        // The same lines as the program's purchase, under another invoice number, since that one
        // is now stored.
        DataPembelian q = pembelian50(faktur("L"), 3);
        bench::Rekaman rekamLantai(lantai->handle());
        lantaiSimpan(*lantai, q);
        bench::samaPernyataan(QStringLiteral("save"), program, rekamLantai.pernyataan());
        if (qEnvironmentVariableIsSet("BENCH_PERNYATAAN"))
            for (const QString &s : program)
                std::printf("    program: %s\n", qPrintable(s));
    }
    std::vector<double> simpan;
    bench::DuaLantai simpanLantai;
    for (int i = 0; i < 31; ++i) {
        const DataPembelian p = pembelian50(faktur("P"), 100 + i);
        // An invoice can be saved only once, so each call of the function given to ukur needs a
        // purchase of its own. Two are prepared, which means it may be called at most twice per
        // round. All three are built before the clock starts.
        const DataPembelian q[] = {pembelian50(faktur("L"), 100 + i), pembelian50(faktur("L"), 100 + i)};
        QElapsedTimer t;
        t.start();
        PembelianKasir::simpan(p, Operator);
        simpan.push_back(double(t.nsecsElapsed()) / 1e6);
        int k = 0;
        simpanLantai.ukur([&] { lantaiSimpan(*lantai, q[k++]); });
    }
    tabel.isi(tSimpan, n, bench::median(simpan));
    tabel.isiLantai(tSimpanLantai, n, simpanLantai);

    // The item picker: a search to its painted list, warm and right after a save.
    beli->TampilkanPencarianBarang();
    BbBeliBarang *pemilih = BbBeliBarang::Get();
    // A fixed size keeps the painted area, and so the cost of painting, the same from run to run.
    pemilih->resize(900, 480);
    QCoreApplication::processEvents();
    bench::PenghitungLukis lukis;
    pemilih->LV1->viewport()->installEventFilter(&lukis);
    auto carilah = [&](const QString &teks) { return bench::cariSampaiTerlukis(pemilih->TxtCari, lukis, teks); };
    const QStringList istilah = bench::istilahCariBarang();
    // An untimed first search, so that the 25 timed ones below run warm.
    carilah(istilah.first());
    std::vector<double> pilih, pilihUbah;
    for (int i = 0; i < 25; ++i)
        pilih.push_back(carilah(istilah.at(i % istilah.size())));
    // Only the search is timed. The save before it changes 50 items, so the search has to deal
    // with those changes first.
    for (int i = 0; i < 9; ++i) {
        PembelianKasir::simpan(pembelian50(faktur("P"), 500 + i), Operator);
        pilihUbah.push_back(carilah(istilah.at(i % istilah.size())));
    }
    bench::DuaLantai pilihLantai;
    // The same terms in the same order as the warm searches, so the two medians cover the same
    // work.
    for (int i = 0; i < 25; ++i) {
        const QString teks = istilah.at(i % istilah.size());
        pilihLantai.ukur([&] { bench::lantaiCariBarang(*lantai, teks, 50); });
    }
    tabel.isi(tPemilih, n, bench::median(pilih));
    tabel.isi(tPemilihUbah, n, bench::median(pilihUbah));
    tabel.isiLantai(tPemilihLantai, n, pilihLantai);
    tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));
    pemilih->LV1->viewport()->removeEventFilter(&lukis);

    BbBeliBarang::Unload();
    beli->tampilkan(PembelianBaru::buat(Tanggal::sekarang()));
    BbBeli::Unload();
    BbBeliBack::Unload();
    // No event loop runs in this program, so deferred deletions would stay in the queue. Sending
    // them by hand destroys the unloaded windows while the database is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closes the floor's connection while base, and with it the file, still exists.
    lantai.reset();

    tabel.target(tCari, n, 5, QStringLiteral("live lookup < 5 ms"));
    tabel.target(tPemilih, n, 50, QStringLiteral("item picker search < 50 ms"));
    tabel.target(tPemilihUbah, n, 50, QStringLiteral("item picker search right after a save < 50 ms"));
    tabel.targetRasio(tSimpan, tSimpanLantai, n, 3, QStringLiteral("50-line save / raw C transaction <= 3"));
    // The exit code is 0 when no target failed and 1 otherwise, so a script can act on it.
    return tabel.cetak() == 0 ? 0 : 1;
}
