/*
 * Keeps a start-up step waiting on a busy database by answering a callback with the time waited so
 * far: true to go on, false to give up. PenantiDatabase installs the callback and owns the
 * decision, while the window only displays the wait and signals its closing. Events are pumped
 * inside each callback, which is how that signal arrives in time.
 */
#include "FrmTungguDatabase.h"

#include "db/ModVariableGlobal.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using platform::Kind;

FrmTungguDatabase::FrmTungguDatabase() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmTungguDatabase"));
    setWindowTitle(ModVariableGlobal::strJudulSoftware);
    platform::setFrame(this, {.border = platform::Border::Fixed, .width = 6600, .height = 1500});

    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Menunggu database, yang sedang dipakai oleh program lain:"), 240, 180,
         6120, 300},
        {"LblLokasi", Kind::Label, QString(), 240, 540, 6120, 300},
        {"LblWaktu", Kind::Label, QString(), 240, 960, 6120, 300},
    });
    Label1 = m_ui.get<QLabel>("Label1");
    LblLokasi = m_ui.get<QLabel>("LblLokasi");
    LblWaktu = m_ui.get<QLabel>("LblWaktu");
    for (QLabel *label : {Label1, LblLokasi, LblWaktu})
        label->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    // Must follow the loop, which would otherwise set the bold path back to the regular font.
    LblLokasi->setFont(platform::font(QStringLiteral("Tahoma"), 9, true));

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void FrmTungguDatabase::FormLoad()
{
    LblLokasi->setText(QDir::toNativeSeparators(ModVariableGlobal::LokasiDatabase));
    tampilkanWaktu(0);
}

void FrmTungguDatabase::tampilkanWaktu(qint64 msMenunggu)
{
    // Whole seconds, rounded down: 500 ms shows 0 and 1999 ms shows 1.
    LblWaktu->setText(QStringLiteral("Sudah %1 detik. Program berjalan terus begitu database bebas.")
                          .arg(msMenunggu / 1000));
}

void FrmTungguDatabase::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT ditutup();
}

PenantiDatabase::PenantiDatabase()
{
    // The callback holds this object's address, so it has to be replaced before the object goes.
    // The previous one is kept for the destructor to put back; nested objects must therefore end
    // in reverse order.
    m_lama = Sibuk::aturPenunggu([this](qint64 ms) { return tunggu(ms); });
}

PenantiDatabase::~PenantiDatabase()
{
    // Set before the unload, so that a ditutup raised while the window is taken down is not
    // counted as the operator's refusal.
    m_selesai = true;
    Sibuk::aturPenunggu(std::move(m_lama));
    FrmTungguDatabase::Unload();
}

bool PenantiDatabase::tunggu(qint64 msMenunggu)
{
    // A refusal lasts for the life of this object: later waits fail at once and the notice is not
    // loaded again.
    if (m_dibatalkan)
        return false;
    if (msMenunggu >= TampilSetelahMs) {
        // The signal is connected only when the window is newly loaded, so repeated calls do not
        // stack up handlers.
        FrmTungguDatabase *jendela = FrmTungguDatabase::Get();
        if (!jendela) {
            jendela = FrmTungguDatabase::Load();
            // The operator stops waiting by closing it; the step then fails as for a file that
            // cannot be opened.
            QObject::connect(jendela, &FrmTungguDatabase::ditutup, jendela, [this] {
                if (!m_selesai)
                    m_dibatalkan = true;
            });
            jendela->show();
            jendela->raise();
        }
        jendela->tampilkanWaktu(msMenunggu);
    }
    // The notice paints and its close box answers; nothing the operator types reaches a window
    // while a step of the start-up is waiting.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Read again after the events, since the close may have been handled just now.
    return !m_dibatalkan;
}
