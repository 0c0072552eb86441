// The back office: its table exports hand over a real workbook of the whole table, an export no
// spreadsheet program opens says where it was written and one that wrote nothing says it failed,
// and the home-page picture is replaced only by a complete copy.
#include "db/ModVariableGlobal.h"
#include "db/SkemaDefinisi.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/Twips.h"
#include "labels/FrmBarcode.h"
#include "labels/FrmBarcode2.h"
#include "shell/FrmBackOffice.h"
#include "shell/FrmMuka.h"
#include "shell/FrmUtama.h"
#include "support/BerkasLuar.h"
#include "support/TestSupport.h"
#include "support/Xlsx.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {

void tutup()
{
    FrmBackOffice::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The spreadsheet reference of a column of a table ("A", "B", ...; the tables exported here
// have fewer than 27 columns before the ones tested).
QString kolom(const char *tabel, const char *nama)
{
    const Skema::Tabel *t = Skema::cari(QLatin1String(tabel));
    for (int i = 0; i < int(t->kolom.size()); ++i)
        if (qstricmp(t->kolom[i].nama, nama) == 0)
            return QString(QChar(u'A' + i));
    return QString();
}

QString berkasDibuka(const testing::ProcessLog &proses, int ke)
{
    return proses.started.value(ke).value(1);
}

} // namespace

class TstFrmBackOffice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { testing::resetGlobals(); }
    void cleanup() { tutup(); }

    void exportLinksCoverTheNineTables();
    void exportHandsOverWholeTable();
    void exportOutcomeTold_data();
    void exportOutcomeTold();
    void unreadableTableNotExported();
    void wallpaperCopiedOnlyWhenChosen();
    void wallpaperNeedsTheRight();
    void wallpaperOnlyAPlainFileOfAPicturesSize_data() { testing::barisBerkasLuar(); }
    void wallpaperOnlyAPlainFileOfAPicturesSize();
    void wallpaperNotTheDatabaseFile_data();
    void wallpaperNotTheDatabaseFile();
    void linkHoverColours();
    void barcodeButtons();
};

void TstFrmBackOffice::exportLinksCoverTheNineTables()
{
    QStringList tabel;
    for (const QString &link : FrmBackOffice::namaLink())
        if (!FrmBackOffice::tabelEksport(link).isEmpty())
            tabel << FrmBackOffice::tabelEksport(link);
    QCOMPARE(tabel, (QStringList{"MASTERSUPLIER", "MASTERPELANGGAN", "PembelianGlobal", "PembelianDetail",
                                 "PenjualanGlobal", "PenjualanDetail", "Kas", "Hutang", "Piutang"}));
    QVERIFY(FrmBackOffice::tabelEksport(QStringLiteral("A1")).isEmpty());
}

void TstFrmBackOffice::exportHandsOverWholeTable()
{
    testing::TestDatabase base;
    testing::ProcessLog proses;
    testing::MessageLog messages;
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("KAS-1")},
                                       {QStringLiteral("Tanggal"), QDate(2026, 1, 5)},
                                       {QStringLiteral("Pemasukan"), QStringLiteral("1500")},
                                       {QStringLiteral("Keterangan"), QStringLiteral("=SUM(A1:A9)")}});
    posting::tambah(QStringLiteral("Kas"), {{QStringLiteral("Faktur"), QStringLiteral("0007")},
                                       {QStringLiteral("Pengeluaran"), QStringLiteral("250.5")}});
    FrmBackOffice *w = FrmBackOffice::Load();
    w->KlikLink(QStringLiteral("A15"));
    w->KlikLink(QStringLiteral("A15"));
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(proses.started.size(), 2);
    QVERIFY(berkasDibuka(proses, 0) != berkasDibuka(proses, 1)); // two separate workbooks

    const testing::XlsxSheet s = testing::readFirstSheet(berkasDibuka(proses, 0));
    QVERIFY(s.ok);
    QCOMPARE(s.sheetNames, QStringList{QStringLiteral("Sheet1")});
    QCOMPARE(s.cell(QStringLiteral("A1")).value, QStringLiteral("KAS-1")); // no heading row
    QCOMPARE(s.cell(QStringLiteral("A2")).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(QStringLiteral("A2")).value, QStringLiteral("0007"));
    const QString masuk = kolom("Kas", "Pemasukan") + QStringLiteral("1");
    QCOMPARE(s.cell(masuk).kind, testing::XlsxCell::Text);
    QCOMPARE(s.cell(masuk).value, QStringLiteral("1500"));
    const QString keluar = kolom("Kas", "Pengeluaran") + QStringLiteral("2");
    QCOMPARE(s.cell(keluar).value, QStringLiteral("250.5"));
    const QString ket = kolom("Kas", "Keterangan") + QStringLiteral("1");
    QCOMPARE(s.cell(ket).kind, testing::XlsxCell::Text); // never a formula
    QCOMPARE(s.cell(ket).value, QStringLiteral("=SUM(A1:A9)"));
    QCOMPARE(s.cell(kolom("Kas", "Tanggal") + QStringLiteral("1")).kind, testing::XlsxCell::Number); // a date
    QVERIFY(!s.cells.contains(QStringLiteral("A3")));
    for (int i = 0; i < 2; ++i)
        QFile::remove(berkasDibuka(proses, i));

    // An empty table still gives a workbook.
    w->KlikLink(QStringLiteral("A20"));
    QCOMPARE(proses.started.size(), 3);
    QVERIFY(testing::readFirstSheet(berkasDibuka(proses, 2)).cells.isEmpty());
    QFile::remove(berkasDibuka(proses, 2));
}

void TstFrmBackOffice::exportOutcomeTold_data()
{
    QTest::addColumn<bool>("dibuka");   // a spreadsheet program opens the workbook
    QTest::addColumn<bool>("tertulis"); // the export folder can be written
    QTest::newRow("opened") << true << true;
    QTest::newRow("written, no spreadsheet program") << false << true;
    QTest::newRow("nothing written") << true << false;
}

void TstFrmBackOffice::exportOutcomeTold()
{
    QFETCH(bool, dibuka);
    QFETCH(bool, tertulis);
    testing::TestDatabase base;
    testing::ProcessLog proses;
    testing::MessageLog messages;
    proses.startResult = dibuka;
    std::optional<testing::NoExportFolder> tanpaFolder;
    if (!tertulis)
        tanpaFolder.emplace();
    FrmBackOffice::Load()->KlikLink(QStringLiteral("A12"));
    const QString berkas = berkasDibuka(proses, 0);
    if (dibuka && tertulis) {
        // The workbook in front of the operator is the answer.
        QVERIFY(messages.messages.isEmpty());
    } else if (tertulis) {
        // It was written: where, and why it did not open; no word of failure.
        QVERIFY(QFile::exists(berkas));
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().icon, platform::Icon::Information);
        const QFileInfo f(berkas);
        QVERIFY2(messages.last().text.contains(f.absolutePath() + u'\n'), qPrintable(messages.last().text));
        QVERIFY(messages.last().text.contains(f.fileName()));
        QVERIFY(messages.last().text.contains(QStringLiteral("Tidak ditemukan program lembar kerja")));
        QVERIFY(!messages.last().text.contains(QStringLiteral("gagal")));
    } else {
        QVERIFY(proses.started.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.last().icon, platform::Icon::Warning);
        QCOMPARE(messages.last().text, QStringLiteral("Eksport data MASTERSUPLIER ke Excel gagal dilaksanakan.\n"
                                                      "Folder untuk lembar kerja tidak dapat dibuat di folder pengguna."));
    }
    if (!berkas.isEmpty())
        QFile::remove(berkas);
}

void TstFrmBackOffice::unreadableTableNotExported()
{
    // A table that cannot be read is told, with why, and hands over no empty workbook.
    testing::TestDatabase base;
    testing::ProcessLog proses;
    testing::MessageLog messages;
    base.rusakkanTabel(QStringLiteral("MASTERSUPLIER"));
    FrmBackOffice::Load()->KlikLink(QStringLiteral("A12"));
    QVERIFY(proses.started.isEmpty());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().icon, platform::Icon::Warning);
    QCOMPARE(messages.last().text, QStringLiteral("Eksport data MASTERSUPLIER ke Excel gagal dilaksanakan.\n"
                                                  "Berkas database rusak atau bukan berkas database."));
}

void TstFrmBackOffice::wallpaperCopiedOnlyWhenChosen()
{
    testing::TestDatabase base;
    testing::FileDialogLog dialogs;
    testing::MessageLog messages;
    FrmBackOffice *w = FrmBackOffice::Load();

    // Cancelled: nothing happens, nothing is said.
    w->CmdWallpaper->click();
    QCOMPARE(dialogs.requests.size(), 1);
    QCOMPARE(dialogs.requests.first().kind, platform::FileDialogRequest::Open);
    QVERIFY(dialogs.requests.first().filter.contains(QStringLiteral("*.jpg")));
    QVERIFY(!QFile::exists(base.file(QStringLiteral("wallpaper.jpg"))));

    base.writeFile(QStringLiteral("pantai.jpg"), QByteArray("first picture"));
    dialogs.results << platform::FileDialogResult{true, base.file(QStringLiteral("pantai.jpg"))};
    w->FungsiRubahWallpaper();
    QCOMPARE(base.readFile(QStringLiteral("wallpaper.jpg")), QByteArray("first picture"));

    // Another file type is copied all the same, replacing the earlier picture.
    base.writeFile(QStringLiteral("gunung.png"), QByteArray("second"));
    dialogs.results << platform::FileDialogResult{true, base.file(QStringLiteral("gunung.png"))};
    w->FungsiRubahWallpaper();
    QCOMPARE(base.readFile(QStringLiteral("wallpaper.jpg")), QByteArray("second"));

    // A file that cannot be read leaves the earlier picture whole.
    dialogs.results << platform::FileDialogResult{true, base.file(QStringLiteral("hilang.jpg"))};
    w->FungsiRubahWallpaper();
    QCOMPARE(base.readFile(QStringLiteral("wallpaper.jpg")), QByteArray("second"));
    QVERIFY(messages.messages.isEmpty());
}

void TstFrmBackOffice::wallpaperNeedsTheRight()
{
    testing::TestDatabase base;
    testing::FileDialogLog dialogs;
    testing::MessageLog messages;
    posting::tambah(QStringLiteral("MASTERUSER"),
               {{QStringLiteral("Nama"), QStringLiteral("kasir")}, {QStringLiteral("backoffice"), QStringLiteral("False")}});
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    base.writeFile(QStringLiteral("pantai.jpg"), QByteArray("picture"));
    dialogs.results << platform::FileDialogResult{true, base.file(QStringLiteral("pantai.jpg"))};
    FrmBackOffice::Load()->FungsiRubahWallpaper();
    QVERIFY(dialogs.requests.isEmpty());
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(!QFile::exists(base.file(QStringLiteral("wallpaper.jpg"))));
}

void TstFrmBackOffice::wallpaperOnlyAPlainFileOfAPicturesSize()
{
    // A name typed into the dialog may be a pipe (read, it would hold the window up for ever),
    // a device (read until memory runs out), a folder or a huge file: none is read, the earlier
    // picture stays whole and nothing is said.
    QFETCH(testing::BerkasLuar, jenis);
    testing::TestDatabase base;
    testing::FileDialogLog dialogs;
    testing::MessageLog messages;
    base.writeFile(QStringLiteral("wallpaper.jpg"), QByteArray("earlier"));
    const QString pilihan = base.file(QStringLiteral("pilihan.jpg"));
    QVERIFY(testing::buatBerkasLuar(jenis, pilihan, QByteArray("picture"), FrmMuka::BatasWallpaper));
    dialogs.results << platform::FileDialogResult{true, pilihan};
    FrmBackOffice::Load()->FungsiRubahWallpaper();
    QCOMPARE(base.readFile(QStringLiteral("wallpaper.jpg")),
             jenis == testing::BerkasLuar::Baik ? QByteArray("picture") : QByteArray("earlier"));
    QVERIFY(messages.messages.isEmpty());
}

void TstFrmBackOffice::wallpaperNotTheDatabaseFile_data()
{
    QTest::addColumn<QString>("pilihan");
    QTest::newRow("the database file") << "toko.db";
    QTest::newRow("another name for it") << "sub/../toko.db";
    QTest::newRow("its log") << "toko.db-wal";
    QTest::newRow("its shared memory") << "toko.db-shm";
}

void TstFrmBackOffice::wallpaperNotTheDatabaseFile()
{
    // The database file is opened by SQLite alone: read as a picture and closed, it would lose
    // the lock that keeps another copy from folding in and deleting its log meanwhile.
    QFETCH(QString, pilihan);
    testing::TestDatabase base;
    QDir().mkdir(base.file(QStringLiteral("sub")));
    db::execute(QStringLiteral("INSERT INTO Kategori (Kategori) VALUES ('Obat')"));
    const qint64 pid = QCoreApplication::applicationPid();
    QVERIFY(testing::kunciProses(pid, base.databasePath()) >= 1 && testing::kunciProses(pid, base.databasePath() + QStringLiteral("-shm")) >= 1);
    testing::FileDialogLog dialogs;
    testing::MessageLog messages;
    dialogs.results << platform::FileDialogResult{true, base.file(pilihan)};
    FrmBackOffice::Load()->FungsiRubahWallpaper();
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("File database tidak bisa dipakai sebagai wallpaper."));
    QVERIFY(!QFile::exists(base.file(QStringLiteral("wallpaper.jpg"))));
    // Both counts move with the locks a statement of another thread of the process (a read
    // ahead, a check) holds for a moment; the lasting lock on each must still be there.
    QVERIFY(testing::kunciProses(pid, base.databasePath()) >= 1);
    QVERIFY(testing::kunciProses(pid, base.databasePath() + QStringLiteral("-shm")) >= 1);
}

void TstFrmBackOffice::linkHoverColours()
{
    testing::TestDatabase base;
    FrmBackOffice *w = FrmBackOffice::Load();
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto warna = [](QLabel *l) { return l->palette().color(QPalette::WindowText); };
    QLabel *a1 = w->link(QStringLiteral("A1"));
    QLabel *a12 = w->link(QStringLiteral("A12"));
    QTest::mouseMove(a1, QPoint(5, 5));
    QTRY_COMPARE(warna(a1), QColor(255, 0, 0));
    // Onto its group's background: the link stays red.
    QWidget *frame1 = a1->parentWidget();
    QTest::mouseMove(frame1, QPoint(3, (a1->y() + platform::px(555)) / 2)); // between title strip and A1
    QTest::qWait(20);
    QCOMPARE(warna(a1), QColor(255, 0, 0));
    // Another link turns red in its place.
    QTest::mouseMove(a12, QPoint(5, 5));
    QTRY_COMPARE(warna(a12), QColor(255, 0, 0));
    QCOMPARE(warna(a1), QColor(0, 0, 255));
    // The window's own background turns every link blue.
    QTest::mouseMove(w, QPoint(w->width() - 5, w->height() / 2));
    QTRY_COMPARE(warna(a12), QColor(0, 0, 255));
}

void TstFrmBackOffice::barcodeButtons()
{
    testing::TestDatabase base;
    FrmUtama *utama = FrmUtama::Load();
    utama->show();
    FrmBackOffice *w = FrmUtama::Fokus<FrmBackOffice>();

    // "Many": the label sheet owned by the main window; the main window and the back office stay
    // usable, and nothing is preset.
    w->CmdBarcode->click();
    FrmBarcode2 *lembar = FrmBarcode2::Get();
    QVERIFY(lembar && lembar->isVisible());
    QCOMPARE(platform::ownerOf(lembar), utama);
    QVERIFY(utama->isEnabled());
    QVERIFY(w->isEnabled());
    QVERIFY(lembar->Text1->currentText().isEmpty());

    // "One": the single-label window inside the main window; a second click brings it forward.
    w->CmdBarcode2->click();
    FrmBarcode *satu = FrmBarcode::Get();
    QVERIFY(satu);
    QVERIFY(utama->anak().contains(satu));
    QCOMPARE(utama->anak().first(), satu);
    FrmUtama::Fokus<FrmBackOffice>();
    w->CmdBarcode2->click();
    QCOMPARE(FrmBarcode::Get(), satu);
    QCOMPARE(utama->anak().first(), satu);

    FrmBarcode2::Unload();
    FrmBarcode::Unload();
    ModVariableGlobal::nCegahTutup = 0;
    delete utama;
    FrmUtama::Forget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TstFrmBackOffice)
#include "tst_frmbackoffice.moc"
