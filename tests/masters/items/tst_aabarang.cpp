// The item list window: the deferred first fill, filler rows that are not items, the delete
// confirmations, the rights, the keys, the search box, and the add and edit round trips through
// the entry window.
#include "BarangUji.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "masters/items/AaBarang.h"
#include "masters/items/AaBarangInput.h"
#include "masters/items/DaftarBarang.h"
#include "import/AaMasterBarangImport.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode2.h"
#include "masters/items/FrmKodeOtomatis.h"
#include "shell/FrmUtama.h"
#include "platform/StripedList.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using platform::Answer;

namespace {

// Closes the entry window before the list that opened it. Unload may only schedule the deletion,
// and no event loop runs between tests, so the posted DeferredDelete events are delivered here;
// otherwise a window could live on into the next test. Many tests never open the entry window, so
// this also runs with nothing loaded.
void tutupSemua()
{
    AaBarangInput::Unload();
    AaBarang::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list loaded and filled, as after its first timer tick.
AaBarang *bukaDaftar()
{
    // The timer is stopped before the direct fill, so no tick can refill the list later, while a
    // test is checking rows or counting messages.
    AaBarang *w = AaBarang::Load();
    w->timerIsiAwal()->stop();
    w->IsiLV1();
    return w;
}

// The text of the named label. Totals are compared as the operator sees them, thousands separators
// included.
QString teks(const AaBarang *w, const char *label)
{
    return w->ui().get<QLabel>(label)->text();
}

// Two items whose sums the tests rely on: 3 + 2 = 5 pieces, and at the default selling price 3 x
// 1500 + 2 x 1500 = 7500. The tests also count on A1 being row 0 and B1 row 1, so a change to
// these values or to Urut reaches many of them.
void duaBarang()
{
    uji::simpan({.kode = "A1", .nama = "Apel", .jumlah = QStringLiteral("3"), .urut = QStringLiteral("A")});
    uji::simpan({.kode = "B1", .nama = "Bayam", .jumlah = QStringLiteral("2"), .urut = QStringLiteral("B")});
}

} // namespace

// Tests of the item list against a real database. Each test creates its own TestDatabase as a
// local before any window is loaded, and a MessageLog where message boxes are expected. Qt Test
// runs init and cleanup around every test function, and around every data row of
// deleteConfirmations.
class TstAaBarang : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The operator's name is a global that outlives a test. Left at "kasir" by the rights test, it
    // would restrict the commands in the tests after it; with an empty name they add, edit and
    // delete without any MASTERUSER row.
    void init() { ModVariableGlobal::strNamaUser.clear(); }
    // Runs after the test function has returned, also after a failed check, so the windows are
    // closed when the test's local database and message log are already gone.
    void cleanup() { tutupSemua(); }
    void deferredFirstFill();
    void emptyListShowsFillersThatAreNotItems();
    void viewCountAndFilterChoices();
    void deleteConfirmations_data();
    void deleteConfirmations();
    void deleteOfAVanishedItemSaysSo();
    void deleteRefusedByTheDatabaseSaysWhy();
    void rightsHideCommandsAndKeysFollowThem();
    void keys();
    void searchBox();
    void failedReadIsToldNotAnEmptyList();
    void addRoundTrip();
    void editRoundTrip();
    void editOpensWithTheStoredValues();
    void activationInsideTheMainWindow();
    void barcodeButtonsOpenWithTheSelectedCode();
};

// The one test that leaves the first fill to the timer; the others stop the timer and fill
// directly, or have no rows to wait for.
void TstAaBarang::deferredFirstFill()
{
    testing::TestDatabase base;
    duaBarang();
    AaBarang *w = AaBarang::Load();
    // The load shows the list with ten blank striped rows; the query runs at the timer's tick.
    QCOMPARE(w->daftar()->itemCount(), 0);
    // rowCount includes the blank filler rows and itemCount leaves them out, so an unfilled list
    // has 10 rows and 0 items.
    QCOMPARE(w->daftar()->rowCount(), 10);
    QVERIFY(w->timerIsiAwal()->isActive());
    QCOMPARE(w->timerIsiAwal()->interval(), 200);
    // QTRY_COMPARE keeps the event loop running until the count is right or its timeout ends,
    // which lets the 200 ms timer fire.
    QTRY_COMPARE(w->daftar()->itemCount(), 2);
    // The tick has to stop the timer, or the list would be queried again every 200 ms.
    QVERIFY(!w->timerIsiAwal()->isActive());
    QCOMPARE(teks(w, "total0"), QStringLiteral("2"));
    QCOMPARE(teks(w, "l0"), QStringLiteral("TotalRecord"));
    QCOMPARE(teks(w, "total1"), QStringLiteral("5"));
    QCOMPARE(teks(w, "l3"), QStringLiteral("TotalHargaJual"));
    // 3 x 1500 + 2 x 1500, shown with a thousands separator.
    QCOMPARE(teks(w, "total3"), QStringLiteral("7,500"));
    QCOMPARE(w->windowTitle(), QString());
}

void TstAaBarang::emptyListShowsFillersThatAreNotItems()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarang *w = bukaDaftar();
    QCOMPARE(w->daftar()->rowCount(), 10);
    QCOMPARE(teks(w, "total0"), QStringLiteral("0"));
    // Row 3 is one of the ten fillers. It can be made current like an item, so edit and delete
    // have to tell the two apart themselves.
    w->daftar()->setCurrentRow(3);
    w->CmdRubah_Click();
    w->CmdHapus_Click();
    QVERIFY(!AaBarangInput::IsLoaded());
    QVERIFY(messages.messages.isEmpty());

    // Rows but no selection: nothing either.
    duaBarang();
    w->IsiLV1();
    // Row -1 clears the selection, so the commands now meet real items with none chosen.
    w->daftar()->setCurrentRow(-1);
    w->CmdRubah_Click();
    w->CmdHapus_Click();
    QVERIFY(!AaBarangInput::IsLoaded());
    QVERIFY(messages.messages.isEmpty());
}

void TstAaBarang::viewCountAndFilterChoices()
{
    testing::TestDatabase base;
    duaBarang();
    AaBarang *w = bukaDaftar();
    auto *view = w->ui().get<QComboBox>("TxtView");
    view->setEditText(QStringLiteral("1"));
    // An ordinary fill keeps the view count last taken over: "1" is already in the box, yet both
    // items stay until CmdRefresh_Click reads it.
    w->IsiLV1(); // a typed view count waits for Refresh or a choice
    QCOMPARE(w->daftar()->itemCount(), 2);
    w->CmdRefresh_Click();
    QCOMPARE(w->daftar()->itemCount(), 1);
    QCOMPARE(teks(w, "total0"), QStringLiteral("1"));
    // Setting a combo box from code does not emit activated, so the operator's choice is imitated
    // by emitting it. The edit text still says "1" at this moment, so the 10 has to come from the
    // index the signal carries.
    Q_EMIT view->activated(view->findText(QStringLiteral("10")));
    QCOMPARE(w->jumlahTampil(), 10);
    QCOMPARE(w->daftar()->itemCount(), 2);
    // A view count of 0 is taken literally: no items, a total of 0 and the ten fillers, although
    // the table holds two items.
    view->setEditText(QStringLiteral("0"));
    w->CmdRefresh_Click();
    QCOMPARE(w->daftar()->itemCount(), 0);
    QCOMPARE(w->daftar()->rowCount(), 10);
    QCOMPARE(teks(w, "total0"), QStringLiteral("0"));

    // A typed filter takes effect at the next fill of any kind; a choice fills at once.
    view->setEditText(QStringLiteral("100"));
    w->CmdRefresh_Click();
    auto *kategori = w->ui().get<QComboBox>("TxtKategori");
    QCOMPARE(kategori->itemText(0), QStringLiteral("SEMUA"));
    QCOMPARE(kategori->currentText(), QStringLiteral("SEMUA"));
    kategori->setEditText(QStringLiteral("TIDAK ADA"));
    QCOMPARE(w->daftar()->itemCount(), 2);
    // The choice is made in the unit box, but the fill it starts reads all filters, so the
    // category typed earlier now empties the list.
    Q_EMIT w->ui().get<QComboBox>("TxtSatuan")->activated(0);
    QCOMPARE(w->daftar()->itemCount(), 0);
}

void TstAaBarang::deleteConfirmations_data()
{
    // Columns: the replies given to the questions in turn, how many questions must appear, and
    // whether the item is gone afterwards.
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("no to the first") << QList<Answer>{Answer::No} << 1 << false;
    QTest::newRow("yes then no") << QList<Answer>{Answer::Yes, Answer::No} << 2 << false;
    QTest::newRow("yes twice") << QList<Answer>{Answer::Yes, Answer::Yes} << 2 << true;
}

// Runs one row of the table above on A1. Both questions must be answered with Yes before anything
// is deleted.
void TstAaBarang::deleteConfirmations()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(int, asked);
    QFETCH(bool, deleted);
    testing::TestDatabase base;
    duaBarang();
    testing::MessageLog messages;
    messages.answers = answers;
    AaBarang *w = bukaDaftar();
    w->daftar()->setCurrentRow(0);
    w->CmdHapus_Click();

    // A successful delete adds a closing notice to the two questions, so "yes twice" logs 3
    // messages. A wrong count ends the test here, before at(0) and at(1) could read past the end
    // of the list.
    QCOMPARE(messages.messages.size(), deleted ? asked + 1 : asked);
    const platform::Message &first = messages.messages.at(0);
    // The question lists the selected row's values one to a line, with prices unformatted (1000,
    // not 1,000) and supplier code and name sharing the last line.
    QCOMPARE(first.text, QStringLiteral("Apakah anda yakin akan menghapus data berikut:\n\nA1\nApel\nUMUM\n3\nPCS\n1000\n1500\n"
                                        "S01  Sumber Jaya\n\n\nJika yakin HAPUS silakan klik YES\n\n"));
    QCOMPARE(first.title, QStringLiteral("Hapus"));
    QCOMPARE(first.buttons, platform::Buttons::YesNo);
    QCOMPARE(first.icon, platform::Icon::Question);
    // With No as the default, pressing Enter without reading does not delete.
    QCOMPARE(first.defaultButton, 2); // No
    if (asked > 1) {
        const platform::Message &second = messages.messages.at(1);
        QCOMPARE(second.text, QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes"));
        QCOMPARE(second.title, QStringLiteral("Hapus"));
        QCOMPARE(second.defaultButton, 2);
    }
    QCOMPARE(uji::jumlahBarang(), deleted ? 1 : 2);
    if (deleted) {
        QCOMPARE(messages.last().text, QStringLiteral("A1 Apel UMUM 3\n\nTelah berhasil dihapus"));
        QCOMPARE(messages.last().icon, platform::Icon::Information);
        QCOMPARE(messages.last().title, QString());
        // The row goes; the others keep their numbers and the totals their values until the
        // next fill.
        QCOMPARE(w->daftar()->itemCount(), 1);
        // B1 has moved up to row 0 but still carries its old number 2, because the delete removes
        // the row without a refill.
        QCOMPARE(w->daftar()->text(0, DaftarBarang::KolNo), QStringLiteral("2"));
        QCOMPARE(teks(w, "total0"), QStringLiteral("2"));
    } else {
        QCOMPARE(w->daftar()->itemCount(), 2);
    }
}

void TstAaBarang::deleteOfAVanishedItemSaysSo()
{
    testing::TestDatabase base;
    duaBarang();
    testing::MessageLog messages;
    messages.answers = {Answer::Yes, Answer::Yes};
    AaBarang *w = bukaDaftar();
    w->daftar()->setCurrentRow(1);
    // Removes B1 after the list was filled, as another workstation could, so the list still shows
    // a row the table no longer has. The code is scrambled first because Kode is stored in that
    // form.
    db::execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {EnkripsiNamaBarang::Enkripsi(QStringLiteral("B1"))});
    w->CmdHapus_Click();
    // Two questions and the closing notice: the missing row is noticed only when the delete runs,
    // not before asking.
    QCOMPARE(messages.messages.size(), 3);
    QVERIFY(!messages.last().text.contains(QStringLiteral("berhasil")));
    QVERIFY(messages.last().text.contains(QStringLiteral("tidak ada data yang dihapus")));
    // A1 is untouched, so the failed delete did not hit a neighbouring item.
    QCOMPARE(uji::jumlahBarang(), 1);
}

void TstAaBarang::deleteRefusedByTheDatabaseSaysWhy()
{
    testing::TestDatabase base;
    duaBarang();
    testing::MessageLog messages;
    messages.answers = {Answer::Yes, Answer::Yes};
    AaBarang *w = bukaDaftar();
    w->daftar()->setCurrentRow(0);
    // SQLite then refuses every write on this connection while reads go on working. It is switched
    // on after the fill and reaches only the DELETE.
    db::execute(QStringLiteral("PRAGMA query_only = ON"));
    w->CmdHapus_Click();
    // Switched off before the checks, since a failing QCOMPARE leaves the function at once and
    // would skip it.
    db::execute(QStringLiteral("PRAGMA query_only = OFF"));
    QCOMPARE(messages.messages.size(), 3);
    QCOMPARE(messages.last().text, QStringLiteral("Data barang gagal dihapus, silakan coba lagi   \n"
                                                  "Berkas database hanya bisa dibaca (read-only), data tidak bisa "
                                                  "disimpan."));
    QCOMPARE(messages.last().icon, platform::Icon::None);
    QCOMPARE(uji::jumlahBarang(), 2);
    // The row stays in the list too: it may only go once the database has deleted it.
    QCOMPARE(w->daftar()->itemCount(), 2);
}

void TstAaBarang::rightsHideCommandsAndKeysFollowThem()
{
    testing::TestDatabase base;
    duaBarang();
    // The three flags are BarangA, BarangB and BarangC, which here govern add, edit and delete in
    // that order; "kasir" may only delete. Row and name must both be in place before the list is
    // loaded.
    uji::operatorDenganHak(QStringLiteral("kasir"), false, false, true);
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    testing::MessageLog messages;
    messages.answers = {Answer::No};
    AaBarang *w = bukaDaftar();
    // isHidden asks about the button itself; isVisible would also be false whenever the window is
    // not shown.
    QVERIFY(w->ui().widget("CmdTambah")->isHidden());
    QVERIFY(w->ui().widget("CmdRubah")->isHidden());
    QVERIFY(!w->ui().widget("CmdHapus")->isHidden());
    w->daftar()->setCurrentRow(0);
    // Ctrl+T, Alt+E and a double click are other ways to add and edit. Without the right they do
    // nothing and say nothing, unlike the direct call further down, which answers with a message.
    QTest::keyClick(w->daftar(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(w->daftar(), Qt::Key_E, Qt::AltModifier);
    Q_EMIT w->daftar()->doubleClicked(w->daftar()->listModel()->index(0, 1));
    QVERIFY(!AaBarangInput::IsLoaded());
    QVERIFY(messages.messages.isEmpty());
    // Delete is allowed, so Ctrl+H gets as far as the first question, where the queued No ends it.
    QTest::keyClick(w->daftar(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(messages.messages.size(), 1); // the first delete question
    // A command run without its right is refused when it runs.
    messages.clear();
    w->CmdTambah_Click();
    QVERIFY(!AaBarangInput::IsLoaded());
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.last().text.contains(QStringLiteral("tidak memiliki hak")));

    // Rights are read again at activation.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET BarangA = 'True'"));
    w->Activate();
    QVERIFY(!w->ui().widget("CmdTambah")->isHidden());
}

void TstAaBarang::keys()
{
    testing::TestDatabase base;
    AaBarang *w = bukaDaftar();
    w->show();
    // Ctrl+K closes the window but Ctrl+Shift+K must not: the modifiers have to match exactly.
    QTest::keyClick(w->daftar(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // Delivers any pending deletion first; without this the next check would pass even if the key
    // had closed the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(AaBarang::IsLoaded());
    QVERIFY(w->isVisible());
    // The shortcut has to work while the key goes to the search box, not only from the list.
    QTest::keyClick(w->ui().widget("TxtCari"), Qt::Key_K, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaBarang::IsLoaded());

    // The old pointer is dead after the close, so the list is loaded anew.
    w = bukaDaftar();
    QTest::keyClick(w->daftar(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(AaBarangInput::IsLoaded());
    // The entry window has two save buttons and shows one: CmdSimpan when adding, CmdSimpanEdit
    // when editing.
    QVERIFY(!AaBarangInput::Get()->ui().widget("CmdSimpan")->isHidden());
    QVERIFY(AaBarangInput::Get()->ui().widget("CmdSimpanEdit")->isHidden());
}

void TstAaBarang::searchBox()
{
    testing::TestDatabase base;
    duaBarang();
    AaBarang *w = bukaDaftar();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *cari = w->ui().get<QLineEdit>("TxtCari");
    QCOMPARE(cari->text(), QStringLiteral("Cari..."));
    cari->setText(QStringLiteral("cari..."));
    cari->setFocus();
    // The focus event is sent by hand, so the check does not depend on the desktop really giving
    // this window the focus.
    QFocusEvent in(QEvent::FocusIn);
    QCoreApplication::sendEvent(cari, &in);
    QCOMPARE(cari->text(), QStringLiteral("cari...")); // only the exact text is cleared
    cari->setText(QStringLiteral("Cari..."));
    QCoreApplication::sendEvent(cari, &in);
    QCOMPARE(cari->text(), QString());

    // Capitals find "Bayam": the search ignores case.
    QTest::keyClicks(cari, QStringLiteral("BAY"));
    QTest::keyClick(cari, Qt::Key_Return);
    QCOMPARE(w->daftar()->itemCount(), 1);
    QCOMPARE(w->daftar()->text(0, DaftarBarang::KolKode), QStringLiteral("B1"));
    QCOMPARE(teks(w, "total0"), QStringLiteral("1"));
    // An empty box lists every item, whatever the filters and the view count.
    w->ui().get<QComboBox>("TxtKategori")->setEditText(QStringLiteral("TIDAK ADA"));
    cari->clear();
    QTest::keyClick(cari, Qt::Key_Return);
    QCOMPARE(w->daftar()->itemCount(), 2);

    // Activation resets the box and keeps the rows.
    w->Activate();
    QCOMPARE(cari->text(), QStringLiteral("Cari..."));
    QCOMPARE(w->daftar()->itemCount(), 2);
}

// A fill or a search that cannot read the items is no empty list: the operator is told (once
// while the fills keep failing, again when a search is asked for), no row stands, and the totals
// are those of no rows; readable again, the items come back without a word.
void TstAaBarang::failedReadIsToldNotAnEmptyList()
{
    testing::TestDatabase base;
    duaBarang();
    testing::MessageLog pesan;
    AaBarang *w = bukaDaftar();
    QCOMPARE(w->daftar()->itemCount(), 2);
    // Renaming the table makes every read of the items fail while the rows are kept for the second
    // half of the test.
    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG RENAME TO MASTERBARANG_LAMA"));
    w->IsiLV1();
    QCOMPARE(pesan.texts().size(), 1);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Data barang gagal dibaca, silakan ulangi")));
    QCOMPARE(w->daftar()->itemCount(), 0);
    // Not even fillers, unlike an empty table with its ten blank rows, so a failed read does not
    // look like an empty list.
    QCOMPARE(w->daftar()->rowCount(), 0);
    QCOMPARE(teks(w, "total0"), QStringLiteral("0"));
    w->IsiLV1();
    // The second failing fill in a row adds no message; otherwise repeated fills would bury the
    // operator in boxes.
    QCOMPARE(pesan.texts().size(), 1);
    auto *cari = w->ui().get<QLineEdit>("TxtCari");
    cari->setText(QStringLiteral("BAY"));
    QTest::keyClick(cari, Qt::Key_Return);
    // A search is the operator's own request, so its failure is told even though the fills have
    // already reported theirs.
    QCOMPARE(pesan.texts().size(), 2);
    QCOMPARE(w->daftar()->itemCount(), 0);

    db::execute(QStringLiteral("ALTER TABLE MASTERBARANG_LAMA RENAME TO MASTERBARANG"));
    w->IsiLV1();
    QCOMPARE(w->daftar()->itemCount(), 2);
    QCOMPARE(teks(w, "total0"), QStringLiteral("2"));
    QCOMPARE(pesan.texts().size(), 2);
}

void TstAaBarang::addRoundTrip()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    AaBarang *w = bukaDaftar();
    w->CmdTambah_Click();
    AaBarangInput *input = AaBarangInput::Get();
    QVERIFY(input);
    QCoreApplication::processEvents(); // the entry window's activation, as an operator's typing follows it
    input->ui().get<QLineEdit>("TxtKode")->setText(QStringLiteral("N1"));
    input->ui().get<QLineEdit>("TxtNama")->setText(QStringLiteral("Nanas"));
    input->ui().get<QLineEdit>("TxtHargaBeli")->setText(QStringLiteral("4000"));
    input->ui().get<QLineEdit>("TxtHargaJual")->setText(QStringLiteral("5000"));
    input->CmdSimpan_Click();
    QVERIFY(messages.messages.isEmpty()); // the success shows on the list, not in a box
    // The entry window closes itself after saving; its deletion is delivered here so that IsLoaded
    // can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaBarangInput::IsLoaded());
    QCOMPARE(w->daftar()->itemCount(), 1);
    QCOMPARE(w->daftar()->text(0, DaftarBarang::KolNama), QStringLiteral("Nanas"));
    auto *info = w->ui().get<QLabel>("TxtInformasi");
    QVERIFY(!info->isHidden());
    QCOMPARE(info->text(), QStringLiteral("Data barang berhasil disimpan  "));
    QVERIFY(w->timerInformasi()->isActive());
    QCOMPARE(w->timerInformasi()->interval(), 2000);
    // Restarting with 1 ms spares the two-second wait. It also overwrites the interval, so it has
    // to follow the check of 2000.
    w->timerInformasi()->start(1); // its tick hides the label
    QTRY_VERIFY(info->isHidden());
}

void TstAaBarang::editRoundTrip()
{
    testing::TestDatabase base;
    duaBarang();
    AaBarang *w = bukaDaftar();
    w->daftar()->setCurrentRow(0);
    w->CmdRubah_Click();
    AaBarangInput *input = AaBarangInput::Get();
    QVERIFY(input);
    QVERIFY(input->ui().widget("CmdSimpan")->isHidden());
    QVERIFY(!input->ui().widget("CmdSimpanEdit")->isHidden());
    // The code itself changes, so the save has to find the stored row by the old code A1 while
    // writing A2.
    input->ui().get<QLineEdit>("TxtKode")->setText(QStringLiteral("A2"));
    input->ui().get<QLineEdit>("TxtJumlah")->setText(QStringLiteral("2.5"));
    input->ui().get<QComboBox>("TxtKategori")->setEditText(QStringLiteral(" BUAH "));
    QTest::keyClick(input->ui().widget("TxtNama"), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AaBarangInput::IsLoaded());
    // The row is rewritten in place, as typed and not rounded, and the totals follow.
    const platform::StripedList *lv = w->daftar();
    QCOMPARE(lv->text(0, DaftarBarang::KolNo), QStringLiteral("1"));
    QCOMPARE(lv->text(0, DaftarBarang::KolKode), QStringLiteral("A2"));
    QCOMPARE(lv->text(0, DaftarBarang::KolKategori), QStringLiteral(" BUAH "));
    QCOMPARE(lv->text(0, DaftarBarang::KolJumlah), QStringLiteral("2.5"));
    // 2.5 x 1500 = 3750, without the separator that the totals have.
    QCOMPARE(lv->text(0, DaftarBarang::KolTotalHJ), QStringLiteral("3750"));
    QCOMPARE(teks(w, "total1"), QStringLiteral("4")); // 2.5 -> 2, then 2 + 2
    QCOMPARE(w->ui().get<QLabel>("TxtInformasi")->text(), QStringLiteral("Edit data barang berhasil disimpan  "));
    // No row answers to A1 any more: the item was renamed, not copied.
    QVERIFY(!uji::kolom(QStringLiteral("A1"), QStringLiteral("Nama")).isValid());
    // The table gets the category trimmed, while the list still shows it with the blanks as typed.
    QCOMPARE(uji::kolom(QStringLiteral("A2"), QStringLiteral("Kategori")).toString(), QStringLiteral("BUAH"));
}

void TstAaBarang::editOpensWithTheStoredValues()
{
    testing::TestDatabase base;
    uji::Item i;
    i.kode = QStringLiteral("K1");
    i.nama = QStringLiteral("Kopi");
    i.hargaBeli = QString(QLatin1String(""));
    uji::simpan(i);
    db::execute(QStringLiteral("UPDATE MASTERBARANG SET Expired = '2025-06-15 00:00:00'"));
    // The supplier's current name differs from the one kept in the item, which reveals which of
    // the two the entry window shows.
    posting::tambah(QStringLiteral("MASTERSUPLIER"), {{QStringLiteral("Kode"), QStringLiteral("S01")},
                                                 {QStringLiteral("Nama"), QStringLiteral("Nama Baru")}});
    AaBarang *w = bukaDaftar();
    w->daftar()->setCurrentRow(0);
    // A real double click needs a point inside the row. visualRect gives it in the viewport's
    // coordinates, which is why the click is sent to the viewport and not to the list.
    const QRect sel = w->daftar()->visualRect(w->daftar()->listModel()->index(0, 1));
    QTest::mouseDClick(w->daftar()->viewport(), Qt::LeftButton, {}, sel.center());
    AaBarangInput *input = AaBarangInput::Get();
    QVERIFY(input);
    // Calls the timer's handler directly instead of waiting for its tick; the expiry fields are
    // checked after it.
    input->TimerExpired_Timer();
    QCOMPARE(input->ui().get<QLineEdit>("TxtHargaBeli")->text(), QStringLiteral("0"));
    QCOMPARE(input->ui().get<QLineEdit>("TxtSuplierNama")->text(), QStringLiteral("Sumber Jaya")); // as stored
    QCOMPARE(input->ui().get<QComboBox>("TxtSuplierKode")->currentText(), QStringLiteral("S01"));
    QVERIFY(input->ui().get<QCheckBox>("Cexpired")->isChecked());
    QCOMPARE(input->ui().get<QLineEdit>("LblExpired")->text(), QStringLiteral("15-Jun-2025"));
    QCOMPARE(input->ui().get<QDateEdit>("TxtExpired")->date(), QDate(2025, 6, 15));
}

void TstAaBarang::activationInsideTheMainWindow()
{
    testing::TestDatabase base;
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    AaBarang *w = FrmUtama::Fokus<AaBarang>();
    w->timerIsiAwal()->stop();
    auto *cari = w->ui().get<QLineEdit>("TxtCari");
    // A marker: activation puts "Cari..." back, so "x" lasts exactly as long as the list has not
    // been activated again.
    cari->setText(QStringLiteral("x"));
    // Another child window takes the focus. Leaving the list must not reset the box; only
    // returning to it does.
    FrmUtama::Fokus<FrmKodeOtomatis>();
    QCOMPARE(cari->text(), QStringLiteral("x"));
    QCOMPARE(FrmUtama::Fokus<AaBarang>(), w); // focused again: not loaded again
    QCOMPARE(cari->text(), QStringLiteral("Cari..."));
    // The import button opens the item import as a child window of its own.
    w->CmdImport_Click();
    QVERIFY(AaMasterBarangImport::IsLoaded());
    QVERIFY(utama->anak().contains(AaMasterBarangImport::Get()));
    AaMasterBarangImport::Unload();
    FrmKodeOtomatis::Unload();
    ModVariableGlobal::nCegahTutup = 0;
    // The next test calls FrmUtama::Load again, so the main window is deleted and then forgotten
    // here; cleanup closes only the item windows.
    delete utama;
    FrmUtama::Forget();
}

void TstAaBarang::barcodeButtonsOpenWithTheSelectedCode()
{
    testing::TestDatabase base;
    // Its own price instead of the default 1500, so that "Rp.12,500" can only come from the
    // selected item.
    uji::simpan({.kode = "A1", .nama = "Apel", .hargaJual = QStringLiteral("12500"), .urut = QStringLiteral("A")});
    uji::simpan({.kode = "B1", .nama = "Bayam", .urut = QStringLiteral("B")});
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    AaBarang *w = FrmUtama::Fokus<AaBarang>();
    w->timerIsiAwal()->stop();
    w->IsiLV1();
    auto *cetak = w->ui().get<QPushButton>("CmdCetakBarcode2");
    auto *copy = w->ui().get<QPushButton>("CmdCetakBarcode");
    QCOMPARE(cetak->text(), QStringLiteral("Cetak Barcode"));
    QCOMPARE(copy->text(), QStringLiteral("Copy Barcode"));

    // "Cetak Barcode": the label sheet, owned by the main window, which stays usable.
    w->daftar()->setCurrentRow(0);
    cetak->click();
    FrmBarcode2 *lembar = FrmBarcode2::Get();
    QVERIFY(lembar && lembar->isVisible());
    // The sheet is a top-level window: Qt's parent is null and the tie to the main window is kept
    // separately, as ownerOf reports.
    QVERIFY(lembar->parentWidget() == nullptr);
    QCOMPARE(platform::ownerOf(lembar), utama);
    QVERIFY(utama->isEnabled());
    QCOMPARE(lembar->Text1->currentText(), QStringLiteral("A1"));
    QCOMPARE(lembar->TxtNama->text(), QStringLiteral("Apel"));
    QCOMPARE(lembar->TxtHargaJual->text(), QStringLiteral("Rp.12,500"));
    // Pressed again with another row: the open sheet takes the new code.
    w->daftar()->setCurrentRow(1);
    cetak->click();
    // The same object as before, so a second press reuses the open sheet instead of making
    // another.
    QCOMPARE(FrmBarcode2::Get(), lembar);
    QCOMPARE(lembar->Text1->currentText(), QStringLiteral("B1"));
    FrmBarcode2::Unload();
    QVERIFY(utama->isEnabled());

    // "Copy Barcode" with no row selected: the item barcode window opens without a code.
    w->daftar()->setCurrentRow(-1);
    copy->click();
    AaBarangBarcode *satu = AaBarangBarcode::Get();
    QVERIFY(satu && satu->isVisible());
    QCOMPARE(platform::ownerOf(satu), utama);
    QVERIFY(utama->isEnabled());
    QVERIFY(satu->TxtKode->currentText().isEmpty());
    w->daftar()->setCurrentRow(0);
    copy->click();
    QCOMPARE(satu->TxtKode->currentText(), QStringLiteral("A1"));
    QCOMPARE(satu->TxtNama->text(), QStringLiteral("Apel"));
    // The barcode buttons stand left of "Keluar", clear of the search box.
    QVERIFY(copy->geometry().right() < w->ui().widget("CmdKeluar")->x());
    // With the checks around it this fixes the order from left to right: search box, "Cetak
    // Barcode", "Copy Barcode", "Keluar". right() is the last pixel inside a widget, so a strict
    // comparison rules out any overlap.
    QVERIFY(cetak->geometry().right() < copy->x());
    QVERIFY(w->ui().widget("TxtCari")->geometry().right() < cetak->x());
    AaBarangBarcode::Unload();

    ModVariableGlobal::nCegahTutup = 0;
    delete utama;
    FrmUtama::Forget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Supplies main with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared. The moc file is included because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TstAaBarang)
#include "tst_aabarang.moc"
