// The schema pass that runs at every login, on an up-to-date database of 100,000 items.
#include "db/Sql.h"
#include "db/Tabel.h"
#include "support/BenchSupport.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::Database base;
    {
        db::Transaksi trx;
        db::Query q(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Jumlah, HargaJual) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < 100000; ++i) {
            const QString code = QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0'));
            q.bind(code).bind(code.toLower()).bind(QString(QStringLiteral("Barang ") + code)).bind(QStringLiteral("barang"))
                .bind(QStringLiteral("10")).bind(QStringLiteral("1500"));
            q.run();
        }
        trx.commit();
    }
    const double ms = bench::medianMs(21, [] {
        Tabel::BuatTabel();
        Tabel::TambahKolom();
    });
    bench::report(QStringLiteral("schema pass on an up-to-date database (100,000 items)"), ms, QStringLiteral("ms"),
                  QStringLiteral("< 50 ms"));
    return 0;
}
