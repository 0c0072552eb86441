/*
 * Gives list windows and pickers their shared behaviour around one striped list and an optional
 * search box. The constructor makes the shortcut table, then pasang() wires the controls, so it
 * must run before any event is expected to reach the hooks. Search, activation, shortcuts and
 * double clicks all end in virtual hooks, which a derived window replaces. One flag, shared by the
 * fill and search paths, keeps a repeating read failure from being told again and again.
 */
#include "JendelaDaftar.h"

#include "MessageBox.h"
#include "PolaJendela.h"
#include "StripedList.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace platform {

JendelaDaftar::JendelaDaftar(Jenis jenis, QWidget *parent) : QWidget(parent), m_jenis(jenis)
{
    m_kunci = new PolaJendela::Pintasan(this);
}

JendelaDaftar::~JendelaDaftar() = default;

// The same text is written into the box and compared with its contents to recognise the
// placeholder, so both must come from here.
QString JendelaDaftar::petunjukCari()
{
    return QStringLiteral("Cari...");
}

// `daftar` must not be null, unlike `kotak`. Call it once: a second call would connect Enter again
// and run each search twice.
void JendelaDaftar::pasang(StripedList *daftar, QLineEdit *kotak)
{
    m_daftar = daftar;
    m_cari = kotak;
    if (m_cari) {
        connect(m_cari, &QLineEdit::returnPressed, this, [this] {
            // The operator asked: a failure that repeats is told again.
            m_gagalDiberitahu = false;
            cari(m_cari->text());
        });
        m_cari->installEventFilter(this);
        if (m_jenis == Jenis::Daftar)
            m_cari->setText(petunjukCari());
    }
    m_daftar->installEventFilter(this);
    // A scroll area gets its mouse events through its viewport and its keys itself, so both are
    // filtered.
    m_daftar->viewport()->installEventFilter(this);
    if (m_jenis == Jenis::Pemilih) {
        kunci(Qt::Key_P, [this] { m_daftar->setFocus(); });
        m_kunci->tambahTanpaPengubah(Qt::Key_Escape, {}, [this] { tutup(); });
    }
    PolaJendela::padaAktif(this, [this] { saatAktif(); });
}

void JendelaDaftar::tombolKunci(Qt::Key key, QAbstractButton *tombol)
{
    // The shortcut can outlive the button, so it holds a guarded pointer and does nothing once the
    // button is deleted.
    QPointer<QAbstractButton> t = tombol;
    m_kunci->tambah(key, [t] { return t && PolaJendela::tersedia(t); }, [t] {
        if (t)
            t->click();
    });
}

void JendelaDaftar::kunci(Qt::Key key, std::function<void()> aksi, std::function<bool()> boleh)
{
    m_kunci->tambah(key, std::move(boleh), std::move(aksi));
}

void JendelaDaftar::kunciDiteruskan(bool ya)
{
    m_kunci->teruskan(ya);
}

void JendelaDaftar::isiTertunda(int ms)
{
    QPointer<JendelaDaftar> diri = this;
    QTimer::singleShot(ms, this, [diri] {
        if (diri)
            diri->isi();
    });
}

// For a window of 12000 x 9000 twips with the defaults, the list is 11500 x 6300, the search box
// 3000 wide at left 4500, and `keluar` at 10400, 8000.
void JendelaDaftar::tataLetakBawah(QWidget *keluar, std::initializer_list<QWidget *> tombol, int atasDaftar,
                                   int kurangTinggi)
{
    const int w = width() * TwipsPerPixel;
    const int h = height() * TwipsPerPixel;
    if (m_daftar)
        m_daftar->setGeometry(twipsRect(120, atasDaftar, qMax(1000, w - 500), qMax(1000, h - kurangTinggi)));
    if (keluar)
        keluar->move(px(w - 1600), px(h - 1000));
    if (m_cari) {
        const int lebar = qMax(600, w / 3 - 1000);
        m_cari->setGeometry(twipsRect((w - lebar) / 2, h - 1000, lebar, m_cari->height() * TwipsPerPixel));
    }
    for (QWidget *b : tombol)
        b->move(b->x(), px(h - 1000));
}

int JendelaDaftar::barisTerpilih() const
{
    if (!m_daftar)
        return -1;
    if (m_jenis == Jenis::Daftar)
        return m_daftar->currentItem();
    // A filled picker always has a selected row: the first until another is chosen.
    if (m_daftar->currentRow() >= 0)
        return m_daftar->currentRow();
    return m_daftar->rowCount() > 0 ? 0 : -1;
}

bool JendelaDaftar::tanyaHapus(const QStringList &nilai)
{
    QString daftar;
    for (const QString &n : nilai)
        daftar += n + u'\n';
    const QString tanya1 = QStringLiteral("Apakah anda yakin akan menghapus data berikut:\n\n") + daftar
        + QStringLiteral("\n\nJika yakin HAPUS silakan klik YES\n\n");
    // A refusal here ends it: the second question is asked only after a Yes.
    if (platform::show(this, {tanya1, QStringLiteral("Hapus"), Buttons::YesNo, Icon::Question, 2}) != Answer::Yes)
        return false;
    return platform::show(this, {QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes"),
                                 QStringLiteral("Hapus"), Buttons::YesNo, Icon::Question, 2})
        == Answer::Yes;
}

void JendelaDaftar::mulaiCari(const QString &teks)
{
    if (m_cari)
        m_cari->setText(teks);
    // Cleared before the search, since cari() may itself report a failure through isiGagal().
    // Setting the text does not emit returnPressed, so the search is called directly.
    m_gagalDiberitahu = false;
    cari(teks);
}

void JendelaDaftar::isiGagal(const std::function<void()> &beritahu)
{
    // No rows and no blank rows: nothing of the list looks like an empty table.
    if (m_daftar)
        m_daftar->clear();
    if (m_gagalDiberitahu)
        return;
    // Set before the message runs: closing the message activates the window and refills it, and a
    // second failure must already find the flag set.
    m_gagalDiberitahu = true;
    if (beritahu)
        beritahu();
}

void JendelaDaftar::cari(const QString &)
{
}

void JendelaDaftar::tutup()
{
    close();
}

void JendelaDaftar::saatAktif()
{
    // A picker is not refilled here, so its rows and search text survive an activation.
    if (m_jenis == Jenis::Pemilih) {
        if (m_cari)
            m_cari->setFocus();
        return;
    }
    isi();
    if (m_cari)
        m_cari->setText(petunjukCari());
    aturTombol();
}

bool JendelaDaftar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cari && event->type() == QEvent::FocusIn && m_jenis == Jenis::Daftar) {
        if (m_cari->text() == petunjukCari())
            m_cari->clear();
        // The box still has to handle the focus event itself, so it is passed on.
        return false;
    }
    if (!m_daftar)
        return QWidget::eventFilter(watched, event);
    bool dipilih = false;
    if (watched == m_daftar && event->type() == QEvent::KeyPress && m_jenis == Jenis::Pemilih && m_enterMemilih) {
        const auto *k = static_cast<QKeyEvent *>(event);
        // The keypad's Enter carries KeypadModifier, which is masked out; Shift+Enter or
        // Ctrl+Enter is no choice.
        dipilih = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    } else if (watched == m_daftar->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const bool kiri = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        // A picker chooses anywhere on the list; a list window only on an item row.
        dipilih = kiri && (m_jenis == Jenis::Pemilih || barisTerpilih() >= 0);
    }
    if (!dipilih)
        return QWidget::eventFilter(watched, event);
    // The choice may close the window: nothing of it is touched afterwards.
    pilih();
    // Consuming the event keeps it from a list that may be closing.
    return true;
}

} // namespace platform
