#include "CcReturJual.h"

#include "CcReturJualBarang.h"
#include "common/Angka.h"
#include "common/Langkah.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/ModKoneksi.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "platform/PolaPemilih.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"
#include "shell/AaaaTheme.h"
#include "shell/FrmUtama.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"
#include "shell/TombolCandy.h"
#include "till/PihakKasir.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using platform::Kind;
using PolaJendela::aturTeks;

namespace {

QString pesanKeluar()
{
    return QStringLiteral("Keluar dari jendela Penjualan ?     ");
}

QString pesanBacaGagal()
{
    return QStringLiteral("    Data penjualan gagal dibaca. Silakan ulangi     ");
}

} // namespace

CcReturJual::CcReturJual() : m_ui(this)
{
    setObjectName(QStringLiteral("CcReturJual"));
    setWindowTitle(QStringLiteral("Retur Penjualan"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, true, 14570, 7680});
    bangun();
    sambungkan();
}

void CcReturJual::bangun()
{
    m_ui.build({
        {"Label12", Kind::Label, QStringLiteral("TANGGAL"), 120, 150, 1035, 255},
        {"TxtTanggal", Kind::DatePicker, QString(), 1200, 120, 1575, 315},
        {"Label3", Kind::Label, QStringLiteral("NO. RETUR"), 120, 510, 1035, 255},
        {"TxtFakturReturJual", Kind::TextBox, QString(), 1200, 480, 1575, 315},
        {"CmdNoReturAuto", Kind::Button, QStringLiteral("Auto"), 2880, 480, 615, 315},
        {"Label2", Kind::Label, QStringLiteral("NO. FAKTUR"), 120, 870, 1035, 255},
        {"TxtFaktur", Kind::TextBox, QString(), 1200, 840, 1575, 315},
        {"CmdNoFakturBrowse", Kind::Button, QStringLiteral("Cari"), 2880, 840, 615, 315},
        {"FramePelanggan", Kind::Frame, QStringLiteral("Data Pelanggan"), 4440, 120, 5415, 1215},
        {"Label7", Kind::Label, QStringLiteral("Kode Pel "), 120, 240, 1000, 220, "FramePelanggan"},
        {"TxtPelangganKode", Kind::Label, QString(), 1200, 240, 4095, 220, "FramePelanggan"},
        {"Label9", Kind::Label, QStringLiteral("Nama Pel"), 120, 480, 1000, 220, "FramePelanggan"},
        {"TxtPelangganNama", Kind::Label, QString(), 1200, 480, 4095, 220, "FramePelanggan"},
        {"Label10", Kind::Label, QStringLiteral("Alamat Pel"), 120, 720, 1000, 220, "FramePelanggan"},
        {"TxtPelangganAlamat", Kind::Label, QString(), 1200, 720, 4095, 220, "FramePelanggan"},
        {"Label11", Kind::Label, QStringLiteral("Telpon Pel"), 120, 960, 1000, 220, "FramePelanggan"},
        {"TxtPelangganTelpon", Kind::Label, QString(), 1200, 960, 4095, 220, "FramePelanggan"},
        {"FrameTransaksi", Kind::Frame, QStringLiteral("Data Transaksi"), 9960, 120, 4455, 1215},
        {"Label13", Kind::Label, QStringLiteral("Faktur Penjualan"), 120, 240, 1300, 220, "FrameTransaksi"},
        {"TxtFaktur2", Kind::Label, QString(), 1560, 240, 2775, 220, "FrameTransaksi"},
        {"Label14", Kind::Label, QStringLiteral("Tanggal"), 120, 480, 1300, 220, "FrameTransaksi"},
        {"TxtTanggalFaktur", Kind::Label, QString(), 1560, 480, 2775, 220, "FrameTransaksi"},
        {"Label15", Kind::Label, QStringLiteral("Tunai/Kredit"), 120, 720, 1300, 220, "FrameTransaksi"},
        {"TxtTunaiKredit", Kind::Label, QString(), 1560, 720, 2775, 220, "FrameTransaksi"},
        {"FrameBack", Kind::Frame, QString(), 120, 1440, 14415, 6015},
        {"Label6", Kind::Label, QStringLiteral("Kode/barcode (F1)"), 0, 1680, 2655, 240, "FrameBack"},
        {"TxtKode", Kind::TextBox, QString(), 0, 1920, 2655, 420, "FrameBack"},
        {"Label8", Kind::Label, QStringLiteral("Nama"), 2760, 1680, 5175, 240, "FrameBack"},
        {"TxtNama", Kind::TextBox, QString(), 2760, 1920, 5175, 420, "FrameBack"},
        {"Label5", Kind::Label, QStringLiteral("Jumlah"), 7920, 1680, 1065, 240, "FrameBack"},
        {"TxtJumlah", Kind::TextBox, QString(), 7920, 1920, 1065, 420, "FrameBack"},
        {"Label25", Kind::Label, QStringLiteral("Satuan"), 9000, 1680, 1695, 240, "FrameBack"},
        {"TxtSatuan", Kind::TextBox, QString(), 9000, 1920, 1695, 420, "FrameBack"},
        {"Label4", Kind::Label, QStringLiteral("HargaBersih"), 10680, 1680, 1815, 240, "FrameBack"},
        {"TxtHargaBersih", Kind::TextBox, QString(), 10680, 1920, 1815, 420, "FrameBack"},
        {"Label30", Kind::Label, QStringLiteral("Total"), 12480, 1680, 1815, 240, "FrameBack"},
        {"TxtTotal", Kind::TextBox, QString(), 12480, 1920, 1815, 420, "FrameBack"},
        {"TxtLabaPerunit", Kind::TextBox, QStringLiteral("Text1"), 0, 0, 100, 100, "FrameBack"},
        {"Frame2", Kind::Frame, QString(), 0, 4320, 14295, 1695, "FrameBack"},
        {"Label20", Kind::Label, QStringLiteral("Total Nilai Retur"), 120, 240, 2300, 255, "Frame2"},
        {"TxtSubTotal", Kind::Label, QString(), 2520, 240, 2775, 330, "Frame2"},
        {"LblTunai", Kind::Label, QStringLiteral("Total Uang Dibayarkan"), 120, 720, 2300, 255, "Frame2"},
        {"TxtTunai", Kind::TextBox, QString(), 2520, 600, 2775, 420, "Frame2"},
        {"LblPiutang", Kind::Label, QStringLiteral("Total Mengurangi Piutang"), 120, 1200, 2300, 255, "Frame2"},
        {"TxtPiutang", Kind::TextBox, QString(), 2520, 1080, 2775, 420, "Frame2"},
        {"Label16", Kind::Label, QStringLiteral("Retur Laba"), 5640, 240, 1000, 255, "Frame2"},
        {"TxtReturLaba", Kind::Label, QString(), 6720, 240, 1455, 330, "Frame2"},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan [F8]"), 5640, 960, 1455, 495, "Frame2"},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak [F9]"), 7560, 960, 1455, 495, "Frame2"},
        {"TxtStruk", Kind::ComboBox, QStringLiteral("KECIL"), 9120, 1080, 1095, 315, "Frame2"},
        {"CmdBaru", Kind::Button, QStringLiteral("Baru [F5]"), 12480, 960, 1455, 495, "Frame2"},
    });
    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtFakturReturJual = kotak("TxtFakturReturJual");
    TxtFaktur = kotak("TxtFaktur");
    CmdNoReturAuto = tombol("CmdNoReturAuto");
    CmdNoFakturBrowse = tombol("CmdNoFakturBrowse");
    FramePelanggan = m_ui.get<QGroupBox>("FramePelanggan");
    FrameTransaksi = m_ui.get<QGroupBox>("FrameTransaksi");
    FrameBack = m_ui.get<QGroupBox>("FrameBack");
    Frame2 = m_ui.get<QGroupBox>("Frame2");
    TxtPelangganKode = label("TxtPelangganKode");
    TxtPelangganNama = label("TxtPelangganNama");
    TxtPelangganAlamat = label("TxtPelangganAlamat");
    TxtPelangganTelpon = label("TxtPelangganTelpon");
    TxtFaktur2 = label("TxtFaktur2");
    TxtTanggalFaktur = label("TxtTanggalFaktur");
    TxtTunaiKredit = label("TxtTunaiKredit");
    TxtKode = kotak("TxtKode");
    TxtNama = kotak("TxtNama");
    TxtJumlah = kotak("TxtJumlah");
    TxtSatuan = kotak("TxtSatuan");
    TxtHargaBersih = kotak("TxtHargaBersih");
    TxtTotal = kotak("TxtTotal");
    TxtLabaPerunit = kotak("TxtLabaPerunit");
    TxtSubTotal = label("TxtSubTotal");
    TxtReturLaba = label("TxtReturLaba");
    LblTunai = label("LblTunai");
    LblPiutang = label("LblPiutang");
    TxtTunai = kotak("TxtTunai");
    TxtPiutang = kotak("TxtPiutang");
    CmdSimpan = tombol("CmdSimpan");
    CmdCetak = tombol("CmdCetak");
    CmdBaru = tombol("CmdBaru");
    TxtStruk = m_ui.get<QComboBox>("TxtStruk");
    TxtLabaPerunit->hide();

    // The two lists: the sale's lines over the entry row, the return lines below it.
    const PolaEntriRetur::Daftar daftar = PolaEntriRetur::bangunDaftar(FrameBack, this);
    LVa = daftar.dokumen;
    LV1 = daftar.retur;
    mnuMenu = daftar.menu;
    mnuHapus = daftar.hapus;

    PolaEntriRetur::isiUkuran(TxtStruk);
    platform::setTypingLimit(TxtJumlah, 7);
    platform::setTypingLimit(TxtTunai, 9);
    platform::setTypingLimit(TxtPiutang, 9);

    for (QPushButton *b : {CmdNoReturAuto, CmdNoFakturBrowse, CmdSimpan, CmdCetak, CmdBaru})
        TombolCandy::terapkanBiru(b);
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    TxtJumlah->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
    for (QLineEdit *k : {TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal})
        k->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
    for (QLineEdit *k : {TxtTunai, TxtPiutang})
        k->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    for (const char *n : {"Label6", "Label8", "Label5", "Label25", "Label4", "Label30"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    for (QLabel *l : {TxtSubTotal, TxtReturLaba}) {
        l->setFrameShape(QFrame::Box);
        l->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The operator's path: the number, the sale, the entry row, the split, the commands.
    platform::beginTabOrder({TxtFakturReturJual, CmdNoReturAuto, TxtFaktur, CmdNoFakturBrowse, TxtKode, TxtJumlah,
                             TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal, LVa, LV1, TxtTunai, TxtPiutang, CmdSimpan,
                             CmdCetak, TxtStruk, CmdBaru, TxtTanggal});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

template <class Fn>
void CcReturJual::saatDiubah(Fn &&ubah)
{
    if (m_menulis)
        return;
    ubah();
    tulisKontrol();
}

void CcReturJual::sambungkan()
{
    connect(Timer1, &QTimer::timeout, this, [this] {
        ReturJual::hitung(m_r);
        tulisKontrol();
    });
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this](const QDate &d) { saatDiubah([&] { m_r.tanggal = d; }); });
    connect(TxtFakturReturJual, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.noRetur = t; }); });
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { aturFaktur(t); }); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            try {
                const ReturJual::HasilKode h = ReturJual::aturKode(m_r, t);
                m_kodeGagal.berhasil();
                if (h == ReturJual::HasilKode::Ada)
                    TxtJumlah->setFocus();
            } catch (const db::DbError &e) {
                kodeGagal(t, e);
            }
        });
    });
    connect(TxtKode, &QLineEdit::returnPressed, this, &CcReturJual::TampilkanDataBarangENTER);
    connect(TxtJumlah, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturJual::aturJumlah(m_r, t); }); });
    // A quantity of 0 or less asks nothing (the rule says so); one the codec refuses is told.
    connect(TxtJumlah, &QLineEdit::returnPressed, this, &CcReturJual::CekBarangCukup);
    // The entry row's other boxes are ordinary boxes: what they hold when a line is added is
    // what the line takes.
    connect(TxtNama, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.nama = t; }); });
    connect(TxtSatuan, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.satuan = t; }); });
    connect(TxtHargaBersih, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.hargaBersih = t; }); });
    connect(TxtTotal, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.total = t; }); });
    connect(TxtTunai, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturJual::aturTunai(m_r, t); }); });
    connect(TxtPiutang, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturJual::aturPiutang(m_r, t); }); });
    connect(TxtStruk, &QComboBox::editTextChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.ukuranStruk = t; }); });
    PolaPemilih::saatDipilih(TxtStruk, [this] { TxtStruk_Click(); });

    PolaEntriRetur::pilihDariDokumen(LVa, TxtKode);

    connect(CmdNoReturAuto, &QPushButton::clicked, this, &CcReturJual::AturFaktur);
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, &CcReturJual::CmdNoFakturBrowse_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CcReturJual::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CcReturJual::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &CcReturJual::CmdBaru_Click);
    connect(mnuHapus, &QAction::triggered, this, &CcReturJual::mnuHapus_Click);

    // The window sees its keys before the focused control. F1, F2, F6 and F7 do nothing.
    PolaEntriRetur::pasangKunci(this, pesanKeluar(), CmdBaru, CmdSimpan, CmdCetak);

    for (QWidget *w : {static_cast<QWidget *>(TxtFaktur), static_cast<QWidget *>(LV1), LV1->viewport()})
        w->installEventFilter(this);
}

void CcReturJual::FormLoad()
{
    Langkah::jalankan([this] { Header(); });
    Langkah::jalankan([this] {
        PolaEntriRetur::warnai(this, {Frame2, FramePelanggan, FrameBack, FrameTransaksi});
        const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
        for (QWidget *w : std::initializer_list<QWidget *>{TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal, TxtPelangganKode,
                                                           TxtStruk})
            PolaJendela::warnaiKotak(w, registrasi);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtFaktur, TxtKode, TxtJumlah, TxtTunai, LV1})
            PolaJendela::warnaiKotak(w, Qt::white);
        const QColor biru(200, 226, 255);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtFakturReturJual, TxtPiutang, LVa})
            PolaJendela::warnaiKotak(w, biru);
    });
    ModKoneksi::BukaKoneksiJendela();
    Langkah::jalankan([this] { AturTransaksiBaru(); });
    platform::centreOnScreen(this);
    Timer1->start();
}

void CcReturJual::Header()
{
    LVa->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 4000},
                     {QStringLiteral("Jumlah"), 2000},
                     {QStringLiteral("Satuan"), 2000},
                     {QStringLiteral("HargaBersih"), 2000},
                     {QStringLiteral("Total"), 2000},
                     {QStringLiteral("JumlahRetur"), 0},
                     {QString(), 0}});
    for (int k : {0, 7, 8})
        LVa->setColumnHidden(k, true);
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 4000},
                     {QStringLiteral("Jumlah"), 2000},
                     {QStringLiteral("Satuan"), 2000},
                     {QStringLiteral("HargaBersih"), 2000},
                     {QStringLiteral("Total"), 2000},
                     {QString(), 0}});
    for (int k : {0, 7})
        LV1->setColumnHidden(k, true);
}

// ---------------------------------------------------------------------------------------------
// The value and the controls

bool CcReturJual::aktif(const QWidget *w) const
{
    return w && w->isEnabledTo(const_cast<CcReturJual *>(this));
}

void CcReturJual::tulisKontrol()
{
    const bool lama = m_menulis;
    m_menulis = true;
    if (TxtTanggal->date() != m_r.tanggal && m_r.tanggal.isValid())
        TxtTanggal->setDate(m_r.tanggal);
    aturTeks(TxtFakturReturJual, m_r.noRetur);
    aturTeks(TxtFaktur, m_r.faktur);
    aturTeks(TxtPelangganKode, m_r.pelangganKode);
    aturTeks(TxtPelangganNama, m_r.pelangganNama);
    aturTeks(TxtPelangganAlamat, m_r.pelangganAlamat);
    aturTeks(TxtPelangganTelpon, m_r.pelangganTelpon);
    aturTeks(TxtFaktur2, m_r.fakturPenjualan);
    aturTeks(TxtTanggalFaktur, m_r.tanggalPenjualan);
    aturTeks(TxtTunaiKredit, m_r.tunaiKredit);
    QList<QStringList> jual;
    for (const BarisPenjualanRetur &b : std::as_const(m_r.penjualan))
        jual << QStringList{QString::number(jual.size() + 1), b.kode, b.nama, ReturJual::teksJumlah(b), b.satuan,
                            b.hargaBersih, b.total, Angka::tulis(b.jumlahRetur), Angka::tulis(b.labaPerUnit)};
    PolaEntriRetur::tulisBaris(LVa, std::move(jual), false);
    const EntriRetur &e = m_r.entri;
    aturTeks(TxtKode, e.kode);
    aturTeks(TxtNama, e.nama);
    aturTeks(TxtJumlah, e.jumlah);
    aturTeks(TxtSatuan, e.satuan);
    aturTeks(TxtHargaBersih, e.hargaBersih);
    aturTeks(TxtTotal, e.total);
    aturTeks(TxtLabaPerunit, e.labaPerUnit);
    QList<QStringList> retur;
    for (const BarisRetur &b : std::as_const(m_r.baris))
        retur << QStringList{b.no,
                             b.kode,
                             b.nama,
                             Angka::tulis(b.jumlah),
                             b.satuan,
                             Angka::tulis(b.hargaBersih),
                             Angka::tulis(b.total),
                             Angka::tulis(b.labaPerUnit)};
    PolaEntriRetur::tulisBaris(LV1, std::move(retur), true);
    aturTeks(TxtSubTotal, m_r.subTotal);
    aturTeks(TxtReturLaba, m_r.returLaba);
    aturTeks(TxtTunai, m_r.tunai);
    aturTeks(TxtPiutang, m_r.piutang);
    // A cash sale hides the receivable box; any other terms, none included, show it.
    const bool kredit = !ReturJual::penjualanTunai(m_r.tunaiKredit);
    TxtPiutang->setVisible(kredit);
    LblPiutang->setVisible(kredit);
    if (TxtStruk->currentText() != m_r.ukuranStruk)
        TxtStruk->setEditText(m_r.ukuranStruk);
    m_menulis = lama;
}

void CcReturJual::aturFaktur(const QString &teks)
{
    try {
        if (ReturJual::aturFaktur(m_r, teks))
            TxtKode->setFocus();
    } catch (const db::DbError &e) {
        // The sale's display stays as it was; the box keeps what was typed.
        m_r.faktur = teks;
        PesanGagal::tampilkan("sales return lookup", pesanBacaGagal(), e);
    }
}

void CcReturJual::pilihFaktur(const QString &faktur)
{
    setEnabled(true);
    TxtFaktur->setText(QString());
    TxtFaktur->setText(faktur);
}

// ---------------------------------------------------------------------------------------------
// New return and input states

void CcReturJual::AturTransaksiBaru()
{
    m_r = ReturJual::baru(Tanggal::sekarang().date());
    EnableIsian();
    CmdSimpan->setEnabled(true);
    tulisKontrol();
}

QList<QWidget *> CcReturJual::isian() const
{
    return {TxtTanggal, TxtFakturReturJual, TxtFaktur, LVa,      TxtKode,    TxtNama,   TxtJumlah,      TxtSatuan,
            TxtHargaBersih, TxtTotal,       LV1,       TxtTunai, TxtPiutang, CmdSimpan, CmdNoReturAuto, CmdNoFakturBrowse};
}

void CcReturJual::EnableIsian()
{
    for (QWidget *w : isian())
        w->setEnabled(true);
}

void CcReturJual::DisableISIAN()
{
    for (QWidget *w : isian())
        w->setEnabled(false);
}

void CcReturJual::CmdBaru_Click()
{
    AturTransaksiBaru();
    TxtFakturReturJual->setFocus();
}

void CcReturJual::AturFaktur()
{
    ModKoneksi::BukaKoneksiJendela();
    if (const auto no = PolaEntriRetur::tarikNomor("sales return number", [] { return ReturJual::tarikNomor(); })) {
        m_r.noRetur = *no;
        tulisKontrol();
    }
}

void CcReturJual::CmdNoFakturBrowse_Click()
{
    CcReturJualBarang *pemilih = CcReturJualBarang::Load();
    platform::showOwned(pemilih, this);
}

// ---------------------------------------------------------------------------------------------
// The entry row and the lines

void CcReturJual::TampilkanDataBarangENTER()
{
    try {
        const ReturJual::HasilKode h = ReturJual::aturKode(m_r, TxtKode->text());
        m_kodeGagal.berhasil();
        if (h != ReturJual::HasilKode::TidakAda) {
            tulisKontrol();
            TxtJumlah->setFocus();
            return;
        }
    } catch (const db::DbError &e) {
        kodeGagal(TxtKode->text(), e);
    }
    tulisKontrol();
}

void CcReturJual::kodeGagal(const QString &teks, const std::exception &e)
{
    // The box keeps what was typed; nothing of an earlier code stays in the row to be added
    // under this one. Told once while the reads keep failing (the lookup runs at each keystroke).
    m_r.entri = EntriRetur();
    m_r.entri.kode = teks;
    m_kodeGagal.tampilkan("sales return item", pesanBacaGagal(), e);
}

void CcReturJual::CekBarangCukup()
{
    ReturJual::PeriksaJumlah p;
    try {
        p = ReturJual::periksaJumlah(m_r);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("sales return quantity", pesanBacaGagal(), e);
        return;
    }
    if (p.alasan == ReturJual::PeriksaJumlah::Alasan::TidakDiminta)
        return;
    if (!p.diterima) {
        PolaEntriRetur::tolakEntri(p, TxtJumlah, TxtHargaBersih);
        if (p.alasan == ReturJual::PeriksaJumlah::Alasan::Melebihi) {
            ReturJual::aturJumlah(m_r, QString());
            tulisKontrol();
        }
        return;
    }
    ReturJual::tambahBaris(m_r);
    tulisKontrol();
    TxtKode->setFocus();
}

void CcReturJual::mnuHapus_Click()
{
    // A saved return keeps its lines: it is what the receipt prints.
    if (m_r.tersimpan)
        return;
    const int baris = LV1->currentItem();
    if (baris < 0 || baris >= m_r.baris.size())
        return;
    if (PolaEntriRetur::tanyaHapus(m_r.baris.at(baris).nama, QStringLiteral("Batalkan Penjualan"))) {
        ReturJual::hapusBaris(m_r, baris);
        tulisKontrol();
    }
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Saving and printing

PolaEntriRetur::KotakCek CcReturJual::kotakCek() const
{
    return {TxtFakturReturJual, TxtFaktur, TxtKode, TxtTunai, TxtPiutang, LblPiutang->text()};
}

void CcReturJual::CmdSimpan_Click()
{
    if (!CmdSimpan->isEnabled() || m_r.tersimpan)
        return;
    ReturJual::hitung(m_r);
    const auto posting = [this] { return ReturJual::simpan(m_r, ModVariableGlobal::strNamaUser).cek; };
    if (!PolaEntriRetur::simpan("sales return save", posting, kotakCek()))
        return;
    m_r.tersimpan = true;
    DisableISIAN();
    CmdSimpan->setEnabled(false);
    PolaEntriRetur::tersimpan();
    CmdCetak->setFocus();
}

void CcReturJual::TxtStruk_Click()
{
    m_r.ukuranStruk = TxtStruk->currentText();
    // A size that cannot be stored still applies to this window's next print.
    PihakKasir::simpanVarianStruk(m_r.ukuranStruk);
    CmdCetak->setFocus();
}

void CcReturJual::CmdCetak_Click()
{
    const ReturJual::Cek cek = ReturJual::periksaCetak(m_r);
    if (cek != ReturJual::Cek::Lengkap) {
        PolaEntriRetur::tolakCetak(cek, kotakCek());
        return;
    }
    PolaEntriRetur::cetak(ReturJual::struk(m_r, PolaEntriRetur::kepalaStruk()), m_r.noRetur);
}

// ---------------------------------------------------------------------------------------------
// Clicks and keys without a signal of their own

bool CcReturJual::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's one command deletes a line: a saved return has none to delete.
    const PolaEntriRetur::Klik klik{TxtFaktur, LV1, mnuMenu, CmdNoFakturBrowse,
                                    [this] { return !m_r.baris.isEmpty() && !m_r.tersimpan; },
                                    [this] { mnuHapus_Click(); }};
    if (PolaEntriRetur::saring(klik, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}
