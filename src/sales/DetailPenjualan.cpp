#include "DetailPenjualan.h"

#include "core/EksporTabel.h"
#include "db/Sql.h"

#include <QColor>

namespace DetailPenjualan {

namespace {

// The rule above and below the heading and at the end of the print.
const QString Garis(150, u'_');
// Lines in a block before the heading comes again on a new page.
constexpr int BarisSeblok = 1000;

// Where each cell of a listed line prints, and the heading over it.
struct KolomCetak
{
    int tab;
    const char *judul;
};
constexpr KolomCetak Cetak[JumlahKolom] = {
    {0, "No"},     {10, "No Faktur"}, {38, "Kode"},      {60, "Nama"},  {110, "Jumlah"},
    {125, "Satuan"}, {140, "HargaJual"}, {155, "Disc"}, {170, "Total"},
};

} // namespace

const QList<DaftarPenjualan::JudulKolom> &kolom()
{
    static const QList<DaftarPenjualan::JudulKolom> k = {
        {QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400}, {QStringLiteral("Kode"), 2000},
        {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000}, {QStringLiteral("Satuan"), 1000},
        {QStringLiteral("Harga"), 1200}, {QStringLiteral("Disc"), 1200},   {QStringLiteral("Total"), 1200},
    };
    return k;
}

QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Kode, Nama, Jumlah, Satuan, HargaJual, Diskon, Total "
                                                 "FROM PenjualanDetail WHERE Faktur = ? ORDER BY rowid"),
                                  db);
    q.bind(faktur).run();
    QList<QStringList> hasil;
    while (q.next()) {
        QStringList sel;
        sel.reserve(JumlahKolom);
        sel << QString::number(hasil.size() + 1);
        for (int i = 0; i < JumlahKolom - 1; ++i)
            sel << q.text(i);
        hasil << std::move(sel);
    }
    return hasil;
}

NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris)
{
    NaskahCetak n;
    n.namaHuruf(QStringLiteral("Arial"));
    n.ukuranHuruf(7);
    n.miring(false);
    n.warna(Qt::black);
    n.posisi(0, 0);
    n.tebal(true);
    n.diTab(0, QStringLiteral("DETAIL PENJUALAN"));
    n.tebal(false);
    for (const QString &k : kepala)
        n.diTab(0, k);
    n.barisBerhalaman(
        int(baris.size()), BarisSeblok,
        [&n] {
            n.diTab(0, Garis);
            for (const KolomCetak &k : Cetak)
                n.diTab(k.tab, QLatin1String(k.judul));
            n.diTab(0, Garis);
        },
        [&n, &baris](int i) {
            const QStringList &b = baris.at(i);
            // The number as a number is printed: the blank of its sign before it.
            n.diTab(Cetak[KolNo].tab, u' ' + QString::number(i + 1));
            for (int k = KolFaktur; k < JumlahKolom; ++k)
                n.diTab(Cetak[k].tab, b.value(k));
        });
    n.diTab(0, Garis);
    n.diTab(0, QStringLiteral(" "));
    n.barisBaru();
    return n;
}

platform::SpreadsheetResult ekspor(const QString &faktur)
{
    return EksporTabel::eksporBaris(QStringLiteral("PenjualanDetail"), QStringLiteral("Faktur"), faktur,
                                    QStringLiteral("PenjualanDetail"));
}

} // namespace DetailPenjualan
