// The settings window over the settings rows and the cash-drawer settings: what it shows on a
// fresh database, what a pick or a save stores, its messages, and its refusal for an operator
// without the settings right.
#include "common/CahDrawer.h"
#include "shell/FrmLokasiDatabase.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/SettingsStore.h"
#include "shell/FrmPengaturan.h"
#include "shell/FrmPengaturanDBHapus.h"
#include "shell/FrmUtama.h"
#include "core/PengaturanToko.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using PengaturanToko::Izin;

namespace {

// Starts and ends a test with none of the three windows loaded. buka() calls it first, so it also
// runs when nothing is open yet, and cleanup() calls it after each test. The main window is not
// among them: childOfMainWindow() loads that one and unloads it itself.
void tutup()
{
    FrmPengaturanDBHapus::Unload();
    FrmPengaturan::Unload();
    FrmLokasiDatabase::Unload();
    // A deletion put off with deleteLater() waits for the event loop, to which a running test does
    // not return. Sending the pending DeferredDelete events here, for all objects because the
    // receiver is null, carries them out before the next Load().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives a newly loaded window, so what it shows comes from storage and not from edits left in an
// earlier one. The pointer of an earlier call is stale afterwards, which is why tests that open
// the window twice assign w again.
FrmPengaturan *buka()
{
    tutup();
    FrmPengaturan *w = FrmPengaturan::Load();
    // Activation is called by hand because the window is not shown here. It is the step that puts
    // the stored port and code into the cash-drawer boxes.
    w->Form_Activate();
    return w;
}

// Reads one column of the settings row whose Jenis matches. A column name cannot be bound as a
// parameter, so kolom is joined into the SQL text and must be a plain column name; jenis is bound.
QString nilai(const QString &jenis, const QString &kolom)
{
    return db::scalar(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM Pengaturan WHERE Jenis = ?"), {jenis})
        .toString();
}

// Counts the rows of every Jenis together. So 0 means that no part of the window stored anything,
// and 1 after two saves means that the second rewrote the first one's row.
qint64 jumlahBaris()
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM Pengaturan")).toLongLong();
}

} // namespace

// QtTest runs the private slots in the order declared, with init() before and cleanup() after each
// test. The database and the message log are locals of a test, so they are already gone when
// cleanup() unloads the windows.
class TstFrmPengaturan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Tests write to ModVariableGlobal, for example the operator name "kasir" or the database
    // path, and those values outlive the test that set them.
    void init() { testing::resetGlobals(); }
    // A failed QCOMPARE returns from the test at once. Unloading here rather than at the end of
    // each test also covers that case.
    void cleanup() { tutup(); }

    void freshDatabaseShowsAllowedTextsAndEmptyBoxes();
    void pickStoresAllSix();
    void headerSaveAndShowAgain();
    void roundingSaveAndShowAgain();
    void negativeRoundingRefusedKeepsInput();
    void failedSaveShowsNoSuccess();
    void operatorWithoutRightChangesNothing();
    void cashDrawerSaveAndActivation();
    void cashDrawerTestUsesBoxesAsTheyStand();
    void databaseLocationOnlyAfterYes();
    void cleanUpOpensAfterTwoYes();
    void cleanUpCountOfUnreadableTable();
    void operatorListHidesPasswords();
    void childOfMainWindow();
};

void TstFrmPengaturan::freshDatabaseShowsAllowedTextsAndEmptyBoxes()
{
    testing::TestDatabase base;
    ModVariableGlobal::LokasiDatabase = base.databasePath();
    FrmPengaturan *w = buka();
    for (int i = 0; i < 6; ++i) {
        // The boxes count from 0 and the permissions from 1: box 0 is Izin(1), box 5 is Izin(6).
        // The stored columns follow the permissions, so box 3 goes to Nilai04.
        QCOMPARE(w->txtRubahTanggalHarga[i]->currentText(), PengaturanToko::teksBoleh(Izin(i + 1)));
        // What the window shows is what the till and the purchase entry do.
        QVERIFY(PengaturanToko::diizinkan(Izin(i + 1)));
        QCOMPARE(w->txtRubahTanggalHarga[i]->count(), 2);
        QCOMPARE(w->txtRubahTanggalHarga[i]->itemText(1), PengaturanToko::teksTidakBoleh(Izin(i + 1)));
    }
    // Box 1, the purchase price permission, is out of sight but still takes part in a save:
    // pickStoresAllSix() finds its text in Nilai02.
    QVERIFY(w->txtRubahTanggalHarga[1]->isHidden());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(w->TxtHeader[i]->text().isEmpty());
        QVERIFY(w->TxtFooter[i]->text().isEmpty());
    }
    QVERIFY(w->TxtPembulatanPenjualan->text().isEmpty());
    // No stored drawer settings: both boxes say "NO" once the window is active.
    QCOMPARE(w->TxtCashDrawerPort->currentText(), QStringLiteral("NO"));
    QCOMPARE(w->TxtCashDrawerKode->currentText(), QStringLiteral("NO"));
    QCOMPARE(w->TxtCashDrawerPort->count(), 51);
    // Fixes the order of the list as well as its length: with 51 entries, "COM1" at index 26
    // leaves 25 entries from there to the end.
    QCOMPARE(w->TxtCashDrawerPort->itemText(26), QStringLiteral("COM1"));
    QCOMPARE(w->TxtCashDrawerKode->count(), 12);
    QCOMPARE(w->TxtLokasiDatabase->text(), base.databasePath());
    // The texts shown above are defaults. Opening and activating the window stores nothing.
    QCOMPARE(jumlahBaris(), 0);
}

void TstFrmPengaturan::pickStoresAllSix()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    // A permission typed in lower case with blanks, saved by a pick in another box.
    w->txtRubahTanggalHarga[4]->setEditText(QStringLiteral("  harga penjualan bisa dirubah "));
    QCOMPARE(jumlahBaris(), 0); // typing alone saves nothing
    QComboBox *tanggal = w->txtRubahTanggalHarga[3];
    tanggal->setCurrentIndex(1);
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends the signal that triggers the save.
    Q_EMIT tanggal->activated(1);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     ")});
    QCOMPARE(messages.last().icon, platform::Icon::Information);
    QVERIFY(messages.last().title.isEmpty());
    QCOMPARE(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai04")),
             QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH"));
    // Nobody touched this box. Its text is stored because one pick saves all six permissions.
    QCOMPARE(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai02")),
             QStringLiteral("HARGA PEMBELIAN BISA DIRUBAH"));
    // The blanks around the typed text are removed but its case stays, and the check below still
    // takes the lower-case text as permission given.
    QCOMPARE(nilai(QStringLiteral("RubahTanggalHarga"), QStringLiteral("Nilai05")),
             QStringLiteral("harga penjualan bisa dirubah"));
    QVERIFY(PengaturanToko::diizinkan(Izin::HargaPenjualan));
    QVERIFY(!PengaturanToko::diizinkan(Izin::TanggalPenjualan));

    Q_EMIT tanggal->activated(1);
    // The second pick updates the row of the first instead of adding another.
    QCOMPARE(jumlahBaris(), 1);

    // Opened again, the window shows the stored texts.
    w = buka();
    QCOMPARE(w->txtRubahTanggalHarga[3]->currentText(), QStringLiteral("TANGGAL PENJUALAN TIDAK BISA DIRUBAH"));
    QCOMPARE(w->txtRubahTanggalHarga[4]->currentText(), QStringLiteral("harga penjualan bisa dirubah"));
}

void TstFrmPengaturan::headerSaveAndShowAgain()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    w->TxtHeader[0]->setText(QStringLiteral("   APOTEK SEHAT"));
    w->TxtHeader[2]->setText(QStringLiteral("Telp. 0274"));
    w->TxtFooter[0]->setText(QStringLiteral("Terima kasih  "));
    w->CmdHeader->click();
    QCOMPARE(messages.texts(),
             QStringList{QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    ")});
    // A second save with the same texts has to find the existing row, so the count below stays at
    // 1.
    w->CmdHeader->click();
    QCOMPARE(jumlahBaris(), 1);
    // The lines held for the whole run follow the saved row.
    QCOMPARE(ModVariableGlobal::strHeader01, QStringLiteral("   APOTEK SEHAT"));
    QCOMPARE(ModVariableGlobal::strFooter01, QStringLiteral("Terima kasih  "));

    w = buka();
    QCOMPARE(w->TxtHeader[0]->text(), QStringLiteral("   APOTEK SEHAT"));
    // The line left empty comes back empty in its own place, so "Telp. 0274" does not move up from
    // the third line. Blanks at the start or end of a line are kept, unlike those of the
    // permission texts.
    QCOMPARE(w->TxtHeader[1]->text(), QString());
    QCOMPARE(w->TxtHeader[2]->text(), QStringLiteral("Telp. 0274"));
    QCOMPARE(w->TxtFooter[0]->text(), QStringLiteral("Terima kasih  "));
}

void TstFrmPengaturan::roundingSaveAndShowAgain()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    w->TxtPembulatanPenjualan->setText(QStringLiteral("1,000"));
    w->CmdPembulatanpenjualan->click();
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Pengaturan PembualatanPenjualan berhasil disimpan     ")});
    // The number is read up to the first character that does not belong to it, so "1,000" ends at
    // the comma and is stored as 1.
    QCOMPARE(nilai(QStringLiteral("PembulatanPenjualan"), QStringLiteral("Nilai01")), QStringLiteral("1"));
    w = buka();
    QCOMPARE(w->TxtPembulatanPenjualan->text(), QStringLiteral("1"));

    // A value put there by other means shows as the number it begins with.
    db::execute(QStringLiteral("UPDATE Pengaturan SET Nilai01 = '500 rupiah'"));
    w = buka();
    QCOMPARE(w->TxtPembulatanPenjualan->text(), QStringLiteral("500"));
}

void TstFrmPengaturan::negativeRoundingRefusedKeepsInput()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    w->TxtPembulatanPenjualan->setText(QStringLiteral("-500"));
    w->CmdPembulatanpenjualan->click();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QCOMPARE(messages.last().text, QStringLiteral("Pembulatan penjualan tidak boleh bernilai negatif."));
    // The refused value stays in the box for the operator to correct; it is neither cleared nor
    // replaced by the stored one.
    QCOMPARE(w->TxtPembulatanPenjualan->text(), QStringLiteral("-500"));
    QCOMPARE(jumlahBaris(), 0);
}

void TstFrmPengaturan::failedSaveShowsNoSuccess()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    // The trigger fires only for a row that is really updated, and the table starts empty. A save
    // that fails here has therefore inserted its row first and then been stopped at the update.
    db::execute(QStringLiteral("CREATE TRIGGER tolak BEFORE UPDATE ON Pengaturan BEGIN SELECT RAISE(ABORT, 'no'); END"));
    w->TxtHeader[0]->setText(QStringLiteral("TOKO"));
    w->CmdHeader->click();
    // The signal alone starts the save, even though the selection has not changed.
    Q_EMIT w->txtRubahTanggalHarga[0]->activated(0);
    w->CmdPembulatanpenjualan->click();
    QCOMPARE(messages.messages.size(), 3);
    for (const platform::Message &m : std::as_const(messages.messages)) {
        QCOMPARE(m.icon, platform::Icon::Warning);
        QVERIFY(!m.text.contains(QStringLiteral("berhasil")));
    }
    // RAISE(ABORT) undoes only the statement that hit the trigger. That no row remains shows that
    // the save also takes back the insert made before it.
    QCOMPARE(jumlahBaris(), 0);
    QCOMPARE(w->TxtHeader[0]->text(), QStringLiteral("TOKO"));
}

void TstFrmPengaturan::operatorWithoutRightChangesNothing()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    posting::tambah(QStringLiteral("MASTERUSER"),
               {{QStringLiteral("Nama"), QStringLiteral("kasir")}, {QStringLiteral("pengaturan"), QStringLiteral("False")}});
    // The right is looked up by operator name, so this has to equal the Nama of the row added
    // above, whose pengaturan column holds the text "False".
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    FrmPengaturan *w = buka();
    w->TxtHeader[0]->setText(QStringLiteral("TOKO"));
    w->CmdHeader->click();
    Q_EMIT w->txtRubahTanggalHarga[0]->activated(1);
    w->TxtPembulatanPenjualan->setText(QStringLiteral("500"));
    w->CmdPembulatanpenjualan->click();
    w->CmdCashDrawer->click();
    w->CmdLokasiDatabase->click();
    // One refusal for each of the five attempts: header, permission pick, rounding, cash drawer
    // and database location. The last two ask for confirmation when the right is there; here the
    // refusal comes instead of the question.
    QCOMPARE(messages.messages.size(), 5);
    for (const platform::Message &m : std::as_const(messages.messages))
        QCOMPARE(m.text, QStringLiteral("Anda tidak memiliki hak akses untuk mengubah pengaturan."));
    QCOMPARE(jumlahBaris(), 0);
    // The default "unset" comes back only when no port is stored, which tells an untouched setting
    // from a stored "NO".
    QCOMPARE(platform::getSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"), QStringLiteral("Port"),
                                  QStringLiteral("unset")),
             QStringLiteral("unset"));
    QVERIFY(!FrmLokasiDatabase::IsLoaded());
}

void TstFrmPengaturan::cashDrawerSaveAndActivation()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    w->TxtCashDrawerPort->setEditText(QStringLiteral(" lpt1 "));
    w->TxtCashDrawerKode->setEditText(QStringLiteral("27,112,0,50,250 "));

    // The question is asked inside click(), so its answer has to be queued beforehand.
    messages.answerNext(platform::Answer::No);
    w->CmdCashDrawer->click();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("KONFIRMASI SIMPAN"));
    // After "No" the port still reads "NO", the text shown when nothing is stored.
    QCOMPARE(PengaturanToko::LaciKas::portTampil(), QStringLiteral("NO"));

    messages.answerNext(platform::Answer::Yes);
    w->CmdCashDrawer->click();
    QCOMPARE(messages.last().text, QStringLiteral("Pengaturan CashDrawer berhasil disimpan    "));
    // Saving trims the port and puts it in capitals: " lpt1 " becomes "LPT1". The code loses its
    // trailing blank.
    QCOMPARE(CahDrawer::PortTersimpan(), QStringLiteral("LPT1"));
    QCOMPARE(CahDrawer::KodeTersimpan(), QStringLiteral("27,112,0,50,250"));

    // An unsaved edit gives way to the stored value at the next activation.
    w->TxtCashDrawerPort->setEditText(QStringLiteral("COM3"));
    w->Form_Activate();
    QCOMPARE(w->TxtCashDrawerPort->currentText(), QStringLiteral("LPT1"));
    QCOMPARE(w->TxtCashDrawerKode->currentText(), QStringLiteral("27,112,0,50,250"));
}

void TstFrmPengaturan::cashDrawerTestUsesBoxesAsTheyStand()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    w->TxtCashDrawerPort->setEditText(QStringLiteral("NO"));
    messages.answerNext(platform::Answer::No);
    w->CmdCasDrawerTes->click();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("KONFIRMASI PORT"));
    QCOMPARE(messages.last().icon, platform::Icon::Question);

    messages.answerNext(platform::Answer::Yes);
    w->CmdCasDrawerTes->click();
    // With the port "NO" the test still reports that it was carried out.
    QCOMPARE(messages.last().text, QStringLiteral("Tes telah dilaksanan"));
    QCOMPARE(messages.last().icon, platform::Icon::Information);

    // A port that cannot be opened: the warning, whatever is stored.
    PengaturanToko::LaciKas::simpan(QStringLiteral("NO"), QStringLiteral("NO"));
    // The path lies in a folder that does not exist, so opening it fails on any machine. The
    // stored port is "NO", which passed above, so the warning shows that the box is used and not
    // the setting.
    w->TxtCashDrawerPort->setEditText(base.file(QStringLiteral("tidak-ada/LPT1")));
    w->TxtCashDrawerKode->setEditText(QStringLiteral("27,112,0,25,250"));
    messages.answerNext(platform::Answer::Yes);
    w->CmdCasDrawerTes->click();
    QCOMPARE(messages.last().text, QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain"));
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
}

void TstFrmPengaturan::databaseLocationOnlyAfterYes()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    messages.answerNext(platform::Answer::No);
    w->CmdLokasiDatabase->click();
    QCOMPARE(messages.last().text, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "));
    QCOMPARE(messages.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(messages.last().icon, platform::Icon::Question);
    QVERIFY(!FrmLokasiDatabase::IsLoaded());

    messages.answerNext(platform::Answer::Yes);
    w->CmdLokasiDatabase->click();
    QVERIFY(FrmLokasiDatabase::IsLoaded());
}

void TstFrmPengaturan::cleanUpOpensAfterTwoYes()
{
    testing::TestDatabase base;
    testing::MessageLog messages;
    FrmPengaturan *w = buka();
    messages.answerNext(platform::Answer::Yes);
    // Answers are used in the order queued: "Yes" to the first question, "No" to the second. A
    // single "No" is enough to keep the clean-up window closed.
    messages.answerNext(platform::Answer::No);
    w->CmdDatabaseHapus->click();
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.at(0).title, QStringLiteral("Peringatan"));
    QCOMPARE(messages.messages.at(0).defaultButton, 2);
    QCOMPARE(messages.messages.at(1).icon, platform::Icon::None);
    QVERIFY(!FrmPengaturanDBHapus::IsLoaded());

    messages.answerNext(platform::Answer::Yes);
    messages.answerNext(platform::Answer::Yes);
    w->CmdDatabaseHapus->click();
    QVERIFY(FrmPengaturanDBHapus::IsLoaded());
    QVERIFY(FrmPengaturanDBHapus::Get()->isVisible());
}

void TstFrmPengaturan::cleanUpCountOfUnreadableTable()
{
    // A table that cannot be counted is not shown as an empty one.
    testing::TestDatabase base;
    testing::MessageLog messages;
    db::execute(QStringLiteral("INSERT INTO PERUBAHANHARGA (Kode) VALUES ('A')"));
    FrmPengaturanDBHapus *w = FrmPengaturanDBHapus::Load();
    // LIHATJUMLAH adds to the status text, so the checks look only at its end.
    w->TxtStatus->clear();
    w->LIHATJUMLAH(QStringLiteral("PERUBAHANHARGA"));
    QVERIFY2(w->TxtStatus->text().endsWith(QStringLiteral("PERUBAHANHARGA = 1 records")), qPrintable(w->TxtStatus->text()));
    // Under its new name the table is no longer found, so the count fails although the row is
    // still there.
    db::execute(QStringLiteral("ALTER TABLE PERUBAHANHARGA RENAME TO PERUBAHANHARGA_LAMA"));
    w->LIHATJUMLAH(QStringLiteral("PERUBAHANHARGA"));
    QVERIFY2(w->TxtStatus->text().endsWith(QStringLiteral("PERUBAHANHARGA = tidak dapat dibaca")),
             qPrintable(w->TxtStatus->text()));
}

void TstFrmPengaturan::operatorListHidesPasswords()
{
    testing::TestDatabase base;
    for (const char *nama : {"admin", "kasir"})
        posting::tambah(QStringLiteral("MASTERUSER"),
                   {{QStringLiteral("Nama"), QLatin1String(nama)}, {QStringLiteral("Password"), QStringLiteral("rahasia")}});
    FrmPengaturan *w = buka();
    QCOMPARE(w->LV1->topLevelItemCount(), 2);
    // Column 0 is a running number, column 1 the name, and column 2 a fixed mask in place of the
    // stored password.
    QCOMPARE(w->LV1->topLevelItem(1)->text(0), QStringLiteral("2"));
    QCOMPARE(w->LV1->topLevelItem(1)->text(1), QStringLiteral("kasir"));
    QCOMPARE(w->LV1->topLevelItem(1)->text(2), QStringLiteral("   ?   "));
    db::execute(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama = 'admin'"));
    // Filling again replaces the list. If it added to the two rows already there, the count would
    // be 3.
    w->IsiLV1();
    QCOMPARE(w->LV1->topLevelItemCount(), 1);
}

void TstFrmPengaturan::childOfMainWindow()
{
    testing::TestDatabase base;
    // Stored before the window opens, because activation reads the values at that moment.
    // Form_Activate() is not called by hand in this test, so the boxes show that the main window
    // triggers it.
    PengaturanToko::LaciKas::simpan(QStringLiteral("COM2"), QStringLiteral("27,120,1"));
    FrmUtama::Load();
    FrmUtama::Get()->show();
    FrmPengaturan *w = FrmUtama::Fokus<FrmPengaturan>();
    // Activation inside the main window fills the cash-drawer boxes.
    QCOMPARE(w->TxtCashDrawerPort->currentText(), QStringLiteral("COM2"));
    QCOMPARE(w->TxtCashDrawerKode->currentText(), QStringLiteral("27,120,1"));
    QCOMPARE(FrmUtama::Get()->area()->activeSubWindow()->widget(), w); // in front of the home page
    w->CmdKeluar->click();
    // The closed window is deleted only when its pending deletion is delivered; the check that it
    // is no longer loaded comes after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FrmPengaturan::IsLoaded());
    ModVariableGlobal::nCegahTutup = 0;
    FrmUtama::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QTEST_MAIN creates the QApplication that the windows need. The .moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstFrmPengaturan)
#include "tst_frmpengaturan.moc"
