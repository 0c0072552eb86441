/*
 * Lets the operator type or browse to a database file and moves the program over to it. FormLoad
 * unloads the main window and the login, then shows the location known so far. CmdCari_Click
 * changes only the text box; CmdOK_Click puts that text into ModVariableGlobal::LokasiDatabase,
 * tries the connection, opens the login and writes the location to database.ini last. The global
 * has to be set before BukaKoneksi is called, since that call takes no path. CmdKeluar_Click and a
 * close by the window system both end the process.
 */
#include "FrmLokasiDatabase.h"

#include "FrmTungguDatabase.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "Startup.h"
#include "common/Catatan.h"
#include "common/Teks.h"
#include "platform/Forms.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Processes.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "FrmUtama.h"
#include "frmLogin.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <exception>

using platform::Kind;

namespace {
const QString Label2Text = QStringLiteral(
    "Software ini menggunakan file database Access sebagai media penyimpanan datanya. File database bisa "
    "berupa file database Access 2003 ke bawah dengan ekstensi *.mdb atau file database access 2007 ke atas "
    "dengan ekstensi *.accdb. Lokasi database bisa anda tentukan di dalam komputer ini sendiri atau di drive "
    "atau folder di jaringan yang di sharing secara penuh (boleh baca dan modifikasi).");
const QString Label3Text = QStringLiteral(
    "This software uses the Access database file as a data storage medium. Database files can be a file "
    "under the Access 2003 database with the extension *. Mdb database or file access 2007 to the top with "
    "the extension *. Accdb. You can specify the database location within the computer itself or on the "
    "drive or folder on the network in sharing in full (may read and modify).");
// The %1 here and in the next text is filled with the path of database.ini, written with the
// platform's own separators.
const QString PesanIniGagal = QStringLiteral(
    "Lokasi database tidak bisa disimpan ke file %1. Program memakai database ini sekarang, tetapi "
    "saat dibuka lagi lokasi database harus dipilih lagi.");
const QString PesanIniDitolak = QStringLiteral("Lokasi database tidak bisa dibaca dari file %1.");
} // namespace

// The name is created on the first call; the returned reference lets CmdCari_Click read it and
// assign a new one through the same function.
QString &FrmLokasiDatabase::fileDialogName()
{
    static QString name;
    return name;
}

FrmLokasiDatabase::FrmLokasiDatabase() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmLokasiDatabase"));
    setWindowTitle(QStringLiteral("Select Database Location"));
    // Fixed border, no control box: only the two buttons end the window.
    platform::setFrame(this, {.border = platform::Border::Fixed, .controlBox = false, .width = 11200, .height = 3510});

    // jcFrames1 comes first because the later rows name it as their parent. With left 20 and width
    // 11175 it ends at 11195, just inside the window's width of 11200.
    m_ui.build({
        {"jcFrames1", Kind::Frame, QString(), 20, 0, 11175, 3495},
        {"Label1", Kind::Label, QStringLiteral("Database location"), 120, 120, 0, 0, "jcFrames1"},
        {"TxtLokasi", Kind::TextBox, QString(), 120, 360, 9855, 360, "jcFrames1"},
        {"CmdCari", Kind::Button, QStringLiteral("Browse"), 10080, 360, 975, 345, "jcFrames1"},
        {"CmdKeluar", Kind::Button, QStringLiteral("Cancel"), 7200, 960, 1215, 375, "jcFrames1"},
        {"CmdOK", Kind::Button, QStringLiteral("Ok"), 8760, 960, 1215, 375, "jcFrames1"},
        {"Label2", Kind::Label, Label2Text, 120, 1920, 10695, 615, "jcFrames1"},
        {"Line1", Kind::Line, QString(), 120, 2640, 10800, 15, "jcFrames1"},
        {"Label3", Kind::Label, Label3Text, 120, 2760, 10695, 615, "jcFrames1"},
    });
    TxtLokasi = m_ui.get<QLineEdit>("TxtLokasi");
    CmdCari = m_ui.get<QPushButton>("CmdCari");
    CmdOK = m_ui.get<QPushButton>("CmdOK");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    TxtLokasi->setStyleSheet(QStringLiteral("background: white;"));
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        auto *label = m_ui.get<QLabel>(name);
        label->setAttribute(Qt::WA_TranslucentBackground);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address. Label1 alone stays on one line.
        label->setWordWrap(name != std::string_view("Label1"));
    }
    m_ui.get<QLabel>("Label2")->setFont(platform::font(QStringLiteral("Microsoft Sans Serif"), 8.5));
    m_ui.get<QFrame>("Line1")->setStyleSheet(QStringLiteral("color: rgb(128,128,255);"));
    for (QPushButton *b : {CmdCari, CmdOK, CmdKeluar})
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));

    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdCari_Click);
    connect(CmdOK, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdOK_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdKeluar_Click);

    // Without a screen the pointer is null and the window keeps its default position.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On an available area of 1920 by 1040 at the origin, a window of 700 by 200 moves to (959
        // - 349, 519 - 99), that is (610, 420).
        move(area.center() - rect().center());
    }
}

void FrmLokasiDatabase::FormLoad()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, AaaaTheme::palette().PictureTransaksi);
    setPalette(pal);
    setAutoFillBackground(true);

    // The old windows go before a new location is chosen; CmdOK_Click opens a fresh login
    // afterwards.
    ModVariableGlobal::nCegahTutup = 0;
    FrmUtama::Unload();
    frmLogin::Unload();
    const QString iniDitolak = ModKoneksi::BacaLokasiDatabase();
    TxtLokasi->setText(ModVariableGlobal::LokasiDatabase);
    // A database.ini that is not read (a pipe, a device, far too large) is why the window opened:
    // the operator is told so over it, once it is on the screen.
    if (!iniDitolak.isEmpty())
        QTimer::singleShot(0, this, [this, iniDitolak] {
            // The reason is captured by value because the local is gone when the timer fires. With
            // this window as the timer's context, the call is dropped if the window is destroyed
            // first.
            const QString ini = QDir::toNativeSeparators(platform::programFile(QStringLiteral("database.ini")));
            platform::show(this, {PesanIniDitolak.arg(ini) + u'\n' + iniDitolak, QString(), platform::Buttons::Ok,
                                  platform::Icon::Warning});
        });
}

// The result goes into the text box only; the program's location stays as it was until
// CmdOK_Click.
void FrmLokasiDatabase::CmdCari_Click()
{
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Open;
    request.title = QStringLiteral("Lokasi File Database");
    request.directory = platform::programFolder();
    request.fileName = fileDialogName();
    // The file kinds of the older engine, and the database files this program keeps.
    request.filter = platform::qtFilter(
        QStringLiteral("File Database Access 2000-2007  (*.mdb, * accdb)|*.mdb;*.accdb;*.db;*.sqlite"));
    const platform::FileDialogResult result = platform::runFileDialog(request, this);
    // A cancelled dialog reports the file of an earlier browse of this run, or nothing.
    if (result.accepted)
        fileDialogName() = result.fileName;
    TxtLokasi->setText(fileDialogName());
}

// A failed connection is logged and then shown with the reason the exception carries. Other
// exception types pass through to the caller.
void FrmLokasiDatabase::TesKon()
{
    try {
        ModKoneksi::BukaKoneksi();
    } catch (const ModKoneksi::KoneksiGagalError &e) {
        Catatan::gagal("FrmLokasiDatabase", e);
        ModFungsi::KoneksiGagal(this, e.keterangan());
    }
}

void FrmLokasiDatabase::CmdOK_Click()
{
    if (TxtLokasi->text().isEmpty()) {
        platform::plain(this, QStringLiteral("Please select the database location"));
        TxtLokasi->setFocus();
        return;
    }
    // Both attempts below run without a path argument, so the choice has to be in the global by
    // now.
    ModVariableGlobal::LokasiDatabase = Teks::trim(TxtLokasi->text());
    {
        // A chosen file that another copy holds locked is waited for, not reported as failed.
        PenantiDatabase penanti;
        // The enclosing block keeps penanti alive over both attempts and the opening of the login,
        // and destroys it before this window is unloaded.
        TesKon();
        try {
            ModKoneksi::BukaKoneksi();
        } catch (const ModKoneksi::KoneksiGagalError &e) {
            // This attempt writes to the log only; the message box belongs to TesKon.
            Catatan::gagal("FrmLokasiDatabase", e);
        }
        frmLogin::Unload();
        frmLogin::Show();
    }
    FrmLokasiDatabase::Unload();
    // The program works on the chosen file now; the operator learns that the next start will
    // not find it, rather than finding out then.
    if (!ModKoneksi::SimpanLokasiDatabase()) {
        const QString ini = QDir::toNativeSeparators(platform::programFile(QStringLiteral("database.ini")));
        Catatan::gagal("FrmLokasiDatabase", QStringLiteral("cannot write ") + ini);
        platform::warning(this, PesanIniGagal.arg(ini));
    }
}

void FrmLokasiDatabase::CmdKeluar_Click()
{
    FrmLokasiDatabase::Unload();
    platform::endProcess(0);
}

// Qt reports a close from the window system as spontaneous, and one made by a close() call in the
// program as not. The second kind skips endProcess and gets the normal QWidget handling.
void FrmLokasiDatabase::closeEvent(QCloseEvent *event)
{
    // Without a database there is no window to go on in; the program's own closes (after a
    // successful test) come from the program.
    if (event->spontaneous())
        platform::endProcess(0);
    QWidget::closeEvent(event);
}
