// The purchase return receipt through the print engine's recording sink: golden lines in its
// three sizes with amounts ending in .5 (halves away from zero, grouped by ","), the pages at 400
// and 401 lines, the size choice, and the cash and payable lines of a cash and a credit purchase.
#include "../CetakRetur.h"
#include "common/Angka.h"
#include "common/Format.h"
#include "returns/StrukRetur.h"
#include "returns/purchases/ReturBeli.h"

#include <QtTest>

namespace {

using uji::cetak;

const QString Garis(45, u'_');
const QStringList Kepala{QStringLiteral("TOKO MAJU"), QStringLiteral("Jl. Melati 5"), QStringLiteral("Telp 123")};

BarisReturBeli baris(int n, const QString &nama, double jumlah, double harga, double total)
{
    return {QString::number(n) + u'.', QStringLiteral("K%1").arg(n), nama, jumlah, QStringLiteral("PCS"), 1, jumlah,
            harga, total};
}

// A return of three lines off a credit purchase, as the window shows it: a cost of 234.5 prints
// as 235 and one of 2.5 as 3 (the line values were rounded half to even when the lines were made).
DataReturBeli contoh()
{
    DataReturBeli r;
    r.noRetur = QStringLiteral("RTB0000001");
    r.faktur = QStringLiteral("INV-K");
    r.suplierKode = QStringLiteral("SUP1");
    r.suplierNama = QStringLiteral("PT Sumber Rejeki");
    r.suplierAlamat = QStringLiteral("Jl. Gudang 4");
    r.tunaiKredit = QStringLiteral("1 MINGGU");
    r.baris = {baris(1, QStringLiteral("Sabun Mandi"), 3, 234.5, 704), baris(2, QStringLiteral("Pensil"), 1, 2.5, 2),
               baris(3, QStringLiteral("Minyak Goreng 2L"), 1.5, 1000000, 1500000)};
    r.subTotal = QStringLiteral("1500706");
    r.tunai = QStringLiteral("1000.5");
    r.hutang = QStringLiteral("1499705.5");
    r.ukuranStruk = QStringLiteral("KECIL");
    return r;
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

class TstStrukReturBeli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tigaUkuran_data();
    void tigaUkuran();
    void halaman_data();
    void halaman();
    void tunaiDanHutang_data();
    void tunaiDanHutang();
};

void TstStrukReturBeli::tigaUkuran_data()
{
    QTest::addColumn<QString>("ukuran");
    QTest::addColumn<double>("poin");
    QTest::newRow("KECIL") << "KECIL" << 6.0;
    QTest::newRow("SEDANG") << "SEDANG" << 10.0;
    QTest::newRow("sedang in lower case") << "sedang" << 10.0;
    QTest::newRow("BESAR") << "BESAR" << 12.0;
    QTest::newRow("BESAR with a blank prints KECIL") << "BESAR " << 6.0;
    QTest::newRow("empty prints KECIL") << "" << 6.0;
}

void TstStrukReturBeli::tigaUkuran()
{
    QFETCH(QString, ukuran);
    QFETCH(double, poin);
    DataReturBeli r = contoh();
    r.ukuranStruk = ukuran;
    platform::RecordingSink::Recording rekaman;
    const QStringList dicetak = cetak(StrukReturCetak::susun(ReturBeli::struk(r, Kepala)), &rekaman);
    QStringList harapan{QStringLiteral("1:TOKO MAJU"),
                        QStringLiteral("1:Jl. Melati 5"),
                        QStringLiteral("1:Telp 123"),
                        QStringLiteral("1:  "),
                        QStringLiteral("1:RETUR PEMBELIAN "),
                        QStringLiteral("1:Suplier:"),
                        QStringLiteral("1:SUP1"),
                        QStringLiteral("1:PT Sumber Rejeki"),
                        QStringLiteral("1:Jl. Gudang 4")};
    harapan << judul() << QStringLiteral("1:Sabun Mandi | 30:3 | 38:235 | 48:704")
            << QStringLiteral("1:Pensil | 30:1 | 38:3 | 48:2")
            // A price that reaches past column 48 pushes the line's value to the next line.
            << QStringLiteral("1:Minyak Goreng 2L | 30:1.5 | 38:1,000,000") << QStringLiteral("48:1,500,000")
            << QStringLiteral("1:") + Garis + " | + " << totalBaris(3, QStringLiteral("1,500,706"))
            << QStringLiteral("1:Bayar Tunai | 35:Rp. | 40:1,001,-")
            << QStringLiteral("1:Mengurangi Hutang | 35:Rp. | 40:1,499,706,-") << QStringLiteral("1:") + Garis;
    QCOMPARE(dicetak, harapan);
    QCOMPARE(rekaman.documents, 1);
    QCOMPARE(rekaman.pages, 1);
    for (const platform::PrintedText &t : rekaman.items) {
        QCOMPARE(t.font.size, poin);
        QCOMPARE(t.font.name, QStringLiteral("Verdana"));
    }
}

void TstStrukReturBeli::halaman_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::newRow("400 lines") << 400;
    QTest::newRow("401 lines") << 401;
}

void TstStrukReturBeli::halaman()
{
    QFETCH(int, jumlah);
    DataReturBeli r = contoh();
    r.baris.clear();
    for (int i = 1; i <= jumlah; ++i)
        r.baris << baris(i, QStringLiteral("Barang %1").arg(i), 1, 1000.5, 1000);
    r.subTotal = Angka::tulis(1000.0 * jumlah);
    r.tunai = QStringLiteral("0");
    r.hutang = r.subTotal;
    const QStringList dicetak = cetak(StrukReturCetak::susun(ReturBeli::struk(r, std::nullopt)));
    QStringList harapan{QStringLiteral("1:  "), QStringLiteral("1:RETUR PEMBELIAN "), QStringLiteral("1:Suplier:"),
                        QStringLiteral("1:SUP1"), QStringLiteral("1:PT Sumber Rejeki"), QStringLiteral("1:Jl. Gudang 4")};
    harapan << judul();
    auto barang = [](int i) { return QStringLiteral("1:Barang %1 | 30:1 | 38:1,001 | 48:1,000").arg(i); };
    for (int i = 1; i <= 400; ++i)
        harapan << barang(i);
    // After the 400th line a new page: with no line left it holds only the closing block; the
    // 401st line opens it under the rule and the headings again.
    harapan << QStringLiteral("<page>");
    if (jumlah > 400)
        harapan << judul() << barang(401);
    const QString total = Format::ribuan(1000.0 * jumlah);
    harapan << QStringLiteral("1:") + Garis + " | + " << totalBaris(jumlah, total)
            << QStringLiteral("1:Mengurangi Hutang | 35:Rp. | 40:") + total + ",-" << QStringLiteral("1:") + Garis;
    QCOMPARE(dicetak, harapan);
}

void TstStrukReturBeli::tunaiDanHutang_data()
{
    QTest::addColumn<QString>("termin");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("hutang");
    QTest::addColumn<QStringList>("ekor"); // the lines between the total and the last rule
    QTest::newRow("cash purchase: the hidden payable box never prints")
        << "TUNAI" << "1500706" << "5000" << QStringList{"1:Bayar Tunai | 35:Rp. | 40:1,500,706,-"};
    QTest::newRow("cash purchase: a negative cash") << "TUNAI" << "-1" << "" << QStringList{};
    QTest::newRow("both boxes empty") << "1 MINGGU" << "" << "" << QStringList{};
    QTest::newRow("credit: a cut of 0.5 rounds to 1")
        << "CUSTOM" << "0" << "0.5" << QStringList{"1:Mengurangi Hutang | 35:Rp. | 40:1,-"};
    QTest::newRow("credit: a cut of -0.5 prints nothing") << "CUSTOM" << "0" << "-0.5" << QStringList{};
}

void TstStrukReturBeli::tunaiDanHutang()
{
    QFETCH(QString, termin);
    QFETCH(QString, tunai);
    QFETCH(QString, hutang);
    QFETCH(QStringList, ekor);
    DataReturBeli r = contoh();
    r.tunaiKredit = termin;
    r.tunai = tunai;
    r.hutang = hutang;
    const QStringList dicetak = cetak(StrukReturCetak::susun(ReturBeli::struk(r, Kepala)));
    const qsizetype i = dicetak.indexOf(totalBaris(3, QStringLiteral("1,500,706")));
    QVERIFY(i > 0);
    QCOMPARE(dicetak.mid(i + 1), ekor + QStringList{QStringLiteral("1:") + Garis});
}

QTEST_MAIN(TstStrukReturBeli)
#include "tst_strukreturbeli.moc"
