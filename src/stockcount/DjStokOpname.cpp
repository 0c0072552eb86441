/*
 * Runs the stock count list window: the filters or a search text go to DaftarStokOpname, and the
 * rows and total that come back are shown together, or both emptied when the read fails. Loading
 * sets the look, the connection and today's dates without filling the list; activation then reads
 * the rights and the operators anew and fills it, and later filter changes fill it again. Adding,
 * correcting and deleting happen in windows of their own, the last two given the count as stored
 * now. Printing takes the rows already in the list.
 */
#include "DjStokOpname.h"

#include "DaftarStokOpname.h"
#include "DjStokOpnameHapus.h"
#include "DjStokOpnameInput.h"
#include "LaporanStokOpname.h"
#include "StokOpname.h"
#include "common/Catatan.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "core/DaftarDokumen.h"
#include "core/PengaturanToko.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using platform::Kind;

namespace {

const QString PesanTanpaHak = QStringLiteral("Anda tidak memiliki hak untuk menambah data stok opname   ");
const QString PesanBacaGagal = QStringLiteral("Data stok opname gagal dibaca, silakan ulangi   ");

} // namespace

// The controls are built first because the pointers, fonts and connections below look them up by
// name. The filter texts are set before their signals are connected, so constructing the window
// runs no query.
DjStokOpname::DjStokOpname() : JendelaDaftar(Jenis::Daftar), m_ui(this)
{
    setObjectName(QStringLiteral("DjStokOpname"));
    setWindowTitle(QString());
    m_ui.build({
        {"TxtJudul", Kind::Label, QStringLiteral("STOK OPNAME / KOREKSI STOK"), 4800, 120, 0, 0},
        {"Frame1", Kind::Frame, QString(), 120, 120, 4575, 1335},
        {"Label1", Kind::Label, QStringLiteral("MULAI TANGGAL"), 120, 300, 0, 0, "Frame1"},
        {"TxtTgl1", Kind::TextBox, QStringLiteral("Text1"), 1920, 240, 2055, 360, "Frame1"},
        {"TxtTanggal1", Kind::DatePicker, QString(), 1920, 240, 2415, 360, "Frame1"},
        {"Label2", Kind::Label, QStringLiteral("S/D TANGGAL"), 120, 780, 0, 0, "Frame1"},
        {"TxtTgl2", Kind::TextBox, QStringLiteral("Text1"), 1920, 720, 2055, 360, "Frame1"},
        {"TxtTanggal2", Kind::DatePicker, QString(), 1920, 720, 2415, 360, "Frame1"},
        {"Label3", Kind::Label, QStringLiteral("ALASAN"), 4920, 840, 0, 0},
        {"TxtAlasan", Kind::ComboBox, QStringLiteral("SEMUA"), 4920, 1080, 1815, 360},
        {"Label5", Kind::Label, QStringLiteral("OPERATOR"), 6840, 840, 0, 0},
        {"TxtOperator", Kind::ComboBox, QStringLiteral("SEMUA"), 6840, 1080, 1815, 360},
        {"Label4", Kind::Label, QStringLiteral("TOTAL SELISIH"), 8760, 840, 0, 0},
        {"TxtTotalGrandTotal", Kind::Label, QStringLiteral("TOTAL SELISIH"), 8760, 1080, 0, 0},
        {"TxtCari", Kind::TextBox, QStringLiteral("Cari..."), 6000, 8000, 4000, 375},
        {"CmdTambah", Kind::Button, QStringLiteral("&Tambah"), 240, 8000, 2415, 375},
        {"CmdRubah", Kind::Button, QStringLiteral("&Edit"), 1080, 8000, 735, 375},
        {"CmdHapus", Kind::Button, QStringLiteral("&Hapus"), 1920, 8000, 735, 375},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 2760, 8000, 735, 375},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 12000, 8000, 1095, 375},
    });
    TxtTanggal1 = m_ui.get<QDateEdit>("TxtTanggal1");
    TxtTanggal2 = m_ui.get<QDateEdit>("TxtTanggal2");
    // Each date has two controls at the same place. The picker holds the value the filter uses;
    // the text box only gets a formatted copy of it from salinTanggal, which the report prints.
    TxtTgl1 = m_ui.get<QLineEdit>("TxtTgl1");
    TxtTgl2 = m_ui.get<QLineEdit>("TxtTgl2");
    TxtCari = m_ui.get<QLineEdit>("TxtCari");
    TxtAlasan = m_ui.get<QComboBox>("TxtAlasan");
    TxtOperator = m_ui.get<QComboBox>("TxtOperator");
    TxtTotalGrandTotal = m_ui.get<QLabel>("TxtTotalGrandTotal");
    CmdTambah = m_ui.get<QPushButton>("CmdTambah");
    CmdRubah = m_ui.get<QPushButton>("CmdRubah");
    CmdHapus = m_ui.get<QPushButton>("CmdHapus");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    QLabel *judul = m_ui.get<QLabel>("TxtJudul");
    judul->setFont(platform::font(QStringLiteral("Arial Black"), 16, true));
    PolaJendela::warnaTeks(judul, QColor(0, 0, 192));
    judul->adjustSize();
    for (const char *n : {"Label1", "Label2", "Label3", "Label4", "Label5", "TxtTgl1", "TxtTgl2", "TxtTanggal1",
                          "TxtTanggal2", "TxtAlasan", "TxtOperator", "TxtCari"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    TxtTotalGrandTotal->setAutoFillBackground(true);
    PolaJendela::warnaiKotak(TxtTotalGrandTotal, Qt::white);
    PolaJendela::warnaTeks(TxtTotalGrandTotal, Qt::blue);
    TxtTotalGrandTotal->adjustSize();
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    // The reason filter's list is the program's own and never changes.
    TxtAlasan->addItems({QStringLiteral("SEMUA"), QStringLiteral("Hilang"), QStringLiteral("Rusak"),
                         QStringLiteral("Dipakai sendiri")});
    TxtAlasan->setEditText(QStringLiteral("SEMUA"));
    // Hidden from the start; nothing shows them.
    CmdRubah->hide();
    CmdHapus->hide();

    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(120, 1560, 12000, 6000));
    // The thirteen columns stand in the order of DaftarStokOpname::Kolom, because the rows are
    // filled by position. A column added or moved here needs the same change in the enum, the
    // SELECT and the reader.
    LV1->setColumns({{QStringLiteral("No"), 800},
                     {QStringLiteral("Id "), 0},
                     {QStringLiteral("Kode "), 1800},
                     {QStringLiteral("Nama "), 3000},
                     {QStringLiteral("Satuan "), 1500},
                     {QStringLiteral("HargaBeli "), 1500},
                     {QStringLiteral("StokKomputer "), 1500},
                     {QStringLiteral("StokNyata "), 1500},
                     {QStringLiteral("Selisih "), 1500},
                     {QStringLiteral("TotalSelisih "), 1500},
                     {QStringLiteral("Alasan "), 1500},
                     {QStringLiteral("Tanggal "), 1500},
                     {QStringLiteral("Operator "), 1500}});
    // The Id is kept in the row though it is not seen: bacaBaris takes it from this column to find
    // the stored count.
    LV1->setColumnHidden(DaftarStokOpname::KolId, true);

    // Each change of a filter refills the list: every keystroke in the two boxes, every pick
    // from their lists and every date.
    connect(TxtAlasan, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    // Picking the entry that is already shown changes no text, so editTextChanged alone would miss
    // it. A pick that does change the text runs the fill twice, with the same result.
    connect(TxtAlasan, &QComboBox::activated, this, [this] { IsiLV1(); });
    connect(TxtOperator, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    connect(TxtOperator, &QComboBox::activated, this, [this] { IsiLV1(); });
    // Mouse events in the text part go to the combo box's inner line edit, so the filter has to
    // sit there for eventFilter to see a double click.
    TxtOperator->lineEdit()->installEventFilter(this);
    for (QDateEdit *d : {TxtTanggal1, TxtTanggal2})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            // The copies change together with the pickers, so the period CmdCetak_Click prints is
            // the one now chosen.
            salinTanggal();
            IsiLV1();
        });

    connect(CmdTambah, &QPushButton::clicked, this, &DjStokOpname::CmdTambah_Click);
    connect(CmdRubah, &QPushButton::clicked, this, &DjStokOpname::CmdRubah_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &DjStokOpname::CmdHapus_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &DjStokOpname::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &DjStokOpname::CmdKeluar_Click);
    pasang(LV1, TxtCari);
}

void DjStokOpname::FormLoad()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Daftar);
    // Read after terapkan has set the window's colour, so that the frame and the two filter boxes
    // match it. Taken earlier, it would be the colour from before the theme.
    const QColor latar = palette().color(QPalette::Window);
    for (const char *n : {"Frame1", "TxtAlasan", "TxtOperator"})
        PolaJendela::warnaiKotak(m_ui.widget(n), latar);
    const QString warna1 = ModVariableGlobal::strWarnaLV1;
    const QString warna2 = ModVariableGlobal::strWarnaLV2;
    // An empty text would convert to 0 and give a wrong stripe colour, so unless both are set the
    // list keeps the stripes it has.
    if (!warna1.isEmpty() && !warna2.isEmpty())
        LV1->setStripes(platform::colorFromNumber(warna1.toLongLong()), platform::colorFromNumber(warna2.toLongLong()));

    ModKoneksi::BukaKoneksiJendela();
    {
        // Both dates today; the first fill comes with the activation.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        const QDate hariIni = Tanggal::sekarang().date();
        TxtTanggal1->setDate(hariIni);
        TxtTanggal2->setDate(hariIni);
    }
    // With the pickers' signals blocked above, dateChanged did not make the copies, so they are
    // made here.
    salinTanggal();
    AturKetersediaanTombol();
    LV1->addFillersWhenEmpty(1);
    aturTampil();
}

// Takes the result by value so that its rows can be moved into the list. The total is the sum made
// while the rows were read, not one added up again from the cells.
void DjStokOpname::tampilkan(DaftarStokOpname::HasilDaftar hasil)
{
    TxtTotalGrandTotal->setText(DaftarDokumen::teksTotal(hasil.total));
    TxtTotalGrandTotal->adjustSize();
    LV1->setStoredRows(std::move(hasil.baris));
}

// Dates in the wrong order are no error: isiDaftar then returns an empty result without a query.
// Moving the range from 1 May - 1 May to 5 May - 5 May by the first date passes through 5 May - 1
// May, which lists nothing until the second date follows.
void DjStokOpname::IsiLV1()
{
    DaftarStokOpname::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.alasan = TxtAlasan->currentText();
    f.namaOperator = TxtOperator->currentText();
    try {
        tampilkan(DaftarStokOpname::isiDaftar(f));
        // Fills and searches report success and failure to this one object; the operator list has
        // its own, m_gagalOperator, so the two kinds of failure are tracked apart.
        m_gagalDaftar.berhasil();
    } catch (const db::DbError &e) {
        gagalBaca("stock count list", e);
    }
}

// Searches the whole table and replaces the filtered rows. The filter boxes are not consulted but
// keep their contents, so the next change of a filter brings the filtered list back.
void DjStokOpname::LakukanPencarian()
{
    try {
        tampilkan(DaftarStokOpname::cariDaftar(TxtCari->text()));
        m_gagalDaftar.berhasil();
    } catch (const db::DbError &e) {
        gagalBaca("stock count search", e);
    }
}

void DjStokOpname::gagalBaca(const char *di, const std::exception &e)
{
    // Neither rows nor a total of 0 that would read as "no counts".
    LV1->setRows({});
    TxtTotalGrandTotal->clear();
    TxtTotalGrandTotal->adjustSize();
    m_gagalDaftar.tampilkan(this, di, PesanBacaGagal, e);
}

// Rebuilds the operator choices and puts the filter back to "SEMUA", so a name chosen earlier is
// dropped. The list starts with "SEMUA" and is assigned only when the read succeeds, so a throw
// leaves that one choice in place.
void DjStokOpname::TampilkanUserName()
{
    QStringList pilihan{QStringLiteral("SEMUA")};
    try {
        pilihan = DaftarStokOpname::pilihanOperator();
        m_gagalOperator.berhasil();
    } catch (const db::DbError &e) {
        // The filter still offers "SEMUA"; the operator knows why it offers no name.
        m_gagalOperator.tampilkan(this, "stock count operators", PesanBacaGagal, e);
    }
    // The activation refills once afterwards: the new text runs no fill of its own.
    const QSignalBlocker blok(TxtOperator);
    TxtOperator->clear();
    TxtOperator->addItems(pilihan);
    TxtOperator->setEditText(QStringLiteral("SEMUA"));
}

// Adding depends on the right alone, while the other two also pass in the button's present state.
// That state is asked with isHidden(), the button's own flag, because isVisible() is also false
// whenever the window itself is not shown.
void DjStokOpname::AturKetersediaanTombol()
{
    CmdTambah->setVisible(Hak::Dimiliki(Hak::StokOpnameA));
    CmdRubah->setVisible(Hak::TampakTerbalik(Hak::StokOpnameB, !CmdRubah->isHidden()));
    CmdHapus->setVisible(Hak::TampakTerbalik(Hak::StokOpnameC, !CmdHapus->isHidden()));
}

// Rights and operators may have changed while another window was in front, so both are read again.
// TampilkanUserName must come before IsiLV1: it resets the operator filter with its signals
// blocked, and in the other order the list would still show the old operator's rows beside
// "SEMUA".
void DjStokOpname::Activate()
{
    AturKetersediaanTombol();
    TampilkanUserName();
    IsiLV1();
    TxtCari->setText(petunjukCari());
    // A range without counts shows one blank row until the next fill.
    LV1->addFillersWhenEmpty(1);
}

// Choosing a row follows the Edit button: while that button is hidden, it does nothing.
void DjStokOpname::pilih()
{
    if (!CmdRubah->isHidden())
        CmdRubah_Click();
}

void DjStokOpname::CmdTambah_Click()
{
    // Asked again at the click, because the button's visibility dates from the last load or
    // activation.
    if (!Hak::Dimiliki(Hak::StokOpnameA)) {
        platform::plain(this, PesanTanpaHak);
        return;
    }
    // An entry window already open is unloaded first, and the mode is set before the window is
    // shown, so it does not appear without one.
    DjStokOpnameInput::Unload();
    DjStokOpnameInput *w = DjStokOpnameInput::Load();
    w->tampilkanModeBaru();
    platform::showOwned(w, Utama::jendela());
}

namespace {

// The stored count of a listed row, read again by its Id; nullopt (after telling the operator
// when the read failed) for a blank row or a count that is gone.
std::optional<StokOpname::Baris> bacaBaris(const platform::StripedList *lv, int baris)
{
    if (baris < 0)
        return std::nullopt;
    try {
        return StokOpname::baca(lv->text(baris, DaftarStokOpname::KolId));
    } catch (const db::DbError &e) {
        // This free function has no window of its own, so the message is placed over the one that
        // holds the list.
        PesanGagal::tampilkan(lv->window(), "stock count read", PesanBacaGagal, e);
        return std::nullopt;
    }
}

} // namespace

void DjStokOpname::CmdRubah_Click()
{
    const std::optional<StokOpname::Baris> b = bacaBaris(LV1, barisTerpilih());
    // A failed read has already been reported by bacaBaris; a blank row or a count that is gone
    // ends here without a message.
    if (!b)
        return;
    DjStokOpnameInput::Unload();
    DjStokOpnameInput *w = DjStokOpnameInput::Load();
    w->tampilkanModeKoreksi(*b);
    platform::showOwned(w, Utama::jendela());
}

// Deletes nothing itself: the count as stored now, not as listed, is handed to the deletion
// window, which is shown only once it has it.
void DjStokOpname::CmdHapus_Click()
{
    const std::optional<StokOpname::Baris> b = bacaBaris(LV1, barisTerpilih());
    if (!b)
        return;
    DjStokOpnameHapus::Unload();
    DjStokOpnameHapus *w = DjStokOpnameHapus::Load();
    w->tampilkan(*b);
    platform::showOwned(w, Utama::jendela());
}

// Prints the rows and the total the list holds, without querying the counts again, so the paper
// agrees with the screen even when counts were saved since the last fill.
void DjStokOpname::CmdCetak_Click()
{
    LaporanStokOpname::Laporan l;
    try {
        // Without stored header lines kepala keeps its initial value, the same as after a failed
        // read.
        if (const auto kk = PengaturanToko::headerFooterTersimpan())
            l.kepala = std::array<QString, 3>{kk->header[0], kk->header[1], kk->header[2]};
    } catch (const db::DbError &e) {
        // The report prints without the shop's lines.
        Catatan::gagal("stock count report header", e);
    }
    l.baris = LV1->storedRows().toList();
    l.mulai = TxtTgl1->text();
    l.sampai = TxtTgl2->text();
    l.total = TxtTotalGrandTotal->text();
    l.alasan = TxtAlasan->currentText();
    l.namaOperator = TxtOperator->currentText();
    l.dicetakOleh = ModVariableGlobal::strNamaUser;
    l.waktuCetak = Tanggal::sekarang();
    const NaskahCetak naskah = LaporanStokOpname::susun(l);
    // A report with nothing in it starts no print job and shows no message.
    if (naskah.kosong())
        return;
    QString alasan;
    // The reason the printer gives goes to the log only; the operator gets a fixed text saying
    // what to check and how to try again.
    if (!platform::printOnDefaultPrinter(naskah, QStringLiteral("Laporan Stok Opname"), &alasan)) {
        Catatan::gagal("stock count report", alasan);
        platform::show(this, {QStringLiteral("Laporan stok opname tidak dapat dicetak: printer tidak ada atau gagal "
                                             "mencetak.\nPeriksa printer lalu klik Cetak lagi.   "),
                              QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void DjStokOpname::CmdKeluar_Click()
{
    // The focus moves before the close, and close() stays last, so nothing here touches the window
    // once it has been closed.
    Utama::FokusBeranda();
    close();
}

// Writes both dates out with the month's name: 5 November 2024 becomes "05 November 2024". The
// filter does not read these texts, it takes the dates from the pickers.
void DjStokOpname::salinTanggal()
{
    TxtTgl1->setText(Format::tanggal(TxtTanggal1->date(), QStringLiteral("dd MMMM yyyy")));
    TxtTgl2->setText(Format::tanggal(TxtTanggal2->date(), QStringLiteral("dd MMMM yyyy")));
}

void DjStokOpname::aturTampil()
{
    tataLetakBawah(CmdKeluar, {CmdTambah, CmdRubah, CmdHapus, CmdCetak});
}

void DjStokOpname::resizeEvent(QResizeEvent *event)
{
    JendelaDaftar::resizeEvent(event);
    // The bottom row is placed again after every resize, once the base class has handled it; the
    // positions given in the constructor do not follow the window's size.
    aturTampil();
}

bool DjStokOpname::eventFilter(QObject *watched, QEvent *event)
{
    // A double click in the operator box fills the list again with the text as it stands. The
    // event still goes on to the base class, so the fill does not use up the click.
    if (event->type() == QEvent::MouseButtonDblClick && watched == TxtOperator->lineEdit())
        IsiLV1();
    return JendelaDaftar::eventFilter(watched, event);
}
