// Code 39 on the label canvas, without any window: the bars of each character as module widths,
// the unit and width from the canvas height, the item label's price and name line, texts read
// back by an independent reader, and the texts no label can carry.
#include "BacaCode39.h"
#include "labels/GambarBarcode.h"
#include "labels/KanvasLabel.h"

#include <QtTest>

namespace {

// A canvas of the usual 96 dots per inch (15 twips a pixel) of `tinggi` twips, 3000 wide.
KanvasLabel kanvas(double tinggi, double dpi = 96)
{
    KanvasLabel k(dpi);
    k.setLebar(3000);
    k.setTinggi(tinggi);
    return k;
}

// Rows of `gambar` holding any dark pixel.
QList<int> barisBertinta(const QImage &gambar)
{
    QList<int> baris;
    for (int y = 0; y < gambar.height(); ++y)
        for (int x = 0; x < gambar.width(); ++x)
            if (qGray(gambar.pixel(x, y)) < 200) {
                baris << y;
                break;
            }
    return baris;
}

// The units a module string adds up to.
int jumlahModul(const QString &modul)
{
    int jumlah = 0;
    for (QChar c : modul)
        if (c.isDigit())
            jumlah += c.digitValue();
    return jumlah;
}

} // namespace

class TstGambarBarcode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void polaModul_data();
    void polaModul();
    void satuanDanLebar_data();
    void satuanDanLebar();
    void kasusTepi();
    void pembacaMembacaSetiapTeks_data();
    void pembacaMembacaSetiapTeks();
    void barisHargaDanNama_data();
    void barisHargaDanNama();
    void teksDitolak_data();
    void teksDitolak();
};

void TstGambarBarcode::polaModul_data()
{
    // Each group: the gap in front of a character and its nine elements, from the standard's
    // table; start and stop are "*"; the label ends in two white units.
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("modul");
    QTest::addColumn<QString>("terbaca");
    QTest::newRow("digit") << "1" << "1121121211 1211211112 1121121211 2" << "1";
    QTest::newRow("digits") << "09" << "1121121211 1111221211 1112211211 1121121211 2" << "09";
    QTest::newRow("letters") << "AZ" << "1121121211 1211112112 1122121111 1121121211 2" << "AZ";
    QTest::newRow("lower case") << "a" << "1121121211 1211112112 1121121211 2" << "A";
    QTest::newRow("dash") << "-" << "1121121211 1121111212 1121121211 2" << "-";
    QTest::newRow("full stop") << "." << "1121121211 1221111211 1121121211 2" << ".";
    QTest::newRow("blank") << " " << "1121121211 1122111211 1121121211 2" << " ";
    QTest::newRow("$/+%") << "$/+%" << "1121121211 1121212111 1121211121 1121112121 1111212121 1121121211 2" << "$/+%";
    // Without a pattern "#" leaves no gap; "*" draws the stop pattern, so a scan ends there.
    QTest::newRow("A#B") << "A#B" << "1121121211 1211112112 1112112112 1121121211 2" << "AB";
    QTest::newRow("A*B") << "A*B" << "1121121211 1211112112 1121121211 1112112112 1121121211 2" << "A";
}

void TstGambarBarcode::polaModul()
{
    QFETCH(QString, teks);
    QFETCH(QString, modul);
    QFETCH(QString, terbaca);
    KanvasLabel k = kanvas(600); // 40 pixels: one pixel a unit
    GambarBarcode::gambar(teks, k);
    QCOMPARE(uji::modul(k.gambar(), 0), QString(modul).remove(u' '));
    QCOMPARE(uji::bacaBaris(k.gambar(), 0).value(0), terbaca);
    QCOMPARE(k.lebarPiksel(), jumlahModul(modul));
}

void TstGambarBarcode::satuanDanLebar_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("tinggi"); // twips
    QTest::addColumn<int>("tinggiGambar"); // the interior the unit is taken from, pixels
    QTest::addColumn<int>("u");
    // "123": start, three digits and stop, 13 units each, and two units of margin: 67 units.
    QTest::newRow("20 px: 0.5 rounds to 0, raised to 1") << false << 96.0 << 300.0 << 20 << 1;
    QTest::newRow("60 px: 1.5 to 2") << false << 96.0 << 900.0 << 60 << 2;
    QTest::newRow("100 px: 2.5 to 2") << false << 96.0 << 1500.0 << 100 << 2;
    QTest::newRow("140 px: 3.5 to 4") << false << 96.0 << 2100.0 << 140 << 4;
    QTest::newRow("plain 500 twips") << false << 96.0 << 500.0 << 33 << 1;
    QTest::newRow("plain 1000 twips") << false << 96.0 << 1000.0 << 67 << 2;
    QTest::newRow("at 120 dpi, 1000 twips") << false << 120.0 << 1000.0 << 83 << 2;
    QTest::newRow("at 144 dpi, 1500 twips") << false << 144.0 << 1500.0 << 150 << 4;
    // The item label measures 200 twips less.
    QTest::newRow("label 700") << true << 96.0 << 700.0 << 33 << 1;
    QTest::newRow("label 1000") << true << 96.0 << 1000.0 << 53 << 1;
    QTest::newRow("label 1400") << true << 96.0 << 1400.0 << 80 << 2;
    QTest::newRow("label 2000") << true << 96.0 << 2000.0 << 120 << 3;
}

void TstGambarBarcode::satuanDanLebar()
{
    QFETCH(bool, label);
    QFETCH(double, dpi);
    QFETCH(double, tinggi);
    QFETCH(int, tinggiGambar);
    QFETCH(int, u);
    KanvasLabel k = kanvas(tinggi, dpi);
    if (label)
        GambarBarcode::gambarLabel(QStringLiteral("123"), k, QStringLiteral("Rp.1,500"), QStringLiteral("Gula"));
    else
        GambarBarcode::gambar(QStringLiteral("123"), k);
    QCOMPARE(GambarBarcode::satuan(tinggiGambar), u);
    QCOMPARE(k.lebarPiksel(), 67 * u);
    QCOMPARE(k.lebar(), 67 * u * 1440.0 / dpi);
    // The height ends as it was set, the bars' unit as measured.
    QCOMPARE(k.tinggi(), tinggi);
    QCOMPARE(k.tinggiPiksel(), qRound(tinggi * dpi / 1440.0));
    QCOMPARE(uji::modul(k.gambar(), 0).left(10), QStringLiteral("1121121211"));
    QCOMPARE(uji::runs(k.gambar(), 0).value(1).lebar, u);
    QCOMPARE(uji::bacaBaris(k.gambar(), 0), QStringList{QStringLiteral("123")});
}

void TstGambarBarcode::kasusTepi()
{
    // An empty text clears the canvas and leaves its size.
    KanvasLabel k = kanvas(1000);
    GambarBarcode::gambar(QStringLiteral("ABC"), k);
    const QSize ukuran = k.gambar().size();
    GambarBarcode::gambar(QString(), k);
    QCOMPARE(k.gambar().size(), ukuran);
    QVERIFY(barisBertinta(k.gambar()).isEmpty());

    // Lower case draws and prints as capitals.
    KanvasLabel kecil = kanvas(1000);
    GambarBarcode::gambar(QStringLiteral("abc"), kecil);
    GambarBarcode::gambar(QStringLiteral("ABC"), k);
    QCOMPARE(kecil.gambar(), k.gambar());

    // Only characters without a pattern: start and stop alone, 28 units.
    KanvasLabel pagar = kanvas(600);
    GambarBarcode::gambar(QStringLiteral("#"), pagar);
    QCOMPARE(pagar.lebarPiksel(), 28);
    QCOMPARE(uji::bacaBaris(pagar.gambar(), 0), QStringList{QString()});

    // Blanks at either end are encoded; no check character is added.
    KanvasLabel spasi = kanvas(600);
    GambarBarcode::gambar(QStringLiteral(" A "), spasi);
    QCOMPARE(uji::bacaBaris(spasi.gambar(), 0), QStringList{QStringLiteral(" A ")});
    GambarBarcode::gambar(QStringLiteral("ABC"), spasi);
    QCOMPARE(spasi.lebarPiksel(), 67);

    // Bars run from the top down to 1.5 text heights above the bottom; the code text stands
    // centred below them.
    KanvasLabel tinggi = kanvas(1500);
    GambarBarcode::gambar(QStringLiteral("ABC"), tinggi);
    const double h = tinggi.tinggiTeks(QStringLiteral("ABC"));
    const int bawahBatang = qRound(tinggi.tinggiPiksel() - 1.5 * h);
    QCOMPARE(uji::bacaBaris(tinggi.gambar(), bawahBatang - 1), QStringList{QStringLiteral("ABC")});
    QVERIFY(uji::bacaBaris(tinggi.gambar(), bawahBatang).isEmpty());
    const QList<int> tinta = barisBertinta(tinggi.gambar());
    QVERIFY(tinta.last() < tinggi.tinggiPiksel());
    QVERIFY(tinta.contains(qRound(bawahBatang + 0.25 * h + h / 2)));

    // A canvas without width still measures its height; one without height draws nothing and
    // does not fail.
    KanvasLabel sempit(96);
    sempit.setTinggi(600);
    GambarBarcode::gambar(QStringLiteral("AB"), sempit);
    QCOMPARE(uji::bacaBaris(sempit.gambar(), 0), QStringList{QStringLiteral("AB")});
    KanvasLabel nol = kanvas(0);
    GambarBarcode::gambarLabel(QStringLiteral("ABC"), nol, QStringLiteral("Rp.1"), QStringLiteral("x"));
    QCOMPARE(nol.tinggi(), 0.0);
    QVERIFY(nol.gambar().isNull());

    // A very long text is cut at the canvas's limit instead of growing without end.
    KanvasLabel panjang = kanvas(2000);
    GambarBarcode::gambar(QString(5000, u'8'), panjang);
    QCOMPARE(panjang.lebarPiksel(), KanvasLabel::PikselMaks);
}

void TstGambarBarcode::pembacaMembacaSetiapTeks_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<double>("tinggi");
    QTest::addColumn<bool>("label");
    const QString semua = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    for (double tinggi : {700.0, 1000.0, 1500.0, 2000.0})
        for (bool label : {false, true}) {
            const QByteArray nama = QByteArray::number(tinggi) + (label ? " label" : " plain");
            QTest::addRow("%s all", nama.constData()) << semua << tinggi << label;
            QTest::addRow("%s item code", nama.constData()) << QStringLiteral("brg0001") << tinggi << label;
            QTest::addRow("%s 23 characters", nama.constData()) << QStringLiteral("8991234567890-KOPI.2 KG") << tinggi << label;
        }
}

void TstGambarBarcode::pembacaMembacaSetiapTeks()
{
    QFETCH(QString, teks);
    QFETCH(double, tinggi);
    QFETCH(bool, label);
    KanvasLabel k = kanvas(tinggi);
    if (label)
        GambarBarcode::gambarLabel(teks, k, QStringLiteral("Rp.15,000"), QStringLiteral("Kopi"));
    else
        GambarBarcode::gambar(teks, k);
    // Every row of the bars reads the same.
    for (int y : {0, 5})
        QCOMPARE(uji::bacaBaris(k.gambar(), y), QStringList{teks.toUpper()});
}

void TstGambarBarcode::barisHargaDanNama_data()
{
    QTest::addColumn<QString>("harga");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("baris");
    QTest::newRow("price and name") << "Rp.15,000" << "Gula Pasir" << "Rp.15,000  Gula Pasir";
    QTest::newRow("name trimmed") << "Rp.0" << "  Kopi Bubuk  " << "Rp.0  Kopi Bubuk";
    QTest::newRow("edited price") << "12 ribu" << "Teh" << "12 ribu  Teh";
    QTest::newRow("longer than the label") << "Rp.9,999,999" << "Minyak Goreng Kemasan Dua Liter Isi Ulang"
                                           << "Rp.9,999,999  Minyak Goreng Kemasan Dua Liter Isi Ulang";
}

void TstGambarBarcode::barisHargaDanNama()
{
    QFETCH(QString, harga);
    QFETCH(QString, nama);
    QFETCH(QString, baris);
    KanvasLabel label = kanvas(1000);
    GambarBarcode::gambarLabel(QStringLiteral("BRG0001"), label, harga, nama);

    // The same label with an empty line, then the expected line printed where the second text
    // line of the label begins: a quarter of a text height above the shortened bottom.
    KanvasLabel harapan = kanvas(1000);
    GambarBarcode::gambarLabel(QStringLiteral("BRG0001"), harapan, QString(), QString());
    const double h = harapan.tinggiTeks(QStringLiteral("BRG0001"));
    const int pendek = qRound((1000 - 200) / 15.0);
    QVERIFY(barisBertinta(harapan.gambar()).last() < pendek);
    harapan.currentX = 0;
    harapan.currentY = pendek - 0.25 * h;
    harapan.cetak(baris);
    QCOMPARE(label.gambar(), harapan.gambar());

    // The line never widens the label: the width is the bars'.
    QCOMPARE(label.lebarPiksel(), 13 * 9 + 2);
    QCOMPARE(label.tinggi(), 1000.0);
}

void TstGambarBarcode::teksDitolak_data()
{
    QTest::addColumn<QString>("teks");
    QTest::addColumn<QString>("ditolak");
    QTest::newRow("hash") << "A#B" << "#";
    QTest::newRow("star") << "A*B" << "*";
    QTest::newRow("each once, in order") << "A@B#A@" << "@#";
    QTest::newRow("lower case is fine") << "brg-0001.a $/+%" << "";
    QTest::newRow("outside ASCII") << "Kopi Aceh é" << "é";
    QTest::newRow("control character") << QString(QStringLiteral("A") + QChar(1)) << QString(QChar(1));
    QTest::newRow("empty") << "" << "";
}

void TstGambarBarcode::teksDitolak()
{
    QFETCH(QString, teks);
    QFETCH(QString, ditolak);
    QCOMPARE(GambarBarcode::ditolak(teks), ditolak);
    const QString pesan = GambarBarcode::pesanDitolak(teks, QStringLiteral("dicetak"));
    QCOMPARE(pesan.isEmpty(), ditolak.isEmpty());
    for (QChar c : ditolak)
        QVERIFY2(pesan.contains(c.isPrint() ? u'"' + QString(c) + u'"' : QStringLiteral("U+0001")), qPrintable(pesan));
    if (!pesan.isEmpty()) {
        QVERIFY(pesan.startsWith(QStringLiteral("Label barcode tidak dicetak")));
        QVERIFY(pesan.contains(u'"' + teks + u'"'));
    }
}

QTEST_MAIN(TstGambarBarcode)
#include "tst_gambarbarcode.moc"
