// Start-up to the painted main window, against a bare Qt Widgets window, each a process of its
// own started and ended the same way, in turns. The floor is a binary that links Qt Widgets alone
// (bench_startup_bare); the program's start-up runs in a binary linked as the program is
// (bench_startup_program): database.ini, the shared connection, the login window's loading with
// the schema pass, the first run's main window with its ribbon and home page, on a database of
// 100,000 items (1,000,000 with --1m) and a million stock movements. Each child reports the moment
// its window was first painted, its peak memory and the shared objects it had loaded; the parent
// times the process from its start to that report.
//   bench_startup [--1m] [--runs N]
#include "common/EnkripsiNamaBarang.h"
#include "db/ModKoneksi.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int JumlahGerak = 1000000;

struct Hasil
{
    double prosesMs = 0;
    double lukisMs = 0;
    double memoriMiB = 0;
    int objek = 0;
};

bool jalankan(const QString &program, const QStringList &args, Hasil *h)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    // From the start of the process to its report of the painted window: what the user waits
    // for. The child's end (and whatever it started in the background) comes after.
    QByteArray baris;
    while (!baris.contains('\n') && p.waitForReadyRead(60000))
        baris += p.readAllStandardOutput();
    h->prosesMs = double(t.nsecsElapsed()) / 1e6;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    baris += p.readAllStandardOutput();
    return std::sscanf(baris.constData(), "painted %lf ms, peak %lf MiB, objects %d", &h->lukisMs, &h->memoriMiB,
                       &h->objek)
           == 3;
}

void isiData(const QString &path, int barang)
{
    bench::Mentah m(path);
    m.exec("BEGIN IMMEDIATE");
    for (int i = 0; i < barang; ++i) {
        const QString kode = QStringLiteral("BRG%1").arg(i, 7, 10, QLatin1Char('0'));
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
        m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Satuan, HargaJual, Jumlah) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(EnkripsiNamaBarang::Enkripsi(kode))
            .bind(EnkripsiNamaBarang::Enkripsi(kode.toLower()))
            .bind(EnkripsiNamaBarang::Enkripsi(nama))
            .bind(EnkripsiNamaBarang::Enkripsi(nama.toLower()))
            .bind("B")
            .bind("PCS")
            .bind("1500")
            .bind("10")
            .step();
    }
    // The movements the till's sales leave, in one statement: the start-up reads none of them,
    // they give the file its size.
    const QByteArray gerak = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                             + QByteArray::number(JumlahGerak - 1)
                             + ") INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, "
                               "StokBaru, Operator, Status, Keterangan) "
                               "SELECT printf('PJL20230101-%04d-KAS-120000', i % 10000), '2023-01-01 00:00:00', "
                               "'2023-01-01 12:00:00', printf('BRG%07d', i % "
                             + QByteArray::number(barang)
                             + "), 'Barang', '0', '1', '10', '9', 'kasir', 'Keluar', 'Penjualan' FROM n";
    m.exec(gerak.constData());
    bench::Mentah::Pernyataan &hitung = m.sql("SELECT count(*) FROM KeluarMasuk");
    bench::periksa(hitung.step() && hitung.integer(0) == JumlahGerak, "the movements are written");
    hitung.reset();
    m.exec("COMMIT");
    m.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

double minimum(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int runs = 11;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    const int barang = bench::ukuran(argc, argv).contains(1000000) ? 1000000 : 100000;

    QApplication app(argc, argv);
    // The database the program starts on: the schema built, the items and the movements, no
    // operator yet (the first run opens the main window without a login).
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("toko.db"));
    {
        bench::Database base;
        isiData(base.path(), barang);
        ModKoneksi::TutupKoneksi();
        QFile::copy(base.path(), path);
    }
    QFile ini(QDir(folder.path()).filePath(QStringLiteral("database.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write(QFile::encodeName(path) + "\r\n");
    ini.close();

    const QDir bin(QCoreApplication::applicationDirPath());
    const QString polos = bin.filePath(QStringLiteral("bench_startup_bare"));
    const QString program = bin.filePath(QStringLiteral("bench_startup_program"));
    const QStringList args{folder.path()};
    Hasil h;
    // One start of each first, not counted (the files come into the machine's cache).
    if (!jalankan(polos, {}, &h) || !jalankan(program, args, &h)) {
        std::fprintf(stderr, "a start did not reach its painted window\n");
        return 3;
    }
    std::vector<double> pProses, pLukis, kProses, kLukis, rasio, pMem, kMem;
    int pObjek = 0, kObjek = 0;
    for (int i = 0; i < runs; ++i) {
        Hasil a, b;
        if (!jalankan(polos, {}, &a) || !jalankan(program, args, &b)) {
            std::fprintf(stderr, "a start did not reach its painted window\n");
            return 3;
        }
        pProses.push_back(a.prosesMs);
        pLukis.push_back(a.lukisMs);
        pMem.push_back(a.memoriMiB);
        kProses.push_back(b.prosesMs);
        kLukis.push_back(b.lukisMs);
        kMem.push_back(b.memoriMiB);
        rasio.push_back(b.prosesMs / a.prosesMs);
        pObjek = a.objek;
        kObjek = b.objek;
    }
    std::printf("\nStart-up to the painted main window, %s items and %s movements, %d runs each in turns\n",
                qPrintable(bench::angka(barang)), qPrintable(bench::angka(JumlahGerak)), runs);
    std::printf("%-52s %20s %14s %10s %8s\n", "", "process ms min / med", "to painted ms", "peak MiB", "objects");
    std::printf("%-52s %9.1f / %8.1f %14.1f %10.1f %8d\n", "floor: a bare Qt Widgets window (Qt Widgets alone)",
                minimum(pProses), bench::median(pProses), bench::median(pLukis), bench::median(pMem), pObjek);
    std::printf("%-52s %9.1f / %8.1f %14.1f %10.1f %8d\n", "the program: start-up, first run, main window",
                minimum(kProses), bench::median(kProses), bench::median(kLukis), bench::median(kMem), kObjek);
    const double r = bench::median(rasio);
    std::printf("\nTargets\n  %-8s start-up within 2.5 times a bare Qt Widgets window (process start to painted, "
                "median of pairs): %.2f x <= 2.5 x (fastest pair %.2f x)\n",
                r <= 2.5 ? "met" : "NOT MET", r, minimum(rasio));
    std::printf("  peak memory of the program's start-up: %.1f MiB (bare window %.1f MiB)\n", bench::median(kMem),
                bench::median(pMem));
    return 0;
}
