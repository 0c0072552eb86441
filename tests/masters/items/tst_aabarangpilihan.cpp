// The category and unit windows: the empty entry, trimming, values stored twice, the delete
// question, and what closing reloads in the entry window and the item list.
#include "BarangUji.h"
#include "masters/items/AaBarang.h"
#include "masters/items/AaBarangInput.h"
#include "masters/items/AaBarangKategori.h"
#include "masters/items/AaBarangSatuan.h"
#include "masters/items/PilihanBarang.h"
#include "support/TestSupport.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using platform::Answer;
using PilihanBarang::Jenis;

namespace {

// Returns either window through the base type the two share, so one test body can run against
// both; `satuan` true picks the unit window.
AaBarangPilihan *buka(bool satuan)
{
    if (satuan)
        return AaBarangSatuan::Load();
    return AaBarangKategori::Load();
}

// Reads column 1 of the top-level rows from top to bottom, so a comparison with it checks the
// order on screen as well as the values.
QStringList isiDaftar(AaBarangPilihan *w)
{
    QStringList out;
    const auto *lv = w->ui().get<QTreeWidget>("LV1");
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        out << lv->topLevelItem(i)->text(1);
    return out;
}

// Unload may leave a window to deleteLater, which waits for an event loop. Sending the
// DeferredDelete events here makes such a window go before the next test loads its own.
void tutup()
{
    AaBarangSatuan::Unload();
    AaBarangKategori::Unload();
    AaBarangInput::Unload();
    AaBarang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The tests that borrow addAndDelete_data run twice, once for the unit window and once for the
// category window, and fetch just the columns they need.
class TstAaBarangPilihan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row. rightsAndFailedRead sets strNamaUser and
    // does not put it back itself.
    void init() { testing::resetGlobals(); }
    // Runs also after a failed check has returned early from a test. By then the test's local
    // database and message log are already destroyed.
    void cleanup() { tutup(); }
    void addAndDelete_data();
    void addAndDelete();
    void closingReloadsTheEntryWindowAndTheList();
    void captions();
    void focusStaysInTheBox_data() { addAndDelete_data(); }
    void focusStaysInTheBox();
    void enterAddsAndEscCloses_data() { addAndDelete_data(); }
    void enterAddsAndEscCloses();
    void rightsAndFailedRead_data() { addAndDelete_data(); }
    void rightsAndFailedRead();
};

// `satuan` picks the window, `kosong` is the message for an empty box and `terhapus` the one after
// a delete. The texts are compared exactly, so the double and trailing blanks count.
void TstAaBarangPilihan::addAndDelete_data()
{
    QTest::addColumn<bool>("satuan");
    QTest::addColumn<QString>("kosong");
    QTest::addColumn<QString>("terhapus");
    QTest::newRow("unit") << true << QStringLiteral("Masukkan satuan ") << QStringLiteral("Satuan  berhasil dihapus ");
    QTest::newRow("category") << false << QStringLiteral("Masukkan kategori")
                              << QStringLiteral("Kategori berhasil dihapus ");
}

void TstAaBarangPilihan::addAndDelete()
{
    QFETCH(bool, satuan);
    QFETCH(QString, kosong);
    QFETCH(QString, terhapus);
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangPilihan *w = buka(satuan);
    const Jenis jenis = satuan ? Jenis::Satuan : Jenis::Kategori;
    // The window is asked for the name of its own box, since this body serves both windows.
    auto *box = w->ui().get<QLineEdit>(qPrintable(w->kotakIsian()));

    // A null text and one of blanks alone are both refused with the same single message, and the
    // focus goes back to the box. Clearing the log each time keeps the first round's message out
    // of the second's check.
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        messages.clear();
        box->setText(blank);
        w->CmdTambah1_Click();
        QCOMPARE(messages.texts(), QStringList{kosong});
        QCOMPARE(messages.last().icon, platform::Icon::None);
        QCOMPARE(w->focusWidget(), box);
    }
    QVERIFY(PilihanBarang::daftar(jenis).isEmpty());

    messages.clear();
    // "  PCS " is stored as "PCS", and the second "PCS" is accepted beside it: values need not be
    // unique. The expected list PCS, PCS, KG also shows that the rows stand in the order they were
    // added, not sorted.
    for (const QString &v : {QStringLiteral("  PCS "), QStringLiteral("PCS"), QStringLiteral("KG")}) {
        box->setText(v);
        w->CmdTambah1_Click();
        QCOMPARE(box->text(), QString());
    }
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(isiDaftar(w), (QStringList{"PCS", "PCS", "KG"}));

    // No to the question changes nothing.
    auto *lv = w->ui().get<QTreeWidget>("LV1");
    // The delete works on the current row, so one has to be chosen first.
    lv->setCurrentItem(lv->topLevelItem(0));
    messages.answerNext(Answer::No);
    w->CmdHapus1_Click();
    QCOMPARE(messages.last().text, QStringLiteral("Hapus PCS  ?"));
    QCOMPARE(messages.last().defaultButton, 1); // Yes
    QCOMPARE(messages.last().icon, platform::Icon::Question);
    // One message means that after No the question is not followed by any result message.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(PilihanBarang::daftar(jenis).size(), 3);

    // Yes deletes the first of the two, once.
    w->CmdHapus1_Click();
    // No answer was queued for this second question, and the delete goes ahead, in line with the
    // default button checked above. The current row was still the first PCS, so three rows become
    // two.
    QCOMPARE(messages.last().text, terhapus);
    QCOMPARE(messages.last().icon, platform::Icon::Information);
    QCOMPARE(isiDaftar(w), (QStringList{"PCS", "KG"}));

    // With no selection nothing is deleted.
    messages.clear();
    // Without a current row not even the question is asked.
    lv->setCurrentItem(nullptr);
    w->CmdHapus1_Click();
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(PilihanBarang::daftar(jenis).size(), 2);

    // A read-only file refuses both, says why below the message, and the typed entry stays.
    const QString hanyaBaca = QStringLiteral("\nBerkas database hanya bisa dibaca (read-only), data tidak bisa disimpan.");
    // query_only makes SQLite refuse writes on this connection while reads go on working, so the
    // window can still show its rows.
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    box->setText(QStringLiteral("DUS"));
    w->CmdTambah1_Click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Data gagal disimpan, silakan coba lagi   ") + hanyaBaca});
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(box->text(), QStringLiteral("DUS"));
    messages.clear();
    // The selection was cleared above; without a row the delete would end before it reached the
    // database.
    lv->setCurrentItem(lv->topLevelItem(0));
    messages.answerNext(Answer::Yes);
    w->CmdHapus1_Click();
    // Just the last message is compared, because the question is logged before the failure.
    QCOMPARE(messages.last().text, QStringLiteral("Data gagal dihapus, silakan coba lagi   ") + hanyaBaca);
    QCOMPARE(messages.last().icon, platform::Icon::None);
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(PilihanBarang::daftar(jenis).size(), 2);
}

void TstAaBarangPilihan::closingReloadsTheEntryWindowAndTheList()
{
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("A1");
    i.nama = QStringLiteral("Apel");
    // This item is what puts KG into the item list's filter.
    i.satuan = QStringLiteral("KG");
    uji::simpan(i);
    AaBarang *daftar = AaBarang::Load();
    // With the timer stopped, nothing it would start can alter the list's boxes, so the change
    // checked at the end comes from the closing.
    daftar->timerIsiAwal()->stop();
    AaBarangInput *input = AaBarangInput::Load();
    input->tampilkanModeBaru();
    input->show();
    // A text that is no stored unit, so a reload that reset the box would be noticed.
    input->ui().get<QComboBox>("TxtSatuan")->setEditText(QStringLiteral("diketik"));
    input->CmdSatuan_Click();
    // Get returns the window that the click has just opened; it is checked before use because the
    // steps below go through the pointer.
    AaBarangPilihan *w = AaBarangSatuan::Get();
    QVERIFY(w);
    QVERIFY(!input->isEnabled()); // owned: the entry window waits
    // The filter is moved away from SEMUA so that its return there after the closing can be seen.
    daftar->ui().get<QComboBox>("TxtSatuan")->setEditText(QStringLiteral("KG"));
    auto *box = w->ui().get<QLineEdit>("TxtSatuan1");
    box->setText(QStringLiteral("LUSIN"));
    w->CmdTambah1_Click();
    AaBarangSatuan::Unload();
    QVERIFY(input->isEnabled());
    auto *satuan = input->ui().get<QComboBox>("TxtSatuan");
    QCOMPARE(satuan->findText(QStringLiteral("LUSIN")), 0);
    QCOMPARE(satuan->currentText(), QStringLiteral("diketik")); // the typed text stays
    // The item list's filter offers the units that items carry: LUSIN only once an item has it.
    auto *filter = daftar->ui().get<QComboBox>("TxtSatuan");
    QCOMPARE(filter->currentText(), QStringLiteral("SEMUA"));
    QCOMPARE(filter->findText(QStringLiteral("LUSIN")), -1);
    // SEMUA takes index 0 and findText gives -1 for a missing text, so a real unit must stand
    // above 0.
    QVERIFY(filter->findText(QStringLiteral("KG")) > 0);
}

void TstAaBarangPilihan::captions()
{
    testing::TestDatabase base;
    // Both windows are loaded at the same time here; opening the second does not unload the first,
    // which Get still returns below.
    QCOMPARE(buka(true)->windowTitle(), QStringLiteral("Input Satuan"));
    QCOMPARE(buka(false)->windowTitle(), QStringLiteral("Input Kategori"));
    QCOMPARE(AaBarangSatuan::Get()->ui().get<QTreeWidget>("LV1")->headerItem()->text(1), QStringLiteral("Satuan "));
}

// The window opens with the focus in the box, and "+" gives it back there, so the next name
// typed is not lost on the button.
void TstAaBarangPilihan::focusStaysInTheBox()
{
    QFETCH(bool, satuan);
    testing::TestDatabase base;
    AaBarangPilihan *w = buka(satuan);
    w->show();
    // QApplication::focusWidget() is null until a window of the program is active, so the focus
    // can be checked only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *box = w->ui().get<QLineEdit>(w->kotakIsian().toLatin1().constData());
    QTRY_COMPARE(QApplication::focusWidget(), box);
    auto *tambah = w->ui().get<QPushButton>("CmdTambah1");
    for (const QString &nama : {QStringLiteral("PCS"), QStringLiteral("BOX")}) {
        // The keys go to whichever widget has the focus, not to the box by name. Had the click on
        // "+" kept the focus, BOX would be missing from the list.
        QTest::keyClicks(w->focusWidget(), nama);
        QTest::mouseClick(tambah, Qt::LeftButton);
        QCOMPARE(w->focusWidget(), box);
    }
    QCOMPARE(isiDaftar(w), (QStringList{"PCS", "BOX"}));
}

// Enter in the box adds what was typed, as "+" does (an empty box says what to type); Esc closes
// the window as its close box does.
void TstAaBarangPilihan::enterAddsAndEscCloses()
{
    QFETCH(bool, satuan);
    QFETCH(QString, kosong);
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarangPilihan *w = buka(satuan);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto *box = w->ui().get<QLineEdit>(w->kotakIsian().toLatin1().constData());
    QTRY_COMPARE(QApplication::focusWidget(), box);
    for (const QString &nama : {QStringLiteral("PCS"), QStringLiteral("BOX")}) {
        QTest::keyClicks(box, nama);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box);
    }
    QCOMPARE(isiDaftar(w), (QStringList{"PCS", "BOX"}));
    // Return was used above and the keypad's Enter here, so both keys are covered. The box is
    // empty after the last add, and the log was never cleared, so the single message also shows
    // that the two adds said nothing.
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(messages.texts(), QStringList{kosong});
    QCOMPARE(isiDaftar(w), (QStringList{"PCS", "BOX"}));

    // QPointer turns null when the window is destroyed, whereas `w` and `box` would dangle;
    // neither is used after Escape.
    const QPointer<AaBarangPilihan> jendela = w;
    QTest::keyClick(box, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!jendela);
    QVERIFY(!AaBarangSatuan::IsLoaded() && !AaBarangKategori::IsLoaded());
}

// The writes are the item entry's, under its rights; a list that cannot be read is told once,
// not shown as an empty list.
void TstAaBarangPilihan::rightsAndFailedRead()
{
    QFETCH(bool, satuan);
    const Jenis jenis = satuan ? Jenis::Satuan : Jenis::Kategori;
    testing::TestDatabase base;
    testing::MessageLog messages;
    // Added before a user name is set, so this write does not depend on the rights of the user
    // created next.
    PilihanBarang::tambah(jenis, QStringLiteral("Lama"));
    db::execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, Barang, BarangB) VALUES ('ani', 'True', 'True')"));
    // From here the writes are judged by the row of this user, who starts with BarangB and no
    // value for BarangA.
    ModVariableGlobal::strNamaUser = QStringLiteral("ani");
    // The edit's right is enough.
    PilihanBarang::tambah(jenis, QStringLiteral("Edit"));
    // The rights are swapped: BarangA alone must be enough as well.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET BarangB = 'False', BarangA = 'True'"));
    PilihanBarang::tambah(jenis, QStringLiteral("Tambah"));
    QCOMPARE(PilihanBarang::baca(jenis), (QStringList{"Lama", "Edit", "Tambah"}));

    // Neither: the window's add and delete are refused with the right's message.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET BarangA = 'False'"));
    // The rights are read from the table at the time of the write: the update above takes effect
    // without a new login. Called directly, the functions throw; the window turns the same
    // exception into a message.
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PilihanBarang::tambah(jenis, QStringLiteral("X")));
    QVERIFY_THROWS_EXCEPTION(Hak::Ditolak, PilihanBarang::hapusPertama(jenis, QStringLiteral("Lama")));
    AaBarangPilihan *w = buka(satuan);
    auto *box = w->ui().get<QLineEdit>(w->kotakIsian().toLatin1().constData());
    box->setText(QStringLiteral("Baru"));
    w->CmdTambah1_Click();
    QCOMPARE(messages.texts(), QStringList{Hak::Ditolak(Hak::BarangA).pesan()});
    QCOMPARE(box->text(), QStringLiteral("Baru"));
    messages.clear();
    auto *lv = w->ui().get<QTreeWidget>("LV1");
    lv->setCurrentItem(lv->topLevelItem(0));
    messages.answerNext(Answer::Yes);
    w->CmdHapus1_Click();
    // The question comes first and the right is checked after Yes. The refusal names BarangA for a
    // delete too.
    QCOMPARE(messages.texts(), (QStringList{QStringLiteral("Hapus Lama  ?"), Hak::Ditolak(Hak::BarangA).pesan()}));
    // Reading still works with both BarangA and BarangB at False, and none of the refused calls
    // changed a row.
    QCOMPARE(PilihanBarang::baca(jenis), (QStringList{"Lama", "Edit", "Tambah"}));

    messages.clear();
    const QString tabel = satuan ? QStringLiteral("Satuan") : QStringLiteral("Kategori");
    // Both %1 take the same name, for example Satuan becomes SatuanLama, so the next read finds no
    // table.
    db::execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1Lama").arg(tabel));
    // Filled twice on purpose: the second failure must stay silent.
    w->IsiLV1();
    w->IsiLV1();
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("Data gagal dibaca, silakan ulangi")));
    // The three rows shown before are removed when the read fails, so no stale values stay on
    // screen.
    QVERIFY(isiDaftar(w).isEmpty());
    QVERIFY_THROWS_EXCEPTION(db::DbError, PilihanBarang::baca(jenis));
}

// The windows are widgets and need the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TstAaBarangPilihan)
#include "tst_aabarangpilihan.moc"
