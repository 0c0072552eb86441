#include "CcJual.h"

#include "common/Langkah.h"

#include "BarangKasir.h"
#include "CcJualBack.h"
#include "CcJualPelangganUmumInput.h"
#include "CcJualPending.h"
#include "EntriKode.h"
#include "Keranjang.h"
#include "PenjualanTertunda.h"
#include "common/Angka.h"
#include "common/CahDrawer.h"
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
#include "shell/AaaaTheme.h"
#include "shell/FrmUtama.h"
#include "core/PengaturanToko.h"
#include "shell/PesanGagal.h"
#include "shell/Tampilan.h"
#include "till/receipts/CetakStruk.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>

using platform::ControlSpec;
using platform::Kind;

namespace {

const QColor WarnaJendela(172, 193, 186);
const QColor WarnaPitaJudul(152, 173, 166);
const QColor WarnaTampil(0, 102, 102);
const QColor WarnaGaris(142, 163, 156);

const QStringList DaftarTunaiKredit = {QStringLiteral("TUNAI"),    QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                                       QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("1 Bulan"),
                                       QStringLiteral("Custom")};
const QStringList DaftarStruk = {
    QStringLiteral("KECIL"),      QStringLiteral("KECIL58MM"),   QStringLiteral("KECIL2BR"),   QStringLiteral("KECIL2"),
    QStringLiteral("KECIL3"),     QStringLiteral("KECIL4"),      QStringLiteral("KECIL+D"),    QStringLiteral("MICRO"),
    QStringLiteral("MICRO2"),     QStringLiteral("SEDANG"),      QStringLiteral("SEDANG2"),    QStringLiteral("BESAR"),
    QStringLiteral("FAKTUR"),     QStringLiteral("FAKTUR2"),     QStringLiteral("SURATJALAN"), QStringLiteral("SURATJALAN2"),
    QStringLiteral("SURATJALAN3")};
const QStringList DaftarFontSize = {QStringLiteral("4"), QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
                                    QStringLiteral("8"), QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("22")};

const QString TeksGaris = QStringLiteral("------------------------");

QString pesanKeluar()
{
    return QStringLiteral("Keluar dari jendela Penjualan ?     ");
}

using PolaJendela::aturTeks;


int tw(int pixels)
{
    return pixels * platform::TwipsPerPixel;
}

// Moves and sizes in twips; a width or height below zero is not applied.
void aturTw(QWidget *w, int left, int top, int width, int height)
{
    if (!w)
        return;
    const QRect lama = w->geometry();
    const int kiri = platform::px(left);
    const int atas = platform::px(top);
    const int lebar = width >= 0 ? qMax(1, platform::px(width)) : lama.width();
    const int tinggi = height >= 0 ? qMax(1, platform::px(height)) : lama.height();
    w->setGeometry(kiri, atas, lebar, tinggi);
}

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

void CcJual::bangun()
{
    m_ui.build({
        // Title band
        {"TxtHeader01A", Kind::Label, QString(), 0, 0, 18020, 850},
        {"TxtHeader01", Kind::Label, QStringLiteral("-"), 480, 120, 14900, 650},
        {"cmdTutup", Kind::Label, QStringLiteral("x"), 240, 120, 90, 230},
        // Sale header
        {"Label12", Kind::Label, QStringLiteral("TANGGAL"), 480, 1110, 1300, 255},
        {"TxtTanggal", Kind::DatePicker, QString(), 1800, 1080, 2295, 330},
        {"Label3", Kind::Label, QStringLiteral("TUNAI/KREDIT"), 480, 1470, 1300, 255},
        {"TxtTunaiKredit", Kind::ComboBox, QStringLiteral("TUNAI"), 1800, 1440, 1575, 330},
        {"TxtHari", Kind::TextBox, QString(), 3420, 1440, 420, 330},
        {"LblHari", Kind::Label, QStringLiteral(" Hari"), 3860, 1470, 330, 255},
        {"LblJatuhTempo", Kind::Label, QStringLiteral("JATUH TEMPO"), 480, 1830, 1300, 255},
        {"TxtJatuhTempo", Kind::Label, QStringLiteral("Tunai"), 1800, 1830, 2295, 255},
        {"Label2", Kind::Label, QStringLiteral("NO. FAKTUR"), 480, 2190, 1300, 255},
        {"TxtFaktur", Kind::TextBox, QString(), 1800, 2160, 2295, 330},
        // Customer
        {"Frame2", Kind::Frame, QString(), 4200, 960, 2295, 1455},
        {"Label15", Kind::Label, QStringLiteral("PELANGGAN"), 120, 120, 1500, 225, "Frame2"},
        {"TxtPelangganKode", Kind::TextBox, QString(), 120, 360, 1575, 360, "Frame2"},
        {"CmdPelanggan", Kind::Button, QStringLiteral(".."), 1720, 360, 255, 360, "Frame2"},
        {"CmdPelangganInput", Kind::Button, QStringLiteral("+"), 1990, 360, 255, 360, "Frame2"},
        {"TxtPelangganNama", Kind::Label, TeksGaris, 120, 780, 2055, 195, "Frame2"},
        {"TxtPelangganAlamat", Kind::Label, TeksGaris, 120, 980, 2055, 195, "Frame2"},
        {"TxtPelangganTelpon", Kind::Label, TeksGaris, 120, 1180, 1300, 195, "Frame2"},
        {"TxtPelangganLevel", Kind::Label, TeksGaris, 1440, 1180, 735, 195, "Frame2"},
        {"TxtPelangganJenis", Kind::Label, TeksGaris, 1440, 980, 735, 195, "Frame2"},
        // Sales person
        {"Frame4", Kind::Frame, QString(), 13560, 950, 1935, 1050},
        {"Label37", Kind::Label, QStringLiteral("SALES"), 120, 90, 1500, 195, "Frame4"},
        {"TxtSalesKode", Kind::ComboBox, QString(), 120, 300, 1695, 315, "Frame4"},
        {"TxtSalesNama", Kind::Label, TeksGaris, 120, 640, 1695, 180, "Frame4"},
        {"TxtSalesAlamat", Kind::Label, TeksGaris, 120, 830, 900, 180, "Frame4"},
        {"TxtSalesTelpon", Kind::Label, TeksGaris, 1080, 830, 735, 180, "Frame4"},
        // Doctor (the whole frame stays hidden)
        {"Frame3", Kind::Frame, QString(), 15720, 3120, 1935, 1050},
        {"Label27", Kind::Label, QStringLiteral("DOKTER"), 120, 90, 1500, 195, "Frame3"},
        {"TxtDokterKode", Kind::ComboBox, QString(), 120, 300, 1695, 315, "Frame3"},
        {"TxtDokterNama", Kind::Label, TeksGaris, 120, 640, 1695, 180, "Frame3"},
        {"TxtDokterAlamat", Kind::Label, TeksGaris, 120, 830, 900, 180, "Frame3"},
        {"TxtDokterTelpon", Kind::Label, TeksGaris, 1080, 830, 735, 180, "Frame3"},
        // Big display
        {"LblTampilKet", Kind::Label, QString(), 9480, 2520, 1400, 330},
        {"LblTampil", Kind::Label, QString(), 10920, 2040, 4460, 980},
        // Item entry
        {"Label6", Kind::Label, QStringLiteral("Jumlah Beli * Kode Barang (F1)"), 480, 3120, 3615, 240},
        {"TxtKode", Kind::TextBox, QString(), 480, 3360, 3615, 500},
        {"Label8", Kind::Label, QStringLiteral("Nama"), 4200, 3120, 3850, 240},
        {"TxtNama", Kind::TextBox, QString(), 4200, 3360, 3850, 500},
        {"FrameHargaAtas", Kind::Frame, QString(), 8040, 3120, 7330, 730},
        {"LblJumlah", Kind::Label, QStringLiteral("Jumlah"), 60, 20, 900, 220, "FrameHargaAtas"},
        {"TxtJumlah", Kind::TextBox, QString(), 60, 240, 900, 500, "FrameHargaAtas"},
        {"LblSatuan", Kind::Label, QStringLiteral("Satuan"), 990, 20, 1000, 220, "FrameHargaAtas"},
        {"TxtSatuan", Kind::TextBox, QString(), 990, 240, 1000, 500, "FrameHargaAtas"},
        {"LblHargaJual", Kind::Label, QStringLiteral("Harga Jual"), 2020, 20, 1300, 220, "FrameHargaAtas"},
        {"TxtHargaJual", Kind::TextBox, QString(), 2020, 240, 1300, 500, "FrameHargaAtas"},
        {"LblDisc", Kind::Label, QStringLiteral("Disc"), 3350, 20, 550, 220, "FrameHargaAtas"},
        {"TxtDiskPersen", Kind::TextBox, QString(), 3900, 0, 550, 240, "FrameHargaAtas"},
        {"TxtDiskRp", Kind::TextBox, QString(), 3350, 240, 1100, 500, "FrameHargaAtas"},
        {"LblHargaBersih", Kind::Label, QStringLiteral("HargaBersih"), 4480, 20, 1300, 220, "FrameHargaAtas"},
        {"TxtHargaBersih", Kind::TextBox, QString(), 4480, 240, 1300, 500, "FrameHargaAtas"},
        {"LblTotal", Kind::Label, QStringLiteral("Total"), 5810, 20, 1460, 220, "FrameHargaAtas"},
        {"TxtTotal", Kind::TextBox, QString(), 5810, 240, 1460, 500, "FrameHargaAtas"},
        {"TxtHargaBeli", Kind::TextBox, QString(), 4200, 2880, 1000, 240},
        {"TxtLaba", Kind::TextBox, QString(), 5280, 2880, 1000, 240},
        // Totals and payment
        {"FrameBawah", Kind::Frame, QString(), 480, 7320, 14895, 2415},
        {"LblSubTotal", Kind::Label, QStringLiteral("SubTotal"), 120, 150, 1300, 255, "FrameBawah"},
        {"TxtSubTotal", Kind::Label, QString(), 1440, 120, 2000, 330, "FrameBawah"},
        {"LblPembulatan", Kind::Label, QStringLiteral("Pembulatan"), 120, 510, 1300, 255, "FrameBawah"},
        {"TxtPembulatan", Kind::TextBox, QString(), 1440, 480, 2000, 330, "FrameBawah"},
        {"LblDiskonRp", Kind::Label, QStringLiteral("Diskon (F6)"), 120, 870, 1300, 255, "FrameBawah"},
        {"TxtDiskonRp", Kind::TextBox, QString(), 1440, 840, 2000, 330, "FrameBawah"},
        {"LblGrandTotal", Kind::Label, QStringLiteral("GrandTotal"), 120, 1230, 1300, 255, "FrameBawah"},
        {"TxtGrandTotal", Kind::Label, QString(), 1440, 1200, 2000, 330, "FrameBawah"},
        {"LblTunai", Kind::Label, QStringLiteral("Tunai (F7)"), 3720, 120, 3135, 240, "FrameBawah"},
        {"TxtTunai", Kind::TextBox, QString(), 3720, 360, 3135, 480, "FrameBawah"},
        {"LblKembali", Kind::Label, QStringLiteral("Kembali"), 3720, 900, 3135, 240, "FrameBawah"},
        {"TxtKembali", Kind::Label, QString(), 3720, 1140, 3135, 400, "FrameBawah"},
        {"LblCukup", Kind::Frame, QString(), 7080, 120, 5800, 1500, "FrameBawah"},
        {"LblCukup1", Kind::Label, QStringLiteral("Uang tunai sudah cukup"), 120, 120, 5560, 600, "LblCukup"},
        {"LblCukup2", Kind::Label, QStringLiteral(" Tekan F8 atau ENTER untuk menyimpan transaksi ini "), 120, 900, 5560,
         300, "LblCukup"},
        {"LblTersimpan", Kind::Frame, QString(), 7080, 120, 5800, 1500, "FrameBawah"},
        {"LblTersimpan1", Kind::Label, QStringLiteral("Transaksi telah tersimpan"), 120, 120, 5560, 600, "LblTersimpan"},
        {"LblTersimpan2", Kind::Label, QStringLiteral("Tekan F9 atau ENTER untuk mencetak struk penjualan"), 120, 820, 5560,
         270, "LblTersimpan"},
        {"LblTersimpan3", Kind::Label, QStringLiteral("Tekan F5 untuk melakukan transaksi baru"), 120, 1110, 5560, 270,
         "LblTersimpan"},
        {"LblTotalHargaBeli", Kind::Label, QStringLiteral("HPP"), 3720, 1560, 600, 200, "FrameBawah"},
        {"TxtTotalHargaBeli", Kind::TextBox, QString(), 4320, 1560, 1000, 200, "FrameBawah"},
        {"LblTotalLaba", Kind::Label, QStringLiteral("Laba"), 5400, 1560, 600, 200, "FrameBawah"},
        {"TxtTotalLaba", Kind::TextBox, QString(), 6000, 1560, 1000, 200, "FrameBawah"},
        {"TxtReturRp", Kind::TextBox, QString(), 7080, 1560, 1000, 200, "FrameBawah"},
        {"CmdPending", Kind::Button, QStringLiteral("Pending (F3)"), 120, 1800, 1455, 495, "FrameBawah"},
        {"CmdDaftarPending", Kind::Button, QStringLiteral("Daftar Pending (F4)"), 1620, 1800, 1900, 495, "FrameBawah"},
        {"TxtStruk", Kind::ComboBox, QStringLiteral("KECIL"), 7080, 1860, 1560, 330, "FrameBawah"},
        {"TxtFontSize", Kind::ComboBox, QStringLiteral("7"), 8700, 1860, 700, 330, "FrameBawah"},
        {"CmdSimpan", Kind::Button, QStringLiteral("Simpan [F8]"), 10080, 1800, 1455, 495, "FrameBawah"},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak [F9]"), 11580, 1800, 1455, 495, "FrameBawah"},
        {"CmdBaru", Kind::Button, QStringLiteral("Baru [F5]"), 13080, 1800, 1455, 495, "FrameBawah"},
        // Border lines, placed by the layout rule
        {"Line1", Kind::Panel, QString(), 50, 50, 17870, 15},
        {"Line2", Kind::Panel, QString(), 50, 9880, 17920, 15},
        {"Line3", Kind::Panel, QString(), 50, 50, 15, 9830},
        {"Line4", Kind::Panel, QString(), 17970, 50, 15, 9830},
    });

    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto combo = [this](const char *n) { return m_ui.get<QComboBox>(n); };
    auto frame = [this](const char *n) { return m_ui.get<QGroupBox>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };

    TxtHeader01A = label("TxtHeader01A");
    TxtHeader01 = label("TxtHeader01");
    cmdTutup = label("cmdTutup");
    Label12 = label("Label12");
    TxtTanggal = m_ui.get<QDateEdit>("TxtTanggal");
    Label3 = label("Label3");
    TxtTunaiKredit = combo("TxtTunaiKredit");
    TxtHari = kotak("TxtHari");
    LblHari = label("LblHari");
    LblJatuhTempo = label("LblJatuhTempo");
    TxtJatuhTempo = label("TxtJatuhTempo");
    Label2 = label("Label2");
    TxtFaktur = kotak("TxtFaktur");
    Frame2 = frame("Frame2");
    Label15 = label("Label15");
    TxtPelangganKode = kotak("TxtPelangganKode");
    CmdPelanggan = tombol("CmdPelanggan");
    CmdPelangganInput = tombol("CmdPelangganInput");
    TxtPelangganNama = label("TxtPelangganNama");
    TxtPelangganAlamat = label("TxtPelangganAlamat");
    TxtPelangganTelpon = label("TxtPelangganTelpon");
    TxtPelangganLevel = label("TxtPelangganLevel");
    TxtPelangganJenis = label("TxtPelangganJenis");
    Frame4 = frame("Frame4");
    Label37 = label("Label37");
    TxtSalesKode = combo("TxtSalesKode");
    TxtSalesNama = label("TxtSalesNama");
    TxtSalesAlamat = label("TxtSalesAlamat");
    TxtSalesTelpon = label("TxtSalesTelpon");
    Frame3 = frame("Frame3");
    Label27 = label("Label27");
    TxtDokterKode = combo("TxtDokterKode");
    TxtDokterNama = label("TxtDokterNama");
    TxtDokterAlamat = label("TxtDokterAlamat");
    TxtDokterTelpon = label("TxtDokterTelpon");
    LblTampil = label("LblTampil");
    LblTampilKet = label("LblTampilKet");
    Label6 = label("Label6");
    TxtKode = kotak("TxtKode");
    Label8 = label("Label8");
    TxtNama = kotak("TxtNama");
    FrameHargaAtas = frame("FrameHargaAtas");
    TxtJumlah = kotak("TxtJumlah");
    TxtSatuan = kotak("TxtSatuan");
    TxtHargaJual = kotak("TxtHargaJual");
    TxtDiskRp = kotak("TxtDiskRp");
    TxtDiskPersen = kotak("TxtDiskPersen");
    TxtHargaBersih = kotak("TxtHargaBersih");
    TxtTotal = kotak("TxtTotal");
    TxtHargaBeli = kotak("TxtHargaBeli");
    TxtLaba = kotak("TxtLaba");
    FrameBawah = frame("FrameBawah");
    TxtSubTotal = label("TxtSubTotal");
    TxtPembulatan = kotak("TxtPembulatan");
    TxtDiskonRp = kotak("TxtDiskonRp");
    TxtGrandTotal = label("TxtGrandTotal");
    LblTunai = label("LblTunai");
    TxtTunai = kotak("TxtTunai");
    LblKembali = label("LblKembali");
    TxtKembali = label("TxtKembali");
    LblCukup = frame("LblCukup");
    LblTersimpan = frame("LblTersimpan");
    TxtTotalHargaBeli = kotak("TxtTotalHargaBeli");
    TxtTotalLaba = kotak("TxtTotalLaba");
    TxtReturRp = kotak("TxtReturRp");
    CmdPending = tombol("CmdPending");
    CmdDaftarPending = tombol("CmdDaftarPending");
    TxtStruk = combo("TxtStruk");
    TxtFontSize = combo("TxtFontSize");
    CmdSimpan = tombol("CmdSimpan");
    CmdCetak = tombol("CmdCetak");
    CmdBaru = tombol("CmdBaru");
    Line1 = m_ui.widget("Line1");
    Line2 = m_ui.widget("Line2");
    Line3 = m_ui.widget("Line3");
    Line4 = m_ui.widget("Line4");

    // The cart list: the striped list, hidden until the load shows it.
    LV1 = new platform::StripedList(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setGeometry(platform::twipsRect(480, 3960, 14900, 2770));
    LV1->setContextMenuPolicy(Qt::NoContextMenu);
    LV1->hide();
    mnuMenu = new QMenu(this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    mnuHapus = mnuMenu->addAction(QStringLiteral("Hapus"));
    mnuHapus->setObjectName(QStringLiteral("mnuHapus"));

    // Lists of the drop-downs, with their design texts.
    TxtTunaiKredit->addItems(DaftarTunaiKredit);
    TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    TxtStruk->addItems(DaftarStruk);
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    TxtFontSize->addItems(DaftarFontSize);
    TxtFontSize->setEditText(QStringLiteral("7"));

    // Limits, read-only boxes and what is hidden at design.
    platform::setTypingLimit(TxtHari, 3);
    platform::setTypingLimit(TxtJumlah, 7);
    platform::setTypingLimit(TxtPembulatan, 3);
    platform::setTypingLimit(TxtTunai, 9);
    for (QLineEdit *k : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtHargaBersih, TxtTotal})
        k->setReadOnly(true);
    TxtDiskPersen->setAlignment(Qt::AlignRight);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtHari, LblHari, LblJatuhTempo, TxtJatuhTempo, Label2, TxtFaktur,
                                                       TxtPelangganJenis, Frame3, TxtHargaBeli, TxtLaba, TxtTotalHargaBeli,
                                                       TxtTotalLaba, TxtReturRp, m_ui.widget("LblTotalHargaBeli"),
                                                       m_ui.widget("LblTotalLaba"), LblCukup, LblTersimpan})
        w->hide();

    // Fonts and colours of the design.
    TxtHeader01->setFont(platform::font(QStringLiteral("Arial"), 28, true));
    PolaJendela::warnaTeks(TxtHeader01, QColor(192, 0, 0));
    cmdTutup->setFont(platform::font(QStringLiteral("Arial"), 10));
    PolaJendela::warnaTeks(cmdTutup, QColor(128, 0, 0));
    cmdTutup->setCursor(Qt::PointingHandCursor);
    TxtPelangganKode->setFont(platform::font(QStringLiteral("Arial"), 12));
    for (QLabel *l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon}) {
        l->setFont(platform::font(QStringLiteral("Arial"), 8, true));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
    }
    LblTampil->setFont(platform::font(QStringLiteral("Arial Black"), 36, true));
    LblTampil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PolaJendela::warnaTeks(LblTampil, Qt::white);
    LblTampilKet->setFont(platform::font(QStringLiteral("Arial"), 12, true));
    PolaJendela::warnaTeks(LblTampilKet, WarnaTampil);
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    for (QLineEdit *k : {TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtHargaBersih, TxtTotal})
        k->setFont(platform::font(QStringLiteral("Arial"), 10, true));
    for (QLabel *l : {TxtSubTotal, TxtGrandTotal, TxtKembali, m_ui.get<QLabel>("LblSubTotal"),
                      m_ui.get<QLabel>("LblPembulatan"), m_ui.get<QLabel>("LblDiskonRp"),
                      m_ui.get<QLabel>("LblGrandTotal")})
        l->setFont(platform::font(QStringLiteral("Arial"), 10));
    TxtTunai->setFont(platform::font(QStringLiteral("Verdana"), 20.5, true));
    for (const char *n : {"LblCukup1", "LblTersimpan1"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 24));
    for (const char *n : {"LblCukup2", "LblTersimpan2", "LblTersimpan3"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 10));
    for (const char *n : {"LblCukup1", "LblCukup2"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(0, 0, 255));
    for (const char *n : {"LblTersimpan1", "LblTersimpan2", "LblTersimpan3"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(255, 0, 0));

    // Tab follows the cashier's path: entry, discount, cash, save, print, new sale, the list.
    // The code box comes first of all, so it takes the focus whenever the till opens or comes
    // back without a control chosen (after an owned window disabled it).
    platform::beginTabOrder({TxtKode, TxtDiskonRp, TxtTunai, CmdSimpan, CmdCetak, CmdBaru, LV1});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(30);
    TimerJumlah = new QTimer(this);
    TimerJumlah->setObjectName(QStringLiteral("TimerJumlah"));
    TimerJumlah->setInterval(500);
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
    return w && w->isEnabledTo(const_cast<CcJual *>(this));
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
        if (watched == LV1 && k->key() == Qt::Key_Delete) {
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
    case QEvent::FocusIn:
        // The builder shows a box's text from its start, the cursor in front of it. A cash or
        // discount box that shows a value the cashier did not type (a resumed sale's) has it
        // selected instead, so typing replaces it as it fills a fresh sale's empty box.
        if (watched == TxtTunai || watched == TxtDiskonRp) {
            auto *kotak = static_cast<QLineEdit *>(watched);
            if (!kotak->isModified() && !kotak->text().isEmpty())
                kotak->selectAll();
        }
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
        if (watched == LV1->viewport() && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
            && LV1->itemCount() > 0) {
            mnuMenu->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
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
        if (platform::ask(pesanKeluar(), QString(), platform::Icon::Question) == platform::Answer::Yes)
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

void CcJual::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AturUkuran();
}

void CcJual::AturUkuran()
{
    if (!LV1)
        return;
    const int W = tw(width());
    const int H = tw(height());
    auto kiri = [](QWidget *w) { return tw(w->x()); };
    auto atas = [](QWidget *w) { return tw(w->y()); };
    auto lebar = [](QWidget *w) { return tw(w->width()); };
    auto tinggi = [](QWidget *w) { return tw(w->height()); };

    aturTw(FrameHargaAtas, W - lebar(FrameHargaAtas) - 500, atas(FrameHargaAtas), lebar(FrameHargaAtas),
           tinggi(FrameHargaAtas));
    aturTw(TxtNama, kiri(TxtNama), atas(TxtNama), kiri(FrameHargaAtas) - kiri(TxtNama), tinggi(TxtNama));
    aturTw(LV1, kiri(LV1), atas(LV1), W - 1000, tinggi(LV1));
    aturTw(FrameBawah, kiri(FrameBawah), H - tinggi(FrameBawah) - 400, lebar(FrameBawah), tinggi(FrameBawah));
    aturTw(LV1, kiri(LV1), atas(LV1), lebar(LV1), atas(FrameBawah) - atas(LV1) - 50);
    aturTw(FrameBawah, kiri(FrameBawah), atas(FrameBawah), lebar(LV1), tinggi(FrameBawah));
    aturTw(TxtHeader01, kiri(TxtHeader01), atas(TxtHeader01), lebar(LV1), tinggi(TxtHeader01));
    aturTw(TxtHeader01A, kiri(TxtHeader01A), atas(TxtHeader01A), W, tinggi(TxtHeader01A));
    aturTw(LblTampil, kiri(LblTampil), atas(LblTampil), kiri(LV1) + lebar(LV1) - kiri(LblTampil), tinggi(LblTampil));
    // The border: the top line stops 100 twips before the right edge, the others 50.
    aturTw(Line1, 50, 50, W - 100 - 50, platform::TwipsPerPixel);
    aturTw(Line2, 50, H - 50, W - 50 - 50, platform::TwipsPerPixel);
    aturTw(Line3, 50, 50, platform::TwipsPerPixel, H - 50 - 50);
    aturTw(Line4, W - 50, 50, platform::TwipsPerPixel, H - 50 - 50);
    for (QWidget *w : {Line1, Line2, Line3, Line4})
        w->show();
    aturTw(CmdBaru, lebar(FrameBawah) - lebar(CmdBaru) - 500, atas(CmdBaru), lebar(CmdBaru), tinggi(CmdBaru));
}

void CcJual::closeEvent(QCloseEvent *event)
{
    // An unsaved sale is held, not lost; a saved or viewed one holds nothing. A hold that fails
    // keeps the till open on the sale, which would be dropped with the next opening's cart.
    if (!tahan()) {
        event->ignore();
        return;
    }
    if (FrmUtama *utama = FrmUtama::Get())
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
    for (QWidget *w : isian())
        w->setEnabled(true);
}

void CcJual::DisableISIAN()
{
    for (QWidget *w : isian())
        w->setEnabled(false);
}

void CcJual::MenampilkanRubahTanggalHarga()
{
    using PengaturanToko::Izin;
    // A missing row allows what the settings window shows for it; a row that cannot be read
    // allows nothing, and the cashier is told.
    std::optional<QVariantList> baris;
    bool terbaca = true;
    try {
        baris = PengaturanToko::baris(PengaturanToko::JenisRubahTanggalHarga);
    } catch (const db::DbError &e) {
        terbaca = false;
        PesanGagal::tampilkan("till permissions", QStringLiteral("    Pengaturan toko gagal dibaca: tanggal, harga dan diskon dikunci.     "), e);
    }
    auto boleh = [&](Izin izin) { return terbaca && PengaturanToko::izinDariBaris(izin, baris); };
    const bool tanggal = boleh(Izin::TanggalPenjualan);
    const bool harga = boleh(Izin::HargaPenjualan);
    const bool diskon = boleh(Izin::DiskonPenjualan);
    TxtTanggal->setEnabled(tanggal);
    m_hargaTerkunci = !harga;
    TxtHargaJual->setReadOnly(m_hargaTerkunci);
    PolaJendela::warnaiKotak(TxtHargaJual, m_hargaTerkunci ? TxtNama->palette().color(QPalette::Base) : QColor(Qt::white));
    TxtDiskonRp->setEnabled(diskon);
    PolaJendela::warnaiKotak(TxtDiskonRp, diskon ? QColor(Qt::white) : WarnaJendela);
}

void CcJual::CmdBaru_Click()
{
    if (LV1->itemCount() > 0 && aktif(LV1)) {
        const platform::Answer a = platform::ask(
            QStringLiteral("Transaksi Anda belum disimpan, apakah transaksi ingin dimasukkan ke daftar Pending Transaksi ? "),
            QStringLiteral("Konfirmasi Pending"), platform::Icon::Question);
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
            PesanGagal::tampilkan("till item lookup", pesanBarangGagalDibaca(), e);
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
    TxtNama->setText(d->nama);
    TxtSatuan->setText(d->satuan);
    TxtHargaBeli->setText(Angka::tulis(d->hargaBeli));
    TxtHargaJual->setText(Angka::tulis(d->hargaJual));
    TxtDiskPersen->setText(Angka::tulis(d->diskonPersen));
    if (jalankanEnter) {
        AturHitungan();
        // The stock check and the line go on from this read: the item is not read again.
        m_barangEnter = std::make_pair(kode, *d);
        const auto selesai = qScopeGuard([this] { m_barangEnter.reset(); });
        CekBarangCukup();
    }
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

void CcJual::CekBarangCukup()
{
    const QString kode = LIHATKODE();
    const double q = LIHATJUMLAH();
    if (!EntriKode::JumlahDalamBatas(EntriKode::LihatJumlahBeli(TxtKode->text()))) {
        platform::plain(pesanJumlahDiluarBatas());
        return;
    }
    bool cukup = false;
    try {
        // Enter has just read the item; the quantity and price boxes' Enter reads it here.
        if (m_barangEnter && m_barangEnter->first == kode)
            cukup = BarangKasir::cukup(std::optional(m_barangEnter->second), q);
        else
            cukup = LIHATCUKUP(kode, q);
    } catch (const db::DbError &e) {
        PesanGagal::tampilkan("till stock check", pesanBarangGagalDibaca(), e);
        return;
    }
    if (cukup) {
        IsiKolomBelanja();
        return;
    }
    const platform::Answer a = platform::show(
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
    MasukanKeranjang m;
    m.entri = TxtKode->text();
    m.nama = TxtNama->text();
    m.satuan = TxtSatuan->text();
    m.hargaBeli = Angka::baca(TxtHargaBeli->text());
    m.hargaJual = Angka::baca(TxtHargaJual->text());
    m.diskonRp = Angka::baca(TxtDiskRp->text());
    m.hargaBersih = Angka::baca(TxtHargaBersih->text());
    m.laba = Angka::baca(TxtLaba->text());
    m.level = TxtPelangganLevel->text();
    Keranjang::Hasil hasil;
    BarisTertulis tertulis;
    try {
        hasil = Keranjang(ModVariableGlobal::strNamaUser).tulis(m, &tertulis);
    } catch (const db::DbError &e) {
        // The typed entry stays, so the cashier can try again.
        PesanGagal::tampilkan("till cart write", pesanKeranjangGagal(), e);
        return;
    }
    if (hasil == Keranjang::Hasil::DiluarBatas) {
        platform::plain(pesanJumlahDiluarBatas());
        return;
    }
    {
        // The quantity box's change recalculates once, below, with the line in the list.
        const QSignalBlocker jumlah(TxtJumlah);
        for (QLineEdit *k : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtDiskPersen,
                             TxtDiskRp, TxtHargaBersih, TxtTotal, TxtLaba})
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
// The cart list

void CcJual::Header()
{
    auto kolom = [](const char *judul, int lebar, Qt::Alignment rata = Qt::AlignLeft) {
        return platform::ListColumn{QString::fromLatin1(judul), lebar, rata};
    };
    const Qt::Alignment kanan = Qt::AlignRight;
    LV1->setColumns({kolom("NO", 0), kolom("Kode", 2500), kolom("Nama", 5000), kolom("Jumlah", 1300, kanan),
                     kolom("Satuan", 1300), kolom("", 0), kolom("Harga", 1400, kanan), kolom("Diskon", 1400, kanan),
                     kolom("Netto", 1400, kanan), kolom("Total", 2000, kanan), kolom("", 0), kolom("", 0), kolom("", 0)});
    for (int i : {0, 5, 10, 11, 12})
        LV1->setColumnHidden(i, true);
    // The cart is banded in its light pair from the start.
    LV1->setStripes(Qt::white, QColor(225, 225, 225));
    LV1->setBands(platform::StripedList::Bands::FromStart);
}

void CcJual::TampilkanDaftarBelanjadariTEMPKASIRall()
{
    QList<BarisKeranjang> baris;
    QList<UrutanKeranjang> urutan;
    // Read before the rows: a commit of another copy in between shows at the next write.
    const std::pair<QString, qint64> versi = versiData();
    try {
        baris = Keranjang(ModVariableGlobal::strNamaUser).baca(&urutan);
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart read", e);
        return; // the list keeps what it showed
    }
    QList<QStringList> sel;
    sel.reserve(baris.size());
    for (int i = 0; i < baris.size(); ++i)
        sel.append(baris.at(i).sel(i + 1));
    LV1->setRows(std::move(sel));
    m_urutanKeranjang = std::move(urutan);
    m_barisKeranjang = LV1->rows();
    m_versiKeranjang = versi;
}

std::pair<QString, qint64> CcJual::versiData()
{
    const QSqlDatabase k = ModVariableGlobal::Koneksi();
    db::Query q = db::Query::siap(QStringLiteral("PRAGMA data_version"), k);
    if (!q.exec() || !q.next())
        return {QString(), -1};
    return {k.connectionName(), q.value(0).toLongLong()};
}

void CcJual::tampilkanBarisTertulis(const BarisTertulis &t)
{
    const std::pair<QString, qint64> versi = versiData();
    bool sama = versi.second >= 0 && versi == m_versiKeranjang && t.urutan.rowid != 0
        && m_urutanKeranjang.size() == LV1->itemCount() && LV1->rows() == m_barisKeranjang;
    if (sama) {
        // Nothing but this write changed the cart since: it holds the lines listed, and this one
        // once more if it is new (a sale or a new sale of this copy empties the cart itself).
        const bool baru = std::none_of(m_urutanKeranjang.begin(), m_urutanKeranjang.end(),
                                       [&](const UrutanKeranjang &u) { return u.rowid == t.urutan.rowid; });
        try {
            sama = Keranjang(ModVariableGlobal::strNamaUser).jumlahBaris() == m_urutanKeranjang.size() + (baru ? 1 : 0);
        } catch (const db::DbError &) {
            sama = false;
        }
    }
    if (!sama) {
        TampilkanDaftarBelanjadariTEMPKASIRall();
        return;
    }
    // A merged line leaves its place; the line goes where the cart's order puts it.
    int dari = int(m_urutanKeranjang.size());
    for (int i = 0; i < m_urutanKeranjang.size(); ++i)
        if (m_urutanKeranjang.at(i).rowid == t.urutan.rowid) {
            dari = i;
            LV1->removeRow(i);
            m_urutanKeranjang.removeAt(i);
            break;
        }
    const int ke = int(std::upper_bound(m_urutanKeranjang.begin(), m_urutanKeranjang.end(), t.urutan)
                       - m_urutanKeranjang.begin());
    LV1->insertRow(ke, t.baris.sel(ke + 1));
    m_urutanKeranjang.insert(ke, t.urutan);
    // The running numbers of the rows that moved.
    for (int i = std::min(dari, ke); i < LV1->itemCount(); ++i)
        if (LV1->text(i, 0) != QString::number(i + 1))
            LV1->setText(i, 0, QString::number(i + 1));
    // As after the list was filled anew: no line chosen (the first counts as chosen).
    LV1->setCurrentRow(-1);
    m_barisKeranjang = LV1->rows();
}

void CcJual::HapusItem(const QString &kode)
{
    try {
        Keranjang(ModVariableGlobal::strNamaUser).hapusItem(kode);
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart line delete", e);
    }
}

void CcJual::HapusDaftarBelanjaTEMPKASIR()
{
    try {
        Keranjang(ModVariableGlobal::strNamaUser).kosongkan();
    } catch (const db::DbError &e) {
        Catatan::gagal("till cart clear", e);
        // The rows stay; the next entry into the cart shows them again.
    }
}

void CcJual::mnuHapus_Click()
{
    int baris = LV1->currentItem();
    if (baris < 0 && LV1->itemCount() > 0)
        baris = 0; // a filled list always has a selected line: the first until another is chosen
    const QString nama = baris >= 0 ? LV1->text(baris, 2) : QString();
    const QString kode = baris >= 0 ? LV1->text(baris, 1) : QString();
    const platform::Answer a = platform::ask(nama + QString(22, u' '), QStringLiteral("Hapus"), platform::Icon::Question);
    if (a == platform::Answer::Yes && baris >= 0) {
        HapusItem(kode);
        TampilkanDaftarBelanjadariTEMPKASIRall();
    }
    TxtKode->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Arithmetic and display

QList<BarisKeranjang> CcJual::barisDaftar() const
{
    QList<BarisKeranjang> baris;
    const QList<QStringList> &sel = LV1->rows();
    const int n = LV1->itemCount();
    baris.reserve(n);
    for (int i = 0; i < n; ++i)
        baris.append(BarisKeranjang::dariSel(sel.at(i)));
    return baris;
}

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
            PesanGagal::tampilkan("till rounding", QStringLiteral("    Pengaturan pembulatan gagal dibaca: tanpa pembulatan.     "), e);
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
    k.tunai = Angka::baca(TxtTunai->text());
    k.kembali = Angka::baca(TxtKembali->text());
    k.hari = Angka::baca(TxtHari->text());
    k.terbuka = aktif(CmdSimpan);
    const HitungJual::Layar l = HitungJual::layar(k);
    if (l.isi != HitungJual::Layar::Isi::TidakBerubah) {
        aturTeks(LblTampil, l.angka);
        aturTeks(LblTampilKet, l.keterangan);
    }
    if (LblCukup->isVisibleTo(this) != l.cukup)
        LblCukup->setVisible(l.cukup);
    if (LblTersimpan->isVisibleTo(this) != l.tersimpan)
        LblTersimpan->setVisible(l.tersimpan);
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
    for (QWidget *w : std::initializer_list<QWidget *>{TxtHari, LblHari, TxtJatuhTempo, LblJatuhTempo})
        w->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{TxtTunai, LblTunai, TxtKembali, LblKembali})
        w->show();
    setWindowTitle(QStringLiteral("Penjualan TUNAI"));
}

void CcJual::Kredit()
{
    TxtHari->hide();
    LblHari->hide();
    TxtJatuhTempo->show();
    LblJatuhTempo->show();
    for (QWidget *w : std::initializer_list<QWidget *>{TxtTunai, LblTunai, TxtKembali, LblKembali})
        w->hide();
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
    platform::plain(p.teks, p.judul);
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
        platform::plain(e.pesan());
        return;
    } catch (const PenjualanKasir::Ditolak &e) {
        CmdSimpan->setEnabled(true);
        platform::plain(e.pesan());
        return;
    } catch (const db::DbError &e) {
        // Nothing was written: the sale stays open as the cashier left it.
        CmdSimpan->setEnabled(true);
        PesanGagal::tampilkan("till save", pesanSimpanGagal(), e);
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
    // The sale is saved whatever the drawer does: a failed kick changes nothing on screen.
    try {
        CahDrawer::BukaCashDrawer();
    } catch (const std::exception &e) {
        Catatan::gagal("cash drawer kick", e);
    }
}

void CcJual::CmdCetak_Click()
{
    if (DitolakPeriksa(dataPenjualan()))
        return;
    // Only a stored sale prints: the save button stays enabled until the sale is saved.
    if (CmdSimpan->isEnabledTo(this)) {
        platform::plain(QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        CmdSimpan->setFocus();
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
        platform::plain(e.pesan());
        return false;
    } catch (const db::DbError &e) {
        // Nothing was written and the cart is as it was: the sale stays open for another try.
        PesanGagal::tampilkan("till hold", pesanPendingGagal(), e);
        return false;
    }
    AturTransaksiBaru();
    CmdPending->setEnabled(true);
    platform::plain(QStringLiteral("Transaksi telah dipending"), QStringLiteral("Pending Transaksi"));
    return true;
}

void CcJual::CmdDaftarPending_Click()
{
    platform::showOwned(CcJualPending::Load(), this);
}
