/*
 * Describes the sales return window to the shared return entry window and gives the form its named
 * controls. A static table lists the controls, columns and messages, and short lists tie control
 * names to fields of the return value, so the shared template can work with a sale without knowing
 * its types. Two functions turn a sale line and a return line into grid cells in the column order
 * of that table. The form's constructor then picks out the controls by the same names, so table,
 * lists and constructor have to agree.
 */
#include "CcReturJual.h"

#include "CcReturJualBarang.h"
#include "common/Angka.h"
#include "till/PihakKasir.h"

using platform::Kind;

// The header declares this instantiation extern, so other units that include it do not instantiate
// the template's ordinary members themselves. They are generated here once, and without this line
// the references to them would fail at link time.
template class JendelaEntriRetur<KaitReturJual>;

// A control row gives name, kind, caption, left, top, width, height and, where there is one, the
// enclosing frame, with positions counted from that frame. Frame2, for example, starts at 4320 in
// FrameBack and is 1695 high, so it ends at 6015, exactly FrameBack's height. Each frame is listed
// ahead of the controls that name it. Designated members must follow the order in which
// JenisEntriRetur declares them, so a new one cannot simply be added at the end.
const JenisEntriRetur &KaitReturJual::jenis()
{
    // Built on the first call and kept until the program ends, which is what makes returning a
    // reference valid. The picker entry is a function, so CcReturJualBarang::Load() runs when that
    // function is called, not when the table is built.
    static const JenisEntriRetur j{
        .nama = QStringLiteral("CcReturJual"),
        .judul = QStringLiteral("Retur Penjualan"),
        .tinggi = 7680,
        .kontrol = {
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
        },
        .noRetur = "TxtFakturReturJual",
        .potong = "TxtPiutang",
        .labelPotong = "LblPiutang",
        .kotakEntri = {"TxtNama", "TxtSatuan", "TxtHargaBersih", "TxtTotal"},
        .judulEntri = {"Label6", "Label8", "Label5", "Label25", "Label4", "Label30"},
        .tersembunyi = {"TxtLabaPerunit"},
        .registrasi = {"TxtPelangganKode"},
        .kolomDokumen = {{QStringLiteral("NO"), 0},
                         {QStringLiteral("Kode"), 2000},
                         {QStringLiteral("Nama"), 4000},
                         {QStringLiteral("Jumlah"), 2000},
                         {QStringLiteral("Satuan"), 2000},
                         {QStringLiteral("HargaBersih"), 2000},
                         {QStringLiteral("Total"), 2000},
                         {QStringLiteral("JumlahRetur"), 0},
                         {QString(), 0}},
        .kolomRetur = {{QStringLiteral("NO"), 0},
                       {QStringLiteral("Kode"), 2000},
                       {QStringLiteral("Nama"), 4000},
                       {QStringLiteral("Jumlah"), 2000},
                       {QStringLiteral("Satuan"), 2000},
                       {QStringLiteral("HargaBersih"), 2000},
                       {QStringLiteral("Total"), 2000},
                       {QString(), 0}},
        .pesanKeluar = QStringLiteral("Keluar dari jendela Penjualan ?     "),
        .pesanBacaGagal = QStringLiteral("    Data penjualan gagal dibaca. Silakan ulangi     "),
        .judulHapus = QStringLiteral("Batalkan Penjualan"),
        .catatan = "sales return",
        .pemilih = [] { return static_cast<QWidget *>(CcReturJualBarang::Load()); },
    };
    return j;
}

// The fields are given as pointers to members, not as values, so one list serves whichever
// DataReturJual the window holds at the time. A name here must match a control in jenis().
QList<LabelEntriRetur<DataReturJual>> KaitReturJual::label()
{
    return {{"TxtPelangganKode", &Data::pelangganKode},     {"TxtPelangganNama", &Data::pelangganNama},
            {"TxtPelangganAlamat", &Data::pelangganAlamat}, {"TxtPelangganTelpon", &Data::pelangganTelpon},
            {"TxtFaktur2", &Data::fakturPenjualan},         {"TxtTanggalFaktur", &Data::tanggalPenjualan},
            {"TxtTunaiKredit", &Data::tunaiKredit}};
}

// Holds only the profit going back. The receivable cut is not listed, because the template gets
// that field through KaitReturJual::potong.
QList<LabelEntriRetur<DataReturJual>> KaitReturJual::angka()
{
    return {{"TxtReturLaba", &Data::returLaba}};
}

// The same control name stands in .tersembunyi of jenis() and in the constructor, so a rename has
// to reach all three places.
QList<KotakEntriRetur<EntriRetur>> KaitReturJual::entri()
{
    // The unit profit the line takes, kept out of sight.
    return {{"TxtLabaPerunit", &EntriRetur::labaPerUnit, false}};
}

// The nine cells stand in the order of .kolomDokumen, so a column added or moved there needs the
// same change here. The last cell, the unit profit, falls under the column with an empty heading
// and width 0.
QStringList KaitReturJual::selDokumen(const BarisPenjualanRetur &b, int nomor)
{
    // Price and total are already text in a sale line and go in unchanged, while the returned
    // quantity and the unit profit are numbers and need Angka::tulis.
    return {QString::number(nomor), b.kode,  b.nama, ReturJual::teksJumlah(b), b.satuan, b.hargaBersih,
            b.total,                Angka::tulis(b.jumlahRetur), Angka::tulis(b.labaPerUnit)};
}

// Eight cells to match .kolomRetur, one fewer than for a sale line because there is no JumlahRetur
// column. The unit profit is again last, under the column of width 0.
QStringList KaitReturJual::selRetur(const BarisRetur &b)
{
    // The line brings its own number in b.no, whereas selDokumen is handed one by its caller.
    // Price and total are numbers here, so they are formatted too.
    return {b.no,   b.kode, b.nama, Angka::tulis(b.jumlah), b.satuan, Angka::tulis(b.hargaBersih),
            Angka::tulis(b.total), Angka::tulis(b.labaPerUnit)};
}

// The purchase return keeps a size setting of its own, but this one passes the text on as
// received, so a size chosen here also changes the till's.
void KaitReturJual::simpanUkuran(const QString &ukuran)
{
    PihakKasir::simpanVarianStruk(ukuran);
}

// The base classes are constructed before this body runs, so the shared pointers and the lookup by
// name can be used here.
CcReturJual::CcReturJual()
{
    // These three are second names for controls the base already holds, not new widgets: a change
    // made through either pointer shows in both.
    TxtFakturReturJual = TxtNoRetur;
    TxtPiutang = TxtPotong;
    LblPiutang = LblPotong;
    // The type asked for has to suit the kind in the table: a TextBox is fetched as QLineEdit, a
    // Label as QLabel.
    TxtLabaPerunit = kontrol<QLineEdit>("TxtLabaPerunit");
    // Despite the Txt prefix, the customer fields and TxtReturLaba are of kind Label in the table,
    // so they display text and take no typing.
    TxtPelangganKode = kontrol<QLabel>("TxtPelangganKode");
    TxtPelangganNama = kontrol<QLabel>("TxtPelangganNama");
    TxtPelangganAlamat = kontrol<QLabel>("TxtPelangganAlamat");
    TxtPelangganTelpon = kontrol<QLabel>("TxtPelangganTelpon");
    TxtReturLaba = kontrol<QLabel>("TxtReturLaba");
}
