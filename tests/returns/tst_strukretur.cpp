// The sales return receipt through the print engine's recording sink: golden lines of a full
// receipt in its three sizes, the pages at 400 and 401 lines, the size choice, a missing header
// row and empty lines, a long name, and the cash and cut lines a cash or credit sale prints.
#include "common/Angka.h"
#include "common/Format.h"
#include "platform/Printer.h"
#include "returns/StrukRetur.h"
#include "returns/sales/ReturJual.h"
#include "CetakRetur.h"

#include <QtTest>

using platform::RecordingSink;

namespace {

using uji::cetak;

const QString Garis(45, u'_');

// The return of two lines off a cash sale, as the window shows it after the lookup.
DataReturJual contoh()
{
    DataReturJual r;
    r.noRetur = QStringLiteral("RTJ0000001");
    r.faktur = QStringLiteral("20230824-0001");
    r.pelangganKode = QStringLiteral("PLG0000001");
    r.pelangganNama = QStringLiteral("Budi Santoso");
    r.pelangganAlamat = QStringLiteral("Jl. Mawar 1");
    r.tunaiKredit = QStringLiteral("TUNAI");
    r.baris = {{QStringLiteral("1."), QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1.5, QStringLiteral("PCS"),
                1500, 2250, 500},
               {QStringLiteral("2."), QStringLiteral("DEF"), QStringLiteral("Gula 1kg"), 1, QStringLiteral("KG"), 12500,
                12500, 3000}};
    r.subTotal = QStringLiteral("14750");
    r.tunai = QStringLiteral("14750");
    r.piutang = QStringLiteral("999"); // the hidden box of a cash sale
    r.ukuranStruk = QStringLiteral("KECIL");
    return r;
}

const QStringList Kepala{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Melati 5"), QStringLiteral("Telp 123")};

QStringList awal()
{
    return {QStringLiteral("1:TOKO MAJU"),
            QStringLiteral("1:Jl. Melati 5"),
            QStringLiteral("1:Telp 123"),
            QStringLiteral("1:  "),
            QStringLiteral("1:RETUR PENJUALAN "),
            QStringLiteral("1:Pelanggan:"),
            QStringLiteral("1:PLG0000001"),
            QStringLiteral("1:Budi Santoso"),
            QStringLiteral("1:Jl. Mawar 1")};
}
QStringList judul()
{
    return {QStringLiteral("1:") + Garis, QStringLiteral("1:Nama | 30:qty | 38:Harga | 48:Total"),
            QStringLiteral("1:") + Garis};
}
QString totalBaris(int n, const QString &total)
{
    return QStringLiteral("1:Total--- | + %1  | +---item(s). | 35:Rp. | 40:%2,-").arg(n).arg(total);
}

} // namespace

class TstStrukRetur : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tigaUkuran_data();
    void tigaUkuran();
    void pilihUkuran_data();
    void pilihUkuran();
    void halaman_data();
    void halaman();
    void tanpaKepalaDanBarisKosong();
    void namaPanjang();
    void tunaiDanPotongan_data();
    void tunaiDanPotongan();
};

void TstStrukRetur::tigaUkuran_data()
{
    QTest::addColumn<QString>("ukuran");
    QTest::addColumn<double>("poin");
    QTest::newRow("KECIL") << "KECIL" << 6.0;
    QTest::newRow("SEDANG") << "SEDANG" << 8.0;
    QTest::newRow("BESAR") << "BESAR" << 12.0;
}

void TstStrukRetur::tigaUkuran()
{
    QFETCH(QString, ukuran);
    QFETCH(double, poin);
    DataReturJual r = contoh();
    r.ukuranStruk = ukuran;
    RecordingSink::Recording rekaman;
    const QStringList baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, Kepala)), &rekaman);
    // The same layout in each size: the columns scale with the font.
    QStringList harapan = awal() + judul();
    harapan << QStringLiteral("1:Sabun Mandi | 30:1.5 | 38:1,500 | 48:2,250")
            << QStringLiteral("1:Gula 1kg | 30:1 | 38:12,500 | 48:12,500") << QStringLiteral("1:") + Garis + " | + "
            << totalBaris(2, QStringLiteral("14,750"))
            << QStringLiteral("1:Bayar Tunai | 35:Rp. | 40:14,750,-") << QStringLiteral("1:") + Garis;
    QCOMPARE(baris, harapan);
    QCOMPARE(rekaman.documents, 1);
    QCOMPARE(rekaman.pages, 1);
    for (const platform::PrintedText &t : rekaman.items) {
        QCOMPARE(t.font.size, poin);
        QCOMPARE(t.font.name, QStringLiteral("Verdana"));
    }
    // The header, the blank line and the title are bold; the rest is not.
    QCOMPARE(rekaman.items.at(4).text, QStringLiteral("RETUR PENJUALAN "));
    for (int i = 0; i < rekaman.items.size(); ++i)
        QCOMPARE(rekaman.items.at(i).font.bold, i <= 4);
}

void TstStrukRetur::pilihUkuran_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("poin");
    QTest::newRow("besar in lower case") << "besar" << 12.0;
    QTest::newRow("Sedang") << "Sedang" << 8.0;
    QTest::newRow("KECIL") << "KECIL" << 6.0;
    QTest::newRow("BESAR with a leading blank") << " BESAR" << 6.0;
    QTest::newRow("a till-only size") << "KECIL58MM" << 6.0;
    QTest::newRow("empty") << "" << 6.0;
}

void TstStrukRetur::pilihUkuran()
{
    QFETCH(QString, teks);
    QFETCH(double, poin);
    QCOMPARE(StrukReturCetak::ukuran(teks), poin);
}

void TstStrukRetur::halaman_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::newRow("399 lines") << 399;
    QTest::newRow("400 lines") << 400;
    QTest::newRow("401 lines") << 401;
}

void TstStrukRetur::halaman()
{
    QFETCH(int, jumlah);
    DataReturJual r = contoh();
    r.baris.clear();
    for (int i = 1; i <= jumlah; ++i)
        r.baris.append({QString::number(i) + u'.', QStringLiteral("K%1").arg(i), QStringLiteral("Barang %1").arg(i), 1,
                        QStringLiteral("PCS"), 1000, 1000, 0});
    r.subTotal = Angka::tulis(1000.0 * jumlah);
    r.tunai = r.subTotal;
    const QStringList baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, Kepala)));
    QStringList harapan = awal() + judul();
    auto barang = [](int i) { return QStringLiteral("1:Barang %1 | 30:1 | 38:1,000 | 48:1,000").arg(i); };
    for (int i = 1; i <= qMin(jumlah, 400); ++i)
        harapan << barang(i);
    // A full page ends with a page break, also after the last line: the totals then stand alone
    // on the next page, without headings; a line left opens the next page with them.
    if (jumlah >= 400)
        harapan << QStringLiteral("<page>");
    if (jumlah > 400) {
        harapan << judul();
        for (int i = 401; i <= jumlah; ++i)
            harapan << barang(i);
    }
    const QString total = Format::ribuan(1000.0 * jumlah);
    harapan << QStringLiteral("1:") + Garis + " | + " << totalBaris(jumlah, total)
            << QStringLiteral("1:Bayar Tunai | 35:Rp. | 40:") + total + ",-" << QStringLiteral("1:") + Garis;
    QCOMPARE(baris, harapan);
}

void TstStrukRetur::tanpaKepalaDanBarisKosong()
{
    DataReturJual r = contoh();
    // No settings row: the receipt begins with the blank line.
    QStringList baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, std::nullopt)));
    QCOMPARE(baris.mid(0, 3), (QStringList{"1:  ", "1:RETUR PENJUALAN ", "1:Pelanggan:"}));
    // An empty second header line takes no line; an empty customer code neither, so the name
    // follows "Pelanggan:" on the next line.
    r.pelangganKode.clear();
    baris = cetak(StrukReturCetak::susun(
        ReturJual::struk(r, QStringList{QStringLiteral("TOKO MAJU"), QString(), QStringLiteral("Telp 123")})));
    QCOMPARE(baris.mid(0, 6), (QStringList{"1:TOKO MAJU", "1: | 1:Telp 123", "1:  ", "1:RETUR PENJUALAN ",
                                           "1:Pelanggan:", "1: | 1:Budi Santoso"}));
    // All three customer labels empty: the rule above the headings follows on the next line.
    r.pelangganNama.clear();
    r.pelangganAlamat.clear();
    baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, std::nullopt)));
    QCOMPARE(baris.mid(2, 2), (QStringList{"1:Pelanggan:", "1: | 1: | 1: | 1:" + Garis}));
}

void TstStrukRetur::namaPanjang()
{
    DataReturJual r = contoh();
    r.baris.resize(1);
    r.baris[0].nama = QStringLiteral("Minyak Goreng Kemasan Botol Dua Liter");
    const QStringList baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, Kepala)));
    // Past column 30: the quantity, price and amount go one line lower, at their columns.
    const qsizetype i = baris.indexOf(QStringLiteral("1:Minyak Goreng Kemasan Botol Dua Liter"));
    QVERIFY(i > 0);
    QCOMPARE(baris.at(i + 1), QStringLiteral("30:1.5 | 38:1,500 | 48:2,250"));
}

void TstStrukRetur::tunaiDanPotongan_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("piutang");
    QTest::addColumn<QStringList>("ekor"); // the lines between the total and the last rule
    QTest::newRow("cash sale: cash, the hidden box never") << "TUNAI" << "14750" << "5000"
                                                           << QStringList{"1:Bayar Tunai | 35:Rp. | 40:14,750,-"};
    QTest::newRow("cash sale: nothing paid back") << "TUNAI" << "0" << "14750" << QStringList{};
    QTest::newRow("credit sale: all off the receivable")
        << "1 Minggu" << "0" << "14750" << QStringList{"1:Mengurangi Piutang | 35:Rp. | 40:14,750,-"};
    QTest::newRow("credit sale: both")
        << "1 Minggu" << "4750" << "10000"
        << QStringList{"1:Bayar Tunai | 35:Rp. | 40:4,750,-", "1:Mengurangi Piutang | 35:Rp. | 40:10,000,-"};
}

void TstStrukRetur::tunaiDanPotongan()
{
    QFETCH(QString, termin);
    QFETCH(QString, tunai);
    QFETCH(QString, piutang);
    QFETCH(QStringList, ekor);
    DataReturJual r = contoh();
    r.tunaiKredit = termin;
    r.tunai = tunai;
    r.piutang = piutang;
    const QStringList baris = cetak(StrukReturCetak::susun(ReturJual::struk(r, Kepala)));
    const qsizetype i = baris.indexOf(totalBaris(2, QStringLiteral("14,750")));
    QVERIFY(i > 0);
    QCOMPARE(baris.mid(i + 1), ekor + QStringList{QStringLiteral("1:") + Garis});
}

QTEST_MAIN(TstStrukRetur)
#include "tst_strukretur.moc"
