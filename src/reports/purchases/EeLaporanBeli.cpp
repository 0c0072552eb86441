/*
 * Fits the purchase report into the common report window. bingkai describes the frame and its two
 * filters to the base class, and the constructor adds the grand total beside them. IsiLV1 turns
 * dates and filters into a LaporanBeli query and shows its rows, total and title; CetakLAPORAN
 * then prints what stands in the window, without a query of its own.
 */
#include "EeLaporanBeli.h"

#include "LaporanBeli.h"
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

// Static because its result is the base constructor's argument, needed before any member of this
// class exists.
JendelaLaporan::Bingkai EeLaporanBeli::bingkai()
{
    Bingkai b;
    // The design title; the first fill sets the title of the terms.
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .lebar = 2055,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6960, .atas = 1440,
         .lebar = 2055, .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
    };
    b.aktivasi = {LangkahAktif::Isi};
    return b;
}

EeLaporanBeli::EeLaporanBeli() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBeli"));
    // The names must match those given in bingkai, from which the base class has made the boxes by
    // now.
    TxtTunaiKredit = saringan("TxtTunaiKredit");
    TxtOperator = saringan("TxtOperator");
    ui().add({"Label5", Kind::Label, QStringLiteral("TOTAL GRANDTOTAL"), 9570, 600, 1815, 300});
    ui().add({"TxtTotalGrandTotal", Kind::Label, QStringLiteral("GRANDTOTAL"), 11445, 600, 2775, 375});
    Label5 = ui().get<QLabel>("Label5");
    TxtTotalGrandTotal = ui().get<QLabel>("TxtTotalGrandTotal");
    Label5->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13, true));
    for (QLabel *l : {Label5, TxtTotalGrandTotal}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PolaJendela::warnaTeks(l, QColor(0, 0, 255));
    }
}

void EeLaporanBeli::Header()
{
    QList<JudulKolom> k;
    for (const LaporanBeli::JudulKolom &j : LaporanBeli::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
    // A purchase number the column cannot hold keeps its distinguishing end in view.
    LV1->setColumnElide(LaporanBeli::KolFaktur, Qt::ElideLeft);
}

void EeLaporanBeli::IsiLV1()
{
    LaporanBeli::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.operatorNama = TxtOperator->currentText();
    LaporanBeli::HasilDaftar h;
    try {
        h = LaporanBeli::isiDaftar(f);
    } catch (const db::DbError &e) {
        // After a failed read the list and the total are emptied, so figures of an earlier fill
        // cannot stand under the new filter. The title is still set, as it depends on the terms
        // alone.
        tampilkan({});
        TxtTotalGrandTotal->clear();
        TxtHeader->setText(LaporanBeli::judul(f.tunaiKredit));
        bacaGagal("purchase report fill", e);
        return;
    }
    // Only the rows are moved out of `h`; its total is still read on the next line.
    tampilkanBaris(std::move(h.baris));
    TxtTotalGrandTotal->setText(h.total);
    TxtHeader->setText(LaporanBeli::judul(f.tunaiKredit));
}

void EeLaporanBeli::CetakLAPORAN()
{
    LaporanBeli::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.operatorTeks = TxtOperator->currentText();
    c.judul = TxtHeader->text();
    c.total = TxtTotalGrandTotal->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // The shop's header is known only inside the callback, so the layout is made there. It refers
    // to the local `c` and must therefore run before cetakDokumen returns.
    cetakDokumen(QStringLiteral("Laporan Pembelian"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanBeli::susunCetak(c);
    });
}
