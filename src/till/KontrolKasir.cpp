// The till's control table: every control with its place in twips, the lists of the drop-downs,
// the limits, fonts and colours of the design and the tab order (CcJual::bangun); and the layout
// rule that stretches the table to the screen the till fills (CcJual::AturUkuran). The window's
// logic is in CcJual.cpp, the cart list in DaftarKeranjang.cpp.
#include "CcJual.h"
#include "kit/EntriTransaksi.h"
#include "KontrolKasir.h"

#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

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
using KontrolKasir::WarnaTampil;

namespace {

// Offered in this order by TxtTunaiKredit. The first entry is also the text that bangun puts in
// the box, so a change to "TUNAI" here has to be made in the table row and in the setEditText call
// as well.
const QStringList DaftarTunaiKredit = {QStringLiteral("TUNAI"),    QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                                       QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("1 Bulan"),
                                       QStringLiteral("Custom")};
const QStringList DaftarStruk = {
    QStringLiteral("KECIL"),      QStringLiteral("KECIL58MM"),   QStringLiteral("KECIL2BR"),   QStringLiteral("KECIL2"),
    QStringLiteral("KECIL3"),     QStringLiteral("KECIL4"),      QStringLiteral("KECIL+D"),    QStringLiteral("MICRO"),
    QStringLiteral("MICRO2"),     QStringLiteral("SEDANG"),      QStringLiteral("SEDANG2"),    QStringLiteral("BESAR"),
    QStringLiteral("FAKTUR"),     QStringLiteral("FAKTUR2"),     QStringLiteral("SURATJALAN"), QStringLiteral("SURATJALAN2"),
    QStringLiteral("SURATJALAN3")};
// The sizes are kept as texts because a combo box takes strings. They are not an even series (12,
// 14, 18, 22), so a position in the list cannot be turned into a size by adding 4.
const QStringList DaftarFontSize = {QStringLiteral("4"), QStringLiteral("5"),  QStringLiteral("6"),  QStringLiteral("7"),
                                    QStringLiteral("8"), QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
                                    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("22")};

// Starting text of the customer, sales and doctor labels, so that an unfilled field shows as a
// dashed line and not as a gap.
const QString TeksGaris = QStringLiteral("------------------------");

// Qt reports geometry in whole pixels while the layout rule counts in twips. Multiplying loses
// nothing, but a twip value that is no multiple of TwipsPerPixel cannot come back unchanged after
// it has been applied to a widget.
int tw(int pixels)
{
    return pixels * platform::TwipsPerPixel;
}

// Moves and sizes in twips; a width or height below zero is not applied.
void aturTw(QWidget *w, int left, int top, int width, int height)
{
    // Tested before anything is read from the widget, so a null pointer is skipped without any
    // effect.
    if (!w)
        return;
    // The old geometry supplies the side that a negative argument leaves alone.
    const QRect lama = w->geometry();
    const int kiri = platform::px(left);
    const int atas = platform::px(top);
    // A size of zero, or one smaller than a pixel, still gives one pixel, so thin lines do not
    // vanish. A computed width that turns negative counts as "not applied": with a window 900
    // twips wide, W - 1000 is -100 and the list keeps the width it had.
    const int lebar = width >= 0 ? qMax(1, platform::px(width)) : lama.width();
    const int tinggi = height >= 0 ? qMax(1, platform::px(height)) : lama.height();
    w->setGeometry(kiri, atas, lebar, tinggi);
}

} // namespace

// The steps build on each other: the table creates the controls, the members are then looked up by
// name, and the lists, limits, fonts and tab order use those members. AturUkuran does nothing
// useful before this has run, because it reads the places set here.
void CcJual::bangun()
{
    // Each row gives name, kind, text, left, top, width and height, then the name of the
    // containing frame if there is one. Places count from that frame: TxtTunai at 3720, 360 in
    // FrameBawah at 480, 7320 lies at 4200, 7680 in the window. A frame's row stands before the
    // rows of its children. LblCukup and LblTersimpan have the same rectangle inside FrameBawah,
    // so showing both at once would lay one over the other.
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

    // Each helper asks for the Qt class that belongs to the row's kind: Label gives QLabel,
    // TextBox QLineEdit, ComboBox QComboBox, Frame QGroupBox and Button QPushButton. When a row
    // changes its kind, the helper used for it below and the type of the member must change too.
    auto label = [this](const char *n) { return m_ui.get<QLabel>(n); };
    auto kotak = [this](const char *n) { return m_ui.get<QLineEdit>(n); };
    auto combo = [this](const char *n) { return m_ui.get<QComboBox>(n); };
    auto frame = [this](const char *n) { return m_ui.get<QGroupBox>(n); };
    auto tombol = [this](const char *n) { return m_ui.get<QPushButton>(n); };

    // The names here must match the table letter for letter, as the compiler cannot check a
    // string. Controls that only need a font, a colour or hiding, such as LblSubTotal or
    // LblCukup1, have no member here and are looked up by name further down.
    TxtHeader01A = label("TxtHeader01A");
    TxtHeader01 = label("TxtHeader01");
    cmdTutup = label("cmdTutup");
    Label12 = label("Label12");
    // The only date box in the table, so it is fetched directly without a helper.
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
    // Both are frames in spite of their Lbl names: they hold the message labels as children, so
    // hiding or showing the frame does the same to its texts.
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
    // Plain widgets are enough for the lines, since the layout rule only moves, sizes and shows
    // them.
    Line1 = m_ui.widget("Line1");
    Line2 = m_ui.widget("Line2");
    Line3 = m_ui.widget("Line3");
    Line4 = m_ui.widget("Line4");

    // The cart list: the striped list, hidden until the load shows it.
    const EntriTransaksi::DaftarEntri daftar = EntriTransaksi::buatDaftar(this, QRect(480, 3960, 14900, 2770));
    // The list does not come from the table: buatDaftar makes it together with its menu and the
    // menu's delete action, and the three are kept here. LV1 also tells AturUkuran that the
    // controls exist.
    LV1 = daftar.daftar;
    mnuMenu = daftar.menu;
    mnuHapus = daftar.hapus;

    // Lists of the drop-downs, with their design texts.
    TxtTunaiKredit->addItems(DaftarTunaiKredit);
    // The text is set after the items, because filling an empty combo box selects its first entry
    // and would overwrite it. setEditText works on an editable combo box only.
    TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    TxtStruk->addItems(DaftarStruk);
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    TxtFontSize->addItems(DaftarFontSize);
    // Here the order shows: after addItems the box would read "4", the first entry. setEditText
    // changes the text but not the current index, which stays on "4", so the chosen size has to be
    // read from currentText and not from the index.
    TxtFontSize->setEditText(QStringLiteral("7"));

    // The boxes a scan writes keep their drawn panel: a new text does not draw the frame again.
    for (QLineEdit *k : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtDiskPersen, TxtHargaBersih,
                         TxtTotal, TxtPembulatan, TxtDiskonRp, TxtTunai})
        platform::setKeptPanel(k);
    // Nor a total written into a group: the group's frame is kept too.
    for (QGroupBox *g : findChildren<QGroupBox *>())
        platform::setKeptPanel(g);
    // The code box takes a scanner's keys without asking the key bindings about each.
    platform::setQuickTyping(TxtKode);

    // Limits, read-only boxes and what is hidden at design.
    platform::setTypingLimit(TxtHari, 3);
    // TxtJumlah is made read-only a few lines below, so this limit matters to the keyboard only
    // while the box is opened for typing.
    platform::setTypingLimit(TxtJumlah, 7);
    platform::setTypingLimit(TxtPembulatan, 3);
    // Nine digits let the cashier type at most 999999999.
    platform::setTypingLimit(TxtTunai, 9);
    // A resumed sale's cash and discount are typed over, as a fresh sale's empty boxes are filled.
    for (QLineEdit *k : {TxtTunai, TxtDiskonRp})
        platform::setSelectOnFocus(k);
    // Read-only stops the keyboard but not setText, so the program can still fill these boxes.
    // TxtKode and TxtDiskPersen are not in the list and stay open for typing here.
    for (QLineEdit *k : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtHargaBersih, TxtTotal})
        k->setReadOnly(true);
    TxtDiskPersen->setAlignment(Qt::AlignRight);
    // The element type is spelled out because the list mixes labels, boxes and frames, from which
    // no common type can be deduced. Hiding Frame3 hides the doctor controls in it, so they are
    // not named. The cost and profit boxes sit in FrameBawah, which stays visible, so each of them
    // and its label has to be hidden by itself. A widget hidden this way stays hidden when its
    // parent is shown, until show() is called on it.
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
    // cmdTutup is a label, so it brings neither a button's look nor a clicked signal; the hand
    // cursor is what marks it as something to click.
    cmdTutup->setCursor(Qt::PointingHandCursor);
    TxtPelangganKode->setFont(platform::font(QStringLiteral("Arial"), 12));
    // The level and type labels of the same frame are left out and keep the default font and
    // colour.
    for (QLabel *l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon}) {
        l->setFont(platform::font(QStringLiteral("Arial"), 8, true));
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
    }
    LblTampil->setFont(platform::font(QStringLiteral("Arial Black"), 36, true));
    // Aligned to the right, the amount stays at the edge of the cart list when AturUkuran widens
    // the label, and a longer number grows to the left.
    LblTampil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PolaJendela::warnaTeks(LblTampil, Qt::white);
    LblTampilKet->setFont(platform::font(QStringLiteral("Arial"), 12, true));
    PolaJendela::warnaTeks(LblTampilKet, WarnaTampil);
    TxtKode->setFont(platform::font(QStringLiteral("Verdana"), 14.5));
    // TxtDiskPersen is not among them: its box is 240 twips high, where these are 500.
    for (QLineEdit *k : {TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtHargaBersih, TxtTotal})
        k->setFont(platform::font(QStringLiteral("Arial"), 10, true));
    for (QLabel *l : {TxtSubTotal, TxtGrandTotal, TxtKembali, m_ui.get<QLabel>("LblSubTotal"),
                      m_ui.get<QLabel>("LblPembulatan"), m_ui.get<QLabel>("LblDiskonRp"),
                      m_ui.get<QLabel>("LblGrandTotal")})
        l->setFont(platform::font(QStringLiteral("Arial"), 10));
    TxtTunai->setFont(platform::font(QStringLiteral("Verdana"), 20.5, true));
    // The first line of each message frame is the large one; the lines naming the keys to press
    // follow in size 10.
    for (const char *n : {"LblCukup1", "LblTersimpan1"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 24));
    for (const char *n : {"LblCukup2", "LblTersimpan2", "LblTersimpan3"})
        m_ui.get<QLabel>(n)->setFont(platform::font(QStringLiteral("Arial"), 10));
    // The two message frames share one place, so colour helps tell them apart: blue when the cash
    // is enough, red once the sale is stored.
    for (const char *n : {"LblCukup1", "LblCukup2"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(0, 0, 255));
    for (const char *n : {"LblTersimpan1", "LblTersimpan2", "LblTersimpan3"})
        PolaJendela::warnaTeks(m_ui.widget(n), QColor(255, 0, 0));

    // Tab follows the cashier's path: entry, discount, cash, save, print, new sale, the list.
    // The code box comes first of all, so it takes the focus whenever the till opens or comes
    // back without a control chosen (after an owned window disabled it).
    platform::beginTabOrder({TxtKode, TxtDiskonRp, TxtTunai, CmdSimpan, CmdCetak, CmdBaru, LV1});

    // Both timers are only prepared here, not started. The window owns them as their parent and
    // deletes them with itself. Neither is single-shot, so once started it fires again and again
    // until it is stopped.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds: about 33 times a second while it runs.
    Timer1->setInterval(30);
    TimerJumlah = new QTimer(this);
    TimerJumlah->setObjectName(QStringLiteral("TimerJumlah"));
    // In milliseconds: twice a second while it runs.
    TimerJumlah->setInterval(500);
}

// Each step reads places that an earlier step has just set, so the order matters: the price frame
// before the name box, the list's width before the totals frame's width, the totals frame's top
// before the list's height, and its width before CmdBaru. Everything is derived from the window
// size and from sides that stay fixed, so running it again at the same size gives the same layout.
void CcJual::AturUkuran()
{
    // bangun assigns LV1 after all controls of the table, so one test covers them; a resize that
    // arrives earlier is ignored.
    if (!LV1)
        return;
    // The window's inner size in twips, the unit of all margins below.
    const int W = tw(width());
    const int H = tw(height());
    // These read the widget as it is at the moment of the call, not the table, which is how a
    // later step sees the result of an earlier one.
    auto kiri = [](QWidget *w) { return tw(w->x()); };
    auto atas = [](QWidget *w) { return tw(w->y()); };
    auto lebar = [](QWidget *w) { return tw(w->width()); };
    auto tinggi = [](QWidget *w) { return tw(w->height()); };

    // The price frame keeps its width and moves to 500 twips from the right edge. In a window
    // 18020 wide its left becomes about 18020 - 7330 - 500 = 10190, where the table has 8040.
    aturTw(FrameHargaAtas, W - lebar(FrameHargaAtas) - 500, atas(FrameHargaAtas), lebar(FrameHargaAtas),
           tinggi(FrameHargaAtas));
    // The name box takes up the room gained and ends where the price frame begins: about 10190 -
    // 4200 = 5990 wide in the same example. It has to follow the frame's move, or it would stretch
    // to the old place.
    aturTw(TxtNama, kiri(TxtNama), atas(TxtNama), kiri(FrameHargaAtas) - kiri(TxtNama), tinggi(TxtNama));
    // Only the width is settled here. The height has to wait until the totals frame below the list
    // has its new top.
    aturTw(LV1, kiri(LV1), atas(LV1), W - 1000, tinggi(LV1));
    // The totals frame keeps its height and ends 400 twips above the bottom. In a window 10800
    // high its top becomes about 10800 - 2415 - 400 = 7985.
    aturTw(FrameBawah, kiri(FrameBawah), H - tinggi(FrameBawah) - 400, lebar(FrameBawah), tinggi(FrameBawah));
    // The list now fills the space down to the totals frame, less a gap of 50: about 7985 - 3960 -
    // 50 = 3975 high in that example, against 2770 at design.
    aturTw(LV1, kiri(LV1), atas(LV1), lebar(LV1), atas(FrameBawah) - atas(LV1) - 50);
    // The list's width was set above, so the frame and the list end at the same right edge; both
    // start at 480.
    aturTw(FrameBawah, kiri(FrameBawah), atas(FrameBawah), lebar(LV1), tinggi(FrameBawah));
    aturTw(TxtHeader01, kiri(TxtHeader01), atas(TxtHeader01), lebar(LV1), tinggi(TxtHeader01));
    // The band behind the title spans the whole window, while the title itself is only as wide as
    // the list.
    aturTw(TxtHeader01A, kiri(TxtHeader01A), atas(TxtHeader01A), W, tinggi(TxtHeader01A));
    // The left edge stays and the right edge is brought to that of the list: with a list 17020
    // wide, 480 + 17020 - 10920 gives a width of 6580.
    aturTw(LblTampil, kiri(LblTampil), atas(LblTampil), kiri(LV1) + lebar(LV1) - kiri(LblTampil), tinggi(LblTampil));
    // The border: the top line stops 100 twips before the right edge, the others 50.
    aturTw(Line1, 50, 50, W - 100 - 50, platform::TwipsPerPixel);
    aturTw(Line2, 50, H - 50, W - 50 - 50, platform::TwipsPerPixel);
    // The side lines start at 50 and are H - 100 high, so they end at H - 50, where the bottom
    // line runs. One pixel is the thickness of all four.
    aturTw(Line3, 50, 50, platform::TwipsPerPixel, H - 50 - 50);
    aturTw(Line4, W - 50, 50, platform::TwipsPerPixel, H - 50 - 50);
    // Showing a widget that is already visible changes nothing, so this can run at every layout.
    for (QWidget *w : {Line1, Line2, Line3, Line4})
        w->show();
    // CmdBaru lies inside FrameBawah, so its left is counted from the frame and not from the
    // window. With the frame 17020 wide it becomes 17020 - 1455 - 500 = 15065. The other buttons
    // of the row keep their places.
    aturTw(CmdBaru, lebar(FrameBawah) - lebar(CmdBaru) - 500, atas(CmdBaru), lebar(CmdBaru), tinggi(CmdBaru));
}
