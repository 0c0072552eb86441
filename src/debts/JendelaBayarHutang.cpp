/*
 * Builds and runs the window that records one instalment on a payable or a receivable. tampilkan
 * reads the debt and fills the boxes, and hitungSisa keeps the previewed remainder in step with
 * the typed cash. Saving checks the cash, passes the boxes to Angsuran, then locks the input and
 * enables printing, which starts disabled. Printing takes its figures from the same boxes. The
 * list given to tampilkan is kept and refilled after a save and again when the window closes.
 */
#include "JendelaBayarHutang.h"

#include "Angsuran.h"
#include "CetakHutang.h"
#include "JendelaHutang.h"

#include "common/Angka.h"
#include "common/CahDrawer.h"
#include "common/Catatan.h"
#include "common/Format.h"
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
#include "kit/Utama.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DaftarHutang::Sisi;
using platform::Kind;

namespace {

const QColor KuningMuda(255, 255, 192);

} // namespace

// Both sides share one layout; only captions and the names of the party and amount boxes differ. A
// name chosen in the build table must be the same one asked for in the get calls after it.
JendelaBayarHutang::JendelaBayarHutang(Sisi sisi) : m_sisi(sisi), m_ui(this)
{
    const bool hutang = sisi == Sisi::Hutang;
    setWindowTitle(QString());
    platform::setFrame(this, {.border = platform::Border::Fixed, .taskbar = false, .width = 7440, .height = 6480});
    const int kiri = 240, kotak = 2520, lebar = 3255;
    // Rows stand 420 apart from 480 down: row 0 is at 480 and row 7 at 3420. From the cash row on,
    // a growing extra offset is added for the taller boxes, so the cash box sits at 3480.
    const auto y = [](int i) { return 480 + i * 420; };
    m_ui.build({
        {"jcFrames1", Kind::Frame, hutang ? QStringLiteral("BAYAR HUTANG") : QStringLiteral("BAYAR PIUTANG"), 120, 60, 7200,
         6300},
        {"Label1", Kind::Label, QStringLiteral("Faktur Pembayaran"), kiri, y(0), 0, 0, "jcFrames1"},
        {"TxtFakturCicilan", Kind::TextBox, QString(), kotak, y(0), lebar, 330, "jcFrames1"},
        {"Label2", Kind::Label, hutang ? QStringLiteral("Faktur Hutang") : QStringLiteral("Faktur Piutang"), kiri, y(1), 0,
         0, "jcFrames1"},
        {"TxtFaktur", Kind::TextBox, QString(), kotak, y(1), lebar, 330, "jcFrames1"},
        {"Label3", Kind::Label, hutang ? QStringLiteral("Kode Suplier") : QStringLiteral("Kode Pelanggan"), kiri, y(2), 0,
         0, "jcFrames1"},
        {hutang ? "TxtSuplierKode" : "TxtPelangganKode", Kind::TextBox, QString(), kotak, y(2), lebar, 330, "jcFrames1"},
        {"Label4", Kind::Label, hutang ? QStringLiteral("Nama Suplier") : QStringLiteral("Nama Pelanggan"), kiri, y(3), 0,
         0, "jcFrames1"},
        {hutang ? "TxtSuplierNama" : "TxtPelangganNama", Kind::TextBox, QString(), kotak, y(3), lebar, 330, "jcFrames1"},
        {"Label5", Kind::Label, hutang ? QStringLiteral("Hutang awal") : QStringLiteral("Piutang awal"), kiri, y(4), 0, 0,
         "jcFrames1"},
        {hutang ? "TxtHutangAwal" : "TxtPiutangAwal", Kind::TextBox, QString(), kotak, y(4), lebar, 330, "jcFrames1"},
        {"Label6", Kind::Label, QStringLiteral("Telah terbayar"), kiri, y(5), 0, 0, "jcFrames1"},
        {hutang ? "TxtHutangDibayar" : "TxtPiutangDibayar", Kind::TextBox, QString(), kotak, y(5), lebar, 330,
         "jcFrames1"},
        {"Label7", Kind::Label, hutang ? QStringLiteral("Sisa Hutang") : QStringLiteral("Sisa Piutang"), kiri, y(6), 0, 0,
         "jcFrames1"},
        {hutang ? "TxtHutang" : "TxtPiutang", Kind::TextBox, QString(), kotak, y(6), lebar, 330, "jcFrames1"},
        {"Label8", Kind::Label, QStringLiteral("Pembayaran Tunai "), kiri, y(7) + 60, 0, 0, "jcFrames1"},
        {"TxtTunai", Kind::TextBox, QString(), kotak, y(7) + 60, 2175, 375, "jcFrames1"},
        {"LblTunai", Kind::Label, QStringLiteral("-"), kotak + 2295, y(7) + 120, 0, 0, "jcFrames1"},
        {"Label9", Kind::Label, hutang ? QStringLiteral("Sisa hutang sekarang") : QStringLiteral("Sisa piutang sekarang"),
         kiri, y(8) + 120, 0, 0, "jcFrames1"},
        {hutang ? "TxtHutangBaru" : "TxtPiutangBaru", Kind::TextBox, QString(), kotak, y(8) + 120, lebar, 330,
         "jcFrames1"},
        {"Label10", Kind::Label, QStringLiteral("Tangal cicilan"), kiri, y(9) + 180, 0, 0, "jcFrames1"},
        {"LblTanggal", Kind::TextBox, QString(), kotak, y(9) + 180, 1935, 375, "jcFrames1"},
        {"TxtTanggal", Kind::DatePicker, QString(), kotak, y(9) + 180, 2175, 375, "jcFrames1"},
        {"Label11", Kind::Label, QStringLiteral("Ukuran font"), kiri, y(10) + 240, 0, 0, "jcFrames1"},
        {"TxtUkuranFont", Kind::ComboBox, QStringLiteral("7"), kotak, y(10) + 240, 855, 360, "jcFrames1"},
        {"CmdSimpan", Kind::Button, QStringLiteral("&Simpan"), kiri, y(11) + 420, 1335, 495, "jcFrames1"},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), kiri + 1455, y(11) + 420, 1095, 495, "jcFrames1"},
        {"CmdKeluar", Kind::Button, QStringLiteral("&Keluar"), 5640, y(11) + 420, 1335, 495, "jcFrames1"},
    });
    TxtFakturCicilan = m_ui.get<QLineEdit>("TxtFakturCicilan");
    TxtFaktur = m_ui.get<QLineEdit>("TxtFaktur");
    TxtPihakKode = m_ui.get<QLineEdit>(hutang ? "TxtSuplierKode" : "TxtPelangganKode");
    TxtPihakNama = m_ui.get<QLineEdit>(hutang ? "TxtSuplierNama" : "TxtPelangganNama");
    TxtAwal = m_ui.get<QLineEdit>(hutang ? "TxtHutangAwal" : "TxtPiutangAwal");
    TxtDibayar = m_ui.get<QLineEdit>(hutang ? "TxtHutangDibayar" : "TxtPiutangDibayar");
    TxtSisa = m_ui.get<QLineEdit>(hutang ? "TxtHutang" : "TxtPiutang");
    TxtTunai = m_ui.get<QLineEdit>("TxtTunai");
    LblTunai = m_ui.get<QLabel>("LblTunai");
    TxtSisaBaru = m_ui.get<QLineEdit>(hutang ? "TxtHutangBaru" : "TxtPiutangBaru");
    LblTanggal = m_ui.get<QLineEdit>("LblTanggal");
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtUkuranFont = m_ui.get<QComboBox>("TxtUkuranFont");
    CmdSimpan = m_ui.get<QPushButton>("CmdSimpan");
    CmdCetak = m_ui.get<QPushButton>("CmdCetak");
    CmdKeluar = m_ui.get<QPushButton>("CmdKeluar");

    // The read-only boxes: locked, without a border, skipped by Tab, light yellow.
    for (QLineEdit *b : {TxtFakturCicilan, TxtFaktur, TxtPihakKode, TxtPihakNama, TxtAwal, TxtDibayar, TxtSisa,
                         TxtSisaBaru}) {
        b->setReadOnly(true);
        b->setFrame(false);
        // A click still gives focus, so the text can be selected and copied although it cannot be
        // changed.
        b->setFocusPolicy(Qt::ClickFocus);
        PolaJendela::warnaiKotak(b, KuningMuda);
    }
    LblTanggal->setReadOnly(true);
    LblTanggal->setFocusPolicy(Qt::NoFocus);
    // This box has the same top left corner as the date picker and is narrower, so it is put at
    // the bottom of the stack and the picker stays in front to take the clicks.
    LblTanggal->lower();
    PolaJendela::warnaiKotak(TxtTunai, Qt::white);
    // An amount and a print size shown again are typed over.
    for (QLineEdit *k : {TxtTunai, TxtUkuranFont->lineEdit()})
        platform::setSelectOnFocus(k);
    LblTunai->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
    PolaJendela::warnaTeks(LblTunai, Qt::blue);
    for (QPushButton *b : {CmdSimpan, CmdCetak, CmdKeluar})
        b->setFont(platform::font(QStringLiteral("Tahoma"), 9));
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    for (int n : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 24})
        TxtUkuranFont->addItem(QString::number(n));
    // Set after the items are in, because adding the first item to an empty combo box makes that
    // item current.
    TxtUkuranFont->setEditText(QStringLiteral("7"));
    // CmdSimpan_Click enables it once an instalment is stored.
    CmdCetak->setEnabled(false);
    platform::beginTabOrder({TxtTunai, TxtTanggal, TxtUkuranFont, CmdSimpan, CmdCetak, CmdKeluar});

    // The live echo and remainder follow every change of the cash; the date copy every pick.
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] {
        LblTunai->setText(Format::ribuan(Angka::bacaKetikan(TxtTunai->text(), nullptr)));
        // The label was built without a size of its own, so it is fitted to its text each time, or
        // a longer amount would be cut off.
        LblTunai->adjustSize();
        hitungSisa();
    });
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        LblTanggal->setText(Format::tanggal(d, QStringLiteral("dd-MMM-yyyy")));
    });
    connect(CmdSimpan, &QPushButton::clicked, this, &JendelaBayarHutang::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaBayarHutang::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaBayarHutang::CmdKeluar_Click);
}

void JendelaBayarHutang::tunjukkan(QWidget *jendela)
{
    // Centred before it is shown, so that it does not appear in one place and then jump to
    // another.
    platform::centreOnScreen(jendela);
    platform::showOwned(jendela, Utama::jendela());
}

// Run from the FormLoad of the derived windows. It sets up the look and the connection only; the
// boxes are filled by tampilkan.
void JendelaBayarHutang::muat()
{
    Tampilan::terapkan(this, Tampilan::Jenis::Isian);
    ModKoneksi::BukaKoneksiJendela();
}

bool JendelaBayarHutang::tampilkan(const QString &faktur, JendelaHutang *daftar)
{
    // Returns true only when the boxes have been filled. A failed read and a debt that is gone are
    // both reported over the list and leave the boxes as they were.
    m_daftar = daftar;
    // Told before this window shows: over the list that asked for it.
    std::optional<Angsuran::Hutang> h;
    try {
        h = Angsuran::baca(m_sisi, faktur);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan(daftar, "instalment: debt read", QStringLiteral("Data gagal dibaca, silakan ulangi   "), e);
        return false;
    }
    if (!h) {
        platform::plain(daftar, QStringLiteral("Data sudah tidak ada (dihapus dari komputer lain)   "));
        return false;
    }
    // The payment number is made once, here. Save and print both read it back from the box, so the
    // voucher carries the number that was stored.
    TxtFakturCicilan->setText(Angsuran::nomor(m_sisi, h->faktur, Tanggal::sekarang()));
    TxtFaktur->setText(h->faktur);
    TxtTanggal->setDate(Tanggal::sekarang().date());
    // Written directly as well, because setDate emits no dateChanged when the picker already holds
    // that date, and the copy would then stay unset.
    LblTanggal->setText(Format::tanggal(TxtTanggal->date(), QStringLiteral("dd-MMM-yyyy")));
    TxtPihakKode->setText(h->kode);
    TxtPihakNama->setText(h->nama);
    // The amounts go in through Angka::tulis, and hitungSisa reads the remainder back with
    // Angka::baca; a change to one form has to suit the other.
    TxtAwal->setText(Angka::tulis(h->awal));
    TxtDibayar->setText(Angka::tulis(h->dibayar));
    TxtSisa->setText(Angka::tulis(h->sisa));
    // The cash box is not touched here, so no textChanged fires and the remainder has to be worked
    // out by hand.
    hitungSisa();
    return true;
}

void JendelaBayarHutang::hitungSisa()
{
    // A remainder of 50000 with 20000 typed shows 30000. It is only a preview with no lower limit,
    // so 60000 typed shows -10000; after a successful save the box gets the remainder that was
    // written.
    TxtSisaBaru->setText(Angka::tulis(Angka::baca(TxtSisa->text()) - Angka::bacaKetikan(TxtTunai->text(), nullptr)));
}

// Does nothing when no list is set.
void JendelaBayarHutang::isiDaftar()
{
    if (m_daftar)
        m_daftar->IsiLV1();
}

// Each refusal or failure returns before the input is locked, so the operator can correct the cash
// and save again in the same window. After a success the window accepts no further save: one
// window records one instalment.
void JendelaBayarHutang::CmdSimpan_Click()
{
    // A typed number the codec refuses is named before the cash rule reads it as 0.
    if (Angka::periksaKetikan(TxtTunai->text()) != Angka::Ketikan::Sah) {
        platform::plain(this, Angka::pesanKetikan(Angsuran::KotakTunai));
        TxtTunai->setFocus();
        return;
    }
    if (!Angsuran::tunaiSah(TxtTunai->text())) {
        platform::plain(this, QStringLiteral("Tunai harus diisi dan harus lebih dari nol    "));
        TxtTunai->setFocus();
        return;
    }
    // The members are filled by position and most are strings, so the order here must follow the
    // struct. The cash is passed as typed text, not as a number worked out in this window.
    const Angsuran::Angsuran a{TxtFakturCicilan->text(), TxtTanggal->date(), TxtFaktur->text(), TxtPihakKode->text(),
                               TxtPihakNama->text(),     TxtTunai->text(),   ModVariableGlobal::strNamaUser};
    Angsuran::Hasil h;
    try {
        h = Angsuran::simpan(m_sisi, a);
    } catch (const Hak::Ditolak &e) {
        // A refused right brings its own message, so it is shown as it is and not as a failed
        // save.
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: the window keeps what was typed for another try.
        PesanGagal::tampilkan(this, "instalment save", QStringLiteral("Pembayaran gagal disimpan, silakan coba lagi   "), e);
        return;
    }
    if (h.status != Angsuran::Hasil::Status::Tersimpan) {
        // Nothing was written; the typed cash stays for the operator to change or to leave.
        platform::plain(this, Angsuran::pesan(m_sisi, h));
        TxtTunai->setFocus();
        return;
    }
    m_tersimpan = true;
    // The remainder as written, from the debt's figures at the moment of the save.
    TxtSisaBaru->setText(Angka::tulis(h.sisa));
    // Refilled at once, so the list behind shows the new figures while this window is still open
    // for printing.
    isiDaftar();
    // Locking the button and the input keeps a second click from recording the payment twice, and
    // keeps the cash and date on the voucher equal to those saved. The font size stays open, since
    // it affects only the print.
    CmdSimpan->setEnabled(false);
    TxtTunai->setEnabled(false);
    TxtTanggal->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    // The instalment stands whatever the drawer does.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const CahDrawer::Hasil kick = CahDrawer::BukaCashDrawer();
    // A drawer failure goes to the log only; the operator gets no message, as the payment is
    // already stored.
    if (!kick.ok)
        Catatan::gagal("cash drawer kick", kick.alasan);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void JendelaBayarHutang::CmdCetak_Click()
{
    CetakHutang::Nota v;
    // The side and the font size are set first because the check below is given the voucher with
    // nothing else in it yet.
    v.sisi = m_sisi;
    v.ukuranFont = TxtUkuranFont->currentText();
    // A font size the codec refuses prints nothing until the box is corrected.
    if (const std::optional<QString> tolak = CetakHutang::ditolak(v)) {
        platform::plain(this, *tolak);
        TxtUkuranFont->setFocus();
        return;
    }
    // With no stored header, v.header keeps its initial value, just as after a failed read, and
    // printing goes on.
    try {
        if (const std::optional<PengaturanToko::HeaderFooter> kk = PengaturanToko::headerFooterTersimpan())
            v.header = kk->header;
    } catch (const db::DbError &e) {
        // The voucher prints without the shop's lines.
        Catatan::gagal("instalment voucher header", e);
    }
    // The voucher is built from the boxes, not from a new read of the debt. TxtDibayar still holds
    // the amount paid before this instalment: with 30000 paid earlier, 50000 open and 20000 cash,
    // the voucher gets 30000, 20000 and a new remainder of 30000, provided the debt was unchanged
    // when saved.
    v.nomor = TxtFakturCicilan->text();
    v.tanggal = TxtTanggal->date();
    v.faktur = TxtFaktur->text();
    v.kode = TxtPihakKode->text();
    v.nama = TxtPihakNama->text();
    v.awal = TxtAwal->text();
    v.dibayar = TxtDibayar->text();
    v.tunai = TxtTunai->text();
    v.sisaBaru = TxtSisaBaru->text();
    v.namaOperator = ModVariableGlobal::strNamaUser;
    QString alasan;
    // Nothing in the window changes on a failed print and the button stays enabled, so it can be
    // tried again. The exact reason goes to the log, while the operator sees a fixed text.
    if (!platform::printOnDefaultPrinter(CetakHutang::susunNota(v), TxtFakturCicilan->text(), &alasan)) {
        Catatan::gagal("instalment voucher", alasan);
        platform::show(this, {QStringLiteral("Nota tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                                             "Periksa printer lalu klik Cetak lagi.   "),
                              QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

void JendelaBayarHutang::CmdKeluar_Click()
{
    // Goes through closeEvent, so leaving by this button refills the list just as closing the
    // window frame does.
    close();
}

void JendelaBayarHutang::closeEvent(QCloseEvent *event)
{
    // The base handler runs first and the result is checked after it, so a close that was refused
    // does not refill the list. The refill does not depend on a save having been made.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        isiDaftar();
}
