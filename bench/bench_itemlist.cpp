// The item list on 100,000 items: the first fill of 100 rows, a search by the start of a code
// or a name, and a fill of all 100,000 rows, each through the list window's own path (the rows
// from DaftarBarang into the striped list).
#include "common/EnkripsiNamaBarang.h"
#include "db/Sql.h"
#include "masters/items/AaBarang.h"
#include "masters/items/DaftarBarang.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <cstdio>

namespace {

void isiBarang(int jumlah)
{
    using EnkripsiNamaBarang::Enkripsi;
    const QStringList kata = {QStringLiteral("Gula"),  QStringLiteral("Beras"), QStringLiteral("Kopi"),
                              QStringLiteral("Teh"),   QStringLiteral("Susu"),  QStringLiteral("Minyak"),
                              QStringLiteral("Sabun"), QStringLiteral("Garam"), QStringLiteral("Mie")};
    const QStringList kategori = {QStringLiteral("SEMBAKO"), QStringLiteral("MINUMAN"), QStringLiteral("SABUN")};
    db::Transaksi trx;
    db::Query q(QStringLiteral(
        "INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Urut, Kategori, Satuan, HargaBeli, HargaJual, Jumlah, "
        "SuplierKode, SuplierNama, BarangJasa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < jumlah; ++i) {
        const QString kode = QStringLiteral("BRG%1").arg(i, 6, 10, QLatin1Char('0'));
        const QString nama = kata.at(i % kata.size()) + QStringLiteral(" Merk ") + QString::number(i);
        q.bind(Enkripsi(kode)).bind(Enkripsi(kode.toLower())).bind(Enkripsi(nama)).bind(Enkripsi(nama.toLower()))
            .bind(nama.left(1)).bind(kategori.at(i % kategori.size())).bind(QStringLiteral("PCS"))
            .bind(QString::number(1000 + i % 5000)).bind(QString::number(1500 + i % 5000))
            .bind(QString::number(i % 100)).bind(QStringLiteral("S01")).bind(QStringLiteral("Sumber Jaya"))
            .bind(QStringLiteral("BARANG"));
        q.run();
    }
    trx.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    bench::Database base;
    isiBarang(100000);

    AaBarang *w = AaBarang::Load();
    w->timerIsiAwal()->stop();
    platform::StripedList *list = w->daftar();

    const double first = bench::medianMs(21, [&] { w->IsiLV1(); });
    std::printf("rows listed: %d\n", list->itemCount());
    bench::report(QStringLiteral("first fill of 100 rows (of 100,000 items)"), first, QStringLiteral("ms"),
                  QStringLiteral("< 50 ms"));

    const double byCode = bench::medianMs(21, [&] { list->setRows(DaftarBarang::cari(QStringLiteral("brg0123"))); });
    std::printf("rows found: %d\n", list->itemCount());
    bench::report(QStringLiteral("search by code prefix \"brg0123\""), byCode, QStringLiteral("ms"),
                  QStringLiteral("< 20 ms"));
    const double byName = bench::medianMs(21, [&] { list->setRows(DaftarBarang::cari(QStringLiteral("kopi merk 5000"))); });
    std::printf("rows found: %d\n", list->itemCount());
    bench::report(QStringLiteral("search by name prefix \"kopi merk 5000\""), byName, QStringLiteral("ms"),
                  QStringLiteral("< 20 ms"));

    // The first search after the table changed reads the search index again.
    const double cold = bench::medianMs(5, [&] {
        IndeksCariBarang::lupakan();
        list->setRows(DaftarBarang::cari(QStringLiteral("brg0123")));
    });
    bench::report(QStringLiteral("search right after a change (search index read again)"), cold,
                  QStringLiteral("ms"), QStringLiteral("none; the first search after a change"));

    auto *view = w->ui().get<QComboBox>("TxtView");
    view->setEditText(QStringLiteral("100000"));
    w->CmdRefresh_Click();
    const double all = bench::medianMs(5, [&] { w->IsiLV1(); });
    std::printf("rows listed: %d\n", list->itemCount());
    bench::report(QStringLiteral("fill of 100,000 rows"), all, QStringLiteral("ms"), QStringLiteral("< 2000 ms"));

    AaBarang::Unload();
    return 0;
}
