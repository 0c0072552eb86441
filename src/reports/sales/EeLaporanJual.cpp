/*
 * Sets up the sales report window on top of JendelaLaporan and connects it to the rules in
 * LaporanJual. bingkai describes the filter boxes and activation steps as data for the base
 * constructor; the constructor then looks the widgets up by name and adds the four boxes of
 * totals. IsiLV1 passes the dates and filter texts to LaporanJual and shows the rows, eight totals
 * and title it gets back. CetakLAPORAN reads those widgets again, so the printout repeats what is
 * on screen without another query.
 */
#include "EeLaporanJual.h"

#include "LaporanJual.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

namespace {

// The four framed total boxes: caption, then the two lines' captions and value labels.
struct KotakTotal
{
    const char *nama;
    const char *judul;
    // Left edge of the frame. The frames start 3000 apart and are 2895 wide, which leaves a gap of
    // 105 between neighbours.
    int kiri;
    const char *atas, *nilaiAtas;
    const char *bawah, *nilaiBawah;
};
// The order here decides the index of each value label in total: two per box, upper line first, so
// TxtReturLaba (second box, lower line) is total[3]. It must agree with LaporanJual::Total, or
// amounts appear under the wrong captions.
const KotakTotal KotakTotalJual[] = {
    {"jcFrames1", "Total Sebelum Retur", 4800, "Total :", "TxtTotalGrandTotal", "Laba :", "TxtTotalLaba"},
    {"jcFrames2", "Total Retur", 7800, "Retur Rp. :", "TxtReturRp", "Retur Laba :", "TxtReturLaba"},
    {"jcFrames3", "Total Setelah Retur", 10800, "Total :", "TxtGrandtotalSetelahRetur", "Laba :", "TxtLabaSetelahRetur"},
    {"jcFrames4", "Pembulatan dan Diskon", 13800, "Pembulatan :", "TxtTotalPembulatan", "Diskon :", "TxtTotalDiskonRp"},
};

} // namespace

// Static because the constructor calls it to build the base, before the members of this class
// exist.
JendelaLaporan::Bingkai EeLaporanJual::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    using T = CariPihak::Tabel;
    // The names are keys: the constructor and the helpers in the header find the boxes and card
    // labels by these strings, so a rename has to be made there too. The terms box has a fixed
    // list; the other three name the table and column their entries come from.
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")},
         .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6480, .atas = 1440,
         .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
        {.nama = "TxtSalesKode", .label = "Label3", .judul = QStringLiteral("SALES"), .kiri = 8160, .atas = 1440,
         .tabel = "MASTERSALES", .kolom = "Kode", .klikGanda = true,
         .kartu = Kartu{T::Sales, "TxtSalesNama", "TxtSalesAlamat", "TxtSalesTelpon"}, .segarkanKartu = true},
        {.nama = "TxtPelangganKode", .label = "Label4", .judul = QStringLiteral("PELANGGAN"), .kiri = 9840, .atas = 1440,
         .tabel = "MASTERPELANGGAN", .kolom = "Kode", .klikGanda = true,
         .kartu = Kartu{T::Pelanggan, "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"},
         .segarkanKartu = true},
    };
    // Each activation rebuilds the three lists (their texts back to "SEMUA") and fills the list;
    // the dates and the terms filter keep their values.
    b.aktivasi = {LangkahAktif::Saringan, LangkahAktif::Isi};
    return b;
}

EeLaporanJual::EeLaporanJual() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJual"));
    // The base has built these widgets from bingkai by now; the members keep pointers to them for
    // the fill and the printout.
    TxtTunaiKredit = saringan("TxtTunaiKredit");
    TxtOperator = saringan("TxtOperator");
    TxtSalesKode = saringan("TxtSalesKode");
    TxtPelangganKode = saringan("TxtPelangganKode");
    TxtSalesNama = ui().get<QLabel>("TxtSalesNama");
    TxtSalesAlamat = ui().get<QLabel>("TxtSalesAlamat");
    TxtSalesTelpon = ui().get<QLabel>("TxtSalesTelpon");
    TxtPelangganNama = ui().get<QLabel>("TxtPelangganNama");
    TxtPelangganAlamat = ui().get<QLabel>("TxtPelangganAlamat");
    TxtPelangganTelpon = ui().get<QLabel>("TxtPelangganTelpon");

    // Runs on across both loops, so four boxes of two lines fill the eight places of total
    // exactly. A fifth box would write past the end of the array unless it grows as well.
    int i = 0;
    for (const KotakTotal &k : KotakTotalJual) {
        ui().add({k.nama, Kind::Frame, QLatin1String(k.judul), k.kiri, 0, 2895, 1095});
        const std::pair<const char *, const char *> baris[] = {{k.atas, k.nilaiAtas}, {k.bawah, k.nilaiBawah}};
        int atas = 330;
        for (const auto &[judul, nilai] : baris) {
            // Kept in a variable because both add and get below use its character pointer. The
            // caption's name derives from the value label's, such as "TxtReturRp_Judul", and is
            // therefore as unique as that one.
            const QByteArray namaJudul = QByteArray(nilai) + "_Judul";
            ui().add({namaJudul.constData(), Kind::Label, QLatin1String(judul), 120, atas, 1080, 300, k.nama});
            ui().add({nilai, Kind::Label, QStringLiteral("--"), 1260, atas, 1515, 300, k.nama});
            auto *cap = ui().get<QLabel>(namaJudul.constData());
            cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *lbl = ui().get<QLabel>(nilai);
            lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lbl->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
            PolaJendela::warnaTeks(lbl, QColor(0, 0, 255));
            total[i++] = lbl;
            atas += 360;
        }
    }
}

void EeLaporanJual::Header()
{
    // LaporanJual has its own column type, so the headings are copied into the type the base
    // window takes.
    QList<JudulKolom> k;
    for (const LaporanJual::JudulKolom &j : LaporanJual::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanJual::IsiLV1()
{
    LaporanJual::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.operatorNama = TxtOperator->currentText();
    f.salesKode = TxtSalesKode->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    LaporanJual::HasilDaftar h;
    // Carries the failure out of the handler, so the display code below can stand outside the try
    // block and the handler covers the read alone.
    bool gagal = false;
    try {
        h = LaporanJual::isiDaftar(f);
    } catch (const db::DbError &e) {
        gagal = true;
        // Rows and totals of the previous fill are removed, since they would otherwise stand under
        // the title of the new filter.
        tampilkan({});
        for (QLabel *l : total)
            l->clear();
        TxtHeader->setText(LaporanJual::judul(f.tunaiKredit));
        bacaGagal("sales report fill", e);
    }
    if (gagal)
        return;
    // Only the rows are moved out of h; its totals are a separate member and can still be read
    // below.
    tampilkanBaris(std::move(h.baris));
    for (int i = 0; i < LaporanJual::JumlahTotal; ++i)
        total[i]->setText(h.total[i]);
    TxtHeader->setText(LaporanJual::judul(f.tunaiKredit));
}

void EeLaporanJual::CetakLAPORAN()
{
    LaporanJual::Cetak c;
    // Rows, totals and title date from the last fill, while the operator and party texts are read
    // from the boxes now. They belong together as long as the list was refilled after the last
    // filter change.
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.operatorTeks = TxtOperator->currentText();
    c.sales = LaporanJual::teksPihak(TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(),
                                     TxtSalesTelpon->text());
    c.pelanggan = LaporanJual::teksPihak(TxtPelangganKode->currentText(), TxtPelangganNama->text(),
                                         TxtPelangganAlamat->text(), TxtPelangganTelpon->text());
    c.judul = TxtHeader->text();
    for (int i = 0; i < LaporanJual::JumlahTotal; ++i)
        c.total[i] = total[i]->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The shop's header lines arrive with the callback, so the layout can be composed only there.
    // c is captured by reference and is a local, which means the callback must run before
    // cetakDokumen returns.
    cetakDokumen(QStringLiteral("Laporan Penjualan"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanJual::susunCetak(c);
    });
}
