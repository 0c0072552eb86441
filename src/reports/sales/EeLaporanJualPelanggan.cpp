/*
 * Turns the period dates and two filter boxes into a list of sales with two totals, then prints
 * from what the window holds. The base receives the frame from bingkai() and calls back into the
 * overrides. IsiLV1 gathers the filter, has LaporanJualPelanggan read the rows and totals, and
 * puts them on screen. CetakLAPORAN runs no query of its own: it collects the list, the title and
 * the total labels, so it depends on an earlier fill.
 */
#include "EeLaporanJualPelanggan.h"

#include "LaporanJualPelanggan.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

// Static because the constructor hands the result to the base before this object's own members
// exist.
JendelaLaporan::Bingkai EeLaporanJualPelanggan::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    b.warnaAwal = QColor(160, 190, 230);
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .lebar = 2055,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtPelangganKode", .label = "LblOperator", .judul = QStringLiteral("PELANGGAN"), .kiri = 6960,
         .atas = 1440, .lebar = 2055, .tabel = "MASTERPELANGGAN", .kolom = "Kode", .pilihKeKeluar = true},
    };
    // The customer list is read at load only; activation fills.
    b.aktivasi = {LangkahAktif::Isi};
    return b;
}

// The names given to saringan() must match the .nama entries in bingkai(), as the boxes are found
// by that text.
EeLaporanJualPelanggan::EeLaporanJualPelanggan() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJualPelanggan"));
    TxtTunaiKredit = saringan("TxtTunaiKredit");
    TxtPelangganKode = saringan("TxtPelangganKode");
    const QColor biru(0, 0, 255);
    // The two value labels have different widths but share a right edge: 11445 + 2100 and 11655 +
    // 1890 both give 13545, so the right-aligned amounts line up.
    ui().build({
        {"Label5", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 9570, 600, 0, 0},
        {"TxtTotalGrandTotal", Kind::Label, QStringLiteral("GRANDTOTAL"), 11445, 600, 2100, 360},
        {"Label6", Kind::Label, QStringLiteral("TOTAL LABA"), 9600, 1080, 0, 0},
        {"TxtTotalLaba", Kind::Label, QStringLiteral("TOTAL LABA"), 11655, 1080, 1890, 360},
    });
    TxtTotalGrandTotal = ui().get<QLabel>("TxtTotalGrandTotal");
    TxtTotalLaba = ui().get<QLabel>("TxtTotalLaba");
    for (const char *n : {"Label5", "Label6"}) {
        ui().get<QLabel>(n)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PolaJendela::warnaTeks(ui().widget(n), biru);
    }
    for (QLabel *l : {TxtTotalGrandTotal, TxtTotalLaba}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13, true));
        PolaJendela::warnaTeks(l, biru);
    }
}

void EeLaporanJualPelanggan::Header()
{
    // The report module has its own JudulKolom type, so each title and width is copied into the
    // window's type of the same name.
    QList<JudulKolom> k;
    for (const LaporanJualPelanggan::JudulKolom &j : LaporanJualPelanggan::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
    // A sale number the column cannot hold keeps its day's counter and time in view.
    LV1->setColumnElide(LaporanJualPelanggan::KolFaktur, Qt::ElideLeft);
}

void EeLaporanJualPelanggan::IsiLV1()
{
    LaporanJualPelanggan::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    // Set before the read, so the title follows the chosen terms even when the read fails.
    TxtHeader->setText(LaporanJualPelanggan::judul(f.tunaiKredit));
    LaporanJualPelanggan::HasilDaftar h;
    try {
        h = LaporanJualPelanggan::isiDaftar(f);
    } catch (const db::DbError &e) {
        // Rows and totals are emptied before the failure is reported, so figures of an earlier
        // filter never stand under the new title.
        tampilkan({});
        TxtTotalGrandTotal->clear();
        TxtTotalLaba->clear();
        bacaGagal("per-customer sales report fill", e);
        return;
    }
    // The rows are moved out of h here; only h.total is used afterwards, with the grand total at
    // index 0 and the profit at 1.
    tampilkanBaris(std::move(h.baris));
    TxtTotalGrandTotal->setText(h.total[0]);
    TxtTotalLaba->setText(h.total[1]);
}

void EeLaporanJualPelanggan::CetakLAPORAN()
{
    LaporanJualPelanggan::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.pelangganTeks = TxtPelangganKode->currentText();
    c.judul = TxtHeader->text();
    c.total = {TxtTotalGrandTotal->text(), TxtTotalLaba->text()};
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The lambda holds c by reference, so it must run before this method returns. It adds the shop
    // heading, the one part not read from the window here.
    cetakDokumen(QStringLiteral("Laporan Penjualan Per Pelanggan"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanJualPelanggan::susunCetak(c);
    });
}
