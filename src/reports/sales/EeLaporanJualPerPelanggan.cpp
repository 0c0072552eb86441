/*
 * Fills a list of sales for one choice of terms and customer, sums it into seven labels and prints
 * it in a plain layout or by amount. A fill looks up the customer card first, then reads the rows,
 * derives the totals from those same rows and shows both. The print paths share bacaCetak, which
 * takes a snapshot of the window without a new query, and differ just in the layout function they
 * call. The order of the totals is shared between the label array, the computed totals and the
 * print data, so all three must change together.
 */
#include "EeLaporanJualPerPelanggan.h"

#include "core/CariPihak.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;
using LaporanJualPerPelanggan::Jumlah;

// Describes the window for the base constructor, which needs it before this object is built; hence
// static and returned by value. The kartu entry refers to its four labels by name only, and the
// constructor creates them later.
JendelaLaporan::Bingkai EeLaporanJualPerPelanggan::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .lebar = 1455,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        // The window opens with no customer chosen: an empty box.
        {.nama = "TxtPelangganKode", .label = "LblOperator", .judul = QStringLiteral("KODE PELANGGAN"), .kiri = 6360,
         .atas = 1440, .lebar = 2175, .tabel = "MASTERPELANGGAN", .kolom = "Kode", .teksAwal = QString(),
         .pilihKeKeluar = true,
         .kartu = Kartu{CariPihak::Tabel::Pelanggan, "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon",
                        "TxtPelangganKode2"}},
    };
    // Activation and a change of date both run the fill, so the list, card and totals follow the
    // period without a separate button.
    b.aktivasi = {LangkahAktif::Isi};
    b.saatTanggal = Reaksi::Isi;
    // Places the print button under the customer card, whose last row ends at 1560 + 240 = 1800,
    // and above the frame of amount buttons, which starts at 2640.
    b.kiriCetak = 10080;
    b.atasCetak = 2040;
    return b;
}

EeLaporanJualPerPelanggan::EeLaporanJualPerPelanggan() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJualPerPelanggan"));
    TxtTunaiKredit = saringan("TxtTunaiKredit");
    TxtPelangganKode = saringan("TxtPelangganKode");
    // The four TxtPelanggan labels must keep the names used in bingkai()'s kartu, or the card
    // lookup has nothing to write to. FrameCetak comes before its buttons because they name it as
    // their parent, and their positions count from its corner.
    ui().build({
        {"Label8", Kind::Label, QStringLiteral("Kode"), 8800, 480, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("Nama"), 8800, 840, 0, 0},
        {"Label10", Kind::Label, QStringLiteral("Alamat"), 8800, 1200, 0, 0},
        {"Label12", Kind::Label, QStringLiteral("Telpon"), 8800, 1560, 0, 0},
        {"TxtPelangganKode2", Kind::Label, QStringLiteral("--"), 9525, 480, 2505, 240},
        {"TxtPelangganNama", Kind::Label, QStringLiteral("--"), 9525, 840, 2505, 240},
        {"TxtPelangganAlamat", Kind::Label, QStringLiteral("--"), 9525, 1200, 2505, 240},
        {"TxtPelangganTelpon", Kind::Label, QStringLiteral("--"), 9525, 1560, 2505, 240},
        {"Label3", Kind::Label, QStringLiteral("TotalHPP"), 12200, 240, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("TotalPPN"), 12200, 480, 0, 0},
        {"Label7", Kind::Label, QStringLiteral("TotalLABA"), 12200, 720, 0, 0},
        {"Label9", Kind::Label, QStringLiteral("TotalDiskonITEM"), 12200, 960, 0, 0},
        {"Label11", Kind::Label, QStringLiteral("TotalDiskonFAKTUR"), 12200, 1200, 0, 0},
        {"Label13", Kind::Label, QStringLiteral("TotalBiayaRESEP"), 12200, 1440, 0, 0},
        {"Label15", Kind::Label, QStringLiteral("TotalGrandTOTAL"), 12200, 1680, 0, 0},
        {"TxtTotalHPP", Kind::Label, QStringLiteral("--"), 13920, 240, 0, 0},
        {"TxtTotalPPN", Kind::Label, QStringLiteral("--"), 13920, 480, 0, 0},
        {"TxtTotalLABA", Kind::Label, QStringLiteral("--"), 13920, 720, 0, 0},
        {"TxtTotalDiskonITEM", Kind::Label, QStringLiteral("--"), 13920, 960, 0, 0},
        {"TxtTotalDiskonFAKTUR", Kind::Label, QStringLiteral("--"), 13920, 1200, 0, 0},
        {"TxtTotalBiayaRESEP", Kind::Label, QStringLiteral("--"), 13920, 1440, 0, 0},
        {"TxtTotalGrandTOTAL", Kind::Label, QStringLiteral("--"), 13920, 1680, 0, 0},
        {"FrameCetak", Kind::Frame, QString(), 0, 2640, 18135, 735},
        {"CmdCetakzzz", Kind::Button, QStringLiteral("Cetak (GLOBAL)"), 360, 120, 1935, 375, "FrameCetak"},
        {"CmdCetakHPP", Kind::Button, QStringLiteral("Cetak HPP"), 2520, 120, 1455, 375, "FrameCetak"},
        {"CmdCetakPPN", Kind::Button, QStringLiteral("Cetak PPN"), 4080, 120, 1455, 375, "FrameCetak"},
        {"CmdCetakLaba", Kind::Button, QStringLiteral("Cetak Laba"), 5640, 120, 1455, 375, "FrameCetak"},
        {"CmdCetakDiskonItem", Kind::Button, QStringLiteral("Cetak Diskon Item"), 7200, 120, 1815, 375, "FrameCetak"},
        {"CandyButton1", Kind::Button, QStringLiteral("Cetak Diskon Faktur"), 9120, 120, 1815, 375, "FrameCetak"},
        {"CmdCetakBiayaResep", Kind::Button, QStringLiteral("Cetak Biaya Resep"), 11040, 120, 1695, 375, "FrameCetak"},
    });
    TxtPelangganKode2 = ui().get<QLabel>("TxtPelangganKode2");
    TxtPelangganNama = ui().get<QLabel>("TxtPelangganNama");
    TxtPelangganAlamat = ui().get<QLabel>("TxtPelangganAlamat");
    TxtPelangganTelpon = ui().get<QLabel>("TxtPelangganTelpon");
    // The order here decides which label gets which amount: IsiLV1 writes t[i] into total[i], and
    // bacaCetak reads total[i] into c.total[i]. The list must hold exactly JumlahTotal names in
    // the order that totalDaftar uses.
    const char *const namaTotal[] = {"TxtTotalHPP",          "TxtTotalPPN",        "TxtTotalLABA",      "TxtTotalDiskonITEM",
                                     "TxtTotalDiskonFAKTUR", "TxtTotalBiayaRESEP", "TxtTotalGrandTOTAL"};
    for (int i = 0; i < LaporanJualPerPelanggan::JumlahTotal; ++i)
        total[i] = ui().get<QLabel>(namaTotal[i]);
    FrameCetak = ui().get<QGroupBox>("FrameCetak");
    tetapDiBawah(FrameCetak);

    const QColor biru(0, 0, 255), biruTua(0, 0, 192);
    for (const char *n : {"Label8", "Label6", "Label10", "Label12", "TxtPelangganKode2", "TxtPelangganNama",
                          "TxtPelangganAlamat", "TxtPelangganTelpon"})
        PolaJendela::warnaTeks(ui().widget(n), biru);
    for (const char *n : {"Label3", "Label5", "Label7", "Label9", "Label11", "Label13", "Label15"})
        PolaJendela::warnaTeks(ui().widget(n), biruTua);
    for (QLabel *l : total)
        PolaJendela::warnaTeks(l, biruTua);

    // Ties each button to the amount it prints. CandyButton1 is the invoice discount button, which
    // its name does not tell, and Semua asks for every amount at once.
    const std::pair<const char *, Jumlah> tombol[] = {
        {"CmdCetakzzz", Jumlah::Semua},           {"CmdCetakHPP", Jumlah::HPP},
        {"CmdCetakPPN", Jumlah::PPN},             {"CmdCetakLaba", Jumlah::Laba},
        {"CmdCetakDiskonItem", Jumlah::DiskonItem}, {"CandyButton1", Jumlah::DiskonFaktur},
        {"CmdCetakBiayaResep", Jumlah::BiayaResep}};
    for (const auto &[nama, jumlah] : tombol) {
        QPushButton *b = ui().get<QPushButton>(nama);
        // jumlah is captured by value because the table is local to the constructor, while a click
        // comes long after it has ended. Passing this as the context drops the connection when the
        // window is destroyed.
        connect(b, &QPushButton::clicked, this, [this, jumlah] { cetakJumlah(jumlah); });
    }
    CmdCetakzzz = ui().get<QPushButton>("CmdCetakzzz");
    CmdCetakHPP = ui().get<QPushButton>("CmdCetakHPP");
    CmdCetakPPN = ui().get<QPushButton>("CmdCetakPPN");
    CmdCetakLaba = ui().get<QPushButton>("CmdCetakLaba");
    CmdCetakDiskonItem = ui().get<QPushButton>("CmdCetakDiskonItem");
    CandyButton1 = ui().get<QPushButton>("CandyButton1");
    CmdCetakBiayaResep = ui().get<QPushButton>("CmdCetakBiayaResep");
}

void EeLaporanJualPerPelanggan::Header()
{
    // Converts the report module's column descriptions to the window's own JudulKolom, keeping
    // their order, on which the cells of each row depend.
    QList<JudulKolom> k;
    for (const LaporanJualPerPelanggan::JudulKolom &j : LaporanJualPerPelanggan::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanJualPerPelanggan::IsiLV1()
{
    // Comes before the read and outside its try block, so the card is refreshed for the current
    // code even if the sales then cannot be read.
    TampilkanDataPelangganTerpilih();
    LaporanJualPerPelanggan::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    TxtHeader->setText(LaporanJualPerPelanggan::judul(f.tunaiKredit));
    platform::ListRows baris;
    try {
        baris = LaporanJualPerPelanggan::isiDaftar(f);
    } catch (const db::DbError &e) {
        // A failed read leaves an empty list and seven blank labels, not the amounts of the
        // previous customer. The card and title set above stay as they are.
        tampilkan({});
        for (QLabel *l : total)
            l->clear();
        bacaGagal("sales per customer report fill", e);
        return;
    }
    // The totals are taken from the rows themselves, so they agree with the list. This must happen
    // before the next statement, which moves baris away and leaves nothing dependable to sum.
    const LaporanJualPerPelanggan::Total t = LaporanJualPerPelanggan::totalDaftar(baris);
    tampilkanBaris(std::move(baris));
    for (int i = 0; i < LaporanJualPerPelanggan::JumlahTotal; ++i)
        total[i]->setText(t[i]);
}

// Collects the print data from the widgets as they stand. The total labels still read "--" before
// the first successful fill and are empty after a failed one, and those texts are passed on
// unchanged. The toko field is left for the caller's lambda to set.
LaporanJualPerPelanggan::Cetak EeLaporanJualPerPelanggan::bacaCetak() const
{
    LaporanJualPerPelanggan::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.judul = TxtHeader->text();
    c.tunaiKredit = TxtTunaiKredit->currentText();
    c.pelangganKode = TxtPelangganKode->currentText();
    c.pelangganNama = TxtPelangganNama->text();
    c.alamat = TxtPelangganAlamat->text();
    c.telpon = TxtPelangganTelpon->text();
    for (int i = 0; i < LaporanJualPerPelanggan::JumlahTotal; ++i)
        c.total[i] = total[i]->text();
    return c;
}

void EeLaporanJualPerPelanggan::CetakLAPORAN()
{
    LaporanJualPerPelanggan::Cetak c = bacaCetak();
    // c lives on this method's stack and is captured by reference, so the layout must be made
    // before cetakDokumen returns.
    cetakDokumen(QStringLiteral("Laporan Penjualan Per-Pelanggan"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanJualPerPelanggan::susunCetak(c);
    });
}

// Takes the same snapshot as the plain printout but passes the chosen amount to the layout. A
// click on CmdCetakPPN, for instance, arrives as Jumlah::PPN; c still carries all seven totals,
// and susunCetakJumlah decides which to use.
void EeLaporanJualPerPelanggan::cetakJumlah(Jumlah jumlah)
{
    LaporanJualPerPelanggan::Cetak c = bacaCetak();
    cetakDokumen(QStringLiteral("Laporan Penjualan Per-Pelanggan"), [&c, jumlah](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanJualPerPelanggan::susunCetakJumlah(c, jumlah);
    });
}
