/*
 * Builds a report window from a parameter block and runs its life: controls are made in the
 * constructor, filled in FormLoad, refilled on activation and on the operator's changes. Signals
 * from boxes and pickers pass through reaksi, which fills at once, starts the one-shot fill timer
 * or does nothing. The flag m_diam mutes those signals while the window sets its own boxes, and
 * m_baruBerubah keeps one pick from being answered twice. A fill brackets its work with mulaiIsi
 * and selesaiIsi, which own the wait cursor and the caption. Printing reads the shop header first,
 * then lays out and prints.
 */
#include "JendelaLaporan.h"

#include "BingkaiLaporan.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QTimer>

using platform::Kind;

namespace {

const QColor Biru(0, 0, 255);
const QColor BiruTua(0, 0, 192);

QString pesanBacaGagal()
{
    return QStringLiteral("    Laporan tidak dapat dibaca dari database.    ");
}

QString pesanHeaderGagal()
{
    return QStringLiteral("    Laporan tidak dapat dicetak: header toko gagal dibaca.    ");
}

QString pesanPrinterGagal()
{
    return QStringLiteral("    Laporan tidak dapat dicetak: printer tidak ada atau gagal mencetak.    ");
}

} // namespace

JendelaLaporan::JendelaLaporan(const Bingkai &bingkai) : JendelaDaftar(Jenis::Daftar), m_bingkai(bingkai), m_ui(this)
{
    setWindowTitle(QString());
    // Refers to the member, not to the constructor's argument: the signal handlers below keep
    // pointers into its filter list, which have to stay valid after the constructor returns.
    const Bingkai &b = m_bingkai;
    m_ui.add({"TxtHeader", Kind::Label, b.judul, b.kiriJudul, b.atasJudul, 0, 0});
    TxtHeader = m_ui.get<QLabel>("TxtHeader");
    TxtHeader->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(TxtHeader, BiruTua);

    // With a negative `mundur` nothing in this block is built, so Frame1, the pickers, their
    // copies and Timer1 stay null. Code that uses them elsewhere has to test for that, as FormLoad
    // and salinTanggal do.
    if (b.mundur >= 0) {
        m_ui.add({"Frame1", Kind::Frame, QString(), 120, b.atasPeriode, 4575, 1335});
        m_ui.add({"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 240, 0, 0, "Frame1"});
        m_ui.add({"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 720, 0, 0, "Frame1"});
        // The printable copies lie under the pickers, never seen; or over them, their drop-down
        // buttons left free, where the window shows the period as text.
        const int lebarSalinan = b.salinanTampak ? 2415 - 360 : 2055;
        // Whichever pair is added later lies on top, so the order decides what is seen. The copies
        // are added before the pickers when hidden and after them when shown.
        if (!b.salinanTampak) {
            m_ui.add({"TxtTgl1", Kind::TextBox, QStringLiteral("Text1"), 1920, 240, lebarSalinan, 375, "Frame1"});
            m_ui.add({"TxtTgl2", Kind::TextBox, QStringLiteral("Text1"), 1920, 720, lebarSalinan, 375, "Frame1"});
        }
        m_ui.add({"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 375, "Frame1"});
        m_ui.add({"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 375, "Frame1"});
        if (b.salinanTampak) {
            m_ui.add({"TxtTgl1", Kind::TextBox, QStringLiteral("Text1"), 1920, 240, lebarSalinan, 375, "Frame1"});
            m_ui.add({"TxtTgl2", Kind::TextBox, QStringLiteral("Text1"), 1920, 720, lebarSalinan, 375, "Frame1"});
        }
        Frame1 = m_ui.get<QGroupBox>("Frame1");
        TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
        TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
        TxtTgl1 = m_ui.get<QLineEdit>("TxtTgl1");
        TxtTgl2 = m_ui.get<QLineEdit>("TxtTgl2");
        for (QLineEdit *t : {TxtTgl1, TxtTgl2}) {
            t->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
            t->setVisible(b.salinanTampak);
        }
        for (const char *n : {"Label1", "Label2"}) {
            m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
            PolaJendela::warnaTeks(m_ui.widget(n), Biru);
        }
        Timer1 = new QTimer(this);
        Timer1->setObjectName(QStringLiteral("Timer1"));
        Timer1->setInterval(b.salinMs);
        connect(Timer1, &QTimer::timeout, this, &JendelaLaporan::salinTanggal);
        // A new date arrives through dateChanged, which m_diam can mute. The calendar's clicked
        // signal is taken as well because clicking the day already selected changes no date, yet
        // should still give the reaction.
        for (QDateEdit *d : {TxtTanggal1, TxtTanggal2}) {
            connect(d, &QDateEdit::dateChanged, this, [this] {
                if (!m_diam)
                    reaksi(m_bingkai.saatTanggal);
            });
            // Qt returns no calendar widget for a date edit without a calendar popup, hence the
            // test.
            if (d->calendarWidget())
                connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this] { reaksi(m_bingkai.saatTanggal); });
        }
    }

    // A caption without a place of its own takes the box's left and sits 240 twips higher: a box
    // at top 1440 has its caption at 1200.
    for (const KotakSaringan &s : b.saringan) {
        m_ui.add({s.label, Kind::Label, s.judul, s.kiriLabel >= 0 ? s.kiriLabel : s.kiri,
                  s.atasLabel >= 0 ? s.atasLabel : s.atas - 240, 0, 0});
        m_ui.add({s.nama, Kind::ComboBox, s.teksAwal, s.kiri, s.atas, s.lebar, s.tinggi});
        QWidget *label = m_ui.widget(s.label);
        label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(label, Biru);
        auto *kotak = m_ui.get<QComboBox>(s.nama);
        kotak->setFont(platform::font(QStringLiteral("MS Sans Serif"), s.ukuranHuruf));
        PolaJendela::warnaiKotak(kotak, s.warna);
        // Adding entries to an empty combo box selects the first one, so the starting text is put
        // back afterwards. The signals are connected only further down, so neither step causes a
        // fill.
        if (!s.daftar.isEmpty()) {
            kotak->addItems(s.daftar);
            kotak->setEditText(s.teksAwal);
        }
        // Appended once for each definition, in the same order: definisi and eventFilter pair box
        // i with definition i, so no filter may be skipped here.
        m_kotak << kotak;
        // Only a card without `kode` gets labels from the base. They are hidden at once and serve
        // as storage for the card's texts.
        if (s.kartu && !s.kartu->kode)
            for (const char *l : {s.kartu->nama, s.kartu->alamat, s.kartu->telpon}) {
                m_ui.add({l, Kind::Label, QString(), s.kiri, s.atas, 0, 0});
                m_ui.widget(l)->hide();
            }
        // The definitions live as long as the window: m_bingkai is not changed after this.
        const KotakSaringan *def = &s;
        // The flag marks a text change until control returns to the event loop. A pick from the
        // list sends this signal and then activated in one go, so dipilih still sees the flag set;
        // after ordinary typing the zero timer clears it before a later pick.
        connect(kotak, &QComboBox::editTextChanged, this, [this, def, kotak] {
            if (m_diam)
                return;
            m_baruBerubah = true;
            QTimer::singleShot(0, this, [this] { m_baruBerubah = false; });
            berubah(*def, kotak);
        });
        connect(kotak, &QComboBox::activated, this, [this, def, kotak] { dipilih(*def, kotak); });
        // The double click lands on the line edit inside the combo box, not on the box itself, so
        // the filter is installed there. This needs the box to be editable, otherwise there is no
        // line edit.
        kotak->lineEdit()->installEventFilter(this);
    }

    if (b.adaDaftar) {
        LV1 = new platform::StripedList(this);
        LV1->setObjectName(QStringLiteral("LV1"));
        LV1->setGeometry(platform::twipsRect(120, b.atasDaftar, 12000, 6000));
        LV1->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8));
        LV1->setStripes(Qt::white, Qt::white);
        pasang(LV1, nullptr);
    } else {
        PolaJendela::padaAktif(this, [this] { saatAktif(); });
    }

    if (b.adaCetak) {
        m_ui.add({"CmdCetak", Kind::Button, b.teksCetak, b.kiriCetak, b.atasCetak, b.lebarCetak, 375});
        CmdCetak = m_ui.get<QPushButton>("CmdCetak");
        connect(CmdCetak, &QPushButton::clicked, this, &JendelaLaporan::CmdCetak_Click);
        tetapDiBawah(CmdCetak);
    }
    // Built for every window, whatever its parameters: resizeEvent and dipilih use this button
    // without a null test.
    m_ui.add({"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6960, 1920, 1095, 375});
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaLaporan::CmdKeluar_Click);

    // Without an interval the timer stays null and tundaIsi does nothing, so Reaksi::Tunda has an
    // effect only in windows with `tundaMs` above 0.
    if (b.tundaMs > 0) {
        TimerIsiLV1 = new QTimer(this);
        TimerIsiLV1->setObjectName(QStringLiteral("TimerIsiLV1"));
        TimerIsiLV1->setSingleShot(true);
        TimerIsiLV1->setInterval(b.tundaMs);
        connect(TimerIsiLV1, &QTimer::timeout, this, [this] { IsiLV1(); });
    }
}

// The override cursor belongs to the whole program and is kept on a stack. A window destroyed
// while its fill holds one must take it off, or the wait cursor would stay after the window is
// gone.
JendelaLaporan::~JendelaLaporan()
{
    if (m_tungguIsi)
        QGuiApplication::restoreOverrideCursor();
}

void JendelaLaporan::FormLoad()
{
    Header();
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar, m_bingkai.warnaAwal);
    if (Frame1)
        Tampilan::warnai(Frame1, palette().color(QPalette::Window));
    // The candy buttons' face takes the blue of the report windows.
    for (QPushButton *b : findChildren<QPushButton *>())
        TombolCandy::terapkanBiru(b);
    // Comes before the filter lists and party cards below, which read the database.
    ModKoneksi::BukaKoneksiJendela();
    if (TxtTanggal1) {
        const QDate hariIni = Tanggal::sekarang().date();
        // Setting the pickers emits dateChanged; muted here, so loading does not start a fill for
        // each date. With `mundur` 7 on the 20th the period runs from the 13th to the 20th.
        m_diam = true;
        TxtTanggal1->setDate(hariIni.addDays(-m_bingkai.mundur));
        TxtTanggal2->setDate(hariIni);
        m_diam = false;
        // Called directly because the timer's first tick comes only after its interval, and the
        // copies would show their design text until then.
        salinTanggal();
        Timer1->start();
    }
    for (int i = 0; i < m_bingkai.saringan.size(); ++i) {
        const KotakSaringan &s = m_bingkai.saringan.at(i);
        if ((s.tabel || s.sumber) && s.isiSaatMuat)
            isiSaringan(s.nama);
    }
    // Runs after the filter lists, since each card is looked up by the text its box now holds.
    tampilkanSemuaKartu();
    if (m_bingkai.tundaDariMuat)
        tundaIsi();
}

// The steps run in the order given, so Saringan placed before Isi makes the fill use the reset
// filter texts. Isi goes through the virtual isiLaporan, which lets a window without a list do its
// own drawing.
void JendelaLaporan::saatAktif()
{
    for (LangkahAktif l : m_bingkai.aktivasi) {
        switch (l) {
        case LangkahAktif::Saringan:
            isiSemuaSaringan();
            break;
        case LangkahAktif::Isi:
            isiLaporan();
            break;
        case LangkahAktif::Tunda:
            reaksi(Reaksi::Tunda);
            break;
        }
    }
}

QComboBox *JendelaLaporan::saringan(const char *nama) const
{
    return m_ui.get<QComboBox>(nama);
}

void JendelaLaporan::isiSaringan(const char *nama)
{
    QComboBox *kotak = saringan(nama);
    const KotakSaringan *s = definisi(kotak);
    if (!s || !(s->tabel || s->sumber))
        return;
    // Starts with "SEMUA" so that a failed read still leaves a usable list. A `sumber` adds its
    // entries after it, while the table reader's result replaces the whole list and so has to
    // bring "SEMUA" itself.
    QStringList entri{Saringan::Semua};
    try {
        if (s->sumber)
            entri << s->sumber();
        else
            entri = BingkaiLaporan::pilihan(s->tabel, s->kolom);
    } catch (const db::DbError &e) {
        // The list keeps "SEMUA" alone; the fill that follows tells the operator.
        Catatan::gagal("report filter list", e);
    }
    // Clearing and refilling change the box's text several times, and each change would otherwise
    // count as the operator's. The flag is not a counter: it is false on return, so a call from
    // inside another muted stretch would end that one too.
    m_diam = true;
    kotak->clear();
    kotak->addItems(entri);
    kotak->setEditText(s->teksAwal);
    m_diam = false;
}

void JendelaLaporan::isiSemuaSaringan()
{
    for (const KotakSaringan &s : m_bingkai.saringan)
        if (s.tabel || s.sumber)
            isiSaringan(s.nama);
    tampilkanSemuaKartu();
}

void JendelaLaporan::tampilkanKartu(const char *nama)
{
    QComboBox *kotak = saringan(nama);
    const KotakSaringan *s = definisi(kotak);
    if (!s || !s->kartu)
        return;
    const Kartu &kartu = *s->kartu;
    // Four empty texts to begin with, so when `cari` finds nobody the labels are cleared instead
    // of keeping the previous party.
    std::array<QString, 4> isi; // code, name, address, telephone
    try {
        if (kartu.kode)
            isi = CariPihak::kartu(kartu.tabel, kotak->currentText());
        else if (const std::optional<CariPihak::Data> d = CariPihak::cari(kartu.tabel, kotak->currentText()))
            isi = {d->kode, d->nama, d->alamat, d->telpon};
    } catch (const db::DbError &e) {
        // A card that cannot be read keeps what it showed.
        Catatan::gagal("report party card", e);
        return;
    }
    if (kartu.kode)
        m_ui.get<QLabel>(kartu.kode)->setText(isi[0]);
    m_ui.get<QLabel>(kartu.nama)->setText(isi[1]);
    m_ui.get<QLabel>(kartu.alamat)->setText(isi[2]);
    m_ui.get<QLabel>(kartu.telpon)->setText(isi[3]);
}

void JendelaLaporan::tampilkanSemuaKartu()
{
    // The window's own cards are its fill's to look up.
    for (const KotakSaringan &s : m_bingkai.saringan)
        if (s.kartu && !s.kartu->kode)
            tampilkanKartu(s.nama);
}

// Goes through the normal change signal, so the box's reaction follows. Setting the text it
// already has emits nothing, which is why bukaPreset runs the fill itself afterwards.
void JendelaLaporan::aturTeksSaringan(const char *nama, const QString &teks)
{
    saringan(nama)->setEditText(teks);
}

void JendelaLaporan::aturAktifSaringan(const char *nama, bool aktif)
{
    saringan(nama)->setEnabled(aktif);
}

void JendelaLaporan::CmdCetak_Click()
{
    // An empty question skips the dialog; otherwise any answer but Yes ends here without printing.
    if (!m_bingkai.tanyaCetak.isEmpty()
        && platform::show(this, {m_bingkai.tanyaCetak, QStringLiteral("Konfirmasi"), platform::Buttons::YesNo,
                                 platform::Icon::Question})
               != platform::Answer::Yes)
        return;
    CetakLAPORAN();
}

void JendelaLaporan::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    close();
}

// Does nothing in a window without a list, because FormLoad calls Header for every window.
void JendelaLaporan::aturKolom(const QList<JudulKolom> &kolom)
{
    if (!LV1)
        return;
    QList<platform::ListColumn> k;
    for (const JudulKolom &j : kolom)
        k << platform::ListColumn{j.judul, j.lebar};
    LV1->setColumns(k);
}

void JendelaLaporan::tampilkan(const QList<QStringList> &baris)
{
    if (LV1)
        LV1->setRows(baris);
}

void JendelaLaporan::tampilkanBaris(platform::ListRows baris)
{
    if (LV1)
        LV1->setStoredRows(std::move(baris));
}

QList<QStringList> JendelaLaporan::barisDaftar() const
{
    if (!LV1)
        return {};
    return LV1->itemRows();
}

// Null and repeated controls are ignored. Plain pointers are kept and resizeEvent uses them, so a
// control given here has to live as long as the window.
void JendelaLaporan::tetapDiBawah(QWidget *w)
{
    if (w && !m_bawah.contains(w))
        m_bawah << w;
}

void JendelaLaporan::tundaIsi()
{
    if (!TimerIsiLV1)
        return;
    // Starting a running timer begins its interval anew: with 500 ms and changes at 0, 200 and
    // 400, the one fill comes at 900. The cursor set next is taken off in selesaiTunggu, so a
    // delayed fill has to reach selesaiIsi on its failure paths as well.
    TimerIsiLV1->start();
    // The fill the operator waits for has begun: the list stays empty until the timer ticks.
    setCursor(Qt::WaitCursor);
}

// On false the caller just returns, as the cursor has already been put back. Handling the pending
// events can run other handlers of this window, even another fill, so a caller should not hold
// half-built results across this call.
bool JendelaLaporan::mulaiIsi()
{
    if (!m_bingkai.kemajuan)
        return !m_ditutup;
    // The whole program waits for the fill, wherever the pointer is.
    if (!m_tungguIsi) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_tungguIsi = true;
    }
    // The pending events run once, so a click or a timer's tick that came before the fill is
    // handled; the window may close in them (its deletion waits for the event loop).
    QCoreApplication::processEvents();
    if (m_ditutup) {
        selesaiTunggu();
        return false;
    }
    setWindowTitle(QStringLiteral("Loading"));
    m_jamKemajuan.start();
    // The value -1 means nothing shown yet, so the first progress report passes whatever the clock
    // says.
    m_kemajuanTerakhir = -1;
    return true;
}

void JendelaLaporan::kemajuan(int i, int n, const std::function<QString()> &nama)
{
    if (!m_bingkai.kemajuan)
        return;
    const qint64 kini = m_jamKemajuan.elapsed();
    // After a repaint at 100 ms, a row at 130 is dropped and one at 150 is shown; the last row is
    // shown regardless. The name comes as a function so that dropped rows do not pay for making
    // it.
    if (i != n && m_kemajuanTerakhir >= 0 && kini - m_kemajuanTerakhir < 50)
        return;
    m_kemajuanTerakhir = kini;
    setWindowTitle(BingkaiLaporan::teksKemajuan(i, n, nama()));
}

void JendelaLaporan::selesaiIsi()
{
    if (m_bingkai.kemajuan)
        setWindowTitle(QString());
    // Needed without `kemajuan` too, since tundaIsi may have set the window's own wait cursor.
    selesaiTunggu();
}

// Undoes two separate cursors: the program-wide one, once and only if this window set it, and the
// window's own, which stays while the fill timer is running again.
void JendelaLaporan::selesaiTunggu()
{
    if (m_tungguIsi) {
        QGuiApplication::restoreOverrideCursor();
        m_tungguIsi = false;
    }
    // A change while the fill ran has asked for the next one.
    if (!TimerIsiLV1 || !TimerIsiLV1->isActive())
        unsetCursor();
}

void JendelaLaporan::closeEvent(QCloseEvent *event)
{
    // The base class decides first and may refuse the close; only an accepted one sets the flag
    // that stops a fill in mulaiIsi.
    JendelaDaftar::closeEvent(event);
    if (event->isAccepted())
        m_ditutup = true;
}

void JendelaLaporan::bacaGagal(const char *dimana, const db::DbError &e)
{
    PesanGagal::tampilkan(this, dimana, pesanBacaGagal(), e, platform::Icon::Warning);
}

void JendelaLaporan::cetakDokumen(const QString &nama,
                                  const std::function<CetakLaporan::Cetakan(const CetakLaporan::KepalaToko &)> &susun)
{
    CetakLaporan::KepalaToko toko;
    try {
        toko = CetakLaporan::bacaKepalaToko();
    } catch (const db::DbError &e) {
        // A report without the shop's lines would look like a shop without them.
        PesanGagal::tampilkan(this, "report header", pesanHeaderGagal(), e, platform::Icon::Warning);
        return;
    }
    // Called outside the try block, so an error thrown by the layout passes to the caller. A
    // missing header row is no error: `toko` is then empty and the layout deals with it. A
    // printout without content ends silently.
    const CetakLaporan::Cetakan c = susun(toko);
    if (!c.adaIsi())
        return;
    QString alasan;
    if (!platform::printOnDefaultPrinter(c.naskah, nama, &alasan)) {
        Catatan::gagal("report print", alasan);
        platform::show(this, {pesanPrinterGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

// Reaksi::Isi calls IsiLV1 directly, while the activation step Isi calls isiLaporan. A window that
// overrides only isiLaporan gets nothing from Reaksi::Isi.
void JendelaLaporan::reaksi(Reaksi r)
{
    switch (r) {
    case Reaksi::Isi:
        IsiLV1();
        break;
    case Reaksi::Tunda:
        tundaIsi();
        break;
    case Reaksi::Tidak:
        break;
    }
}

void JendelaLaporan::berubah(const KotakSaringan &s, QComboBox *)
{
    reaksi(s.saatKetik);
    if (s.segarkanKartu)
        tampilkanSemuaKartu();
}

// With both reactions Isi, going from "SEMUA" to "KREDIT" fills once, through berubah. Picking
// "KREDIT" again changes no text, so the flag is clear and the fill runs from here, which lets a
// repeated pick refresh the list.
void JendelaLaporan::dipilih(const KotakSaringan &s, QComboBox *)
{
    // A pick that changed the text has had the change's reaction; it adds its own only when that
    // differs.
    if (!(m_baruBerubah && s.saatPilih == s.saatKetik)) {
        reaksi(s.saatPilih);
        if (s.segarkanKartu)
            tampilkanSemuaKartu();
    }
    m_baruBerubah = false;
    if (s.pilihKeKeluar)
        CmdKeluar->setFocus();
}

// The copies follow a new date only at the next tick, so a fill started by that change may still
// find the old text in them; the pickers hold the current date.
void JendelaLaporan::salinTanggal()
{
    if (!TxtTanggal1)
        return;
    TxtTgl1->setText(BingkaiLaporan::salinanTanggal(TxtTanggal1->date()));
    TxtTgl2->setText(BingkaiLaporan::salinanTanggal(TxtTanggal2->date()));
}

// Gives null for a box that is not one of the filters, and callers test for it. The pointer stays
// valid because the definitions do not change after construction.
const JendelaLaporan::KotakSaringan *JendelaLaporan::definisi(const QComboBox *kotak) const
{
    const int i = int(m_kotak.indexOf(const_cast<QComboBox *>(kotak)));
    return i < 0 ? nullptr : &m_bingkai.saringan.at(i);
}

void JendelaLaporan::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    // Sizes are worked out in twips and turned back into pixels when applied. With the default
    // parameters, a window of 12000 by 9000 gives a list of 11500 by 5900 and puts "Keluar" at
    // 10400, 8000.
    const int w = width() * platform::TwipsPerPixel;
    const int h = height() * platform::TwipsPerPixel;
    if (LV1) {
        const int lebar = m_bingkai.lebarTetap ? LV1->width() * platform::TwipsPerPixel : w - 500;
        const int tinggi = h - m_bingkai.kurangTinggi;
        // A size the list cannot take leaves it as it was.
        if (lebar > 0 && tinggi > 0)
            LV1->setGeometry(platform::twipsRect(120, m_bingkai.atasDaftar, lebar, tinggi));
    }
    CmdKeluar->move(platform::px(w - 1600), platform::px(h - 1000));
    for (QWidget *b : m_bawah)
        b->move(b->x(), platform::px(h - 1000));
}

// Calls berubah directly, so a double click reacts although the text is unchanged. The event is
// still passed on, and the line edit handles the double click as usual.
bool JendelaLaporan::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < m_kotak.size(); ++i)
            if (watched == m_kotak.at(i)->lineEdit() && m_bingkai.saringan.at(i).klikGanda) {
                berubah(m_bingkai.saringan.at(i), m_kotak.at(i));
                break;
            }
    return JendelaDaftar::eventFilter(watched, event);
}
