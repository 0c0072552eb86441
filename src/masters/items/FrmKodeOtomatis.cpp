/*
 * Drives a batch run from the window: a click checks the typed count and starts the background
 * writer, a timer shows how far it has come, and the writer's selesai signal leads to Eksport,
 * which copies the stored codes into a workbook and hands it over. The prefix and count are kept
 * in members at the start, so typing in the boxes during a run changes neither the progress shown
 * nor the result. A run that ends while the window is open goes through akhiri, which gives back
 * the title, cursor and button. Closing the window cancels the run and waits for the writer.
 */
#include "FrmKodeOtomatis.h"

#include "kit/PesanEkspor.h"
#include "kit/PesanGagal.h"
#include "common/Catatan.h"

#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"

#include <QCloseEvent>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using platform::Kind;

namespace {
const QString Tunggu = QStringLiteral("Tunggu........................");
}

FrmKodeOtomatis::FrmKodeOtomatis() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmKodeOtomatis"));
    setWindowTitle(QString());
    resize(platform::twipsSize(13610, 9300));
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Prefik"), 600, 600, 0, 0},
        {"TxtFront", Kind::TextBox, QStringLiteral("ABC"), 600, 900, 1500, 450},
        {"Label2", Kind::Label, QStringLiteral("Jumlah"), 2400, 600, 0, 0},
        {"TxtBanyak", Kind::TextBox, QStringLiteral("1000"), 2400, 900, 2400, 450},
        {"TxtKode", Kind::TextBox, QStringLiteral("Hasil"), 600, 1680, 4200, 450},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport"), 5100, 900, 1500, 450},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8300, 1215, 375},
    });
    auto *front = m_ui.get<QLineEdit>("TxtFront");
    platform::setTypingLimit(front, 3);
    auto *banyak = m_ui.get<QLineEdit>("TxtBanyak");
    platform::setTypingLimit(banyak, 23);
    for (QLineEdit *box : {front, banyak}) {
        box->setAlignment(Qt::AlignCenter);
        box->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    }
    m_ui.get<QLineEdit>("TxtKode")->setReadOnly(true);

    // Owned by the window through Qt's parent link. The connection is made once here and serves
    // each later run.
    m_penulis = new KodeOtomatisBatch::Penulis(this);
    connect(m_penulis, &KodeOtomatisBatch::Penulis::selesai, this, &FrmKodeOtomatis::Eksport);
    m_kemajuan = new QTimer(this);
    // Progress is polled ten times a second, so the number of screen updates depends on time and
    // not on the number of codes.
    m_kemajuan->setInterval(100);
    connect(m_kemajuan, &QTimer::timeout, this, &FrmKodeOtomatis::tampilkanKemajuan);

    connect(m_ui.get<QPushButton>("CmdEksport"), &QPushButton::clicked, this, &FrmKodeOtomatis::CmdEksport_Click);
    connect(m_ui.get<QPushButton>("CmdKeluar"), &QPushButton::clicked, this, &FrmKodeOtomatis::CmdKeluar_Click);
}

void FrmKodeOtomatis::FormLoad()
{
    // This window's look: the main window's skin only.
    if (Utama *utama = Utama::Get())
        Tampilan::warnai(this, utama->warnaSkin());
}

void FrmKodeOtomatis::CmdEksport_Click()
{
    // The button is disabled during a run, but this method is public and can also be called
    // directly.
    if (m_penulis->berjalan())
        return;
    m_prefix = m_ui.get<QLineEdit>("TxtFront")->text();
    const QString banyak = m_ui.get<QLineEdit>("TxtBanyak")->text();
    // Refused before anything is touched: the stored batch and the title stay as they were, and
    // the focus returns to the count.
    if (const std::optional<QString> tolak = KodeOtomatisBatch::alasanTolak(banyak)) {
        platform::plain(this, *tolak);
        m_ui.widget("TxtBanyak")->setFocus();
        return;
    }
    m_jumlah = KodeOtomatisBatch::jumlahDari(banyak);
    setWindowTitle(Tunggu + QStringLiteral("menghapus kodeotomatis yang ada"));
    setCursor(Qt::WaitCursor);
    m_ui.widget("CmdEksport")->setEnabled(false);
    try {
        // False means no run began, so no selesai signal can be counted on to restore the window;
        // akhiri does it here.
        if (!m_penulis->mulai(ModVariableGlobal::LokasiDatabase, m_prefix, m_jumlah)) {
            akhiri();
            return;
        }
    } catch (const Hak::Ditolak &e) {
        // The permission check throws before the worker starts. The window is restored first, so
        // the message does not appear over a wait cursor and a disabled button.
        akhiri();
        platform::plain(this, e.pesan());
        return;
    }
    m_kemajuan->start();
}

void FrmKodeOtomatis::tampilkanKemajuan()
{
    if (m_penulis->sudahDikosongkan())
        setWindowTitle(Tunggu + QStringLiteral("membuat kode otomatis baru"));
    // The code is built from the running number, not read from the table, whose new rows are not
    // committed yet: prefix ABC and 25 written give ABC0000025. At 0 no code exists, so the box
    // keeps its text.
    const qint64 k = m_penulis->ditulis();
    if (k > 0)
        m_ui.get<QLineEdit>("TxtKode")->setText(KodeOtomatisBatch::kode(m_prefix, k));
}

// Called when the writer has ended. With ok true the batch is already committed, so a failure from
// here on concerns only the spreadsheet and the codes stay stored, as the messages say.
void FrmKodeOtomatis::Eksport(bool ok, const QString &alasan)
{
    // Stopped first, since a late tick would put the progress title back over the ones set below.
    m_kemajuan->stop();
    if (!ok) {
        // Nothing was written: the table keeps the previous batch.
        Catatan::gagal("code batch", alasan);
        akhiri();
        platform::plain(this, QStringLiteral("Kode otomatis gagal dibuat, tidak ada kode yang disimpan   "));
        Q_EMIT selesai();
        return;
    }
    // The last tick may have come before the last code, so the final one is set here: 1000 codes
    // with prefix ABC end at ABC0001000.
    if (m_jumlah > 0)
        m_ui.get<QLineEdit>("TxtKode")->setText(KodeOtomatisBatch::kode(m_prefix, m_jumlah));
    setWindowTitle(Tunggu + QStringLiteral("melakukan proses eksport"));
    const QString gagal = QStringLiteral("Kode sudah dibuat, tetapi lembar kerja gagal ditulis   ");
    platform::Workbook book;
    try {
        KodeOtomatisBatch::isiBukuKerja(book);
    } catch (const db::DbError &e) {
        // A sheet of part of the codes is not handed over as the batch; the failure is told
        // with what stopped the read.
        akhiri();
        PesanGagal::tampilkan(this, "code batch sheet", gagal, e, platform::Icon::Warning);
        Q_EMIT selesai();
        return;
    }
    const platform::SpreadsheetResult r = platform::handOver(book, QStringLiteral("KodeOtomatis"));
    akhiri();
    PesanEkspor::tampilkan(this, "code batch hand-over", r, gagal, QStringLiteral("Kode sudah dibuat."));
    Q_EMIT selesai();
}

// Undoes what CmdEksport_Click set before the start. It leaves TxtKode alone, so the last code
// shown stays readable.
void FrmKodeOtomatis::akhiri()
{
    unsetCursor();
    setWindowTitle(QString());
    m_ui.widget("CmdEksport")->setEnabled(true);
}

void FrmKodeOtomatis::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

void FrmKodeOtomatis::closeEvent(QCloseEvent *event)
{
    // A batch still being written is abandoned whole.
    disconnect(m_penulis, nullptr, this, nullptr);
    // The signal is cut off first so that Eksport cannot run for a closing window. Cancelling
    // comes before waiting; otherwise the close would last until the whole batch was written.
    m_penulis->batalkan();
    m_penulis->tunggu();
    event->accept();
}

void FrmKodeOtomatis::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QWidget *keluar = m_ui.widget("CmdKeluar");
    // Keeps the button at a fixed distance from the bottom right corner: 1600 less its width of
    // 1215 leaves 385 beside it, and 1000 less its height of 375 leaves 625 below.
    keluar->move(width() - platform::px(1600), height() - platform::px(1000));
}
