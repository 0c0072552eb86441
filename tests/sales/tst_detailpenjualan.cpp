// The sales detail window: the lines of the sale selected in the sales list as stored, following
// the selection shown or hidden and surviving a closed or empty list; the print "DETAIL PENJUALAN"
// (golden lines, a pushed name, the blocks of a thousand lines); the export of every column of the
// sale's line rows read back from the workbook.
#include "../till/DataUji.h"
#include "PenjualanUji.h"
#include "common/Tanggal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "platform/StripedList.h"
#include "posting/PenulisBaris.h"
#include "sales/CcJualTabel.h"
#include "sales/CcJualTabelDetail.h"
#include "sales/DaftarPenjualan.h"
#include "sales/DetailPenjualan.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

const QString J1 = QStringLiteral("PJL20240110-0001"), J2 = QStringLiteral("PJL20240110-0002");

// A line of a stored sale; the columns not named stay without a value.
void baris(const QString &faktur, const QString &kode, const QString &nama, const QVariant &jumlah,
           const QString &harga = QStringLiteral("1500"), const QVariant &diskon = QStringLiteral("0"))
{
    posting::tambah(QStringLiteral("PenjualanDetail"),
                    {{QStringLiteral("Faktur"), faktur},          {QStringLiteral("Tanggal"), QDate(2024, 1, 10)},
                     {QStringLiteral("Waktu"), QDateTime(QDate(2024, 1, 10), QTime(9, 15))},
                     {QStringLiteral("Kode"), kode},              {QStringLiteral("Nama"), nama},
                     {QStringLiteral("Jumlah"), jumlah},          {QStringLiteral("JumlahRetur"), QStringLiteral("0")},
                     {QStringLiteral("Satuan"), QStringLiteral("PCS")}, {QStringLiteral("HargaBeli"), QStringLiteral("1000")},
                     {QStringLiteral("HargaJual"), harga},        {QStringLiteral("Diskon"), diskon},
                     {QStringLiteral("HargaBersih"), harga},      {QStringLiteral("Total"), QStringLiteral("3000.50")},
                     {QStringLiteral("Laba"), QStringLiteral("1000")}, {QStringLiteral("Operator"), QStringLiteral("kasir")},
                     {QStringLiteral("TunaiKredit"), QStringLiteral("TUNAI")}});
}

QStringList cetak(const QStringList &kepala, const QList<QStringList> &b)
{
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    DetailPenjualan::susun(kepala, b).cetakKe(printer);
    return sink.lines();
}

QList<QStringList> barisBernomor(int jumlah)
{
    QList<QStringList> b;
    for (int i = 0; i < jumlah; ++i)
        b << QStringList{QString::number(i + 1), "F", "K", "N", "1", "PCS", "10", "0", "10"};
    return b;
}

} // namespace

class TstDetailPenjualan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        testing::resetGlobals();
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
    }
    void cleanup()
    {
        CcJualTabelDetail::Unload();
        CcJualTabel::Unload();
        delete FrmUtama::Get();
        FrmUtama::Forget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tanggal::aturSekarangUntukUji(QDateTime());
    }

    void mengikutiDaftar();
    void cetakBaris();
    void cetakBlokSeribu_data();
    void cetakBlokSeribu();
    void eksporDibacaKembali();
};

void TstDetailPenjualan::mengikutiDaftar()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::PrintLog cetakan;
    uji::tambahEnamPenjualan();
    baris(J1, QStringLiteral("ABC"), QStringLiteral("Sabun"), QStringLiteral("2.50"));
    baris(J2, QStringLiteral("XYZ"), QStringLiteral("Minyak"), QStringLiteral("1"));
    baris(J1, QStringLiteral("DEF"), QStringLiteral("Sikat"), QVariant(), QStringLiteral("700"), QVariant());
    FrmUtama::Load()->show();
    CcJualTabel *w = FrmUtama::Fokus<CcJualTabel>();
    QCOMPARE(w->fakturDipilih(), J1);
    // A click on a row loads the window hidden and fills it: the lines as stored, in their order.
    QTest::mouseClick(w->LV1->viewport(), Qt::LeftButton, {}, w->LV1->visualRect(w->LV1->model()->index(0, 1)).center());
    CcJualTabelDetail *d = CcJualTabelDetail::Get();
    QVERIFY(d && !d->isVisible());
    QCOMPARE(d->LV1->rows(), (QList<QStringList>{{"1", J1, "ABC", "Sabun", "2.50", "PCS", "1500", "0", "3000.50"},
                                                 {"2", J1, "DEF", "Sikat", "", "PCS", "700", "", "3000.50"}}));
    QCOMPARE((QStringList{d->Label1->text(), d->Label2->text(), d->Label3->text(), d->Label4->text(), d->Label5->text(),
                          d->Label6->text()}),
             (QStringList{J1, "1/10/2024", "TUNAI", "0", "1/10/2024", "15000"}));
    // The arrow key moves the selection: the hidden window follows.
    w->LV1->setFocus();
    QTest::keyClick(w->LV1, Qt::Key_Down);
    QCOMPARE(w->fakturDipilih(), J2);
    QCOMPARE(d->LV1->rows().size(), 1);
    QCOMPARE(d->Label1->text(), J2);
    // Shown by the detail button, hidden by OK, still following.
    QTest::mouseClick(w->CmdDetail, Qt::LeftButton);
    QVERIFY(d->isVisible());
    QCOMPARE(d->pos(), QPoint(0, 0));
    QTest::mouseClick(d->CmdOk, Qt::LeftButton);
    QVERIFY(!d->isVisible() && CcJualTabelDetail::IsLoaded());
    // Printed through the window: the six values under the title, then the lines.
    d->CmdCetak_Click();
    QCOMPARE(cetakan.jobs.size(), 1);
    QCOMPARE(cetakan.lastLines().mid(0, 3), (QStringList{"1:DETAIL PENJUALAN", "1:" + J2, "1:1/10/2024"}));
    // An empty list, then the list closed: no lines, the labels as they were, no message.
    w->TxtTanggal1->setDate(QDate(2024, 2, 1));
    d->IsiLV1();
    QCOMPARE(d->LV1->itemCount(), 0);
    QCOMPARE(d->Label1->text(), J2);
    CcJualTabel::Unload();
    d->IsiLV1();
    QCOMPARE(d->LV1->itemCount(), 0);
    QVERIFY(pesan.messages.isEmpty());
}

void TstDetailPenjualan::cetakBaris()
{
    const QStringList kepala{J1, "1/10/2024", "TUNAI", "0", "1/10/2024", "15000"};
    const QString rule = QStringLiteral("1:") + QString(150, u'_');
    const QString judul = QStringLiteral("1:No | 10:No Faktur | 38:Kode | 60:Nama | 110:Jumlah | 125:Satuan | "
                                         "140:HargaJual | 155:Disc | 170:Total");
    const QStringList b =
        cetak(kepala, {{"1", J1, "ABC", "Sabun", "2.50", "PCS", "1500", "0", "3000.50"},
                       {"2", J1, "DEF", "Sikat", "", "PCS", "700", "", "700"},
                       {"3", J1, "LNG", QString(60, u'N'), "1", "PCS", "10", "0", "10"}});
    QCOMPARE(b, (QStringList{"1:DETAIL PENJUALAN", "1:" + J1, "1:1/10/2024", "1:TUNAI", "1:0", "1:1/10/2024",
                             "1:15000", rule, judul, rule,
                             "1: 1  | 10:" + J1 + " | 38:ABC | 60:Sabun | 110:2.50 | 125:PCS | 140:1500 | 155:0 | 170:3000.50",
                             "1: 2  | 10:" + J1 + " | 38:DEF | 60:Sikat | 110: | 125:PCS | 140:700 | 155: | 170:700",
                             // A name past column 110 pushes the quantity and the rest onto the next line.
                             "1: 3  | 10:" + J1 + " | 38:LNG | 60:" + QString(60, u'N'),
                             "110:1 | 125:PCS | 140:10 | 155:0 | 170:10", rule, "1: "}));
    // An empty list: the title, the six values, the rule and the line of one blank.
    QCOMPARE(cetak(kepala, {}).mid(7), (QStringList{rule, "1: "}));
}

void TstDetailPenjualan::cetakBlokSeribu_data()
{
    QTest::addColumn<int>("jumlah");
    QTest::newRow("999") << 999;
    QTest::newRow("1000") << 1000;
    QTest::newRow("1001") << 1001;
}

void TstDetailPenjualan::cetakBlokSeribu()
{
    QFETCH(int, jumlah);
    const QStringList b = cetak({"a", "b", "c", "d", "e", "f"}, barisBernomor(jumlah));
    const QString rule = QStringLiteral("1:") + QString(150, u'_');
    QCOMPARE(b.count(QStringLiteral("<page>")), jumlah / 1000);
    // The heading once per block; the numbers run on over the blocks.
    QCOMPARE(b.filter(QStringLiteral("1:No | ")).size(), 1 + (jumlah - 1) / 1000);
    // Printed as a number: a blank before it and one after it.
    const QString terakhir = QStringLiteral("1: ") + QString::number(jumlah) + QStringLiteral("  | ");
    int i = -1;
    for (int k = 0; k < b.size(); ++k)
        if (b.at(k).startsWith(terakhir))
            i = k;
    QVERIFY(i > 0);
    if (jumlah == 1000)
        // A full block ends its page: the closing rule and blank line stand alone on the next.
        QCOMPARE(b.mid(i + 1), (QStringList{"<page>", rule, "1: "}));
    else
        QCOMPARE(b.mid(i + 1), (QStringList{rule, "1: "}));
    if (jumlah == 1001)
        QCOMPARE(b.mid(i - 4, 4).first(), QStringLiteral("<page>"));
}

void TstDetailPenjualan::eksporDibacaKembali()
{
    testing::TestDatabase base;
    testing::ProcessLog proses;
    baris(J2, QStringLiteral("LAIN"), QStringLiteral("Sale lain"), QStringLiteral("1"));
    baris(J1, QStringLiteral("0007"), QStringLiteral("=1+1"), QStringLiteral("2.50"));
    baris(J1, QStringLiteral("XYZ"), QStringLiteral("Minyak"), QStringLiteral("1"));
    const platform::SpreadsheetResult r = DetailPenjualan::ekspor(J1);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(proses.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(r.file);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    // Every column in the schema's order from the first cell, no heading row, the sale's rows only.
    const Skema::Tabel *def = Skema::cari(QStringLiteral("PenjualanDetail"));
    QStringList kolom;
    for (const Skema::Kolom &k : def->kolom)
        kolom << QLatin1String(k.nama);
    QCOMPARE(kolom.mid(0, 18), (QStringList{"Faktur", "Tanggal", "Waktu", "Kode", "Nama", "Jumlah", "JumlahRetur",
                                            "Satuan", "HargaBeli", "HargaJual", "Diskon", "HargaBersih", "Total", "Laba",
                                            "LabaPerUnit", "Level", "Operator", "TunaiKredit"}));
    QCOMPARE(kolom.mid(18), (QStringList{"PelangganKode", "PelangganNama", "PelangganAlamat", "PelangganTelpon",
                                         "DokterKode", "DokterNama", "DokterAlamat", "DokterTelpon", "SalesKode",
                                         "SalesNama", "SalesAlamat", "SalesTelpon"}));
    const auto sel = [&s](int kol, int row) { return s.cell(QChar(u'A' + kol) + QString::number(row)); };
    QCOMPARE(sel(0, 1).value, J1);
    QCOMPARE(sel(3, 1).value, QStringLiteral("0007"));
    QCOMPARE(sel(3, 2).value, QStringLiteral("XYZ"));
    QVERIFY(sel(0, 3).value.isEmpty());
    // Dates as dates; texts and the stored amounts as text; cost and profit present.
    QCOMPARE(sel(1, 1).kind, testing::XlsxCell::Number);
    for (int k : {3, 4, 5, 8, 12, 13}) {
        QCOMPARE(sel(k, 1).kind, testing::XlsxCell::Text);
    }
    QCOMPARE(sel(4, 1).value, QStringLiteral("=1+1"));
    QCOMPARE(sel(5, 1).value, QStringLiteral("2.50"));
    QCOMPARE(sel(8, 1).value, QStringLiteral("1000"));  // HargaBeli
    QCOMPARE(sel(13, 1).value, QStringLiteral("1000")); // Laba
    QCOMPARE(sel(17, 1).value, QStringLiteral("TUNAI"));
    QFile::remove(r.file);
}

QTEST_MAIN(TstDetailPenjualan)
#include "tst_detailpenjualan.moc"
