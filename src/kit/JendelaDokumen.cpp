/*
 * Runs the three windows of a document type: the list, the detail of one document and its
 * cancelling. Each is built from a descriptor with its controls, columns and messages, and gets
 * its data through hooks such as bacaIsi(), bacaBaris() and batalkan(). The list fills at each
 * activation and on a changed date or filter. The detail window takes the list's selected row
 * whenever it is activated, while the cancel window works from the number in its own box, which
 * the list writes. After a cancel the list is refreshed.
 */
#include "JendelaDokumen.h"

#include "kit/PesanEkspor.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/Forms.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/Tampilan.h"
#include "kit/TombolCandy.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace {

const QColor Biru(0, 0, 255);
const QColor BiruTua(0, 0, 192);

QList<platform::ListColumn> kolomDaftar(const QList<DaftarDokumen::JudulKolom> &judul)
{
    QList<platform::ListColumn> kolom;
    for (const DaftarDokumen::JudulKolom &k : judul)
        kolom << platform::ListColumn{k.judul, k.lebar};
    return kolom;
}

// `tempat` is in twips, not pixels.
platform::StripedList *daftarBaru(QWidget *jendela, const QRect &tempat, platform::StripedList::Bands pita)
{
    auto *list = new platform::StripedList(jendela);
    list->setObjectName(QStringLiteral("LV1"));
    list->setGeometry(platform::twipsRect(tempat.x(), tempat.y(), tempat.width(), tempat.height()));
    list->setBands(pita);
    return list;
}

} // namespace

// --- The list -----------------------------------------------------------------------------

JendelaTabelDokumen::JendelaTabelDokumen(const JenisTabelDokumen &jenis)
    : JendelaDaftar(Jenis::Daftar), m_ui(this), m_jenis(jenis)
{
    setObjectName(QString::fromLatin1(jenis.nama));
    setWindowTitle(QString());
    // The controls must exist before the lookups by name below can find them.
    for (const platform::ControlSpec &k : jenis.kontrol)
        m_ui.add(k);
    TxtJudul = m_ui.get<QLabel>("TxtJudul");
    TxtTotalGrandTotal = m_ui.get<QLabel>("TxtTotalGrandTotal");
    Frame1 = m_ui.get<QGroupBox>("Frame1");
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    TxtOperator = m_ui.get<QComboBox>("TxtOperator");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    CmdLihat = m_ui.get<QPushButton>("CmdLihat");
    CmdDetail = m_ui.get<QPushButton>("CmdDetail");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    TxtJudul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(TxtJudul, BiruTua);
    for (const char *n : jenis.judul) {
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaTeks(m_ui.widget(n), Biru);
    }
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    TxtTotalGrandTotal->setAutoFillBackground(true);
    PolaJendela::warnaiKotak(TxtTotalGrandTotal, Qt::white);
    PolaJendela::warnaTeks(TxtTotalGrandTotal, Biru);
    TxtTotalGrandTotal->setText(DaftarDokumen::teksTotal(0));
    TxtCari->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    LV1 = daftarBaru(this, {120, 1560, 12000, 6000}, jenis.pita);

    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2}) {
        // A click on the calendar day that is already set changes no date, so dateChanged stays
        // silent; the calendar's own signal refills the list in that case. A click on another day
        // can raise both.
        connect(d, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
        if (d->calendarWidget())
            connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this] { IsiLV1(); });
    }
    connect(CmdLihat, &QPushButton::clicked, this, &JendelaTabelDokumen::CmdLihat_Click);
    connect(CmdDetail, &QPushButton::clicked, this, &JendelaTabelDokumen::CmdDetail_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &JendelaTabelDokumen::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaTabelDokumen::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void JendelaTabelDokumen::pasangSaringan(const QList<QComboBox *> &kotak)
{
    for (QComboBox *c : kotak) {
        c->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        PolaJendela::warnaiKotak(c, Qt::white);
        // Typing changes the text at each keystroke, and so refills the list at each keystroke.
        connect(c, &QComboBox::editTextChanged, this, [this] {
            // Picking a different choice changes the text first and raises activated afterwards.
            // The flag tells that second signal that the refill is done. The zero timer clears it
            // on the next pass of the event loop, so that a typed change does not suppress a later
            // pick.
            m_baruBerubah = true;
            QTimer::singleShot(0, this, [this] { m_baruBerubah = false; });
            saringanBerubah();
        });
        // A click on a choice refills too, once when the pick changed the text.
        connect(c, &QComboBox::activated, this, [this] {
            // Picking the choice already shown changes no text, so the flag is false and the
            // refill happens here.
            if (!m_baruBerubah)
                saringanBerubah();
            m_baruBerubah = false;
        });
    }
}

void JendelaTabelDokumen::muat()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    Tampilan::warnai(Frame1, palette().color(QPalette::Window));
    ModKoneksi::BukaKoneksiJendela();
    Header();
    // Setting the pickers is no change the operator made: the activation fills the list.
    const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
    // One reading of the clock serves both pickers, so a load around midnight cannot give them
    // different days.
    const QDate hariIni = Tanggal::sekarang().date();
    TxtTanggal1->setDate(hariIni);
    TxtTanggal2->setDate(hariIni);
}

void JendelaTabelDokumen::Header()
{
    LV1->setColumns(kolomDaftar(m_jenis.kolom));
}

void JendelaTabelDokumen::IsiLV1()
{
    try {
        DaftarDokumen::HasilDaftar h = bacaIsi();
        tampilkan(std::move(h.baris), h.total);
    } catch (const db::DbError &e) {
        // Rows and total are cleared before the message, so no figures of an earlier fill stand
        // behind it.
        tampilkan({}, 0);
        PesanGagal::tampilkan(this, m_jenis.diIsi, m_jenis.pesanBacaGagal, e, m_jenis.ikonGagal);
    }
}

void JendelaTabelDokumen::LakukanPencarian()
{
    try {
        // The text is passed on as it stands, surrounding blanks included.
        DaftarDokumen::HasilDaftar h = bacaCari(TxtCari->text());
        tampilkan(std::move(h.baris), h.total);
    } catch (const db::DbError &e) {
        tampilkan({}, 0);
        PesanGagal::tampilkan(this, m_jenis.diCari, m_jenis.pesanBacaGagal, e, m_jenis.ikonGagal);
    }
}

void JendelaTabelDokumen::tampilkan(platform::ListRows baris, double total)
{
    // Noted before the move below, after which `baris` must not be relied on.
    const bool ada = !baris.isEmpty();
    LV1->setStoredRows(std::move(baris));
    // After every refill the first row is the selected one.
    if (ada)
        LV1->setCurrentRow(0);
    TxtTotalGrandTotal->setText(DaftarDokumen::teksTotal(total));
}

QStringList JendelaTabelDokumen::barisDipilih() const
{
    const int baris = barisTerpilih();
    // A negative row means that none is selected. The empty list returned then gives
    // fakturDipilih() an empty string, because value() returns a default for a missing index.
    return baris < 0 ? QStringList() : LV1->row(baris);
}

QString JendelaTabelDokumen::fakturDipilih() const
{
    return barisDipilih().value(DaftarDokumen::KolomFaktur);
}

void JendelaTabelDokumen::saatAktif()
{
    // This reads through bacaIsi(), not bacaCari(), so the result of an earlier search is
    // replaced, and the box gets its hint text back.
    IsiLV1();
    TxtCari->setText(petunjukCari());
}

void JendelaTabelDokumen::pilih()
{
    // isHidden() looks at the button's own setting, not at whether the window is on screen: a list
    // whose view button was hidden does nothing here.
    if (!CmdLihat->isHidden())
        CmdLihat_Click();
}

bool JendelaTabelDokumen::bolehBertindak() const
{
    // Asks only for a line in the list, not for a selected one; tampilkan() selects the first row
    // after each fill that has rows.
    return LV1->itemCount() > 0;
}

void JendelaTabelDokumen::CmdLihat_Click()
{
    if (bolehBertindak())
        LIHAT();
}

void JendelaTabelDokumen::CmdDetail_Click()
{
    if (!bolehBertindak())
        return;
    // No document is handed over: the detail window fetches the selected row itself through
    // barisDaftar() when it is activated.
    QWidget *detail = muatDetail();
    detail->move(0, 0);
    platform::showOwned(detail, Utama::jendela(), false);
}

void JendelaTabelDokumen::CmdHapus_Click()
{
    if (!bolehBertindak())
        return;
    JendelaHapusDokumen *hapus = muatHapus();
    platform::showOwned(hapus, Utama::jendela(), false);
    // A changed number makes the cancel window read the document through textChanged. If its box
    // already holds this number no signal comes, and the read at its activation shows the lines.
    hapus->tampilkanFaktur(fakturDipilih());
}

void JendelaTabelDokumen::CmdKeluar_Click()
{
    Utama::FokusBeranda();
    tutupJendela();
}

void JendelaTabelDokumen::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    tataLetakBawah(CmdKeluar, {CmdLihat, CmdDetail, CmdHapus});
}

// --- The detail window --------------------------------------------------------------------

JendelaDetailDokumen::JendelaDetailDokumen(const JenisDetailDokumen &jenis) : m_ui(this), m_jenis(jenis)
{
    setObjectName(QString::fromLatin1(jenis.nama));
    setWindowTitle(QStringLiteral("Daftar Detail "));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 14290, 3340});
    for (const platform::ControlSpec &k : jenis.kontrol)
        m_ui.add(k);
    Label1 = m_ui.get<QLabel>("Label1");
    Label2 = m_ui.get<QLabel>("Label2");
    Label3 = m_ui.get<QLabel>("Label3");
    Label4 = m_ui.get<QLabel>("Label4");
    Label5 = m_ui.get<QLabel>("Label5");
    Label6 = m_ui.get<QLabel>("Label6");
    CmdOk = m_ui.get<QPushButton>("CmdOk");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdEksport = m_ui.get<QPushButton>("CmdEksport");

    LV1 = daftarBaru(this, {0, 0, 14295, 2535}, platform::StripedList::Bands::None);

    connect(CmdOk, &QPushButton::clicked, this, &JendelaDetailDokumen::CmdOk_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaDetailDokumen::CmdCetak_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &JendelaDetailDokumen::CmdEksport_Click);
}

void JendelaDetailDokumen::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // Only the columns are set at load; the rows come with the activation, which needs the
    // connection opened below.
    Header();
    ModKoneksi::BukaKoneksiJendela();
    // Each activation puts the window at the screen's top-left corner and fills it again.
    PolaJendela::padaAktif(this, [this] {
        move(0, 0);
        IsiLV1();
    });
}

void JendelaDetailDokumen::Header()
{
    LV1->setColumns(kolomDaftar(m_jenis.kolom));
}

QList<QLabel *> JendelaDetailDokumen::label() const
{
    // The order matters: IsiLV1() writes label i from column KolomFaktur + i, and CetakStruk()
    // passes the texts to susun() in this order.
    return {Label1, Label2, Label3, Label4, Label5, Label6};
}

void JendelaDetailDokumen::IsiLV1()
{
    // Two rules for the labels. With SelaluDitulis they follow the selected row, even if its lines
    // cannot be read. Otherwise they change only after a successful read and keep the texts of the
    // last document read.
    const bool selalu = m_jenis.label == JenisDetailDokumen::Label::SelaluDitulis;
    // The list may be closed, or hold no document: then there is nothing to show.
    const QStringList baris = barisDaftar();
    // An empty row gives an empty number, so m_faktur never keeps that of an earlier document.
    m_faktur = baris.value(DaftarDokumen::KolomFaktur);
    // With SelaluDitulis a selected row is enough to start the read, even if its number is empty;
    // otherwise the number must be there.
    const bool ada = selalu ? !baris.isEmpty() : !m_faktur.isEmpty();
    QList<QStringList> isi;
    bool terbaca = false;
    if (ada) {
        try {
            isi = bacaBaris(m_faktur);
            // Reached only when bacaBaris() did not throw; a document without lines still counts
            // as read.
            terbaca = true;
            m_bacaGagal.berhasil();
        } catch (const db::DbError &e) {
            // Here the old lines go before the message is shown; with SelaluDitulis they stay
            // until setRows() after it.
            if (!selalu)
                LV1->setRows({});
            m_bacaGagal.tampilkan(this, m_jenis.diBaca, m_jenis.pesanBacaGagal, e);
        }
    }
    LV1->setRows(isi);
    if (!selalu && !terbaca)
        return;
    const QList<QLabel *> l = label();
    for (int i = 0; i < l.size(); ++i) {
        // Label1 (i = 0) takes the number itself and Label6 (i = 5) the fifth column after it. A
        // row that is too short gives an empty text, while no row at all gives "--".
        l.at(i)->setText(baris.isEmpty() ? QStringLiteral("--") : baris.value(DaftarDokumen::KolomFaktur + i));
        if (!selalu)
            l.at(i)->adjustSize();
    }
}

void JendelaDetailDokumen::CetakStruk()
{
    QStringList kepala;
    for (const QLabel *l : label())
        kepala << l->text();
    // The printout is made from what the window shows, without a new read. Only the first
    // itemCount() rows are passed on; whatever the list holds beyond them is left out.
    const NaskahCetak naskah = susun(kepala, LV1->rows().mid(0, LV1->itemCount()));
    // The job is named by the number the lines are of; a window that keeps its labels over a
    // row without lines names it by the number it shows.
    const QString nomor =
        m_jenis.label == JenisDetailDokumen::Label::SelaluDitulis ? m_faktur : Label1->text();
    QString alasan;
    if (!platform::printOnDefaultPrinter(naskah, m_jenis.namaCetak + nomor, &alasan)) {
        // The reason goes to the log only; the operator sees the descriptor's fixed message.
        Catatan::gagal(m_jenis.diCetak, alasan);
        platform::show(this, {m_jenis.pesanCetakGagal, QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void JendelaDetailDokumen::CmdEksport_Click()
{
    // The selected document of the list as it stands now.
    const QStringList baris = barisDaftar();
    // The override cursor holds for the whole application until it is restored, so both the
    // failure and the normal path restore it once, before their message appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        hasil = ekspor(baris);
    } catch (const db::DbError &e) {
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan(this, m_jenis.diEkspor, m_jenis.pesanEksporBacaGagal, e);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, m_jenis.diEkspor, hasil, m_jenis.pesanEksporGagal);
}

void JendelaDetailDokumen::CmdOk_Click()
{
    // Hidden, it stays loaded.
    hide();
}

// --- The cancel window --------------------------------------------------------------------

JendelaHapusDokumen::JendelaHapusDokumen(const JenisHapusDokumen &jenis) : m_ui(this), m_jenis(jenis)
{
    setObjectName(QString::fromLatin1(jenis.nama));
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, false, 7860, jenis.tinggi});
    for (const platform::ControlSpec &k : jenis.kontrol)
        m_ui.add(k);
    Text1 = m_ui.get<QPlainTextEdit>("Text1");
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    Text1->setReadOnly(true);
    // Tab leaves the notice for the next control, never types into it.
    Text1->setTabChangesFocus(true);
    Text1->setFrameShape(QFrame::NoFrame);
    PolaJendela::warnaiKotak(Text1, QColor(142, 176, 218));
    PolaJendela::warnaTeks(Text1, QColor(0, 0, 255));
    TxtFaktur->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    PolaJendela::warnaiKotak(TxtFaktur, Qt::white);
    TombolCandy::terapkan(CmdHapus, platform::colorFromNumber(8421631), platform::colorFromNumber(8438015),
                          platform::colorFromNumber(12640511));
    TombolCandy::terapkanBiru(CmdKeluar);

    LV1 = daftarBaru(this, jenis.tempatDaftar, platform::StripedList::Bands::None);

    // Runs at each keystroke and whenever code changes the text, so emptying the box also empties
    // the list.
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, &JendelaHapusDokumen::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
}

void JendelaHapusDokumen::FormLoad()
{
    ModKoneksi::BukaKoneksiJendela();
    Header();
    // Of the themed look only the input colour.
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    // The window is centred either here or at its first showEvent(); the descriptor's flag picks
    // one of the two.
    if (m_jenis.tengahSaatMuat)
        platform::centreOnScreen(this);
    // Shows the lines of whatever the box holds at load; each later activation reads them again,
    // so they are current when the operator comes back from another window.
    LIHAT();
    PolaJendela::padaAktif(this, [this] { LIHAT(); });
}

void JendelaHapusDokumen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opened centred on the screen; where the operator moves it, it stays.
    if (!m_jenis.tengahSaatMuat && !m_ditengahkan) {
        m_ditengahkan = true;
        platform::centreOnScreen(this);
    }
}

void JendelaHapusDokumen::Header()
{
    const QList<platform::ListColumn> kolom = kolomDaftar(m_jenis.kolom);
    LV1->setColumns(kolom);
    // With the flag set, a column defined with width 0 is hidden, and each of the others is
    // explicitly shown.
    if (m_jenis.sembunyikanKolomKosong)
        for (int i = 0; i < kolom.size(); ++i)
            LV1->setColumnHidden(i, kolom.at(i).widthTwips == 0);
}

void JendelaHapusDokumen::tampilkanFaktur(const QString &faktur)
{
    TxtFaktur->setText(faktur);
}

void JendelaHapusDokumen::LIHAT()
{
    // The number the cancel acts on: the box's text without its surrounding blanks.
    const QString faktur = Teks::trim(TxtFaktur->text());
    // Stays empty for an empty number or a failed read, so the list is cleared and never keeps the
    // lines of another number.
    QList<QStringList> baris;
    if (!faktur.isEmpty()) {
        try {
            baris = bacaBaris(faktur);
            m_bacaGagal.berhasil();
        } catch (const db::DbError &e) {
            m_bacaGagal.tampilkan(this, m_jenis.diBaca, m_jenis.pesanBacaGagal, e);
        }
    }
    LV1->setRows(baris);
}

void JendelaHapusDokumen::CmdHapus_Click()
{
    // The number is taken once, so the check and the cancel act on the same document even if the
    // box changes in between. The right, the check and the question follow in this order, and each
    // can end the click before batalkan() is called.
    const QString faktur = Teks::trim(TxtFaktur->text());
    if (faktur.isEmpty())
        return;
    // The flag only moves the refresh: with it set, the lines are read again even for an operator
    // who is then refused. Either way they are read before the question is asked.
    if (m_jenis.lihatSebelumHak)
        LIHAT();
    // The right is read when the button is pressed, whenever the window was opened.
    if (!Hak::Dimiliki(m_jenis.hak)) {
        platform::plain(this, Hak::Ditolak(m_jenis.hak).pesan());
        return;
    }
    if (!m_jenis.lihatSebelumHak)
        LIHAT();
    // Only a number that names exactly one document is asked about.
    try {
        // An empty text means there is no objection. The false marks the check before the
        // question; the call after batalkan() passes true.
        if (const QString p = pesanPenolakan(periksa(faktur), false); !p.isEmpty()) {
            platform::plain(this, p);
            return;
        }
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, m_jenis.diBatal, m_jenis.pesanGagal, e);
        return;
    }
    // Only an explicit Yes goes on; any other answer leaves the document as it is.
    if (platform::ask(this, QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"),
                      QStringLiteral("Konfirmasi"), platform::Icon::Question, true)
        != platform::Answer::Yes)
        return;
    // The question may have stood open for a while, so the lines are read once more before the
    // cancel.
    LIHAT();
    posting::HasilPembatalan h;
    try {
        // The right can be refused here too, although it was checked above. That refusal carries
        // its own text and is therefore caught apart from a database error.
        h = batalkan(faktur, ModVariableGlobal::strNamaUser);
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, m_jenis.diBatal, m_jenis.pesanGagal, e);
        return;
    }
    // A return without an exception is not yet a cancel: the result can hold a refusal. The number
    // then stays in the box and the lines are read again.
    if (h.penolakan != posting::PenolakanBatal::Tidak) {
        // Another copy changed the documents between the question and the cancel.
        if (const QString p = pesanPenolakan(h.penolakan, true); !p.isEmpty())
            platform::plain(this, p);
        LIHAT();
        return;
    }
    PesanPembatalan::tampilkan(this, h, m_jenis.berhasil);
    // The box still holds the number, so this shows what the database now has for it; clear() then
    // empties the list through textChanged.
    LIHAT();
    TxtFaktur->clear();
    // The list shows its range and filters again, without the cancelled document; a list the
    // operator closed stays closed.
    segarkanDaftar();
}
