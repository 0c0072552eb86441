// The schema pass that runs at every login, on an up-to-date database of 10,000, 100,000 and
// (with --1m) 1,000,000 items, beside the raw floor: the statements the pass sent, recorded and
// run again through SQLite's C interface on the same file (they carry no bound values).
#include "common/EnkripsiNamaBarang.h"
#include "db/Tabel.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>
#include <cstdio>

// Seeds a fresh database for each size, brings the schema up to date, then times the pass beside a
// replay of the statements it sent. One raw connection writes the items and later runs the floor,
// so both figures come from the same file. The steps depend on their order: an untimed pass, a
// recorded pass, the timed passes, then the replay of the recording.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<int> sizes = bench::ukuran(argc, argv);
    bench::TabelTumbuh tabel(QStringLiteral("The schema pass at login (median ms)"), sizes);
    const QString tPass = QStringLiteral("schema pass on an up-to-date database");
    const QString tLantai = QStringLiteral("  raw SQLite: the same statements");
    for (const int n : sizes) {
        bench::Database base;
        bench::Mentah m(base.path());
        m.exec("BEGIN IMMEDIATE");
        for (int i = 0; i < n; ++i) {
            const QString code = QStringLiteral("BRG%1").arg(i, 7, 10, QLatin1Char('0'));
            m.sql("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Jumlah, HargaJual) VALUES (?, ?, ?, ?, ?, ?)")
                .bind(EnkripsiNamaBarang::Enkripsi(code))
                .bind(EnkripsiNamaBarang::Enkripsi(code.toLower()))
                .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("Barang ") + code))
                .bind(EnkripsiNamaBarang::Enkripsi(QStringLiteral("barang ") + code.toLower()))
                .bind("10")
                .bind("1500")
                .step();
        }
        m.exec("COMMIT");
        auto pass = [] {
            Tabel::BuatTabel();
            Tabel::TambahKolom();
        };
        // This untimed pass does whatever work the new database still needs, so that the recording
        // and the timings below see only a pass that finds the schema up to date.
        pass();
        QStringList pernyataan;
        {
            // The recorder lives only in this block, so the timed passes run without it; the list
            // is copied out before it goes.
            bench::Rekaman rekam;
            pass();
            pernyataan = rekam.pernyataan();
        }
        std::printf("-- %s items: the pass sends %lld statements\n", qPrintable(bench::angka(n)),
                    qlonglong(pernyataan.size()));
        tabel.isi(tPass, n, bench::medianMs(21, pass));
        tabel.isiLantai(tLantai, n, [&] { return bench::medianMs(21, [&] {
            for (const QString &s : std::as_const(pernyataan))
                m.sql(s).semua();
        }); });
    }
    // The limit is the same 50 ms at each size: the pass may not grow with the number of items.
    for (int n : sizes)
        tabel.target(tPass, n, 50, QStringLiteral("at %1 items, schema pass < 50 ms").arg(bench::angka(n)));
    tabel.cetak();
    return 0;
}
