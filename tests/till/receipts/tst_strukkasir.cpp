// The till receipts laid out from a fixed sale, line by line and column by column: the standard
// receipt, its variants, the wide receipt, the page-break rule, the header and footer lines,
// the conditional blocks, the amount formats, the font of each receipt and the choice of the
// routine by the variant text.
#include "StrukUji.h"
#include "platform/Printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using StrukKasir::Rutin;

namespace {

QString garis(int kolom, int panjang, char c = '-')
{
    return QString::number(kolom) + u':' + QString(panjang, QLatin1Char(c));
}

// The rule with the blank that opens the totals behind it.
QString garisTotal(int panjang, int kolomBlank, int kolom = 1, char c = '-')
{
    return garis(kolom, panjang, c) + QStringLiteral(" | ") + QString::number(kolomBlank) + QStringLiteral(": ");
}

const QStringList KepalaToko = {QStringLiteral("1:TOKO MAJU JAYA"), QStringLiteral("1:Jl. Pahlawan 5"),
                                QStringLiteral("1:Telp. 021-555")};
const QStringList KakiToko = {QStringLiteral("1:Terima kasih"), QStringLiteral("1: | 1:Barang yang sudah dibeli"),
                              QStringLiteral("1:tidak dapat ditukar")};

// The customer and transaction blocks every receipt but KECIL58MM and BESAR prints, under a rule
// of `panjang` characters.
QStringList pelangganDanTransaksi(int panjang)
{
    return {garis(1, panjang),
            QStringLiteral("1:Pelanggan | 16:: | 18:PLG0000001"),
            QStringLiteral("16:: | 18:Budi Santoso"),
            QStringLiteral("16:: | 18:Jl. Merdeka 10"),
            QStringLiteral("16:: | 18:0812345"),
            QStringLiteral("16:: | 18:1"),
            garis(1, panjang),
            QStringLiteral("1:No. Transaksi | 16:: | 18:PJL20240112-0007-KAS-101530"),
            QStringLiteral("1:Kasir | 16:: | 18:Kasir"),
            QStringLiteral("1:Tanggal | 16:: | 18:12-01-2024  10:15:30")};
}

// The totals lines of the receipts with "Rp." at Tab 25 and the amounts at Tab 30.
QStringList totalStandar(const QString &sub, const QString &bulat, const QString &diskon, const QString &grand,
                         const QString &tunai, const QString &kembali)
{
    return {QStringLiteral("1:Total--- 3 ---item(s). | 25:Rp. | 30:") + sub,
            QStringLiteral("1:Pembulatan | 25:Rp. | 30:") + bulat,
            QStringLiteral("1:Diskon | 25:Rp. | 30:") + diskon,
            QStringLiteral("1:GrandTotal | 25:Rp. | 30:") + grand,
            QStringLiteral("1:Tunai | 25:Rp. | 30:") + tunai,
            QStringLiteral("1:Kembali | 25:Rp. | 30:") + kembali};
}

QStringList totalKoma()
{
    return totalStandar(QStringLiteral("112,300,-"), QStringLiteral("200,-"), QStringLiteral("(2,500,-)"),
                        QStringLiteral("110,000"), QStringLiteral("150,000,-"), QStringLiteral("40,000,-"));
}


// Every text the receipt printed, with its font, as the recording keeps them.
QList<platform::PrintedText> teksTercetak(Rutin rutin, const StrukPenjualan &struk)
{
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    StrukKasir::susun(rutin, struk).cetakKe(printer);
    return sink.recording().items;
}

} // namespace

class TstStrukKasir : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pilihRutin_data();
    void pilihRutin();
    void setiapVarianDaftar();

    void strukKecil();
    void varian_data();
    void varian();
    void strukBesar();

    void hurufDanUkuran_data();
    void hurufDanUkuran();
    void tebalHanyaKepala();

    void halaman_data();
    void halaman();

    void kepalaKaki();
    void tanpaBarisHeader();
    void pelangganBersyarat_data();
    void pelangganBersyarat();
    void totalBersyarat_data();
    void totalBersyarat();
    void bentukAngka_data();
    void bentukAngka();

    void pdfSetiapLebar();
};

void TstStrukKasir::pilihRutin_data()
{
    QTest::addColumn<QString>("varian");
    QTest::addColumn<QString>("rutin");
    QTest::newRow("KECIL") << QStringLiteral("KECIL") << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("lower case") << QStringLiteral("kecil58mm") << QStringLiteral("CetakStrukKECIL58MM");
    QTest::newRow("mixed case") << QStringLiteral("Besar") << QStringLiteral("CetakStrukBESAR");
    QTest::newRow("kecil+d") << QStringLiteral("kecil+d") << QStringLiteral("CetakStrukKECILDISKON");
    QTest::newRow("trailing blank") << QStringLiteral("KECIL58MM ") << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("leading blank") << QStringLiteral(" KECIL2") << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("empty") << QString() << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("unknown") << QStringLiteral("KECIL5") << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("no partial match") << QStringLiteral("SURATJALAN4") << QStringLiteral("CetakStrukKECIL");
    QTest::newRow("delivery note") << QStringLiteral("suratjalan3") << QStringLiteral("CetakStrukSURATJALAN3");
    QTest::newRow("invoice") << QStringLiteral("FAKTUR2") << QStringLiteral("CetakStrukFAKTUR2");
}

void TstStrukKasir::pilihRutin()
{
    QFETCH(QString, varian);
    QFETCH(QString, rutin);
    QCOMPARE(StrukKasir::namaRutin(StrukKasir::pilihRutin(varian)), rutin);
}

void TstStrukKasir::setiapVarianDaftar()
{
    // Each text of the till's list selects its own routine; twelve are receipts, five are the
    // delivery notes and invoices, which have no receipt layout.
    const QStringList daftar = {"KECIL",  "KECIL58MM", "KECIL2BR", "KECIL2",     "KECIL3",      "KECIL4",
                                "KECIL+D", "MICRO",    "MICRO2",   "SEDANG",     "SEDANG2",     "BESAR",
                                "FAKTUR", "FAKTUR2",   "SURATJALAN", "SURATJALAN2", "SURATJALAN3"};
    QSet<QString> rutin;
    int struk = 0;
    for (const QString &v : daftar) {
        const Rutin r = StrukKasir::pilihRutin(v);
        QCOMPARE(StrukKasir::teksVarian(r), v);
        rutin << StrukKasir::namaRutin(r);
        const bool adalah = StrukKasir::adalahStruk(r);
        QCOMPARE(adalah, !v.startsWith(QLatin1String("FAKTUR")) && !v.startsWith(QLatin1String("SURATJALAN")));
        QCOMPARE(StrukKasir::susun(r, uji::penjualanTetap()).kosong(), !adalah);
        struk += adalah;
    }
    QCOMPARE(rutin.size(), 17);
    QCOMPARE(struk, 12);
}

void TstStrukKasir::strukKecil()
{
    QStringList harap = KepalaToko + pelangganDanTransaksi(70);
    harap << garis(1, 70) << QStringLiteral("1:Nama | 28:Qty | 34:Harga | 44:Total") << garis(1, 70)
          << QStringLiteral("1:Sabun Mandi Lifebuoy M | 29:2 | 34:3.500 | 44:7.000")
          << QStringLiteral("1:Minyak Goreng 2L | 29:1 | 33:30.500 | 43:30.500")
          << QStringLiteral("1:Gula Pasir | 29:5 | 33:14.960 | 43:74.800") << garisTotal(70, 53);
    harap << totalStandar(QStringLiteral("112.300,-"), QStringLiteral("200,-"), QStringLiteral("(2.500,-)"),
                          QStringLiteral("110.000,-"), QStringLiteral("150.000,-"), QStringLiteral("40.000,-"));
    harap << garis(1, 70) << KakiToko;
    QCOMPARE(uji::baris(Rutin::KECIL, uji::penjualanTetap()), harap);
}

void TstStrukKasir::varian_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<QStringList>("harap");

    QStringList kecil58 = KepalaToko;
    kecil58 << garis(1, 30) << QStringLiteral("1:PLG0000001 - Budi Santoso")
            << QStringLiteral("1:PJL20240112-0007-KAS-101530") << QStringLiteral("1:Kasir 12-01-2024  10:15:30")
            << garis(1, 30) << QStringLiteral("1:Sabun Mandi Lifebuoy Merah 90g")
            << QStringLiteral("5:2 | 11:3.500 | 21:7.000") << QStringLiteral("1:Minyak Goreng 2L")
            << QStringLiteral("5:1 | 10:30.500 | 20:30.500") << QStringLiteral("1:Gula Pasir")
            << QStringLiteral("5:5 | 10:14.960 | 20:74.800") << garis(1, 30)
            << QStringLiteral("1:Total | 15:Rp. | 20:112.300") << QStringLiteral("1:Pembulatan | 15:Rp. | 20:200")
            << QStringLiteral("1:Diskon | 15:Rp. | 20:(2.500,-)") << QStringLiteral("1:GrandTotal | 15:Rp. | 20:110.000")
            << QStringLiteral("1:Tunai | 15:Rp. | 20:150.000") << QStringLiteral("1:Kembali | 15:Rp. | 20:40.000")
            << garis(1, 30) << KakiToko;
    QTest::newRow("KECIL58MM") << int(Rutin::KECIL58MM) << kecil58;

    QStringList duaBaris = KepalaToko + pelangganDanTransaksi(70);
    duaBaris << garis(1, 70) << QStringLiteral("1:Nama | 14:Qty | 23:Satuan | 34:Harga | 44:Total") << garis(1, 70)
             << QStringLiteral("1:SABUN MANDI LIFEBUOY MERAH 90GR EKSTRA LEMBUT WANG")
             << QStringLiteral("15:2 | 23:PCS | 34:3,500 | 44:7,000") << QStringLiteral("1:MINYAK GORENG 2L")
             << QStringLiteral("15:1 | 23:BTL | 33:30,500 | 43:30,500") << QStringLiteral("1:GULA PASIR")
             << QStringLiteral("15:5 | 23:KG | 33:14,960 | 43:74,800") << garisTotal(70, 53) << totalKoma()
             << garis(1, 70) << KakiToko;
    QTest::newRow("KECIL2BR") << int(Rutin::KECIL2BR) << duaBaris;

    // Price and discount aligned by the digits of their whole values: a discount of 0 at Tab 39.
    QStringList diskon = KepalaToko + pelangganDanTransaksi(67);
    diskon << garis(1, 67) << QStringLiteral("1:Nama | 23:Qty | 28:Harga | 37:Disk | 44:Total") << garis(1, 67)
           << QStringLiteral("1:Sabun Mandi Lifebuo | 24:2 | 28:3,500 | 39:0 | 44:7,000")
           << QStringLiteral("1:Minyak Goreng 2L | 24:1 | 27:32,000 | 36:1,500 | 43:30,500")
           << QStringLiteral("1:Gula Pasir | 24:5 | 27:15,000 | 38:40 | 43:74,800") << garisTotal(67, 51)
           << totalKoma() << garis(1, 67) << KakiToko;
    QTest::newRow("KECIL+D") << int(Rutin::KECILDISKON) << diskon;

    // Dotted item amounts, grouped totals.
    QStringList kecil4 = KepalaToko + pelangganDanTransaksi(67);
    kecil4 << garis(1, 67) << QStringLiteral("1:Nama | 28:qty | 34:Harga | 44:Total") << garis(1, 67)
           << QStringLiteral("1:Sabun Mandi Lifebuo | 29:2 | 34:3.500 | 44:7.000")
           << QStringLiteral("1:Minyak Goreng 2L | 29:1 | 33:30.500 | 43:30.500")
           << QStringLiteral("1:Gula Pasir | 29:5 | 33:14.960 | 43:74.800") << garisTotal(67, 56) << totalKoma()
           << garis(1, 67) << KakiToko;
    QTest::newRow("KECIL4") << int(Rutin::KECIL4) << kecil4;

    QStringList sedang = KepalaToko + pelangganDanTransaksi(55);
    sedang << garis(1, 55) << QStringLiteral("1:Nama | 28:qty | 34:Harga | 44:Total") << garis(1, 55)
           << QStringLiteral("1:Sabun Mandi Lifebuo | 29:2 | 34:3,500 | 44:7,000")
           << QStringLiteral("1:Minyak Goreng 2L | 29:1 | 33:30,500 | 43:30,500")
           << QStringLiteral("1:Gula Pasir | 29:5 | 33:14,960 | 43:74,800") << garisTotal(55, 40) << totalKoma()
           << garis(1, 55) << KakiToko;
    QTest::newRow("SEDANG") << int(Rutin::SEDANG) << sedang;
}

void TstStrukKasir::varian()
{
    QFETCH(int, rutin);
    QFETCH(QStringList, harap);
    QCOMPARE(uji::baris(Rutin(rutin), uji::penjualanTetap()), harap);
}

void TstStrukKasir::strukBesar()
{
    const QString g = garis(3, 120, '_');
    const QStringList harap = {
        QStringLiteral("3:TOKO MAJU JAYA"),
        QStringLiteral("3:Jl. Pahlawan 5"),
        QStringLiteral("3:Telp. 021-555 | 16: "),
        QStringLiteral("3:Kepada: | 15:PLG0000001"),
        QStringLiteral("15:Budi Santoso"),
        QStringLiteral("15:Jl. Merdeka 10"),
        g,
        QStringLiteral("3:No. | 13:Nama | 65:Jumlah | 75:Satuan | 85:Harga | 95:Total"),
        g,
        // The full name carries the position past column 65: the rest of its row goes below.
        QStringLiteral("3: 1  | 13:Sabun Mandi Lifebuoy Merah 90gr Ekstra Lembut Wangi Segar Harum"),
        QStringLiteral("65:2 | 75:PCS | 85:3500 | 95:7000"),
        QStringLiteral("3: 2  | 13:Minyak Goreng 2L | 65:1 | 75:BTL | 85:30500 | 95:30500"),
        QStringLiteral("3: 3  | 13:Gula Pasir | 65:5 | 75:KG | 85:14960 | 95:74800"),
        garisTotal(120, 121, 3, '_'),
        QStringLiteral("3:Total--- 3 ---item(s). | 32:Rp. | 37:112,300,-"),
        QStringLiteral("3:Diskon | 32:Rp. | 37:2,500,-"),
        QStringLiteral("3:Tunai | 32:Rp. | 37:150,000,-"),
        QStringLiteral("3:Kembali | 32:Rp. | 37:40,000,- | 75:Jatuh Tempo : | 90:Tunai"),
        g,
        QStringLiteral("3:PJL20240112-0007-KAS-101530-12/01/2024 10:15  Opr: Kasir"),
        QStringLiteral("3:  "),
        QStringLiteral("3:Terima kasih"),
        QStringLiteral("3:"),
        QStringLiteral("3:Barang yang sudah dibeli"),
        QStringLiteral("1: "),
    };
    QCOMPARE(uji::baris(Rutin::BESAR, uji::penjualanTetap()), harap);

    // Without a customer the addressee block still prints; the due date follows whatever the
    // label holds; header lines are trimmed, footer lines are not.
    StrukPenjualan s = uji::penjualanPolos();
    s.jatuhTempo = QStringLiteral("19-January-2024");
    s.kepalaKaki->header[0] = QStringLiteral("  TOKO  ");
    s.kepalaKaki->footer[0] = QStringLiteral("  Terima kasih");
    const QStringList b = uji::baris(Rutin::BESAR, s);
    QCOMPARE(b.at(0), QStringLiteral("3:TOKO"));
    QCOMPARE(b.at(3), QStringLiteral("3:Kepada: | 15: | 15: | 15:"));
    QCOMPARE(uji::barisDengan(b, QStringLiteral("3:Kembali")),
             QStringList{QStringLiteral("3:Kembali | 32:Rp. | 37:37,700,- | 75:Jatuh Tempo : | 90:19-January-2024")});
    QVERIFY(b.contains(QStringLiteral("3:  Terima kasih")));
}

void TstStrukKasir::hurufDanUkuran_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<QString>("ukuran"); // the till's font-size box
    QTest::addColumn<QString>("huruf");
    QTest::addColumn<double>("poin");
    QTest::newRow("KECIL base") << int(Rutin::KECIL) << QString() << "Arial" << 8.0;
    QTest::newRow("KECIL not a number") << int(Rutin::KECIL) << "besar" << "Arial" << 8.0;
    QTest::newRow("KECIL 12") << int(Rutin::KECIL) << "12" << "Arial" << 12.0;
    QTest::newRow("MICRO 7") << int(Rutin::MICRO) << "7" << "Arial" << 7.0;
    QTest::newRow("MICRO base") << int(Rutin::MICRO) << QString() << "Arial" << 6.0;
    QTest::newRow("MICRO2 7") << int(Rutin::MICRO2) << "7" << "Arial" << 7.0;
    QTest::newRow("KECIL58MM 7") << int(Rutin::KECIL58MM) << "7" << "Verdana" << 7.0;
    QTest::newRow("KECIL2") << int(Rutin::KECIL2) << QString() << "Arial Narrow" << 8.0;
    QTest::newRow("KECIL4") << int(Rutin::KECIL4) << QString() << "Times New Roman" << 8.0;
    QTest::newRow("SEDANG") << int(Rutin::SEDANG) << QString() << "Verdana" << 10.0;
    QTest::newRow("SEDANG2") << int(Rutin::SEDANG2) << QString() << "Courier New" << 10.0;
    QTest::newRow("BESAR") << int(Rutin::BESAR) << QString() << "Verdana" << 9.0;
    QTest::newRow("BESAR 7") << int(Rutin::BESAR) << "7" << "Verdana" << 7.0;
}

void TstStrukKasir::hurufDanUkuran()
{
    QFETCH(int, rutin);
    QFETCH(QString, ukuran);
    QFETCH(QString, huruf);
    QFETCH(double, poin);
    StrukPenjualan s = uji::penjualanTetap();
    s.ukuranHuruf = ukuran;
    const QList<platform::PrintedText> teks = teksTercetak(Rutin(rutin), s);
    QVERIFY(!teks.isEmpty());
    for (const platform::PrintedText &t : teks) {
        QCOMPARE(t.font.name, huruf);
        QCOMPARE(t.font.size, poin);
        QCOMPARE(t.color, QColor(Qt::black));
    }
}

void TstStrukKasir::tebalHanyaKepala()
{
    // The first three header lines print in bold, then nothing more; KECIL58MM and BESAR print
    // nothing in bold at all.
    for (Rutin r : {Rutin::KECIL, Rutin::KECIL2BR, Rutin::KECILDISKON, Rutin::SEDANG2}) {
        const QList<platform::PrintedText> teks = teksTercetak(r, uji::penjualanTetap());
        for (int i = 0; i < teks.size(); ++i)
            QCOMPARE(teks.at(i).font.bold, i < 3);
    }
    StrukPenjualan s = uji::penjualanTetap();
    s.kepalaKaki->header[3] = QStringLiteral("NPWP 01.234");
    const QList<platform::PrintedText> teks = teksTercetak(Rutin::KECIL, s);
    QCOMPARE(teks.at(3).text, QStringLiteral("NPWP 01.234"));
    QVERIFY(!teks.at(3).font.bold);
    for (Rutin r : {Rutin::KECIL58MM, Rutin::BESAR})
        for (const platform::PrintedText &t : teksTercetak(r, uji::penjualanTetap()))
            QVERIFY(!t.font.bold);
}

void TstStrukKasir::halaman_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<int>("baris");
    // Around each page break: the line before it and the line after it.
    QTest::addColumn<QStringList>("sekitar");
    QTest::addColumn<int>("judul"); // column headings printed

    const QString barisKecil400 = QStringLiteral("1:Barang 400 | 29:1 | 34:1.000 | 44:1.000");
    QTest::newRow("KECIL 400: totals on page 2 without heading")
        << int(Rutin::KECIL) << 400 << QStringList{barisKecil400, garisTotal(70, 53)} << 1;
    QTest::newRow("KECIL 401: heading and row 401 on page 2")
        << int(Rutin::KECIL) << 401 << QStringList{barisKecil400, garis(1, 70)} << 2;
    QTest::newRow("KECIL 399: one page") << int(Rutin::KECIL) << 399 << QStringList{} << 1;
    QTest::newRow("SEDANG 40") << int(Rutin::SEDANG) << 40
                               << QStringList{QStringLiteral("1:Barang 40 | 29:1 | 34:1,000 | 44:1,000"),
                                              garisTotal(55, 40)}
                               << 1;
    QTest::newRow("SEDANG2 41") << int(Rutin::SEDANG2) << 41
                                << QStringList{QStringLiteral("1:Barang 40 | 29:1 | 34:1,000 | 44:1,000"), garis(1, 50)}
                                << 2;
    // 4000 rows are 8000 item lines; its heading is the rule alone.
    QTest::newRow("KECIL58MM 4000") << int(Rutin::KECIL58MM) << 4000
                                    << QStringList{QStringLiteral("5:1 | 11:1.000 | 21:1.000"), garis(1, 30)} << 0;
    // Row numbers run on across pages.
    QTest::newRow("BESAR 80")
        << int(Rutin::BESAR) << 80
        << QStringList{QStringLiteral("3: 40  | 13:Barang 40 | 65:1 | 75:PCS | 85:1000 | 95:1000"), garis(3, 120, '_'),
                       QStringLiteral("3: 80  | 13:Barang 80 | 65:1 | 75:PCS | 85:1000 | 95:1000"),
                       garisTotal(120, 121, 3, '_')}
        << 2;
}

void TstStrukKasir::halaman()
{
    QFETCH(int, rutin);
    QFETCH(int, baris);
    QFETCH(QStringList, sekitar);
    QFETCH(int, judul);
    const QStringList b = uji::baris(Rutin(rutin), uji::penjualanBaris(baris));
    QStringList ditemukan;
    for (int i = 0; i < b.size(); ++i)
        if (b.at(i) == QLatin1String("<page>"))
            ditemukan << b.at(i - 1) << b.value(i + 1);
    QCOMPARE(ditemukan, sekitar);
    // The heading is printed on each page that holds rows, the shop header on the first only.
    QCOMPARE(uji::barisDengan(b, QStringLiteral("1:Nama |")).size() + uji::barisDengan(b, QStringLiteral("3:No. |")).size(),
             judul);
    QCOMPARE(b.count(QStringLiteral("1:TOKO MAJU JAYA")) + b.count(QStringLiteral("3:TOKO MAJU JAYA")), 1);
}

void TstStrukKasir::kepalaKaki()
{
    StrukPenjualan s = uji::penjualanPolos();
    auto &hf = *s.kepalaKaki;
    hf.header = {QStringLiteral("TOKO"), QString(), QStringLiteral("Telp 1"), QStringLiteral(" 4 "), QStringLiteral("5")};
    hf.footer = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("  "), QStringLiteral(" e")};
    const QStringList b = uji::baris(Rutin::KECIL, s);
    // An empty second line leaves no empty line; the fourth and fifth print untrimmed when not
    // blank; no customer: the transaction's rule follows the header directly.
    QCOMPARE(b.mid(0, 5), (QStringList{QStringLiteral("1:TOKO"), QStringLiteral("1: | 1:Telp 1"), QStringLiteral("1: 4 "),
                                       QStringLiteral("1:5"), garis(1, 70)}));
    QCOMPARE(b.mid(b.size() - 5),
             (QStringList{garis(1, 70), QStringLiteral("1:a"), QStringLiteral("1:b"), QStringLiteral("1:c"),
                          QStringLiteral("1: e")}));
    // KECIL58MM never prints the fourth and fifth header lines; its footer is the standard one.
    const QStringList sempit = uji::baris(Rutin::KECIL58MM, s);
    QCOMPARE(sempit.mid(0, 3), (QStringList{QStringLiteral("1:TOKO"), QStringLiteral("1: | 1:Telp 1"),
                                            QStringLiteral("1:PJL20240112-0007-KAS-101530")}));
    QCOMPARE(sempit.last(), QStringLiteral("1: e"));
    // BESAR: three header lines and three footer lines only.
    const QStringList besar = uji::baris(Rutin::BESAR, s);
    QCOMPARE(besar.mid(0, 3), (QStringList{QStringLiteral("3:TOKO"), QStringLiteral("3: | 3:Telp 1 | 9: "),
                                           QStringLiteral("3:Kepada: | 15: | 15: | 15:")}));
    QCOMPARE(besar.mid(besar.size() - 4),
             (QStringList{QStringLiteral("3:a"), QStringLiteral("3:b"), QStringLiteral("3:c"), QStringLiteral("1: ")}));
}

void TstStrukKasir::tanpaBarisHeader()
{
    // No "Header" row: no header and no footer line at all, the rest as always.
    StrukPenjualan s = uji::penjualanPolos();
    s.kepalaKaki.reset();
    const QStringList b = uji::baris(Rutin::KECIL, s);
    QCOMPARE(b.first(), garis(1, 70));
    QCOMPARE(b.at(1), QStringLiteral("1:No. Transaksi | 16:: | 18:PJL20240112-0007-KAS-101530"));
    QCOMPARE(b.last(), garis(1, 70));
    const QStringList besar = uji::baris(Rutin::BESAR, s);
    QCOMPARE(besar.first(), QStringLiteral("1: "));
    QCOMPARE(besar.at(1), QStringLiteral("3:Kepada: | 15: | 15: | 15:"));
    QCOMPARE(besar.mid(besar.size() - 2), (QStringList{QStringLiteral("3:  "), QStringLiteral("1: ")}));
}

void TstStrukKasir::pelangganBersyarat_data()
{
    QTest::addColumn<QString>("nama");
    QTest::addColumn<bool>("dicetak");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("one character") << QStringLiteral("B") << false;
    QTest::newRow("one character between blanks") << QStringLiteral("  B ") << false;
    QTest::newRow("two characters") << QStringLiteral("Bu") << true;
}

void TstStrukKasir::pelangganBersyarat()
{
    QFETCH(QString, nama);
    QFETCH(bool, dicetak);
    StrukPenjualan s = uji::penjualanPolos();
    s.jual.pelangganKode = QStringLiteral("PLG1");
    s.jual.pelangganNama = nama;
    const QStringList b = uji::baris(Rutin::KECIL, s);
    QCOMPARE(b.at(3) == garis(1, 70) && b.at(4) == QLatin1String("1:Pelanggan | 16:: | 18:PLG1"), dicetak);
    QCOMPARE(b.at(3) == garis(1, 70) && b.at(4).startsWith(QLatin1String("1:No. Transaksi")), !dicetak);
    const QStringList sempit = uji::baris(Rutin::KECIL58MM, s);
    QCOMPARE(sempit.at(4) == QStringLiteral("1:PLG1 - ") + nama, dicetak);
}

void TstStrukKasir::totalBersyarat_data()
{
    QTest::addColumn<QString>("pembulatan");
    QTest::addColumn<QString>("diskon");
    QTest::addColumn<QString>("tunai");
    QTest::addColumn<QString>("kembali");
    QTest::addColumn<QStringList>("label"); // the totals lines printed, by their labels

    const QString total = QStringLiteral("Total--- 3 ---item(s).");
    QTest::newRow("none") << QString() << QString() << "112300" << "0" << QStringList{total, "Tunai", "Kembali"};
    QTest::newRow("rounding only") << "200" << "0" << "112500" << "0"
                                   << QStringList{total, "Pembulatan", "GrandTotal", "Tunai", "Kembali"};
    QTest::newRow("discount only") << QString() << "2500" << "120000" << "10200"
                                   << QStringList{total, "Diskon", "GrandTotal", "Tunai", "Kembali"};
    QTest::newRow("credit, no cash") << QString() << QString() << QString() << "-112300" << QStringList{total};
    QTest::newRow("empty change") << QString() << QString() << QString() << QString() << QStringList{total, "Kembali"};
}

void TstStrukKasir::totalBersyarat()
{
    QFETCH(QString, pembulatan);
    QFETCH(QString, diskon);
    QFETCH(QString, tunai);
    QFETCH(QString, kembali);
    QFETCH(QStringList, label);
    StrukPenjualan s = uji::penjualanPolos();
    s.jual.pembulatan = pembulatan;
    s.jual.diskonRp = diskon;
    s.jual.tunai = tunai;
    s.jual.kembali = kembali;
    const QStringList b = uji::baris(Rutin::KECIL, s);
    const int awal = int(b.indexOf(garisTotal(70, 53)));
    QVERIFY(awal > 0);
    QStringList dicetak;
    for (int i = awal + 1; i < b.size() && b.at(i) != garis(1, 70); ++i) {
        QVERIFY2(b.at(i).contains(QLatin1String(" | 25:Rp. | 30:")), qPrintable(b.at(i)));
        dicetak << b.at(i).mid(2).section(QLatin1String(" | "), 0, 0);
    }
    QCOMPARE(dicetak, label);
    // An empty change reads as 0.
    if (kembali.isEmpty())
        QCOMPARE(uji::barisDengan(b, QStringLiteral("1:Kembali")), QStringList{QStringLiteral("1:Kembali | 25:Rp. | 30:0,-")});
}

void TstStrukKasir::bentukAngka_data()
{
    QTest::addColumn<int>("rutin");
    QTest::addColumn<QString>("barang");     // 12500 on an item line
    QTest::addColumn<QString>("grandTotal"); // a grand total of 12500; empty: no such line
    QTest::addColumn<QString>("tunai");      // cash of 12500

    QTest::newRow("KECIL") << int(Rutin::KECIL) << "12.500" << "12.500,-" << "12.500,-";
    QTest::newRow("KECIL58MM") << int(Rutin::KECIL58MM) << "12.500" << "12.500" << "12.500";
    QTest::newRow("KECIL4") << int(Rutin::KECIL4) << "12.500" << "12,500" << "12,500,-";
    for (Rutin r : {Rutin::KECIL2BR, Rutin::KECIL2, Rutin::KECIL3, Rutin::MICRO, Rutin::MICRO2, Rutin::KECILDISKON,
                    Rutin::SEDANG, Rutin::SEDANG2})
        QTest::newRow(qPrintable(StrukKasir::teksVarian(r))) << int(r) << "12,500" << "12,500" << "12,500,-";
    QTest::newRow("BESAR") << int(Rutin::BESAR) << "12500" << QString() << "12,500,-";
}

void TstStrukKasir::bentukAngka()
{
    QFETCH(int, rutin);
    QFETCH(QString, barang);
    QFETCH(QString, grandTotal);
    QFETCH(QString, tunai);
    StrukPenjualan s = uji::penjualanBaris(1);
    BarisKeranjang &b = s.jual.baris.first();
    b.hargaJual = b.hargaBersih = b.total = QStringLiteral("12500");
    s.jual.subTotal = s.jual.grandTotal = s.jual.tunai = QStringLiteral("12500");
    s.jual.pembulatan = QStringLiteral("100"); // so that the grand total prints
    const QStringList semua = uji::baris(Rutin(rutin), s);
    const auto teksTerakhir = [](const QString &baris) { return baris.section(QLatin1String(" | "), -1).section(u':', 1); };
    // The item line; on the two-line receipts the line under the name.
    int i = 0;
    while (i < semua.size() && !semua.at(i).contains(QLatin1String("Barang 1"), Qt::CaseInsensitive))
        ++i;
    QVERIFY(i < semua.size());
    if (!semua.at(i).contains(QLatin1String(" | ")))
        ++i;
    QCOMPARE(teksTerakhir(semua.at(i)), barang);
    const QString kiri = Rutin(rutin) == Rutin::BESAR ? QStringLiteral("3:") : QStringLiteral("1:");
    const QStringList grand = uji::barisDengan(semua, kiri + QStringLiteral("GrandTotal"));
    QCOMPARE(grand.isEmpty() ? QString() : teksTerakhir(grand.first()), grandTotal);
    QCOMPARE(teksTerakhir(uji::barisDengan(semua, kiri + QStringLiteral("Tunai")).value(0)), tunai);
}

void TstStrukKasir::pdfSetiapLebar()
{
    // One receipt of each paper width as a PDF. With POS_CONTOH_STRUK naming a folder the files
    // are written there (docs/receipts holds the ones the documentation shows).
    QTemporaryDir sementara;
    const QString folder = qEnvironmentVariableIsSet("POS_CONTOH_STRUK") ? qEnvironmentVariable("POS_CONTOH_STRUK")
                                                                         : sementara.path();
    QVERIFY(QDir().mkpath(folder));
    for (Rutin r : {Rutin::KECIL58MM, Rutin::KECIL, Rutin::SEDANG, Rutin::BESAR}) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("struk-") + StrukKasir::teksVarian(r).toLower() + QStringLiteral(".pdf"));
        {
            platform::PdfSink sink(path);
            platform::Printer printer(sink);
            QVERIFY2(StrukKasir::susun(r, uji::penjualanTetap()).cetakKe(printer), qPrintable(printer.error()));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5).startsWith("%PDF"));
        QVERIFY(f.size() > 1000);
    }
}

QTEST_MAIN(TstStrukKasir)
#include "tst_strukkasir.moc"
