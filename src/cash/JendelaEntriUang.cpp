/*
 * Runs the entry window for one row of the cash book or the expense book, from laying out the
 * boxes to the save and the printed voucher. The book in m_k decides the layout and the category
 * lists, and m_id holds the stored row an edit writes to. An opening goes through tampilkanBaru or
 * tampilkanEdit, which pick the save button that shows. A change of the direction text runs
 * aturArah, which refills the categories and opens one amount box. A save passes from entri
 * through BukuKas::periksa to simpanBaru or simpanEdit, and success locks the inputs and enables
 * the voucher. Closing refills the list through isiDaftar.
 */
#include "JendelaEntriUang.h"

#include "CetakKas.h"
#include "KategoriUang.h"

#include "common/CahDrawer.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "core/PengaturanToko.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/Forms.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using platform::Kind;

namespace {

// The colour of an amount box that takes input; aturArah gives it to the box it enables.
const QColor Putih(255, 255, 255);
// The opening colour of both amount boxes and the font size. Once a direction is chosen, aturArah
// paints the amounts white or in the window's own colour instead.
const QColor BiruMuda(200, 226, 255);

} // namespace

// Leaves the window without an entry: both save buttons lie on the same spot and the category list
// is still empty. The signals are connected last, so that filling the boxes here does not run
// aturArah.
JendelaEntriUang::JendelaEntriUang(const Konfigurasi &k) : m_ui(this), m_k(k)
{
    // Shifts the positions in the table below. In the cash book the direction box spans 1920 to
    // 4095 (1920 + 2175) and the category starts beside it at 4200; in the expense book the
    // category itself starts at 1920, and the expense amount moves up from 2880 to 2400.
    const bool biaya = k.buku == posting::Buku::Biaya;
    setWindowTitle(QString());
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 9840, .height = 4320});
    // The expense entry keeps money out only: its category takes the direction's place, the
    // direction and the income box lie hidden at the right, its amount is the first amount row.
    m_ui.build({
        {"Label1", Kind::Label, QStringLiteral("Tanggal :"), 120, 240, 0, 0},
        {"TxtTanggal", Kind::DatePicker, QString(), 1920, 240, 2175, 375},
        {"Label2", Kind::Label, k.labelFaktur, 120, 720, 0, 0},
        {"TxtFaktur", Kind::TextBox, QString(), 1920, 720, 4455, 375},
        {"CmdKodeAuto", Kind::Button, QStringLiteral("Auto"), 6360, 780, 735, 255},
        {"Label3", Kind::Label, biaya ? QStringLiteral("Kategori :") : QStringLiteral("Jenis :"), 120, 1200, 0, 0},
        {"TxtPemasukanPengeluaran", Kind::ComboBox, QString(), biaya ? 7800 : 1920, 1200, 2175, 360},
        {"TxtKategori", Kind::ComboBox, QString(), biaya ? 1920 : 4200, 1200, biaya ? 5055 : 5055, 360},
        {"CmdKategori", Kind::Button, QString(), biaya ? 7080 : 9360, 1320, 255, 255},
        {"Label4", Kind::Label, QStringLiteral("Keterangan :"), 120, 1680, 0, 0},
        {"TxtKeterangan", Kind::TextArea, QString(), 1920, 1680, 7335, 615},
        {"LblPemasukan", Kind::Label, QStringLiteral("Pemasukan Rp :"), biaya ? 4200 : 120, 2400, 0, 0},
        {"TxtPemasukan", Kind::TextBox, QString(), biaya ? 6000 : 1920, 2400, 1935, 375},
        {"LblPengeluaran", Kind::Label, biaya ? QStringLiteral("Total Biaya Rp :") : QStringLiteral("Pengeluaran Rp :"), 120,
         biaya ? 2400 : 2880, 0, 0},
        {"TxtPengeluaran", Kind::TextBox, QString(), 1920, biaya ? 2400 : 2880, 1935, 375},
        {"Line1", Kind::Line, QString(), 240, 3480, 9360, 15},
        {"Line2", Kind::Line, QString(), 240, 4200, 9360, 15},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan"), 1920, 3600, 1095, 495},
        {"CmdSimpanEdit", Kind::Button, QStringLiteral("Simpan"), 1920, 3600, 1095, 495},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 3120, 3600, 735, 495},
        {"LblUkuranFont", Kind::Label, QStringLiteral("Ukuran font"), 4080, 3480, 0, 0},
        {"TxtUkuranFont", Kind::ComboBox, QStringLiteral("8"), 4080, 3720, 855, 360},
        {"CmdKeluar", Kind::Button, QStringLiteral("Keluar"), 6960, 3600, 1095, 495},
    });
    // The lookups go by the names in the table above, so a control renamed there must be renamed
    // here too, and in the loop that hides the income controls.
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
    CmdKodeAuto = m_ui.get<QPushButton>("CmdKodeAuto");
    TxtPemasukanPengeluaran = m_ui.get<QComboBox>("TxtPemasukanPengeluaran");
    TxtKategori = m_ui.get<QComboBox>("TxtKategori");
    CmdKategori = m_ui.get<QPushButton>("CmdKategori");
    TxtKeterangan = m_ui.get<QPlainTextEdit>("TxtKeterangan");
    TxtPemasukan = m_ui.get<QLineEdit>("TxtPemasukan");
    TxtPengeluaran = m_ui.get<QLineEdit>("TxtPengeluaran");
    CmdSimpan = m_ui.get<QPushButton>("CmdSimpan");
    CmdSimpanEdit = m_ui.get<QPushButton>("CmdSimpanEdit");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    TxtUkuranFont = m_ui.get<QComboBox>("TxtUkuranFont");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    const QFont biasa = platform::font(QStringLiteral("MS Sans Serif"), 10);
    for (QLabel *l : findChildren<QLabel *>())
        l->setFont(biasa);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtTanggal, TxtPemasukanPengeluaran, TxtKategori, TxtKeterangan,
                                                        TxtUkuranFont})
        w->setFont(biasa);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtFaktur, TxtPemasukan, TxtPengeluaran})
        w->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    PolaJendela::warnaiKotak(TxtFaktur, QColor(230, 245, 250));
    for (QWidget *w : std::initializer_list<QWidget *>{TxtPemasukan, TxtPengeluaran, TxtUkuranFont})
        PolaJendela::warnaiKotak(w, BiruMuda);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtPemasukanPengeluaran, TxtKategori, TxtKeterangan})
        PolaJendela::warnaiKotak(w, Putih);

    TxtPemasukanPengeluaran->addItems({QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    // Adding items to an empty combo box selects the first one, so the text is emptied again: a
    // new cash entry must start without a direction rather than as "PEMASUKAN".
    TxtPemasukanPengeluaran->setEditText(QString());
    for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 24})
        TxtUkuranFont->addItem(QString::number(n));
    // Without this the box would open on the first size added, 5.
    TxtUkuranFont->setEditText(QStringLiteral("8"));
    platform::setTypingLimit(TxtKeterangan, 250);
    // Tab moves on to the amount as the tab order says; a tab character in the remark would
    // leave the amount unentered.
    TxtKeterangan->setTabChangesFocus(true);
    platform::setTypingLimit(TxtPemasukan, 10);
    platform::setTypingLimit(TxtPengeluaran, 10);
    // Both amounts stay shut until a direction is known; aturArah then opens the matching one. The
    // expense book has a fixed direction and opens its box below.
    TxtPemasukan->setEnabled(false);
    TxtPengeluaran->setEnabled(false);
    CmdCetak->setEnabled(false);
    // The number box, "Auto" and the category button are reached with the mouse.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtFaktur, CmdKodeAuto, CmdKategori})
        w->setFocusPolicy(Qt::ClickFocus);
    if (biaya) {
        // Money out only: the direction stays "PENGELUARAN", the amount box takes input.
        for (const char *n : {"TxtPemasukanPengeluaran", "TxtPemasukan", "LblPemasukan"})
            m_ui.widget(n)->hide();
        // aturArah is not connected yet, so this text enables nothing by itself. The two lines
        // after it do for the amount box what aturArah would have done.
        TxtPemasukanPengeluaran->setEditText(posting::Pengeluaran);
        TxtPengeluaran->setEnabled(true);
        PolaJendela::warnaiKotak(TxtPengeluaran, Putih);
        platform::beginTabOrder({TxtKategori, TxtKeterangan, TxtPengeluaran, CmdSimpan, CmdSimpanEdit, CmdCetak, CmdKeluar,
                                 TxtTanggal, TxtUkuranFont});
    } else {
        platform::beginTabOrder({TxtPemasukanPengeluaran, TxtKategori, TxtKeterangan, TxtPemasukan, TxtPengeluaran,
                                 CmdSimpan, CmdSimpanEdit, CmdCetak, CmdKeluar, TxtTanggal, TxtUkuranFont});
    }

    // Runs on each change of the text, whether typed, picked or set by tampilkanEdit.
    connect(TxtPemasukanPengeluaran, &QComboBox::editTextChanged, this, &JendelaEntriUang::aturArah);
    // Picking the item that is already shown leaves the text unchanged, so only this signal
    // reports it. Picking a different item runs aturArah through both connections, which is
    // harmless because a second run with the same text gives the same state.
    connect(TxtPemasukanPengeluaran, &QComboBox::activated, this, &JendelaEntriUang::aturArah);
    connect(CmdKodeAuto, &QPushButton::clicked, this, &JendelaEntriUang::CmdKodeAuto_Click);
    connect(CmdKategori, &QPushButton::clicked, this, [this] { CmdKategori_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, &JendelaEntriUang::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &JendelaEntriUang::CmdSimpanEdit_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaEntriUang::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaEntriUang::CmdKeluar_Click);
}

void JendelaEntriUang::muat()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
}

// Clears m_id, so idEdit() reports no stored row, and shows the button that leads to simpanBaru.
// Only the date is filled in; the other boxes keep what they hold, which is why each opening needs
// a freshly loaded window.
void JendelaEntriUang::tampilkanBaru()
{
    m_id.reset();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
    TxtTanggal->setDate(Tanggal::sekarang().date());
}

// Reads the row before it touches m_id or a box, so a failed read or a deleted row returns false
// with the window unchanged. On success m_id is set before the edit button is shown, since simpan
// dereferences it for an edit.
bool JendelaEntriUang::tampilkanEdit(qint64 id)
{
    std::optional<posting::BarisKas> b;
    try {
        b = posting::baca(m_k.buku, id);
    } catch (const db::DbError &e) {
        // An edit of values that could not be read would save empty boxes over the row.
        PesanGagal::tampilkan(this, "cash entry: edit", QStringLiteral("Data gagal dibaca, silakan ulangi   "),
                              e, platform::Icon::Warning);
        return false;
    }
    if (!b) {
        platform::plain(this, QStringLiteral("Data sudah tidak ada (dihapus dari komputer lain)   "));
        return false;
    }
    m_id = id;
    const BukuKas::Entri e = BukuKas::dariBaris(*b);
    TxtTanggal->setDate(e.tanggal);
    TxtFaktur->setText(e.faktur);
    // Must come before the category and the amounts. A changed direction runs aturArah at once,
    // which clears the opposite amount, or the category when the text is neither direction; set
    // afterwards, it would wipe values just loaded from the row.
    TxtPemasukanPengeluaran->setEditText(e.arah);
    TxtKategori->setEditText(e.kategori);
    TxtKeterangan->setPlainText(e.keterangan);
    TxtPemasukan->setText(e.pemasukan);
    TxtPengeluaran->setText(e.pengeluaran);
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    return true;
}

// Each book has two lists: `pertama` picks Biaya1 or KasMasuk, otherwise Biaya2 or KasKeluar.
void JendelaEntriUang::isiKategori(bool pertama)
{
    const bool biaya = m_k.buku == posting::Buku::Biaya;
    using KategoriUang::Daftar;
    const Daftar d = biaya ? (pertama ? Daftar::Biaya1 : Daftar::Biaya2) : (pertama ? Daftar::KasMasuk : Daftar::KasKeluar);
    // Saved because refilling the box replaces its text: clear() empties it and the first item
    // added becomes current. The text is put back at the end, after a failed read as well, even if
    // it is not in the new list.
    const QString teks = TxtKategori->currentText();
    TxtKategori->clear();
    try {
        TxtKategori->addItems(KategoriUang::nilai(d));
        m_gagalKategori.berhasil();
    } catch (const db::DbError &e) {
        // The box keeps its text; its empty list is no list of categories, and the operator is
        // told (once while the reads keep failing: each direction keystroke reads again).
        m_gagalKategori.tampilkan(this, "cash entry: categories", QStringLiteral("Kategori gagal dibaca, silakan ulangi   "), e);
    }
    TxtKategori->setEditText(teks);
}

void JendelaEntriUang::IsiKATEGORI1()
{
    isiKategori(true);
}

void JendelaEntriUang::IsiKATEGORI2()
{
    isiKategori(false);
}

// Any text that arahPemasukan does not take as income, an empty or half-typed one included, gets
// the second list.
void JendelaEntriUang::isiKategoriMenurutArah()
{
    isiKategori(posting::arahPemasukan(TxtPemasukanPengeluaran->currentText()));
}

// Compares the whole text, ignoring case: "pemasukan" opens the income box, while "PEMASUK"
// matches neither direction and falls to the last branch.
void JendelaEntriUang::aturArah()
{
    const QString arah = TxtPemasukanPengeluaran->currentText();
    const QColor latar = palette().color(QPalette::Window);
    if (arah.compare(posting::Pemasukan, Qt::CaseInsensitive) == 0) {
        IsiKATEGORI1();
        TxtPemasukan->setEnabled(true);
        PolaJendela::warnaiKotak(TxtPemasukan, Putih);
        TxtPengeluaran->setEnabled(false);
        PolaJendela::warnaiKotak(TxtPengeluaran, latar);
        // Drops an amount typed under the other direction, so that it is not saved with this one
        // from a box the operator can no longer edit.
        TxtPengeluaran->clear();
    } else if (arah.compare(posting::Pengeluaran, Qt::CaseInsensitive) == 0) {
        IsiKATEGORI2();
        TxtPemasukan->setEnabled(false);
        PolaJendela::warnaiKotak(TxtPemasukan, latar);
        TxtPemasukan->clear();
        TxtPengeluaran->setEnabled(true);
        PolaJendela::warnaiKotak(TxtPengeluaran, Putih);
    } else {
        // With no valid direction there is no list to offer, so the list and the typed category
        // both go. The amount boxes keep the state the last valid direction gave them.
        TxtKategori->clear();
        TxtKategori->setEditText(QString());
    }
    // While tampilkanEdit fills a window that is not yet shown, the focus is left alone.
    if (isVisible())
        TxtKategori->setFocus();
}

// The font size, "Cetak" and "Keluar" are left out because they are still needed after a save.
// Disabled boxes keep their text, which the voucher is then printed from.
void JendelaEntriUang::DisableISIAN()
{
    for (QWidget *w : std::initializer_list<QWidget *>{CmdKodeAuto, CmdKategori, TxtTanggal, TxtFaktur,
                                                        TxtPemasukanPengeluaran, TxtKategori, TxtKeterangan, TxtPemasukan,
                                                        TxtPengeluaran})
        w->setEnabled(false);
}

BukuKas::Entri JendelaEntriUang::entri() const
{
    // The values are matched to the fields of BukuKas::Entri by position, so this order must
    // follow the struct. The amounts go on as typed text; nothing is converted here.
    return {TxtTanggal->date(),
            TxtFaktur->text(),
            TxtPemasukanPengeluaran->currentText(),
            TxtKategori->currentText(),
            TxtKeterangan->toPlainText(),
            TxtPemasukan->text(),
            TxtPengeluaran->text()};
}

void JendelaEntriUang::CmdKodeAuto_Click()
{
    // The number comes from the present moment, not from the date in TxtTanggal, and replaces
    // whatever the box held. Nothing is stored until the entry is saved.
    TxtFaktur->setText(BukuKas::nomorOtomatis(m_k.buku, Tanggal::sekarang()));
}

void JendelaEntriUang::CmdSimpan_Click()
{
    simpan(true);
}

void JendelaEntriUang::CmdSimpanEdit_Click()
{
    simpan(false);
}

// Each way out before the saved state leaves the boxes and buttons as they were, so the operator
// can correct the entry and save again.
void JendelaEntriUang::simpan(bool baru)
{
    // The check and the save work on this one copy of the boxes, so what is written is what was
    // checked.
    const BukuKas::Entri e = entri();
    const BukuKas::Kurang kurang = BukuKas::periksa(e);
    if (kurang != BukuKas::Kurang::Tidak) {
        platform::plain(this, BukuKas::pesan(kurang, m_k.buku));
        tunjukkan(kurang);
        return;
    }
    bool ditulis = false;
    try {
        // m_id is dereferenced only for an edit, whose button is shown once tampilkanEdit has set
        // it.
        ditulis = baru ? simpanBaru(e) : simpanEdit(*m_id, e);
    } catch (const Hak::Ditolak &ditolak) {
        platform::plain(this, ditolak.pesan());
        return;
    } catch (const BukuKas::AngkaDitolak &ditolak) {
        platform::plain(this, ditolak.pesan());
        tunjukkan(ditolak.kurang());
        return;
    } catch (const db::DbError &gagal) {
        // Nothing was written: the entry stays as typed for another try.
        PesanGagal::tampilkan(this, "cash entry save", QStringLiteral("Data gagal disimpan, silakan coba lagi   "), gagal);
        return;
    }
    // The book's own save can also end without writing and without an exception; the entry then
    // stays open for editing.
    if (!ditulis)
        return;
    m_tersimpan = true;
    // Both buttons are shut so that a second click cannot write the same entry again.
    CmdSimpan->setEnabled(false);
    CmdSimpanEdit->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    DisableISIAN();
    if (baru) {
        // The entry stands whatever the drawer does.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const CahDrawer::Hasil h = CahDrawer::BukaCashDrawer();
        // A drawer that does not open is only logged; the operator sees no message. An edit never
        // reaches this step.
        if (!h.ok)
            Catatan::gagal("cash drawer kick", h.alasan);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void JendelaEntriUang::tunjukkan(BukuKas::Kurang kurang)
{
    switch (kurang) {
    case BukuKas::Kurang::Faktur:
        TxtFaktur->setFocus();
        break;
    case BukuKas::Kurang::Jenis:
        TxtPemasukanPengeluaran->setFocus();
        break;
    case BukuKas::Kurang::Kategori:
        TxtKategori->setFocus();
        break;
    case BukuKas::Kurang::Keterangan:
        TxtKeterangan->setFocus();
        break;
    case BukuKas::Kurang::AngkaPemasukan:
        TxtPemasukan->setFocus();
        break;
    case BukuKas::Kurang::AngkaPengeluaran:
        TxtPengeluaran->setFocus();
        break;
    // Takes the remaining results, where no single box is named. In the cash book only the amount
    // of the chosen direction is enabled, so the focus lands there; with no direction chosen yet
    // both are shut and the focus stays where it was.
    default:
        // The income box, then the expense box: the focus ends in the last enabled one.
        if (TxtPemasukan->isEnabled() && TxtPemasukan->isVisible())
            TxtPemasukan->setFocus();
        if (TxtPengeluaran->isEnabled())
            TxtPengeluaran->setFocus();
        break;
    }
}

// Prints from the boxes, not from the stored row. The two agree because the button is enabled only
// after a save, when DisableISIAN has locked the inputs.
void JendelaEntriUang::CmdCetak_Click()
{
    CetakKas::Voucher v;
    // The size is set first and checked alone, so a refused one is reported before the database is
    // read or the printer is used.
    v.ukuranFont = TxtUkuranFont->currentText();
    // A font size the codec refuses prints nothing until the box is corrected.
    if (const std::optional<QString> tolak = CetakKas::ditolak(v)) {
        platform::plain(this, *tolak);
        TxtUkuranFont->setFocus();
        return;
    }
    try {
        // A shop without a stored header still gets its voucher, with v.header left at its
        // default; only a failed read stops the print.
        if (const std::optional<PengaturanToko::HeaderFooter> h = PengaturanToko::headerFooterTersimpan())
            v.header = h->header;
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(this, "voucher header", QStringLiteral("Bukti tidak dapat dicetak: header toko gagal dibaca   "),
                              e, platform::Icon::Warning);
        return;
    }
    v.biaya = m_k.buku == posting::Buku::Biaya;
    v.tanggal = TxtTanggal->date();
    v.faktur = TxtFaktur->text();
    v.jenis = TxtPemasukanPengeluaran->currentText();
    v.kategori = TxtKategori->currentText();
    v.keterangan = TxtKeterangan->toPlainText();
    v.pemasukan = TxtPemasukan->text();
    v.pengeluaran = TxtPengeluaran->text();
    // The operator is the user logged in now, and the print time is taken at the click, so a
    // second print can carry a later moment than the first.
    v.namaOperator = ModVariableGlobal::strNamaUser;
    v.dicetak = Tanggal::sekarang();
    QString alasan;
    // The printer's own reason goes to the log, while the operator gets a general message. The
    // entry is already stored, and "Cetak" stays enabled for another try.
    if (!platform::printOnDefaultPrinter(CetakKas::susunVoucher(v), QStringLiteral("Bukti ") + v.faktur, &alasan)) {
        Catatan::gagal("voucher print", alasan);
        platform::show(this, {QStringLiteral("Bukti tidak dapat dicetak: printer tidak ada atau gagal mencetak   "), QString(),
                              platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void JendelaEntriUang::CmdKeluar_Click()
{
    close();
}

// The list is refilled on every close, whether or not something was saved, and closing through
// "Keluar" takes this same path.
void JendelaEntriUang::closeEvent(QCloseEvent *event)
{
    event->accept();
    QWidget::closeEvent(event);
    // The owner is enabled again as the window closes; the list shows what is stored now.
    isiDaftar();
}
