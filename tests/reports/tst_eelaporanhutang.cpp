// The payables and receivables reports and the instalment histories as the shop owner uses
// them: the year's debts by status, the menu's presets locking the status, typing and picks,
// the totals' labels of each side, the history's empty party filter on a fresh window, its card
// and its total, the debt list's "Daftar Angsuran" without a report right, and the printouts of
// what the windows show.
#include "LaporanUji.h"
#include "../debts/DataHutang.h"
#include "../till/DataUji.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "debts/DdHutang.h"
#include "platform/StripedList.h"
#include "reports/menu/TautanLaporan.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "reports/purchases/EeLaporanHutang.h"
#include "reports/purchases/EeLaporanPiutang.h"
#include "shell/FrmUtama.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives the four payables and receivables windows against a throwaway test database, with the
// clock fixed at 5 March 2024. Small helpers fill either side of the books, chosen by one bool,
// and read back what a window shows as string lists. A test creates its database first, then the
// rows, then opens the window, because the windows read from the database that is current. The
// windows are reached through static Load, Get and Unload calls and so outlive a test body, which
// is why cleanup() tears them down. Printing tests read recorded lines instead of paper.
class TstEeLaporanHutang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these two by name and runs them around every test slot below; they are not
    // tests themselves.
    void init();
    void cleanup();

    void debtReportsOverTheYear();
    void menuPresetsLockTheStatus();
    void debtReportPrintsOnA4();
    void historyOpensWithoutAParty();
    void historyCardAndTotalFollowTheParty();
    void historyFromTheDebtListWithoutAReportRight();
    void historyPrintsThePartyLines();
};

namespace {

// Every expected date in this file is counted from this moment. 2024 is a leap year, so 365 days
// back is 6 March 2023, not 5 March.
const QDateTime Sekarang(QDate(2024, 3, 5), QTime(10, 15, 0));

// Midnight of the day that lies the given number of days before the fixed today. A negative number
// gives a future day: hari(-7) is 12 March 2024, used as a due date.
QDateTime hari(int mundur)
{
    return QDateTime(Sekarang.date().addDays(-mundur), QTime(0, 0));
}

// Three debts around the edges of the default period. D1 is dated today and has a null paid
// amount. D2 lies exactly 365 days back, is settled and overpaid by 500, which gives the negative
// remainder. D0 lies one day further back, so it appears only when the period is widened. Fields
// not named here keep the defaults of the test helper.
void debts(bool piutang)
{
    uji::tambahDebt({.faktur = "D1", .tanggal = hari(0), .jatuhTempo = hari(-7), .awal = "1500", .dibayar = QVariant(),
                     .sisa = "1500"}, piutang);
    uji::tambahDebt({.faktur = "D2", .tanggal = hari(365), .jatuhTempo = hari(358), .awal = "2000", .dibayar = "2500",
                     .sisa = "-500", .status = "Lunas"}, piutang);
    uji::tambahDebt({.faktur = "D0", .tanggal = hari(366), .status = "Lunas"}, piutang);
}

// Writes one instalment to the payable or receivable table, whose party and debt columns have
// different names. The party's name is stored in the row itself and is the same for every code, so
// a name in the list does not prove that a master record was found.
void bayar(bool piutang, const QString &faktur, const QDateTime &tanggal, const QString &kode, const QString &tunai)
{
    posting::tambah(piutang ? QStringLiteral("BayarPiutang") : QStringLiteral("BayarHutang"),
                    {{QStringLiteral("Faktur"), faktur},
                     {QStringLiteral("Tanggal"), tanggal},
                     {piutang ? QStringLiteral("FakturPiutang") : QStringLiteral("FakturHutang"), QStringLiteral("D1")},
                     {piutang ? QStringLiteral("PelangganKode") : QStringLiteral("SuplierKode"), kode},
                     {piutang ? QStringLiteral("PelangganNama") : QStringLiteral("SuplierNama"), QStringLiteral("Sumber Jaya")},
                     {QStringLiteral("Tunai"), tunai},
                     {QStringLiteral("Operator"), QStringLiteral("ani")}});
}

// Five instalments and one party record. S1 has 700 + 900 = 1,600 inside the year, S2 has 600 but
// no master record, A4 has an empty party code, and A0 is one day too old for the default period.
// The 2.5 of A4 shows how the total treats a half.
void angsuran(bool piutang)
{
    bayar(piutang, QStringLiteral("A1"), hari(1), QStringLiteral("S1"), QStringLiteral("700"));
    bayar(piutang, QStringLiteral("A2"), hari(0), QStringLiteral("S1"), QStringLiteral("900"));
    bayar(piutang, QStringLiteral("A3"), hari(10), QStringLiteral("S2"), QStringLiteral("600"));
    bayar(piutang, QStringLiteral("A4"), hari(10), QString(), QStringLiteral("2.5"));
    bayar(piutang, QStringLiteral("A0"), hari(366), QStringLiteral("S1"), QStringLiteral("1"));
    posting::tambah(piutang ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER"),
                    {{QStringLiteral("Kode"), QStringLiteral("S1")},
                     {QStringLiteral("Nama"), QStringLiteral("Sumber Jaya")},
                     {QStringLiteral("Alamat"), QStringLiteral("Jl. Gudang 4")},
                     {QStringLiteral("Telpon"), QStringLiteral("021-555")}});
}

// Invoice numbers from column 1 of the list. rows() is cut to itemCount(), so rows beyond the real
// items are not counted. The result is sorted, so comparisons check which rows are listed and not
// their order.
QStringList faktur(const JendelaLaporan *w)
{
    QStringList f;
    for (const QStringList &r : w->LV1->rows().mid(0, w->LV1->itemCount()))
        f << r.value(1);
    f.sort();
    return f;
}

QStringList teks(const std::array<QLabel *, 3> &l)
{
    return {l[0]->text(), l[1]->text(), l[2]->text()};
}

QStringList teks(const std::array<QLabel *, 4> &l)
{
    return {l[0]->text(), l[1]->text(), l[2]->text(), l[3]->text()};
}

// Stores the shop's name, address and phone for the head of the printouts. It writes to the
// database, so it has to run after the test database is created and before the print button is
// clicked.
void kepalaToko()
{
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("Header")},
                                                   {QStringLiteral("Nilai01"), QStringLiteral("TOKO MAJU")},
                                                   {QStringLiteral("Nilai02"), QStringLiteral("Jl. Raya 1")},
                                                   {QStringLiteral("Nilai03"), QStringLiteral("0812")}});
}

} // namespace

// The globals are reset before the clock is fixed, and both happen before a test opens a window,
// since the windows take their starting dates from the current day.
void TstEeLaporanHutang::init()
{
    testing::resetGlobals();
    Tanggal::aturSekarangUntukUji(Sekarang);
}

// Runs after the test body has returned, when its local database object is already gone, so no
// window may stay behind for the next test.
void TstEeLaporanHutang::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    EeLaporanHutang::Unload();
    EeLaporanPiutang::Unload();
    EeLaporanBayarHutang::Unload();
    EeLaporanBayarPiutang::Unload();
    DdHutang::Unload();
    // Deletions posted with deleteLater() normally wait for the event loop. Delivering them here
    // finishes them before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The null time undoes the fixed clock set in init().
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void TstEeLaporanHutang::debtReportsOverTheYear()
{
    testing::TestDatabase base;
    debts(false);
    debts(true);
    // Makes the receivable total differ from the payable one: 3000 + 2000 gives 5,000 against
    // 3,500. A window reading the wrong table would show it. Only the original amount changes, so
    // the remainder stays 1,000.
    db::execute(QStringLiteral("UPDATE Piutang SET PiutangAwal = '3000' WHERE Faktur = 'D1'"));
    EeLaporanHutang *h = uji::bukaLaporan<EeLaporanHutang>();
    QCOMPARE(h->TxtTanggal1->date(), Sekarang.date().addDays(-365));
    QCOMPARE(h->TxtTanggal2->date(), Sekarang.date());
    QCOMPARE(h->TxtLunasBelumLunas->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(h->TxtHeader->text(), QStringLiteral("LAPORAN HUTANG"));
    QCOMPARE(h->LV1->columnCount(), 10);
    // The year from today back to the same day a year before, both ends included.
    QCOMPARE(faktur(h), (QStringList{"D1", "D2"}));
    // 1500 + 2000 = 3,500 owed. The null payment of D1 adds nothing, so 2,500 is paid, and the
    // overpayment lowers the remainder: 1500 - 500 = 1,000.
    QCOMPARE(teks(h->total), (QStringList{"3,500", "2,500", "1,000"}));
    QCOMPARE(teks(h->labelTotal), (QStringList{"TOTAL HUTANG AWAL", "TOTAL HUTANG TELAH DIBAYAR", "TOTAL SISA HUTANG"}));
    QCOMPARE(h->total[0]->objectName(), QStringLiteral("TxtHutangAwal"));
    // Typing "lunas" in lower case with blanks: the settled debt and its title.
    QLineEdit *ketik = h->TxtLunasBelumLunas->lineEdit();
    ketik->clear();
    QTest::keyClicks(ketik, QStringLiteral(" lunas "));
    QCOMPARE(faktur(h), (QStringList{"D2"}));
    QCOMPARE(h->TxtHeader->text(), QStringLiteral("LAPORAN HUTANG LUNAS"));
    QCOMPARE(teks(h->total), (QStringList{"2,000", "2,500", "-500"}));
    // A status outside the list: nothing, three empty totals, no title.
    ketik->setText(QStringLiteral("LUNAS SEBAGIAN"));
    // The text starts with a valid status, but the status is compared as a whole, so D2 is not
    // listed either.
    QVERIFY(faktur(h).isEmpty());
    QCOMPARE(teks(h->total), (QStringList{"", "", ""}));
    QCOMPARE(h->TxtHeader->text(), QString());
    // A pick refills and moves the focus to "Keluar".
    QApplication::setActiveWindow(h);
    h->TxtLunasBelumLunas->setFocus();
    uji::pilih(h->TxtLunasBelumLunas, QStringLiteral("BELUM LUNAS"));
    QCOMPARE(faktur(h), (QStringList{"D1"}));
    QCOMPARE(h->focusWidget(), h->CmdKeluar);

    // The receivables: the same window on Piutang with its own labels.
    EeLaporanPiutang *p = uji::bukaLaporan<EeLaporanPiutang>();
    QCOMPARE(p->TxtHeader->text(), QStringLiteral("LAPORAN PIUTANG"));
    QCOMPARE(faktur(p), (QStringList{"D1", "D2"}));
    QCOMPARE(teks(p->total), (QStringList{"5,000", "2,500", "1,000"}));
    QCOMPARE(teks(p->labelTotal),
             (QStringList{"TOTAL PIUTANG AWAL", "TOTAL PIUTANG TELAH DIBAYAR", "TOTAL SISA PIUTANG"}));
    QCOMPARE(p->total[2]->objectName(), QStringLiteral("TxtPiutang"));
    QCOMPARE(p->LV1->rows().at(0).size(), 10);
}

void TstEeLaporanHutang::menuPresetsLockTheStatus()
{
    testing::TestDatabase base;
    debts(false);
    debts(true);
    // This menu entry opens the payables with the status preset to LUNAS. The box is disabled so
    // that the operator cannot leave the preset.
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A14")));
    EeLaporanHutang *h = EeLaporanHutang::Get();
    QVERIFY(h);
    QCOMPARE(h->TxtHeader->text(), QStringLiteral("LAPORAN HUTANG LUNAS"));
    QVERIFY(!h->TxtLunasBelumLunas->isEnabled());
    QCOMPARE(faktur(h), (QStringList{"D2"}));
    // The period stays free, and the status survives the next activation.
    h->TxtTanggal1->setDate(Sekarang.date().addDays(-366));
    uji::aktifkan(h);
    QCOMPARE(faktur(h), (QStringList{"D0", "D2"}));
    QCOMPARE(h->TxtLunasBelumLunas->currentText(), QStringLiteral("LUNAS"));
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A18")));
    EeLaporanPiutang *p = EeLaporanPiutang::Get();
    QCOMPARE(p->TxtHeader->text(), QStringLiteral("LAPORAN PIUTANG BELUM LUNAS"));
    QVERIFY(!p->TxtLunasBelumLunas->isEnabled());
    QCOMPARE(faktur(p), (QStringList{"D1"}));
    TautanLaporan::klik(*TautanLaporan::cari(QStringLiteral("A16")));
    // The menu click may replace the open window. Pending deletions are delivered first and the
    // pointer is fetched again, so the checks below run on the window that A16 left open, without
    // the lock of A18.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    p = EeLaporanPiutang::Get();
    QVERIFY(p->TxtLunasBelumLunas->isEnabled());
    QCOMPARE(faktur(p), (QStringList{"D1", "D2"}));
}

void TstEeLaporanHutang::debtReportPrintsOnA4()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    kepalaToko();
    debts(false);
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    EeLaporanHutang *h = uji::bukaLaporan<EeLaporanHutang>();
    // The hidden text copy of the date is filled a little after the window opens. The printout
    // shows the start date in this same long form, so the test waits for the copy before it
    // prints.
    QTRY_COMPARE_WITH_TIMEOUT(h->TxtTgl1->text(), QStringLiteral("06 March 2023"), 300);
    h->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    QCOMPARE(b.at(7), QStringLiteral("5:LAPORAN HUTANG"));
    // A recorded line lists its pieces as position:text, joined by a bar. The totals are printed
    // beside the period lines, with thousands separators.
    QVERIFY(b.contains(QStringLiteral("5:MULAI TANGGAL | 30:06 March 2023 | 95:Total Hutang Awal | 120:3,500")));
    QVERIFY(b.contains(QStringLiteral("95:Total Sisa Hutang | 120:1,000")));
    QVERIFY(b.contains(QStringLiteral("5:Cetak: 05-03-2024 10:15  Oleh: budi")));
    // The rows print as listed: the plain amounts, an empty paid cell.
    const auto d2 = std::find_if(b.begin(), b.end(), [](const QString &l) { return l.contains(QStringLiteral("15:D2 ")); });
    // A failed QVERIFY leaves the test function, so the end iterator is never dereferenced on the
    // next line.
    QVERIFY(d2 != b.end());
    QVERIFY(d2->endsWith(QStringLiteral("95:2000 | 110:2500 | 130:-500 | 145:Lunas | 160:ket")));
}

void TstEeLaporanHutang::historyOpensWithoutAParty()
{
    testing::TestDatabase base;
    angsuran(false);
    EeLaporanBayarHutang *w = uji::bukaLaporan<EeLaporanBayarHutang>();
    QCOMPARE(w->TxtHeader->text(), QStringLiteral("HISTORY ANGSURAN HUTANG"));
    QCOMPARE(w->TxtPihakKode->objectName(), QStringLiteral("TxtSuplierKode"));
    QCOMPARE(w->TxtTanggal1->date(), Sekarang.date().addDays(-365));
    // A fresh window: the party filter empty, a card of empty values, and only the instalment
    // stored without a party code.
    QCOMPARE(w->TxtPihakKode->currentText(), QString());
    QCOMPARE(teks(w->kartu), (QStringList{"", "", "", ""}));
    QCOMPARE(faktur(w), QStringList{"A4"});
    // The stored 2.5 shows as 2: the half is not rounded up.
    QCOMPARE(w->TxtTotalTunai->text(), QStringLiteral("2"));
    QCOMPARE(w->LV1->rows().at(0).mid(1), (QStringList{"A4", "24-02-2024", "D1", "", "Sumber Jaya", "2", "ani"}));
    QStringList daftar;
    for (int i = 0; i < w->TxtPihakKode->count(); ++i)
        daftar << w->TxtPihakKode->itemText(i);
    // The choices come from the party master. S2 occurs only in instalments and is therefore not
    // offered, though it can be typed.
    QCOMPARE(daftar, (QStringList{"SEMUA", "S1"}));
    // Picking "SEMUA": every instalment of the year; the card shows "SEMUA" and empty values.
    QApplication::setActiveWindow(w);
    w->TxtPihakKode->setFocus();
    uji::pilih(w->TxtPihakKode, QStringLiteral("SEMUA"));
    QCOMPARE(faktur(w), (QStringList{"A1", "A2", "A3", "A4"}));
    QCOMPARE(teks(w->kartu), (QStringList{"SEMUA", "", "", ""}));
    // 700 + 900 + 600 + 2.5 = 2,202.5, shown without the half. A0 is outside the year and adds
    // nothing.
    QCOMPARE(w->TxtTotalTunai->text(), QStringLiteral("2,202"));
    QCOMPARE(w->focusWidget(), w->CmdKeluar);
    // The receivable history likewise, on its own table and master.
    EeLaporanBayarPiutang *p = uji::bukaLaporan<EeLaporanBayarPiutang>();
    QCOMPARE(p->TxtHeader->text(), QStringLiteral("HISTORY ANGSURAN PIUTANG"));
    QCOMPARE(p->TxtPihakKode->objectName(), QStringLiteral("TxtPelangganKode"));
    QCOMPARE(p->kartu[0]->objectName(), QStringLiteral("TxtPelangganKode2"));
    // Only the payable side was filled, so this list must be empty, and its total is an empty text
    // rather than a zero.
    QVERIFY(faktur(p).isEmpty());
    QCOMPARE(p->TxtTotalTunai->text(), QString());
}

void TstEeLaporanHutang::historyCardAndTotalFollowTheParty()
{
    testing::TestDatabase base;
    angsuran(true);
    EeLaporanBayarPiutang *w = uji::bukaLaporan<EeLaporanBayarPiutang>();
    // Typing refills at every keystroke: "S" is no party's code, "S1" is.
    QLineEdit *ketik = w->TxtPihakKode->lineEdit();
    // With no matching party the card repeats the typed text as it stands, in lower case, and
    // leaves the other three fields empty.
    QTest::keyClicks(ketik, QStringLiteral("s"));
    QVERIFY(faktur(w).isEmpty());
    QCOMPARE(teks(w->kartu), (QStringList{"s", "", "", ""}));
    // The filter text is now "s1 ". Case and outer blanks do not hinder the match, and the card
    // shows the stored code S1 instead of the typed one.
    QTest::keyClicks(ketik, QStringLiteral("1 "));
    QCOMPARE(faktur(w), (QStringList{"A1", "A2"}));
    QCOMPARE(teks(w->kartu), (QStringList{"S1", "Sumber Jaya", "Jl. Gudang 4", "021-555"}));
    QCOMPARE(w->TxtTotalTunai->text(), QStringLiteral("1,600"));
    // A code no party has lists its instalments all the same.
    ketik->setText(QStringLiteral("S2"));
    QCOMPARE(faktur(w), QStringList{"A3"});
    // The instalment A3 carries a party name, yet the card stays empty, because it is filled from
    // the master record and S2 has none.
    QCOMPARE(teks(w->kartu), (QStringList{"S2", "", "", ""}));
    // The period refills too, and the party filter keeps its text at the next activation.
    w->TxtTanggal1->setDate(Sekarang.date().addDays(-5));
    QVERIFY(faktur(w).isEmpty());
    uji::aktifkan(w);
    QCOMPARE(w->TxtPihakKode->currentText(), QStringLiteral("S2"));
}

void TstEeLaporanHutang::historyFromTheDebtListWithoutAReportRight()
{
    uji::DatabaseKasir base;
    testing::MessageLog pesan;
    angsuran(false);
    // An operator with the payables right and no report right at all.
    uji::tambahOperator(QStringLiteral("ani"), {QStringLiteral("hutang")});
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    DdHutang *daftar = FrmUtama::Fokus<DdHutang>();
    QVERIFY(daftar);
    daftar->CmdDaftarBayar->click();
    EeLaporanBayarHutang *w = EeLaporanBayarHutang::Get();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    uji::aktifkan(w); // what the window manager does when it comes to the front
    // Opened from the debt list, the history starts with the same empty party filter as from the
    // menu, so only the instalment without a code is listed.
    QCOMPARE(faktur(w), QStringList{"A4"});
    QCOMPARE(pesan.messages.size(), 0);
    // Clicked again it keeps the open window as it was left.
    w->TxtPihakKode->setEditText(QStringLiteral("S1"));
    daftar->CmdDaftarBayar->click();
    QCOMPARE(EeLaporanBayarHutang::Get(), w);
    // A rebuilt window would have an empty filter again and list A4. The two rows of S1 show that
    // the edited filter survived the second click.
    QCOMPARE(faktur(w), (QStringList{"A1", "A2"}));
}

void TstEeLaporanHutang::historyPrintsThePartyLines()
{
    testing::TestDatabase base;
    testing::PrintLog printer;
    kepalaToko();
    angsuran(false);
    EeLaporanBayarHutang *w = uji::bukaLaporan<EeLaporanBayarHutang>();
    w->TxtPihakKode->setEditText(QStringLiteral(" S1 "));
    QTRY_COMPARE_WITH_TIMEOUT(w->TxtTgl1->text(), QStringLiteral("06 March 2023"), 300);
    w->CmdCetak->click();
    QCOMPARE(printer.jobs.size(), 1);
    const QStringList b = printer.lastLines();
    // Six lines from index 7: the title, the period and the four party lines. The code line prints
    // the filter text with its blanks, while the name, address and phone come from the record
    // found for it.
    QCOMPARE(b.mid(7, 6), (QStringList{"5:HISTORY ANGSURAN HUTANG",
                                       "5:Periode | 24:: | 26:06 March 2023 - 05 March 2024",
                                       "5:Kode Suplier | 24:: | 26: S1 ", "5:Nama Suplier | 24:: | 26:Sumber Jaya",
                                       "5:Alamat Suplier | 24:: | 26:Jl. Gudang 4",
                                       "5:Telp. Suplier | 24:: | 26:021-555"}));
    // No total and no print stamp on paper.
    for (const QString &l : b) {
        QVERIFY(!l.contains(QStringLiteral("Cetak:")));
        // 1,600 is the total of S1 that the window shows on screen. It must not reach the paper.
        QVERIFY(!l.contains(QStringLiteral("1,600")));
    }
    QCOMPARE(printer.jobs.size(), 1);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstEeLaporanHutang)
#include "tst_eelaporanhutang.moc"
