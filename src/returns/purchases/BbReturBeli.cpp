#include "BbReturBeli.h"

#include "BbReturBeliBarang.h"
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
    return QStringLiteral("Keluar dari jendela Pembelian ?     ");
}

QString pesanBacaGagal()
{
    return QStringLiteral("    Data pembelian gagal dibaca. Silakan ulangi     ");
}

} // namespace

BbReturBeli::BbReturBeli() : m_ui(this)
{
    setObjectName(QStringLiteral("BbReturBeli"));
    setWindowTitle(QStringLiteral("Retur Pembelian"));
    platform::setFrame(this, {platform::Border::Fixed, true, false, false, true, 14570, 7880});
    bangun();
    sambungkan();
}

void BbReturBeli::bangun()
{
    m_ui.build({
        {"Label12", Kind::Label, QStringLiteral("TANGGAL"), 120, 150, 1035, 255},
        {"TxtTanggal", Kind::DatePicker, QString(), 1200, 120, 1575, 315},
        {"Label3", Kind::Label, QStringLiteral("NO. RETUR"), 120, 510, 1035, 255},
        {"TxtFakturReturBeli", Kind::TextBox, QString(), 1200, 480, 1575, 315},
        {"CmdNoReturAuto", Kind::Button, QStringLiteral("Auto"), 2880, 480, 615, 315},
        {"Label2", Kind::Label, QStringLiteral("NO. FAKTUR"), 120, 870, 1035, 255},
        {"TxtFaktur", Kind::TextBox, QString(), 1200, 840, 1575, 315},
        {"CmdNoFakturBrowse", Kind::Button, QStringLiteral("Cari"), 2880, 840, 615, 315},
        {"FramePelanggan", Kind::Frame, QStringLiteral("Data Suplier"), 4440, 120, 5415, 1215},
        {"Label7", Kind::Label, QStringLiteral("Kode Suplier"), 120, 240, 1160, 220, "FramePelanggan"},
        {"TxtSuplierKode", Kind::Label, QString(), 1320, 240, 3975, 220, "FramePelanggan"},
        {"Label9", Kind::Label, QStringLiteral("Nama Suplier"), 120, 480, 1160, 220, "FramePelanggan"},
        {"TxtSuplierNama", Kind::Label, QString(), 1320, 480, 3975, 220, "FramePelanggan"},
        {"Label10", Kind::Label, QStringLiteral("Alamat Suplier"), 120, 720, 1160, 220, "FramePelanggan"},
        {"TxtSuplierAlamat", Kind::Label, QString(), 1320, 720, 3975, 220, "FramePelanggan"},
        {"Label11", Kind::Label, QStringLiteral("Telpon Suplier"), 120, 960, 1160, 220, "FramePelanggan"},
        {"TxtSuplierTelpon", Kind::Label, QString(), 1320, 960, 3975, 220, "FramePelanggan"},
        {"FrameTransaksi", Kind::Frame, QStringLiteral("Data Transaksi"), 9960, 120, 4455, 1215},
        {"Label13", Kind::Label, QStringLiteral("Faktur Pembelian"), 120, 240, 1300, 220, "FrameTransaksi"},
        {"TxtFaktur2", Kind::Label, QString(), 1560, 240, 2775, 220, "FrameTransaksi"},
        {"Label14", Kind::Label, QStringLiteral("Tanggal"), 120, 480, 1300, 220, "FrameTransaksi"},
        {"TxtTanggalFaktur", Kind::Label, QString(), 1560, 480, 2775, 220, "FrameTransaksi"},
        {"Label15", Kind::Label, QStringLiteral("Tunai/Kredit"), 120, 720, 1300, 220, "FrameTransaksi"},
        {"TxtTunaiKredit", Kind::Label, QString(), 1560, 720, 2775, 220, "FrameTransaksi"},
        {"FrameBack", Kind::Frame, QString(), 120, 1440, 14415, 6015},
        {"Label6", Kind::Label, QStringLiteral("Kode/barcode (F1)"), 0, 1680, 2655, 240, "FrameBack"},
        {"TxtKode", Kind::TextBox, QString(), 0, 1920, 2655, 420, "FrameBack"},
        {"Label8", Kind::Label, QStringLiteral("Nama"), 2760, 1680, 3600, 240, "FrameBack"},
        {"TxtNama", Kind::TextBox, QString(), 2760, 1920, 3600, 420, "FrameBack"},
        {"Label5", Kind::Label, QStringLiteral("Jumlah"), 6480, 1680, 1065, 240, "FrameBack"},
        {"TxtJumlah", Kind::TextBox, QString(), 6480, 1920, 1065, 420, "FrameBack"},
        {"Label25", Kind::Label, QStringLiteral("Satuan"), 7640, 1680, 1300, 240, "FrameBack"},
        {"TxtSatuan", Kind::TextBox, QString(), 7640, 1920, 1300, 420, "FrameBack"},
        {"Label26", Kind::Label, QStringLiteral("Isi"), 9040, 1680, 800, 240, "FrameBack"},
        {"TxtIsi", Kind::TextBox, QString(), 9040, 1920, 800, 420, "FrameBack"},
        {"Label27", Kind::Label, QStringLiteral("TotalIsi"), 9940, 1680, 1100, 240, "FrameBack"},
        {"TxtTotalIsi", Kind::TextBox, QString(), 9940, 1920, 1100, 420, "FrameBack"},
        {"Label4", Kind::Label, QStringLiteral("HargaBersih"), 11140, 1680, 1500, 240, "FrameBack"},
        {"TxtHargaBersih", Kind::TextBox, QString(), 11140, 1920, 1500, 420, "FrameBack"},
        {"Label30", Kind::Label, QStringLiteral("Total"), 12740, 1680, 1555, 240, "FrameBack"},
        {"TxtTotal", Kind::TextBox, QString(), 12740, 1920, 1555, 420, "FrameBack"},
        {"Frame2", Kind::Frame, QString(), 0, 4320, 14295, 1695, "FrameBack"},
        {"Label20", Kind::Label, QStringLiteral("Total Nilai Retur"), 120, 240, 2300, 255, "Frame2"},
        {"TxtSubTotal", Kind::Label, QString(), 2520, 240, 2775, 330, "Frame2"},
        {"LblTunai", Kind::Label, QStringLiteral("Total Uang Dibayarkan"), 120, 720, 2300, 255, "Frame2"},
        {"TxtTunai", Kind::TextBox, QString(), 2520, 600, 2775, 420, "Frame2"},
        {"LblHutang", Kind::Label, QStringLiteral("Total Mengurangi Hutang"), 120, 1200, 2300, 255, "Frame2"},
        {"TxtHutang", Kind::TextBox, QString(), 2520, 1080, 2775, 420, "Frame2"},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan [F8]"), 5640, 960, 1455, 495, "Frame2"},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak [F9]"), 7560, 960, 1455, 495, "Frame2"},
        {"TxtStruk", Kind::ComboBox, QStringLiteral("KECIL"), 9120, 1080, 1095, 315, "Frame2"},
        {"CmdBaru", Kind::Button, QStringLiteral("Baru [F5]"), 12480, 960, 1455, 495, "Frame2"},
    });
    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    TxtFakturReturBeli = kotak("TxtFakturReturBeli");
    TxtFaktur = kotak("TxtFaktur");
    CmdNoReturAuto = tombol("CmdNoReturAuto");
    CmdNoFakturBrowse = tombol("CmdNoFakturBrowse");
    FramePelanggan = m_ui.get<QGroupBox>("FramePelanggan");
    FrameTransaksi = m_ui.get<QGroupBox>("FrameTransaksi");
    FrameBack = m_ui.get<QGroupBox>("FrameBack");
    Frame2 = m_ui.get<QGroupBox>("Frame2");
    TxtSuplierKode = label("TxtSuplierKode");
    TxtSuplierNama = label("TxtSuplierNama");
    TxtSuplierAlamat = label("TxtSuplierAlamat");
    TxtSuplierTelpon = label("TxtSuplierTelpon");
    TxtFaktur2 = label("TxtFaktur2");
    TxtTanggalFaktur = label("TxtTanggalFaktur");
    TxtTunaiKredit = label("TxtTunaiKredit");
    TxtKode = kotak("TxtKode");
    TxtNama = kotak("TxtNama");
    TxtJumlah = kotak("TxtJumlah");
    TxtSatuan = kotak("TxtSatuan");
    TxtIsi = kotak("TxtIsi");
    TxtTotalIsi = kotak("TxtTotalIsi");
    TxtHargaBersih = kotak("TxtHargaBersih");
    TxtTotal = kotak("TxtTotal");
    TxtSubTotal = label("TxtSubTotal");
    LblTunai = label("LblTunai");
    LblHutang = label("LblHutang");
    TxtTunai = kotak("TxtTunai");
    TxtHutang = kotak("TxtHutang");
    CmdSimpan = tombol("CmdSimpan");
    CmdCetak = tombol("CmdCetak");
    CmdBaru = tombol("CmdBaru");
    TxtStruk = m_ui.get<QComboBox>("TxtStruk");
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The six value boxes of the entry row have no border.
    for (QLineEdit *k : {TxtNama, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal})
        k->setFrame(false);

    // The two lists: the purchase's lines over the entry row, the return lines below it.
    const PolaEntriRetur::Daftar daftar = PolaEntriRetur::bangunDaftar(FrameBack, this);
    LVa = daftar.dokumen;
    LV1 = daftar.retur;
    mnuMenu = daftar.menu;
    mnuHapus = daftar.hapus;

    PolaEntriRetur::isiUkuran(TxtStruk);
    platform::setTypingLimit(TxtJumlah, 7);
    platform::setTypingLimit(TxtTunai, 9);
    platform::setTypingLimit(TxtHutang, 9);

    for (QPushButton *b : {CmdNoReturAuto, CmdNoFakturBrowse, CmdSimpan, CmdCetak, CmdBaru})
        TombolCandy::terapkanBiru(b);
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    TxtJumlah->setFont(platform::font(QStringLiteral("Verdana"), 16, true));
    for (QLineEdit *k : {TxtNama, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal})
        k->setFont(platform::font(QStringLiteral("Verdana"), 10, true));
    for (QLineEdit *k : {TxtTunai, TxtHutang})
        k->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    for (const char *n : {"Label6", "Label8", "Label5", "Label25", "Label26", "Label27", "Label4", "Label30"})
        m_ui.widget(n)->setFont(platform::font(QStringLiteral("Verdana"), 8.5));
    for (QLabel *l : {TxtSubTotal}) {
        l->setFrameShape(QFrame::Box);
        l->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The window opens in the invoice number box; then the entry row, the split, the commands.
    platform::beginTabOrder({TxtFaktur, CmdNoFakturBrowse, TxtKode, TxtJumlah, TxtNama, TxtSatuan, TxtIsi, TxtTotalIsi,
                             TxtHargaBersih, TxtTotal, LVa, LV1, TxtTunai, TxtHutang, CmdSimpan, CmdCetak, TxtStruk,
                             CmdBaru, TxtTanggal, TxtFakturReturBeli, CmdNoReturAuto});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
}

template <class Fn>
void BbReturBeli::saatDiubah(Fn &&ubah)
{
    if (m_menulis)
        return;
    ubah();
    tulisKontrol();
}

void BbReturBeli::sambungkan()
{
    connect(Timer1, &QTimer::timeout, this, [this] {
        ReturBeli::hitung(m_r);
        tulisKontrol();
    });
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this](const QDate &d) { saatDiubah([&] { m_r.tanggal = d; }); });
    connect(TxtFakturReturBeli, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.noRetur = t; }); });
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { aturFaktur(t); }); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this](const QString &t) {
        saatDiubah([&] {
            try {
                const ReturBeli::HasilKode h = ReturBeli::aturKode(m_r, t);
                m_kodeGagal.berhasil();
                if (h == ReturBeli::HasilKode::AdaLanjut)
                    TxtJumlah->setFocus();
            } catch (const db::DbError &e) {
                kodeGagal(t, e);
            }
        });
    });
    connect(TxtKode, &QLineEdit::returnPressed, this, &BbReturBeli::TampilkanDataBarangENTER);
    connect(TxtJumlah, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturBeli::aturJumlah(m_r, t); }); });
    // A quantity of 0 or less asks nothing (the rule says so); one the codec refuses is told.
    connect(TxtJumlah, &QLineEdit::returnPressed, this, &BbReturBeli::CekBarangCukup);
    // The entry row's other boxes are ordinary boxes: what they hold when a line is added is
    // what the line takes.
    connect(TxtNama, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.nama = t; }); });
    connect(TxtSatuan, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.satuan = t; }); });
    connect(TxtIsi, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.isi = t; }); });
    connect(TxtTotalIsi, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.totalIsi = t; }); });
    connect(TxtHargaBersih, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.entri.hargaBersih = t; }); });
    connect(TxtTotal, &QLineEdit::textChanged, this, [this](const QString &t) { saatDiubah([&] { m_r.entri.total = t; }); });
    connect(TxtTunai, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturBeli::aturTunai(m_r, t); }); });
    connect(TxtHutang, &QLineEdit::textChanged, this,
            [this](const QString &t) { saatDiubah([&] { ReturBeli::aturHutang(m_r, t); }); });
    connect(TxtStruk, &QComboBox::editTextChanged, this,
            [this](const QString &t) { saatDiubah([&] { m_r.ukuranStruk = t; }); });
    PolaPemilih::saatDipilih(TxtStruk, [this] { TxtStruk_Click(); });

    PolaEntriRetur::pilihDariDokumen(LVa, TxtKode);

    connect(CmdNoReturAuto, &QPushButton::clicked, this, &BbReturBeli::AturFaktur);
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, &BbReturBeli::CmdNoFakturBrowse_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &BbReturBeli::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &BbReturBeli::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &BbReturBeli::CmdBaru_Click);
    connect(mnuHapus, &QAction::triggered, this, &BbReturBeli::mnuHapus_Click);

    // The window sees its keys before the focused control. F1, F2, F6 and F7 do nothing.
    PolaEntriRetur::pasangKunci(this, pesanKeluar(), CmdBaru, CmdSimpan, CmdCetak);

    for (QWidget *w : {static_cast<QWidget *>(TxtFaktur), static_cast<QWidget *>(LV1), LV1->viewport()})
        w->installEventFilter(this);
}

void BbReturBeli::FormLoad()
{
    Langkah::jalankan([this] { Header(); });
    Langkah::jalankan([this] {
        PolaEntriRetur::warnai(this, {Frame2, FramePelanggan, FrameBack, FrameTransaksi});
        const QColor registrasi = AaaaTheme::palette().PictureRegistrasi;
        for (QWidget *w : std::initializer_list<QWidget *>{TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal, TxtStruk})
            PolaJendela::warnaiKotak(w, registrasi);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtFaktur, TxtKode, TxtJumlah, TxtTunai, LV1})
            PolaJendela::warnaiKotak(w, Qt::white);
        // The supplier's and the purchase's value labels: blue on white.
        for (QLabel *l : {TxtSuplierKode, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon, TxtFaktur2,
                          TxtTanggalFaktur, TxtTunaiKredit}) {
            l->setAutoFillBackground(true);
            PolaJendela::warnaiKotak(l, Qt::white);
            PolaJendela::warnaTeks(l, QColor(0, 0, 255));
        }
        const QColor biru(200, 226, 255);
        for (QWidget *w : std::initializer_list<QWidget *>{TxtFakturReturBeli, TxtHutang, TxtIsi, TxtTotalIsi, LVa})
            PolaJendela::warnaiKotak(w, biru);
    });
    ModKoneksi::BukaKoneksiJendela();
    Langkah::jalankan([this] { AturTransaksiBaru(); });
    platform::centreOnScreen(this);
    Timer1->start();
}

void BbReturBeli::Header()
{
    // Both lists: the hidden number, then the same eight columns; the seventh is the purchase's
    // "HargaBersih" above and the return's "HargaBeli" below.
    for (platform::StripedList *l : {LVa, LV1}) {
        l->setColumns({{QStringLiteral("NO"), 0},
                       {QStringLiteral("Kode"), 2000},
                       {QStringLiteral("Nama"), 3000},
                       {QStringLiteral("Jumlah"), 1500},
                       {QStringLiteral("Satuan"), 1500},
                       {QStringLiteral("Isi"), 1500},
                       {QStringLiteral("TotalIsi"), 1500},
                       {l == LVa ? QStringLiteral("HargaBersih") : QStringLiteral("HargaBeli"), 1500},
                       {QStringLiteral("Total"), 1500}});
        l->setColumnHidden(0, true);
    }
}

// ---------------------------------------------------------------------------------------------
// The value and the controls

bool BbReturBeli::aktif(const QWidget *w) const
{
    return w && w->isEnabledTo(const_cast<BbReturBeli *>(this));
}

void BbReturBeli::tulisKontrol()
{
    const bool lama = m_menulis;
    m_menulis = true;
    if (TxtTanggal->date() != m_r.tanggal && m_r.tanggal.isValid())
        TxtTanggal->setDate(m_r.tanggal);
    aturTeks(TxtFakturReturBeli, m_r.noRetur);
    aturTeks(TxtFaktur, m_r.faktur);
    // Until the first lookup the labels show their dashes.
    const QString garisSuplier = m_dicari ? QString() : QString(53, u'-');
    const QString garisTransaksi = m_dicari ? QString() : QString(37, u'-');
    aturTeks(TxtSuplierKode, m_dicari ? m_r.suplierKode : garisSuplier);
    aturTeks(TxtSuplierNama, m_dicari ? m_r.suplierNama : garisSuplier);
    aturTeks(TxtSuplierAlamat, m_dicari ? m_r.suplierAlamat : garisSuplier);
    aturTeks(TxtSuplierTelpon, m_dicari ? m_r.suplierTelpon : garisSuplier);
    aturTeks(TxtFaktur2, m_dicari ? m_r.fakturPembelian : garisTransaksi);
    aturTeks(TxtTanggalFaktur, m_dicari ? m_r.tanggalPembelian : garisTransaksi);
    aturTeks(TxtTunaiKredit, m_dicari ? m_r.tunaiKredit : garisTransaksi);
    QList<QStringList> beli;
    for (const BarisPembelianRetur &b : std::as_const(m_r.pembelian))
        beli << ReturBeli::selPembelian(b, int(beli.size()) + 1);
    PolaEntriRetur::tulisBaris(LVa, std::move(beli), false);
    const EntriReturBeli &e = m_r.entri;
    aturTeks(TxtKode, e.kode);
    aturTeks(TxtNama, e.nama);
    aturTeks(TxtJumlah, e.jumlah);
    aturTeks(TxtSatuan, e.satuan);
    aturTeks(TxtIsi, e.isi);
    aturTeks(TxtTotalIsi, e.totalIsi);
    aturTeks(TxtHargaBersih, e.hargaBersih);
    aturTeks(TxtTotal, e.total);
    QList<QStringList> retur;
    for (const BarisReturBeli &b : std::as_const(m_r.baris))
        retur << b.sel();
    PolaEntriRetur::tulisBaris(LV1, std::move(retur), true);
    aturTeks(TxtSubTotal, m_r.subTotal);
    aturTeks(TxtTunai, m_r.tunai);
    aturTeks(TxtHutang, m_r.hutang);
    // A cash purchase hides the payable box; any other terms, none included, show it.
    const bool kredit = !ReturBeli::pembelianTunai(m_r.tunaiKredit);
    TxtHutang->setVisible(kredit);
    LblHutang->setVisible(kredit);
    if (TxtStruk->currentText() != m_r.ukuranStruk)
        TxtStruk->setEditText(m_r.ukuranStruk);
    m_menulis = lama;
}

void BbReturBeli::aturFaktur(const QString &teks)
{
    m_dicari = true;
    try {
        if (ReturBeli::aturFaktur(m_r, teks))
            TxtKode->setFocus();
    } catch (const db::DbError &e) {
        // The purchase's display stays as it was; the box keeps what was typed.
        m_r.faktur = teks;
        PesanGagal::tampilkan("purchase return lookup", pesanBacaGagal(), e);
    }
}

void BbReturBeli::pilihFaktur(const QString &faktur)
{
    setEnabled(true);
    TxtFaktur->setText(QString());
    TxtFaktur->setText(faktur);
}

// ---------------------------------------------------------------------------------------------
// New return and input states

void BbReturBeli::AturTransaksiBaru()
{
    m_r = ReturBeli::baru(Tanggal::sekarang().date(), ReturBeli::bacaUkuran());
    EnableIsian();
    CmdSimpan->setEnabled(true);
    tulisKontrol();
}

QList<QWidget *> BbReturBeli::isian() const
{
    return {TxtTanggal, TxtFakturReturBeli, TxtFaktur, LVa,      TxtKode,    TxtNama,   TxtJumlah,      TxtSatuan,
            TxtHargaBersih, TxtTotal,       LV1,       TxtTunai, TxtHutang, CmdSimpan, CmdNoReturAuto, CmdNoFakturBrowse};
}

void BbReturBeli::EnableIsian()
{
    for (QWidget *w : isian())
        w->setEnabled(true);
}

void BbReturBeli::DisableISIAN()
{
    for (QWidget *w : isian())
        w->setEnabled(false);
}

void BbReturBeli::CmdBaru_Click()
{
    AturTransaksiBaru();
    TxtFakturReturBeli->setFocus();
}

void BbReturBeli::AturFaktur()
{
    ModKoneksi::BukaKoneksiJendela();
    if (const auto no = PolaEntriRetur::tarikNomor("purchase return number", [] { return ReturBeli::tarikNomor(); })) {
        m_r.noRetur = *no;
        tulisKontrol();
    }
}

void BbReturBeli::CmdNoFakturBrowse_Click()
{
    BbReturBeliBarang *pemilih = BbReturBeliBarang::Load();
    platform::showOwned(pemilih, this);
}

// ---------------------------------------------------------------------------------------------
// The entry row and the lines

void BbReturBeli::TampilkanDataBarangENTER()
{
    try {
        const ReturBeli::HasilKode h = ReturBeli::aturKode(m_r, TxtKode->text());
        m_kodeGagal.berhasil();
        if (h != ReturBeli::HasilKode::TidakAda) {
            tulisKontrol();
            TxtJumlah->setFocus();
            return;
        }
    } catch (const db::DbError &e) {
        kodeGagal(TxtKode->text(), e);
    }
    tulisKontrol();
}

void BbReturBeli::kodeGagal(const QString &teks, const std::exception &e)
{
    // The box keeps what was typed; nothing of an earlier code stays in the row to be added
    // under this one. Told once while the reads keep failing (the lookup runs at each keystroke).
    m_r.entri = EntriReturBeli();
    m_r.entri.kode = teks;
    m_kodeGagal.tampilkan("purchase return item", pesanBacaGagal(), e);
}

void BbReturBeli::CekBarangCukup()
{
    ReturBeli::PeriksaJumlah p;
    try {
        p = ReturBeli::periksaJumlah(m_r);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("purchase return quantity", pesanBacaGagal(), e);
        return;
    }
    if (p.alasan == ReturBeli::PeriksaJumlah::Alasan::TidakDiminta)
        return;
    if (!p.diterima) {
        PolaEntriRetur::tolakEntri(p, TxtJumlah, TxtHargaBersih);
        if (p.alasan == ReturBeli::PeriksaJumlah::Alasan::Melebihi) {
            ReturBeli::aturJumlah(m_r, QString());
            tulisKontrol();
        }
        return;
    }
    ReturBeli::tambahBaris(m_r);
    tulisKontrol();
    TxtKode->setFocus();
}

void BbReturBeli::mnuHapus_Click()
{
    // A saved return keeps its lines: it is what the receipt prints.
    if (m_r.tersimpan)
        return;
    const int baris = LV1->currentItem();
    if (baris < 0 || baris >= m_r.baris.size())
        return;
    if (PolaEntriRetur::tanyaHapus(m_r.baris.at(baris).nama, QStringLiteral("Batalkan Retur Pembelian"))) {
        ReturBeli::hapusBaris(m_r, baris);
        tulisKontrol();
    }
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Saving and printing

PolaEntriRetur::KotakCek BbReturBeli::kotakCek() const
{
    return {TxtFakturReturBeli, TxtFaktur, TxtKode, TxtTunai, TxtHutang, LblHutang->text()};
}

void BbReturBeli::CmdSimpan_Click()
{
    if (!CmdSimpan->isEnabled() || m_r.tersimpan)
        return;
    ReturBeli::hitung(m_r);
    const auto posting = [this] { return ReturBeli::simpan(m_r, ModVariableGlobal::strNamaUser).cek; };
    if (!PolaEntriRetur::simpan("purchase return save", posting, kotakCek()))
        return;
    m_r.tersimpan = true;
    DisableISIAN();
    CmdSimpan->setEnabled(false);
    PolaEntriRetur::tersimpan();
    CmdCetak->setFocus();
}

void BbReturBeli::TxtStruk_Click()
{
    m_r.ukuranStruk = TxtStruk->currentText();
    // A size that cannot be stored still applies to this window's next print.
    ReturBeli::simpanUkuran(m_r.ukuranStruk);
    CmdCetak->setFocus();
}

void BbReturBeli::CmdCetak_Click()
{
    const ReturBeli::Cek cek = ReturBeli::periksaCetak(m_r);
    if (cek != ReturBeli::Cek::Lengkap) {
        PolaEntriRetur::tolakCetak(cek, kotakCek());
        return;
    }
    PolaEntriRetur::cetak(ReturBeli::struk(m_r, PolaEntriRetur::kepalaStruk()), m_r.noRetur);
}

// ---------------------------------------------------------------------------------------------
// Clicks and keys without a signal of their own

bool BbReturBeli::eventFilter(QObject *watched, QEvent *event)
{
    // The menu's one command deletes a line: a saved return has none to delete.
    const PolaEntriRetur::Klik klik{TxtFaktur, LV1, mnuMenu, CmdNoFakturBrowse,
                                    [this] { return !m_r.baris.isEmpty() && !m_r.tersimpan; },
                                    [this] { mnuHapus_Click(); }};
    if (PolaEntriRetur::saring(klik, watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}
