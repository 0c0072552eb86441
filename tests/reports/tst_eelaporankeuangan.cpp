// The cash report, profit-and-loss and daily chart windows as the shop owner uses them: the
// report menu's presets, the title and the one visible print button by the direction, the
// question before "Cetak", activation resetting the operator, the printed pages; the statement
// and a failed read; the chart's bars, colours, title and its copy to the clipboard.
#include "LaporanUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/finance/EeLaporanGrafik.h"
#include "reports/finance/EeLaporanKas.h"
#include "reports/finance/EeLaporanLabaRugi.h"
#include "reports/finance/LaporanLabaRugi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Tests three finance windows that share a base for their list and their opening but differ in
// content: the cash book, the statement and the bar chart. Most tests follow one path: create a
// database, insert rows, open a window, change a box, then compare what the window shows. The
// order matters, because opening already reads the tables and a later insert is seen only after
// another change or an activation. Message, print and clipboard logs take the place of the real
// devices while their test runs. The clock is pinned per slot, and the windows are unloaded after
// it.
class TstEeLaporanKeuangan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void cashPresetsAndButtons();
    void cashAsksBeforePrinting();
    void cashActivationResetsTheOperator();
    void cashPrintsItsPages();
    void profitAndLossStatement();
    void profitAndLossFailedRead();
    void chartOfEachKind();
    void chartCopiedToTheClipboard();
};

namespace {

// The default periods count back from here: 30 days before 5 March 2024 is 4 February, as that
// February has 29 days.
const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Writes one cash row. The direction is a QVariant and not a string so that a row without one can
// be stored as null. Operator and date default to kasir and today.
void kas(const QString &faktur, const QString &kategori, const QString &masuk, const QString &keluar,
         const QVariant &arah, const QString &op = QStringLiteral("kasir"),
         const QString &tanggal = QStringLiteral("2024-03-05 00:00:00"))
{
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), faktur},
                                            {QStringLiteral("Tanggal"), tanggal},
                                            {QStringLiteral("Kategori"), kategori},
                                            {QStringLiteral("Pemasukan"), masuk},
                                            {QStringLiteral("Pengeluaran"), keluar},
                                            {QStringLiteral("Keterangan"), QStringLiteral("catatan")},
                                            {QStringLiteral("Operator"), op},
                                            {QStringLiteral("PemasukanPengeluaran"), arah}});
}

// Rows picked for the direction filter: K2 has its direction in small letters, K3 in capitals, K4
// has none, and K0 lies before the default period. K2 is the one row by budi.
void bukuKas()
{
    // The amounts add up to 1750.75 in and 5007 out, which the totals in the tests rest on.
    kas("K1", "Penjualan", "1500", "0", "Pemasukan");
    kas("K2", "Lain", "250.75", "0", "pemasukan", "budi");
    kas("K3", "Pembelian", "0", "5000", "PENGELUARAN");
    kas("K4", "Aneh", "0", "7", QVariant());
    kas("K0", "Lain", "1", "0", "Pemasukan", "kasir", "2024-01-01 00:00:00");
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
}

// One column of the filled rows in display order. Rows beyond itemCount() are left out, so an
// empty list gives an empty result.
QStringList kolom(const JendelaLaporan *w, int k)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(k);
    return f;
}

void aktifkan(QWidget *w)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}

// Opens any of the three windows without a preset. The activation is sent by hand, so the first
// fill does not wait for the desktop to give the window focus.
template <class T>
T *buka()
{
    T *w = T::Load();
    w->show();
    aktifkan(w);
    return w;
}

// isHidden() looks at the button's own state, so a button counts as shown even while its window is
// not on screen.
QStringList tampak(const EeLaporanKas *w)
{
    QStringList t;
    for (QPushButton *b : {w->CmdCetak, w->CmdCetakPemasukan, w->CmdCetakPengeluaran})
        if (!b->isHidden())
            t << b->text();
    return t;
}

} // namespace

void TstEeLaporanKeuangan::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

// Unloading a window that a test did not open is part of the routine here: the three calls run
// after each slot. The flush then finishes pending deletes before the clock is released.
void TstEeLaporanKeuangan::cleanup()
{
    EeLaporanKas::Unload();
    EeLaporanLabaRugi::Unload();
    EeLaporanGrafik::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

// Goes through the directions in turn, free, in, out and one outside the list, and checks rows,
// title, totals and button for them.
void TstEeLaporanKeuangan::cashPresetsAndButtons()
{
    testing::TestDatabase base;
    bukuKas();
    EeLaporanKas *w = buka<EeLaporanKas>();
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date().addDays(-30));
    // Without a direction filter K4 is listed too; K0 is left out by its date.
    QCOMPARE(kolom(w, 1), (QStringList{"K1", "K2", "K3", "K4"}));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("CASH FLOW"));
    QCOMPARE(tampak(w), QStringList{"Cetak"});
    // 1750.75 in less 5007 out is -3256.25, shown as a whole number.
    QCOMPARE(w->TxtSaldo->text(), QStringLiteral("-3,256"));

    // The menu's cash-in link: the direction fixed, money in only, its title and button.
    w = JendelaLaporan::bukaPreset<EeLaporanKas>("TxtPemasukanPengeluaran", QStringLiteral("PEMASUKAN"), false);
    QVERIFY(!w->TxtPemasukanPengeluaran->isEnabled());
    // K2 is found although its direction is stored in small letters, so the match must not depend
    // on case.
    QCOMPARE(kolom(w, 1), (QStringList{"K1", "K2"}));
    QCOMPARE(kolom(w, 3), (QStringList{"PEMASUKAN", "PEMASUKAN"})); // "pemasukan" in capitals
    QCOMPARE(kolom(w, 5), (QStringList{"1500", "250.75"}));
    // The cells keep 250.75 as stored, while the total 1750.75 is rounded to 1,751.
    QCOMPARE(w->TxtPemasukan->text(), QStringLiteral("1,751"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("KAS MASUK"));
    QCOMPARE(tampak(w), QStringList{"Cetak Pemasukan"});

    // Money out: every row with another direction, not the row without one.
    w = JendelaLaporan::bukaPreset<EeLaporanKas>("TxtPemasukanPengeluaran", QStringLiteral("PENGELUARAN"), false);
    // K4 also has money going out, 7, but the filter goes by the direction, which it lacks, and
    // not by the amount.
    QCOMPARE(kolom(w, 1), QStringList{"K3"});
    QCOMPARE(tampak(w), QStringList{"Cetak Pengeluaran"});
    // With an operator: that direction exactly and that operator.
    w->TxtOperator->setEditText(QStringLiteral("budi"));
    // budi wrote K2 alone, and that is money in, so the two filters together leave nothing and the
    // totals turn empty.
    QVERIFY(kolom(w, 1).isEmpty());
    QVERIFY(w->TxtPemasukan->text().isEmpty());

    // A direction outside the list: an empty title, the buttons as they were; with the operator
    // "SEMUA" only rows of that direction written by an operator named "SEMUA".
    w = JendelaLaporan::bukaPreset<EeLaporanKas>("TxtPemasukanPengeluaran", QStringLiteral("SEMUA"), true);
    // The closing quote puts the text outside the list and is also a character that has a meaning
    // in SQL, so it has to be handled as plain data.
    w->TxtPemasukanPengeluaran->setEditText(QStringLiteral("Pemasukan'"));
    QVERIFY(w->TxtHeader->text().isEmpty());
    QCOMPARE(tampak(w), QStringList{"Cetak"});
    QVERIFY(kolom(w, 1).isEmpty());
}

// The question is asked during the click, so the answer has to be queued before it. "No" must
// leave the print log empty and "Yes" must add one job.
void TstEeLaporanKeuangan::cashAsksBeforePrinting()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    bukuKas();
    EeLaporanKas *w = buka<EeLaporanKas>();
    testing::MessageLog pesan;
    pesan.answerNext(platform::Answer::No);
    w->CmdCetak->click();
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(pesan.last().text, QStringLiteral("Cetak Laporan ke printer ?         "));
    QCOMPARE(pesan.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(pesan.last().buttons, platform::Buttons::YesNo);
    QCOMPARE(pesan.last().icon, platform::Icon::Question);
    QVERIFY(printer.jobs.isEmpty());
    pesan.answerNext(platform::Answer::Yes);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    // The cash-in print asks nothing.
    w = JendelaLaporan::bukaPreset<EeLaporanKas>("TxtPemasukanPengeluaran", QStringLiteral("PEMASUKAN"), false);
    // Forgets the two earlier questions, so an empty log proves that this click asked nothing.
    pesan.clear();
    w->CmdCetakPemasukan->click();
    QVERIFY(pesan.messages.isEmpty());
    // One job from the confirmed general print and one from this button.
    QCOMPARE(printer.jobs.size(), 2);
}

void TstEeLaporanKeuangan::cashActivationResetsTheOperator()
{
    testing::TestDatabase base;
    bukuKas();
    EeLaporanKas *w = buka<EeLaporanKas>();
    QCOMPARE(w->TxtOperator->count(), 3); // SEMUA, kasir, budi
    w->TxtOperator->setEditText(QStringLiteral("budi"));
    // The row by budi alone, which shows that the filter was in force before the activation undoes
    // it.
    QCOMPARE(kolom(w, 1), QStringList{"K2"});
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('ani')"));
    aktifkan(w);
    QCOMPARE(w->TxtOperator->currentText(), QStringLiteral("SEMUA"));
    // The new user is offered right after activation, so the operator list is read again at that
    // point and not just at load.
    QCOMPARE(w->TxtOperator->count(), 4);
    // Back at "SEMUA", the four rows of the period return without any further edit.
    QCOMPARE(kolom(w, 1).size(), 4);
}

// Prints one row more than the first page takes, to test the page break, the repeated head and the
// place of the totals.
void TstEeLaporanKeuangan::cashPrintsItsPages()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")},
                                                   {QStringLiteral("Nilai02"), QString()},
                                                   {QStringLiteral("Nilai03"), QStringLiteral("0812")}});
    // The numbers are padded to two digits, K01 to K51, so that sorting them as text gives the
    // same order as counting.
    for (int i = 1; i <= 51; ++i)
        kas(QStringLiteral("K%1").arg(i, 2, 10, QLatin1Char('0')), "Lain", "1000", "0", "Pemasukan");
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    EeLaporanKas *w = JendelaLaporan::bukaPreset<EeLaporanKas>("TxtPemasukanPengeluaran", QStringLiteral("PEMASUKAN"),
                                                                false);
    // The start of the period is written out a little later than the window opens, and the printed
    // head needs it, so the click waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("04 February 2024"), 1000);
    w->CmdCetakPemasukan->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    // An empty second line takes no line of its own.
    QCOMPARE(b.mid(0, 6), (QStringList{"1: ", "3:TOKO MAJU", "3: | 3:0812 | 8: ", "3:KAS MASUK",
                                       "3:Periode | 24:: | 26:04 February 2024 - 05 March 2024",
                                       "3:Operator | 24:: | 26:SEMUA"}));
    // 51 rows need a single break: 50 on the first page and one on the second.
    QCOMPARE(b.count(QStringLiteral("<page>")), 1);
    const int putus = int(b.indexOf(QStringLiteral("<page>")));
    // Page 2: the head again, row 51 alone, the totals of all 51 rows.
    QVERIFY(b.at(putus + 10).startsWith(QStringLiteral("3: 51  | 10:K51")));
    // 51 rows of 1000 each. The search starts at the break, so the total must stand on the second
    // page and cover the rows of the first as well.
    QVERIFY(b.mid(putus).contains(QStringLiteral("3:Pemasukan | 23:: | 25:51,000")));
    QCOMPARE(b.last(), QStringLiteral("3:Cetak: 05-03-2024 10:15  Oleh: budi"));
}

// Uses one sale with a return inside the period and one sale a day before it, so a wrong start
// date would change the first amounts.
void TstEeLaporanKeuangan::profitAndLossStatement()
{
    testing::TestDatabase base;
    uji::tambahJual({.faktur = "F1", .tanggal = "2024-02-10 00:00:00", .grandTotal = "100000", .returRp = "10000",
                     .returLaba = "2000"});
    uji::tambahJual({.faktur = "F0", .tanggal = "2024-02-03 00:00:00", .grandTotal = "999"}); // 31 days back
    EeLaporanLabaRugi *w = buka<EeLaporanLabaRugi>();
    QCOMPARE(w->TxtTanggal1->date(), QDate(2024, 2, 4));
    QCOMPARE(w->LV1->itemCount(), 13);
    // 100000 sold less 10000 returned. Had F0 been counted, the row would read 90999.
    QCOMPARE(kolom(w, LaporanLabaRugi::KolNominal).at(1), QStringLiteral("90000"));
    // The return of 10000 holds 2000 of profit, so goods worth 8000 came back. With no cost of
    // sales to take it from, the row goes below zero.
    QCOMPARE(kolom(w, LaporanLabaRugi::KolNominal).at(2), QStringLiteral("-8000")); // no cost stored
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN LABA RUGI"));
}

void TstEeLaporanKeuangan::profitAndLossFailedRead()
{
    testing::TestDatabase base;
    EeLaporanLabaRugi *w = buka<EeLaporanLabaRugi>();
    // Even an empty book gives the full 13 lines, so the 0 after the failure cannot be mistaken
    // for a period without sales.
    QCOMPARE(w->LV1->itemCount(), 13);
    testing::MessageLog pesan;
    db::execute(QStringLiteral("ALTER TABLE Biaya RENAME TO Biaya_lama"));
    // Changing the date starts the refill that runs into the renamed table. One table that cannot
    // be read is enough to withhold the whole statement.
    w->TxtTanggal1->setDate(QDate(2024, 1, 1));
    // No statement of zeros: an empty list and one message.
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(pesan.messages.size(), 1);
    QVERIFY(pesan.last().text.contains(QStringLiteral("tidak dapat dibaca")));
}

// Keeps one window open and edits kind, month and year in turn. The boxes keep their values
// between the steps, so a later result depends on the edits before it.
void TstEeLaporanKeuangan::chartOfEachKind()
{
    testing::TestDatabase base;
    // Two equal sales on the same day, so that the sum of the profits, 6000, and the number of
    // sales, 2, give clearly different bars.
    uji::tambahJual({.faktur = "A", .tanggal = "2024-03-07 00:00:00", .grandTotal = "12500", .laba = "3000"});
    uji::tambahJual({.faktur = "B", .tanggal = "2024-03-07 00:00:00", .grandTotal = "12500", .laba = "3000"});
    EeLaporanGrafik *w = JendelaLaporan::bukaPreset<EeLaporanGrafik>("TxtJenis", QStringLiteral("LABA PENJUALAN"), true);
    QVERIFY(w->TxtJenis->isEnabled());
    QCOMPARE(w->TxtBulan->currentText(), QStringLiteral("March"));
    QCOMPARE(w->TxtTahun->currentText(), QStringLiteral("2024"));
    QCOMPARE(w->TxtTahun->count(), 21);
    QCOMPARE(w->batang()->count(), 31);
    // Bars count from 0, so index 6 is the 7th. 3000 + 3000 is 6000, drawn in thousands as 6.
    QCOMPARE(w->batang()->at(6), 6.0);
    QCOMPARE(w->batang()->color(), QColor(0, 250, 0));
    QCOMPARE(w->grafik()->title(), QStringLiteral("GRAFIK LABA PENJUALAN March 2024 (dalam ribuan)"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("GRAFIK LABA PENJUALAN"));
    // Every keystroke redraws: the count kind, then a month in Indonesian (all days 0, the
    // title as typed), a year before the list.
    w->TxtJenis->setEditText(QStringLiteral("JUMLAH TANSAKSI PENJUALAN"));
    // A number of sales is not divided by a thousand, which is why the title below ends in a blank
    // where the note on thousands stood.
    QCOMPARE(w->batang()->at(6), 2.0);
    QCOMPARE(w->batang()->color(), QColor(250, 250, 0));
    QCOMPARE(w->grafik()->title(), QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN March 2024 "));
    w->TxtBulan->setEditText(QStringLiteral("Maret"));
    QCOMPARE(w->batang()->at(6), 0.0);
    QCOMPARE(w->grafik()->title(), QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN Maret 2024 "));
    w->TxtBulan->setEditText(QStringLiteral("March"));
    w->TxtTahun->setEditText(QStringLiteral("2009"));
    // 0 because there is no sale in 2009 yet. The year itself is accepted although the list does
    // not offer it, as the next step shows.
    QCOMPARE(w->batang()->at(6), 0.0);
    uji::tambahJual({.faktur = "C", .tanggal = "2009-03-07 00:00:00", .grandTotal = "1"});
    // An insert does not redraw the chart. The added blank changes the text, which does, and the
    // year is still read as 2009.
    w->TxtTahun->setEditText(QStringLiteral("2009 "));
    QCOMPARE(w->batang()->at(6), 1.0);
    // An empty kind charts the turnover in red.
    w->TxtJenis->setEditText(QString());
    QCOMPARE(w->batang()->color(), QColor(250, 0, 0));
    // The sale of 1 from March 2009 in thousands. The year and the month are still those of the
    // earlier steps.
    QCOMPARE(w->batang()->at(6), 0.001);
}

// The clipboard log receives the picture in place of the real clipboard. The message log starts
// after the window is open, so the single message counted belongs to the click.
void TstEeLaporanKeuangan::chartCopiedToTheClipboard()
{
    testing::TestDatabase base;
    testing::ClipboardLog papan;
    EeLaporanGrafik *w = buka<EeLaporanGrafik>();
    testing::MessageLog pesan;
    w->CmdKopi->click();
    QCOMPARE(papan.images.size(), 1);
    // An image is handed over even when there are no sales to chart.
    QVERIFY(!papan.images.first().isNull());
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(pesan.last().text, QStringLiteral("Grafik berhasil dicopy ke clipboard, silakan di Paste ke software desain "
                                               "grafis (Paint, Pothoshop dll)"));
    QVERIFY(pesan.last().title.isEmpty());
    QCOMPARE(pesan.last().icon, platform::Icon::Information);
    QCOMPARE(pesan.last().buttons, platform::Buttons::Ok);
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(TstEeLaporanKeuangan)
#include "tst_eelaporankeuangan.moc"
