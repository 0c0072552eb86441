// The till's window logic: the load, the keys, the new sale and the input states, the item
// entry, the figures, the parties and terms, the save, the print and the hold. The control table
// is in KontrolKasir.cpp, the cart list in DaftarKeranjang.cpp.
#include "CcJual.h"

#include "common/Langkah.h"

#include "BarangKasir.h"
#include "CcJualBack.h"
#include "CcJualPelangganUmumInput.h"
#include "CcJualPending.h"
#include "EntriKode.h"
#include "KontrolKasir.h"
#include "Keranjang.h"
#include "KunciKasir.h"
#include "PenjualanTertunda.h"
#include "common/Angka.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/MessageBox.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "pickers/CariBarangKasir.h"
#include "pickers/CcJualBarang.h"
#include "pickers/CcJualPelanggan.h"
#include "masters/items/IndeksCariBarang.h"
#include "platform/PolaPemilih.h"
#include "kit/AaaaTheme.h"
#include "kit/EntriTransaksi.h"
#include "kit/Utama.h"
#include "core/PengaturanToko.h"
#include "kit/PesanGagal.h"
#include "kit/Tampilan.h"
#include "till/receipts/CetakStruk.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>

namespace {

QString pesanKeluar()
{
    return QStringLiteral("Keluar dari jendela Penjualan ?     ");
}

using PolaJendela::aturTeks;
using KontrolKasir::WarnaGaris;
using KontrolKasir::WarnaJendela;
using KontrolKasir::WarnaPitaJudul;
using KontrolKasir::WarnaTampil;

QString pesanKeranjangGagal()
{
    return QStringLiteral("    Barang gagal dimasukkan ke daftar belanja, silakan ulangi     ");
}

QString pesanJumlahDiluarBatas()
{
    return QStringLiteral("    Jumlah beli di luar batas (-32768 sampai 32767)     ");
}

QString pesanSimpanGagal()
{
    return QStringLiteral("    Transaksi gagal disimpan, tidak ada yang berubah. Silakan ulangi     ");
}

QString pesanPendingGagal()
{
    return QStringLiteral("    Transaksi gagal dipending, daftar belanja tetap ada. Silakan ulangi     ");
}

QString pesanBarangGagalDibaca()
{
    return QStringLiteral("    Data barang gagal dibaca, tidak ada yang dimasukkan. Silakan ulangi     ");
}

} // namespace

CcJual::CcJual() : m_ui(this)
{
    setObjectName(QStringLiteral("CcJual"));
    // A top-level window of its own, without border or title bar; the backdrop owns it.
    platform::setFrame(this, {.border = platform::Border::None});
    setWindowTitle(QStringLiteral("Penjualan TUNAI"));
    resize(platform::twipsSize(18020, 9930));
    bangun();
    sambungkan();
}

void CcJual::sambungkan()
{
    connect(Timer1, &QTimer::timeout, this, &CcJual::AturHitungan);
    connect(TimerJumlah, &QTimer::timeout, this, &CcJual::TimerJumlah_Timer);

    connect(TxtKode, &QLineEdit::textChanged, this, &CcJual::TampilkanDataBarang);
    connect(TxtKode, &QLineEdit::returnPressed, this, &CcJual::TampilkanDataBarangENTER);
    connect(TxtJumlah, &QLineEdit::textChanged, this, &CcJual::AturHitungan);
    connect(TxtJumlah, &QLineEdit::returnPressed, this, [this] { kotakJumlahEnter(TxtJumlah); });
    connect(TxtSatuan, &QLineEdit::returnPressed, this, [this] { kotakJumlahEnter(TxtSatuan); });
    connect(TxtHargaJual, &QLineEdit::returnPressed, this, [this] { kotakJumlahEnter(TxtHargaJual); });
    connect(TxtDiskonRp, &QLineEdit::returnPressed, this, [this] {
        if (TxtTunai->isVisibleTo(this) && aktif(TxtTunai))
            TxtTunai->setFocus();
    });
    connect(TxtTunai, &QLineEdit::textChanged, this, &CcJual::AturHitungan);
    connect(TxtTunai, &QLineEdit::returnPressed, this, &CcJual::CmdSimpan_Click);

    // Parties, terms and the receipt choice.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, &CcJual::TampilkanPelanggan);
    connect(TxtPelangganKode, &QLineEdit::returnPressed, this, &CcJual::TampilkanPencarianPelanggan);
    connect(CmdPelanggan, &QPushButton::clicked, this, &CcJual::TampilkanPencarianPelanggan);
    connect(CmdPelangganInput, &QPushButton::clicked, this, &CcJual::CmdPelangganInput_Click);
    connect(TxtSalesKode, &QComboBox::currentTextChanged, this, &CcJual::TampilkanSales);
    connect(TxtSalesKode, &QComboBox::activated, this, &CcJual::TampilkanSales);
    connect(TxtDokterKode, &QComboBox::currentTextChanged, this, &CcJual::TampilkanDokter);
    connect(TxtDokterKode, &QComboBox::activated, this, &CcJual::TampilkanDokter);
    connect(TxtTunaiKredit, &QComboBox::currentTextChanged, this, &CcJual::AturTunaiKredit);
    connect(TxtTunaiKredit, &QComboBox::activated, this, &CcJual::AturTunaiKredit);
    connect(TxtHari, &QLineEdit::textChanged, this, &CcJual::TxtHari_Change);
    for (QComboBox *c : {TxtStruk, TxtFontSize})
        PolaPemilih::saatDipilih(c, [this] { SimpanPilihanStruk(); });

    connect(CmdSimpan, &QPushButton::clicked, this, &CcJual::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcJual::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &CcJual::CmdBaru_Click);
    connect(CmdPending, &QPushButton::clicked, this, &CcJual::CmdPending_Click);
    connect(CmdDaftarPending, &QPushButton::clicked, this, &CcJual::CmdDaftarPending_Click);
    connect(mnuHapus, &QAction::triggered, this, &CcJual::mnuHapus_Click);

    // Key preview and the clicks on labels and boxes that have no signal of their own.
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

void CcJual::FormLoad()
{
    Langkah::jalankan([this] { Header(); });
    Langkah::jalankan([this] {
        // The window, its groups and labels take the window's colour; a box takes only the
        // colour named for it (the others, the code and cash boxes among them, stay white).
        Tampilan::terapkan(this, Tampilan::Jenis::Registrasi);
        Tampilan::warnai(this, WarnaJendela);
        Tampilan::warnai(TxtHeader01A, WarnaPitaJudul);
        for (QWidget *w : std::initializer_list<QWidget *>{Frame2, Frame3, Frame4, FrameHargaAtas, FrameBawah, LblCukup,
                                                           LblTersimpan, TxtSalesNama, TxtSalesAlamat, TxtSalesTelpon,
                                                           LblTampilKet})
            Tampilan::warnai(w, WarnaJendela);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtStruk, TxtFontSize})
            PolaJendela::warnaiKotak(w, WarnaJendela);
        const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
        for (QWidget *w : std::initializer_list<QWidget *>{TxtNama, TxtJumlah, TxtSatuan, TxtDiskPersen, TxtDiskRp,
                                                           TxtHargaJual, TxtHargaBersih, TxtTotal, TxtPembulatan,
                                                           TxtPelangganKode, TxtSalesKode, TxtDokterKode})
            PolaJendela::warnaiKotak(w, registrasi);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtKode, TxtTunai})
            PolaJendela::warnaiKotak(w, Qt::white);
        Tampilan::warnai(LblTampil, WarnaTampil);
        PolaJendela::warnaTeks(LblTampil, Qt::white);
        for (QWidget *w : {Line1, Line2, Line3, Line4})
            Tampilan::warnai(w, WarnaGaris);
    });
    Langkah::jalankan([] { ModKoneksi::BukaKoneksi(); });
    // The item picker's search index is read meanwhile.
    Langkah::jalankan([] { IndeksCariBarang::siapkan(); });
    Langkah::jalankan([this] { AturTransaksiBaru(); });
    Langkah::jalankan([this] { TxtHeader01->setText(ModVariableGlobal::strHeader01); });
    // The striped list paints its own stripes, also before the first row exists.
    Langkah::jalankan([this] { LV1->show(); });
    Timer1->start();
    TimerJumlah->start();
    AturUkuran();
}

// ---------------------------------------------------------------------------------------------
// Window shell: keys, layout, closing

bool CcJual::aktif(const QWidget *w) const
{
    return EntriTransaksi::aktif(this, w);
}

EntriTransaksi::KotakBayar CcJual::kotakBayar() const
{
    return {TxtHari, LblHari, TxtJatuhTempo, LblJatuhTempo, TxtTunai, LblTunai, TxtKembali, LblKembali,
            LblCukup, LblTersimpan};
}

bool CcJual::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || w->window() != this) // the pop-up menu and other windows of their own
            break;
        // While an owned window is open the till is disabled and takes no key (Qt still shows
        // the filter what reaches a disabled window).
        if (!isEnabled())
            break;
        // Key preview: the till sees each key once, at the control that receives it first, and
        // passes it on. A key that control ignores travels on to its parent as the same event,
        // one parent after the other; only such a delivery is not a new key. (A new key can come
        // at the address of the one before, to the same control: it is a new key.)
        const bool diteruskan = event == m_kunciTerakhir && m_penerimaKunci && w == m_penerimaKunci->parentWidget();
        m_kunciTerakhir = event;
        m_penerimaKunci = w;
        if (diteruskan)
            break;
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Escape) {
            m_kunciTerakhir = nullptr; // taken here: it travels no further
            KeyDown(k->key(), k->modifiers());
            return true; // the till may be gone; nothing else handles Esc here
        }
        if (EntriTransaksi::tombolHapus(watched, event, LV1)) {
            m_kunciTerakhir = nullptr;
            mnuHapus_Click();
            return true;
        }
        KeyDown(k->key(), k->modifiers());
        break;
    }
    case QEvent::KeyRelease:
        m_kunciTerakhir = nullptr;
        break;
    case QEvent::MouseButtonRelease:
        if (watched == cmdTutup && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            cmdTutup_Click();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == TxtKode) {
            TampilkanPencarianBarang(LIHATKODE());
            return true;
        }
        if (watched == TxtPelangganKode) {
            TampilkanPencarianPelanggan();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // The till's right press opens the menu on the chosen line, not the line under it.
        if (EntriTransaksi::tekanKanan(watched, event, LV1, mnuMenu, LV1->itemCount() > 0, false))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CcJual::KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    switch (key) {
    case Qt::Key_Escape:
        if (tanyaKeluar())
            Unload();
        break;
    case Qt::Key_F1:
        if (aktif(TxtKode))
            TampilkanDataBarangENTER();
        break;
    case Qt::Key_F3:
        if (LV1->itemCount() > 0 && aktif(LV1))
            CmdPending_Click();
        break;
    case Qt::Key_F4:
        CmdDaftarPending_Click();
        break;
    case Qt::Key_F5:
        if (aktif(CmdBaru))
            CmdBaru_Click();
        break;
    case Qt::Key_F6:
        if (aktif(TxtDiskonRp))
            TxtDiskonRp->setFocus();
        break;
    case Qt::Key_F7:
        if (aktif(TxtTunai) && TxtTunai->isVisibleTo(this))
            TxtTunai->setFocus();
        break;
    case Qt::Key_F8:
        if (aktif(CmdSimpan))
            CmdSimpan_Click();
        break;
    case Qt::Key_F9:
        if (aktif(CmdCetak))
            CmdCetak_Click();
        break;
    default:
        break; // F2 and every other key: no till-wide action
    }
}

void CcJual::cmdTutup_Click()
{
    Unload();
}

bool CcJual::tanyaKeluar()
{
    return platform::ask(this, pesanKeluar(), QString(), platform::Icon::Question) == platform::Answer::Yes;
}

bool CcJual::ambilKasir(QWidget *jendela)
{
    try {
        KunciKasir::ambil(ModVariableGlobal::strNamaUser);
    } catch (const KunciKasir::Ditolak &e) {
        if (e.dipakaiLain())
            platform::warning(jendela, e.pesan());
        else
            PesanGagal::tampilkan(jendela, "till lock", e.pesan(), e);
        return false;
    }
    return true;
}

bool CcJual::serahkan()
{
    // A saved sale, a viewed one or an empty cart holds nothing: there is nothing to ask.
    if (LV1->itemCount() == 0 || !aktif(LV1))
        return true;
    return tanyaKeluar() && tahan();
}

void CcJual::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AturUkuran();
}

void CcJual::closeEvent(QCloseEvent *event)
{
    // An unsaved sale is held, not lost; a saved or viewed one holds nothing. A hold that fails
    // keeps the till open on the sale, which would be dropped with the next opening's cart.
    if (!tahan()) {
        event->ignore();
        return;
    }
    // Another copy may open this operator's till now.
    KunciKasir::lepas();
    if (QWidget *utama = Utama::jendela())
        utama->show();
    if (CcJualBack *latar = CcJualBack::Get())
        latar->Keluar();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// New sale and input states

void CcJual::AturTransaksiBaru()
{
    Langkah::jalankan([this] { TxtStruk->setEditText(PihakKasir::bacaStruk().varian); });
    Langkah::jalankan([this] { TxtFontSize->setEditText(PihakKasir::bacaStruk().ukuran); });
    Langkah::jalankan([this] { IsiSales(); });
    Langkah::jalankan([this] { IsiDokter(); });
    Langkah::jalankan([this] { EnableIsian(); });
    Langkah::jalankan([this] { MenampilkanRubahTanggalHarga(); });
    Langkah::jalankan([this] { BersihkanIsianBaru(); });
    Langkah::jalankan([this] { HapusDaftarBelanjaTEMPKASIR(); });
    Langkah::jalankan([this] { CmdSimpan->setEnabled(true); });
    Langkah::jalankan([this] {
        if (isVisible())
            TxtKode->setFocus();
    });
}

void CcJual::BersihkanIsianBaru()
{
    TxtTanggal->setDate(Tanggal::sekarang().date());
    TxtFaktur->clear();
    TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    // Also when the box read "TUNAI" already (no change to react to): the days are "0".
    AturTunaiKredit();
    TxtPelangganKode->clear();
    for (QLabel *l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon, TxtPelangganJenis, TxtPelangganLevel})
        l->clear();
    TxtDokterKode->setEditText(QString());
    for (QLabel *l : {TxtDokterNama, TxtDokterAlamat, TxtDokterTelpon})
        l->clear();
    TxtSalesKode->setEditText(QString());
    for (QLabel *l : {TxtSalesNama, TxtSalesAlamat, TxtSalesTelpon})
        l->clear();
    for (QLineEdit *k : {TxtKode, TxtNama, TxtJumlah, TxtHargaBeli, TxtHargaJual, TxtDiskPersen, TxtTotal})
        k->clear();
    LV1->clear();
    TxtSubTotal->clear();
    TxtPembulatan->clear();
    TxtDiskonRp->clear();
    TxtReturRp->clear();
    TxtGrandTotal->clear();
    TxtTunai->clear();
    TxtKembali->clear();
}

QList<QWidget *> CcJual::isian() const
{
    return {TxtTanggal,   TxtFaktur,      TxtTunaiKredit, TxtPelangganKode, TxtDokterKode, TxtSalesKode,
            TxtKode,      TxtNama,        TxtJumlah,      TxtHargaBeli,     TxtSatuan,     TxtDiskPersen,
            TxtDiskRp,    TxtHargaBersih, TxtHargaJual,   TxtTotal,         LV1,           TxtDiskonRp,
            TxtTunai,     CmdPelanggan,   CmdPelangganInput, CmdSimpan,     TxtPembulatan};
}

void CcJual::EnableIsian()
{
    EntriTransaksi::aturIsian(isian(), true);
}

void CcJual::DisableISIAN()
{
    EntriTransaksi::aturIsian(isian(), false);
}

void CcJual::MenampilkanRubahTanggalHarga()
{
    using PengaturanToko::Izin;
    const EntriTransaksi::Izin boleh =
        EntriTransaksi::bacaIzin(this, {Izin::TanggalPenjualan, Izin::HargaPenjualan, Izin::DiskonPenjualan},
                                 "till permissions",
                                 QStringLiteral("    Pengaturan toko gagal dibaca: tanggal, harga dan diskon dikunci.     "));
    const bool diskon = boleh.diskon;
    TxtTanggal->setEnabled(boleh.tanggal);
    m_hargaTerkunci = !boleh.harga;
    TxtHargaJual->setReadOnly(m_hargaTerkunci);
    PolaJendela::warnaiKotak(TxtHargaJual, m_hargaTerkunci ? TxtNama->palette().color(QPalette::Base) : QColor(Qt::white));
    TxtDiskonRp->setEnabled(diskon);
    PolaJendela::warnaiKotak(TxtDiskonRp, diskon ? QColor(Qt::white) : WarnaJendela);
}

void CcJual::CmdBaru_Click()
{
    if (LV1->itemCount() > 0 && aktif(LV1)) {
        const platform::Answer a = platform::ask(this,
            QStringLiteral("Transaksi Anda belum disimpan, apakah transaksi ingin dimasukkan ke daftar Pending Transaksi ? "),
            QStringLiteral("Konfirmasi Pending"), platform::Icon::Question, false);
        // A failed hold keeps the sale: the new sale would drop its cart.
        if (a == platform::Answer::Yes && !PendingPenjualanGLOBAL())
            return;
    }
    AturTransaksiBaru();
}

// ---------------------------------------------------------------------------------------------
// Item entry

QString CcJual::LIHATKODE() const
{
    return EntriKode::LihatKodeBarang(TxtKode->text());
}

double CcJual::LIHATJUMLAH() const
{
    return EntriKode::LihatJumlahBulat(TxtKode->text());
}

bool CcJual::LIHATCUKUP(const QString &strBarangKode, double nJumlah) const
{
    return BarangKasir::cukup(strBarangKode, nJumlah);
}

void CcJual::isiKotakBarang(const QString &kode, bool jalankanEnter)
{
    std::optional<BarangKasir::DataBarang> d;
    try {
        d = BarangKasir::cari(kode);
    } catch (const db::DbError &e) {
        // A failed read is not "not found": no picker, nothing added, the entry stays. Typing
        // (without Enter) only logs it; Enter tells the cashier.
        kosongkanKotakBarang();
        if (jalankanEnter)
            PesanGagal::tampilkan(this, "till item lookup", pesanBarangGagalDibaca(), e);
        else
            Catatan::gagal("till item lookup", e);
        return;
    }
    if (!d) {
        kosongkanKotakBarang();
        if (jalankanEnter)
            TampilkanPencarianBarang(kode);
        return;
    }
    // Enter after the last key finds the texts that key wrote.
    aturTeks(TxtNama, d->nama);
    aturTeks(TxtSatuan, d->satuan);
    aturTeks(TxtHargaBeli, Angka::tulis(d->hargaBeli));
    aturTeks(TxtHargaJual, Angka::tulis(d->hargaJual));
    aturTeks(TxtDiskPersen, Angka::tulis(d->diskonPersen));
    if (jalankanEnter) {
        // The stock check and the line go on from this read: the item is not read again. The
        // line's figures are the recalculation's; the boxes, which the line's write clears, take
        // them only if the cashier is asked or told something first.
        m_barangEnter = std::make_pair(kode, *d);
        m_hitunganEnter = HitungJual::hitungTeksBaris(TxtHargaJual->text(), TxtHargaBeli->text(),
                                                      TxtDiskPersen->text(), TxtJumlah->text());
        const auto selesai = qScopeGuard([this] {
            m_barangEnter.reset();
            m_hitunganEnter.reset();
        });
        CekBarangCukup();
    }
}

void CcJual::tampilkanHitunganEnter()
{
    if (!m_hitunganEnter)
        return;
    m_hitunganEnter.reset();
    AturHitungan();
}

void CcJual::kosongkanKotakBarang()
{
    // Typing runs this at every key that finds nothing: the boxes are mostly empty already.
    for (QLineEdit *k : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtDiskPersen, TxtHargaBersih, TxtTotal})
        if (!k->text().isEmpty())
            k->clear();
}

void CcJual::TampilkanDataBarang()
{
    isiKotakBarang(LIHATKODE(), false);
}

void CcJual::TampilkanDataBarangENTER()
{
    isiKotakBarang(LIHATKODE(), true);
}

MasukanKeranjang CcJual::masukanKeranjang() const
{
    MasukanKeranjang m;
    m.entri = TxtKode->text();
    m.nama = TxtNama->text();
    m.satuan = TxtSatuan->text();
    m.hargaBeli = TxtHargaBeli->text();
    m.hargaJual = TxtHargaJual->text();
    m.diskonPersen = TxtDiskPersen->text();
    const HitungJual::TeksBaris b = m_hitunganEnter.value_or(
        HitungJual::TeksBaris{TxtDiskRp->text(), TxtLaba->text(), TxtHargaBersih->text(), TxtTotal->text(), {}});
    m.diskonRp = b.diskonRp;
    m.hargaBersih = b.hargaBersih;
    m.laba = b.laba;
    m.level = TxtPelangganLevel->text();
    return m;
}

bool CcJual::angkaEntriDitolak()
{
    const std::optional<Keranjang::Kotak> kotak = Keranjang::angkaDitolak(masukanKeranjang());
    if (!kotak)
        return false;
    tampilkanHitunganEnter();
    platform::plain(this, Angka::pesanKetikan(Keranjang::namaKotak(*kotak)));
    QLineEdit *fokus = TxtKode;
    if (*kotak == Keranjang::Kotak::HargaJual)
        fokus = TxtHargaJual;
    else if (*kotak == Keranjang::Kotak::DiskonPersen)
        fokus = TxtDiskPersen;
    fokus->setFocus();
    return true;
}

bool CcJual::barisMeluap()
{
    const std::optional<QString> angka =
        HitungJual::hitungTeksBaris(TxtHargaJual->text(), TxtHargaBeli->text(), TxtDiskPersen->text(), TxtJumlah->text())
            .meluap;
    if (!angka)
        return false;
    tampilkanMeluap(*angka);
    return true;
}

void CcJual::tampilkanMeluap(const QString &angka)
{
    // The line boxes show the figures as they stand, the one named without a text.
    m_hitunganEnter.reset();
    AturHitungan();
    platform::plain(this, Angka::pesanMeluap(angka));
    // The discount per unit and the net price leave the range by the percent (the net price by a
    // negative one); the focus stays in the box of Enter for the others (the quantity's, the price's).
    if (angka == Keranjang::namaKotak(Keranjang::Kotak::DiskonRp)
        || angka == Keranjang::namaKotak(Keranjang::Kotak::HargaBersih))
        TxtDiskPersen->setFocus();
}

void CcJual::CekBarangCukup()
{
    const QString kode = LIHATKODE();
    const double q = LIHATJUMLAH();
    // A quantity, price or discount the codec refuses would enter the cart as 0.
    if (angkaEntriDitolak())
        return;
    if (!EntriKode::JumlahDalamBatas(EntriKode::LihatJumlahBeli(TxtKode->text()))) {
        tampilkanHitunganEnter();
        platform::plain(this, pesanJumlahDiluarBatas());
        return;
    }
    // A figure of the line beyond the range has no text: it would enter the cart as 0.
    if (barisMeluap())
        return;
    bool cukup = false;
    try {
        // Enter has just read the item; the quantity and price boxes' Enter reads it here.
        if (m_barangEnter && m_barangEnter->first == kode)
            cukup = BarangKasir::cukup(std::optional(m_barangEnter->second), q);
        else
            cukup = LIHATCUKUP(kode, q);
    } catch (const db::DbError &e) {
        tampilkanHitunganEnter();
        PesanGagal::tampilkan(this, "till stock check", pesanBarangGagalDibaca(), e);
        return;
    }
    if (cukup) {
        IsiKolomBelanja();
        return;
    }
    tampilkanHitunganEnter();
    const platform::Answer a = platform::show(this,
        {QStringLiteral("Barang tidak cukup, apakah dilanjutkan ?"), QString(), platform::Buttons::YesNo,
         platform::Icon::None, 1});
    if (a == platform::Answer::Yes)
        IsiKolomBelanja();
}

void CcJual::IsiKolomBelanja()
{
    // The line's derived boxes as the recalculation has them now (a price just typed included;
    // Enter in the code box has just recalculated them from the item it read).
    if (!m_barangEnter)
        AturHitungan();
    const MasukanKeranjang m = masukanKeranjang();
    Keranjang::Hasil hasil;
    BarisTertulis tertulis;
    QString meluap;
    try {
        hasil = Keranjang(ModVariableGlobal::strNamaUser).tulis(m, &tertulis, &meluap);
    } catch (const db::DbError &e) {
        // The typed entry stays, so the cashier can try again.
        tampilkanHitunganEnter();
        PesanGagal::tampilkan(this, "till cart write", pesanKeranjangGagal(), e);
        return;
    }
    if (hasil == Keranjang::Hasil::DiluarBatas) {
        tampilkanHitunganEnter();
        platform::plain(this, pesanJumlahDiluarBatas());
        return;
    }
    if (hasil == Keranjang::Hasil::AngkaDitolak) {
        angkaEntriDitolak();
        return;
    }
    if (hasil == Keranjang::Hasil::Meluap) {
        tampilkanMeluap(meluap);
        return;
    }
    m_hitunganEnter.reset();
    {
        // The quantity box's change recalculates once, below, with the line in the list; that
        // recalculation writes the line's discount, profit, net price and total boxes from the
        // emptied ones. A box already empty is left alone: it would be laid out and painted again
        // for nothing.
        const QSignalBlocker jumlah(TxtJumlah);
        for (QLineEdit *k : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtDiskPersen})
            if (!k->text().isEmpty())
                k->clear();
    }
    tampilkanBarisTertulis(tertulis);
    AturHitungan();
}

void CcJual::kotakJumlahEnter(QLineEdit *kotak)
{
    if (Angka::baca(TxtJumlah->text()) <= 0)
        return;
    if (kotak == TxtJumlah) {
        if (m_hargaTerkunci)
            CekBarangCukup();
        else
            TxtHargaJual->setFocus();
    } else if (kotak == TxtSatuan) {
        TxtHargaJual->setFocus();
    } else if (kotak == TxtHargaJual) {
        CekBarangCukup();
    }
}

void CcJual::TimerJumlah_Timer()
{
    aturTeks(TxtJumlah, Angka::tulis(LIHATJUMLAH()));
}

void CcJual::TampilkanPencarianBarang(const QString &cari)
{
    CcJualBarang *picker = CcJualBarang::Load();
    platform::showOwned(picker, this);
    picker->mulaiCari(cari);
}

// ---------------------------------------------------------------------------------------------
// Arithmetic and display

void CcJual::AturHitungan()
{
    HitungJual::Masukan m;
    m.hargaJual = TxtHargaJual->text();
    m.hargaBeli = TxtHargaBeli->text();
    m.diskonPersen = TxtDiskPersen->text();
    m.jumlah = TxtJumlah->text();
    m.baris = barisDaftar();
    m.subTotal = TxtSubTotal->text();
    m.pembulatan = TxtPembulatan->text();
    m.diskonRp = TxtDiskonRp->text();
    m.tunai = TxtTunai->text();
    m.totalLaba = TxtTotalLaba->text();
    const HitungJual::Hasil h = HitungJual::hitung(m, [this] { return satuanPembulatan(); });
    aturTeks(TxtDiskRp, h.diskonRpBaris);
    aturTeks(TxtLaba, h.laba);
    aturTeks(TxtHargaBersih, h.hargaBersih);
    aturTeks(TxtTotal, h.total);
    aturTeks(TxtTotalHargaBeli, h.totalHargaBeli);
    aturTeks(TxtTotalLaba, h.totalLaba);
    aturTeks(TxtSubTotal, h.subTotal);
    aturTeks(TxtPembulatan, h.pembulatan);
    aturTeks(TxtDiskonRp, h.diskonRp);
    aturTeks(TxtGrandTotal, h.grandTotal);
    aturTeks(TxtKembali, h.kembali);
    TampilkanUangFormatAngkaBesar();
}

double CcJual::satuanPembulatan()
{
    // Read when the subtotal changes. A failed read rounds by nothing, as a missing row does;
    // the cashier is told once, not at every change, until a read succeeds again.
    try {
        const double satuan = PengaturanToko::satuanPembulatan();
        m_pembulatanGagal = false;
        return satuan;
    } catch (const db::DbError &e) {
        if (!m_pembulatanGagal) {
            m_pembulatanGagal = true;
            PesanGagal::tampilkan(this, "till rounding", QStringLiteral("    Pengaturan pembulatan gagal dibaca: tanpa pembulatan.     "), e);
        } else {
            Catatan::gagal("till rounding", e);
        }
        return 0.0;
    }
}

void CcJual::TxtSubTotal_Change()
{
    // For a subtotal written by another window (a stored sale filled in for viewing); the
    // recalculation rounds its own subtotals.
    aturTeks(TxtPembulatan,
             Angka::tulis(PengaturanToko::pembulatan(Angka::baca(TxtSubTotal->text()), satuanPembulatan())));
    TampilkanUangFormatAngkaBesar();
}

void CcJual::TampilkanUangFormatAngkaBesar()
{
    HitungJual::KeadaanLayar k;
    k.jumlahBaris = LV1->itemCount();
    k.grandTotal = Angka::baca(TxtGrandTotal->text());
    k.tunai = Angka::bacaKetikan(TxtTunai->text(), nullptr);
    k.kembali = Angka::baca(TxtKembali->text());
    k.hari = Angka::bacaKetikan(TxtHari->text(), nullptr);
    k.terbuka = aktif(CmdSimpan);
    const HitungJual::Layar l = HitungJual::layar(k);
    if (l.isi != HitungJual::Layar::Isi::TidakBerubah) {
        aturTeks(LblTampil, l.angka);
        aturTeks(LblTampilKet, l.keterangan);
    }
    EntriTransaksi::tampilPanel(kotakBayar(), this, l.cukup, l.tersimpan);
}

// ---------------------------------------------------------------------------------------------
// Customer, sales person, doctor, payment terms and the receipt choice

void CcJual::TampilkanPelanggan()
{
    std::optional<PihakKasir::Pelanggan> p;
    try {
        p = PihakKasir::cariPelanggan(TxtPelangganKode->text());
    } catch (const db::DbError &e) {
        Catatan::gagal("till customer lookup", e);
        return; // the labels keep what they showed
    }
    const PihakKasir::Pelanggan kosong;
    const PihakKasir::Pelanggan &c = p ? *p : kosong;
    TxtPelangganNama->setText(c.nama);
    TxtPelangganAlamat->setText(c.alamat);
    TxtPelangganTelpon->setText(c.telpon);
    TxtPelangganLevel->setText(c.level);
}

void CcJual::isiPihak(PihakKasir::Daftar daftar)
{
    QComboBox *combo = daftar == PihakKasir::Daftar::Sales ? TxtSalesKode : TxtDokterKode;
    // Refilling the list leaves the typed text as it was.
    const QString teks = combo->currentText();
    const QSignalBlocker diam(combo);
    combo->clear();
    combo->setEditText(teks);
    combo->addItems(PihakKasir::kode(daftar));
    combo->setEditText(teks);
}

void CcJual::IsiSales()
{
    isiPihak(PihakKasir::Daftar::Sales);
}

void CcJual::IsiDokter()
{
    isiPihak(PihakKasir::Daftar::Dokter);
}

void CcJual::tampilkanPihak(PihakKasir::Daftar daftar)
{
    const bool sales = daftar == PihakKasir::Daftar::Sales;
    QComboBox *combo = sales ? TxtSalesKode : TxtDokterKode;
    std::optional<PihakPenjualan> p;
    try {
        p = PihakKasir::cari(daftar, combo->currentText());
    } catch (const db::DbError &e) {
        Catatan::gagal("till party lookup", e);
        return;
    }
    const PihakPenjualan kosong;
    const PihakPenjualan &c = p ? *p : kosong;
    (sales ? TxtSalesNama : TxtDokterNama)->setText(c.nama);
    (sales ? TxtSalesAlamat : TxtDokterAlamat)->setText(c.alamat);
    (sales ? TxtSalesTelpon : TxtDokterTelpon)->setText(c.telpon);
}

void CcJual::TampilkanSales()
{
    tampilkanPihak(PihakKasir::Daftar::Sales);
}

void CcJual::TampilkanDokter()
{
    tampilkanPihak(PihakKasir::Daftar::Dokter);
}

void CcJual::AturTunaiKredit()
{
    const PihakKasir::Termin t = PihakKasir::termin(TxtTunaiKredit->currentText());
    if (t.tunai) {
        TxtHari->setText(t.hari);
        Tunai();
    } else if (!t.hariDiketik) {
        TxtHari->setText(t.hari);
        Kredit();
    } else {
        // The days keep their text, for the cashier to overwrite.
        Kredit();
        TxtHari->show();
        LblHari->show();
    }
}

void CcJual::Tunai()
{
    TxtHari->setText(QStringLiteral("0"));
    EntriTransaksi::tampilTunai(kotakBayar());
    setWindowTitle(QStringLiteral("Penjualan TUNAI"));
}

void CcJual::Kredit()
{
    EntriTransaksi::tampilKredit(kotakBayar());
    setWindowTitle(QStringLiteral("Penjualan KREDIT"));
    TxtTunai->clear();
}

void CcJual::TxtHari_Change()
{
    TxtJatuhTempo->setText(PihakKasir::tampilJatuhTempo(TxtTanggal->date(), TxtHari->text()));
}

void CcJual::SimpanPilihanStruk()
{
    // A store that cannot be written changes nothing: the next sale shows what was kept before.
    PihakKasir::simpanStruk({TxtStruk->currentText(), TxtFontSize->currentText()});
    if (aktif(CmdCetak))
        CmdCetak->setFocus();
}

void CcJual::TampilkanPencarianPelanggan()
{
    platform::showOwned(CcJualPelanggan::Load(), this);
}

void CcJual::CmdPelangganInput_Click()
{
    platform::showOwned(CcJualPelangganUmumInput::Load(), this);
}

// ---------------------------------------------------------------------------------------------
// Saving

DataPenjualan CcJual::penjualan() const
{
    DataPenjualan d;
    d.faktur = TxtFaktur->text();
    d.tersimpan = !CmdSimpan->isEnabled();
    d.tanggal = TxtTanggal->date();
    d.tunaiKredit = TxtTunaiKredit->currentText();
    d.hari = TxtHari->text();
    d.pelangganKode = TxtPelangganKode->text();
    d.pelangganNama = TxtPelangganNama->text();
    d.pelangganAlamat = TxtPelangganAlamat->text();
    d.pelangganTelpon = TxtPelangganTelpon->text();
    d.pelangganLevel = TxtPelangganLevel->text();
    d.dokter = {TxtDokterKode->currentText(), TxtDokterNama->text(), TxtDokterAlamat->text(), TxtDokterTelpon->text()};
    d.sales = {TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(), TxtSalesTelpon->text()};
    d.subTotal = TxtSubTotal->text();
    d.pembulatan = TxtPembulatan->text();
    d.diskonRp = TxtDiskonRp->text();
    d.returRp = TxtReturRp->text();
    d.grandTotal = TxtGrandTotal->text();
    d.totalHargaBeli = TxtTotalHargaBeli->text();
    d.totalLaba = TxtTotalLaba->text();
    d.tunai = TxtTunai->text();
    d.kembali = TxtKembali->text();
    d.baris = barisDaftar();
    d.namaOperator = ModVariableGlobal::strNamaUser;
    return d;
}

void CcJual::tampilkan(const DataPenjualan &p)
{
    QList<QStringList> sel;
    sel.reserve(p.baris.size());
    for (int i = 0; i < p.baris.size(); ++i)
        sel << p.baris.at(i).sel(i + 1);
    LV1->setRows(std::move(sel));
    // The header in its order: each box runs its own reaction as it is set (the terms their
    // layout and days, the days the due date, a code its lookup, the subtotal the rounding), and
    // the handed names and figures written after it replace what the reaction found.
    TxtFaktur->setText(p.faktur);
    if (p.tanggal.isValid())
        TxtTanggal->setDate(p.tanggal);
    TxtTunaiKredit->setEditText(p.tunaiKredit);
    TxtHari->setText(p.hari);
    TxtPelangganKode->setText(p.pelangganKode);
    TxtPelangganNama->setText(p.pelangganNama);
    TxtDokterKode->setEditText(p.dokter.kode);
    TxtDokterNama->setText(p.dokter.nama);
    TxtDokterAlamat->setText(p.dokter.alamat);
    TxtDokterTelpon->setText(p.dokter.telpon);
    TxtSalesKode->setEditText(p.sales.kode);
    TxtSalesNama->setText(p.sales.nama);
    TxtSalesAlamat->setText(p.sales.alamat);
    TxtSalesTelpon->setText(p.sales.telpon);
    TxtSubTotal->setText(p.subTotal);
    TxtSubTotal_Change();
    TxtReturRp->setText(p.returRp);
    TxtDiskonRp->setText(p.diskonRp);
    TxtPembulatan->setText(p.pembulatan);
    TxtGrandTotal->setText(p.grandTotal);
    TxtTunai->setText(p.tunai);
    if (p.tersimpan) {
        DisableISIAN();
        CmdSimpan->setEnabled(false);
    } else {
        EnableIsian();
        MenampilkanRubahTanggalHarga();
        CmdSimpan->setEnabled(true);
    }
    AturHitungan();
}

void CcJual::pilihPelanggan(const QString &kode)
{
    // A new code looks its customer up as it is set; the same code is looked up again (the
    // walk-in entry has just stored it).
    if (TxtPelangganKode->text() == kode)
        TampilkanPelanggan();
    else
        TxtPelangganKode->setText(kode);
}

void CcJual::pilihBarang(const QString &kodeBarang)
{
    const QString entri = TxtKode->text();
    setEnabled(true);
    TxtKode->setText(QString());
    if (!kodeBarang.isEmpty())
        TxtKode->setText(CariBarangKasir::entriKasir(entri, kodeBarang));
    TampilkanDataBarang();
}

bool CcJual::DitolakPeriksa(const DataPenjualan &d)
{
    // The three checks the save and the print command share, each with its message and the box
    // that gets the focus.
    const PenjualanKasir::Penolakan tolak = PenjualanKasir::periksa(d);
    if (tolak == PenjualanKasir::Penolakan::Tidak)
        return false;
    const PenjualanKasir::Pesan p = PenjualanKasir::pesan(tolak);
    platform::plain(this, p.teks, p.judul);
    using P = PenjualanKasir::Penolakan;
    QWidget *fokus = TxtTunai;
    if (tolak == P::KeranjangKosong)
        fokus = TxtKode;
    else if (tolak == P::KreditTanpaPelanggan)
        fokus = TxtPelangganKode;
    else if (tolak == P::HariTidakSah)
        fokus = TxtHari->isVisible() ? static_cast<QWidget *>(TxtHari) : TxtTunaiKredit;
    else if (tolak == P::DiskonTidakTerbaca || tolak == P::DiskonMelebihiTotal)
        fokus = aktif(TxtDiskonRp) ? TxtDiskonRp : TxtKode;
    else if (tolak == P::PembulatanTidakTerbaca)
        fokus = TxtPembulatan;
    else if (tolak == P::AngkaMeluap)
        fokus = TxtKode;
    fokus->setFocus();
    return true;
}

void CcJual::CmdSimpan_Click()
{
    if (!aktif(CmdSimpan))
        return;
    AturHitungan();
    const DataPenjualan d = dataPenjualan();
    if (DitolakPeriksa(d))
        return;
    CmdSimpan->setEnabled(false);
    PenjualanKasir::Hasil hasil;
    try {
        hasil = PenjualanKasir::simpan(d);
    } catch (const Hak::Ditolak &e) {
        CmdSimpan->setEnabled(true);
        platform::plain(this, e.pesan());
        return;
    } catch (const PenjualanKasir::Ditolak &e) {
        CmdSimpan->setEnabled(true);
        platform::plain(this, e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: the sale stays open as the cashier left it.
        CmdSimpan->setEnabled(true);
        PesanGagal::tampilkan(this, "till save", pesanSimpanGagal(), e);
        return;
    }
    TxtFaktur->setText(hasil.faktur);
    DisableISIAN();
    CmdSimpan->setEnabled(false);
    AturHitungan();
    CmdCetak->setFocus();
    BukaCashDrawer();
}

void CcJual::BukaCashDrawer()
{
    EntriTransaksi::bukaLaci();
}

void CcJual::CmdCetak_Click()
{
    if (DitolakPeriksa(dataPenjualan()))
        return;
    // Only a stored sale prints: the save button stays enabled until the sale is saved.
    if (CmdSimpan->isEnabledTo(this)) {
        platform::plain(this, QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        CmdSimpan->setFocus();
        return;
    }
    // A font size the codec refuses prints nothing until the box is corrected.
    if (const std::optional<QString> tolak = StrukKasir::ukuranDitolak(TxtFontSize->currentText())) {
        platform::plain(this, *tolak);
        TxtFontSize->setFocus();
        return;
    }
    CetakStruk::jalankan(*this, StrukKasir::pilihRutin(TxtStruk->currentText()));
    CmdBaru->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Holding a sale and the held-sales list

void CcJual::CmdPending_Click()
{
    tahan();
}

bool CcJual::tahan()
{
    if (LV1->itemCount() == 0 || !aktif(LV1))
        return true;
    // The button is disabled only while the hold runs.
    CmdPending->setEnabled(false);
    const bool tertahan = PendingPenjualanGLOBAL();
    CmdPending->setEnabled(true);
    return tertahan;
}

bool CcJual::PendingPenjualanGLOBAL()
{
    // A saved sale, or a stored one being viewed, is never held; nor is an empty cart.
    if (!aktif(LV1) || LV1->itemCount() == 0)
        return true;
    AturHitungan();
    try {
        PenjualanTertunda::tahan(dataPenjualan());
    } catch (const Hak::Ditolak &e) {
        platform::plain(this, e.pesan());
        return false;
    } catch (const PenjualanKasir::Ditolak &e) {
        platform::plain(this, e.pesan());
        return false;
    } catch (const db::DbError &e) {
        // Nothing was written and the cart is as it was: the sale stays open for another try.
        PesanGagal::tampilkan(this, "till hold", pesanPendingGagal(), e);
        return false;
    }
    AturTransaksiBaru();
    CmdPending->setEnabled(true);
    // Over the till: right after the question before it no window is active yet.
    platform::plain(this, QStringLiteral("Transaksi telah dipending"), QStringLiteral("Pending Transaksi"));
    return true;
}

void CcJual::CmdDaftarPending_Click()
{
    platform::showOwned(CcJualPending::Load(), this);
}
