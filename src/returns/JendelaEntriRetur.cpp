/*
 * Builds and runs the entry window that the kinds of return share, with a JenisEntriRetur
 * supplying the names, texts, columns and controls that differ. The constructor creates the
 * controls and fetches the pointers the other methods use; muat then sets the columns and colours,
 * opens the connection, runs the caller's own start and starts the timer. Saving, drawing a number
 * and deleting a line are passed in as functions, and the methods here wrap them, turning a
 * refusal or a database error into a message and, for a failed check, a focus on the box to
 * correct.
 */
#include "JendelaEntriRetur.h"

#include "common/Catatan.h"
#include "common/Teks.h"
#include "core/PengaturanToko.h"
#include "db/Hak.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

KerangkaEntriRetur::KerangkaEntriRetur(const JenisEntriRetur &jenis) : m_jenis(jenis), m_ui(this)
{
    setObjectName(m_jenis.nama);
    setWindowTitle(m_jenis.judul);
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, true, 14570, m_jenis.tinggi});
    // The controls must exist before the lookups below, which find each of them by name. The
    // return number, the cut box and its caption are the ones whose names come from the kind.
    for (const platform::ControlSpec &baris : std::as_const(m_jenis.kontrol))
        m_ui.add(baris);
    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtNoRetur = kotak(m_jenis.noRetur);
    TxtFaktur = kotak("TxtFaktur");
    CmdNoReturAuto = tombol("CmdNoReturAuto");
    CmdNoFakturBrowse = tombol("CmdNoFakturBrowse");
    FramePelanggan = m_ui.get<QGroupBox>("FramePelanggan");
    FrameTransaksi = m_ui.get<QGroupBox>("FrameTransaksi");
    FrameBack = m_ui.get<QGroupBox>("FrameBack");
    Frame2 = m_ui.get<QGroupBox>("Frame2");
    TxtFaktur2 = label("TxtFaktur2");
    TxtTanggalFaktur = label("TxtTanggalFaktur");
    TxtTunaiKredit = label("TxtTunaiKredit");
    TxtKode = kotak("TxtKode");
    TxtNama = kotak("TxtNama");
    TxtJumlah = kotak("TxtJumlah");
    TxtSatuan = kotak("TxtSatuan");
    TxtHargaBersih = kotak("TxtHargaBersih");
    TxtTotal = kotak("TxtTotal");
    TxtSubTotal = label("TxtSubTotal");
    LblTunai = label("LblTunai");
    LblPotong = label(m_jenis.labelPotong);
    TxtTunai = kotak("TxtTunai");
    TxtPotong = kotak(m_jenis.potong);
    CmdSimpan = tombol("CmdSimpan");
    CmdCetak = tombol("CmdCetak");
    CmdBaru = tombol("CmdBaru");
    TxtStruk = m_ui.get<QComboBox>("TxtStruk");
    // Hidden rather than left out, so the controls still exist for the code that fills or reads
    // them.
    for (const char *n : std::as_const(m_jenis.tersembunyi))
        m_ui.widget(n)->hide();
    if (!m_jenis.formatTanggal.isEmpty())
        TxtTanggal->setDisplayFormat(m_jenis.formatTanggal);
    QList<QWidget *> entri;
    for (const char *n : std::as_const(m_jenis.kotakEntri))
        entri << kotak(n);
    // The cast holds because `entri` was filled from `kotak` just above, which yields QLineEdit
    // pointers; no other widget type may be added to that list.
    if (m_jenis.kotakEntriTanpaBingkai)
        for (QWidget *k : std::as_const(entri))
            static_cast<QLineEdit *>(k)->setFrame(false);

    // The two lists in the back frame: the document's lines over the entry row, the return lines
    // below it, both plain white; the return lines' menu with its one command, "Hapus".
    LVa = new platform::StripedList(FrameBack);
    LVa->setObjectName(QStringLiteral("LVa"));
    LVa->setGeometry(platform::twipsRect(0, 0, 14295, 1575));
    LV1 = new platform::StripedList(FrameBack);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(0, 2520, 14295, 1815));
    // The menu is opened by saring on the right button's press, so the list's own context-menu
    // handling is switched off.
    LV1->setContextMenuPolicy(Qt::NoContextMenu);
    for (platform::StripedList *l : {LVa, LV1}) {
        l->setBands(platform::StripedList::Bands::None);
        l->setStripes(Qt::white, Qt::white);
    }
    mnuMenu = new QMenu(this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    mnuHapus = mnuMenu->addAction(QStringLiteral("Hapus"));
    mnuHapus->setObjectName(QStringLiteral("mnuHapus"));

    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    platform::setTypingLimit(TxtJumlah, 7);
    platform::setTypingLimit(TxtTunai, 9);
    platform::setTypingLimit(TxtPotong, 9);
    // The quantity, the price and the split the program fills are typed over.
    for (QLineEdit *k : {TxtJumlah, TxtHargaBersih, TxtTunai, TxtPotong})
        platform::setSelectOnFocus(k);

    for (QPushButton *b : {CmdNoReturAuto, CmdNoFakturBrowse, CmdSimpan, CmdCetak, CmdBaru})
        TombolCandy::terapkanBiru(b);
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    TxtJumlah->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
    for (QWidget *k : std::as_const(entri))
        k->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
    for (QLineEdit *k : {TxtTunai, TxtPotong})
        k->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    for (const char *n : std::as_const(m_jenis.judulEntri))
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    kotakAngka(TxtSubTotal);

    // The operator's path: the document, the entry row, the split, the commands; the return
    // number first or last as the kind has it.
    QList<QWidget *> urutan{TxtFaktur, CmdNoFakturBrowse, TxtKode, TxtJumlah};
    // The kind's own entry boxes follow the quantity, ahead of the lists and the split.
    urutan << entri;
    urutan << QList<QWidget *>{LVa, LV1, TxtTunai, TxtPotong, CmdSimpan, CmdCetak, TxtStruk, CmdBaru, TxtTanggal};
    if (m_jenis.mulaiDiFaktur)
        urutan << QList<QWidget *>{TxtNoRetur, CmdNoReturAuto};
    else
        urutan = QList<QWidget *>{TxtNoRetur, CmdNoReturAuto} + urutan;
    platform::beginTabOrder(urutan);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; muat starts the timer once the window is filled.
    Timer1->setInterval(100);
}

void KerangkaEntriRetur::kotakAngka(QLabel *l)
{
    l->setFrameShape(QFrame::Box);
    l->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Esc asks whatever the lines hold, and the close() after a Yes does not ask a second time because
// closeEvent questions only closes that come from the window system. The function keys click the
// buttons, so key and mouse take the same path.
void KerangkaEntriRetur::pasangKunci()
{
    auto *kunci = new PolaJendela::Pintasan(this);
    kunci->tambahTanpaPengubah(Qt::Key_Escape, {}, [this] {
        if (platform::ask(this, m_jenis.pesanKeluar, QString(), platform::Icon::Question, true) == platform::Answer::Yes)
            close();
    });
    // isEnabledTo(this) looks at the button and its parents below the window, not at the window
    // itself: F8 is inert once DisableISIAN has switched CmdSimpan off, while F5 and F9 do not
    // depend on it.
    for (const auto &[k, b] :
         {std::pair{Qt::Key_F5, CmdBaru}, std::pair{Qt::Key_F8, CmdSimpan}, std::pair{Qt::Key_F9, CmdCetak}})
        kunci->tambahTanpaPengubah(
            k, [this, b = b] { return b->isEnabledTo(this); }, [b = b] { b->click(); });
    // Key presses arrive at the list itself but mouse presses at its viewport, so both need the
    // filter for saring to see Delete and the right click.
    for (QWidget *w : {static_cast<QWidget *>(TxtFaktur), static_cast<QWidget *>(LV1), LV1->viewport()})
        w->installEventFilter(this);
}

// spontaneous() is true for a close from the window system, such as the title bar's button. It
// asks only while there are unsaved lines, and any answer but Yes ignores the event and leaves the
// window open.
void KerangkaEntriRetur::closeEvent(QCloseEvent *event)
{
    // The program's own closes (Esc answered Yes, an unload) have asked or need not ask.
    if (event->spontaneous() && adaBarisBelumDisimpan()
        && platform::ask(this, m_jenis.pesanKeluar, QString(), platform::Icon::Question, true) != platform::Answer::Yes) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The connection is opened before `baru` runs, so that `baru` can read the database. The timer
// starts last, so no tick reaches a window whose columns and first state are not yet set.
void KerangkaEntriRetur::muat(const std::function<void()> &baru)
{
    Langkah::jalankan([this] { Header(); });
    Langkah::jalankan([this] { warnai(); });
    ModKoneksi::BukaKoneksiJendela();
    Langkah::jalankan(baru);
    platform::centreOnScreen(this);
    Timer1->start();
}

// The colours are laid in layers and a later call overrides an earlier one on the same widget, so
// the order matters: whole window, frames, then single boxes. A widget that the kind names in two
// lists ends up with the colour of the later one.
void KerangkaEntriRetur::warnai()
{
    // The window in the palette's input colour, then the main window's ribbon colour, and its
    // frames in the window's colour.
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // Without a main window the input colour from the line above stays.
    if (Utama *utama = Utama::Get())
        PolaJendela::warnaiKotak(this, utama->warnaSkin());
    // Read only now, after both window colours have been applied, so that the frames match the
    // final one.
    const QColor warna = palette().color(QPalette::Window);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame2, FramePelanggan, FrameBack, FrameTransaksi})
        PolaJendela::warnaiKotak(w, warna);
    // Takes the fixed widgets by value and adds the ones the kind names, leaving the caller's list
    // untouched.
    const auto semua = [this](QList<QWidget *> w, const QList<const char *> &lagi) {
        for (const char *n : lagi)
            w << m_ui.widget(n);
        return w;
    };
    const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
    for (QWidget *w : semua({TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal, TxtStruk}, m_jenis.registrasi))
        PolaJendela::warnaiKotak(w, registrasi);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtFaktur, TxtKode, TxtJumlah, TxtTunai, LV1})
        PolaJendela::warnaiKotak(w, Qt::white);
    for (const char *n : std::as_const(m_jenis.labelBiruPutih)) {
        QWidget *l = m_ui.widget(n);
        // A label does not paint its own background by default; without this a white set through
        // the palette would not show.
        l->setAutoFillBackground(true);
        PolaJendela::warnaiKotak(l, Qt::white);
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
    }
    const QColor biru(200, 226, 255);
    for (QWidget *w : semua({TxtNoRetur, TxtPotong, LVa}, m_jenis.biruMuda))
        PolaJendela::warnaiKotak(w, biru);
}

void KerangkaEntriRetur::Header()
{
    // A column of width 0 carries what the row needs but is never shown.
    for (const auto &[daftar, kolom] : {std::pair{LVa, &m_jenis.kolomDokumen}, std::pair{LV1, &m_jenis.kolomRetur}}) {
        daftar->setColumns(*kolom);
        for (int k = 0; k < kolom->size(); ++k)
            if (kolom->at(k).widthTwips == 0)
                daftar->setColumnHidden(k, true);
    }
}

// Builds the context of an error report, the kind's own word and then the step, as in di("save").
// The result is a temporary, so constData() on it may be used only within the same call
// expression, as the callers here do.
QByteArray KerangkaEntriRetur::di(const char *apa) const
{
    return QByteArray(m_jenis.catatan) + ' ' + apa;
}

// ---------------------------------------------------------------------------------------------
// Input states and the picker

QList<QWidget *> KerangkaEntriRetur::isian() const
{
    // CmdCetak, CmdBaru and TxtStruk are left out on purpose of the set that is switched: with the
    // input disabled the operator can still choose a receipt size, print, or begin a new return.
    return {TxtTanggal, TxtNoRetur, TxtFaktur, LVa,      TxtKode,   TxtNama,   TxtJumlah,      TxtSatuan,
            TxtHargaBersih, TxtTotal, LV1,     TxtTunai, TxtPotong, CmdSimpan, CmdNoReturAuto, CmdNoFakturBrowse};
}

void KerangkaEntriRetur::EnableIsian()
{
    for (QWidget *w : isian())
        w->setEnabled(true);
}

void KerangkaEntriRetur::DisableISIAN()
{
    for (QWidget *w : isian())
        w->setEnabled(false);
}

void KerangkaEntriRetur::CmdNoFakturBrowse_Click()
{
    platform::showOwned(m_jenis.pemilih(), this);
}

// Setting a text the box already holds raises no change signal. Clearing it first makes picking
// the same invoice again count as a change: with "F01" in the box and "F01" picked, the text goes
// to empty and back, and a listener runs.
void KerangkaEntriRetur::pilihFaktur(const QString &faktur)
{
    setEnabled(true);
    TxtFaktur->setText(QString());
    TxtFaktur->setText(faktur);
}

// Returns true when the event has been dealt with and must not reach the widget. `adaBaris` guards
// only the menu; Delete calls `hapus` even with no lines, so `hapus` has to cope with an empty
// list.
bool KerangkaEntriRetur::saring(QObject *watched, QEvent *event, bool adaBaris, const std::function<void()> &hapus)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (watched == LV1 && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            hapus();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == TxtFaktur && CmdNoFakturBrowse->isEnabledTo(this)) {
            CmdNoFakturBrowse->click();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == LV1->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && adaBaris) {
            const auto *m = static_cast<QMouseEvent *>(event);
            const QModelIndex i = LV1->indexAt(m->position().toPoint());
            // The clicked line becomes the current one before the menu opens, so that "Hapus"
            // refers to the line under the pointer. A click on a filler row or below the rows
            // leaves the selection as it was.
            if (i.isValid() && !LV1->isFiller(i.row()))
                LV1->setCurrentRow(i.row());
            // popup() returns at once, so the choice arrives later through mnuHapus and not here.
            mnuMenu->popup(m->globalPosition().toPoint());
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The value shown, the number, the line delete

void KerangkaEntriRetur::tulisBaris(platform::StripedList *daftar, QList<QStringList> baris, bool jagaPilihan)
{
    // Unchanged rows are not written again, which leaves the list's selection alone.
    if (daftar->rows() == baris)
        return;
    const int dipilih = daftar->currentRow();
    daftar->setRows(std::move(baris));
    // The selection is kept by row number, not by content: after the first of three lines goes,
    // row 1 is what used to be row 2. With row 2 selected and only two lines left, 2 < 2 fails and
    // nothing is restored.
    if (jagaPilihan && dipilih >= 0 && dipilih < daftar->itemCount())
        daftar->setCurrentRow(dipilih);
}

// An empty result means the failure has already been shown, so the caller only has to stop. Only
// database errors are caught; any other exception passes through.
std::optional<QString> KerangkaEntriRetur::tarikNomor(const std::function<QString()> &tarik)
{
    try {
        return tarik();
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, di("number").constData(), QStringLiteral("    Nomor retur gagal diambil. Silakan ulangi     "),
                              e);
        return std::nullopt;
    }
}

bool KerangkaEntriRetur::tanyaHapus(const QString &nama) const
{
    const platform::Message m{nama + QString(22, u' '), m_jenis.judulHapus, platform::Buttons::YesNo,
                              platform::Icon::Question, 1};
    // Only an explicit Yes returns true; any other outcome keeps the line.
    return platform::show(window(), m) == platform::Answer::Yes;
}

// For refusals that carry a message; TidakDiminta has none and should be handled before this is
// called. The focus goes to the price box only when the price was unreadable, and to the quantity
// box for every other reason.
void KerangkaEntriRetur::tolakEntri(const AturanRetur::PeriksaJumlah &p)
{
    platform::show(this, {p.pesan, QString(), platform::Buttons::Ok, platform::Icon::Information});
    (p.alasan == AturanRetur::PeriksaJumlah::Alasan::HargaTakTerbaca ? TxtHargaBersih : TxtJumlah)->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Saving and printing

void KerangkaEntriRetur::tolakSimpan(AturanRetur::Cek cek)
{
    // The caption is taken from the label itself, so the message names the cut box exactly as this
    // window shows it.
    platform::show(this, {AturanRetur::pesanCek(cek, LblPotong->text()), QString(), platform::Buttons::Ok, platform::Icon::None});
    switch (cek) {
    case AturanRetur::Cek::PotongTakTerbaca:
        TxtPotong->setFocus();
        break;
    case AturanRetur::Cek::NoReturKosong:
        TxtNoRetur->setFocus();
        break;
    case AturanRetur::Cek::FakturKosong:
    case AturanRetur::Cek::DokumenTidakAda:
        TxtFaktur->setFocus();
        break;
    case AturanRetur::Cek::BarisKosong:
        TxtKode->setFocus();
        break;
    // Both refusals of the cash box end here: a number that cannot be read and an amount outside 0
    // to the return's value.
    default:
        TxtTunai->setFocus();
        break;
    }
}

// periksaCetak can fail only on the return number, the document or the lines, so the last branch
// stands for an empty invoice number and for an invoice that was not found.
void KerangkaEntriRetur::tolakCetak(AturanRetur::Cek cek)
{
    platform::show(this, {AturanRetur::pesanCek(cek, LblPotong->text()), QString(), platform::Buttons::Ok, platform::Icon::None});
    if (cek == AturanRetur::Cek::NoReturKosong)
        TxtNoRetur->setFocus();
    else if (cek == AturanRetur::Cek::BarisKosong)
        TxtKode->setFocus();
    else
        TxtFaktur->setFocus();
}

void KerangkaEntriRetur::tersimpan()
{
    platform::show(this, {QStringLiteral("Transaksi retur berhasil disimpan  "), QStringLiteral("RETUR"), platform::Buttons::Ok,
                          platform::Icon::Information});
}

// `posting` reports an incomplete form through its Cek and a refused or failed save by throwing.
// On false the operator has already seen the reason; on true nothing has been shown yet, and the
// success message of tersimpan is left to the caller.
bool KerangkaEntriRetur::simpan(const std::function<AturanRetur::Cek()> &posting)
{
    AturanRetur::Cek cek = AturanRetur::Cek::Lengkap;
    try {
        cek = posting();
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return false;
    } catch (const AturanRetur::Ditolak &e) {
        // The document as it stands now refuses the return; nothing was written.
        platform::show(this, {e.pesan(), QString(), platform::Buttons::Ok, platform::Icon::Information});
        return false;
    } catch (const db::DbError &e) {
        // The message says that nothing has changed, so `posting` must have undone all its writes
        // before it lets a DbError out.
        PesanGagal::tampilkan(this, di("save").constData(),
                              QStringLiteral("    Retur gagal disimpan, tidak ada yang berubah. Silakan ulangi     "), e);
        return false;
    }
    if (cek != AturanRetur::Cek::Lengkap) {
        tolakSimpan(cek);
        return false;
    }
    return true;
}

// Gives the three header lines, or nothing both when none are stored and when reading them fails.
// A failure is only logged, so that a missing heading does not stop the receipt.
std::optional<QStringList> KerangkaEntriRetur::kepalaStruk()
{
    try {
        if (const auto hf = PengaturanToko::headerFooterTersimpan())
            return QStringList{hf->header[0], hf->header[1], hf->header[2]};
    } catch (const db::DbError &e) {
        Catatan::gagal("return receipt header", e);
    }
    return std::nullopt;
}

// A failed print comes back as false and leads to a warning; success is silent. Nothing in the
// window is changed either way, so the print can be repeated.
void KerangkaEntriRetur::cetak(const StrukRetur &struk, const QString &noRetur)
{
    if (!platform::printOnDefaultPrinter(StrukReturCetak::susun(struk), QStringLiteral("Struk ") + Teks::trim(noRetur)))
        // Printed before or after the save: the message says nothing of the return's state.
        platform::show(this, {QStringLiteral("Struk tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                                             "Periksa printer lalu tekan Cetak [F9] lagi.   "),
                              QString(), platform::Buttons::Ok, platform::Icon::Warning});
}
