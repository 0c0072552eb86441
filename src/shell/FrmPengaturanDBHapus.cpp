/*
 * Builds one button per row of a fixed table list, and each click passes that row's name to the
 * emptying routine. That routine checks the right, asks, then hands the work to HapusTabel, whose
 * progress callback keeps the window painting while rows go. The busy flag holds off a second pass
 * and the close box from the start of the work until its result has been acknowledged. Counts are
 * read separately: a single-shot timer, started on load and after each answered question, rebuilds
 * the status panel line by line.
 */
#include "FrmPengaturanDBHapus.h"

#include "core/HapusTabel.h"
#include "kit/TombolCandy.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using platform::Kind;

namespace {

// One row ties a button to its table: the same string is the control's name in the form builder,
// the key tombol() looks up and the argument of HAPUSDATAMASSAL, so it must be unique here and be
// a name HapusTabel accepts.
struct TombolTabel
{
    const char *nama; // the button's name, also the table name it passes
    const char *teks;
};

// The order here is the order on screen, and a new row gets its button, click handler and enabling
// without further code. The count panel does not follow this list: it takes its names from
// HapusTabel::namaDihitung().
const TombolTabel kTombol[] = {
    {"MASTERBARANG", "HAPUS TABEL MASTERBARANG"},
    {"MASTERPELANGGAN", "HAPUS TABEL MASTER PELANGGAN"},
    {"MASTERSUPLIER", "HAPUS TABEL MASTERSUPLIER"},
    {"MASTERSALES", "HAPUS TABEL MASTERSALES"},
    {"PEMBELIANGLOBAL", "HAPUS TABEL PEMBELIANGLOBAL"},
    {"PEMBELIANDETAIL", "HAPUS TABEL PEMBELIANDETAIL"},
    {"PENJUALANGLOBAL", "HAPUS TABEL PENJUALANGLOBAL"},
    {"PENJUALANDETAIL", "HAPUS TABEL PENJUALANDETAIL"},
    {"KAS", "HAPUS TABEL KAS"},
    {"BIAYA", "HAPUS TABEL BIAYA"},
    {"HUTANG", "HAPUS TABEL HUTANG"},
    {"PIUTANG", "HAPUS TABEL PIUTANG"},
    {"KELUARMASUK", "HAPUS TABEL KELUARMASUK"},
    {"STOKOPNAME", "HAPUS TABEL STOKOPNAME"},
    {"PERUBAHANHARGA", "HAPUS TABEL PERUBAHANHARGA"},
};

const QString TeksProses = QStringLiteral("Prosessing.... ");
// How often a long pass refreshes its caption and lets the window breathe.
constexpr int JedaKemajuanMs = 50;

QString empatCR()
{
    return QStringLiteral("\r\r\r\r");
}

} // namespace

FrmPengaturanDBHapus::FrmPengaturanDBHapus() : m_ui(this)
{
    setObjectName(QStringLiteral("FrmPengaturanDBHapus"));
    // Fixed single border with a close box only, off the task bar.
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 12130, .height = 6930});
    setWindowTitle(QString());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    m_ui.add({"jcFrames1", Kind::Frame, QStringLiteral("HAPUS DATA"), 120, 120, 6615, 6135});
    auto *frame = m_ui.get<QGroupBox>("jcFrames1");
    frame->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    // The top margin leaves room for the title, which is placed in the margin; without it the
    // caption would have no space above the border.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox#jcFrames1 { border: 1px solid rgb(255,0,0); border-radius: 6px; background: rgb(255,255,224);"
        " margin-top: 14px; }"
        "QGroupBox#jcFrames1::title { subcontrol-origin: margin; subcontrol-position: top center;"
        " color: rgb(128,0,0); background: rgb(255,128,128); border-radius: 6px; padding: 1px 12px; }"));

    // Positions are in the form's design units. The fifteen rows step by 360 from 600, so the last
    // starts at 600 + 14 * 360 = 5640 and ends at 5895, inside the frame's height of 6135. Two
    // more rows would overrun it.
    int top = 600;
    for (const TombolTabel &t : kTombol) {
        auto *b = qobject_cast<QPushButton *>(
            m_ui.add({t.nama, Kind::Button, QString::fromLatin1(t.teks), 240, top, 6015, 255, "jcFrames1"}));
        TombolCandy::terapkan(b, QColor(255, 192, 192), QColor(255, 224, 192), QColor(255, 0, 0));
        // The handler keeps its own copy of the name, because it runs long after this loop
        // variable is gone.
        const QString nama = QString::fromLatin1(t.nama);
        connect(b, &QPushButton::clicked, this, [this, nama] { HAPUSDATAMASSAL(nama); });
        top += 360;
    }

    CmdClose = qobject_cast<QPushButton *>(m_ui.add({"CmdClose", Kind::Button, QStringLiteral("Close"), 2880, 6360, 1215, 375}));
    TombolCandy::terapkanBiru(CmdClose);
    connect(CmdClose, &QPushButton::clicked, this, &FrmPengaturanDBHapus::CmdClose_Click);

    TxtStatus = qobject_cast<QLabel *>(m_ui.add({"TxtStatus", Kind::Label, QString(), 6840, 120, 5055, 6135}));
    TxtStatus->setFont(platform::font(QStringLiteral("Arial"), 10));
    TxtStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TxtStatus->setWordWrap(true);
    TxtStatus->setStyleSheet(QStringLiteral("background: white;"));

    TimerLihatJumlah = new QTimer(this);
    TimerLihatJumlah->setObjectName(QStringLiteral("TimerLihatJumlah"));
    TimerLihatJumlah->setInterval(2000);
    // Counting happens once per start() and does not repeat by itself, so whatever changes the
    // tables has to start the timer again.
    TimerLihatJumlah->setSingleShot(true);
    connect(TimerLihatJumlah, &QTimer::timeout, this, &FrmPengaturanDBHapus::TimerLihatJumlah_Timer);
}

void FrmPengaturanDBHapus::FormLoad()
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    // The panel first fills two seconds after the window opens.
    TimerLihatJumlah->start();
}

// The temporary Latin-1 bytes live until the end of the full expression, long enough for the
// lookup. The pointer must not be kept in a variable beyond it.
QPushButton *FrmPengaturanDBHapus::tombol(const QString &namaTabel) const
{
    return m_ui.get<QPushButton>(namaTabel.toLatin1().constData());
}

void FrmPengaturanDBHapus::TimerLihatJumlah_Timer()
{
    // A tick has already ended the single-shot timer; the stop matters for a direct call, which
    // would otherwise be followed by a pending second rebuild.
    TimerLihatJumlah->stop();
    QCoreApplication::processEvents();
    // This replaces the old panel with a time stamp and a rule of twenty dashes. It has to come
    // before the loop, since LIHATJUMLAH only appends to the text it finds.
    TxtStatus->setText(Format::tanggal(Tanggal::sekarang(), QStringLiteral("yyyy-MM-dd  HH:mm:ss")) + u'\n'
                       + QString(20, u'-'));
    for (const QString &nama : HapusTabel::namaDihitung())
        LIHATJUMLAH(nama);
}

void FrmPengaturanDBHapus::LIHATJUMLAH(const QString &namaTabel)
{
    // Events run before each count, so the lines already added are painted while a slow table is
    // being read.
    QCoreApplication::processEvents();
    const std::optional<qint64> jumlah = HapusTabel::jumlahBaris(namaTabel);
    // The panel groups thousands with a full stop (1.234); a table that cannot be counted is no
    // empty table.
    const QString angka = jumlah ? Format::ribuanTitik(double(*jumlah)) + QStringLiteral(" records")
                                 : QStringLiteral("tidak dapat dibaca");
    TxtStatus->setText(TxtStatus->text() + u'\n' + namaTabel.toUpper() + QStringLiteral(" = ") + angka);
}

void FrmPengaturanDBHapus::aturTombol(bool aktif)
{
    // The buttons are found by name, and one that is not found is passed over.
    for (const TombolTabel &t : kTombol)
        if (QPushButton *b = tombol(QString::fromLatin1(t.nama)))
            b->setEnabled(aktif);
    CmdClose->setEnabled(aktif);
}

void FrmPengaturanDBHapus::HAPUSDATAMASSAL(const QString &namaTabel)
{
    // The pass below runs events between rows, so this can be called again while one is still
    // going; the second call is dropped.
    if (m_sibuk)
        return;
    // The right is checked when the command runs, whoever reached the window.
    if (!Hak::Dimiliki(Hak::Pengaturan)) {
        platform::warning(this, QStringLiteral("Anda tidak memiliki hak akses untuk menghapus data."));
        return;
    }
    // The count only informs the question. If it cannot be read, the number is left blank and the
    // question is still asked.
    const std::optional<qint64> hitungAwal = HapusTabel::jumlahBaris(namaTabel);
    const QString pertanyaan = QStringLiteral("HAPUS DATA ") + namaTabel.toUpper() + empatCR()
                               + QStringLiteral("Apakah Anda Yakin Akan Menghapus Seluruh Isi Tabel Berikut: ")
                               + namaTabel + QStringLiteral(" sebanyak ")
                               + (hitungAwal ? QString::number(*hitungAwal) : QString())
                               + QStringLiteral(" record ?") + empatCR()
                               + QStringLiteral("Klik Yes jika ingin menghapus, klik No jika ingin membatalkan !");
    const platform::Answer jawab =
        platform::show(this, {pertanyaan, QStringLiteral("HAPUS DATA"), platform::Buttons::YesNo, platform::Icon::Warning, 2});
    if (jawab == platform::Answer::Yes) {
        // Set before the first processEvents, so that a close or another call arriving there
        // already meets the flag. That event run also shows the buttons as disabled before the
        // work begins.
        m_sibuk = true;
        aturTombol(false);
        QCoreApplication::processEvents();
        setWindowTitle(TeksProses);
        QElapsedTimer jeda;
        jeda.start();
        const HapusTabel::Hasil hasil = HapusTabel::kosongkan(namaTabel, [&](qint64 ke, qint64 jumlah) {
            // The caption changes at most once per 50 ms, except that the last row is shown
            // regardless. With 1000 rows done in 120 ms, about two intermediate updates and the
            // final "1000 dari seluruhnya 1000" appear.
            if (ke != jumlah && jeda.elapsed() < JedaKemajuanMs)
                return;
            jeda.restart();
            setWindowTitle(TeksProses + QString::number(ke) + QStringLiteral(" dari seluruhnya ") + QString::number(jumlah)
                           + QStringLiteral(", tabel ") + namaTabel);
            QCoreApplication::processEvents();
        });
        // Success needs both a finished status and a remaining count of exactly 0. A count that
        // could not be read becomes -1, so it falls to the "belum selesai" message just as 3
        // leftover rows would.
        if (hasil.status == HapusTabel::Status::TidakBerhak)
            platform::warning(this, QStringLiteral("Anda tidak memiliki hak akses untuk menghapus data."));
        else if (hasil.status == HapusTabel::Status::Selesai && hasil.sisa.value_or(-1) == 0)
            platform::show(this, {QStringLiteral("Proses hapus tabel ") + namaTabel + QStringLiteral(" sebanyak ")
                                      + QString::number(hasil.jumlah) + QStringLiteral(" record telah berhasil dilaksanakan!"),
                                  QStringLiteral("Info"), platform::Buttons::Ok, platform::Icon::Information, 1});
        else
            platform::show(this, {QStringLiteral("Proses hapus tabel ") + namaTabel + QStringLiteral(" belum selesai dilaksanakan!"),
                                  QStringLiteral("Info"), platform::Buttons::Ok, platform::Icon::Warning, 1});
        // Reached only after the result box is answered: until then the flag still refuses a close
        // and the buttons stay disabled.
        setWindowTitle(QString());
        aturTombol(true);
        m_sibuk = false;
    }
    // The counts are refreshed after No as well as Yes. A start while the timer is already running
    // begins the two seconds again.
    TimerLihatJumlah->start();
}

void FrmPengaturanDBHapus::CmdClose_Click()
{
    Unload();
}

void FrmPengaturanDBHapus::closeEvent(QCloseEvent *event)
{
    // A pass lets window events run between rows; the window stays until it has ended.
    if (m_sibuk) {
        event->ignore();
        return;
    }
    event->accept();
}
