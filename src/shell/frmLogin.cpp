#include "frmLogin.h"

#include "kit/PesanGagal.h"
#include "db/Sql.h"

#include "common/Langkah.h"

#include "FrmLokasiDatabase.h"
#include "FrmUtama.h"
#include "PemeriksaanBerkas.h"
#include "common/Catatan.h"
#include "core/Login.h"
#include "kit/Tampilan.h"
#include "CekRegionalSetting.h"
#include "common/RegionalSetting.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Tabel.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Processes.h"
#include "platform/Ribbon.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <exception>

using platform::Kind;

namespace {

const QString PesanNamaKosong = QStringLiteral("        Isikan Username Anda         ");
const QString PesanDitolak = QStringLiteral("         Kombinasi Nama dan Password Salah        ");
const QString PesanTakTerbaca = QStringLiteral(
    "Data operator tidak bisa dibaca dari database. Periksa file database dan lokasinya, lalu coba lagi.");

void warnaTombol(QPushButton *b, const QColor &warna)
{
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, warna);
    b->setPalette(pal);
}

} // namespace

frmLogin::frmLogin() : m_ui(this)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login User"));
    // No border, no title bar: only its two buttons end it.
    platform::setFrame(this, {.border = platform::Border::None, .width = 6870, .height = 2690});
    // The design look, until the skin replaces it when the window loads.
    Tampilan::warnai(this, QColor(192, 255, 192));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmLogin::bangunKontrol()
{
    if (CmdLogin)
        return;
    m_ui.build({
        {"Frame1", Kind::Panel, QString(), 120, 120, 6615, 2415},
        {"Picture1", Kind::Panel, QString(), 120, 120, 6405, 2175, "Frame1"},
        {"Picture2", Kind::Panel, QString(), 0, 240, 6375, 1335, "Picture1"},
        {"Label2", Kind::Label, QStringLiteral("User Name"), 480, 240, 1335, 375, "Picture2"},
        {"TxtNama", Kind::ComboBox, QString(), 1920, 120, 2775, 420, "Picture2"},
        {"Label3", Kind::Label, QStringLiteral("Password"), 480, 720, 1215, 375, "Picture2"},
        {"TxtPassword", Kind::TextBox, QString(), 1920, 720, 2775, 400, "Picture2"},
        {"CmdLogin", Kind::Button, QStringLiteral("Login"), 1920, 1680, 1215, 375, "Picture1"},
        {"CmdBatal", Kind::Button, QStringLiteral("Batal"), 3360, 1680, 1215, 375, "Picture1"},
    });
    Frame1 = m_ui.widget("Frame1");
    Picture1 = m_ui.widget("Picture1");
    Picture2 = m_ui.widget("Picture2");
    TxtNama = m_ui.get<QComboBox>("TxtNama");
    TxtPassword = m_ui.get<QLineEdit>("TxtPassword");
    CmdLogin = m_ui.get<QPushButton>("CmdLogin");
    CmdBatal = m_ui.get<QPushButton>("CmdBatal");

    // The design look; the skin replaces every colour but the band of Frame1 (kulitKontrol).
    Tampilan::warnai(Frame1, QColor(255, 128, 0));
    Tampilan::warnai(Picture1, QColor(0, 192, 0));
    Tampilan::warnai(Picture2, QColor(192, 255, 192));
    for (const char *name : {"Label2", "Label3"}) {
        auto *label = m_ui.get<QLabel>(name);
        label->setWordWrap(false);
        label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, true));
        label->setStyleSheet(QStringLiteral("color: rgb(0,0,128); background: transparent;"));
    }
    TxtNama->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    TxtPassword->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13));
    platform::setPasswordBox(TxtPassword);
    for (QWidget *box : {static_cast<QWidget *>(TxtNama), static_cast<QWidget *>(TxtPassword)}) {
        QPalette pal = box->palette();
        pal.setColor(QPalette::Base, Qt::white);
        box->setPalette(pal);
    }
    for (QPushButton *b : {CmdLogin, CmdBatal}) {
        b->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        warnaTombol(b, QColor(128, 255, 128));
        b->setAutoDefault(false);
    }

    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CekNamaDanPassword);
    connect(CmdBatal, &QPushButton::clicked, this, &frmLogin::CmdBatal_Click);
    connect(TxtPassword, &QLineEdit::returnPressed, this, &frmLogin::CekNamaDanPassword);
    // A name picked from the list (mouse or arrow keys) needs only its password.
    connect(TxtNama, &QComboBox::activated, this, [this] { TxtPassword->setFocus(); });
    kulitKontrol();
}

void frmLogin::FormLoad()
{
    // Each step under its own trap: a failing step never stops the next. The schema pass runs
    // before the operator list, so the list is read from a table that exists; then the item
    // search index is read ahead (and the blocks the file lacks written) in the background, so
    // that no first search waits for it; it starts once the first window is painted, which a
    // large read running beside the start-up would hold back.
    Langkah::jalankan([this] { AturSKIN(); });
    Langkah::jalankan([this] { ModFungsi::CekRegionalSetting(this); });
    Langkah::jalankan([] { ModKoneksi::BukaKoneksi(); });
    Langkah::jalankan([] { Tabel::BuatTabel(); });
    Langkah::jalankan([] { Tabel::TambahKolom(); });
    platform::afterFirstPaint(this, [] { Langkah::jalankan([] { IndeksCariBarang::siapkanDiAwal(); }); });
    // The file is checked in the background once the first window is painted.
    PemeriksaanBerkas::mulaiSetelahLukis(this);
    Langkah::jalankan([this] { TampilkanUserName(); });
}

void frmLogin::AturSKIN()
{
    // The skin of the ribbon for the current theme, asked of the ribbon directly.
    m_warnaKulit = platform::Ribbon::skinColor(ModVariableGlobal::nTheme);
    m_gambarKulit = platform::Ribbon::skinBackground(ModVariableGlobal::nTheme);
    m_berkulit = true;
    Tampilan::warnai(this, m_warnaKulit);
    Tampilan::pasangGambar(this, m_gambarKulit);
    kulitKontrol();
}

void frmLogin::kulitKontrol()
{
    if (!m_berkulit || !CmdLogin)
        return;
    Tampilan::warnai(Picture1, m_warnaKulit);
    Tampilan::warnai(Picture2, m_warnaKulit);
    Tampilan::pasangGambar(Picture2, m_gambarKulit);
    warnaTombol(CmdLogin, m_warnaKulit);
    warnaTombol(CmdBatal, m_warnaKulit);
}

void frmLogin::TampilkanUserName()
{
    std::optional<QStringList> nama;
    try {
        nama = Login::daftarNamaAtauGagal();
    } catch (const db::DbError &e) {
        // Unknown is not empty: without the operator list no one is let in unasked. The operator
        // learns why (a damaged file, with what to do about it), and the database-location
        // window opens, where another file is chosen or the program ends, as when the file
        // cannot be opened at all.
        Catatan::gagal("login: operator names", e);
        QString pesan = db::denganAlasan(PesanTakTerbaca, e);
        if (e.jenis() == db::DbError::Jenis::BukanDatabase) {
            pesan += u'\n' + PemeriksaanBerkas::barisTindakan();
            PemeriksaanBerkas::sudahDiberitahu(ModVariableGlobal::LokasiDatabase);
        }
        platform::show(this, {pesan, QString(), platform::Buttons::Ok, platform::Icon::Warning});
        FrmLokasiDatabase::Show();
        return;
    }
    if (nama->isEmpty()) {
        // First run: the unnamed operator, for whom every right is granted, so that the first
        // operator can be created.
        ModVariableGlobal::strNamaUser.clear();
        m_jalanPertama = true;
        hide();
        FrmUtama::Show();
        return;
    }
    bangunKontrol();
    TxtNama->addItems(*nama);
    TxtNama->setCurrentIndex(TxtNama->count() - 1);
}

void frmLogin::CekNamaDanPassword()
{
    Login::HasilPeriksa hasil;
    try {
        hasil = Login::Periksa(TxtNama->currentText(), TxtPassword->text());
    } catch (const db::DbError &e) {
        // Nobody is let in; a table that cannot be read is not a wrong password.
        PesanGagal::tampilkan(this, "login check", PesanTakTerbaca, e, platform::Icon::Warning);
        return;
    }
    switch (hasil.hasil) {
    case Login::Hasil::NamaKosong:
        platform::plain(this, PesanNamaKosong);
        return;
    case Login::Hasil::Diterima:
        ModVariableGlobal::strNamaUser = hasil.namaTersimpan;
        FrmUtama::Show();
        frmLogin::Unload();
        return;
    case Login::Hasil::Ditolak:
        platform::plain(this, PesanDitolak);
        TxtPassword->setFocus();
        return;
    }
}

void frmLogin::CmdBatal_Click()
{
    platform::endProcess(0);
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // The program's own closes (after a login, a database switch) come from the program; one
    // from the window manager leaves no window to work in, and the program ends only by its
    // own exits.
    if (event->spontaneous())
        platform::endProcess(0);
    QWidget::closeEvent(event);
}

void frmLogin::setVisible(bool visible)
{
    // After the first run opened the main window, no later Show brings this window up.
    if (visible && m_jalanPertama)
        return;
    if (visible)
        bangunKontrol();
    QWidget::setVisible(visible);
}

void frmLogin::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && TxtPassword)
        TxtPassword->setFocus();
    QWidget::changeEvent(event);
}

void frmLogin::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    TxtPassword->setFocus();
}
