// The main window: its ribbon for given rights, the windows its buttons open, the title rules,
// the close guard with the exit confirmation, and the themed look it hands to other windows.
#include "ShellFixture.h"

#include "till/DataUji.h"

#include "platform/Forms.h"
#include "platform/Ribbon.h"
#include "platform/SettingsStore.h"
#include "platform/Twips.h"
#include "shell/ProgramLuar.h"
#include "import/AaMasterBarangImport.h"
#include "kit/Tampilan.h"
#include "kit/Utama.h"
#include "labels/AaBarangBarcode.h"
#include "labels/FrmBarcode2.h"
#include "reports/purchases/EeLaporanBayarHutang.h"
#include "reports/purchases/EeLaporanBayarPiutang.h"
#include "returns/purchases/BbReturBeli.h"
#include "returns/purchases/BbReturBeliTabel.h"
#include "returns/sales/CcReturJual.h"
#include "returns/sales/CcReturJualTabel.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace ModVariableGlobal;

namespace {
// Expected ids of tab "1" in ribbon order. QCOMPARE on string lists is sensitive to order, so a
// button moved on the ribbon must be moved here too.
const QStringList TombolTransaksi = {"pembelian", "penjualan", "hutang", "piutang", "biaya", "kas", "katalog", "laporan"};
// Expected ids of tab "2", in ribbon order. With the eight above these nine make the 17 buttons
// that isiPita counts.
const QStringList TombolMaster = {"barang",     "suplier",    "pelanggan", "sales",     "stokopname",
                                  "backoffice", "kalkulator", "password",  "pengaturan"};

// Opens the main window and returns the live instance. The tests set up the database, strNamaUser
// and stored settings before calling it, because the ribbon and home page are checked as soon as
// it returns.
FrmUtama *bukaUtama()
{
    FrmUtama::Show();
    return FrmUtama::Get();
}

// The widget inside the active sub-window, or null when none is active. It sees the work area
// alone: a window standing on its own, such as the catalogue, never shows up here.
QWidget *depan()
{
    QMdiSubWindow *sub = FrmUtama::Get()->area()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// Clicks a ribbon button by id, the way an operator would, so a button withheld for lack of rights
// fails the test. QVERIFY2 returns from this helper alone; the calling test runs on after the
// recorded failure, which is why callers check the outcome themselves.
void klik(const QString &id)
{
    QToolButton *b = FrmUtama::Get()->pita()->button(id);
    QVERIFY2(b, qPrintable(id));
    b->click();
}
} // namespace

// Qt Test runs the private slots in order of declaration and feeds each one from the _data slot of
// the same name, if there is one. The tests work on process-wide state (strNamaUser, nTheme,
// nCegahTutup, the single window instances), so init and cleanup frame every test and every data
// row.
class TstUtama : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { shelltest::mulai(); }
    // Runs after the test function has returned, so the TestDatabase and the logs local to that
    // test are already destroyed when the remaining windows are closed.
    void cleanup() { shelltest::tutupSemua(); }

    void muat();
    void pitaMenurutHak_data();
    void pitaMenurutHak();
    void pitaTabelRusak();
    void isiPita();
    void tombolMembuka_data();
    void tombolMembuka();
    void jenisMembuka();
    void jenisTanpaUtama();
    void klikDuaKaliMemuatSekali();
    void idLainTidakBerbuat();
    void idTanpaTombol();
    void kalkulator_data();
    void kalkulator();
    void keluarAnakMenutupSubWindow();
    void judul_data();
    void judul();
    void aktivasiMenutupLogin();
    void penjagaTutupTidak_data();
    void penjagaTutupTidak();
    void penjagaTutupYa_data();
    void penjagaTutupYa();
    void yaMenulisPenjualanKeFile();
    void penjagaNol();
    void gantiDatabaseSaatKonfirmasi();
    void tampilanJendela();
};

void TstUtama::muat()
{
    testing::TestDatabase database;
    testing::MessageLog messages;
    nTheme = 5; // the palette's ribbon (theme 2) sets it back
    // The login is loaded before the main window so that there is one for the main window to hide.
    frmLogin::Load();
    FrmUtama *utama = bukaUtama();
    // The load arms the close guard: while this is 1, close() is refused and asks for confirmation
    // (penjagaTutupTidak); at 0 the window unloads directly (penjagaNol).
    QCOMPARE(nCegahTutup, qint16(1));
    QCOMPARE(nTheme, qint16(2));
    QCOMPARE(utama->pita()->Theme(), 2);
    // The skin colour, which list windows take over from the main window; tampilanJendela expects
    // the same value on AaSuplier.
    QCOMPARE(utama->warnaSkin(), QColor(208, 212, 221));
    QVERIFY(!utama->gambarSkin().isNull());
    QVERIFY(utama->windowState().testFlag(Qt::WindowMaximized));
    // The height is given in twips, 1440 to the inch: at 96 dpi 1740 twips are 116 pixels.
    QCOMPARE(utama->pita()->height(), platform::px(1740));
    QVERIFY(!frmLogin::Get()->isVisible()); // hidden by the load, closed by the activation
    QVERIFY(FrmMuka::IsLoaded());
    QCOMPARE(depan(), FrmMuka::Get());
    QVERIFY(FrmUtama::Get()->area()->activeSubWindow()->isMaximized());
    QCOMPARE(utama->windowTitle(), strJudulSoftware); // the home page's title
    QVERIFY(messages.messages.isEmpty());
}

// "hak" holds the rights granted to Kasir1 and "hakNull" the right columns stored as null;
// "barisOperator" says whether that row is written at all and "skema" is handed to TestDatabase.
// The last two columns are the ids expected on each tab, in ribbon order.
void TstUtama::pitaMenurutHak_data()
{
    QTest::addColumn<QString>("operatorMasuk");
    QTest::addColumn<QStringList>("hak");
    QTest::addColumn<QStringList>("hakNull");
    QTest::addColumn<bool>("barisOperator");
    QTest::addColumn<bool>("skema");
    QTest::addColumn<QStringList>("transaksi");
    QTest::addColumn<QStringList>("master");

    const QStringList semua = shelltest::HakPita;
    QTest::newRow("all rights") << "Kasir1" << semua << QStringList() << true << true << TombolTransaksi << TombolMaster;
    QTest::newRow("no right") << "Kasir1" << QStringList() << QStringList() << true << true << QStringList()
                              << QStringList();
    QTest::newRow("only kalkulator") << "Kasir1" << QStringList{"kalkulator"} << QStringList() << true << true
                                     << QStringList() << QStringList{"kalkulator"};
    // Names of rights are not button ids: "psw" yields the button "password" and "Barang" yields
    // "barang". The result follows the ribbon's order, not the order in which the rights are
    // listed.
    QTest::newRow("some") << "Kasir1" << QStringList{"psw", "penjualan", "Barang"} << QStringList() << true << true
                          << QStringList{"penjualan"} << QStringList{"barang", "password"};
    // Kasir1 is stored with every right, but the name signed in is Hantu: an operator without a
    // row gets no button, and no message either.
    QTest::newRow("missing row") << "Hantu" << semua << QStringList() << true << true << QStringList()
                                 << QStringList();
    // "laporan" and "Barang" are in the granted list and in the null list. A null counts as a
    // refusal, so the expected lists are the full ones less these two buttons.
    QStringList tanpaNull = TombolTransaksi;
    tanpaNull.removeAll(QStringLiteral("laporan"));
    QStringList masterTanpaNull = TombolMaster;
    masterTanpaNull.removeAll(QStringLiteral("barang"));
    QTest::newRow("null columns") << "Kasir1" << semua << QStringList{"laporan", "Barang"} << true << true
                                  << tanpaNull << masterTanpaNull;
    // No operator is stored and no name is signed in: the whole ribbon is offered, or nobody could
    // set up the first operator.
    QTest::newRow("first run") << "" << QStringList() << QStringList() << false << true << TombolTransaksi
                               << TombolMaster;
    // The same empty name as in the first run, but the table cannot be read. That must not pass
    // for an empty table, so no button appears.
    QTest::newRow("unnamed operator, unreadable table") << "" << QStringList() << QStringList() << false << false
                                                        << QStringList() << QStringList();
}

void TstUtama::pitaMenurutHak()
{
    QFETCH(QString, operatorMasuk);
    QFETCH(QStringList, hak);
    QFETCH(QStringList, hakNull);
    QFETCH(bool, barisOperator);
    QFETCH(bool, skema);
    QFETCH(QStringList, transaksi);
    QFETCH(QStringList, master);
    testing::TestDatabase database(skema);
    // Skipped for the last two rows, the first run and the unreadable table, where no operator may
    // be stored.
    if (barisOperator)
        shelltest::operatorBaru(QStringLiteral("Kasir1"), QString(), hak, hakNull);
    // Set before the main window opens, since the buttons are chosen for this name.
    strNamaUser = operatorMasuk;
    // Created after the setup, so it collects what opening the main window says.
    testing::MessageLog messages;
    FrmUtama *utama = bukaUtama();
    // Both tabs stay even when the operator's rights leave them empty.
    QCOMPARE(utama->pita()->tabIds(), (QStringList{"1", "2"}));
    QCOMPARE(utama->pita()->buttonIds(QStringLiteral("1")), transaksi);
    QCOMPARE(utama->pita()->buttonIds(QStringLiteral("2")), master);
    QCOMPARE(depan(), FrmMuka::Get()); // the home page in every case
    // Rights refused by what is stored say nothing; rights that cannot be read say so.
    const QString pesanHak = QStringLiteral("Hak akses operator gagal dibaca: tombolnya tidak ditampilkan.");
    // Of the eight rows just the last has skema false and expects the message; a missing row, a
    // refused right and a null column stay silent.
    QCOMPARE(messages.texts(), skema ? QStringList() : QStringList{pesanHak});
}

void TstUtama::pitaTabelRusak()
{
    // A damaged operator table: no button, and the operator is told the file is damaged.
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString(), {QStringLiteral("penjualan")});
    // Damaged after the operator is written, because the insert needs a working table. The right
    // to "penjualan" was therefore granted, and its absence below comes from the damage.
    database.rusakkanTabel(QStringLiteral("MASTERUSER"));
    strNamaUser = QStringLiteral("Kasir1");
    testing::MessageLog messages;
    FrmUtama *utama = bukaUtama();
    QVERIFY(utama->pita()->buttonIds().isEmpty());
    // The first line is the one pitaMenurutHak expects for an unreadable table; the second adds
    // the cause, so both must match to the letter.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Hak akses operator gagal dibaca: tombolnya tidak ditampilkan.\n"
                                                          "Berkas database rusak atau bukan berkas database.")});
}

void TstUtama::isiPita()
{
    // No operator is added here, and the full ribbon is expected.
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    platform::Ribbon *pita = utama->pita();
    QCOMPARE(pita->tabCaption(QStringLiteral("1")), QStringLiteral("TRANSAKSI"));
    QCOMPARE(pita->tabCaption(QStringLiteral("2")), QStringLiteral("  MASTER  "));
    QVERIFY(!pita->categoryHasDialogButton(QStringLiteral("1")));
    // Captions in the order of buttonIds() without a tab, which is not tab by tab: five master
    // buttons, the eight transaction buttons, then the last four master buttons. The padding
    // blanks are part of each caption and are compared too.
    const QStringList caption = {" BARANG ",   "  SUPLIER  ", "PELANGGAN",       "  SALES  ", "STOK OPNAME",
                                 "PEMBELIAN",  "PENJUALAN",   " HUTANG ",        " PIUTANG ", "   BIAYA   ",
                                 "      KAS      ", "KATALOG", "LAPORAN",        "BACKOFFICE", "KALKULATOR",
                                 "PASSWORD",   "PENGATURAN"};
    const QStringList ids = pita->buttonIds();
    // Checked ahead of the loops, so a missing button is reported as a wrong count first.
    QCOMPARE(ids.size(), 17);
    QStringList dilihat;
    for (const QString &id : ids) {
        dilihat << pita->button(id)->text();
        QVERIFY(!pita->button(id)->icon().isNull());
    }
    QCOMPARE(dilihat, caption);
    // Each button keeps its own picture.
    QSet<QByteArray> beda;
    for (const QString &id : ids) {
        const QImage img = pita->button(id)->icon().pixmap(32, 32).toImage();
        // The QByteArray copies the pixels, so the entry outlives img. Buttons with identical
        // pictures fall together in the set: one shared picture would leave 16 entries instead of
        // 17.
        beda.insert(QByteArray(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes()));
    }
    QCOMPARE(beda.size(), 17);
}

// Fifteen of the 17 buttons. "kalkulator" starts a program and "katalog" opens a window outside
// the work area, so each is tested on its own.
void TstUtama::tombolMembuka_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("jendela");
    QTest::newRow("barang") << "barang" << "AaBarang";
    QTest::newRow("suplier") << "suplier" << "AaSuplier";
    QTest::newRow("pelanggan") << "pelanggan" << "AaPelanggan";
    QTest::newRow("sales") << "sales" << "AaSales";
    QTest::newRow("stokopname") << "stokopname" << "DjStokOpname";
    QTest::newRow("pembelian") << "pembelian" << "BbBeli0";
    QTest::newRow("penjualan") << "penjualan" << "CcJual0";
    QTest::newRow("hutang") << "hutang" << "DdHutang";
    QTest::newRow("piutang") << "piutang" << "DdPiutang";
    QTest::newRow("biaya") << "biaya" << "CdBiaya";
    QTest::newRow("kas") << "kas" << "FrmKas";
    QTest::newRow("laporan") << "laporan" << "EeLaporan";
    QTest::newRow("backoffice") << "backoffice" << "FrmBackOffice";
    QTest::newRow("password") << "password" << "FrmPassword";
    QTest::newRow("pengaturan") << "pengaturan" << "FrmPengaturan";
}

void TstUtama::tombolMembuka()
{
    QFETCH(QString, id);
    QFETCH(QString, jendela);
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    klik(id);
    // Guards the dereference in the next check: with no active sub-window depan() is null.
    QVERIFY(depan());
    // Had the click opened nothing, the home page would still be in front and its name would fail
    // here.
    QCOMPARE(depan()->objectName(), jendela);
    QVERIFY(FrmUtama::Get()->area()->activeSubWindow()->isMaximized());
    // A count of 2 also shows that the home page stays loaded behind the new window, not replaced
    // by it.
    QCOMPARE(utama->anak().size(), 2); // the window and the home page behind it
}

namespace {

// How a kind's window stands: a child of the work area, or owned by the main window with the
// main window locked or usable.
enum class Cara { Anak, MilikTerkunci, MilikBebas };

// One row per kind of window. The classes are unrelated apart from being widgets, so each row
// carries plain function pointers to its own Get and Unload, and one loop can handle them all.
struct JenisJendela
{
    Utama::Jenis jenis;
    // The expected objectName, also used as the failure text so that a failing row can be told
    // apart.
    const char *nama;
    Cara cara;
    // Fetches the open instance as a QWidget. The lambdas in the table capture nothing, which is
    // what lets them convert to this pointer type.
    QWidget *(*dapat)();
    bool (*tutup)();
};

// Five kinds are children of the work area, the two return forms lock the main window, and the two
// label windows leave it usable. jenisMembuka checks the third column; jenisTanpaUtama ignores it.
// A new kind is covered by both once it has a row here.
const JenisJendela SemuaJenis[] = {
    {Utama::Jenis::ImportBarang, "AaMasterBarangImport", Cara::Anak, [] { return static_cast<QWidget *>(AaMasterBarangImport::Get()); }, &AaMasterBarangImport::Unload},
    {Utama::Jenis::LembarBarcode, "FrmBarcode2", Cara::MilikBebas, [] { return static_cast<QWidget *>(FrmBarcode2::Get()); }, &FrmBarcode2::Unload},
    {Utama::Jenis::BarcodeBarang, "AaBarangBarcode", Cara::MilikBebas, [] { return static_cast<QWidget *>(AaBarangBarcode::Get()); }, &AaBarangBarcode::Unload},
    {Utama::Jenis::LaporanBayarHutang, "EeLaporanBayarHutang", Cara::Anak, [] { return static_cast<QWidget *>(EeLaporanBayarHutang::Get()); }, &EeLaporanBayarHutang::Unload},
    {Utama::Jenis::LaporanBayarPiutang, "EeLaporanBayarPiutang", Cara::Anak, [] { return static_cast<QWidget *>(EeLaporanBayarPiutang::Get()); }, &EeLaporanBayarPiutang::Unload},
    {Utama::Jenis::ReturJual, "CcReturJual", Cara::MilikTerkunci, [] { return static_cast<QWidget *>(CcReturJual::Get()); }, &CcReturJual::Unload},
    {Utama::Jenis::ReturJualTabel, "CcReturJualTabel", Cara::Anak, [] { return static_cast<QWidget *>(CcReturJualTabel::Get()); }, &CcReturJualTabel::Unload},
    {Utama::Jenis::ReturBeli, "BbReturBeli", Cara::MilikTerkunci, [] { return static_cast<QWidget *>(BbReturBeli::Get()); }, &BbReturBeli::Unload},
    {Utama::Jenis::ReturBeliTabel, "BbReturBeliTabel", Cara::Anak, [] { return static_cast<QWidget *>(BbReturBeliTabel::Get()); }, &BbReturBeliTabel::Unload},
};

} // namespace

void TstUtama::jenisMembuka()
{
    // A window of another subsystem opened by its kind stands as it did when the subsystem
    // opened it itself.
    testing::TestDatabase database;
    testing::MessageLog pesan;
    FrmUtama *utama = bukaUtama();
    // The main window registers itself as the Utama that other subsystems reach, so they can open
    // windows without naming FrmUtama.
    QCOMPARE(Utama::Get(), static_cast<Utama *>(utama));
    QCOMPARE(Utama::jendela(), utama);
    for (const JenisJendela &j : SemuaJenis) {
        Utama::buka(j.jenis);
        QWidget *w = j.dapat();
        QVERIFY2(w && w->isVisible(), j.nama);
        QCOMPARE(w->objectName(), QLatin1String(j.nama));
        if (j.cara == Cara::Anak) {
            QCOMPARE(depan(), w);
            QVERIFY(utama->area()->activeSubWindow()->isMaximized());
        } else {
            // Owned is not the same as parented: the window has no Qt parent, and the tie to the
            // main window is the one platform::ownerOf reports.
            QVERIFY2(w->parentWidget() == nullptr, j.nama);
            QCOMPARE(platform::ownerOf(w), utama);
            // Disabled for the return forms, enabled for the label windows.
            QCOMPARE(utama->isEnabled(), j.cara == Cara::MilikBebas);
        }
        // Closed before the next kind opens; for the return forms this is also what must give the
        // main window back, as the next line checks.
        j.tutup();
        QVERIFY2(utama->isEnabled(), j.nama);
    }
    // The label windows open with the code they are given.
    Utama::buka(Utama::Jenis::LembarBarcode, QStringLiteral("A1"));
    QCOMPARE(FrmBarcode2::Get()->Text1->currentText(), QStringLiteral("A1"));
    FrmBarcode2::Unload();
    QVERIFY2(pesan.messages.isEmpty(), qPrintable(pesan.texts().join(u'\n')));
}

void TstUtama::jenisTanpaUtama()
{
    // Without a main window every kind opens on its own, owned by nothing.
    testing::TestDatabase database;
    testing::MessageLog pesan;
    // The precondition of the test: no main window may be left over from an earlier one.
    QVERIFY(!Utama::Get());
    QVERIFY(!Utama::jendela());
    for (const JenisJendela &j : SemuaJenis) {
        Utama::buka(j.jenis);
        QWidget *w = j.dapat();
        QVERIFY2(w && w->isVisible(), j.nama);
        // Cara plays no part here: kinds that would be children of the work area stand as free
        // windows as well.
        QVERIFY2(!w->parentWidget() && !platform::ownerOf(w), j.nama);
        j.tutup();
    }
    QVERIFY2(pesan.messages.isEmpty(), qPrintable(pesan.texts().join(u'\n')));
}

void TstUtama::klikDuaKaliMemuatSekali()
{
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    klik(QStringLiteral("suplier"));
    // A QPointer turns null when its window is destroyed, so the comparison below cannot be fooled
    // by a new window loaded at the old address.
    QPointer<AaSuplier> pertama = AaSuplier::Get();
    QVERIFY(pertama);
    // Puts the home page in front, so that the second click has something to change.
    FrmUtama::Fokus<FrmMuka>();
    QCOMPARE(depan(), FrmMuka::Get());
    klik(QStringLiteral("suplier"));
    QCOMPARE(AaSuplier::Get(), pertama.data()); // brought to the front, not loaded again
    QCOMPARE(depan(), pertama.data());
    // The home page and the supplier list; a second load would make it three.
    QCOMPARE(utama->area()->subWindowList().size(), 2);

    // The catalogue is a window of its own, shown without an owner.
    klik(QStringLiteral("katalog"));
    QVERIFY(FrmKatalog::IsLoaded());
    QVERIFY(FrmKatalog::Get()->isVisible());
    QVERIFY(FrmKatalog::Get()->isWindow());
    QCOMPARE(platform::ownerOf(FrmKatalog::Get()), nullptr);
    // Still two: the catalogue adds no sub-window.
    QCOMPARE(utama->area()->subWindowList().size(), 2);
    QPointer<FrmKatalog> katalog = FrmKatalog::Get();
    klik(QStringLiteral("katalog"));
    QCOMPARE(FrmKatalog::Get(), katalog.data());
}

void TstUtama::idLainTidakBerbuat()
{
    testing::TestDatabase database;
    // The right is spelled "Barang" and the button id "barang". The first call below passes the
    // right's spelling as the id and must open nothing.
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString(), {QStringLiteral("Barang")});
    strNamaUser = QStringLiteral("Kasir1");
    FrmUtama *utama = bukaUtama();
    // The id is compared exactly; the caption is not used.
    utama->ACPRibbon1_ButtonClick(QStringLiteral("Barang"), QStringLiteral(" BARANG "));
    // The reverse mix-up: the caption given as the id and the valid id given as the caption.
    utama->ACPRibbon1_ButtonClick(QStringLiteral(" BARANG "), QStringLiteral("barang"));
    QVERIFY(!AaBarang::IsLoaded());
    // A right the operator does not hold opens nothing, whoever asks.
    utama->ACPRibbon1_ButtonClick(QStringLiteral("suplier"), QStringLiteral("  SUPLIER  "));
    QVERIFY(!AaSuplier::IsLoaded());
    // The exact id with an empty caption opens the window, which shows that the refusals above
    // came from the id.
    utama->ACPRibbon1_ButtonClick(QStringLiteral("barang"), QString());
    QVERIFY(AaBarang::IsLoaded());
}

// The ids "dokter" and "etiket" have no button; the dispatch opens their lists, for the
// operator who holds the right a button of theirs would need.
void TstUtama::idTanpaTombol()
{
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    for (const char *id : {"dokter", "etiket"})
        QVERIFY(!utama->pita()->hasButton(QLatin1String(id)));
    // No operator is stored in this first half, so neither id is refused.
    utama->ACPRibbon1_ButtonClick(QStringLiteral("dokter"), QString());
    QCOMPARE(depan(), AaDokter::Get());
    QVERIFY(FrmUtama::Get()->area()->activeSubWindow()->isMaximized());
    utama->ACPRibbon1_ButtonClick(QStringLiteral("etiket"), QString());
    QCOMPARE(depan(), AaEtiket::Get());
    utama->ACPRibbon1_ButtonClick(QStringLiteral("Dokter"), QString()); // the id's letter case counts
    QCOMPARE(depan(), AaEtiket::Get());
    // The second half needs a different operator, so the windows are closed and the fixture
    // started again before the main window is opened anew.
    shelltest::tutupSemua();

    shelltest::mulai();
    testing::TestDatabase lagi;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString(), shelltest::HakPita);
    // Sets the two rights by hand, as the text values 'True' and 'False'. The statement has no
    // WHERE clause and relies on Kasir1 being the operator this test has added.
    db::execute(QStringLiteral("UPDATE MASTERUSER SET dokter = 'True', etiket = 'False'"));
    strNamaUser = QStringLiteral("Kasir1");
    utama = bukaUtama();
    // Holding the right does not create a button; it decides whether the dispatch below opens the
    // list.
    QVERIFY(!utama->pita()->hasButton(QStringLiteral("dokter")));
    utama->ACPRibbon1_ButtonClick(QStringLiteral("etiket"), QString());
    QVERIFY(!AaEtiket::IsLoaded());
    utama->ACPRibbon1_ButtonClick(QStringLiteral("dokter"), QString());
    QVERIFY(AaDokter::IsLoaded());
}

void TstUtama::kalkulator_data()
{
    // "setelan" is the stored calculator setting, "dijalankan" the programs expected to be
    // started.
    QTest::addColumn<QString>("setelan");
    QTest::addColumn<QStringList>("dijalankan");
    QTest::newRow("full path") << "/opt/kalkulator/kalk" << QStringList{"/opt/kalkulator/kalk"};
    // A name without a path is not looked up, so nothing is started; the relative path in the next
    // row is refused in the same way.
    QTest::newRow("bare name is not searched for") << "calc.exe" << QStringList();
    QTest::newRow("relative path") << "bin/kalk" << QStringList();
}

void TstUtama::kalkulator()
{
    QFETCH(QString, setelan);
    QFETCH(QStringList, dijalankan);
    testing::TestDatabase database;
    testing::MessageLog messages;
    testing::ProcessLog processes;
    platform::saveSetting(ProgramLuar::Aplikasi, ProgramLuar::BagianKalkulator, ProgramLuar::KunciKalkulator, setelan);
    bukaUtama();
    klik(QStringLiteral("kalkulator"));
    QStringList started;
    for (const QStringList &p : processes.started)
        started << p.first();
    // Each log entry starts with the program, so this compares which programs were started and in
    // what order.
    QCOMPARE(started, dijalankan);
    // A setting that cannot be used is passed over without a message as well.
    QVERIFY(messages.messages.isEmpty());
    // A calculator that does not start is passed over.
    processes.startResult = false;
    klik(QStringLiteral("kalkulator"));
    QVERIFY(messages.messages.isEmpty());
}

void TstUtama::keluarAnakMenutupSubWindow()
{
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    FrmUtama::Fokus<AaSuplier>();
    FrmUtama::Fokus<CcJual0>();
    // The home page, the supplier list and the sale.
    QCOMPARE(utama->area()->subWindowList().size(), 3);
    // "Keluar" of a child goes through its Unload: the sub-window goes with it.
    QVERIFY(CcJual0::Unload());
    QCOMPARE(utama->area()->subWindowList().size(), 2);
    // A closed child must leave the list altogether; a null entry left behind would trip any code
    // that walks the children.
    QVERIFY(!utama->anak().contains(nullptr));
    // Any close of the child does the same, and the window counts as unloaded at once.
    AaSuplier::Get()->close();
    // Checked straight after close(), with no event loop run in between.
    QVERIFY(!AaSuplier::IsLoaded());
    QCOMPARE(utama->area()->subWindowList().size(), 1);
    QCOMPARE(utama->anak(), QList<QWidget *>{FrmMuka::Get()});
    // Focusing again loads a new one.
    FrmUtama::Fokus<AaSuplier>();
    QVERIFY(AaSuplier::IsLoaded());
    QCOMPARE(depan(), AaSuplier::Get());
    QCOMPARE(utama->area()->subWindowList().size(), 2);
}

// The title comes from the stored value if it has at least 5 characters when trimmed, else from
// the first item of judul.ini, else from the product name. With no stored row the current caption
// stays, unless it is empty or "-".
void TstUtama::judul_data()
{
    QTest::addColumn<QVariant>("titleBar"); // invalid: no row
    QTest::addColumn<QString>("namaFile");  // empty: no file
    QTest::addColumn<QByteArray>("isiFile");
    QTest::addColumn<QString>("captionAwal");
    QTest::addColumn<QString>("hasil");

    const QString produk = QStringLiteral("Sadukel 4 POS Solution (KV293)");
    // An invalid QVariant stands for no row at all, while the next one is valid but null: a row
    // whose value is null. The two lead to different results.
    const QVariant tanpaBaris;
    const QVariant nilaiNull(QMetaType::fromType<QString>());
    QTest::newRow("no row keeps the caption") << tanpaBaris << "" << QByteArray() << "Toko Rumah" << "Toko Rumah";
    QTest::newRow("no row, design caption") << tanpaBaris << "" << QByteArray() << "-" << produk;
    // judul.ini is there but not consulted, because there is no row: the result is the product
    // name, not "Toko A".
    QTest::newRow("no row, empty caption") << tanpaBaris << "judul.ini" << QByteArray("Toko A") << "" << produk;
    QTest::newRow("value used as stored") << QVariant("  Toko Maju  ") << "judul.ini" << QByteArray("Lain")
                                          << "-" << "  Toko Maju  ";
    // Trimming is for the measuring alone: " abcde " is 7 characters long and 5 when trimmed, so
    // it passes and is shown with its blanks.
    QTest::newRow("5 characters when trimmed") << QVariant(" abcde ") << "" << QByteArray() << "x" << " abcde ";
    // A value that is too short does not keep the caption: "Toko Rumah" gives way to the product
    // name.
    QTest::newRow("4 characters, no judul.ini") << QVariant("abcd") << "" << QByteArray() << "Toko Rumah" << produk;
    // 10 characters as stored but 4 when trimmed, so the value is refused.
    QTest::newRow("4 characters within blanks") << QVariant("   abcd   ") << "" << QByteArray() << "Toko" << produk;
    // The first item of the first line counts: the comma ends it, and "Bandung" and the second
    // line are dropped.
    QTest::newRow("judul.ini with a comma") << QVariant("abcd") << "judul.ini"
                                            << QByteArray("Toko Sejahtera, Bandung\r\nbaris dua\r\n") << "-"
                                            << "Toko Sejahtera";
    // Quotes protect the comma: the item is "Toko, Jaya", without the quotes and the blanks before
    // them. A null value leads to the file just as a short one does.
    QTest::newRow("null value, quoted item") << nilaiNull << "judul.ini" << QByteArray("  \"Toko, Jaya\" , x\r\n")
                                             << "-" << "Toko, Jaya";
    QTest::newRow("item trimmed") << QVariant("ab") << "judul.ini" << QByteArray("   Toko Baru   ") << "-"
                                  << "Toko Baru";
    QTest::newRow("empty judul.ini") << QVariant("ab") << "judul.ini" << QByteArray() << "Toko" << produk;
    // An item that is empty once trimmed counts as no title, the same as an empty file.
    QTest::newRow("blank judul.ini") << QVariant("ab") << "judul.ini" << QByteArray("   \r\n") << "Toko" << produk;
    // The file must be found on a file system that tells letter cases apart, too.
    QTest::newRow("Judul.ini in other letter case") << QVariant("ab") << "Judul.ini" << QByteArray("Toko Besar")
                                                    << "-" << "Toko Besar";
}

void TstUtama::judul()
{
    QFETCH(QVariant, titleBar);
    QFETCH(QString, namaFile);
    QFETCH(QByteArray, isiFile);
    QFETCH(QString, captionAwal);
    QFETCH(QString, hasil);
    testing::TestDatabase database;
    shelltest::siapkanJudul(database, titleBar, namaFile, isiFile);
    FrmUtama *utama = bukaUtama();
    // Set after opening, since the home page has already put its own title there; the rule is then
    // called directly on the caption under test.
    utama->setWindowTitle(captionAwal);
    utama->MenampilkanTitleBar();
    QCOMPARE(utama->windowTitle(), hasil);
}

void TstUtama::aktivasiMenutupLogin()
{
    testing::TestDatabase database;
    shelltest::operatorBaru(QStringLiteral("Kasir1"), QString());
    shelltest::siapkanJudul(database, QStringLiteral("Toko Maju Jaya"));
    frmLogin::Show();
    // Calls the login's check directly; on success it opens the main window, which the next lines
    // pick up.
    frmLogin::Get()->CekNamaDanPassword();
    FrmUtama *utama = FrmUtama::Get();
    QVERIFY(utama);
    // Overwrites the title, so that the expected one below must come from the activation.
    utama->setWindowTitle(QStringLiteral("-"));
    utama->activateWindow();
    // Activation arrives through the event loop, so it has to be waited for before its effects can
    // be checked.
    QVERIFY(QTest::qWaitForWindowActive(utama));
    QVERIFY(!frmLogin::IsLoaded());
    QCOMPARE(utama->windowTitle(), QStringLiteral("Toko Maju Jaya"));
}

void TstUtama::penjagaTutupTidak_data()
{
    QTest::addColumn<bool>("denganKotakTutup");
    // False answers with the "Tidak" button, true closes the confirmation window itself; both must
    // have the same outcome.
    QTest::newRow("Tidak") << false;
    QTest::newRow("close box") << true;
}

void TstUtama::penjagaTutupTidak()
{
    QFETCH(bool, denganKotakTutup);
    testing::TestDatabase database;
    testing::ProcessLog processes;
    FrmUtama *utama = bukaUtama();
    FrmUtama::Fokus<AaSuplier>();
    FrmUtama::Fokus<EeLaporan>();
    // Becomes null once the old home page is destroyed, so the later "opened anew" check holds
    // even if the new page gets the same address.
    QPointer<FrmMuka> mukaLama = FrmMuka::Get();

    // close() reports refusal because the guard is 1; the decision passes to the confirmation
    // window, which stays open after this call returns.
    QVERIFY(!utama->close());
    QVERIFY(FrmUtama::IsLoaded());
    // The children are closed first, the home page included.
    QVERIFY(!AaSuplier::IsLoaded());
    QVERIFY(!EeLaporan::IsLoaded());
    QVERIFY(!FrmMuka::IsLoaded());
    QVERIFY(utama->anak().isEmpty());
    // The confirmation, owned by the main window, which is disabled.
    QVERIFY(FrmUKeluar::IsLoaded());
    FrmUKeluar *konfirmasi = FrmUKeluar::Get();
    QVERIFY(konfirmasi->isVisible());
    QCOMPARE(platform::ownerOf(konfirmasi), utama);
    QVERIFY(!utama->isEnabled());
    QCOMPARE(konfirmasi->palette().color(QPalette::Window), QColor(230, 230, 230));

    if (denganKotakTutup)
        konfirmasi->close();
    else
        konfirmasi->CmDTidak->click();
    QVERIFY(!FrmUKeluar::IsLoaded());
    // The answer "no" undoes the lock and brings back the home page, but not the supplier list or
    // the report: the operator starts again from the home page.
    QVERIFY(utama->isEnabled());
    QVERIFY(FrmMuka::IsLoaded());
    QVERIFY(FrmMuka::Get() != mukaLama.data()); // opened anew
    QCOMPARE(depan(), FrmMuka::Get());
    QCOMPARE(utama->anak(), QList<QWidget *>{FrmMuka::Get()});
    QVERIFY(!processes.ended);
    // The backup helpers belong to a confirmed exit, so none may have been started here.
    QVERIFY(processes.started.isEmpty());
}

void TstUtama::penjagaTutupYa_data()
{
    QTest::addColumn<QStringList>("setelan"); // the values of AutoBackupD..H
    QTest::addColumn<QStringList>("dijalankan");
    QTest::newRow("none configured") << QStringList{"", "", "", "", ""} << QStringList();
    // The bare name is skipped, as with the calculator, and does not stop the ones after it: D and
    // F start, in that order.
    QTest::newRow("some, a bare name left out")
        << QStringList{"/opt/backup/AutoBackupD.exe", "AutoBackupE.exe", "/opt/backup/AutoBackupF.exe", "", ""}
        << QStringList{"/opt/backup/AutoBackupD.exe", "/opt/backup/AutoBackupF.exe"};
    QTest::newRow("all five in order") << QStringList{"/b/D", "/b/E", "/b/F", "/b/G", "/b/H"}
                                       << QStringList{"/b/D", "/b/E", "/b/F", "/b/G", "/b/H"};
}

void TstUtama::penjagaTutupYa()
{
    QFETCH(QStringList, setelan);
    QFETCH(QStringList, dijalankan);
    testing::TestDatabase database;
    testing::MessageLog messages;
    testing::ProcessLog processes;
    processes.startResult = false; // none of them exists: the process still ends
    // setelan.at(i) is read for each of these keys, so every data row must give a value for each
    // key, empty ones included.
    const QStringList kunci = ProgramLuar::KunciAutoBackup();
    for (int i = 0; i < kunci.size(); ++i)
        platform::saveSetting(ProgramLuar::Aplikasi, ProgramLuar::BagianAutoBackup, kunci.at(i), setelan.at(i));
    FrmUtama *utama = bukaUtama();
    QVERIFY(!utama->close());
    // Under test the end of the process is thrown as ProcessEnded, which lets the test go on and
    // look at what was done before the exit.
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, FrmUKeluar::Get()->CmdYa->click());
    QVERIFY(processes.ended);
    QStringList started;
    for (const QStringList &p : processes.started) {
        QCOMPARE(p.size(), 1); // no arguments
        started << p.first();
    }
    QCOMPARE(started, dijalankan);
    QVERIFY(messages.messages.isEmpty());
    // The exit does not give the main window back, in contrast to the answer "Tidak".
    QVERIFY(!utama->isEnabled());
}

namespace {
// The sale rows a database file holds on its own, read from a copy made without its -wal file:
// the number of PenjualanGlobal rows with that number (-1 when the table cannot be read).
int penjualanDalamSalinan(const QString &salinan, const QString &faktur)
{
    int n = -1;
    {
        // The inner block matters: the query and the database handle must be gone before
        // removeDatabase, or Qt warns that the connection is still in use.
        QSqlDatabase db = ModKoneksi::bukaKoneksiTerpisah(salinan, QStringLiteral("salinan"));
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT count(*) FROM PenjualanGlobal WHERE Faktur = ?"));
        q.addBindValue(faktur);
        // A failed prepare or exec leaves n at -1, so a file without the table can be told from
        // one with the table but without the sale, which gives 0.
        if (q.exec() && q.next())
            n = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("salinan"));
    return n;
}

// QFile::copy does not overwrite, so the old copy goes first. Its -wal and -shm files go too:
// SQLite would otherwise pair a leftover log with the new copy, and the count would not be that of
// the file alone. Returns false when the copy fails.
bool salinSaja(const QString &dari, const QString &ke)
{
    QFile::remove(ke);
    QFile::remove(ke + QStringLiteral("-wal"));
    QFile::remove(ke + QStringLiteral("-shm"));
    return QFile::copy(dari, ke);
}
} // namespace

void TstUtama::yaMenulisPenjualanKeFile()
{
    // A backup helper that copies the database file alone must find the last sale in it.
    testing::TestDatabase database;
    testing::ProcessLog processes;
    FrmUtama *utama = bukaUtama();
    uji::tambahOperator(QStringLiteral("kasir"), {QStringLiteral("penjualanA")});
    strNamaUser = QStringLiteral("kasir");
    uji::tambahBarang(QStringLiteral("ABC"), QStringLiteral("Sabun Mandi"), 1000, 1500, 10);
    const QString faktur =
        PenjualanKasir::simpan(uji::jual({QStringLiteral("ABC")}, QStringLiteral("TUNAI"), QStringLiteral("2000"))).faktur;
    const QString salinan = database.file(QStringLiteral("salinan.db"));
    // Until the exit the sale is only in the write-ahead log.
    QVERIFY(salinSaja(database.databasePath(), salinan));
    // Either 0 or -1 is right: the row alone may be in the log, or the table as well. This proves
    // that the 1 expected later comes from the exit.
    QVERIFY(penjualanDalamSalinan(salinan, faktur) <= 0);

    platform::saveSetting(ProgramLuar::Aplikasi, ProgramLuar::BagianAutoBackup, QStringLiteral("AutoBackupD"),
                          QStringLiteral("/opt/backup/AutoBackupD"));
    // A value the count can never return: -2 at the end means that the helper was not started or
    // the copy failed, -1 that the table could not be read, 0 that the sale was missing.
    int saatHelper = -2;
    // The copy is made inside the start call itself. A check after the exit could not tell a log
    // written back before the helper started from one written back too late.
    platform::setProgramStarter([&](const QString &, const QStringList &) {
        // What the helper would copy, at the moment it is started.
        if (salinSaja(database.databasePath(), salinan))
            saatHelper = penjualanDalamSalinan(salinan, faktur);
        return true;
    });
    QVERIFY(!utama->close());
    QVERIFY_THROWS_EXCEPTION(platform::ProcessEnded, FrmUKeluar::Get()->CmdYa->click());
    QCOMPARE(saatHelper, 1);
    // QFileInfo gives size 0 for a missing file too, so the check passes whether the log was
    // truncated or removed.
    QCOMPARE(QFileInfo(database.databasePath() + QStringLiteral("-wal")).size(), 0); // the log is emptied
}

void TstUtama::penjagaNol()
{
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    FrmUtama::Fokus<AaSuplier>();
    // Must come after the opening, because the load sets the guard to 1.
    nCegahTutup = 0;
    QVERIFY(FrmUtama::Unload());
    QVERIFY(!FrmUtama::IsLoaded());
    // With the guard down there is no question, yet the children are still closed along with the
    // main window.
    QVERIFY(!FrmUKeluar::IsLoaded());
    QVERIFY(!AaSuplier::IsLoaded());
    QVERIFY(!FrmMuka::IsLoaded());
    Q_UNUSED(utama);
}

void TstUtama::gantiDatabaseSaatKonfirmasi()
{
    // The database-location window closes the main window while the confirmation is open:
    // the confirmation goes too and gives nothing back.
    testing::TestDatabase database;
    FrmUtama *utama = bukaUtama();
    // Leaves the confirmation open, with the children already closed.
    QVERIFY(!utama->close());
    QVERIFY(FrmUKeluar::IsLoaded());
    nCegahTutup = 0;
    QVERIFY(FrmUtama::Unload());
    QVERIFY(!FrmUKeluar::IsLoaded());
    // Unlike the answer "Tidak", the confirmation must not reopen the home page, as its main
    // window is going away.
    QVERIFY(!FrmMuka::IsLoaded());
    QVERIFY(!FrmUtama::IsLoaded());
}

void TstUtama::tampilanJendela()
{
    QWidget isian;
    QWidget daftarSendiri;
    // Before any main window a list window keeps the palette colour alone.
    Tampilan::terapkan(&daftarSendiri, Tampilan::Jenis::Daftar);
    QCOMPARE(daftarSendiri.palette().color(QPalette::Window), QColor(180, 180, 180));
    // The picture comes from the main window, so there is none yet.
    QVERIFY(Tampilan::gambar(&daftarSendiri).isNull());

    testing::TestDatabase database;
    bukaUtama();
    FrmUtama::Fokus<AaSuplier>();
    Tampilan::terapkan(AaSuplier::Get(), Tampilan::Jenis::Daftar);
    // The same kind as daftarSendiri above, now with a main window: the skin's colour replaces the
    // palette's 180, and the picture comes with it.
    QCOMPARE(AaSuplier::Get()->palette().color(QPalette::Window), QColor(208, 212, 221));
    QVERIFY(!Tampilan::gambar(AaSuplier::Get()).isNull());
    Tampilan::terapkan(&isian, Tampilan::Jenis::Isian);
    // Entry windows keep the palette colour and get no picture even while a main window is open.
    QCOMPARE(isian.palette().color(QPalette::Window), QColor(200, 200, 200));
    QVERIFY(Tampilan::gambar(&isian).isNull());
    QWidget kelompok;
    Tampilan::terapkan(&kelompok, Tampilan::Jenis::Registrasi);
    QCOMPARE(kelompok.palette().color(QPalette::Window), QColor(220, 220, 220));

    // Other theme numbers take the palette's last column.
    for (qint16 tema : {qint16(1), qint16(7), qint16(-1)}) {
        // Changing the number has no effect on the colours by itself; the Load that follows picks
        // the palette's column for it.
        nTheme = tema;
        AaaaTheme::Load();
        // Tampilan::warna gives the palette's colour, not the skin's, even though the main window
        // is still open.
        QCOMPARE(Tampilan::warna(Tampilan::Jenis::Daftar), QColor(140, 170, 210));
        QCOMPARE(Tampilan::warna(Tampilan::Jenis::Isian), QColor(200, 226, 255));
        QCOMPARE(Tampilan::warna(Tampilan::Jenis::Konfirmasi), QColor(200, 226, 255));
    }
    // Theme 0 has a column of its own and does not fall into the last one as 1, 7 and -1 do.
    nTheme = 0;
    AaaaTheme::Load();
    QCOMPARE(Tampilan::warna(Tampilan::Jenis::Daftar), QColor(130, 130, 130));
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp file and not in a header.
QTEST_MAIN(TstUtama)
#include "tst_utama.moc"
