// A search text longer than SQLite takes for a LIKE pattern (50,000 bytes; a search box takes
// 32,767 characters, three bytes each in a wide script) is no read failure: every search that
// matches a typed text by LIKE finds what a search for the start of that text finds, the row that
// holds the whole text among them, and not a row that holds another.
#include "cash/BukuKas.h"
#include "core/CariPihak.h"
#include "debts/DaftarHutang.h"
#include "masters/partners/DataMaster.h"
#include "posting/PenulisBaris.h"
#include "purchasing/DaftarPembelian.h"
#include "returns/DaftarRetur.h"
#include "sales/DaftarPenjualan.h"
#include "stockcount/DaftarStokOpname.h"
#include "support/TestSupport.h"
#include "till/PenjualanTertunda.h"
#include "common/Tanggal.h"

#include <QtTest>
#include <functional>

namespace {

const QDate Hari(2024, 3, 5);

// A search box's longest text in a wide script, starting at `awal`.
QString teksPanjang(char16_t awal)
{
    QString t(32767, QChar());
    for (qsizetype i = 0; i < t.size(); ++i)
        t[i] = QChar(char16_t(awal + i % 97));
    return t;
}

QStringList sel(const QList<QStringList> &baris, int kolom)
{
    QStringList s;
    for (const QStringList &b : baris)
        s << b.at(kolom);
    return s;
}

struct Pencarian
{
    const char *judul;
    const char *tabel;
    const char *kunci; // the column that names a row
    const char *kolom; // a searched column, which holds the text
    db::Row lain;      // what else the search needs of a row
    std::function<QStringList(const QString &)> cari; // the names of the rows found
};

QStringList hutang(DaftarHutang::Sisi sisi, const QString &t)
{
    QStringList s;
    for (const DaftarHutang::Baris &b : DaftarHutang::cari(sisi, Hari.addDays(-1), Hari, t, Hari))
        s << b.sel.at(1);
    return s;
}

QStringList kas(BukuKas::Buku buku, const QString &t)
{
    QStringList s;
    for (const BukuKas::Baris &b : BukuKas::cari(buku, t))
        s << b.sel.at(BukuKas::KolFaktur);
    return s;
}

const QList<Pencarian> &pencarian()
{
    const db::Row bertanggal{{QStringLiteral("Tanggal"), Tanggal::simpan(Hari)}};
    const db::Row terbuka{{QStringLiteral("Tanggal"), Tanggal::simpan(Hari)},
                          {QStringLiteral("Status"), QStringLiteral("Belum lunas")}};
    static const QList<Pencarian> s = {
        {"cash book", "Kas", "Faktur", "Keterangan", bertanggal, [](const QString &t) { return kas(BukuKas::Buku::Kas, t); }},
        {"expense book", "Biaya", "Faktur", "Keterangan", bertanggal,
         [](const QString &t) { return kas(BukuKas::Buku::Biaya, t); }},
        {"payables", "Hutang", "Faktur", "Keterangan", terbuka,
         [](const QString &t) { return hutang(DaftarHutang::Sisi::Hutang, t); }},
        {"receivables", "Piutang", "Faktur", "Keterangan", terbuka,
         [](const QString &t) { return hutang(DaftarHutang::Sisi::Piutang, t); }},
        {"sales list", "PenjualanGlobal", "Faktur", "PelangganNama", bertanggal,
         [](const QString &t) { return sel(DaftarPenjualan::cari(t).baris, DaftarPenjualan::KolFaktur); }},
        {"purchase list", "PembelianGlobal", "Faktur", "SuplierNama", bertanggal,
         [](const QString &t) { return sel(DaftarPembelian::cari(t).baris, DaftarPembelian::KolFaktur); }},
        {"sales return's invoice picker", "PenjualanGlobal", "Faktur", "PelangganNama", bertanggal,
         [](const QString &t) {
             return sel(DaftarRetur::cariDokumen(DaftarRetur::penjualan(), t), DaftarRetur::KolomFaktur);
         }},
        {"purchase return's invoice picker", "PembelianGlobal", "Faktur", "SuplierNama", bertanggal,
         [](const QString &t) {
             return sel(DaftarRetur::cariDokumen(DaftarRetur::pembelian(), t), DaftarRetur::KolomFaktur);
         }},
        {"sales returns list", "ReturJualGlobal", "NoRetur", "PelangganNama", bertanggal,
         [](const QString &t) { return sel(DaftarRetur::cariRetur(DaftarRetur::penjualan(), t), 1); }},
        {"purchase returns list", "ReturBeliGlobal", "NoRetur", "SuplierNama", bertanggal,
         [](const QString &t) { return sel(DaftarRetur::cariRetur(DaftarRetur::pembelian(), t), 1); }},
        {"partner picker", "MASTERSUPLIER", "Kode", "Nama", {},
         [](const QString &t) { return sel(CariPihak::daftar(CariPihak::Tabel::Suplier, t), CariPihak::KolKode); }},
        {"held sales", "PendingPenjualanGlobal", "Faktur", "PelangganNama", bertanggal,
         [](const QString &t) { return sel(PenjualanTertunda::cari(t), PenjualanTertunda::KolKunci); }},
        {"customer list", "MASTERPELANGGAN", "Kode", "Keterangan", {},
         [](const QString &t) {
             return sel(DataMaster::hasilCari(DataMaster::definisi(DataMaster::Tabel::Pelanggan), t),
                        DataMaster::KolKode);
         }},
        {"stock count list", "StokOpname", "Id", "Alasan", bertanggal,
         [](const QString &t) { return sel(DaftarStokOpname::cari(t), DaftarStokOpname::KolId); }},
    };
    return s;
}

} // namespace

class TstCariPanjang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void teksPanjangDitemukan_data();
    void teksPanjangDitemukan();
};

void TstCariPanjang::teksPanjangDitemukan_data()
{
    QTest::addColumn<int>("i");
    for (int i = 0; i < pencarian().size(); ++i)
        QTest::newRow(pencarian().at(i).judul) << i;
}

void TstCariPanjang::teksPanjangDitemukan()
{
    QFETCH(int, i);
    const Pencarian &p = pencarian().at(i);
    testing::TestDatabase base;
    const QString panjang = teksPanjang(u'\u4e00');
    QVERIFY(panjang.toUtf8().size() > 90000);
    const auto simpan = [&](const char *nama, const QString &teks) {
        db::Row r = p.lain;
        r << std::pair{QLatin1String(p.kunci), QVariant(QLatin1String(nama))}
          << std::pair{QLatin1String(p.kolom), QVariant(teks)};
        posting::tambah(QLatin1String(p.tabel), r);
    };
    simpan("A1", panjang);
    simpan("B2", teksPanjang(u'\u0e01')); // Thai, three bytes a character too
    const auto cari = [&](const QString &t) {
        try {
            return p.cari(t);
        } catch (const db::DbError &e) {
            return QStringList{QStringLiteral("read failed: ") + e.what()};
        }
    };
    QCOMPARE(cari(panjang), QStringList{"A1"});
    // What a shorter search finds: past the start that fits, the text is not looked at.
    QString ujungLain = panjang;
    ujungLain.back() = u'x';
    QCOMPARE(cari(ujungLain), QStringList{"A1"});
    QCOMPARE(cari(teksPanjang(u'\u0e01')), QStringList{"B2"});
}

QTEST_GUILESS_MAIN(TstCariPanjang)
#include "tst_caripanjang.moc"
