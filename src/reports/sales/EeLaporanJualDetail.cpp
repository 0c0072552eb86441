/*
 * Sets up the sales detail report window, with the same four filters as EeLaporanJual but no total
 * boxes. bingkai hands the filter boxes and activation steps to the base, and the constructor
 * fetches the widgets by name and places the card labels itself. IsiLV1 passes the filter to
 * LaporanJualDetail and shows the rows; CetakLAPORAN collects the shown rows and texts for the
 * printed layout. The party texts are composed by LaporanJual::teksPihak, as in the sales report.
 */
#include "EeLaporanJualDetail.h"

#include "LaporanJual.h"
#include "LaporanJualDetail.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

// Called while the base is still to be built, so it must not touch the object. Unlike in
// EeLaporanJual, the sales and customer boxes do not set klikGanda here.
JendelaLaporan::Bingkai EeLaporanJualDetail::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN PENJUALAN");
    b.mundur = 0;
    using T = CariPihak::Tabel;
    b.saringan = {
        {.nama = "TxtTunaiKredit", .label = "LblTunaiKredit", .judul = QStringLiteral("TUNAI/KREDIT"), .kiri = 4800,
         .atas = 1440, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("TUNAI"), QStringLiteral("KREDIT")},
         .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6480, .atas = 1440,
         .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
        {.nama = "TxtSalesKode", .label = "Label3", .judul = QStringLiteral("SALES"), .kiri = 8160, .atas = 1440,
         .tabel = "MASTERSALES", .kolom = "Kode",
         .kartu = Kartu{T::Sales, "TxtSalesNama", "TxtSalesAlamat", "TxtSalesTelpon"}, .segarkanKartu = true},
        {.nama = "TxtPelangganKode", .label = "Label4", .judul = QStringLiteral("PELANGGAN"), .kiri = 9840,
         .atas = 1440, .tabel = "MASTERPELANGGAN", .kolom = "Kode",
         .kartu = Kartu{T::Pelanggan, "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"},
         .segarkanKartu = true},
    };
    // Each activation rebuilds the three lists (their texts back to "SEMUA") and fills the list;
    // the dates and the terms filter keep their values.
    b.aktivasi = {LangkahAktif::Saringan, LangkahAktif::Isi};
    return b;
}

EeLaporanJualDetail::EeLaporanJualDetail() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanJualDetail"));
    // The strings must equal the names given in bingkai, from which the base has built these
    // widgets.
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
    // The cards stand above their boxes: telephone, address, name from the top down.
    const std::pair<int, QLabel *> kartu[] = {{8160, TxtSalesTelpon}, {8160, TxtSalesAlamat}, {8160, TxtSalesNama},
                                              {9840, TxtPelangganTelpon}, {9840, TxtPelangganAlamat},
                                              {9840, TxtPelangganNama}};
    int i = 0;
    for (const auto &[kiri, l] : kartu) {
        // The remainder restarts the stack for the second party: the tops are 480, 720 and 960 for
        // sales, then 480 again for the customer. The lowest label ends at 1155, above the boxes
        // at 1440. The left edges repeat those of the two boxes in bingkai, so they have to move
        // together.
        l->setGeometry(platform::twipsRect(kiri, 480 + 240 * (i++ % 3), 1530, 195));
        l->show();
    }
}

void EeLaporanJualDetail::Header()
{
    // Copies the headings from the column type of LaporanJualDetail into the one the base window
    // takes.
    QList<JudulKolom> k;
    for (const LaporanJualDetail::JudulKolom &j : LaporanJualDetail::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanJualDetail::IsiLV1()
{
    LaporanJualDetail::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.tunaiKredit = TxtTunaiKredit->currentText();
    f.operatorNama = TxtOperator->currentText();
    f.salesKode = TxtSalesKode->currentText();
    f.pelangganKode = TxtPelangganKode->currentText();
    // Set before the read, so the title fits the chosen terms whether the fill succeeds or fails.
    TxtHeader->setText(LaporanJualDetail::judul(f.tunaiKredit));
    try {
        tampilkanBaris(LaporanJualDetail::isiDaftar(f));
    } catch (const db::DbError &e) {
        // Empties the list, so that rows of an earlier filter do not remain under the new title.
        tampilkan({});
        bacaGagal("sales detail report fill", e);
    }
}

void EeLaporanJualDetail::CetakLAPORAN()
{
    LaporanJualDetail::Cetak c;
    // The rows are taken from the list as shown and not queried again, so they reflect the last
    // fill, while the filter texts below are read at the moment of printing.
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.operatorTeks = TxtOperator->currentText();
    c.sales = LaporanJual::teksPihak(TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(),
                                     TxtSalesTelpon->text());
    c.pelanggan = LaporanJual::teksPihak(TxtPelangganKode->currentText(), TxtPelangganNama->text(),
                                         TxtPelangganAlamat->text(), TxtPelangganTelpon->text());
    c.judul = TxtHeader->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    // c lacks the shop's header lines until this callback receives them, so the layout is made
    // inside it. It holds c by reference and must therefore run before cetakDokumen returns.
    cetakDokumen(QStringLiteral("Laporan Penjualan Detail"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanJualDetail::susunCetak(c);
    });
}
