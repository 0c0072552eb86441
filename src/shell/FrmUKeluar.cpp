#include "FrmUKeluar.h"

#include "FrmUtama.h"
#include "ProgramLuar.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"
#include "common/Langkah.h"
#include "db/ModKoneksi.h"
#include "platform/Forms.h"
#include "platform/Processes.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using platform::Kind;

FrmUKeluar::FrmUKeluar() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmUKeluar"));
    setWindowTitle(QString());
    // Fixed border with a close box only, off the task bar.
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 5650, .height = 1450});
    // The design colour, which shows only when the palette's cannot be read.
    Tampilan::warnai(this, QColor(255, 192, 192));

    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Keluar dari program ini ?"), 480, 120, 0, 0},
        {"CmdYa", Kind::Button, QStringLiteral("Ya"), 480, 840, 1815, 495},
        {"CmDTidak", Kind::Button, QStringLiteral("Tidak"), 3360, 840, 1815, 495},
    });
    auto *label = m_ui.get<QLabel>("Label1");
    label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 18));
    label->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: transparent;"));
    label->adjustSize();
    CmdYa = m_ui.get<QPushButton>("CmdYa");
    CmDTidak = m_ui.get<QPushButton>("CmDTidak");
    for (QPushButton *b : {CmdYa, CmDTidak})
        TombolCandy::terapkanBiru(b);
    connect(CmdYa, &QPushButton::clicked, this, &FrmUKeluar::CmdYa_Click);
    connect(CmDTidak, &QPushButton::clicked, this, &FrmUKeluar::CmDTidak_Click);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmUKeluar::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Konfirmasi);
}

void FrmUKeluar::CmdYa_Click()
{
    // The process ends at once: no window is closed one by one, nothing is asked. The log is
    // written into the database file first, so a helper that copies the file gets every sale.
    Langkah::jalankan([] { ModKoneksi::PindahkanLogKeFile(); });
    ProgramLuar::JalankanAutoBackup();
    platform::endProcess(0);
}

void FrmUKeluar::CmDTidak_Click()
{
    if (FrmUtama *utama = FrmUtama::Get())
        utama->setEnabled(true);
    FrmUKeluar::Unload();
}

void FrmUKeluar::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The close box behaves as "Tidak"; a main window closing for good takes nothing back.
    FrmUtama *utama = FrmUtama::Get();
    if (!utama || utama->berakhir())
        return;
    utama->setEnabled(true);
    FrmUtama::FokusBeranda();
}
