// The import windows: headings, preview columns and templates, the file and sheet steps with
// each window's cancel rule, the preview, the confirmation and end messages, the locked window
// while an import runs, the rights, the layout rule and the back office's links.
#include "common/EnkripsiNamaBarang.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "import/AaMasterBarangImport.h"
#include "import/FfImport1.h"
#include "import/FfImportDokter.h"
#include "import/FfImportEtiket.h"
#include "import/FfImportPelanggan.h"
#include "import/FfImportSales.h"
#include "import/FfImportSuplier.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/FrmBackOffice.h"
#include "support/TestSupport.h"
#include "support/XlsWriter.h"
#include "support/Xlsx.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using platform::Answer;

namespace {

// Unload may leave the window's destruction to a posted deferred delete, which normally runs only
// once an event loop gets to it. Sending those events here with a null receiver delivers them for
// all objects, so no window of this test lives on into the next. The result of Unload is not
// looked at: a window whose import still runs refuses to unload, so a test has to let its import
// end first.
template <class T>
void tutup()
{
    T::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes each window the tests can open, not just the one a test used, because a failed QCOMPARE
// or QVERIFY returns from the test at once and skips whatever closing it had planned. A window
// class added to muat() or opened through the back office belongs in this list too.
void tutupSemua()
{
    tutup<FfImport1>();
    tutup<FfImportPelanggan>();
    tutup<FfImportSuplier>();
    tutup<FfImportDokter>();
    tutup<FfImportSales>();
    tutup<FfImportEtiket>();
    tutup<AaMasterBarangImport>();
    tutup<FrmBackOffice>();
}

// The numbers are the "jenis" column of the two data tables below, so both tables and this switch
// have to change together. The item master window is 6 there and is reached through the default
// branch, which also takes a number not listed.
JendelaImport *muat(int jenis)
{
    switch (jenis) {
    case 0: return FfImport1::Load();
    case 1: return FfImportPelanggan::Load();
    case 2: return FfImportSuplier::Load();
    case 3: return FfImportDokter::Load();
    case 4: return FfImportSales::Load();
    case 5: return FfImportEtiket::Load();
    default: return AaMasterBarangImport::Load();
    }
}

// Reads the headings from the model, so the hidden first column is included and an expected list
// has to start with "NO".
QStringList judulKolom(platform::StripedList *lv)
{
    QStringList judul;
    for (int i = 0; i < lv->columnCount(); ++i)
        judul << lv->listModel()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return judul;
}

// A preview row as the list shows it, every column.
QStringList tampil(platform::StripedList *lv, int baris)
{
    QStringList sel;
    for (int k = 0; k < lv->columnCount(); ++k)
        sel << lv->text(baris, k);
    return sel;
}

// An accepted dialog with this path. Tests append it to the dialog log's results before
// CmdCari_Click; a click with nothing queued acts as a cancelled dialog.
platform::FileDialogResult berkas(const QString &path)
{
    return {true, path};
}

// The table name is joined into the statement because SQL cannot bind an identifier as a
// parameter; the callers pass fixed names only.
qint64 jumlah(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

// A supplier workbook: its data sheet second, with a name holding "]".
QString bukuSuplier(const QString &folder, const QString &nama)
{
    // The headings stand in another order and letter case than the preview's columns, and "Lain"
    // matches none of them. A preview that went by position, or by exact spelling, would therefore
    // fill the wrong cells.
    testing::XlsWriter w;
    w.setRow(w.addSheet(QStringLiteral("Sheet1")), 0, {QStringLiteral("Kode")});
    const int s = w.addSheet(QStringLiteral("Data]x"));
    w.setRow(s, 0, {QStringLiteral("KETERANGAN"), QStringLiteral("kode"), QStringLiteral("Nama"), QStringLiteral("Lain")});
    w.setRow(s, 1, {QStringLiteral("catatan"), QStringLiteral("S01"), QStringLiteral("Sumber"), QStringLiteral("x")});
    // Row 2 is left unwritten, which gives the preview a blank row between two filled ones, three
    // in all. The 16-digit code is below 2^53 (9007199254740992), so a double holds it exactly and
    // the preview has to show every digit, with no exponent.
    w.setRow(s, 3, {QString(), 1234567890123456LL, QStringLiteral("Angka")});
    const QString path = QDir(folder).filePath(nama);
    w.save(path);
    return path;
}

} // namespace

// Drives the windows through their public steps: CmdCari_Click reads a file, ShowExcelFields makes
// the preview of the chosen sheet, IMPORT asks and then stores the preview's rows. All three
// return before their work is done, so a test calls tungguBaca or tungguImport, or waits for
// importSelesai, before it checks a result. Dialog results and message answers are queued before
// the step that uses them. Tests that are not about files fill LV1 directly and go straight to
// IMPORT.
class TstJendelaImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function, and for a function with a data
    // table around each of its rows, so a row never sees the globals or windows of the row before.
    void init() { testing::resetGlobals(); }
    void cleanup()
    {
        tutupSemua();
        // The reader is set for the whole program, not for one window. Without this line a test
        // that failed while its slow script was set would leave that script to all tests after it.
        ImportXLS::aturPembaca(QString(), 0);
    }

    void headingColumnsAndTemplate_data();
    void headingColumnsAndTemplate();
    void templateOutcomeTold();
    void fileStepAndEachCancelRule();
    void theWindowGoesOnWhileAFileIsRead();
    void theWindowGoesOnWhileASheetIsMade();
    void previewOfAChosenSheet();
    void fromTheFileToTheStoredItem();
    void importConfirmedAndTold_data();
    void importConfirmedAndTold();
    void windowLockedWhileImportRuns();
    void operatorWithoutTheRightIsRefused();
    void itemImportReadsTheSearchIndexAhead();
    void progressCaption();
    void layoutFollowsTheWindowSize();
    void backOfficeAndItemListOpenThem();
};

void TstJendelaImport::headingColumnsAndTemplate_data()
{
    // The column names have to match the QFETCH variables of the test. The underscore in
    // "template_" is there because the bare word is reserved in C++.
    QTest::addColumn<int>("jenis");
    QTest::addColumn<QString>("judul");
    QTest::addColumn<QStringList>("kolom");
    QTest::addColumn<QStringList>("template_");
    // The order counts: the test compares these lists position by position, with the preview's
    // headings and with the cells A1, B1 and so on of the template.
    const QStringList barang = {"Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual", "Jumlah",
                                "SuplierKode", "SuplierNama", "StokMin", "Expired", "Lokasi", "DiskonPersen"};
    const QStringList mitra = {"Kode", "Nama", "Alamat", "Telpon", "Email", "Kontak", "Rekening", "Keterangan"};
    const QStringList pelanggan = {"Kode", "Nama", "Alamat", "Telpon", "Keterangan", "RatingTransaksi", "RatingAkumulasi"};
    QTest::newRow("items") << 0 << "IMPORT DATA BARANG" << barang << barang;
    QTest::newRow("customers") << 1 << "IMPORT DATA PELANGGAN" << pelanggan << pelanggan;
    QTest::newRow("suppliers") << 2 << "IMPORT DATA SUPLIER" << mitra << mitra;
    QTest::newRow("doctors") << 3 << "IMPORT DATA DOKTER" << mitra << mitra;
    QTest::newRow("sales staff") << 4 << "IMPORT DATA SALES" << mitra << mitra;
    // The one row whose two lists differ: the preview's heading is longer than the "Nama" that the
    // template writes.
    QTest::newRow("label texts") << 5 << "IMPORT DATA ETIKET" << QStringList{"Kode", "Nama atau isi etiket"}
                                 << QStringList{"Kode", "Nama"};
    QTest::newRow("item master") << 6 << "IMPORT MASTERBARANG" << barang + QStringList{"BarangJasa"}
                                 << barang + QStringList{"BarangJasa"};
}

void TstJendelaImport::headingColumnsAndTemplate()
{
    QFETCH(int, jenis);
    QFETCH(QString, judul);
    QFETCH(QStringList, kolom);
    QFETCH(QStringList, template_);
    testing::TestDatabase base;
    // Records the programs that would be started. The second entry of a record is the path of the
    // template just written, which is how the test finds the file.
    testing::ProcessLog proses;
    JendelaImport *w = muat(jenis);
    QCOMPARE(qobject_cast<QLabel *>(w->kontrol("TxtJudul"))->text(), judul);
    QCOMPARE(w->windowTitle(), QString());
    QCOMPARE(judulKolom(w->LV1()), QStringList{QStringLiteral("NO")} + kolom);
    QVERIFY(w->LV1()->isColumnHidden(0));
    QVERIFY(w->kontrol("cmdNext")->isHidden());
    // Only the item master window has the mode box; the others return null, so the box may be used
    // only after this check.
    QCOMPARE(w->TxtMode() != nullptr, jenis == 6);
    if (jenis == 6)
        QCOMPARE(w->TxtMode()->currentText(), QStringLiteral("normal"));
    if (jenis == 5)
        QCOMPARE(w->LV1()->columnWidth(2), platform::px(7500));

    w->CmdTemplate_Click();
    QCOMPARE(proses.started.size(), 1);
    const testing::XlsxSheet s = testing::readFirstSheet(proses.started.first().value(1));
    QVERIFY(s.ok);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    // A template formats the whole of A1 to Z1, not just the headings. Past the end of the list
    // value(c) gives an empty string: for the label texts A1 is "Kode", B1 is "Nama", and C1 to Z1
    // must exist, empty, but still bold and coloured.
    for (int c = 0; c < 26; ++c) {
        const QString ref = QString(QChar(u'A' + c)) + u'1';
        QCOMPARE(s.cell(ref).value, template_.value(c));
        QVERIFY2(s.cell(ref).bold && s.cell(ref).colour == QLatin1String("0000FF"), qPrintable(ref));
    }
    QVERIFY(s.cells.size() == 26); // row 1 only
    QVERIFY(s.columnWidths.value(0) > 0);
    QFile::remove(proses.started.first().value(1));
}

void TstJendelaImport::templateOutcomeTold()
{
    // A template no spreadsheet program opens says where it was written; one that could not be
    // written says so.
    testing::TestDatabase base;
    testing::ProcessLog proses;
    testing::MessageLog pesan;
    // Starting a program now reports failure, while the template itself is still written. That
    // separates "could not be opened" from "could not be written", which comes further down.
    proses.startResult = false;
    JendelaImport *w = muat(2);
    w->CmdTemplate_Click();
    QCOMPARE(proses.started.size(), 1);
    // This local hides the berkas() helper for the rest of the function.
    const QFileInfo berkas(proses.started.first().value(1));
    QVERIFY(berkas.exists());
    QCOMPARE(pesan.messages.size(), 1);
    QCOMPARE(pesan.last().icon, platform::Icon::Information);
    QVERIFY(pesan.last().text.startsWith(QStringLiteral("Lembar kerja sudah disimpan di folder:\n") + berkas.absolutePath()
                                         + QStringLiteral("\nNama file: ") + berkas.fileName()));
    QFile::remove(berkas.filePath());

    // For the rest of the function the folder for worksheets cannot be made. The count of started
    // programs has to stay at 1, since there is no file to open, while the messages go from 1 to 2
    // because the log is not cleared in between.
    testing::NoExportFolder tanpaFolder;
    w->CmdTemplate_Click();
    QCOMPARE(proses.started.size(), 1);
    QCOMPARE(pesan.messages.size(), 2);
    QCOMPARE(pesan.last().icon, platform::Icon::Warning);
    QCOMPARE(pesan.last().text, QStringLiteral("Template gagal dibuat.   \n"
                                               "Folder untuk lembar kerja tidak dapat dibuat di folder pengguna."));
}

void TstJendelaImport::fileStepAndEachCancelRule()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    // The semicolon is deliberate: a file name holding one has to arrive whole in the text box and
    // at the reader.
    const QString a = bukuSuplier(base.path(), QStringLiteral("a;b.xls"));
    testing::XlsWriter lain;
    lain.setRow(lain.addSheet(QStringLiteral("Lain")), 0, {QStringLiteral("Kode")});
    const QString b = base.file(QStringLiteral("b.xls"));
    QVERIFY(lain.save(b));

    // A wizard: a cancelled dialog ends the step with nothing changed.
    FfImportSuplier *w = FfImportSuplier::Load();
    w->CmdCari_Click();
    QVERIFY(pesan.messages.isEmpty());
    QCOMPARE(w->txtExcelFile()->text(), QString());
    QCOMPARE(dialog.requests.last().filter, platform::qtFilter(QStringLiteral("Excel file|*.xls;*.xlsx")));
    dialog.results << berkas(a);
    w->CmdCari_Click();
    // The read goes on after CmdCari_Click has returned, so the sheet list may be checked only
    // after this wait.
    w->tungguBaca();
    QCOMPARE(w->txtExcelFile()->text(), a);
    QCOMPARE(w->cmbSheets()->count(), 2);
    QCOMPARE(w->cmbSheets()->itemText(1), QStringLiteral("Data]x"));
    // No sheet is chosen for the user, even though the list is filled.
    QCOMPARE(w->cmbSheets()->currentIndex(), -1);
    w->CmdCari_Click(); // cancelled again
    QCOMPARE(w->txtExcelFile()->text(), a);
    QCOMPARE(w->cmbSheets()->count(), 2);
    // Each file chosen lists only its own sheets.
    dialog.results << berkas(b);
    w->CmdCari_Click();
    w->tungguBaca();
    QCOMPARE(w->cmbSheets()->count(), 1);
    QCOMPARE(w->cmbSheets()->itemText(0), QStringLiteral("Lain"));
    // A file that cannot be read lists nothing and says so.
    dialog.results << berkas(base.file(QStringLiteral("hilang.xls")));
    w->CmdCari_Click();
    w->tungguBaca();
    QCOMPARE(w->cmbSheets()->count(), 0);
    QCOMPARE(pesan.texts(), QStringList{ImportXLS::pesanTidakTerbaca()});
    // The checks on the second window count messages from zero; the one about the unreadable file
    // must not be among them.
    pesan.clear();

    // The item list's window: a cancel before any choice leaves the box empty, which the open
    // step refuses; a later cancel takes the file chosen before.
    AaMasterBarangImport *m = AaMasterBarangImport::Load();
    m->CmdCari_Click();
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Please specify Excel source file")});
    QCOMPARE(pesan.last().title, QStringLiteral("Error occured"));
    QCOMPARE(pesan.last().icon, platform::Icon::None);
    QCOMPARE(m->cmbSheets()->count(), 0);
    dialog.results << berkas(a);
    m->CmdCari_Click();
    m->tungguBaca();
    // Text typed over the path does not count as a choice. The cancelled dialog that follows has
    // to bring back the path of the last chosen file and read it again, so the box shows a and the
    // list still holds two sheets.
    m->txtExcelFile()->setText(QStringLiteral("diketik"));
    m->CmdCari_Click();
    m->tungguBaca();
    QCOMPARE(m->txtExcelFile()->text(), a);
    QCOMPARE(m->cmbSheets()->count(), 2);
    // Still the one refusal from the first cancel: the later cancel is not reported.
    QCOMPARE(pesan.messages.size(), 1);
    // Choosing a file in one window changes nothing in the other.
    QCOMPARE(w->cmbSheets()->count(), 0);
}

void TstJendelaImport::theWindowGoesOnWhileAFileIsRead()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    // A reader that takes its time, and notes its process number.
    const QString pid = base.file(QStringLiteral("pid"));
    // "$$" is the shell's process number, and exec turns that same process into sleep, so the
    // number in the file is that of the process that must end. Without exec the sleep would be a
    // child with another number and could outlive the shell unnoticed.
    ImportXLS::aturPembaca(testing::skrip(base.path(), "echo $$ > '" + QFile::encodeName(pid) + "'\nexec sleep 60"), 30000);
    // True once the noted process is gone. A missing or empty file gives false, so a reader that
    // never started does not pass for one that was ended. Linux keeps the /proc entry until the
    // parent has collected the ended process, so this also requires the program to have done that.
    auto berakhir = [&pid] {
        QFile f(pid);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray nomor = f.readAll().trimmed();
        return !nomor.isEmpty() && !QFile::exists(QStringLiteral("/proc/") + QString::fromLatin1(nomor));
    };
    FfImportSuplier *w = FfImportSuplier::Load();
    // isVisible is true only for children of a shown window, so the checks on the progress text
    // and the cancel button need this.
    w->show();
    const QString path = bukuSuplier(base.path(), QStringLiteral("s.xls"));
    dialog.results << berkas(path);
    w->CmdCari_Click();
    // At once: the wait cursor and the text, the way out, and nothing else to press.
    QVERIFY(w->sedangBaca());
    QCOMPARE(w->cursor().shape(), Qt::WaitCursor);
    QVERIFY(w->kontrol("LblKemajuan")->isVisible());
    QCOMPARE(qobject_cast<QLabel *>(w->kontrol("LblKemajuan"))->text(), QStringLiteral("Membaca file ..."));
    auto *batal = qobject_cast<QPushButton *>(w->kontrol("CmdBatal"));
    QVERIFY(batal->isVisible() && batal->isEnabled());
    // A child widget takes over its parent's cursor unless it has its own, so the button needs an
    // arrow set on it to look usable under the wait cursor.
    QCOMPARE(batal->cursor().shape(), Qt::ArrowCursor);
    for (const char *n : {"CmdProses", "CmdCari", "CmdTemplate", "cmbSheets", "txtExcelFile"})
        QVERIFY2(!w->kontrol(n)->isEnabled(), n);
    QVERIFY(w->kontrol("CmdKeluar")->isEnabled());
    // The window's events go on meanwhile.
    int detak = 0;
    QTimer denyut;
    connect(&denyut, &QTimer::timeout, this, [&detak] { ++detak; });
    denyut.start(10);
    // Ten ticks of a 10 ms timer can arrive only if the window's thread returns to its event loop.
    // With sedangBaca still true afterwards, they arrived during the read and not after it.
    QTRY_VERIFY(detak >= 10);
    QVERIFY(w->sedangBaca());
    // Waits for the script to have really started; a cancel before that would leave berakhir()
    // with no number to look up.
    QTRY_VERIFY(QFile::exists(pid));

    // "Batal" ends the reader; nothing is said, no file is open, the window is as before.
    batal->click();
    QTRY_VERIFY(!w->sedangBaca());
    QVERIFY(berakhir());
    QVERIFY(pesan.messages.isEmpty());
    QCOMPARE(w->cmbSheets()->count(), 0);
    QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(w->kontrol("LblKemajuan")->isHidden());
    QVERIFY(batal->isHidden());
    for (const char *n : {"CmdProses", "CmdCari", "CmdTemplate", "cmbSheets", "txtExcelFile"})
        QVERIFY2(w->kontrol(n)->isEnabled(), n);

    // Closing the window while it reads ends the reader too.
    QFile::remove(pid);
    dialog.results << berkas(path);
    w->CmdCari_Click();
    QTRY_VERIFY(QFile::exists(pid));
    // A read does not hold the window back as a running import does: Unload succeeds. The next
    // line checks without waiting, so the reader must have ended by the time Unload returns.
    QVERIFY(FfImportSuplier::Unload());
    QVERIFY(berakhir());
    QVERIFY(pesan.messages.isEmpty());

    // The reader of the program reads the same file as before.
    ImportXLS::aturPembaca(QString(), 0);
    // The earlier pointer belongs to the unloaded window and must not be used again.
    w = FfImportSuplier::Load();
    dialog.results << berkas(path);
    w->CmdCari_Click();
    w->tungguBaca();
    QCOMPARE(w->cmbSheets()->count(), 2);
}

void TstJendelaImport::theWindowGoesOnWhileASheetIsMade()
{
    // The chosen sheet's table and preview are made off the window's thread: until the preview is
    // shown the window waits as it does while a file is read, and "Batal" stops it.
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    dialog.results << berkas(bukuSuplier(base.path(), QStringLiteral("s.xls")));
    FfImportSuplier *w = FfImportSuplier::Load();
    w->show();
    w->CmdCari_Click();
    w->tungguBaca();
    auto *batal = qobject_cast<QPushButton *>(w->kontrol("CmdBatal"));
    // Checks both states with one list: everything shown only while waiting is compared with ya,
    // and everything usable only when idle with its opposite. "CmdKeluar" stays enabled in both. A
    // failed check inside a lambda returns from the lambda only, so the test is marked as failed
    // but runs on.
    auto menunggu = [&](bool ya) {
        QCOMPARE(w->sedangBaca(), ya);
        QCOMPARE(w->cursor().shape(), ya ? Qt::WaitCursor : Qt::ArrowCursor);
        QCOMPARE(w->kontrol("LblKemajuan")->isVisible(), ya);
        if (ya)
            QCOMPARE(qobject_cast<QLabel *>(w->kontrol("LblKemajuan"))->text(), QStringLiteral("Membaca file ..."));
        QCOMPARE(batal->isVisible(), ya);
        for (const char *n : {"CmdProses", "CmdCari", "CmdTemplate", "cmbSheets", "txtExcelFile"})
            QVERIFY2(w->kontrol(n)->isEnabled() != ya, n);
        QVERIFY(w->kontrol("CmdKeluar")->isEnabled());
    };
    w->cmbSheets()->setCurrentIndex(1);
    w->ShowExcelFields();
    menunggu(true);
    QCOMPARE(w->LV1()->itemCount(), 0);
    w->tungguBaca();
    menunggu(false);
    // The blank row of the sheet counts as a row, so the list holds three and not two.
    QCOMPARE(w->LV1()->itemCount(), 3);

    // Stopped: nothing is said and the preview stays empty, however far the work had come.
    w->ShowExcelFields();
    // The list held three rows a moment ago. A new preview empties it at once, so rows of an
    // earlier sheet are never shown while the next one is being made.
    QCOMPARE(w->LV1()->itemCount(), 0);
    batal->click();
    QTRY_VERIFY(!w->sedangBaca());
    menunggu(false);
    QCOMPARE(w->LV1()->itemCount(), 0);
    QVERIFY(pesan.messages.isEmpty());
    // Another file chosen meanwhile lets the sheet go; so does closing the window.
    w->ShowExcelFields();
    dialog.results << berkas(bukuSuplier(base.path(), QStringLiteral("t.xls")));
    // The button is disabled at this moment, so the step is called directly. The new file's sheets
    // have to be listed, and the rows of the dropped sheet must not turn up in the list
    // afterwards.
    w->CmdCari_Click();
    w->tungguBaca();
    QCOMPARE(w->LV1()->itemCount(), 0);
    QCOMPARE(w->cmbSheets()->count(), 2);
    w->cmbSheets()->setCurrentIndex(1);
    w->ShowExcelFields();
    QVERIFY(FfImportSuplier::Unload());
    QVERIFY(pesan.messages.isEmpty());
}

void TstJendelaImport::previewOfAChosenSheet()
{
    testing::TestDatabase base;
    testing::FileDialogLog dialog;
    dialog.results << berkas(bukuSuplier(base.path(), QStringLiteral("s.xls")));
    FfImportSuplier *w = FfImportSuplier::Load();
    w->CmdCari_Click();
    w->tungguBaca();
    w->cmbSheets()->setCurrentIndex(1);
    w->ShowExcelFields();
    w->tungguBaca();
    platform::StripedList *lv = w->LV1();
    QCOMPARE(lv->itemCount(), 3);
    // The sheet row is "catatan", "S01", "Sumber", "x". Its fields are placed by heading whatever
    // the letter case, so "catatan" moves from the first cell to Keterangan at the end, and "x"
    // under "Lain" is dropped. The leading "1" is the row number.
    QCOMPARE(tampil(lv, 0), (QStringList{"1", "S01", "Sumber", "", "", "", "", "", "catatan"}));
    QCOMPARE(tampil(lv, 1), (QStringList{"2", "", "", "", "", "", "", "", ""})); // a blank row
    QCOMPARE(tampil(lv, 2).mid(0, 3), (QStringList{"3", "1234567890123456", "Angka"}));
    // A sheet that has no such fields gives empty cells, a header row alone no rows.
    w->cmbSheets()->setCurrentIndex(0);
    w->ShowExcelFields();
    w->tungguBaca();
    QCOMPARE(lv->itemCount(), 0);
    // The sheet list keeps the focus through the read it starts (disabled meanwhile), so the
    // next arrow picks the next sheet and Enter does not press "Keluar".
    w->show();
    w->activateWindow();
    // Qt reports a focus widget only for the active window, so the focus check below means nothing
    // until the window is active. Qt also moves the focus away from a widget that gets disabled,
    // which is why the window has to give it back after the read.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->cmbSheets()->setFocus();
    w->cmbSheets()->setCurrentIndex(1);
    w->ShowExcelFields();
    w->tungguBaca();
    QCOMPARE(lv->itemCount(), 3);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->cmbSheets()));
}

void TstJendelaImport::fromTheFileToTheStoredItem()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    testing::FileDialogLog dialog;
    testing::XlsWriter x;
    const int s = x.addSheet(QStringLiteral("Barang"));
    x.setRow(s, 0, {QStringLiteral("kode"), QStringLiteral("NAMA"), QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),
                    QStringLiteral("Expired"), QStringLiteral("Jumlah")});
    // The awkward values of a real sheet: a numeric code, a name with blanks around it and a price
    // typed as text. The checks below expect the name without its blanks and "15,000" stored as
    // 15, so the comma does not group thousands.
    x.setRow(s, 1, {1234567890123456.0, QStringLiteral(" Vitamin C "), QStringLiteral("15,000"), 60000,
                    QDate(2027, 6, 30), 12});
    x.setRow(s, 2, {QStringLiteral(" A-2 "), QStringLiteral("Kapas"), 2500.5, 3000, QStringLiteral("tanpa"), 1});
    const QString path = base.file(QStringLiteral("barang;toko.xls"));
    QVERIFY(x.save(path));
    dialog.results << berkas(path);
    FfImport1 *w = FfImport1::Load();
    w->CmdCari_Click();
    w->tungguBaca();
    w->cmbSheets()->setCurrentIndex(0);
    w->ShowExcelFields();
    w->tungguBaca();
    // Queued before IMPORT, because the confirmation is asked inside that call.
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
    QCOMPARE(pesan.texts().last(), QStringLiteral("Import sudah dilakukan    "));
    // Codes are stored encrypted, so the plain code is encrypted before it is looked up. Row 2 was
    // written as " A-2 " and is found under "A-2", which shows that the blanks are cut before
    // encryption. The value comes back as text, in which NULL and an empty string look alike; the
    // expiry check at the end therefore asks the database value itself.
    auto kolom = [](const QString &kode, const char *nama) {
        return db::scalar(QStringLiteral("SELECT ") + QLatin1String(nama) + QStringLiteral(" FROM MASTERBARANG WHERE Kode = ?"),
                          {EnkripsiNamaBarang::Enkripsi(kode)})
            .toString();
    };
    QCOMPARE(EnkripsiNamaBarang::Dekripsi(kolom(QStringLiteral("1234567890123456"), "Nama")), QStringLiteral("Vitamin C"));
    QCOMPARE(kolom(QStringLiteral("1234567890123456"), "HargaBeli"), QStringLiteral("15"));
    QCOMPARE(kolom(QStringLiteral("1234567890123456"), "HargaJual"), QStringLiteral("60000"));
    QCOMPARE(kolom(QStringLiteral("1234567890123456"), "Jumlah"), QStringLiteral("12"));
    QCOMPARE(kolom(QStringLiteral("1234567890123456"), "Expired"), QStringLiteral("2027-06-30 00:00:00"));
    QCOMPARE(kolom(QStringLiteral("A-2"), "HargaBeli"), QStringLiteral("2500.5"));
    // Not a date: no expiry stored.
    QVERIFY(db::scalar(QStringLiteral("SELECT Expired FROM MASTERBARANG WHERE Kode = ?"),
                       {EnkripsiNamaBarang::Enkripsi(QStringLiteral("A-2"))})
                .isNull());
}

void TstJendelaImport::importConfirmedAndTold_data()
{
    QTest::addColumn<int>("jenis");
    QTest::addColumn<QString>("tabel");
    // The blanks at the end belong to the messages and differ: four for the two item windows, five
    // for customers, two for the rest.
    QTest::addColumn<QString>("akhir");
    QTest::newRow("items") << 0 << "MASTERBARANG" << "Import sudah dilakukan    ";
    QTest::newRow("customers") << 1 << "MASTERPELANGGAN" << "Imported     ";
    QTest::newRow("suppliers") << 2 << "MASTERSUPLIER" << "Imported  ";
    QTest::newRow("doctors") << 3 << "MASTERDOKTER" << "Imported  ";
    QTest::newRow("sales staff") << 4 << "MASTERSALES" << "Imported  ";
    QTest::newRow("label texts") << 5 << "MASTERETIKET" << "Imported  ";
    QTest::newRow("item master") << 6 << "MASTERBARANG" << "Import sudah dilakukan    ";
}

void TstJendelaImport::importConfirmedAndTold()
{
    QFETCH(int, jenis);
    QFETCH(QString, tabel);
    QFETCH(QString, akhir);
    testing::TestDatabase base;
    testing::MessageLog pesan;
    JendelaImport *w = muat(jenis);
    // The number of columns without "NO". A row needs one cell more: for suppliers the list has 9
    // columns, lebar is 8, and a row is its number, code and name followed by six empty cells.
    const int lebar = w->LV1()->columnCount() - 1;
    auto baris = [lebar](const QString &no, const QString &kode) {
        QStringList b = {no, kode, QStringLiteral("Nama ") + kode};
        while (b.size() < lebar + 1)
            b << QString();
        return b;
    };
    w->LV1()->setRows({baris("1", "123456781"), baris("2", "123456782")});

    pesan.answerNext(Answer::No);
    w->IMPORT();
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  ")});
    QCOMPARE(pesan.last().title, QStringLiteral("Konfirmasi"));
    QCOMPARE(pesan.last().buttons, platform::Buttons::YesNo);
    QCOMPARE(pesan.last().icon, platform::Icon::Question);
    // The second of Yes and No, so pressing Enter without reading does not start an import.
    QCOMPARE(pesan.last().defaultButton, 2);
    QVERIFY(!w->sedangImport());
    QCOMPARE(jumlah(tabel), 0);

    pesan.clear();
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
    QCOMPARE(jumlah(tabel), 2);
    // The confirmation is in the log as well, so the end message is the last text and not the only
    // one.
    QCOMPARE(pesan.texts().last(), akhir);
    QCOMPARE(pesan.last().title, QStringLiteral("Status Import"));
    QCOMPARE(pesan.last().icon, platform::Icon::Information);

    // The same preview again: the stored rows are counted on a second line.
    pesan.clear();
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
    const QString kedua = pesan.texts().last();
    if (jenis == 6) // found by their codes: both changed, nothing passed over
        QCOMPARE(kedua, akhir);
    else if (jenis == 0) // found: passed over
        QCOMPARE(kedua, akhir + QStringLiteral("\nDisimpan 0, diubah 0, dilewati 2, ditolak 0"));
    else // refused by the key, each row named
        QCOMPARE(kedua, akhir + QStringLiteral("\nDisimpan 0, diubah 0, dilewati 0, ditolak 2\n"
                                               "Baris 1 ditolak: Kode ini sudah dipakai.\n"
                                               "Baris 2 ditolak: Kode ini sudah dipakai."));
    QCOMPARE(jumlah(tabel), 2);
}

void TstJendelaImport::windowLockedWhileImportRuns()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    // Each row takes a while, so the import is still running when the window is looked at.
    db::execute(QStringLiteral("CREATE TRIGGER lambat AFTER INSERT ON MASTERSALES BEGIN SELECT count(*) FROM "
                               "(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000) "
                               "SELECT x FROM c); END"));
    FfImportSales *w = FfImportSales::Load();
    QList<QStringList> baris;
    for (int i = 1; i <= 4000; ++i)
        baris << QStringList{QString::number(i), QStringLiteral("S%1").arg(i), QStringLiteral("Nama"), {}, {}, {}, {}, {}, {}};
    w->LV1()->setRows(baris);
    w->show();
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    QVERIFY(w->sedangImport());
    for (const char *n : {"CmdProses", "CmdKeluar", "CmdCari", "CmdTemplate", "cmbSheets"})
        QVERIFY2(!w->kontrol(n)->isEnabled(), n);
    // The window must not go away under a running import, so Unload returns false and the window
    // stays loaded.
    QVERIFY(!FfImportSales::Unload());
    QVERIFY(FfImportSales::IsLoaded());
    // The row being written shows in the window.
    QTRY_VERIFY(w->kontrol("LblKemajuan")->isVisible());
    QVERIFY(qobject_cast<QLabel *>(w->kontrol("LblKemajuan"))->text().endsWith(QStringLiteral(" dari 4000")));
    // The button is disabled, but the step behind it can still be called; it has to refuse by
    // itself.
    w->CmdKeluar_Click();
    QVERIFY(FfImportSales::IsLoaded());
    // The window keeps answering while the rows go in.
    QSignalSpy akhir(w, &JendelaImport::importSelesai);
    QVERIFY(akhir.wait(20000));
    QCOMPARE(jumlah(QStringLiteral("MASTERSALES")), 4000);
    QCOMPARE(pesan.texts().last(), QStringLiteral("Imported  "));
    QVERIFY(w->kontrol("CmdProses")->isEnabled());
    QVERIFY(w->kontrol("LblKemajuan")->isHidden());
    QVERIFY(FfImportSales::Unload());
}

void TstJendelaImport::operatorWithoutTheRightIsRefused()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    // This user may add items but not label texts, so a window that asked for the wrong right
    // would let the import through.
    posting::tambah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Nama"), QStringLiteral("kasir")},
                                              {QStringLiteral("EtiketA"), false},
                                              {QStringLiteral("BarangA"), true}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    FfImportEtiket *w = FfImportEtiket::Load();
    w->LV1()->setRows({{QStringLiteral("1"), QStringLiteral("E1"), QStringLiteral("3 x 1")}});
    w->IMPORT();
    // The refusal is the only text: the right is checked before the confirmation is asked, so no
    // answer is queued.
    QCOMPARE(pesan.texts(), QStringList{QStringLiteral("Anda tidak memiliki hak akses untuk menambah data etiket.")});
    QVERIFY(!w->sedangImport());
    QCOMPARE(jumlah(QStringLiteral("MASTERETIKET")), 0);
}

void TstJendelaImport::itemImportReadsTheSearchIndexAhead()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    // A first search on the empty database, so the index is already in use when the import changes
    // the items. value() throws if the search gives no result at all, which is not the same as
    // finding nothing.
    QVERIFY(IndeksCariBarang::cocok(EnkripsiNamaBarang::Enkripsi(QStringLiteral("satu"))).value().isEmpty());
    FfImport1 *w = FfImport1::Load();
    QList<QStringList> baris;
    for (int i = 1; i <= 1500; ++i)
        baris << QStringList{QString::number(i), QStringLiteral("A%1").arg(i), QStringLiteral("Satu %1").arg(i), "", "", "1", "1",
                             "", "", "", "", "", "", ""};
    w->LV1()->setRows(baris);
    // Made before IMPORT, so the end signal cannot be missed.
    QSignalSpy akhir(w, &JendelaImport::importSelesai);
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    QVERIFY(akhir.wait(20000));
    // The first search after the import takes the index read ahead as the import ended,
    // instead of reading the imported items itself.
    const IndeksCariBarang::Statistik awal = IndeksCariBarang::bacaan();
    const std::optional<QList<qint64>> satu = IndeksCariBarang::cocok(EnkripsiNamaBarang::Enkripsi(QStringLiteral("Satu 150")));
    QVERIFY(satu);
    QCOMPARE(satu->size(), 2); // 150 and 1500
    QCOMPARE(IndeksCariBarang::bacaan().bacaSemua, awal.bacaSemua);
    QCOMPARE(IndeksCariBarang::bacaan().bacaSebagian, awal.bacaSebagian);
}

void TstJendelaImport::progressCaption()
{
    testing::TestDatabase base;
    testing::MessageLog pesan;
    FfImport1 *w = FfImport1::Load();
    w->LV1()->setRows({{"1", "A1", "Satu", "", "", "1", "1", "", "", "", "", "", "", ""},
                       {"2", " B2 ", "Dua", "", "", "1", "1", "", "", "", "", "", "", ""}});
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
    // The row number, two blanks and the code as shown stay in the caption.
    QCOMPARE(w->windowTitle(), QStringLiteral("2   B2 "));
    // Of a code longer than a line shows, what a line shows.
    const QString panjang = QStringLiteral("K") + QString(1 << 20, u'9');
    w->LV1()->setRows({{"1", panjang, "Satu", "", "", "1", "1", "", "", "", "", "", "", ""}});
    pesan.answerNext(Answer::Yes);
    w->IMPORT();
    w->tungguImport();
    QCOMPARE(w->windowTitle(), QStringLiteral("1  ") + platform::shownText(panjang));
    QVERIFY(w->windowTitle().size() < 2 * platform::ShownMost);
    AaMasterBarangImport *m = AaMasterBarangImport::Load();
    m->LV1()->setRows({{"1", "123456789", "Satu", "", "", "1", "1", "", "", "", "", "", "", "", ""}});
    pesan.answerNext(Answer::Yes);
    m->IMPORT();
    m->tungguImport();
    // The item master window shows no row in its caption, even after an import.
    QCOMPARE(m->windowTitle(), QString());
}

void TstJendelaImport::layoutFollowsTheWindowSize()
{
    testing::TestDatabase base;
    AaMasterBarangImport *w = AaMasterBarangImport::Load();
    w->show();
    w->resize(platform::px(15000), platform::px(9000));
    // Taken back from the real size in pixels instead of reusing 15000 and 9000, since converting
    // to whole pixels can lose a few twips.
    const int h = w->height() * platform::TwipsPerPixel;
    const int wd = w->width() * platform::TwipsPerPixel;
    QCOMPARE(w->LV1()->height(), platform::px(h - 3500));
    QCOMPARE(w->LV1()->width(), platform::px(wd - 1100));
    QCOMPARE(w->kontrol("CmdKeluar")->pos(), QPoint(platform::px(wd - 1600), platform::px(h - 1000)));
    QCOMPARE(w->kontrol("CmdProses")->y(), platform::px(h - 1000));
    QCOMPARE(w->kontrol("Txt4")->y(), platform::px(h - 1100));
    QCOMPARE(w->TxtMode()->y(), w->kontrol("CmdKeluar")->y());
    // Too small for the list: it keeps its height, the buttons still move.
    const int tinggi = w->LV1()->height();
    // The list's height would be 3000 - 3500 = -500 twips, so the rule for the list is skipped,
    // while the buttons still go to 1000 above the bottom edge.
    w->resize(platform::px(15000), platform::px(3000));
    QCOMPARE(w->LV1()->height(), tinggi);
    QCOMPARE(w->kontrol("CmdProses")->y(), platform::px(w->height() * platform::TwipsPerPixel - 1000));
}

void TstJendelaImport::backOfficeAndItemListOpenThem()
{
    testing::TestDatabase base;
    FrmBackOffice *bo = FrmBackOffice::Load();
    // Pairs each link name with the window it must open. The order does not matter, but each
    // window may appear only once, since the loop first checks that it is not open yet.
    const QList<std::pair<QString, std::function<bool()>>> link = {
        {QStringLiteral("A1"), [] { return FfImport1::IsLoaded(); }},
        {QStringLiteral("A2"), [] { return FfImportSuplier::IsLoaded(); }},
        {QStringLiteral("A3"), [] { return FfImportPelanggan::IsLoaded(); }},
        {QStringLiteral("A6"), [] { return FfImportSales::IsLoaded(); }},
        {QStringLiteral("A4"), [] { return FfImportDokter::IsLoaded(); }},
        {QStringLiteral("A5"), [] { return FfImportEtiket::IsLoaded(); }},
    };
    for (const auto &[nama, terbuka] : link) {
        // Without this a window already opened by another link would pass as opened by this one.
        QVERIFY(!terbuka());
        bo->KlikLink(nama);
        QVERIFY2(terbuka(), qPrintable(nama));
    }
    // A second click brings the open window forward with what it holds.
    FfImportSuplier::Get()->txtExcelFile()->setText(QStringLiteral("x.xls"));
    bo->KlikLink(QStringLiteral("A2"));
    QCOMPARE(FfImportSuplier::Get()->txtExcelFile()->text(), QStringLiteral("x.xls"));
    // "Keluar" unloads: the next opening starts empty.
    FfImportSuplier::Get()->CmdKeluar_Click();
    // "Keluar" may leave the deletion to a posted event. It is delivered here so that the next
    // click makes a new window and does not meet the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!FfImportSuplier::IsLoaded());
    bo->KlikLink(QStringLiteral("A2"));
    QCOMPARE(FfImportSuplier::Get()->txtExcelFile()->text(), QString());
}

// Makes a QApplication, since the tests use widgets. The class with Q_OBJECT is declared in this
// source file, so its generated moc code has to be included after it.
QTEST_MAIN(TstJendelaImport)
#include "tst_jendelaimport.moc"
