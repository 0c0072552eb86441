// A read that fails part way is a failure, never a shorter answer. Each fill below has two rows
// to list (or the rows its case names); its read is interrupted at the second (an interrupted
// statement, the way a lost lock or a damaged page ends a read after its first rows): the fill
// throws the failure, or, where its window shows no message, logs it and lists nothing. Read
// whole, it lists every row.
#include "core/DaftarDokumen.h"
#include "db/Sql.h"
#include "masters/items/KatalogHarga.h"
#include "masters/items/PilihanBarang.h"
#include "posting/PenulisBaris.h"
#include "reports/finance/GrafikHarian.h"
#include "reports/purchases/LaporanBeliPerSuplier.h"
#include "reports/sales/LaporanJualDetail.h"
#include "reports/sales/LaporanKomisi.h"
#include "reports/sales/LaporanLabaKotor.h"
#include "reports/sales/LaporanPerBarang.h"
#include "reports/stock/LaporanPerubahanHarga.h"
#include "reports/stock/LaporanStokPerSuplier.h"
#include "returns/DaftarRetur.h"
#include "support/TestSupport.h"
#include "till/DataUji.h"
#include "till/pickers/CariBarangKasir.h"

#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

const QDate Hari(2023, 8, 24);

// Rows of one table, one for each value of `kolomBeda`, each with the same further columns.
void duaBaris(const char *tabel, const db::Row &bersama, const QString &kolomBeda, const QVariantList &beda)
{
    for (const QVariant &v : beda) {
        db::Row r = bersama;
        r.append({kolomBeda, v});
        posting::tambah(QLatin1String(tabel), r);
    }
}

void duaPenjualan()
{
    duaBaris("PenjualanGlobal", {{QStringLiteral("Tanggal"), Hari}, {QStringLiteral("Laba"), QStringLiteral("100")}},
             QStringLiteral("Faktur"), {QStringLiteral("PJ-1"), QStringLiteral("PJ-2")});
}

void duaBarisPenjualan()
{
    duaBaris("PenjualanDetail",
             {{QStringLiteral("Faktur"), QStringLiteral("PJ-1")}, {QStringLiteral("Tanggal"), Hari},
              {QStringLiteral("Jumlah"), QStringLiteral("1")}},
             QStringLiteral("Kode"), {QStringLiteral("ABC"), QStringLiteral("XYZ")});
}

void duaBarang()
{
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun"), 1000, 1500, 10);
    uji::tambahBarang(QStringLiteral("XYZ"), QStringLiteral("Minyak"), 2000, 2500, 5);
}

struct Isian
{
    const char *nama;
    std::function<void()> simpan; // the two rows the fill lists
    QString bacaan;               // a piece of the fill's own statement, the read that is cut
    std::function<qsizetype()> isi; // the fill: how many rows it lists
    const char *catatan = nullptr;  // a fill that logs the failure and lists nothing: where it logs it
    int dibaca = 1;                 // the rows the cut read gives before it fails
    qsizetype utuh = 2;             // the rows the fill lists read whole
};

const QList<Isian> &isian()
{
    static const QList<Isian> semua = {
        // Three UMUM sales and an RS one; the UMUM read stops after its second row, the RS read
        // (one row) would end well: the rows of one kind, or of none, are no answer.
        {"commission report",
         [] {
             db::execute(QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN PelangganJenis TEXT"));
             duaBaris("PenjualanGlobal", {{QStringLiteral("Tanggal"), Hari}, {QStringLiteral("Laba"), QStringLiteral("100")}},
                      QStringLiteral("Faktur"),
                      {QStringLiteral("PJ-1"), QStringLiteral("PJ-2"), QStringLiteral("PJ-3"), QStringLiteral("PJ-4")});
             db::execute(QStringLiteral("UPDATE PenjualanGlobal SET PelangganJenis = "
                                        "CASE Faktur WHEN 'PJ-4' THEN 'RS' ELSE 'UMUM' END"));
         },
         QStringLiteral("PelangganJenis FROM PenjualanGlobal"),
         [] { return LaporanKomisi::isi(Hari, Hari).baris.size(); }, nullptr, 2, 4},
        {"sales detail report", duaBarisPenjualan, QStringLiteral("FROM PenjualanDetail"),
         [] { return LaporanJualDetail::isi({Hari, Hari}).size(); }},
        {"sales per item report", duaBarisPenjualan, QStringLiteral("FROM PenjualanDetail"),
         [] { return LaporanPerBarang::isi(LaporanPerBarang::Jenis::Jual, {Hari, Hari, QStringLiteral("SEMUA")}).size(); }},
        {"gross profit report", duaPenjualan, QStringLiteral("FROM PenjualanGlobal"),
         [] { return LaporanLabaKotor::isi(Hari, Hari).size(); }},
        {"purchases per supplier report",
         [] {
             duaBaris("PembelianGlobal", {{QStringLiteral("Tanggal"), Hari}, {QStringLiteral("SuplierKode"), QStringLiteral("SUP1")}},
                      QStringLiteral("Faktur"), {QStringLiteral("PB-1"), QStringLiteral("PB-2")});
         },
         QStringLiteral("FROM PembelianGlobal"),
         [] { return LaporanBeliPerSuplier::isi({Hari, Hari, QStringLiteral("SEMUA"), QStringLiteral("SUP1")}).size(); }},
        {"daily chart",
         [] {
             duaBaris("PenjualanGlobal", {{QStringLiteral("GrandTotal"), QStringLiteral("5000")}}, QStringLiteral("Tanggal"),
                      {Hari, Hari.addDays(1)});
         },
         QStringLiteral("FROM PenjualanGlobal"),
         [] {
             const std::array<double, 31> v =
                 GrafikHarian::nilai(GrafikHarian::Jenis::Omzet, QStringLiteral("August"), QStringLiteral("2023"));
             return qsizetype(std::count_if(v.begin(), v.end(), [](double x) { return x != 0; }));
         }},
        {"price change report",
         [] {
             duaBaris("PerubahanHarga", {{QStringLiteral("Tanggal"), Hari}}, QStringLiteral("Faktur"),
                      {QStringLiteral("PB-1"), QStringLiteral("PB-2")});
         },
         QStringLiteral("FROM PerubahanHarga"), [] { return LaporanPerubahanHarga::isi({Hari, Hari}).size(); }},
        {"stock per supplier report", duaBarang, QStringLiteral("FROM MASTERBARANG"),
         [] { return LaporanStokPerSuplier::isi(QStringLiteral("SEMUA")).size(); }},
        {"returns' invoice picker", duaPenjualan, QStringLiteral("FROM PenjualanGlobal"),
         [] { return DaftarRetur::dokumen(DaftarRetur::penjualan()).size(); }},
        {"returns list",
         [] {
             duaBaris("ReturJualGlobal", {{QStringLiteral("Tanggal"), Hari}, {QStringLiteral("Faktur"), QStringLiteral("PJ-1")}},
                      QStringLiteral("NoRetur"), {QStringLiteral("RTJ0000001"), QStringLiteral("RTJ0000002")});
         },
         QStringLiteral("FROM ReturJualGlobal"),
         [] { return DaftarRetur::retur(DaftarRetur::penjualan(), Hari, Hari).size(); }},
        {"document lines", duaBarisPenjualan, QStringLiteral("FROM PenjualanDetail"),
         [] {
             return DaftarDokumen::barisDetail(QStringLiteral("PenjualanDetail"), QStringLiteral("HargaBersih"),
                                               QStringLiteral("PJ-1"))
                 .size();
         }},
        {"till item picker", duaBarang, QStringLiteral("FROM MASTERBARANG"),
         [] { return CariBarangKasir::cari(QString(), 100).size(); }},
        {"price catalogue", duaBarang, QStringLiteral("FROM MASTERBARANG"),
         // Five lines an item.
         [] { return KatalogHarga::cari(QString()).size() / 5; }, "catalogue search"},
        {"item categories",
         [] {
             duaBaris("Kategori", {}, QStringLiteral("Kategori"), {QStringLiteral("Sabun"), QStringLiteral("Minyak")});
         },
         QStringLiteral("FROM Kategori"), [] { return PilihanBarang::baca(PilihanBarang::Jenis::Kategori).size(); }},
    };
    return semua;
}

} // namespace

class TstBacaTerputus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void isiGagalBukanDaftarPendek_data();
    void isiGagalBukanDaftarPendek();
};

void TstBacaTerputus::isiGagalBukanDaftarPendek_data()
{
    QTest::addColumn<int>("kasus");
    for (int i = 0; i < isian().size(); ++i)
        QTest::newRow(isian().at(i).nama) << i;
}

void TstBacaTerputus::isiGagalBukanDaftarPendek()
{
    QFETCH(int, kasus);
    const Isian &c = isian().at(kasus);
    uji::DatabaseKasir base;
    c.simpan();
    QCOMPARE(c.isi(), c.utuh);
    {
        testing::BacaTerputus putus(c.bacaan, c.dibaca);
        if (c.catatan) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(c.catatan)));
            QCOMPARE(c.isi(), qsizetype(0));
        } else {
            try {
                const qsizetype n = c.isi();
                QFAIL(qPrintable(QStringLiteral("the read cut short gave %1 row(s) as the whole").arg(n)));
            } catch (const db::DbError &e) {
                QVERIFY2(e.reason().contains(QLatin1String("interrupt")), qPrintable(e.reason()));
            }
        }
        QCOMPARE(putus.terputus(), 1);
    }
    // The connection reads whole again.
    QCOMPARE(c.isi(), c.utuh);
}

QTEST_MAIN(TstBacaTerputus)
#include "tst_bacaterputus.moc"
