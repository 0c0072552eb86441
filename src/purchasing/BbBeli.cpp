/*
 * Runs the purchase window, where an operator scans items, sets supplier and terms, pays, saves
 * and prints a struk. The purchase lives in one value, m_p: edits in the boxes are copied into it,
 * the reactions work on it, and tulisKontrol writes it back to the controls with m_menulis raised
 * so that those writes do not count as edits. An item goes from the code box through quantity and
 * price to the BbBeliHPP window, and tambahBaris appends the finished line. Saving passes the
 * checks in ditolak, stores through PembelianKasir and shows the stored result locked. FormLoad
 * must run after construction, since it sets the columns, the first empty purchase and the timer
 * that keeps the figures fresh.
 */
#include "BbBeli.h"

#include "BbBeliBack.h"
#include "BbBeliBarang.h"
#include "BbBeliHPP.h"
#include "BbBeliSuplier.h"
#include "CetakStrukBeli.h"
#include "PembelianKasir.h"
#include "StrukBeli.h"
#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Langkah.h"
#include "common/Tanggal.h"
#include "core/CariPihak.h"
#include "core/PengaturanToko.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "kit/AaaaTheme.h"
#include "kit/EntriTransaksi.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "kit/Utama.h"
#include "masters/items/DataBarang.h"
#include "masters/items/IndeksCariBarang.h"
#include "till/HitungJual.h"
#include "till/PihakKasir.h"
#include "platform/PolaPemilih.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <tuple>

using platform::Kind;

namespace {

// These texts go into the editable box as they stand, and AturTunaiKredit hands the box's text to
// PihakKasir::termin. A wording changed here must therefore still be understood there.
const QStringList DaftarTunaiKredit = {QStringLiteral("TUNAI"),    QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                                       QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("Custom")};

// Tints the supplier caption while the terms are credit; Tunai() takes the tint away by switching
// off the caption's background fill.
const QColor WarnaKredit(200, 226, 255);

// Shared by the Esc key and the close box, so both put the same question.
QString pesanKeluar()
{
    return QStringLiteral("Keluar dari jendela pembelian ?     ");
}

QString pesanSimpanGagal()
{
    return QStringLiteral("    Pembelian gagal disimpan, tidak ada yang berubah. Silakan ulangi     ");
}

QString pesanBarangGagalDibaca()
{
    return QStringLiteral("    Data barang gagal dibaca. Silakan ulangi     ");
}

// The text tells the operator that date, price and discount are locked, so it holds only while
// bacaIzin grants none of them after a failed read.
QString pesanIzinGagal()
{
    return QStringLiteral("    Pengaturan toko gagal dibaca: tanggal, harga dan diskon pembelian dikunci.     ");
}

using PolaJendela::aturTeks;

} // namespace

// The order matters: bangun fills the control pointers that sambungkan connects. The first
// purchase, the permissions and the running timer wait for FormLoad.
BbBeli::BbBeli() : m_ui(this)
{
    setObjectName(QStringLiteral("BbBeli"));
    setWindowTitle(QStringLiteral("Pembelian TUNAI"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, true, 14550, 9840});
    bangun();
    sambungkan();
}

// Builds the controls from one table of name, kind, text, position and size in twips, then keeps a
// pointer to those the code uses. Rows that end in a frame's name sit inside that frame, with
// positions counted from its corner. LblCukup and LblTersimpan share the same rectangle, so at
// most one of them should show at a time.
void BbBeli::bangun()
{
    m_ui.build({
        // Header
        {"Label12", Kind::Label, QStringLiteral("TANGGAL"), 120, 150, 1260, 255},
        {"TxtTanggal", Kind::DatePicker, QString(), 1440, 120, 1575, 315},
        {"Label2", Kind::Label, QStringLiteral("NO. FAKTUR"), 120, 510, 1260, 255},
        {"TxtFaktur", Kind::TextBox, QString(), 1440, 480, 2415, 315},
        {"Label3", Kind::Label, QStringLiteral("TUNAI/KREDIT"), 120, 870, 1260, 255},
        {"TxtTunaiKredit", Kind::ComboBox, QStringLiteral("TUNAI"), 1440, 840, 1575, 315},
        {"TxtHari", Kind::TextBox, QString(), 3060, 840, 495, 330},
        {"LblHari", Kind::Label, QStringLiteral(" Hari"), 3600, 870, 500, 255},
        {"LblJatuhTempo", Kind::Label, QStringLiteral("JATUH TEMPO"), 120, 1230, 1260, 255},
        {"TxtJatuhTempo", Kind::Label, QStringLiteral("Tunai"), 1440, 1200, 2415, 300},
        {"TxtSuplierKet", Kind::Label, QStringLiteral("KODE SUPLIER"), 3720, 150, 1380, 255},
        {"TxtSuplierKode", Kind::TextBox, QString(), 5160, 120, 1935, 345},
        {"CmdSuplier", Kind::Button, QStringLiteral("..."), 7140, 120, 375, 345},
        {"TxtSuplierNama", Kind::Label, QString(), 5160, 480, 3330, 240},
        {"TxtSuplierAlamat", Kind::Label, QString(), 5160, 720, 3330, 240},
        {"TxtSuplierTelpon", Kind::Label, QString(), 5160, 960, 3330, 240},
        // Big display
        {"LblTampilKet", Kind::Label, QString(), 8760, 600, 1500, 330},
        {"LblTampil", Kind::Label, QString(), 10320, 120, 4095, 960},
        // Entry row
        {"LblKode", Kind::Label, QStringLiteral("Kode/barcode (F1)"), 120, 1680, 2460, 240},
        {"TxtKode", Kind::TextBox, QString(), 120, 1920, 2460, 420},
        {"LblNama", Kind::Label, QStringLiteral("Nama"), 2640, 1680, 4860, 240},
        {"TxtNama", Kind::TextBox, QString(), 2640, 1920, 4860, 420},
        {"LblJumlah", Kind::Label, QStringLiteral("Jumlah"), 7560, 1680, 1020, 240},
        {"TxtJumlah", Kind::TextBox, QString(), 7560, 1920, 1020, 420},
        {"LblSatuan", Kind::Label, QStringLiteral("Satuan"), 8640, 1680, 1140, 240},
        {"TxtSatuan", Kind::TextBox, QString(), 8640, 1920, 1140, 420},
        {"LblHargaBeli", Kind::Label, QStringLiteral("HargaBeli"), 9840, 1680, 1740, 240},
        {"TxtHargaBeli", Kind::TextBox, QString(), 9840, 1920, 1740, 420},
        {"LblTotal", Kind::Label, QStringLiteral("Total"), 11640, 1680, 2775, 240},
        {"TxtTotal", Kind::TextBox, QString(), 11640, 1920, 2775, 420},
        {"TxtDiskPersen", Kind::TextBox, QString(), 120, 2400, 600, 300},
        {"TxtDisk", Kind::TextBox, QString(), 780, 2400, 600, 300},
        {"TxtHargaBersih", Kind::TextBox, QString(), 1440, 2400, 600, 300},
        // Totals
        {"FrameBawah", Kind::Frame, QString(), 120, 6780, 14295, 2600},
        {"LblSubTotal", Kind::Label, QStringLiteral("SubTotal"), 120, 150, 1300, 255, "FrameBawah"},
        {"TxtSubTotal", Kind::Label, QString(), 1440, 120, 2000, 330, "FrameBawah"},
        {"LblDiskon", Kind::Label, QStringLiteral("Diskon"), 120, 510, 1300, 255, "FrameBawah"},
        {"TxtDiskonPersen", Kind::TextBox, QString(), 1440, 480, 600, 330, "FrameBawah"},
        {"LblPersen", Kind::Label, QStringLiteral("%"), 2080, 510, 240, 255, "FrameBawah"},
        {"TxtDiskonRp", Kind::Label, QString(), 2400, 510, 1040, 255, "FrameBawah"},
        {"LblGrandTotal", Kind::Label, QStringLiteral("GrandTotal"), 120, 870, 1300, 255, "FrameBawah"},
        {"TxtGrandTotal", Kind::Label, QString(), 1440, 840, 2000, 330, "FrameBawah"},
        {"LblTunai", Kind::Label, QStringLiteral("Tunai (F7)"), 3720, 120, 3135, 240, "FrameBawah"},
        {"TxtTunai", Kind::TextBox, QString(), 3720, 360, 3135, 480, "FrameBawah"},
        {"LblKembali", Kind::Label, QStringLiteral("Kembali"), 3720, 900, 3135, 240, "FrameBawah"},
        {"TxtKembali", Kind::Label, QString(), 3720, 1140, 3135, 400, "FrameBawah"},
        {"TxtTotalHargaBELI", Kind::TextBox, QString(), 120, 1320, 1000, 240, "FrameBawah"},
        {"TxtTotalDiskon", Kind::TextBox, QString(), 1200, 1320, 1000, 240, "FrameBawah"},
        {"LblCukup", Kind::Frame, QString(), 7080, 120, 6975, 1500, "FrameBawah"},
        {"LblCukup1", Kind::Label, QStringLiteral("Uang tunai sudah cukup"), 120, 120, 6735, 600, "LblCukup"},
        {"LblCukup2", Kind::Label, QStringLiteral(" Tekan F8 atau ENTER untuk menyimpan transaksi ini "), 120, 900,
         6735, 300, "LblCukup"},
        {"LblTersimpan", Kind::Frame, QString(), 7080, 120, 6975, 1500, "FrameBawah"},
        {"LblTersimpan1", Kind::Label, QStringLiteral("Transaksi telah tersimpan"), 120, 120, 6735, 600, "LblTersimpan"},
        {"LblTersimpan2", Kind::Label, QStringLiteral("Tekan F5 untuk melakukan transaksi baru"), 120, 820, 6735, 270,
         "LblTersimpan"},
        {"LblTersimpan3", Kind::Label, QStringLiteral("Tekan F9 atau ENTER untuk mencetak struk penjualan"), 120, 1110,
         6735, 270, "LblTersimpan"},
        {"TxtStruk", Kind::ComboBox, QStringLiteral("Model 1"), 7080, 1980, 1560, 330, "FrameBawah"},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan [F8]"), 8760, 1920, 1695, 495, "FrameBawah"},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak [F9]"), 10560, 1920, 1695, 495, "FrameBawah"},
        {"CmdBaru", Kind::Button, QStringLiteral("Baru [F5]"), 12360, 1920, 1695, 495, "FrameBawah"},
    });

    // The controls are looked up by the names in the table above, so a control renamed there has
    // to be renamed here too; the compiler cannot notice a mismatch.
    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };

    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtFaktur = kotak("TxtFaktur");
    TxtTunaiKredit = m_ui.get<QComboBox>("TxtTunaiKredit");
    TxtHari = kotak("TxtHari");
    LblHari = label("LblHari");
    LblJatuhTempo = label("LblJatuhTempo");
    TxtJatuhTempo = label("TxtJatuhTempo");
    TxtSuplierKet = label("TxtSuplierKet");
    TxtSuplierKode = kotak("TxtSuplierKode");
    CmdSuplier = tombol("CmdSuplier");
    TxtSuplierNama = label("TxtSuplierNama");
    TxtSuplierAlamat = label("TxtSuplierAlamat");
    TxtSuplierTelpon = label("TxtSuplierTelpon");
    LblTampil = label("LblTampil");
    LblTampilKet = label("LblTampilKet");
    TxtKode = kotak("TxtKode");
    TxtNama = kotak("TxtNama");
    TxtJumlah = kotak("TxtJumlah");
    TxtSatuan = kotak("TxtSatuan");
    TxtHargaBeli = kotak("TxtHargaBeli");
    TxtTotal = kotak("TxtTotal");
    TxtDiskPersen = kotak("TxtDiskPersen");
    TxtDisk = kotak("TxtDisk");
    TxtHargaBersih = kotak("TxtHargaBersih");
    FrameBawah = m_ui.get<QGroupBox>("FrameBawah");
    TxtSubTotal = label("TxtSubTotal");
    TxtDiskonPersen = kotak("TxtDiskonPersen");
    TxtDiskonRp = label("TxtDiskonRp");
    TxtGrandTotal = label("TxtGrandTotal");
    LblTunai = label("LblTunai");
    TxtTunai = kotak("TxtTunai");
    LblKembali = label("LblKembali");
    TxtKembali = label("TxtKembali");
    TxtTotalHargaBELI = kotak("TxtTotalHargaBELI");
    TxtTotalDiskon = kotak("TxtTotalDiskon");
    LblCukup = m_ui.get<QGroupBox>("LblCukup");
    LblTersimpan = m_ui.get<QGroupBox>("LblTersimpan");
    TxtStruk = m_ui.get<QComboBox>("TxtStruk");
    CmdSimpan = tombol("CmdSimpan");
    CmdCetak = tombol("CmdCetak");
    CmdBaru = tombol("CmdBaru");

    // The purchase list: the striped list, hidden until the load shows it.
    const EntriTransaksi::DaftarEntri daftar = EntriTransaksi::buatDaftar(this, QRect(120, 2880, 14295, 3915));
    LV1 = daftar.daftar;
    mnuMenu = daftar.menu;
    mnuHapus = daftar.hapus;

    // The signals are connected later, in sambungkan, so filling the boxes here does not start any
    // reaction or touch the purchase.
    TxtTunaiKredit->addItems(DaftarTunaiKredit);
    TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    TxtStruk->addItems({QStringLiteral("Model 1"), QStringLiteral("Model 2")});
    TxtStruk->setEditText(QStringLiteral("Model 1"));

    // Limits, boxes the program fills, and what is hidden at design.
    platform::setTypingLimit(TxtHari, 3);
    platform::setTypingLimit(TxtJumlah, 9);
    platform::setTypingLimit(TxtTunai, 9);
    // What the program proposes or fills (the invoice number, the days, the item's quantity and
    // price, the discount, the cash) is typed over, not typed into.
    for (QLineEdit *k : {TxtFaktur, TxtHari, TxtJumlah, TxtHargaBeli, TxtDiskonPersen, TxtTunai})
        platform::setSelectOnFocus(k);
    // These boxes show results. A click can still focus a visible one, so Enter pressed in the
    // unit or total box still reaches kotakEntriEnter and carries the entry on.
    for (QLineEdit *k : {TxtNama, TxtSatuan, TxtTotal, TxtDisk, TxtHargaBersih, TxtDiskPersen}) {
        k->setReadOnly(true);
        k->setFocusPolicy(Qt::ClickFocus); // not tab stops
    }
    // The days and due-date controls start hidden because a purchase starts on cash terms;
    // AturTunaiKredit sets their look again whenever the terms change.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtHari, LblHari, LblJatuhTempo, TxtJatuhTempo, TxtDiskPersen, TxtDisk,
                                                       TxtHargaBersih, TxtTotalHargaBELI, TxtTotalDiskon, LblCukup,
                                                       LblTersimpan})
        w->hide();

    // Fonts and colours of the design.
    TxtSuplierKode->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12));
    for (QLabel *l : {TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon}) {
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, true));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
    }
    PolaJendela::warnaTeks(TxtJatuhTempo, QColor(0, 0, 255));
    PolaJendela::warnaiKotak(TxtJatuhTempo, Qt::white);
    LblTampil->setFont(platform::font(QStringLiteral("Arial Black"), 22, true));
    LblTampil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblTampilKet->setFont(platform::font(QStringLiteral("Arial"), 12, true));
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    for (QLineEdit *k : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtTotal})
        k->setFont(platform::font(QStringLiteral("Arial"), 10, true));
    TxtTunai->setFont(platform::font(QStringLiteral("Verdana"), 20.5, true));
    for (const char *n : {"LblCukup1", "LblTersimpan1"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 24));
    for (const char *n : {"LblCukup2", "LblTersimpan2", "LblTersimpan3"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 10));
    for (const char *n : {"LblCukup1", "LblCukup2"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(0, 0, 255));
    for (const char *n : {"LblTersimpan1", "LblTersimpan2", "LblTersimpan3"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(255, 0, 0));

    // Tab follows the operator's path: the entry row, the discount, the cash, the commands, the
    // header; the code box first, so it has the focus whenever no other control was chosen.
    platform::beginTabOrder({TxtKode, TxtJumlah, TxtHargaBeli, TxtDiskonPersen, TxtTunai, CmdSimpan, CmdCetak, CmdBaru,
                             TxtStruk, TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtHari, TxtSuplierKode, CmdSuplier, LV1});

    // Five ticks a second. The timer is created stopped: FormLoad starts it once a purchase
    // exists, and closeEvent stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
}

// Runs an edit only when the change did not come from tulisKontrol. Without this guard a program
// write to a box would come back as typing: a code written to TxtKode, for instance, would start
// another item lookup, which writes the controls again.
template <class Fn>
void BbBeli::saatDiubah(Fn &&ubah)
{
    if (!m_menulis)
        ubah();
}

// Each edit handler first copies the new text into m_p and then calls its reaction, because the
// reactions read m_p and not the box. Swapping the two steps would make the reaction work with the
// previous text.
void BbBeli::sambungkan()
{
    connect(Timer1, &QTimer::timeout, this, &BbBeli::Timer1_Timer);

    // Edits in the boxes change the purchase.
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this](const QDate &d) { saatDiubah([&] { m_p.tanggal = d; }); });
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_p.faktur = t; }); });
    connect(TxtTunaiKredit, &QComboBox::editTextChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.tunaiKredit = t;
            AturTunaiKredit();
        });
    });
    // Typing is covered by the signal above; this one is also sent when the operator picks the
    // entry that is already shown, so choosing the same terms again applies their days again.
    connect(TxtTunaiKredit, &QComboBox::activated, this, [this] {
        saatDiubah([&] {
            m_p.tunaiKredit = TxtTunaiKredit->currentText();
            AturTunaiKredit();
        });
    });
    connect(TxtHari, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.hari = t;
            TxtHari_Change();
        });
    });
    connect(TxtSuplierKode, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.suplierKode = t;
            TampilkanSuplier();
        });
    });
    // A lookup runs on each change of the text, so a scanner that types 123 causes three lookups,
    // for 1, 12 and 123. That is why cariBarang treats typing differently from Enter.
    connect(TxtKode, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.entri.kode = t;
            TampilkanDataBarang();
        });
    });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.entri.jumlah = t;
            AturHitungan();
        });
    });
    // The price is only stored here. The figures follow at the next timer tick, or earlier if
    // another edit calls AturHitungan.
    connect(TxtHargaBeli, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_p.entri.hargaBeli = t; }); });
    connect(TxtDiskonPersen, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.diskonPersen = t;
            AturHitungan();
        });
    });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            m_p.tunai = t;
            AturHitungan();
        });
    });

    // Enter along the entry row, in the supplier code and in the cash box.
    connect(TxtKode, &QLineEdit::returnPressed, this, &BbBeli::TampilkanDataBarangENTER);
    for (QLineEdit *k : {TxtJumlah, TxtHargaBeli, TxtSatuan, TxtTotal, TxtDisk})
        connect(k, &QLineEdit::returnPressed, this, [this, k] { kotakEntriEnter(k); });
    connect(TxtSuplierKode, &QLineEdit::returnPressed, this, &BbBeli::CmdSuplier_Click);
    // Enter in the cash box saves directly, without going through the button, so CmdSimpan_Click
    // checks for itself whether saving is allowed.
    connect(TxtTunai, &QLineEdit::returnPressed, this, &BbBeli::CmdSimpan_Click);

    connect(CmdSuplier, &QPushButton::clicked, this, &BbBeli::CmdSuplier_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &BbBeli::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &BbBeli::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &BbBeli::CmdBaru_Click);
    PolaPemilih::saatDipilih(TxtStruk, [this] { TxtStruk_Click(); });
    connect(mnuHapus, &QAction::triggered, this, &BbBeli::mnuHapus_Click);

    // The window sees its function keys before the focused control.
    auto *kunci = new PolaJendela::Pintasan(this);
    // Esc asks even when the list is empty or the purchase is stored, cases in which the close box
    // closes without a question.
    kunci->tambahTanpaPengubah(Qt::Key_Escape, {}, [this] {
        if (platform::ask(this, pesanKeluar(), QString(), platform::Icon::Question, true) != platform::Answer::Yes)
            return;
        // Must be set before Unload: the close event that follows goes through bolehTutup, which
        // would otherwise put the same question a second time.
        m_sudahDitanya = true;
        Unload();
    });
    // F1 does what Enter in the code box does: a known code fills the row, and an unknown one
    // opens the item picker.
    kunci->tambahTanpaPengubah(Qt::Key_F1, [this] { return aktif(TxtKode); }, [this] { TampilkanDataBarangENTER(); });
    kunci->tambahTanpaPengubah(Qt::Key_F5, [this] { return aktif(CmdBaru); }, [this] { CmdBaru_Click(); });
    // The cash box can be hidden by the terms, and a hidden box cannot take the focus, so being
    // enabled is not enough here.
    kunci->tambahTanpaPengubah(Qt::Key_F7, [this] { return aktif(TxtTunai) && TxtTunai->isVisibleTo(this); },
                               [this] { TxtTunai->setFocus(); });
    kunci->tambahTanpaPengubah(Qt::Key_F8, [this] { return aktif(CmdSimpan); }, [this] { CmdSimpan_Click(); });
    kunci->tambahTanpaPengubah(Qt::Key_F9, [this] { return aktif(CmdCetak); }, [this] { CmdCetak_Click(); });

    // The clicks and keys that have no signal of their own.
    for (QWidget *w : {static_cast<QWidget *>(TxtKode), static_cast<QWidget *>(TxtSuplierKode),
                       static_cast<QWidget *>(LV1), LV1->viewport()})
        w->installEventFilter(this);
}

// Prepares the window before it is used, in an order that has to be kept. The columns exist before
// rows are written, and the connection is opened before the search index and the new purchase,
// which read stored data. The new purchase comes after the colours because its terms paint the
// supplier box and its permissions paint the price box; colouring later would undo both.
void BbBeli::FormLoad()
{
    Langkah::jalankan([this] { Header(); });
    Langkah::jalankan([this] {
        // The palette's input colour, then the main window's ribbon colour.
        Tampilan::terapkan(this, Tampilan::Jenis::Isian);
        if (Utama *utama = Utama::Get())
            PolaJendela::warnaiKotak(this, utama->warnaSkin());
        // Read after the theme and the ribbon colour have been applied, so that the frames and the
        // big display take the window's final colour.
        const QColor jendela = palette().color(QPalette::Window);
        for (QWidget *w : std::initializer_list<QWidget *>{FrameBawah, LblTampil, LblTampilKet, LblCukup, LblTersimpan})
            PolaJendela::warnaiKotak(w, jendela);
        // The boxes the operator types into are white.
        for (QWidget *w : std::initializer_list<QWidget *>{TxtKode, TxtJumlah, TxtFaktur, TxtHari, TxtDiskonPersen,
                                                           TxtTunai})
            PolaJendela::warnaiKotak(w, Qt::white);
        const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
        for (QWidget *w : std::initializer_list<QWidget *>{TxtNama, TxtSatuan, TxtDiskPersen, TxtHargaBersih, TxtTotal,
                                                           TxtStruk, TxtSuplierKode})
            PolaJendela::warnaiKotak(w, registrasi);
    });
    ModKoneksi::BukaKoneksiJendela();
    // The item picker's search index is read meanwhile.
    Langkah::jalankan([] { IndeksCariBarang::siapkan(); });
    Langkah::jalankan([this] { AturTransaksiBaru(); });
    // The striped list paints its own stripes, also before the first row exists.
    LV1->show();
    // Started after AturTransaksiBaru, so the first tick already finds a complete purchase in m_p.
    Timer1->start();
    AturUkuran();
}

// ---------------------------------------------------------------------------------------------
// The value and the controls

EntriTransaksi::KotakBayar BbBeli::kotakBayar() const
{
    // The struct is filled by position. Several of these controls have the same type, so swapping
    // two of them would still compile and the wrong one would be shown or hidden.
    return {TxtHari, LblHari, TxtJatuhTempo, LblJatuhTempo, TxtTunai, LblTunai, TxtKembali, LblKembali,
            LblCukup, LblTersimpan};
}

bool BbBeli::aktif(const QWidget *w) const
{
    return EntriTransaksi::aktif(this, w);
}

// Brings the controls in line with m_p. While it runs, m_menulis makes saatDiubah drop the change
// signals that these writes cause. The earlier flag value is put back at the end instead of false,
// so a call made while the flag is already up does not lower it too soon.
void BbBeli::tulisKontrol()
{
    const bool lama = m_menulis;
    m_menulis = true;
    if (TxtTanggal->date() != m_p.tanggal)
        TxtTanggal->setDate(m_p.tanggal);
    aturTeks(TxtFaktur, m_p.faktur);
    // The text is compared first because setting it again would move the cursor to the end while
    // the operator is typing in the box, and this method runs on each timer tick.
    if (TxtTunaiKredit->currentText() != m_p.tunaiKredit)
        TxtTunaiKredit->setEditText(m_p.tunaiKredit);
    // The box's own handler is silent while m_menulis is up, so the due date has to be refreshed
    // by hand when the days change here.
    if (TxtHari->text() != m_p.hari) {
        TxtHari->setText(m_p.hari);
        TxtHari_Change();
    }
    aturTeks(TxtSuplierKode, m_p.suplierKode);
    aturTeks(TxtSuplierNama, m_p.suplier.nama);
    aturTeks(TxtSuplierAlamat, m_p.suplier.alamat);
    aturTeks(TxtSuplierTelpon, m_p.suplier.telpon);
    const EntriBeli &e = m_p.entri;
    aturTeks(TxtKode, e.kode);
    aturTeks(TxtNama, e.nama);
    aturTeks(TxtJumlah, e.jumlah);
    aturTeks(TxtHargaBeli, e.hargaBeli);
    aturTeks(TxtSatuan, e.satuan);
    aturTeks(TxtDiskPersen, e.diskPersen);
    aturTeks(TxtDisk, e.disk);
    aturTeks(TxtHargaBersih, e.hargaBersih);
    aturTeks(TxtTotal, e.total);
    QList<QStringList> sel;
    sel.reserve(m_p.baris.size());
    for (const BarisBeli &b : std::as_const(m_p.baris))
        sel << b.sel();
    // Comparing first keeps the timer from replacing the rows five times a second, which could
    // disturb the line the operator has selected. The row count is checked as well, because the
    // row comparison alone covers just the first itemCount() rows.
    if (LV1->itemCount() != sel.size() || LV1->rows().mid(0, LV1->itemCount()) != sel)
        LV1->setRows(std::move(sel));
    aturTeks(TxtSubTotal, m_p.subTotal);
    aturTeks(TxtDiskonPersen, m_p.diskonPersen);
    aturTeks(TxtDiskonRp, m_p.diskonRp);
    aturTeks(TxtGrandTotal, m_p.grandTotal);
    aturTeks(TxtTunai, m_p.tunai);
    aturTeks(TxtKembali, m_p.kembali);
    m_menulis = lama;
}

// Puts a given purchase into the window, locked if it is stored and open if not. The argument must
// not be m_p itself: AturTunaiKredit changes the days and cash in m_p, and the stored values are
// then taken back from p.
void BbBeli::tampilkan(const DataPembelian &p)
{
    m_p = p;
    // The terms' look (cash or credit) of the shown purchase. A stored purchase keeps its own
    // days and cash, which the view sets after the terms: the terms' reaction gives a term's own
    // days and empties a credit purchase's cash.
    AturTunaiKredit();
    if (m_p.tersimpan) {
        m_p.hari = p.hari;
        m_p.tunai = p.tunai;
        DisableISIAN();
        // The save button's state also tells the big display whether the purchase is still open,
        // so this does more than block a second save.
        CmdSimpan->setEnabled(false);
    } else {
        // EnableIsian switches on the date and discount boxes too, so the permissions must be
        // applied after it; the other way round would unlock what they forbid.
        EnableIsian();
        MenampilkanRubahTanggalHarga();
        CmdSimpan->setEnabled(true);
    }
    tulisKontrol();
    // The due date of the shown purchase's date and days, also when the days box read the same.
    TxtHari_Change();
    AturHitungan();
}

// ---------------------------------------------------------------------------------------------
// New purchase and input states

void BbBeli::AturTransaksiBaru()
{
    // The struk model is read again for each new purchase, so a choice kept by TxtStruk_Click
    // comes back here.
    Langkah::jalankan([this] { TxtStruk->setEditText(StrukBeli::bacaModel()); });
    // Enabling comes first and the permissions second, since the first call also enables boxes
    // that the permissions may lock.
    EnableIsian();
    MenampilkanRubahTanggalHarga();
    BersihkanIsianBaru();
    LblTersimpan->hide();
    TxtKode->setEnabled(true);
    CmdSimpan->setEnabled(true);
    // During FormLoad the window may not be visible yet; showEvent gives the code box the focus in
    // that case.
    if (isVisible())
        TxtKode->setFocus();
}

void BbBeli::BersihkanIsianBaru()
{
    // The whole value is replaced, so the lines, supplier, cash and stored state of the previous
    // purchase go in one step, and a field added to the purchase later needs no clearing of its
    // own here.
    m_p = PembelianBaru::buat(Tanggal::sekarang());
    // Cash terms: the days "0" and the cash look, also when the box read "TUNAI" already.
    AturTunaiKredit();
    tulisKontrol();
}

// The controls that are locked together once a purchase is stored. The save, print and new buttons
// and the struk model are left out because a stored purchase must still be printable and a new one
// must still be possible.
QList<QWidget *> BbBeli::isian() const
{
    return {TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtSuplierKode, TxtKode,        TxtNama,
            TxtJumlah,  TxtHargaBeli, TxtSatuan,   TxtDiskPersen,  TxtDisk,        TxtTotal,
            LV1,        TxtDiskonPersen, TxtTunai, TxtHargaBersih, CmdSuplier};
}

void BbBeli::EnableIsian()
{
    EntriTransaksi::aturIsian(isian(), true);
}

void BbBeli::DisableISIAN()
{
    EntriTransaksi::aturIsian(isian(), false);
}

// Applies the shop's permissions for date, price and discount, read again for each new purchase.
// The price box is made read-only and not disabled, because it must still take the focus: Enter
// moves from the quantity to the price, and Enter there opens the cost window. A disabled price
// box would break that path.
void BbBeli::MenampilkanRubahTanggalHarga()
{
    using PengaturanToko::Izin;
    const EntriTransaksi::Izin boleh = EntriTransaksi::bacaIzin(this,
        {Izin::TanggalPembelian, Izin::HargaPembelian, Izin::DiskonPembelian}, "purchase permissions", pesanIzinGagal());
    TxtTanggal->setEnabled(boleh.tanggal);
    m_hargaTerkunci = !boleh.harga;
    TxtHargaBeli->setReadOnly(m_hargaTerkunci);
    PolaJendela::warnaiKotak(TxtHargaBeli, m_hargaTerkunci ? AaaaTheme::palette().PictureRegistrasi : QColor(Qt::white));
    TxtDiskonPersen->setEnabled(boleh.diskon);
}

void BbBeli::CmdBaru_Click()
{
    AturTransaksiBaru();
}

// ---------------------------------------------------------------------------------------------
// Item entry

void BbBeli::cariBarang(bool denganPemilih)
{
    // Fills the entry row from the code in m_p.entri. denganPemilih is true for Enter and F1,
    // which report a failed read and open the picker for an unknown code; it is false while typing
    // and for a code handed over by pilihBarang, where a failure is just logged and an unknown
    // code is passed over quietly.
    EntriBeli &e = m_p.entri;
    std::optional<Barang> d;
    bool lebihPanjang = false;
    try {
        d = DataBarang::baca(e.kode);
        // Asked only without the picker flag. With items 12 and 123, typing 12 fills the row but
        // leaves the focus in the code box, so the 3 can still follow; at 123 the focus moves to
        // the quantity. Enter on 12 skips this question and goes to the quantity at once.
        if (d && !denganPemilih)
            lebihPanjang = DataBarang::adaKodeLebihPanjang(e.kode);
    } catch (const db::DbError &err) {
        // A failed read finds nothing: the boxes empty, the focus stays, no picker. Enter tells
        // the operator; typing only logs it.
        e.nama.clear();
        e.hargaBeli.clear();
        e.satuan.clear();
        tulisKontrol();
        if (denganPemilih)
            PesanGagal::tampilkan(this, "purchase item lookup", pesanBarangGagalDibaca(), err);
        else
            Catatan::gagal("purchase item lookup", err);
        return;
    }
    if (!d) {
        // Only what came from an item is cleared. The typed code and the quantity stay, so the
        // operator can go on typing or correct the code.
        e.nama.clear();
        e.hargaBeli.clear();
        e.satuan.clear();
        tulisKontrol();
        // While typing, a code that is not found is normal halfway through, so the picker waits
        // for Enter or F1.
        if (denganPemilih)
            TampilkanPencarianBarang();
        return;
    }
    e.nama = d->nama;
    e.hargaBeli = d->hargaBeli;
    e.satuan = d->satuan;
    tulisKontrol();
    // A code that another item's code continues may be a scan still coming in: the quantity
    // waits for Enter.
    if (!lebihPanjang)
        TxtJumlah->setFocus();
}

void BbBeli::TampilkanDataBarang()
{
    cariBarang(false);
}

void BbBeli::TampilkanDataBarangENTER()
{
    cariBarang(true);
}

void BbBeli::TampilkanPencarianBarang()
{
    platform::showOwned(BbBeliBarang::Load(), this);
}

// Takes a code from outside the code box. It is set in m_p first, and tulisKontrol then shows it
// with the change signals muted, so the lookup runs once and not a second time from the box.
void BbBeli::pilihBarang(const QString &kode)
{
    m_p.entri.kode = kode;
    cariBarang(false);
}

// Moves the entry along on Enter. With quantity 5, Enter in the quantity box goes to the price;
// with price 1000, Enter there finds the total 5 * 1000 = 5000 finite and opens the cost window.
// Both numbers are checked whichever box was used, since either may have been changed in the
// meantime.
void BbBeli::kotakEntriEnter(QLineEdit *kotak)
{
    // A quantity or price the codec refuses would read as 0 or as another number: the box that
    // holds it is named and keeps the focus.
    for (auto [teks, kotakAngka, nama] : {std::tuple{m_p.entri.jumlah, TxtJumlah, "Jumlah"},
                                          std::tuple{m_p.entri.hargaBeli, TxtHargaBeli, "HargaBeli"}}) {
        if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah) {
            platform::plain(this, Angka::pesanKetikan(QLatin1String(nama)));
            kotakAngka->setFocus();
            return;
        }
    }
    // A quantity of 0 or less stops the entry without a message. Written as a negated comparison,
    // the test also stops a value that is not a number, which compares false with everything.
    if (!(Angka::baca(m_p.entri.jumlah) > 0))
        return;
    // Only the quantity box leads to the price. Enter in the price, unit or total box goes on to
    // the cost window.
    if (kotak == TxtJumlah) {
        TxtHargaBeli->setFocus();
        return;
    }
    // A line total beyond a double's range has no text: the line would carry it as 0.
    if (!std::isfinite(Angka::baca(m_p.entri.jumlah) * Angka::baca(m_p.entri.hargaBeli))) {
        platform::plain(this, Angka::pesanMeluap(QStringLiteral("Total")));
        TxtHargaBeli->setFocus();
        return;
    }
    BukaHargaPokok();
}

// Hands the code, quantity and price to the cost window. No line is added here: the entry row
// keeps its contents until tambahBaris receives the finished line.
void BbBeli::BukaHargaPokok()
{
    BbBeliHPP *hpp = BbBeliHPP::Load();
    platform::showOwned(hpp, this);
    hpp->isi(m_p.entri.kode, Angka::polos(m_p.entri.jumlah), Angka::polos(m_p.entri.hargaBeli));
}

// Appends a finished line, empties the entry row and recalculates the totals. The caller's copy
// stays unchanged, and its number is replaced by the line's place in the list.
void BbBeli::tambahBaris(const BarisBeli &baris)
{
    BarisBeli b = baris;
    // With two lines already in the list, the new one gets "3.".
    b.nomor = QString::number(m_p.baris.size() + 1) + u'.';
    m_p.baris.append(b);
    // The entry row empties (an empty code finds no item, so the price goes too).
    m_p.entri = EntriBeli();
    tulisKontrol();
    AturHitungan();
    // Ready for the next scan.
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Supplier and terms

void BbBeli::TampilkanSuplier()
{
    // A failed read leaves d empty, so it ends like an unknown code: the name, address and phone
    // go blank and the typed code stays. It is logged and not shown, because this runs on each
    // change of the supplier code.
    std::optional<CariPihak::Data> d;
    try {
        d = CariPihak::cari(CariPihak::Tabel::Suplier, m_p.suplierKode);
    } catch (const db::DbError &e) {
        Catatan::gagal("purchase supplier lookup", e);
    }
    m_p.suplier = d ? SuplierBeli{d->nama, d->alamat, d->telpon} : SuplierBeli();
    tulisKontrol();
}

// Sets the code in m_p and looks it up directly; the write to the box is muted, so its handler
// would not do the lookup.
void BbBeli::pilihSuplier(const QString &kode)
{
    m_p.suplierKode = kode;
    TampilkanSuplier();
}

// Reached from the button, from Enter in the supplier code box and from a double click there. The
// button is among the controls locked for a stored purchase, so testing it blocks all three ways
// at once.
void BbBeli::CmdSuplier_Click()
{
    if (aktif(CmdSuplier))
        platform::showOwned(BbBeliSuplier::Load(), this);
}

// Turns the terms text into days and a cash or credit look. Fixed terms overwrite the days, and
// just the terms with typed days leave them alone. Whoever calls this for a stored purchase must
// put its own days and cash back afterwards, as tampilkan does.
void BbBeli::AturTunaiKredit()
{
    const PihakKasir::Termin t = PihakKasir::termin(m_p.tunaiKredit);
    if (t.tunai) {
        m_p.hari = t.hari;
        Tunai();
    } else if (!t.hariDiketik) {
        m_p.hari = t.hari;
        Kredit();
    } else {
        // The days keep their text, for the operator to type.
        Kredit();
        // Must follow Kredit(), which hands these two controls to tampilKredit and may change
        // whether they show.
        TxtHari->show();
        LblHari->show();
    }
    tulisKontrol();
}

void BbBeli::Tunai()
{
    m_p.hari = QStringLiteral("0");
    EntriTransaksi::tampilTunai(kotakBayar());
    TxtSuplierKet->setAutoFillBackground(false);
    PolaJendela::warnaiKotak(TxtSuplierKode, palette().color(QPalette::Window));
    setWindowTitle(QStringLiteral("Pembelian TUNAI"));
}

// Gives the window its credit look. The supplier box turns white like the other boxes to fill in,
// because a credit purchase without a supplier is one of the refusals in ditolak.
void BbBeli::Kredit()
{
    EntriTransaksi::tampilKredit(kotakBayar());
    PolaJendela::warnaiKotak(TxtSuplierKet, WarnaKredit);
    PolaJendela::warnaiKotak(TxtSuplierKode, Qt::white);
    setWindowTitle(QStringLiteral("Pembelian KREDIT"));
    // Cash typed before the switch to credit is dropped, and the figures are worked out again so
    // that the change does not keep counting it. With no cash there is nothing to recalculate.
    if (!m_p.tunai.isEmpty()) {
        m_p.tunai.clear();
        AturHitungan();
    }
}

// Reads the date and days from m_p, not from the boxes, so m_p has to be up to date before the
// call. The due date is not kept in the purchase; it exists just as this label's text.
void BbBeli::TxtHari_Change()
{
    TxtJatuhTempo->setText(PihakKasir::tampilJatuhTempo(m_p.tanggal, m_p.hari));
}

// ---------------------------------------------------------------------------------------------
// The list

void BbBeli::Header()
{
    // The column order must match the order of the cells that BarisBeli::sel() returns, since
    // tulisKontrol passes those rows on without rearranging them.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1000},
                     {QStringLiteral("Satuan"), 1200},
                     {QStringLiteral("HargaBeli"), 1200},
                     {QStringLiteral("HPP Baru"), 1200},
                     {QStringLiteral("Total"), 1500},
                     {QStringLiteral("Harga Jual"), 1500}});
    // The hidden number column still counts as column 0, so removing it would shift the cells of
    // each row by one.
    LV1->setColumnHidden(0, true);
    LV1->setStripes(Qt::white, QColor(225, 225, 225));
}

// Removes one line after asking, for both the context menu and the delete key caught in
// eventFilter.
void BbBeli::mnuHapus_Click()
{
    if (m_p.baris.isEmpty())
        return;
    // A filled list always has a selected line: the first until another is chosen.
    const int baris = LV1->currentItem() >= 0 ? LV1->currentItem() : 0;
    const platform::Answer a =
        platform::ask(this, m_p.baris.value(baris).nama + QString(22, u' '), QStringLiteral("Batalkan pembelian"));
    // The index is checked again after the question: events keep running while the box is open, so
    // the list may no longer be as it was when the index was taken.
    if (a == platform::Answer::Yes && baris >= 0 && baris < m_p.baris.size()) {
        m_p.baris.removeAt(baris);
        tulisKontrol();
        AturHitungan();
    }
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Figures and the big display

void BbBeli::AturHitungan()
{
    // The purchase is moved into the calculation and replaced by its result, so what is calculated
    // must be fully contained in the returned value. The typed texts have to be in m_p before this
    // call, or the figures are based on old ones.
    m_p = HitungBeli::AturHitungan(std::move(m_p));
    tulisKontrol();
    TampilkanUangFormatAngkaBesar();
}

void BbBeli::TampilkanUangFormatAngkaBesar()
{
    // Collects the state the big display depends on and lets HitungJual::layar decide what to
    // show, so this method just carries out the decision and picks colours.
    HitungJual::KeadaanLayar k;
    k.jumlahBaris = int(m_p.baris.size());
    k.grandTotal = Angka::baca(m_p.grandTotal);
    // The typed cash and days as the till's display reads them: a number the codec refuses
    // shows as none, as the save refuses it.
    k.tunai = Angka::bacaKetikan(m_p.tunai, nullptr);
    k.kembali = Angka::baca(m_p.kembali);
    k.hari = Angka::bacaKetikan(m_p.hari, nullptr);
    // The purchase counts as open as long as the save button can be used; CmdSimpan_Click and
    // tampilkan steer the display through that button.
    k.terbuka = aktif(CmdSimpan);
    const HitungJual::Layar l = HitungJual::layar(k);
    if (l.isi != HitungJual::Layar::Isi::TidakBerubah) {
        aturTeks(LblTampil, l.angka);
        aturTeks(LblTampilKet, l.keterangan);
        // Stays invalid for content without a colour of its own, and the colour shown before then
        // remains.
        QColor warna;
        switch (l.isi) {
        case HitungJual::Layar::Isi::Total:
            warna = QColor(255, 0, 0);
            break;
        case HitungJual::Layar::Isi::Tunai:
            warna = QColor(0, 0, 255);
            break;
        case HitungJual::Layar::Isi::Kembali:
            warna = QColor(0, 128, 0);
            break;
        default:
            break;
        }
        if (warna.isValid()) {
            PolaJendela::warnaTeks(LblTampil, warna);
            PolaJendela::warnaTeks(LblTampilKet, warna);
        }
    }
    // Done also when the big text stays as it was, because the two panels can change on their own.
    EntriTransaksi::tampilPanel(kotakBayar(), this, l.cukup, l.tersimpan);
}

// Picks up what the edit handlers do not calculate themselves, such as a changed price, which is
// counted within 200 ms. Since this runs five times a second, what it calls should write to a
// control only when something differs, as the tooltip test does.
void BbBeli::Timer1_Timer()
{
    TampilkanUangFormatAngkaBesar();
    AturHitungan();
    const QString tip = m_p.baris.isEmpty() ? QString() : QStringLiteral("Klik kanan untuk menghapus salah satu item");
    if (LV1->toolTip() != tip)
        LV1->setToolTip(tip);
}

// ---------------------------------------------------------------------------------------------
// Saving and printing

void BbBeli::CmdSimpan_Click()
{
    // F8 and Enter in the cash box also lead here. After a save the button is off, so pressing
    // Enter again does not store the purchase twice.
    if (!aktif(CmdSimpan))
        return;
    // Brings the figures up to date first, as the timer's last calculation may be older than the
    // last edit; the checks and the save then work with the same numbers.
    AturHitungan();
    if (ditolak(PembelianKasir::periksa(m_p)))
        return;
    // Switched off during the save so that a second press cannot start another one. The three
    // handlers below switch it on again, and a new handler must do so too if the purchase is to
    // stay open.
    CmdSimpan->setEnabled(false);
    DataPembelian tersimpan;
    try {
        tersimpan = PembelianKasir::simpan(m_p, ModVariableGlobal::strNamaUser);
    } catch (const Hak::Ditolak &e) {
        CmdSimpan->setEnabled(true);
        platform::plain(this, e.pesan());
        return;
    } catch (const PembelianKasir::Ditolak &e) {
        // An invoice number already in use sends the focus to the invoice box, and other refusals
        // send it to the list. The case is recognised by its message text, so the exception must
        // carry exactly what pesanFakturAda() returns.
        CmdSimpan->setEnabled(true);
        platform::plain(this, e.pesan());
        (e.pesan() == PembelianKasir::pesanFakturAda() ? static_cast<QWidget *>(TxtFaktur) : LV1)->setFocus();
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: the purchase stays open as the operator left it.
        CmdSimpan->setEnabled(true);
        PesanGagal::tampilkan(this, "purchase save", pesanSimpanGagal(), e);
        return;
    }
    // Stored: the window shows it in view mode, as saved.
    tampilkan(tersimpan);
    CmdCetak->setFocus();
    // Comes last, so a refused or failed save, which returns earlier, does not open the drawer.
    BukaCashDrawer();
}

// Tells the operator about a refusal and moves the focus to the control that can cure it. It
// returns true when there was a refusal, so the callers stop there, and false when the work may go
// on.
bool BbBeli::ditolak(PembelianKasir::Penolakan tolak)
{
    // The checks the save and the print command share, each with its message and the control
    // that gets the focus.
    using P = PembelianKasir::Penolakan;
    if (tolak == P::Tidak)
        return false;
    const PembelianKasir::Pesan p = PembelianKasir::pesan(tolak);
    platform::plain(this, p.teks, p.judul);
    // The cash box is the fallback for refusals without a case of their own below.
    QWidget *fokus = TxtTunai;
    switch (tolak) {
    case P::DaftarKosong:
        fokus = TxtKode;
        break;
    case P::JumlahTidakTerbaca:
    case P::HargaTidakTerbaca:
    case P::HargaJualTidakTerbaca:
    case P::JumlahTidakPositif:
    case P::AngkaMeluap:
        fokus = LV1; // the line to delete and enter again
        break;
    case P::DiskonTidakTerbaca:
        // Without the discount permission the box is disabled and cannot take the focus, so the
        // list gets it instead.
        fokus = aktif(TxtDiskonPersen) ? static_cast<QWidget *>(TxtDiskonPersen) : LV1;
        break;
    case P::FakturKosong:
        fokus = TxtFaktur;
        break;
    case P::KreditTanpaSuplier:
        fokus = TxtSuplierKode;
        break;
    case P::HariTidakSah:
        // The days box is shown just for terms with typed days; for the others the terms box is
        // the place to correct them.
        fokus = TxtHari->isVisible() ? static_cast<QWidget *>(TxtHari) : TxtTunaiKredit;
        break;
    case P::BelumDisimpan:
        fokus = CmdSimpan;
        break;
    default:
        break;
    }
    fokus->setFocus();
    return true;
}

void BbBeli::BukaCashDrawer()
{
    EntriTransaksi::bukaLaci();
}

void BbBeli::CmdCetak_Click()
{
    // Printing has its own checks. A purchase that is not stored yet is refused with
    // BelumDisimpan, which puts the focus on the save button.
    AturHitungan();
    if (ditolak(PembelianKasir::periksaCetak(m_p)))
        return;
    // The model is taken from the box at the moment of printing. A text that is not read as Model2
    // prints as Model1.
    if (StrukBeli::pilih(TxtStruk->currentText()) == StrukBeli::Model::Model2)
        CetakStrukBeli::CetakStrukModel2(*this);
    else
        CetakStrukBeli::CetakStrukModel1(*this);
}

// Keeps the chosen model for later purchases, where AturTransaksiBaru reads it back, and moves on
// to the print button if it can be used.
void BbBeli::TxtStruk_Click()
{
    // A store that cannot be written changes nothing: the next purchase shows what was kept before.
    StrukBeli::simpanModel(TxtStruk->currentText());
    if (aktif(CmdCetak))
        CmdCetak->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Window shell: keys, layout, closing

bool BbBeli::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the code box, the supplier box, the list and the list's viewport, because
    // keys arrive at the list itself but mouse events at its viewport. Returning true ends the
    // event here, so the control does not handle it as well.
    if (EntriTransaksi::tombolHapus(watched, event, LV1)) {
        mnuHapus_Click();
        return true;
    }
    // The context menu depends on there being at least one line, since its action deletes a line.
    if (EntriTransaksi::tekanKanan(watched, event, LV1, mnuMenu, !m_p.baris.isEmpty(), true))
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // The double click is used up here, so the box does not also select a word.
        if (watched == TxtKode) {
            TampilkanPencarianBarang();
            return true;
        }
        if (watched == TxtSuplierKode) {
            CmdSuplier_Click();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Works out the vertical layout in twips from the screen height alone. For 16200: the window is
// 16200 - 1080 = 15120 high, the list 15120 - 5925 = 9195, the bottom frame starts at 15120 - 3060
// = 12060 and the window's top is (16200 - 15120) / 2 = 540. The list starts at 2880 and so ends
// at 12075, 15 past the frame's top. That overlap is the same for each screen height, so the two
// constants must change together.
BbBeli::TataLetak BbBeli::tataLetak(int tinggiLayar)
{
    TataLetak t;
    t.tinggiJendela = tinggiLayar - qRound(tinggiLayar / 15.0);
    t.tinggiDaftar = t.tinggiJendela - 5925;
    t.atasBawah = t.tinggiJendela - 3060;
    t.atasJendela = (tinggiLayar - t.tinggiJendela) / 2;
    return t;
}

// Fits the window to its screen, keeping the width and stretching the list. It runs twice:
// FormLoad calls it before the window may be visible, when the title bar counts as 0, and
// showEvent calls it again when the title bar can be measured.
void BbBeli::AturUkuran()
{
    const QScreen *layar = screen();
    if (!layar)
        return;
    const QRect r = layar->geometry();
    const TataLetak t = tataLetak(r.height() * platform::TwipsPerPixel);
    // The window's height counts its title bar, as the screen's does.
    const int bingkai = isVisible() ? frameGeometry().height() - height() : 0;
    // On a very low screen the calculated heights can fall to zero or below, so both are kept at
    // one pixel or more.
    setFixedHeight(qMax(1, platform::px(t.tinggiJendela) - bingkai));
    LV1->setFixedHeight(qMax(1, platform::px(t.tinggiDaftar)));
    FrameBawah->move(FrameBawah->x(), platform::px(t.atasBawah));
    // Centred across the screen, at the rule's top.
    move(r.x() + (r.width() - frameGeometry().width()) / 2, r.y() + platform::px(t.atasJendela));
}

void BbBeli::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    AturUkuran();
    // Opened on a new purchase: the first scan goes to the code box.
    if (!focusWidget() && aktif(TxtKode))
        TxtKode->setFocus();
}

// Decides whether the window may close. It closes without a question if Esc has already asked, if
// the purchase is stored or if there are no lines; otherwise an answer other than Yes keeps it
// open.
bool BbBeli::bolehTutup()
{
    // Lines not saved are lost when the window closes: the close box asks as Esc does.
    if (m_sudahDitanya || m_p.tersimpan || m_p.baris.isEmpty())
        return true;
    return platform::ask(this, pesanKeluar(), QString(), platform::Icon::Question, true) == platform::Answer::Yes;
}

void BbBeli::closeEvent(QCloseEvent *event)
{
    if (!bolehTutup()) {
        event->ignore();
        return;
    }
    // Cleared once it has served this close; left set, it would let a later close pass without
    // asking about unsaved lines.
    m_sudahDitanya = false;
    // The timer stops before the helper windows go, and those are unloaded here because they work
    // on this window's purchase and have no use without it.
    Timer1->stop();
    BbBeliHPP::Unload();
    BbBeliBarang::Unload();
    BbBeliSuplier::Unload();
    // The background window may not exist, so it is told to leave only if there is one.
    if (BbBeliBack *latar = BbBeliBack::Get())
        latar->Keluar();
    event->accept();
}
