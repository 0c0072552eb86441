// The item entry window: each of its messages, the expiry states, the live margin, the
// automatic code, the supplier lookup and its keys.
#include "BarangUji.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "masters/items/AaBarang.h"
#include "masters/items/AaBarangInput.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using platform::Answer;

namespace {

// Callers build their TestDatabase, and any rows the window should list, before calling this. The
// window is really shown, not only loaded, because several tests go on to check visibility, focus
// or key handling. Nothing here owns the pointer: Load, Unload and IsLoaded are static, and
// cleanup() unloads the window.
AaBarangInput *bukaBaru()
{
    AaBarangInput *w = AaBarangInput::Load();
    w->tampilkanModeBaru();
    w->show();
    return w;
}

// Finds a line edit by its object name, whatever the prefix suggests: LblExpired is a line edit
// too, while LblLaba and ucapHargaBeli have to be fetched in other ways.
QLineEdit *kotak(AaBarangInput *w, const char *nama)
{
    return w->ui().get<QLineEdit>(nama);
}

// Fills just the four boxes that checkMessages shows to be required, and leaves stock, discount,
// supplier and expiry as they stand. It overwrites both prices, so a test that needs its own price
// must set it after this call.
void isiSah(AaBarangInput *w, const QString &kode = QStringLiteral("N1"))
{
    kotak(w, "TxtKode")->setText(kode);
    kotak(w, "TxtNama")->setText(QStringLiteral("Nanas"));
    kotak(w, "TxtHargaBeli")->setText(QStringLiteral("4000"));
    kotak(w, "TxtHargaJual")->setText(QStringLiteral("5000"));
}

} // namespace

// Drives the one item window by its own handlers, calling the timer and click methods directly so
// that no test waits for a real tick. Each test builds its own TestDatabase. The window, the user
// name and the clock outlive a test, so init() and cleanup() reset them around each one.
class TstAaBarangInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Clearing the user name matters because refusalsOfRightAndCounter sets it to an operator
    // without rights, which would make the saves of a later test be refused.
    void init()
    {
        ModVariableGlobal::strNamaUser.clear();
        Tanggal::aturSekarangUntukUji(QDateTime(QDate(2024, 1, 10), QTime(9, 30)));
    }
    // Runs after the test's locals, its TestDatabase among them, are gone, and also when a failed
    // check has returned early. That is why the unloading sits here and not at the end of each
    // test.
    void cleanup()
    {
        AaBarangInput::Unload();
        AaBarang::Unload();
        // Objects given to deleteLater() are destroyed only when this event is delivered. Sending
        // it now keeps an old window from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tanggal::aturSekarangUntukUji(QDateTime());
    }
    // Qt Test pairs this slot with checkMessages by the _data suffix and runs that test once for
    // each row.
    void checkMessages_data();
    void checkMessages();
    void otherNumberBoxesTheCodecRefuses();
    void duplicateCodeKeepsTheWindow();
    void otherFailureHasItsOwnMessage();
    void newItemWithoutExpiry();
    void expiryStates();
    void expiryTyped();
    void liveMargin();
    void automaticCode();
    void supplierLookup();
    void supplierLookupKeepsTheName();
    void keysAndEnter();
    void editSavesTheServiceInCapitals();
    void refusalsOfRightAndCounter();
};

// Each row spoils one box and keeps the other three valid, so the message can come from that box
// alone. The rows therefore do not pin the order of the checks. The texts are compared exactly,
// padding spaces included.
void TstAaBarangInput::checkMessages_data()
{
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QString>("nama");
    QTest::addColumn<QString>("beli");
    QTest::addColumn<QString>("jual");
    QTest::addColumn<QString>("pesan");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("code") << "" << "x" << "1" << "1" << "    Isikan barcode / kode barang   " << "TxtKode";
    QTest::newRow("name") << "K" << "" << "1" << "1" << "    Isikan nama barang    " << "TxtNama";
    // Letters such as "nol" get the same message as a missing cost, unlike the typings further
    // down, which get the codec's own message.
    QTest::newRow("cost") << "K" << "x" << "nol" << "1" << "  Isikan harga beli    " << "TxtHargaBeli";
    QTest::newRow("price") << "K" << "x" << "8000" << "0" << "  Isikan harga jual    " << "TxtHargaJual";
    // Prices the number codec refuses, named by their box.
    QTest::newRow("cost too large") << "K" << "x" << "1e309" << "1" << Angka::pesanKetikan(QStringLiteral("Harga Beli"))
                                    << "TxtHargaBeli";
    QTest::newRow("price NaN") << "K" << "x" << "8000" << "NaN" << Angka::pesanKetikan(QStringLiteral("Harga Jual"))
                               << "TxtHargaJual";
    // Refused outright, neither read as 16 nor cut down to the leading 0, which would have given
    // the message of the row "price".
    QTest::newRow("price hexadecimal") << "K" << "x" << "8000" << "0x10"
                                       << Angka::pesanKetikan(QStringLiteral("Harga Jual")) << "TxtHargaJual";
}

void TstAaBarangInput::checkMessages()
{
    QFETCH(QString, kode);
    QFETCH(QString, nama);
    QFETCH(QString, beli);
    QFETCH(QString, jual);
    QFETCH(QString, pesan);
    QFETCH(QString, fokus);
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    kotak(w, "TxtKode")->setText(kode);
    kotak(w, "TxtNama")->setText(nama);
    kotak(w, "TxtHargaBeli")->setText(beli);
    kotak(w, "TxtHargaJual")->setText(jual);
    // Runs the new save and then the edit save on the same window without refilling it, so both
    // must make the same checks, and the first refusal must leave the typed text alone.
    for (int mode = 0; mode < 2; ++mode) {
        messages.clear();
        if (mode == 0)
            w->CmdSimpan_Click();
        else
            w->CmdSimpanEdit_Click();
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().text, pesan);
        QCOMPARE(messages.last().title, QString());
        QCOMPARE(messages.last().icon, platform::Icon::None);
        QCOMPARE(messages.last().buttons, platform::Buttons::Ok);
        // QWidget::focusWidget() gives the child that last took the focus within this window, even
        // when the window is not the active one, so no wait for activation is needed.
        QCOMPARE(w->focusWidget()->objectName(), fokus);
    }
    QCOMPARE(uji::jumlahBarang(), 0);
    QVERIFY(AaBarangInput::IsLoaded());
}

void TstAaBarangInput::otherNumberBoxesTheCodecRefuses()
{
    // A stock typed as "1e309" would store 0: refused, the focus in its box, nothing stored.
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    isiSah(w);
    // Pairs the object name of each box with the name the user reads in the message; the two
    // differ, as with TxtJumlah and "Stok (Jumlah)".
    const std::pair<const char *, const char *> kasus[] = {
        {"TxtJumlah", "Stok (Jumlah)"}, {"TxtStokMin", "Stok Min."}, {"TxtDiskonPersen", "Diskon"}};
    for (const auto &[nama, kotakNama] : kasus) {
        messages.clear();
        // These are the Arabic-Indic digits one and two: Unicode counts them as digits, yet the
        // codec must refuse them.
        kotak(w, nama)->setText(QString::fromUtf8("\u0661\u0662"));
        // Moves the focus elsewhere first, so finding it in the refused box proves that the
        // refusal put it there.
        kotak(w, "TxtNama")->setFocus();
        w->CmdSimpan_Click();
        QCOMPARE(messages.texts(), QStringList{Angka::pesanKetikan(QLatin1String(kotakNama))});
        QCOMPARE(w->focusWidget()->objectName(), QLatin1String(nama));
        // Repairs the box before the next pass, so only one is wrong at a time. After the loop all
        // three hold 3, which lets the last save go through.
        kotak(w, nama)->setText(QStringLiteral("3"));
    }
    QCOMPARE(uji::jumlahBarang(), 0);
    QVERIFY(AaBarangInput::IsLoaded());
    messages.clear();
    w->CmdSimpan_Click();
    QCOMPARE(uji::jumlahBarang(), 1);
}

void TstAaBarangInput::duplicateCodeKeepsTheWindow()
{
    testing::TestDatabase base;
    // Takes the code N1 beforehand, the same one that isiSah() types by default, so the save below
    // must collide with it.
    uji::simpan(QStringLiteral("N1"), QStringLiteral("Lama"));
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    isiSah(w);
    kotak(w, "TxtHargaBeli")->setFocus();
    w->CmdSimpan_Click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ")});
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("TxtKode"));
    QCOMPARE(kotak(w, "TxtNama")->text(), QStringLiteral("Nanas"));
    // A window already closing would still count as loaded until its deferred deletion is
    // delivered, so the deletions are flushed before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(AaBarangInput::IsLoaded());
    QCOMPARE(uji::jumlahBarang(), 1);
}

// Three failures follow one another in the same window: an item that is gone, a database that
// refuses writes, and a missing table. Switching the mode between them keeps the typed values, so
// isiSah() is needed only once.
void TstAaBarangInput::otherFailureHasItsOwnMessage()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    isiSah(w);
    // An edit of an item that is no longer stored says so.
    w->tampilkanModeEdit(0, QStringLiteral("HILANG"));
    w->CmdSimpanEdit_Click();
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().text.contains(QStringLiteral("sudah tidak ada")));
    // A write the database refuses is not called a duplicate; a read-only file says so below it.
    messages.clear();
    w->tampilkanModeBaru();
    // SQLite then refuses writes on this connection while reads still work. It is switched off
    // before the first check, because a failing QCOMPARE returns at once and would leave it on.
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    w->CmdSimpan_Click();
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Data barang gagal disimpan, silakan coba lagi   \n"
                                                         "Berkas database hanya bisa dibaca (read-only), data tidak "
                                                         "bisa disimpan.")});
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(uji::jumlahBarang(), 0);
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("N1"));
    messages.clear();
    // With the table gone the save fails for a reason that is neither a duplicate nor a read-only
    // file, so the general message must appear and "sudah ada" must not.
    db::execute(QStringLiteral("DROP TABLE MASTERBARANG"));
    w->tampilkanModeBaru();
    w->CmdSimpan_Click();
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(!messages.last().text.contains(QStringLiteral("sudah ada")));
    QVERIFY(messages.last().text.contains(QStringLiteral("gagal disimpan")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(AaBarangInput::IsLoaded());
}

void TstAaBarangInput::newItemWithoutExpiry()
{
    testing::TestDatabase base;
    AaBarangInput *w = bukaBaru();
    auto *box = w->ui().get<QCheckBox>("Cexpired");
    auto *tanggal = w->ui().get<QDateEdit>("TxtExpired");
    // Until the first tick the design values stand: 31-08-8889, ticked.
    QVERIFY(box->isChecked());
    QCOMPARE(tanggal->date(), QDate(8889, 8, 31));
    // The design date lies past 31-12-8888, from which a date counts as no expiry, so the first
    // tick unticks the box and moves the date to 31-12-9999.
    w->TimerExpired_Timer();
    QVERIFY(!box->isChecked());
    QCOMPARE(tanggal->date(), QDate(9999, 12, 31));
    QCOMPARE(kotak(w, "LblExpired")->text(), QStringLiteral("Tanpa expired"));
    isiSah(w);
    w->CmdSimpan_Click();
    // No expiry is stored as a real far date with a midnight time, not as an empty column.
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("Expired")).toString(), QStringLiteral("9999-12-31 00:00:00"));
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("BarangJasa")).toString(), QStringLiteral("BARANG"));
}

// The two directions run at different moments. Ticking or unticking the box changes the date at
// once, whereas a changed date reaches the box and the label only at the next
// TimerExpired_Timer(). Hence some checks follow directly and others need a tick first.
void TstAaBarangInput::expiryStates()
{
    testing::TestDatabase base;
    AaBarangInput *w = bukaBaru();
    auto *box = w->ui().get<QCheckBox>("Cexpired");
    auto *tanggal = w->ui().get<QDateEdit>("TxtExpired");
    auto *label = kotak(w, "LblExpired");
    w->TimerExpired_Timer();

    // Ticking on 10-01-2024 sets today + 365 days, shown at the next tick.
    box->setChecked(true);
    // The result is 9 January and not the 10th because 2024 is a leap year: 365 days fall one day
    // short of a calendar year.
    QCOMPARE(tanggal->date(), QDate(2025, 1, 9));
    w->TimerExpired_Timer();
    QCOMPARE(label->text(), QStringLiteral("09-Jan-2025"));
    QVERIFY(box->isChecked());

    // A date picked while ticked holds; one from 31-12-8888 on unticks the box.
    tanggal->setDate(QDate(2026, 3, 1));
    w->TimerExpired_Timer();
    QCOMPARE(label->text(), QStringLiteral("01-Mar-2026"));
    tanggal->setDate(QDate(8888, 12, 31));
    w->TimerExpired_Timer();
    QVERIFY(!box->isChecked());
    QCOMPARE(tanggal->date(), QDate(9999, 12, 31));
    QCOMPARE(label->text(), QStringLiteral("Tanpa expired"));

    // A real date picked while unticked ticks the box, and ticking replaces the date.
    tanggal->setDate(QDate(2026, 2, 1));
    w->TimerExpired_Timer();
    QVERIFY(box->isChecked());
    // The tick sees a real date with the box unticked and ticks it, and that ticking writes its
    // own default over 01-02-2026. The second pick below holds because the box is ticked by then
    // and does not change again.
    QCOMPARE(tanggal->date(), QDate(2025, 1, 9));
    // A second pick then holds.
    tanggal->setDate(QDate(2026, 2, 1));
    w->TimerExpired_Timer();
    QCOMPARE(tanggal->date(), QDate(2026, 2, 1));

    // Unticking sets the no-expiry date.
    box->setChecked(false);
    QCOMPARE(tanggal->date(), QDate(9999, 12, 31));
    w->TimerExpired_Timer();
    QCOMPARE(label->text(), QStringLiteral("Tanpa expired"));

    // An edited item: a stored real date stays; 31-12-8888 becomes no expiry.
    AaBarangInput::Unload();
    // Completes the deletion of the old window, so each Load() below starts without the dates and
    // ticks set above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each tuple holds the stored date, the label expected and the date the picker ends on. The
    // last two sit on either side of the limit: 30-12-8888 is still a real expiry, one day later
    // is none.
    for (const auto &[stored, shown, kept] :
         {std::tuple{QDate(2025, 6, 15), QStringLiteral("15-Jun-2025"), QDate(2025, 6, 15)},
          std::tuple{QDate(8888, 12, 31), QStringLiteral("Tanpa expired"), QDate(9999, 12, 31)},
          std::tuple{QDate(8888, 12, 30), QStringLiteral("30-Dec-8888"), QDate(8888, 12, 30)}}) {
        AaBarangInput *e = AaBarangInput::Load();
        Barang b;
        b.expired = stored;
        e->isiDari(b);
        e->tampilkanModeEdit(0, QStringLiteral("X"));
        e->TimerExpired_Timer();
        QCOMPARE(e->ui().get<QLineEdit>("LblExpired")->text(), shown);
        QCOMPARE(e->ui().get<QDateEdit>("TxtExpired")->date(), kept);
        // Works out the expected tick from the date: 2025 and 8888 are below 8889 and stay ticked,
        // 9999 is not.
        QCOMPARE(e->ui().get<QCheckBox>("Cexpired")->isChecked(), kept.year() < 8889);
        AaBarangInput::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The expiry is typed: Tab and a click reach the picker, never the box lying over its text; digits
// fill the day, the month and the year, the arrows step the part they are on, and the box over it
// shows the date once the keys move on. A date typed while there was no expiry ticks the tick box
// and stays as typed (a year from today does not replace it), and is saved so.
void TstAaBarangInput::expiryTyped()
{
    testing::TestDatabase base;
    AaBarangInput *w = bukaBaru();
    // QApplication::focusWidget() and the Tab key depend on an active window, unlike the
    // focusWidget() of the window itself used in other tests.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *box = w->ui().get<QCheckBox>("Cexpired");
    auto *tanggal = w->ui().get<QDateEdit>("TxtExpired");
    QLineEdit *label = kotak(w, "LblExpired");
    w->TimerExpired_Timer();
    QVERIFY(!box->isChecked());

    // What lies under the pointer on the shown date is the picker.
    const QWidget *diKlik = w->childAt(label->mapTo(w, label->rect().center()));
    // childAt() returns the deepest child, which may be the editor inside the picker, so a
    // descendant counts as a hit too. The label lies on top but must let the pointer through.
    QVERIFY(diKlik == tanggal || tanggal->isAncestorOf(diKlik));
    kotak(w, "TxtStokMin")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tanggal);
    QVERIFY(!label->isVisible()); // the picker's own text shows while it is typed in

    // Eight digits without separators: 15 fills the day, 06 the month and 2026 the year, each part
    // passing on to the next.
    QTest::keyClicks(tanggal, QStringLiteral("15062026"));
    QCOMPARE(tanggal->date(), QDate(2026, 6, 15));
    w->TimerExpired_Timer();
    QVERIFY(box->isChecked());
    // Here the date survives the automatic ticking, unlike one set by setDate() in expiryStates,
    // which gives way to today plus 365 days.
    QCOMPARE(tanggal->date(), QDate(2026, 6, 15));
    QTest::keyClick(tanggal, Qt::Key_Up); // the year, where the typing ended
    QCOMPARE(tanggal->date(), QDate(2027, 6, 15));
    QTest::keyClick(tanggal, Qt::Key_Down);
    QTest::keyClick(tanggal, Qt::Key_Down);
    // One step up from 2026 gave 2027, and two down from there give 2025; day and month stay put.
    QCOMPARE(tanggal->date(), QDate(2025, 6, 15));

    // The keys move on: the box over the picker shows the date.
    QTest::keyClick(tanggal, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), kotak(w, "TxtLokasi"));
    // The label comes back at a tick, not at the moment the focus leaves the picker.
    w->TimerExpired_Timer();
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("15-Jun-2025"));
    QVERIFY(box->isChecked());

    isiSah(w);
    w->CmdSimpan_Click();
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("Expired")).toString(), QStringLiteral("2025-06-15 00:00:00"));
}

// The margin is the profit as a percentage of the cost: for 8000 and 10000 it is 2000 / 8000 = 25.
// Below 0 the box turns red and above 100 blue, while exactly 100 keeps the plain colour. An empty
// cost gives 0 instead of a division by zero, and an empty selling price gives -100 with the
// margin hidden. In "1.250" the dot is a decimal point, so it equals "1.25" and the margin is 0.
void TstAaBarangInput::liveMargin()
{
    testing::TestDatabase base;
    AaBarangInput *w = bukaBaru();
    // Read from the window and not written as a constant, so the plain colour matches whatever
    // palette the test runs under.
    const QColor latar = w->palette().color(QPalette::Window);
    const struct
    {
        const char *beli, *jual, *laba;
        bool tampil;
        QColor warna;
        const char *ucap;
    } cases[] = {
        {"8000", "10000", "25", true, latar, "8,000"},
        {"8000", "7000", "-12.5", true, QColor(255, 0, 0), "8,000"},
        {"8000", "20000", "150", true, QColor(0, 0, 255), "8,000"},
        {"8000", "16000", "100", true, latar, "8,000"},
        {"", "5000", "0", true, latar, ""},
        {"8000", "", "-100", false, QColor(255, 0, 0), "8,000"},
        {"1.250", "1.25", "0", true, latar, "1"},
    };
    for (const auto &c : cases) {
        kotak(w, "TxtHargaBeli")->setText(QString::fromLatin1(c.beli));
        kotak(w, "TxtHargaJual")->setText(QString::fromLatin1(c.jual));
        w->Timer1_Timer();
        QCOMPARE(kotak(w, "TxtLaba")->text(), QString::fromLatin1(c.laba));
        // isHidden() reports the widget's own hidden flag, so the result does not depend on
        // whether its parents are on screen.
        QCOMPARE(!kotak(w, "TxtLaba")->isHidden(), c.tampil);
        QCOMPARE(!w->ui().widget("LblLaba")->isHidden(), c.tampil);
        QCOMPARE(kotak(w, "TxtLaba")->palette().color(QPalette::Base), c.warna);
        QCOMPARE(w->ui().get<QLabel>("ucapHargaBeli")->text(), QString::fromLatin1(c.ucap));
    }
    isiSah(w);
    // Has to follow isiSah(), which writes 4000 into this box. The stored 1.25 confirms that the
    // dot is not taken for a thousands separator.
    kotak(w, "TxtHargaBeli")->setText(QStringLiteral("1.250"));
    w->CmdSimpan_Click();
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("HargaBeli")).toString(), QStringLiteral("1.25"));
}

void TstAaBarangInput::automaticCode()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    kotak(w, "TxtKode")->setText(QStringLiteral("ketikan"));
    // Covers one question only; the later clicks fall back to the default button, which is Yes.
    messages.answerNext(Answer::No);
    w->CmdKodeAuto_Click();
    QCOMPARE(messages.last().text, QStringLiteral("Lanjutkan membuat kode automatis ?  "));
    QCOMPARE(messages.last().title, QStringLiteral("Kode Auto"));
    QCOMPARE(messages.last().icon, platform::Icon::Question);
    QCOMPARE(messages.last().defaultButton, 1); // Yes
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("ketikan"));
    // Answering No must leave the counter table without a row, so a declined question uses up no
    // number.
    QVERIFY(!db::scalar(QStringLiteral("SELECT count(*) FROM KodeAuto")).toInt());

    w->CmdKodeAuto_Click(); // the default answer, Yes
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("BRG0001"));
    w->CmdKodeAuto_Click();
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("BRG0002"));
    // Closing without a save leaves the counter advanced.
    AaBarangInput::Unload();
    // The counter is written at the click, not at the save. A code that is given out and then
    // abandoned leaves a gap and is not handed out again.
    QCOMPARE(db::scalar(QStringLiteral("SELECT Nilai FROM KodeAuto")).toString(), QStringLiteral("BRG0002"));
}

void TstAaBarangInput::supplierLookup()
{
    testing::TestDatabase base;
    // Added before the window opens, since the list is expected to be filled as soon as it is.
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S01")},
                                                 {QStringLiteral("Nama"), QStringLiteral("Sumber Jaya")}});
    AaBarangInput *w = bukaBaru();
    auto *kode = w->ui().get<QComboBox>("TxtSuplierKode");
    QCOMPARE(kode->count(), 1);
    QCOMPARE(kode->currentText(), QString()); // the list is filled, the text stays empty
    QTest::keyClicks(kode, QStringLiteral("S0"));
    // A partial code finds nothing: the name is looked up by the whole code, and typing "S0" must
    // not complete itself to S01.
    QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QString());
    QTest::keyClicks(kode, QStringLiteral("1"));
    QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QStringLiteral("Sumber Jaya"));
    // A code that no supplier has keeps the name, and a save stores it with the typed code.
    kode->setEditText(QStringLiteral("S77"));
    QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QStringLiteral("Sumber Jaya"));
    isiSah(w);
    w->CmdSimpan_Click();
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("SuplierKode")).toString(), QStringLiteral("S77"));
    QCOMPARE(uji::kolom(QStringLiteral("N1"), QStringLiteral("SuplierNama")).toString(), QStringLiteral("Sumber Jaya"));
}

void TstAaBarangInput::supplierLookupKeepsTheName()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S01")},
                                                 {QStringLiteral("Nama"), QStringLiteral("Sumber Jaya")}});
    // This supplier gets no Nama, to tell a code that is found without a name from one that is not
    // found at all.
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S00")}});
    AaBarangInput *w = bukaBaru();
    auto *kode = w->ui().get<QComboBox>("TxtSuplierKode");
    kode->setEditText(QStringLiteral(" S01 ")); // the code is trimmed before the lookup
    QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QStringLiteral("Sumber Jaya"));
    // A supplier without a name and an emptied box leave the name as it is.
    for (const QString &teks : {QStringLiteral("S00"), QString()}) {
        kode->setEditText(teks);
        QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QStringLiteral("Sumber Jaya"));
    }
    // A table that cannot be read is not told at each keystroke: the name stays.
    db::execute(QStringLiteral("ALTER TABLE MASTERSUPLIER RENAME TO MASTERSUPLIER_LAMA"));
    // A name that no supplier has, so any overwriting by the failed lookup would show.
    kotak(w, "TxtSuplierNama")->setText(QStringLiteral("diketik"));
    // The loop above ended with an empty box, so these keys spell exactly S01, a code that did
    // find a name before the table was renamed.
    QTest::keyClicks(kode, QStringLiteral("S01"));
    QCOMPARE(kotak(w, "TxtSuplierNama")->text(), QStringLiteral("diketik"));
    QVERIFY(messages.messages.isEmpty());
}

void TstAaBarangInput::keysAndEnter()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangInput *w = bukaBaru();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *kode = kotak(w, "TxtKode");
    kode->setFocus();
    QTest::keyClick(kode, Qt::Key_Return);
    QCOMPARE(w->focusWidget(), kode); // an empty code box keeps the focus
    kode->setText(QStringLiteral("N1"));
    QTest::keyClick(kode, Qt::Key_Return);
    QCOMPARE(w->focusWidget()->objectName(), QStringLiteral("TxtNama"));

    // Ctrl+Shift+S must do nothing; only the exact combinations count. The keys go to the code box
    // although the focus has moved to the name, so the shortcuts do not depend on which box
    // receives them.
    QTest::keyClick(kode, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(messages.messages.isEmpty());
    QTest::keyClick(kode, Qt::Key_S, Qt::AltModifier); // the new save: its first check
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("    Isikan nama barang    ")});
    // Ctrl+K closes the window, which is really gone only once the deferred deletion is delivered.
    QTest::keyClick(kode, Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaBarangInput::IsLoaded());
}

void TstAaBarangInput::editSavesTheServiceInCapitals()
{
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("J1");
    i.nama = QStringLiteral("Servis");
    // Lower case with a trailing space, as the item is stored. The edit below changes nothing by
    // hand, so the trimmed "JASA" found afterwards comes from loading and saving alone.
    i.barangJasa = QStringLiteral("jasa ");
    uji::simpan(i);
    AaBarangInput *w = AaBarangInput::Load();
    // The result is dereferenced unchecked, which holds because J1 was stored just above. The
    // values go in before the mode is set, the same order as in expiryStates.
    w->isiDari(*DataBarang::baca(QStringLiteral("J1")));
    w->tampilkanModeEdit(0, QStringLiteral("J1"));
    w->show();
    // Ctrl+S saves in edit mode, where a new item uses Alt+S. Unlike the refused saves, this one
    // closes the window, as the last check confirms.
    QTest::keyClick(kotak(w, "TxtNama"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(uji::kolom(QStringLiteral("J1"), QStringLiteral("BarangJasa")).toString(), QStringLiteral("JASA"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaBarangInput::IsLoaded());
}

void TstAaBarangInput::refusalsOfRightAndCounter()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    uji::operatorDenganHak(QStringLiteral("kasir"), false, false, false);
    // Selects whose rights are checked. With the empty name that init() sets, the other tests save
    // without being refused.
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    AaBarangInput *w = bukaBaru();
    isiSah(w);
    w->CmdSimpan_Click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Anda tidak memiliki hak untuk menyimpan data barang   ")});
    QCOMPARE(uji::jumlahBarang(), 0);

    // A counter that cannot be written hands out no code; a read-only file says so below it.
    messages.clear();
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    w->CmdKodeAuto_Click();
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    // Only the last message is compared because the click first asks its question, answered Yes by
    // default, and then reports the failure.
    QCOMPARE(messages.last().text, QStringLiteral("Kode otomatis tidak dapat dibuat, silakan coba lagi   \n"
                                                  "Berkas database hanya bisa dibaca (read-only), data tidak bisa "
                                                  "disimpan."));
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("N1"));
    messages.clear();
    db::execute(QStringLiteral("DROP TABLE KodeAuto"));
    w->CmdKodeAuto_Click();
    // The question and the failure. The second line about a read-only file must be absent this
    // time, since the table is missing and the database itself accepts writes.
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.last().text, QStringLiteral("Kode otomatis tidak dapat dibuat, silakan coba lagi   "));
    QCOMPARE(kotak(w, "TxtKode")->text(), QStringLiteral("N1"));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TstAaBarangInput)
#include "tst_aabaranginput.moc"
