/*
 * Describes the purchase return to the shared entry window: its controls, column heads, messages,
 * and which label or box shows which field of the return value. The shared window works from these
 * tables, while the rules behind them are in ReturBeli. Controls are tied together by name, as
 * plain strings, so a name has to be spelled alike in the control table, the lists after it, the
 * field bindings and the constructor's lookups.
 */
#include "BbReturBeli.h"

#include "BbReturBeliBarang.h"

using platform::Kind;

// The header declares this instantiation extern, so the template's members for this kind are
// generated here and other units link to them. Without this line those references would stay
// unresolved.
template class JendelaEntriRetur<KaitReturBeli>;

namespace {

// Column set of the purchase's list and of the return's list, which differ in the price head
// alone. The order has to match the nine cells built by ReturBeli::selPembelian and
// BarisReturBeli::sel; a column moved here without moving the cell there puts values under the
// wrong head.
QList<platform::ListColumn> kolom(const QString &harga)
{
    // Width 0 keeps the line number in the row without showing it.
    return {{QStringLiteral("NO"), 0},         {QStringLiteral("Kode"), 2000},     {QStringLiteral("Nama"), 3000},
            {QStringLiteral("Jumlah"), 1500},  {QStringLiteral("Satuan"), 1500},   {QStringLiteral("Isi"), 1500},
            {QStringLiteral("TotalIsi"), 1500}, {harga, 1500},                     {QStringLiteral("Total"), 1500}};
}

} // namespace

// The description is built at the first call and lives until the program ends, so callers may keep
// the reference.
const JenisEntriRetur &KaitReturBeli::jenis()
{
    // A control row holds name, kind, text, left, top, width, height and, where there is one, the
    // parent's name. With a parent the position counts from the parent's corner: Label7 at 120,
    // 240 lies inside FramePelanggan, which itself stands at 4440, 120. Each frame is listed
    // before the controls that name it, an order to keep when adding rows. The named initialisers
    // have to follow the order in which JenisEntriRetur declares its fields, or the code does not
    // compile. The picker is loaded inside a function, so building this description opens no
    // window.
    static const JenisEntriRetur j{
        .nama = QStringLiteral("BbReturBeli"),
        .judul = QStringLiteral("Retur Pembelian"),
        .tinggi = 7880,
        .kontrol = {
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
        },
        .noRetur = "TxtFakturReturBeli",
        .potong = "TxtHutang",
        .labelPotong = "LblHutang",
        .kotakEntri = {"TxtNama", "TxtSatuan", "TxtIsi", "TxtTotalIsi", "TxtHargaBersih", "TxtTotal"},
        .judulEntri = {"Label6", "Label8", "Label5", "Label25", "Label26", "Label27", "Label4", "Label30"},
        .formatTanggal = QStringLiteral("dd-MM-yyyy"),
        // The six value boxes of the entry row have no border.
        .kotakEntriTanpaBingkai = true,
        // The window opens in the invoice number box.
        .mulaiDiFaktur = true,
        .biruMuda = {"TxtIsi", "TxtTotalIsi"},
        // The supplier's and the purchase's value labels: blue on white.
        .labelBiruPutih = {"TxtSuplierKode", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon", "TxtFaktur2",
                           "TxtTanggalFaktur", "TxtTunaiKredit"},
        // Both lists: the hidden number, then the same eight columns; the seventh is the purchase's
        // "HargaBersih" above and the return's "HargaBeli" below.
        .kolomDokumen = kolom(QStringLiteral("HargaBersih")),
        .kolomRetur = kolom(QStringLiteral("HargaBeli")),
        .pesanKeluar = QStringLiteral("Keluar dari jendela Pembelian ?     "),
        .pesanBacaGagal = QStringLiteral("    Data pembelian gagal dibaca. Silakan ulangi     "),
        .judulHapus = QStringLiteral("Batalkan Retur Pembelian"),
        .catatan = "purchase return",
        .pemilih = [] { return static_cast<QWidget *>(BbReturBeliBarang::Load()); },
    };
    return j;
}

// Each entry ties a label to the field it shows. These seven fields are the ones
// ReturBeli::aturFaktur clears and refills, so a number that is not found leaves them empty
// instead of showing the previous purchase. A label added here needs its field cleared there too.
QList<LabelEntriRetur<DataReturBeli>> KaitReturBeli::label()
{
    // Until the first lookup the supplier's labels show 53 dashes, the purchase's 37.
    return {{"TxtSuplierKode", &Data::suplierKode, 53},     {"TxtSuplierNama", &Data::suplierNama, 53},
            {"TxtSuplierAlamat", &Data::suplierAlamat, 53}, {"TxtSuplierTelpon", &Data::suplierTelpon, 53},
            {"TxtFaktur2", &Data::fakturPembelian, 37},     {"TxtTanggalFaktur", &Data::tanggalPembelian, 37},
            {"TxtTunaiKredit", &Data::tunaiKredit, 37}};
}

// The entry boxes whose fields this kind adds, for the contents per unit.
QList<KotakEntriRetur<EntriReturBeli>> KaitReturBeli::entri()
{
    // ReturBeli::aturKode sets `isi` to "1" and ReturBeli::hitung multiplies it by the typed
    // quantity, so a quantity of 3 shows 3 as TotalIsi.
    return {{"TxtIsi", &EntriReturBeli::isi}, {"TxtTotalIsi", &EntriReturBeli::totalIsi}};
}

// The base is constructed before this body runs, so its controls can be picked up here. The
// members are second pointers to widgets that the window already has; nothing is created, and
// nothing may be deleted through them.
BbReturBeli::BbReturBeli()
{
    // The first three are the shared window's own pointers under this kind's names: TxtHutang and
    // TxtPotong are one and the same box, so a change through either shows in both.
    TxtFakturReturBeli = TxtNoRetur;
    TxtHutang = TxtPotong;
    LblHutang = LblPotong;
    // Found by name in the control table. The requested class has to fit the row's kind: a TextBox
    // row is asked for as QLineEdit, a Label row as QLabel.
    TxtIsi = kontrol<QLineEdit>("TxtIsi");
    TxtTotalIsi = kontrol<QLineEdit>("TxtTotalIsi");
    // Despite their prefix the supplier's fields are labels: they show what the lookup found and
    // cannot be typed in.
    TxtSuplierKode = kontrol<QLabel>("TxtSuplierKode");
    TxtSuplierNama = kontrol<QLabel>("TxtSuplierNama");
    TxtSuplierAlamat = kontrol<QLabel>("TxtSuplierAlamat");
    TxtSuplierTelpon = kontrol<QLabel>("TxtSuplierTelpon");
}
