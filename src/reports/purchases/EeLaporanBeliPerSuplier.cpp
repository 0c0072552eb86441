/*
 * Fits the purchases of one supplier into the common report window, with a card of the supplier's
 * details beside the filters. bingkai names the filters and the card's labels, and the constructor
 * then creates those labels. Each fill refreshes the card first, then reads the rows through
 * LaporanBeliPerSuplier and works out the total from them. Printing takes its texts from the
 * window, so the paper carries the same rows, card and total as the screen.
 */
#include "EeLaporanBeliPerSuplier.h"

#include "LaporanBeliPerSuplier.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

// Static because the base constructor takes its result before this object's own members exist. The
// card refers to its four labels by name, and they are built only after the base constructor has
// finished, so they can be looked up only later. Renaming one means changing it both here and in
// the constructor.
JendelaLaporan::Bingkai EeLaporanBeliPerSuplier::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 30;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .lebar = 2055,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtSuplierKode", .label = "LblOperator", .judul = QStringLiteral("KODE SUPLIER"), .kiri = 6960,
         .atas = 1440, .lebar = 2055, .tabel = "MASTERSUPLIER", .kolom = "Kode", .teksAwal = QString(),
         .pilihKeKeluar = true,
         .kartu = Kartu{CariPihak::Tabel::Suplier, "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon",
                        "TxtSuplierKode2"}},
    };
    b.aktivasi = {LangkahAktif::Isi};
    b.saatTanggal = Reaksi::Isi;
    b.kiriCetak = 4800;
    return b;
}

EeLaporanBeliPerSuplier::EeLaporanBeliPerSuplier() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBeliPerSuplier"));
    TxtTunaiKredit = saringan("TxtTunaiKredit");
    TxtSuplierKode = saringan("TxtSuplierKode");
    // The values start as "--", which stands until the card or the total is first written.
    // TxtSuplierKode2 is the card's own code label, apart from the filter box TxtSuplierKode.
    ui().build({
        {"Label4", Kind::Label, QStringLiteral("Kode Suplier"), 10200, 120, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("Nama Suplier"), 10200, 480, 0, 0},
        {"Label3", Kind::Label, QStringLiteral("Alamat Suplier"), 10000, 840, 0, 0},
        {"Label8", Kind::Label, QStringLiteral("Telpon Suplier"), 10000, 1200, 0, 0},
        {"Label7", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 9600, 1560, 0, 0},
        {"TxtSuplierKode2", Kind::Label, QStringLiteral("--"), 11565, 120, 0, 0},
        {"TxtSuplierNama", Kind::Label, QStringLiteral("--"), 11565, 480, 0, 0},
        {"TxtSuplierAlamat", Kind::Label, QStringLiteral("--"), 11565, 840, 0, 0},
        {"TxtSuplierTelpon", Kind::Label, QStringLiteral("--"), 11565, 1200, 0, 0},
        {"TxtTotalGrandTotal", Kind::Label, QStringLiteral("--"), 11565, 1560, 0, 0},
    });
    TxtSuplierKode2 = ui().get<QLabel>("TxtSuplierKode2");
    TxtSuplierNama = ui().get<QLabel>("TxtSuplierNama");
    TxtSuplierAlamat = ui().get<QLabel>("TxtSuplierAlamat");
    TxtSuplierTelpon = ui().get<QLabel>("TxtSuplierTelpon");
    TxtTotalGrandTotal = ui().get<QLabel>("TxtTotalGrandTotal");
    const QColor biru(0, 0, 255);
    for (const char *n : {"Label4", "Label6", "Label3", "Label8", "Label7"})
        PolaJendela::warnaTeks(ui().widget(n), biru);
    for (QLabel *l : {TxtSuplierKode2, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon, TxtTotalGrandTotal}) {
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));
        PolaJendela::warnaTeks(l, biru);
    }
}

void EeLaporanBeliPerSuplier::Header()
{
    QList<JudulKolom> k;
    for (const LaporanBeliPerSuplier::JudulKolom &j : LaporanBeliPerSuplier::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

// The card and the title are set before the read, so they follow the chosen code and terms even
// when the read fails.
void EeLaporanBeliPerSuplier::IsiLV1()
{
    TampilkanDataSuplierTerpilih();
    LaporanBeliPerSuplier::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.suplierKode = TxtSuplierKode->currentText();
    TxtHeader->setText(LaporanBeliPerSuplier::judul(f.tunaiKredit));
    QList<QStringList> baris;
    try {
        baris = LaporanBeliPerSuplier::isi(f);
    } catch (const db::DbError &e) {
        // The total is cleared and not set to zero: a zero would pass for a period without
        // purchases.
        tampilkan({});
        TxtTotalGrandTotal->clear();
        bacaGagal("purchases per supplier report fill", e);
        return;
    }
    // The rows are passed on without a move because the total is worked out from the same list
    // afterwards.
    tampilkan(baris);
    TxtTotalGrandTotal->setText(LaporanBeliPerSuplier::total(baris));
}

void EeLaporanBeliPerSuplier::CetakLAPORAN()
{
    LaporanBeliPerSuplier::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    // The code comes from the filter box, while name, address and telephone come from the card's
    // labels.
    c.suplierKode = TxtSuplierKode->currentText();
    c.nama = TxtSuplierNama->text();
    c.alamat = TxtSuplierAlamat->text();
    c.telpon = TxtSuplierTelpon->text();
    c.total = TxtTotalGrandTotal->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The callback adds the shop's header and lays out the page. It holds `c` by reference, so it
    // must not be kept beyond this call.
    cetakDokumen(QStringLiteral("Laporan Pembelian Per Suplier"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanBeliPerSuplier::susunCetak(c);
    });
}
