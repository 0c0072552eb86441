// The stock-movement report window as the shop owner uses it: opened from the report menu with
// a direction, the filters refilling at every keystroke, the item labels, the print button the
// direction shows, and the printout of what the window shows.
#include "LaporanUji.h"
#include "StokUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/StripedList.h"
#include "reports/stock/EeLaporanKeluarMasuk.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Opens the stock movement window through the same preset call for each direction and checks how
// that direction steers rows, totals, title and print buttons together. The database has to exist
// and be filled before the window opens, since opening reads it at once. From then on a change to
// a filter box or a date is enough to refill the list, so the tests edit a box and compare
// straight away. Prints and messages are caught by log objects that live as long as the test that
// declares them. The clock and the globals are reset around each slot.
class TstEeLaporanKeluarMasuk : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuPresetsTheDirection();
    void filtersRefillAtEveryKeystroke();
    void printsWhatTheWindowShows();
    void failedReadSaysSo();
};

namespace {

// Stands in for the current time. It decides which movements count as today's and is printed in
// the foot of the report.
const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Two incoming movements and one outgoing for today, plus J0 from the day before, which shows up
// once the date range is widened. K1 moves both ways, so the item filter and the direction filter
// give different results. Needs a live TestDatabase.
void dataToko()
{
    uji::tambahBarang({.kode = "K1", .nama = "Sabun Mandi", .kategori = "SABUN"});
    uji::tambahBarang({.kode = "K2", .nama = "Sikat"});
    uji::tambahGerak({.faktur = "B1", .tanggal = "2024-03-05 00:00:00", .kode = "K1", .nama = "Sabun Mandi",
                      .masuk = "1000", .status = "Masuk"});
    // The half unit makes the incoming total a fraction, 1000 + 250.5, so that the rounding on the
    // label is tested.
    uji::tambahGerak({.faktur = "B2", .tanggal = "2024-03-05 00:00:00", .kode = "K2", .nama = "Sikat", .masuk = "250.5",
                      .status = "Masuk"});
    // The one row written by budi, which is what the operator filter is tested with.
    uji::tambahGerak({.faktur = "J1", .tanggal = "2024-03-05 00:00:00", .kode = "K1", .nama = "Sabun Mandi",
                      .keluar = "2", .operatorNama = "budi", .status = "Keluar", .keterangan = "Penjualan"});
    uji::tambahGerak({.faktur = "J0", .tanggal = "2024-03-04 00:00:00", .kode = "K1", .nama = "Sabun Mandi",
                      .keluar = "9", .status = "Keluar", .keterangan = "Penjualan"});
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama) VALUES ('kasir'), ('budi')"));
}

// Column 1 of the filled rows, sorted, so these tests check which movements are listed and say
// nothing about their order on screen.
QStringList faktur(const EeLaporanKeluarMasuk *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    f.sort();
    return f;
}

QStringList isiKotak(const QComboBox *k)
{
    QStringList s;
    for (int i = 0; i < k->count(); ++i)
        s << k->itemText(i);
    return s;
}

// isVisibleTo() asks whether the button would show if the window did, so the answer does not
// depend on the window being on screen. The texts come in the fixed order general, incoming,
// outgoing.
QStringList tombolTampak(const EeLaporanKeluarMasuk *w)
{
    QStringList t;
    for (QPushButton *b : {w->CmdCetak, w->CmdCetakMasuk, w->CmdCetakKeluar})
        if (b->isVisibleTo(const_cast<EeLaporanKeluarMasuk *>(w)))
            t << b->text();
    return t;
}

} // namespace

void TstEeLaporanKeluarMasuk::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

// Unload() comes before the flush of DeferredDelete, so that objects it may have queued with
// deleteLater() are gone before the next test opens the window anew. The null QDateTime ends the
// pinned time.
void TstEeLaporanKeluarMasuk::cleanup()
{
    EeLaporanKeluarMasuk::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Tanggal::aturSekarangUntukUji(QDateTime());
}

// Walks one window through the menu's fixed direction, the free one, and then typed directions.
// The last argument of bukaPreset() decides whether the user may change the preset box: false
// leaves it disabled, true enabled.
void TstEeLaporanKeluarMasuk::menuPresetsTheDirection()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanKeluarMasuk *w =
        JendelaLaporan::bukaPreset<EeLaporanKeluarMasuk>("TxtKeluarMasuk", QStringLiteral("MASUK"), false);
    QVERIFY(w);
    // Today's incoming movements, their total (1250.5 shown whole), the title and one button.
    QCOMPARE(faktur(w), (QStringList{"B1", "B2"}));
    // 1250.5 is rounded up for display. The outgoing total reads "0" rather than empty, because
    // the read itself succeeded.
    QCOMPARE(w->TxtMasuk->text(), QStringLiteral("1,251"));
    QCOMPARE(w->TxtKeluar->text(), QStringLiteral("0"));
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG MASUK"));
    QCOMPARE(tombolTampak(w), QStringList{"Cetak Stok Masuk"});
    QVERIFY(!w->TxtKeluarMasuk->isEnabled());
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date());
    QCOMPARE(w->TxtTanggal2->date(), Sekarang.date());
    // The filter lists: operators as stored, item codes decoded.
    QCOMPARE(isiKotak(w->TxtOperator).first(), QStringLiteral("SEMUA"));
    // Only the number of operators and one name are checked, so their order is left open.
    QCOMPARE(isiKotak(w->TxtOperator).mid(1).size(), 2);
    QVERIFY(isiKotak(w->TxtOperator).contains(QStringLiteral("kasir")));
    QCOMPARE(isiKotak(w->TxtBarangKode), (QStringList{"SEMUA", "K1", "K2"}));

    // The full report's entry opens it afresh with the direction free.
    w = JendelaLaporan::bukaPreset<EeLaporanKeluarMasuk>("TxtKeluarMasuk", QStringLiteral("SEMUA"), true);
    // "SEMUA" lists both directions of today; J0 stays out because of its date.
    QCOMPARE(faktur(w), (QStringList{"B1", "B2", "J1"}));
    QCOMPARE(tombolTampak(w), QStringList{"Cetak"});
    QVERIFY(w->TxtKeluarMasuk->isEnabled());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG KELUAR-MASUK"));

    // A direction outside the list: no rows, an empty title, the buttons as they were.
    w->TxtKeluarMasuk->setEditText(QStringLiteral("KEL"));
    // "KEL" is the beginning of KELUAR, but a direction counts only when it is complete.
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtMasuk->text().isEmpty() && w->TxtKeluar->text().isEmpty());
    QVERIFY(w->TxtHeader->text().isEmpty());
    // The general button from "SEMUA" is still there. A half-typed direction must not change the
    // buttons at each keystroke.
    QCOMPARE(tombolTampak(w), QStringList{"Cetak"});
    w->TxtKeluarMasuk->setEditText(QStringLiteral("KELUAR"));
    QCOMPARE(faktur(w), QStringList{"J1"});
    QCOMPARE(tombolTampak(w), QStringList{"Cetak Stok Keluar"});
}

// Edits the boxes one after another in the same window, so a filter left set would narrow the
// later steps. That is why the item and the operator are put back to "SEMUA" in between.
void TstEeLaporanKeluarMasuk::filtersRefillAtEveryKeystroke()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanKeluarMasuk *w =
        JendelaLaporan::bukaPreset<EeLaporanKeluarMasuk>("TxtKeluarMasuk", QStringLiteral("SEMUA"), true);
    QLineEdit *kode = w->TxtBarangKode->lineEdit();
    // The box starts with a text of its own, which has to go before the code is typed, or the
    // letters would be added to it.
    kode->clear();
    QTest::keyClicks(kode, QStringLiteral("K"));
    // "K" is no item's code: no rows, empty labels.
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtBarangNama->text().isEmpty());
    QTest::keyClicks(kode, QStringLiteral("1"));
    // Both movements of K1 today, one in and one out. B2 belongs to K2.
    QCOMPARE(faktur(w), (QStringList{"B1", "J1"}));
    QCOMPARE(w->TxtBarangKode2->text(), QStringLiteral("K1"));
    QCOMPARE(w->TxtBarangNama->text(), QStringLiteral("Sabun Mandi"));
    QCOMPARE(w->TxtBarangKategori->text(), QStringLiteral("SABUN"));
    // A blank before the code: the list filters on the trimmed code, the labels find no item.
    w->TxtBarangKode->setEditText(QStringLiteral(" K1"));
    QCOMPARE(faktur(w), (QStringList{"B1", "J1"}));
    QVERIFY(w->TxtBarangNama->text().isEmpty());
    // A picked operator refills and moves the focus to "Keluar".
    w->TxtBarangKode->setEditText(QStringLiteral("SEMUA"));
    // The focus is put on the box first, so the later check shows that the pick moved it.
    w->TxtOperator->setFocus();
    const int i = w->TxtOperator->findText(QStringLiteral("budi"));
    w->TxtOperator->setCurrentIndex(i);
    // Needed because setCurrentIndex() does not emit activated(), and a pick by hand does.
    Q_EMIT w->TxtOperator->activated(i);
    QCOMPARE(faktur(w), QStringList{"J1"});
    // focusWidget() gives the window's own focus child even when the window is not the active one,
    // so the check does not depend on the desktop.
    QCOMPARE(w->focusWidget(), w->CmdKeluar);
    // A change of a date refills at once.
    w->TxtOperator->setEditText(QStringLiteral("SEMUA"));
    w->TxtTanggal1->setDate(QDate(2024, 3, 4));
    // Moving the start to 4 March with the end still at 5 March adds J0 to today's three
    // movements.
    QCOMPARE(faktur(w), (QStringList{"B1", "B2", "J0", "J1"}));
}

// Prints the outgoing report for one item and compares head, row, total and foot. The header row
// and the user name are set before the click, as both end up on paper.
void TstEeLaporanKeluarMasuk::printsWhatTheWindowShows()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    dataToko();
    // The shop's head lines come from this row. The blanks around the name are there to show that
    // it is printed trimmed.
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral(" TOKO MAJU ")},
                                                   {QStringLiteral("Nilai02"), QStringLiteral("Jl. Raya 1")},
                                                   {QStringLiteral("Nilai03"), QStringLiteral("0812")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    EeLaporanKeluarMasuk *w =
        JendelaLaporan::bukaPreset<EeLaporanKeluarMasuk>("TxtKeluarMasuk", QStringLiteral("KELUAR"), false);
    w->TxtBarangKode->setEditText(QStringLiteral("K1"));
    // The long date is waited for because it may be set a little after opening and is part of the
    // printed period.
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("05 March 2024"), 300);
    w->CmdCetakKeluar->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    // Starts at the fourth printed line and takes eleven: the shop's three lines, a blank one, the
    // title, the five filter lines and the rule.
    QCOMPARE(b.mid(3, 11), (QStringList{"5:TOKO MAJU", "5:Jl. Raya 1", "5:0812", "1: ", "5:LAPORAN BARANG KELUAR",
                                        "5:Periode | 24:: | 26:05 March 2024 - 05 March 2024",
                                        "5:Kode Barang | 24:: | 26:K1", "5:Nama Barang | 24:: | 26:Sabun Mandi",
                                        "5:Kategori | 24:: | 26:SABUN", "5:Operator | 24:: | 26:SEMUA",
                                        "5:" + QString(120, u'_')}));
    // J1 is the one outgoing movement of K1 today, so it is numbered 1 and its quantity 2 is also
    // the total below.
    QVERIFY(b.contains(QStringLiteral("5: 1  | 15:J1 | 40:05-03-2024 | 55:K1 | 75:Sabun Mandi | 105:2 | 120:Penjualan")));
    QVERIFY(b.contains(QStringLiteral("5:Total Keluar-----------------------------------1 record"
                                      "---------------------------------- | 105:2")));
    QCOMPARE(b.last(), QStringLiteral("5:Cetak: 05-03-2024 10:15  Oleh: budi"));
}

// Opens the window on a working table first, then takes the table away, so the failure happens in
// a refill and not at opening.
void TstEeLaporanKeluarMasuk::failedReadSaysSo()
{
    testing::TestDatabase base;
    dataToko();
    EeLaporanKeluarMasuk *w =
        JendelaLaporan::bukaPreset<EeLaporanKeluarMasuk>("TxtKeluarMasuk", QStringLiteral("SEMUA"), true);
    QCOMPARE(faktur(w).size(), 3);
    // Created after the first successful read, so the count at the end covers the failing refill
    // alone.
    testing::MessageLog pesan;
    db::execute(QStringLiteral("ALTER TABLE KeluarMasuk RENAME TO KeluarMasuk_lama"));
    w->TxtKeluarMasuk->setEditText(QStringLiteral("MASUK"));
    // The list and totals empty, the title by the direction, and the operator is told.
    QVERIFY(faktur(w).isEmpty());
    QVERIFY(w->TxtMasuk->text().isEmpty());
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("LAPORAN BARANG MASUK"));
    // Title and button follow the typed direction whether or not the rows could be read.
    QCOMPARE(tombolTampak(w), QStringList{"Cetak Stok Masuk"});
    QCOMPARE(pesan.messages.size(), 1);
}

QTEST_MAIN(TstEeLaporanKeluarMasuk)
#include "tst_eelaporankeluarmasuk.moc"
