// The payables and receivables windows as a shop owner uses them, on a real database file with
// the message, printer and drawer seams answering: the list's opening, filters and search, its
// printout, "Bayar" into the instalment window, the save and its saved state, the voucher, a
// failed save, and the instalment history.
#include "debts/DdHutang.h"
#include "debts/DdHutangBayar.h"
#include "debts/DdPiutang.h"
#include "debts/DdPiutangBayar.h"

#include "DataHutang.h"
#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "posting/Pembatalan.h"
#include "platform/SettingsStore.h"
#include "platform/StripedList.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "shell/FrmUtama.h"
#include "support/PortUji.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Runs the payables and receivables windows against a fresh database per test, with the clock held
// at one moment so that default dates, due-date colours and voucher numbers can be compared
// literally. Most tests seed parties and debts, open a list through FrmUtama::Fokus, wait for its
// delayed first fill, then work the same widgets a user would and read the tables back. Both list
// windows share one set of widgets and columns, so one set of helpers serves them, with a flag
// choosing the payable or receivable tables. QTRY_COMPARE marks what arrives later through a
// timer; a plain QCOMPARE after an action asserts that the effect is immediate.
const QDateTime Sekarang(QDate(2024, 3, 7), QTime(9, 5, 42));
// The seeded ages and due dates count from this day. Hari minus 360 days is 13 March 2023, because
// the span crosses 29 February 2024.
const QDate Hari = Sekarang.date();

// Instalment windows go before the lists they were opened from, since closing one refills its
// list. The last line runs pending deferred deletions at once; without it a closed window could
// outlive the test and meet the next one's database.
void tutupSemua()
{
    DdHutangBayar::Unload();
    DdPiutangBayar::Unload();
    DdHutang::Unload();
    DdPiutang::Unload();
    EeLaporanBayarHutang::Unload();
    EeLaporanBayarPiutang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Walks itemCount, not rowCount: an empty list still has one placeholder row, which rowCount
// includes and itemCount does not. An empty list therefore gives an empty QStringList.
QStringList kolom(const platform::StripedList *lv, int k)
{
    QStringList f;
    for (int r = 0; r < lv->itemCount(); ++r)
        f << lv->text(r, k);
    return f;
}

// Suppliers and customers differ here in table and balance column. The opening balance of 500000
// is the base for later checks: payments of 60000 and 30000 leave 410000, and cancelling a debt of
// 100000 leaves 400000.
void tambahPihak(bool piutang, const QString &kode, const QString &nama, const QString &alamat, const QString &telpon)
{
    posting::tambah(piutang ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER"),
                    {{QStringLiteral("Kode"), kode},
                     {QStringLiteral("Nama"), nama},
                     {QStringLiteral("Alamat"), alamat},
                     {QStringLiteral("Telpon"), telpon},
                     {piutang ? QStringLiteral("SaldoPiutang") : QStringLiteral("SaldoHutang"), QStringLiteral("500000")}});
}

// F1 (S1, due yesterday), F2 (S2, due in a week), F3 settled, F4 older than 360 days.
void siapkan(bool piutang)
{
    tambahPihak(piutang, QStringLiteral("S1"), QStringLiteral("Sumber Jaya"), QStringLiteral("Jl. Melati 5"),
                QStringLiteral("0812"));
    tambahPihak(piutang, QStringLiteral("S2"), QStringLiteral("Dua Putra"), QStringLiteral("Jl. Mawar"), QStringLiteral("0813"));
    // The two day counts run in opposite directions: umur is subtracted from today, jatuh is
    // added, so -1 means due yesterday.
    const auto debt = [&](const QString &f, const QString &kode, int umur, int jatuh, const QString &sisa,
                          const QString &status = QStringLiteral("Belum lunas")) {
        uji::Debt d;
        d.faktur = f;
        d.kode = kode;
        d.nama = kode == QLatin1String("S1") ? QStringLiteral("Sumber Jaya") : QStringLiteral("Dua Putra");
        d.tanggal = QDateTime(Hari.addDays(-umur), QTime(0, 0));
        d.jatuhTempo = QDateTime(Hari.addDays(jatuh), QTime(0, 0));
        d.awal = QStringLiteral("100000");
        // Keeps paid plus remaining equal to the original 100000. F2 with 40000.5 left gets
        // 59999.5 paid, a half on both sides that exercises the rounding of the displayed amounts.
        d.dibayar = QString(Angka::tulis(100000 - Angka::baca(sisa)));
        d.sisa = sisa;
        d.status = status;
        uji::tambahDebt(d, piutang);
    };
    debt(QStringLiteral("F1"), QStringLiteral("S1"), 10, -1, QStringLiteral("100000"));
    // Exactly 360 days old, so it lies on the first day of the default range and proves that the
    // bound is inclusive; F4 at 361 lies just outside.
    debt(QStringLiteral("F2"), QStringLiteral("S2"), 360, 7, QStringLiteral("40000.5"));
    debt(QStringLiteral("F3"), QStringLiteral("S1"), 5, 0, QStringLiteral("0"), QStringLiteral("Lunas"));
    debt(QStringLiteral("F4"), QStringLiteral("S1"), 361, 0, QStringLiteral("100000"));
}

// Original, paid and remaining, in that order, as displayed text. Comparing text lets a test tell
// a blank label after a failed read from a real "0".
QStringList total(const JendelaHutang *w)
{
    return {w->TxtTotalAwal->text(), w->TxtTotalDibayar->text(), w->TxtTotalSisa->text()};
}

} // namespace

// Each test starts from init and ends in cleanup, so none depends on rows, windows or messages
// left by another.
class TstJendelaHutang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The clock is set before a test opens a window, because the windows take their default dates
    // from it when they open.
    void init()
    {
        testing::resetGlobals();
        Tanggal::aturSekarangUntukUji(Sekarang);
        m_base = std::make_unique<testing::TestDatabase>();
        m_pesan = std::make_unique<testing::MessageLog>();
    }
    // Windows close first, while the message log and the database still exist, because closing can
    // trigger a refill that reads the one and may report to the other.
    void cleanup()
    {
        tutupSemua();
        m_pesan.reset();
        m_base.reset();
        Tanggal::aturSekarangUntukUji(QDateTime());
    }
    void bukaLaluIsiTertunda();
    void pihakTanggalDanRefresh();
    void cariLaluCetak();
    void bayarHutangSampaiSelesai();
    void bayarPiutangLebihDanNota();
    void bayarGagalMenyimpanIsian();
    void bayarDitolakMenyimpanIsian();
    void bacaGagalDiberitahukan();
    void totalBesar();
    void daftarAngsuran();

private:
    // Owns the database file of the running test. It is replaced for each test and must outlive
    // the windows.
    std::unique_ptr<testing::TestDatabase> m_base;
    // Collects the messages a window would show, so a test can count them and look at their text
    // and parent.
    std::unique_ptr<testing::MessageLog> m_pesan;
};

// The window is on the screen, empty with its placeholder row, before the first fill 200 ms
// later; coming to the front again changes nothing.
void TstJendelaHutang::bukaLaluIsiTertunda()
{
    siapkan(false);
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QCOMPARE(w->TxtTanggal1->date(), Hari.addDays(-360));
    QCOMPARE(w->TxtTanggal2->date(), Hari);
    // The code's member name is shared by both lists, while the object name tells suppliers from
    // customers.
    QCOMPARE(w->TxtPihakKode->objectName(), QStringLiteral("TxtSuplierKode"));
    QCOMPARE(w->TxtPihakKode->currentText(), QStringLiteral("SEMUA"));
    // "SEMUA" plus the two seeded parties.
    QCOMPARE(w->TxtPihakKode->count(), 3);
    QCOMPARE(w->TxtPihakNama->text(), QString());
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Cari..."));
    // These two checks must run before control returns to the event loop, otherwise the delayed
    // fill could already have replaced the placeholder.
    QCOMPARE(w->LV1->itemCount(), 0);
    QCOMPARE(w->LV1->rowCount(), 1);
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(kolom(w->LV1, DaftarHutang::KolFaktur), (QStringList{"F1", "F2"}));
    // Paid is 0 + 59999.5 and remaining 100000 + 40000.5. They show as 60,000 and 140,000: a half
    // goes to the even neighbour, so 140000.5 does not become 140,001.
    QCOMPARE(total(w), (QStringList{"200,000", "60,000", "140,000"}));
    // F1 fell due yesterday and is drawn red; F2, due in seven days, is not.
    const QModelIndex merah = w->LV1->model()->index(0, DaftarHutang::KolSisa);
    QCOMPARE(merah.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    QVERIFY(w->LV1->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>() != QColor(255, 0, 0));
    QCOMPARE(w->TxtTgl1->text(), QStringLiteral("13 March 2023"));

    // A new debt dated today falls inside the range, so any refill caused by bringing the window
    // forward would show it as a third row.
    uji::Debt baru;
    baru.faktur = QStringLiteral("F0");
    baru.tanggal = QDateTime(Hari, QTime(0, 0));
    uji::tambahDebt(baru);
    FrmUtama::Fokus<DdHutang>();
    // A full wait of 300 ms, longer than the 200 ms fill delay. QTRY_COMPARE would pass at once on
    // the unchanged count and prove nothing.
    QTest::qWait(300);
    QCOMPARE(w->LV1->itemCount(), 2);
}

void TstJendelaHutang::pihakTanggalDanRefresh()
{
    siapkan(true);
    DdPiutang *w = FrmUtama::Fokus<DdPiutang>();
    QCOMPARE(w->TxtPihakKode->objectName(), QStringLiteral("TxtPelangganKode"));
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    // The party's details follow the typed code immediately, the rows a moment later, hence the
    // plain comparison first and the waiting one after it.
    w->TxtPihakKode->setEditText(QStringLiteral("S1"));
    QCOMPARE((QStringList{w->TxtPihakNama->text(), w->TxtPihakAlamat->text(), w->TxtPihakTelpon->text()}),
             (QStringList{"Sumber Jaya", "Jl. Melati 5", "0812"}));
    // S1 also owns F3 and F4, so the party filter works together with the status and date limits
    // and does not replace them.
    QTRY_COMPARE(kolom(w->LV1, DaftarHutang::KolFaktur), QStringList{"F1"});
    QCOMPARE(total(w), (QStringList{"100,000", "0", "100,000"}));
    // An unknown code clears the details and matches no debt; it must not fall back to showing
    // everything.
    w->TxtPihakKode->setEditText(QStringLiteral("XX"));
    QCOMPARE(w->TxtPihakNama->text(), QString());
    QTRY_COMPARE(w->LV1->itemCount(), 0);
    // Lower case on purpose: the word for all parties is recognised whatever its case.
    w->TxtPihakKode->setEditText(QStringLiteral("semua"));
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    // A date refills without a button.
    w->TxtTanggal1->setDate(Hari.addDays(-361));
    QTRY_COMPARE(w->LV1->itemCount(), 3);

    // The receivables' "Refresh" fills at once, the payables' 200 ms later.
    uji::Debt baru;
    baru.faktur = QStringLiteral("F0");
    baru.tanggal = QDateTime(Hari, QTime(0, 0));
    uji::tambahDebt(baru, true);
    w->CmdRefresh->click();
    QCOMPARE(w->LV1->itemCount(), 4);

    siapkan(false);
    DdHutang *h = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(h->LV1->itemCount(), 2);
    // The same record goes into the payables table this time, as the second argument is left out.
    uji::tambahDebt(baru);
    h->CmdRefresh->click();
    // Still the old count straight after the click, which separates the delayed refresh here from
    // the immediate one above.
    QCOMPARE(h->LV1->itemCount(), 2);
    QTRY_COMPARE(h->LV1->itemCount(), 3);

    // "Keluar", then the ribbon again: the defaults.
    w->TxtPihakKode->setEditText(QStringLiteral("S2"));
    w->CmdKeluar->click();
    // Completes the deletion before IsLoaded is asked. The old pointer must not be used after
    // this, so w is assigned again from Fokus.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DdPiutang::IsLoaded());
    w = FrmUtama::Fokus<DdPiutang>();
    QCOMPARE(w->TxtPihakKode->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(w->TxtTanggal1->date(), Hari.addDays(-360));
}

// The search keeps the totals of the last fill; the printout prints what the list shows, with
// those totals; an empty list prints nothing.
void TstJendelaHutang::cariLaluCetak()
{
    siapkan(false);
    testing::PrintLog cetak;
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    // Taking the focus removes the "Cari..." hint, so the typed letters do not land behind it.
    w->TxtCari->setFocus();
    QCOMPARE(w->TxtCari->text(), QString());
    QTest::keyClicks(w->TxtCari, QStringLiteral("Putra"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    // "Putra" occurs in the party name of F2, so the search looks beyond the invoice number.
    QCOMPARE(kolom(w->LV1, DaftarHutang::KolFaktur), QStringList{"F2"});
    QCOMPARE(total(w), (QStringList{"200,000", "60,000", "140,000"}));
    w->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 1);
    const QStringList lines = cetak.lastLines();
    // With all parties chosen the name, address and phone are empty, and their separators are
    // still printed.
    QVERIFY(lines.contains(QStringLiteral("2:Suplier | 25:SEMUA -  -  - ")));
    // The row number restarts at 1 for the filtered list. F2 is dated 13-03-2023 and due
    // 14-03-2024, seven days after the fixed day.
    QVERIFY(lines.contains(QStringLiteral("2: 1  | 8:F2 | 34:") + Format::tanggal(Hari.addDays(-360), QStringLiteral("dd-MM-yyyy"))
                           + QStringLiteral(" | 50:14-03-2024 | 65:S2 | 80:Dua Putra | 110:100,000 | 125:60,000 | 140:40,000 | 146: ")));
    // The total line sums both debts of the last fill although a single row was printed above it.
    QVERIFY(lines.contains(QStringLiteral("2:TOTAL  >>") + QString(90, u'-') + QStringLiteral(">>>>> | 110:200,000 | 125:60,000 | 140:140,000")));
    // Focusing the box again keeps the typed text.
    w->LV1->setFocus();
    w->TxtCari->setFocus();
    QCOMPARE(w->TxtCari->text(), QStringLiteral("Putra"));
    w->TxtCari->setText(QStringLiteral("tidak ada"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    w->CmdCetak->click();
    // Still the one job from before: the list was empty at the second click.
    QCOMPARE(cetak.jobs.size(), 1);
    // A box full of wide script, past SQLite's pattern limit, is a search like any other.
    w->TxtCari->setText(QString(32767, u'\u65e5'));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QVERIFY(m_pesan->messages.isEmpty());
    QCOMPARE(w->LV1->itemCount(), 0);
    // "Bayar" on an empty list.
    w->CmdBayar->click();
    QCOMPARE(m_pesan->texts(), QStringList{"Daftar Hutang Kosong !     "});
    QVERIFY(!DdHutangBayar::IsLoaded());
}

// Open on F1, the live figures, the cash check, the save and its saved state, the drawer kick,
// closing refills.
void TstJendelaHutang::bayarHutangSampaiSelesai()
{
    siapkan(false);
    // With an empty user name the saves below go through without a MASTERUSER row; a named user
    // lacking the right is refused in another test.
    ModVariableGlobal::strNamaUser = QString();
    testing::FifoUji port;
    // Points the drawer at the test's own pipe, so the bytes sent on saving can be read back.
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), port.path());
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    // Nothing picked yet: the first row counts as chosen.
    w->CmdBayar->click();
    QVERIFY(DdHutangBayar::IsLoaded());
    DdHutangBayar *b = DdHutangBayar::Load();
    // The number is built from the invoice, the date as 070324 and the time as 0905, all at the
    // moment of opening.
    QCOMPARE(b->TxtFakturCicilan->text(), QStringLiteral("BH-F1-070324-0905"));
    // The boxes hold plain digits without separators. Before any cash is typed, the new remainder
    // equals the old one.
    QCOMPARE((QStringList{b->TxtFaktur->text(), b->TxtPihakKode->text(), b->TxtPihakNama->text(), b->TxtAwal->text(),
                          b->TxtDibayar->text(), b->TxtSisa->text(), b->TxtSisaBaru->text()}),
             (QStringList{"F1", "S1", "Sumber Jaya", "100000", "0", "100000", "100000"}));
    QCOMPARE(b->TxtPihakKode->objectName(), QStringLiteral("TxtSuplierKode"));
    QCOMPARE(b->LblTunai->text(), QStringLiteral("-"));
    QCOMPARE(b->TxtTanggal->date(), Hari);
    QVERIFY(!b->CmdCetak->isEnabled());

    // Text that holds no number is treated like zero cash: a message, and no row in Kas.
    QTest::keyClicks(b->TxtTunai, QStringLiteral("abc"));
    b->CmdSimpan->click();
    QCOMPARE(m_pesan->texts(), QStringList{"Tunai harus diisi dan harus lebih dari nol    "});
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);

    b->TxtTunai->setText(QStringLiteral("60000"));
    QCOMPARE(b->LblTunai->text(), QStringLiteral("60,000"));
    // 100000 - 60000, recalculated while typing and before anything is stored.
    QCOMPARE(b->TxtSisaBaru->text(), QStringLiteral("40000"));
    // Changing the payment date does not change the voucher number: the stored row below has 6
    // March as its date and still 070324 in its number.
    b->TxtTanggal->setDate(Hari.addDays(-1));
    QCOMPARE(b->LblTanggal->text(), QStringLiteral("06-Mar-2024"));
    // Another copy pays 10000 on F1 meanwhile: it counts.
    posting::ubah(QStringLiteral("Hutang"), {{QStringLiteral("HutangDibayar"), QStringLiteral("10000")},
                                             {QStringLiteral("Hutang"), QStringLiteral("90000")}},
                  QStringLiteral("Faktur = 'F1'"), {});
    b->CmdSimpan->click();
    // The one message is still the earlier refusal; a successful save shows none.
    QCOMPARE(m_pesan->texts().size(), 1);
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Hutang WHERE Faktur = 'F1'"), {"HutangDibayar", "Hutang", "Status"}),
             (QList<QStringList>{{"70000", "30000", "Belum lunas"}}));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("BayarHutang"), {"Faktur", "Tanggal", "Tunai"}),
             (QList<QStringList>{{"BH-F1-070324-0905", "2024-03-06 00:00:00", "60000"}}));
    // The box moves from the predicted 40000 to the 30000 that was really stored.
    QCOMPARE(b->TxtSisaBaru->text(), QStringLiteral("30000"));
    // After a save the inputs and the save button are locked, so the same payment cannot be posted
    // twice from this window, and printing becomes available.
    QVERIFY(!b->CmdSimpan->isEnabled());
    QVERIFY(!b->TxtTunai->isEnabled());
    QVERIFY(!b->TxtTanggal->isEnabled());
    QVERIFY(b->CmdCetak->isEnabled());
    QCOMPARE(b->CmdKeluar->text(), QStringLiteral("Selesai"));
    // The list behind is already up to date while the instalment window is still open.
    QCOMPARE(w->LV1->text(0, DaftarHutang::KolSisa), QStringLiteral("30,000"));
    // The explicit length matters: the sequence contains a zero byte, at which a plain C string
    // would end.
    QCOMPARE(port.bacaSemua(), QByteArray("\x1b\x40\x1b\x70\x00\x19\xfa", 7));

    b->CmdKeluar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!DdHutangBayar::IsLoaded());

    // A second opening that settles the rest; with the port "NO" nothing is sent.
    platform::saveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"), QStringLiteral("NO"));
    // Opens the instalment window through the list's own pilih instead of the button; a row has to
    // be current.
    w->LV1->setCurrentRow(0);
    w->pilih();
    b = DdHutangBayar::Load();
    QCOMPARE(b->TxtSisa->text(), QStringLiteral("30000"));
    b->TxtTunai->setText(QStringLiteral("30000"));
    b->CmdSimpan->click();
    // Fully paid, so F1 leaves the list at once, without waiting for a timer.
    QCOMPARE(kolom(w->LV1, DaftarHutang::KolFaktur), QStringList{"F2"});
    QCOMPARE(port.bacaSemua(), QByteArray());
    // 500000 - 60000 - 30000. The 10000 written directly into Hutang above did not go through a
    // posting and leaves the supplier's balance alone.
    QCOMPARE(db::scalar(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'")).toString(),
             QStringLiteral("410000"));
}

// An overpayment on a receivable, the voucher printed twice the same, closing without saving
// writes nothing and refills.
void TstJendelaHutang::bayarPiutangLebihDanNota()
{
    siapkan(true);
    testing::PrintLog cetak;
    DdPiutang *w = FrmUtama::Fokus<DdPiutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    w->LV1->setCurrentRow(1);
    w->CmdBayar->click();
    DdPiutangBayar *b = DdPiutangBayar::Load();
    QCOMPARE(b->TxtFakturCicilan->text(), QStringLiteral("BP-F2-1572"));
    QCOMPARE(b->TxtPihakKode->objectName(), QStringLiteral("TxtPelangganKode"));
    // Leaving before saving must not store a payment, and it returns to a refilled list, which is
    // why the row is chosen again below.
    b->CmdKeluar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM BayarPiutang")).toInt(), 0);

    w->LV1->setCurrentRow(1);
    w->CmdBayar->click();
    b = DdPiutangBayar::Load();
    QTest::keyClicks(b->TxtTunai, QStringLiteral("50000.5"));
    // 40000.5 - 50000.5: an overpayment is accepted and leaves a negative remainder.
    QCOMPARE(b->TxtSisaBaru->text(), QStringLiteral("-10000"));
    b->CmdSimpan->click();
    // A remainder below zero counts as settled, so F2 is "Lunas" and drops out of the list.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Piutang WHERE Faktur = 'F2'"), {"Piutang", "Status"}),
             (QList<QStringList>{{"-10000", "Lunas"}}));
    // The cashier's record keeps the exact 50000.5; rounding belongs to display and print.
    QCOMPARE(testing::barisTersimpan(QStringLiteral("SetoranKasir"), {"Faktur", "KasMasuk"}),
             (QList<QStringList>{{"BP-F2-1572", "50000.5"}}));
    QCOMPARE(kolom(w->LV1, DaftarHutang::KolFaktur), QStringList{"F1"});
    b->TxtUkuranFont->setEditText(QStringLiteral("9"));
    b->CmdCetak->click();
    b->CmdCetak->click();
    QCOMPARE(cetak.jobs.size(), 2);
    const QStringList lines = cetak.lastLines();
    // The first and last jobs are compared line by line, so printing must not alter what the next
    // print shows.
    QCOMPARE(lines, platform::RecordingSink::lines(*cetak.jobs.first()));
    // 50000.5 prints as 50,000, again the even neighbour, and the amount in words agrees with that
    // figure.
    QVERIFY(lines.contains(QStringLiteral("1:Tunai | 18:: | 20:50,000")));
    QVERIFY(lines.contains(QStringLiteral("1:Sisa Piutang | 20:: | 22:-10,000")));
    QVERIFY(lines.contains(QStringLiteral("1:Terbilang | 20:: | 22:Lima Puluh Ribu")));
}

void TstJendelaHutang::bayarGagalMenyimpanIsian()
{
    siapkan(false);
    // The trigger makes the insert of the payment row fail inside the database. The debt and the
    // cash book must then be unchanged as well, so the writes of one payment have to succeed or
    // fail together.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON BayarHutang BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    w->LV1->setCurrentRow(0);
    w->CmdBayar->click();
    DdHutangBayar *b = DdHutangBayar::Load();
    // The window must be on the screen before focus is moved away from it, otherwise its own late
    // activation could undo the next step.
    QVERIFY(QTest::qWaitForWindowExposed(b));
    // The box stands over the instalment window that asks, not over the list it came from, even
    // while the list is the active window.
    QWindowSystemInterface::handleWindowActivated(w->windowHandle());
    QTRY_COMPARE(QApplication::activeWindow(), w);
    b->TxtTunai->setText(QStringLiteral("5000"));
    b->CmdSimpan->click();
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.startsWith(QStringLiteral("Pembayaran gagal disimpan")));
    QCOMPARE(m_pesan->last().parent.data(), b);
    // The button and the typed cash survive the failure, so the operator can try again without
    // retyping.
    QVERIFY(b->CmdSimpan->isEnabled());
    QCOMPARE(b->TxtTunai->text(), QStringLiteral("5000"));
    QCOMPARE(testing::barisTersimpan(QStringLiteral("Hutang WHERE Faktur = 'F1'"), {"Hutang"}),
             (QList<QStringList>{{"100000"}}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);

    // Without the ribbon's right the save is refused.
    db::execute(QStringLiteral("DROP TRIGGER tolak"));
    // A user row with a name and no rights set; the window is still open from before the user
    // changed.
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("budi")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("budi");
    b->CmdSimpan->click();
    QCOMPARE(m_pesan->messages.size(), 2);
    QVERIFY(b->CmdSimpan->isEnabled());
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM BayarHutang")).toInt(), 0);
}

// A typed cash the codec refuses names the box; a payable whose purchase another copy cancelled
// after the window opened takes no payment. Each time the message, nothing written, the input
// kept for the operator.
void TstJendelaHutang::bayarDitolakMenyimpanIsian()
{
    siapkan(false);
    // Gives F1 a purchase document, which the later cancellation needs to find.
    posting::tambah(QStringLiteral("PembelianGlobal"), {{QStringLiteral("Faktur"), QStringLiteral("F1")}});
    // The first right lets the user save payments, so a refusal below is about the input or the
    // document; the second is for cancelling the purchase.
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("ani")},
                                                   {Hak::Hutang.kolom(), QStringLiteral("True")},
                                                   {Hak::PembelianB.kolom(), QStringLiteral("True")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    w->LV1->setCurrentRow(0);
    w->CmdBayar->click();
    DdHutangBayar *b = DdHutangBayar::Load();
    QCOMPARE(b->TxtSisa->text(), QStringLiteral("100000"));
    // Reads the paid amount of F1 with at(0), so the debt row must still exist, even after the
    // cancellation. A failing QCOMPARE in here ends the lambda, not the calling test, though the
    // failure is still recorded.
    const auto tidakBerubah = [] {
        QCOMPARE(testing::barisTersimpan(QStringLiteral("Hutang WHERE Faktur = 'F1'"), {"HutangDibayar", "Hutang"}).at(0).at(0),
                 QStringLiteral("0"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Kas")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM BayarHutang")).toInt(), 0);
    };

    // Well-formed as a number but beyond the range of a double, which ends near 1.8e308. It gets
    // its own message, unlike the "abc" case.
    b->TxtTunai->setText(QStringLiteral("1e400"));
    b->CmdSimpan->click();
    QCOMPARE(m_pesan->texts(), QStringList{Angka::pesanKetikan(QStringLiteral("Pembayaran Tunai"))});
    QCOMPARE(b->TxtTunai->text(), QStringLiteral("1e400"));
    QVERIFY(b->CmdSimpan->isEnabled());
    tidakBerubah();

    // Another copy cancels the purchase on a connection of its own.
    {
        const QString nama = QStringLiteral("komputer-lain");
        const QSqlDatabase lain = ModKoneksi::bukaKoneksiTerpisah(m_base->databasePath(), nama);
        // The cancellation has to report that it touched the debt, or the following refusal would
        // have no cause.
        QVERIFY(posting::batalkan(posting::DokumenPembelian, QStringLiteral("F1"), QStringLiteral("ani"), lain).hutangPiutang);
        ModKoneksi::tutupKoneksiTerpisah(nama);
    }
    // 500000 less the cancelled 100000. Kept to show afterwards that the refused payment did not
    // lower the balance a second time.
    const QString saldo = db::scalar(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'")).toString();
    QCOMPARE(saldo, QStringLiteral("400000"));
    b->TxtTunai->setText(QStringLiteral("5000"));
    b->CmdSimpan->click();
    QCOMPARE(m_pesan->texts().size(), 2);
    QCOMPARE(m_pesan->texts().at(1),
             QStringLiteral("Transaksi hutang ini sudah dibatalkan (dihapus), tidak ada yang disimpan   "));
    QCOMPARE(b->TxtTunai->text(), QStringLiteral("5000"));
    QVERIFY(b->CmdSimpan->isEnabled());
    // Printing stays locked because no voucher was stored.
    QVERIFY(!b->CmdCetak->isEnabled());
    tidakBerubah();
    QCOMPARE(db::scalar(QStringLiteral("SELECT SaldoHutang FROM MASTERSUPLIER WHERE Kode = 'S1'")).toString(), saldo);
}

// A fill or a search that cannot read says so, once until a read succeeds: never an empty list
// with zero totals that look like an answer.
void TstJendelaHutang::bacaGagalDiberitahukan()
{
    siapkan(true);
    DdPiutang *w = FrmUtama::Fokus<DdPiutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    QVERIFY(m_pesan->messages.isEmpty());
    // Compared as a prefix, so the message may carry further detail after it.
    const QString gagal = QStringLiteral("Data gagal dibaca, silakan ulangi   ");

    // Renaming the table makes the reads fail with a real SQL error while keeping the rows for
    // later.
    db::execute(QStringLiteral("ALTER TABLE Piutang RENAME TO PiutangLain"));
    w->CmdRefresh->click();
    QCOMPARE(m_pesan->messages.size(), 1);
    QVERIFY(m_pesan->last().text.startsWith(gagal));
    QCOMPARE(w->LV1->itemCount(), 0);
    // Blank labels, not "0": zero would claim that nothing is owed.
    QCOMPARE(total(w), (QStringList{"", "", ""}));
    // The search fails the same way; told once until a read succeeds.
    w->TxtCari->setText(QStringLiteral("Jaya"));
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(m_pesan->messages.size(), 1);
    QCOMPARE(w->LV1->itemCount(), 0);

    db::execute(QStringLiteral("ALTER TABLE PiutangLain RENAME TO Piutang"));
    // A successful read re-arms the message. Refresh also lists both debts although "Jaya" is
    // still in the search box, so it does not apply the search.
    w->CmdRefresh->click();
    QCOMPARE(w->LV1->itemCount(), 2);
    QCOMPARE(total(w), (QStringList{"200,000", "60,000", "140,000"}));
    db::execute(QStringLiteral("ALTER TABLE Piutang RENAME TO PiutangLain"));
    // Searches the kept text again; after the good read in between, the failure is told a second
    // time.
    QTest::keyClick(w->TxtCari, Qt::Key_Return);
    QCOMPARE(m_pesan->messages.size(), 2);
    QVERIFY(m_pesan->last().text.startsWith(gagal));
    // The party selector's reads tell their failure too.
    db::execute(QStringLiteral("ALTER TABLE MASTERPELANGGAN RENAME TO PelangganLain"));
    // The list's failure has already been told, yet this adds a message: the selector keeps its
    // own record of what it reported. The next code, failing likewise, stays silent.
    w->TxtPihakKode->setEditText(QStringLiteral("S1"));
    QCOMPARE(m_pesan->messages.size(), 3);
    QVERIFY(m_pesan->last().text.startsWith(gagal));
    w->TxtPihakKode->setEditText(QStringLiteral("S2"));
    QCOMPARE(m_pesan->messages.size(), 3);
    db::execute(QStringLiteral("ALTER TABLE PelangganLain RENAME TO MASTERPELANGGAN"));
    db::execute(QStringLiteral("ALTER TABLE PiutangLain RENAME TO Piutang"));
}

// Amounts past what 64 bits hold: the labels show the sums, not what is left after a wrap.
void TstJendelaHutang::totalBesar()
{
    for (const char *sisa : {"1e23", "25000"}) {
        uji::Debt d;
        // The amount doubles as the invoice number, which keeps the two records distinct.
        d.faktur = QLatin1String(sisa);
        d.tanggal = QDateTime(Hari, QTime(0, 0));
        d.awal = QLatin1String(sisa);
        d.sisa = QLatin1String(sisa);
        uji::tambahDebt(d);
    }
    DdHutang *w = FrmUtama::Fokus<DdHutang>();
    QTRY_COMPARE(w->LV1->itemCount(), 2);
    const QString besar = QStringLiteral("100,000,000,000,000,000,000,000");
    // The other 25000 does not show: neighbouring doubles near 1e23 are about 16.8 million apart,
    // so adding it leaves the sum unchanged.
    QCOMPARE(total(w), (QStringList{besar, "0", besar}));
    QCOMPARE(w->LV1->text(0, DaftarHutang::KolSisa), besar);
}

// Needs no seeded debts: the history button works on an empty list, unlike "Bayar", and each list
// opens the report for its own side.
void TstJendelaHutang::daftarAngsuran()
{
    DdHutang *h = FrmUtama::Fokus<DdHutang>();
    h->CmdDaftarBayar->click();
    QVERIFY(EeLaporanBayarHutang::IsLoaded());
    DdPiutang *p = FrmUtama::Fokus<DdPiutang>();
    p->CmdDaftarBayar->click();
    QVERIFY(EeLaporanBayarPiutang::IsLoaded());
}

QTEST_MAIN(TstJendelaHutang)
#include "tst_jendelahutang.moc"
