// The till at 10,000, 100,000 and (with --1m) 1,000,000 items, with ten stock movements per item
// (at most 1,000,000) and one sale of two lines per item (at most 100,000):
// - a scan as the cashier makes it: the code typed into the code box key by key (each key looks
//   the item up), Enter, and the cart list painted, on a till shown offscreen;
// - saving a 20-line cash sale;
// - one tick of the live recalculation with 200 cart lines.
// The scan and the save are timed beside the raw floor: SQLite's C interface on the same file, in
// the same process, running the same statements with the same synchronous setting, prepared once.
// Before timing, the floor's statements are compared with a record of the program's.
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"
#include "till/CcJual.h"
#include "till/HitungJual.h"
#include "till/Keranjang.h"
#include "till/PenjualanKasir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <vector>

namespace {

using EnkripsiNamaBarang::Enkripsi;

QString kodeBarang(int i)
{
    return QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
}

void isiData(bench::Mentah &m, int jumlahBarang)
{
    const int gerak = std::min(10 * jumlahBarang, 1000000);
    const int jual = std::min(jumlahBarang, 100000);
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < jumlahBarang; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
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
            .bind("2.5")
            .bind("1000000")
            .step();
    }
    for (int i = 0; i < gerak; ++i) {
        m.sql("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, StokBaru, "
              "Operator, Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(QStringLiteral("PJL20230101-%1-KAS-120000").arg(i % 10000, 4, 10, QLatin1Char('0')))
            .bind("2023-01-01 00:00:00")
            .bind("2023-01-01 12:00:00")
            .bind(kodeBarang(i % jumlahBarang))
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
    for (int i = 0; i < jual; ++i) {
        const QString faktur = QStringLiteral("PJL20230101-%1-KAS-%2").arg(i % 10000, 4, 10, QLatin1Char('0')).arg(i);
        m.sql("INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, Operator, SubTotal, GrandTotal) "
              "VALUES (?, ?, ?, ?, ?, ?)")
            .bind(faktur)
            .bind("2023-01-01 00:00:00")
            .bind("TUNAI")
            .bind("kasir")
            .bind("3000")
            .bind("3000")
            .step();
        for (int k = 0; k < 2; ++k)
            m.sql("INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, HargaJual, Total, Operator) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                .bind(faktur)
                .bind("2023-01-01 00:00:00")
                .bind(kodeBarang((i * 2 + k) % jumlahBarang))
                .bind("Barang")
                .bind("1")
                .bind("1500")
                .bind("1500")
                .bind("kasir")
                .step();
    }
    m.sql("INSERT INTO MASTERPELANGGAN (Kode, Nama) VALUES (?, ?)").bind("PLG0000001").bind("Budi Santoso").step();
    // The cashier, with the right to sell.
    m.sql("INSERT INTO MASTERUSER (Nama, penjualanA) VALUES (?, ?)").bind("kasir").bind("True").step();
    m.exec("COMMIT");
}

// A 20-line cash sale as the till holds it at the save.
DataPenjualan penjualan20(int jumlahBarang)
{
    DataPenjualan d;
    d.tanggal = Tanggal::sekarang().date();
    d.tunaiKredit = QStringLiteral("TUNAI");
    d.hari = QStringLiteral("0");
    d.pelangganKode = QStringLiteral("PLG0000001");
    d.pelangganNama = QStringLiteral("Budi Santoso");
    for (int i = 0; i < 20; ++i) {
        d.baris.append({kodeBarang((i * 4001) % jumlahBarang), QStringLiteral("Barang"), QStringLiteral("2"),
                        QStringLiteral("PCS"), QStringLiteral("2000"), QStringLiteral("1500"), QStringLiteral("37.5"),
                        QStringLiteral("1463"), QStringLiteral("2926"), QStringLiteral("925"), QString(),
                        QStringLiteral("462.5")});
    }
    d.subTotal = QStringLiteral("58520");
    d.pembulatan = QStringLiteral("0");
    d.diskonRp = QStringLiteral("0");
    d.grandTotal = QStringLiteral("58520");
    d.totalHargaBeli = QStringLiteral("40000");
    d.totalLaba = QStringLiteral("18500");
    d.tunai = QStringLiteral("60000");
    d.kembali = QStringLiteral("1480");
    d.namaOperator = QStringLiteral("kasir");
    return d;
}

// The floor of a scan: the lookup the code box makes at each key while the code is typed, and
// the lookup of Enter (which the stock check and the line go on from), the cart write, whose
// line the list then shows: the write read back, the other copies' commits and the cart's line
// count, which tell that nothing else changed the cart. A lookup is one statement: the item
// stored under the code, else the first codes from the code and a blank and from a blank (which
// tell that no item is stored with blanks around the code).
void lantaiScan(bench::Mentah &m, const QString &kode, int nomor)
{
    const QString blank = Enkripsi(QStringLiteral(" "));
    auto cari = [&](const QString &k) {
        bench::Mentah::Pernyataan &q = m.sql(
            "SELECT Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, "
            "Expired, Lokasi, DiskonPersen, BarangJasa, 0 FROM (SELECT Kode, Nama, Kategori, Satuan, HargaBeli, "
            "HargaJual, Jumlah, SuplierKode, SuplierNama, StokMin, Expired, Lokasi, DiskonPersen, BarangJasa FROM "
            "MASTERBARANG WHERE Kode = ? LIMIT 1) UNION ALL SELECT Kode, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, 1 FROM (SELECT Kode FROM MASTERBARANG WHERE Kode >= ? ORDER BY Kode LIMIT 1) "
            "UNION ALL SELECT Kode, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2 FROM "
            "(SELECT Kode FROM MASTERBARANG WHERE Kode >= ? ORDER BY Kode LIMIT 1)");
        q.bind(Enkripsi(k)).bind(Enkripsi(k + u' ')).bind(blank);
        while (q.step()) {
            if (q.integer(14) == 0) {
                for (int c = 0; c < 14; ++c)
                    q.ambil(c);
                break;
            }
            q.ambil(0);
        }
        q.reset();
    };
    for (qsizetype i = 1; i <= kode.size(); ++i)
        cari(kode.left(i));
    cari(kode); // Enter
    // The cart is scratch data: its commit does not wait for the disk.
    bench::Mentah::Pernyataan &sinkron = m.sql("PRAGMA synchronous");
    sinkron.step();
    const QByteArray kembali = "PRAGMA synchronous=" + QByteArray::number(sinkron.integer(0));
    sinkron.reset();
    m.exec("PRAGMA synchronous=NORMAL");
    m.exec("BEGIN IMMEDIATE");
    bench::Mentah::Pernyataan &ada =
        m.sql("SELECT a, b, c, d, e, f, g, h, i, j, k, l, Waktu, rowid FROM TempKasir WHERE a = ? COLLATE BINARY AND "
              "Operator = ? ORDER BY rowid LIMIT 1");
    ada.bind(kode).bind("lantai");
    const bool sudahAda = ada.step();
    ada.reset();
    if (!sudahAda) {
        const QString waktu = QStringLiteral("2023-08-24 14:05:%1").arg(nomor % 60, 2, 10, QLatin1Char('0'));
        m.sql("INSERT INTO TempKasir (a,b,c,d,e,f,g,h,i,j,k,l,Waktu,Operator) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
            .bind(kode).bind("Barang nomor").bind("1").bind("PCS").bind("1000").bind("1500").bind("37.5")
            .bind("1462.5").bind("1462.5").bind("462.5").bind("").bind("462.5").bind(waktu).bind("lantai")
            .step();
    }
    bench::Mentah::Pernyataan &lagi = m.sql("SELECT a, b, c, d, e, f, g, h, i, j, k, l, Waktu, rowid FROM TempKasir "
                                            "WHERE a = ? COLLATE BINARY AND Operator = ? ORDER BY rowid LIMIT 1");
    lagi.bind(kode).bind("lantai");
    if (lagi.step())
        for (int c = 0; c < 14; ++c)
            lagi.ambil(c);
    lagi.reset();
    m.exec("COMMIT");
    m.exec(kembali.constData());
    bench::Mentah::Pernyataan &versi = m.sql("PRAGMA data_version");
    versi.step();
    versi.reset();
    bench::Mentah::Pernyataan &jumlah = m.sql("SELECT count(*) FROM TempKasir WHERE Operator = ?");
    jumlah.bind("lantai");
    jumlah.step();
    jumlah.reset();
    // The shop's rounding unit, read when the subtotal changes.
    bench::Mentah::Pernyataan &bulat =
        m.sql("SELECT Nilai01,Nilai02,Nilai03,Nilai04,Nilai05,Nilai06,Nilai07,Nilai08,Nilai09,Nilai10,Nilai11,Nilai12,"
              "Nilai13,Nilai14,Nilai15,Nilai16,Nilai17,Nilai18,Nilai19,Nilai20 FROM Pengaturan WHERE Jenis = ? ORDER "
              "BY rowid LIMIT 1");
    bulat.bind("PembulatanPenjualan");
    bulat.step();
    bulat.reset();
}

// The floor of the save: the same reads and writes as the program's save, in one transaction.
void lantaiSimpan(bench::Mentah &m, const DataPenjualan &d, int nomor)
{
    const QString hari = QStringLiteral("2023-08-24 00:00:00");
    const QString faktur = QStringLiteral("PJL20230824-%1-KAS-140533").arg(nomor, 4, 10, QLatin1Char('0'));
    // The right to sell, checked by the save.
    bench::Mentah::Pernyataan &hak = m.sql("SELECT penjualanA FROM MASTERUSER WHERE Nama = ?");
    hak.bind(d.namaOperator);
    if (!hak.step() || hak.text(0) != QLatin1String("True"))
        std::exit(4);
    hak.reset();
    m.exec("BEGIN IMMEDIATE");
    bench::Mentah::Pernyataan &no =
        m.sql("SELECT rowid, Nilai FROM FakturPenjualan WHERE Tanggal = ? ORDER BY rowid LIMIT 1");
    no.bind(hari);
    if (no.step()) {
        const qint64 id = no.integer(0);
        const QString nilai = QString::number(no.text(1).toLongLong() + 1);
        no.reset();
        m.sql("UPDATE FakturPenjualan SET Nilai=? WHERE rowid = ?").bind(nilai).bind(id).step();
    } else {
        no.reset();
        m.sql("INSERT INTO FakturPenjualan (Tanggal,Nilai) VALUES (?,?)").bind(hari).bind("1").step();
    }
    for (const BarisKeranjang &b : d.baris) {
        // The line's code found as stored (the blanks rule looks for the exact code first).
        bench::Mentah::Pernyataan &kunci = m.sql("SELECT 1 FROM MASTERBARANG WHERE Kode = ? LIMIT 1");
        kunci.bind(Enkripsi(b.kode));
        kunci.step();
        kunci.reset();
        bench::Mentah::Pernyataan &stok = m.sql("SELECT rowid, Jumlah FROM MASTERBARANG WHERE Kode = ? LIMIT 1");
        stok.bind(Enkripsi(b.kode));
        if (!stok.step()) {
            stok.reset();
            continue;
        }
        const qint64 id = stok.integer(0);
        const double lama = stok.text(1).toDouble();
        stok.reset();
        const QString baru = QString::number(lama - 2);
        m.sql("UPDATE MASTERBARANG SET Jumlah=? WHERE rowid = ?").bind(baru).bind(id).step();
        m.sql("INSERT INTO KeluarMasuk (Faktur,Tanggal,Waktu,Kode,Nama,Masuk,Keluar,StokLama,StokBaru,Operator,Status,"
              "Keterangan) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
            .bind(faktur).bind(hari).bind(QStringLiteral("2023-08-24 14:05:33")).bind(b.kode).bind(b.nama).bind("0")
            .bind(b.jumlah).bind(QString::number(lama)).bind(baru).bind(d.namaOperator).bind("Keluar").bind("Penjualan")
            .step();
    }
    bench::Mentah::Pernyataan &p = m.sql(
        "SELECT rowid,RatingTransaksi,RatingAkumulasi FROM MASTERPELANGGAN WHERE Kode = ? ORDER BY rowid LIMIT 1");
    p.bind(d.pelangganKode);
    if (p.step()) {
        const qint64 id = p.integer(0);
        const QString rt = QString::number(p.text(1).toLongLong() + 1);
        const QString ra = QString::number(p.text(2).toDouble() + 58520);
        p.reset();
        m.sql("UPDATE MASTERPELANGGAN SET RatingTransaksi=?,RatingAkumulasi=? WHERE rowid = ?").bind(rt).bind(ra).bind(id).step();
    }
    {
        bench::Mentah::Pernyataan &k = m.sql(
            "INSERT INTO PenjualanGlobal (Faktur,Tanggal,TunaiKredit,nHari,JatuhTempo,PelangganKode,PelangganNama,"
            "PelangganAlamat,PelangganTelpon,DokterKode,DokterNama,DokterAlamat,DokterTelpon,SalesKode,SalesNama,"
            "SalesAlamat,SalesTelpon,Operator,SubTotal,Pembulatan,DiskonRp,GrandTotal,HPP,Laba,Tunai,kembali) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        k.bind(faktur).bind(hari).bind(d.tunaiKredit).bind(d.hari).bind(hari).bind(d.pelangganKode).bind(d.pelangganNama);
        for (int i = 0; i < 10; ++i)
            k.bind("");
        k.bind(d.namaOperator).bind(d.subTotal).bind(d.pembulatan).bind(d.diskonRp).bind(d.grandTotal)
            .bind(d.totalHargaBeli).bind(d.totalLaba).bind(d.tunai).bind(d.kembali).step();
    }
    for (const BarisKeranjang &b : d.baris) {
        bench::Mentah::Pernyataan &r = m.sql(
            "INSERT INTO PenjualanDetail (Faktur,Tanggal,Kode,Nama,Jumlah,Satuan,HargaBeli,HargaJual,Diskon,HargaBersih,"
            "Total,Laba,Level,LabaPerUnit,Operator,TunaiKredit,PelangganKode,PelangganNama,PelangganAlamat,"
            "PelangganTelpon,DokterKode,DokterNama,DokterAlamat,DokterTelpon,SalesKode,SalesNama,SalesAlamat,"
            "SalesTelpon) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        r.bind(faktur).bind(hari).bind(b.kode).bind(b.nama).bind(b.jumlah).bind(b.satuan).bind(b.hargaBeli)
            .bind(b.hargaJual).bind(b.diskon).bind(b.hargaBersih).bind(b.total).bind(b.laba).bind(b.level)
            .bind(b.labaPerUnit).bind(d.namaOperator).bind(d.tunaiKredit).bind(d.pelangganKode).bind(d.pelangganNama);
        for (int i = 0; i < 10; ++i)
            r.bind("");
        r.step();
    }
    m.sql("INSERT INTO Kas (Faktur,Tanggal,Kategori,Pemasukan,Pengeluaran,Keterangan,Operator,Status,"
          "PemasukanPengeluaran) VALUES (?,?,?,?,?,?,?,?,?)")
        .bind(faktur).bind(hari).bind("Penjualan").bind(d.grandTotal).bind("0").bind(faktur).bind(d.namaOperator)
        .bind("Pemasukan").bind("Pemasukan").step();
    for (const BarisKeranjang &b : d.baris)
        m.sql("INSERT INTO RatingBarang (Kode,Nama,Tanggal,Rating1,Rating2) VALUES (?,?,?,?,?)")
            .bind(b.kode).bind(b.nama).bind(hari).bind("1").bind(b.jumlah).step();
    m.sql("DELETE FROM TempKasir WHERE Operator = ?").bind(d.namaOperator).step();
    m.exec("COMMIT");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = bench::ukuran(argc, argv);
    bench::TabelTumbuh tabel(QStringLiteral("The till (median ms)"), sizes);
    const QString tScan = QStringLiteral("scan: code typed key by key, Enter, cart list painted");
    const QString tScanLantai = QStringLiteral("  raw SQLite: the same statements");
    const QString tEnter = QStringLiteral("  of which Enter until the cart list is painted");
    const QString tScanSegera = QStringLiteral("scan right after the till opened (index still read ahead)");
    const QString tSimpan = QStringLiteral("save of a 20-line cash sale");
    const QString tSimpanLantai = QStringLiteral("  raw SQLite: the same statements in one transaction");
    const QString tSimpanRasio = QStringLiteral("  save / raw SQLite (bytes), median of the pairs");
    const QString tSimpanNormal = QStringLiteral("save of a 20-line cash sale, commit not synced (both)");
    const QString tSimpanNormalLantai = QStringLiteral("  raw SQLite: the same, commit not synced");
    const QString tSimpanNormalRasio = QStringLiteral("  save / raw SQLite (bytes), median of the pairs ");
    const QString tTick = QStringLiteral("one recalculation tick with 200 cart lines");
    const QString tMemori = QStringLiteral("peak memory of the process so far");

    for (const int n : sizes) {
        std::printf("-- %s items\n", qPrintable(bench::angka(n)));
        std::fflush(stdout);
        bench::Database base;
        ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
        auto lantai = std::make_unique<bench::Mentah>(base.path());
        isiData(*lantai, n);

        CcJual *till = CcJual::Load();
        till->resize(1280, 800);
        till->show();
        till->activateWindow();
        QCoreApplication::processEvents();
        // The cashier scans once the till has settled: the item search index it reads ahead
        // as it opens, and the file's blocks of it written after, are done.
        IndeksCariBarang::lupakan();
        bench::PenghitungLukis lukis;
        till->LV1->viewport()->installEventFilter(&lukis);

        auto scan = [&](const QString &kode, double *enterMs) {
            till->TxtKode->setFocus();
            QTest::keyClicks(till->TxtKode, kode);
            const int sebelum = lukis.jumlah;
            QElapsedTimer t;
            t.start();
            QTest::keyClick(till->TxtKode, Qt::Key_Return);
            QElapsedTimer batas;
            batas.start();
            while (lukis.jumlah == sebelum && batas.elapsed() < 1000)
                QCoreApplication::processEvents();
            if (enterMs)
                *enterMs = double(t.nsecsElapsed()) / 1e6;
        };

        // The statements of one scan, the program's and the floor's: the second of a sale, as
        // most are (the first fills the list from the cart).
        {
            scan(kodeBarang(n / 2 + 2), nullptr);
            QStringList program;
            {
                bench::Rekaman rekam;
                scan(kodeBarang(n / 2), nullptr);
                program = rekam.pernyataan();
            }
            lantaiScan(*lantai, kodeBarang(n / 2 + 3), 0);
            bench::Rekaman rekamLantai(lantai->handle());
            lantaiScan(*lantai, kodeBarang(n / 2 + 1), 0);
            bench::samaPernyataan(QStringLiteral("scan"), program, rekamLantai.pernyataan());
            if (qEnvironmentVariableIsSet("BENCH_PERNYATAAN"))
                for (const QString &s : program)
                    std::printf("    program: %s\n", qPrintable(s));
            till->AturTransaksiBaru();
            lantai->sql("DELETE FROM TempKasir WHERE Operator = ?").bind("lantai").step();
        }

        // One sale not counted (the till's first paints), then 10 sales of 20 scans each, each
        // sale's scans followed by the floor's. The floor is another connection: to the till its
        // writes are another copy's commits, so the first scan of each sale reads the whole cart.
        for (int i = 0; i < 20; ++i)
            scan(kodeBarang((i * 53 + 11) % n), nullptr);
        for (int i = 0; i < 20; ++i)
            lantaiScan(*lantai, kodeBarang((i * 53 + 12) % n), i);
        till->AturTransaksiBaru();
        lantai->sql("DELETE FROM TempKasir WHERE Operator = ?").bind("lantai").step();
        std::vector<double> kita, enter;
        bench::DuaLantai dasar;
        for (int jual = 0; jual < 10; ++jual) {
            for (int i = 0; i < 20; ++i) {
                const QString kode = kodeBarang((jual * 997 + i * 31) % n);
                double e = 0;
                QElapsedTimer t;
                t.start();
                scan(kode, &e);
                kita.push_back(double(t.nsecsElapsed()) / 1e6);
                enter.push_back(e);
            }
            // The floor's sale once reading texts, once the bytes, each into an empty cart.
            for (int i = 0; i < 40; ++i) {
                if (i == 20)
                    lantai->sql("DELETE FROM TempKasir WHERE Operator = ?").bind("lantai").step();
                bench::Mentah::aturBacaan(i < 20 ? bench::Mentah::Bacaan::Teks : bench::Mentah::Bacaan::Bytes);
                QElapsedTimer t;
                t.start();
                lantaiScan(*lantai, kodeBarang((jual * 997 + i % 20 * 31 + 7) % n), i % 20);
                dasar.tambah(double(t.nsecsElapsed()) / 1e6);
            }
            bench::Mentah::aturBacaan(bench::Mentah::Bacaan::Teks);
            if (till->LV1->itemCount() != 20) {
                std::fprintf(stderr, "benchmark check failed: 20 scans make 20 cart lines (%d)\n", till->LV1->itemCount());
                return 3;
            }
            till->AturTransaksiBaru();
            lantai->sql("DELETE FROM TempKasir WHERE Operator = ?").bind("lantai").step();
        }
        tabel.isi(tScan, n, bench::median(kita));
        tabel.isi(tEnter, n, bench::median(enter));
        tabel.isiLantai(tScanLantai, n, dasar);

        // A cashier who scans at once: the first five scans right after the till opened, while
        // it still reads the item index ahead on a connection of its own.
        {
            std::vector<double> segera;
            for (int r = 0; r < 11; ++r) {
                till->LV1->viewport()->removeEventFilter(&lukis);
                till->AturTransaksiBaru();
                CcJual::Unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                IndeksCariBarang::lupakan();
                till = CcJual::Load();
                till->resize(1280, 800);
                till->show();
                till->activateWindow();
                QCoreApplication::processEvents();
                till->LV1->viewport()->installEventFilter(&lukis);
                for (int i = 0; i < 5; ++i) {
                    QElapsedTimer t;
                    t.start();
                    scan(kodeBarang((r * 613 + i * 37) % n), nullptr);
                    segera.push_back(double(t.nsecsElapsed()) / 1e6);
                }
            }
            tabel.isi(tScanSegera, n, bench::median(segera));
            IndeksCariBarang::lupakan();
            till->AturTransaksiBaru();
        }

        // The save, against the floor; after one save of each (the day's counter row is then
        // there for both), a pair compares their statements.
        const DataPenjualan d = penjualan20(n);
        PenjualanKasir::simpan(d);
        lantaiSimpan(*lantai, d, 1);
        {
            bench::Rekaman rekam;
            PenjualanKasir::simpan(d);
            const QStringList program = rekam.pernyataan();
            bench::Rekaman rekamLantai(lantai->handle());
            lantaiSimpan(*lantai, d, 1);
            bench::samaPernyataan(QStringLiteral("save"), program, rekamLantai.pernyataan());
        }
        // 41 saves of each in turns; the figures, and the ratio pair by pair (the disk's wait
        // varies from one commit to the next).
        int nomorLantai = 2;
        auto ukurSimpan = [&](const QString &baris, const QString &barisLantai, const QString &barisRasio) {
            std::vector<double> simpan, rasio;
            bench::DuaLantai simpanLantai;
            for (int i = 0; i < 41; ++i) {
                QElapsedTimer t;
                t.start();
                PenjualanKasir::simpan(d);
                simpan.push_back(double(t.nsecsElapsed()) / 1e6);
                simpanLantai.ukur([&] { lantaiSimpan(*lantai, d, nomorLantai++); });
                rasio.push_back(simpan.back() / simpanLantai.bytes().back());
            }
            tabel.isi(baris, n, bench::median(simpan));
            tabel.isiLantai(barisLantai, n, simpanLantai);
            tabel.isi(barisRasio, n, bench::median(rasio), QStringLiteral("x"));
        };
        ukurSimpan(tSimpan, tSimpanLantai, tSimpanRasio);
        // The same with commits that do not wait for the disk on both connections: what the save
        // spends beyond SQLite, which the disk's wait above hides.
        const int sinkron = db::scalar(QStringLiteral("PRAGMA synchronous")).toInt();
        db::execute(QStringLiteral("PRAGMA synchronous=NORMAL"));
        lantai->exec("PRAGMA synchronous=NORMAL");
        ukurSimpan(tSimpanNormal, tSimpanNormalLantai, tSimpanNormalRasio);
        db::execute(QStringLiteral("PRAGMA synchronous=") + QString::number(sinkron));
        lantai->exec(QByteArray("PRAGMA synchronous=" + QByteArray::number(sinkron)).constData());

        // One tick of the live recalculation with 200 cart lines.
        QList<QStringList> sel;
        for (int i = 0; i < 200; ++i)
            sel.append(BarisKeranjang{kodeBarang(i), QStringLiteral("Barang"), QStringLiteral("3"), QStringLiteral("PCS"),
                                      QStringLiteral("3000"), QStringLiteral("1500"), QStringLiteral("37.5"),
                                      QStringLiteral("1463"), QStringLiteral("4389"), QStringLiteral("1387.5"),
                                      QString(), QStringLiteral("462.5")}
                           .sel(i + 1));
        till->LV1->setRows(sel);
        till->TxtTunai->setText(QStringLiteral("1000000"));
        tabel.isi(tTick, n, bench::medianMs(2001, [&] { till->AturHitungan(); }));
        tabel.isi(tMemori, n, bench::puncakMemoriMiB(), QStringLiteral("MiB"));

        till->LV1->viewport()->removeEventFilter(&lukis);
        till->LV1->setRows({});
        till->AturTransaksiBaru();
        CcJual::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lantai.reset();
    }
    for (int n : sizes) {
        tabel.target(tScan, n, 2, QStringLiteral("at %1 items, scan to the painted cart line < 2 ms").arg(bench::angka(n)));
        tabel.target(tScanSegera, n, 3,
                     QStringLiteral("at %1 items, scan right after the till opened < 3 ms").arg(bench::angka(n)));
        tabel.target(tSimpanRasio, n, 2, QStringLiteral("at %1 items, 20-line save / raw C transaction").arg(bench::angka(n)),
                     true);
        tabel.target(tSimpanNormalRasio, n, 2,
                     QStringLiteral("at %1 items, the same with commits not synced").arg(bench::angka(n)), true);
        tabel.target(tTick, n, 1, QStringLiteral("at %1 items, recalculation tick < 1 ms").arg(bench::angka(n)));
    }
    tabel.cetak();
    if (!sizes.contains(1000000))
        std::printf("(run with --1m for 1,000,000 items)\n");
    return 0;
}
