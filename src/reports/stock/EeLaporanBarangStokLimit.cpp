/*
 * Lists the items below their minimum stock and prints that list. The button and a picked filter
 * entry both ask for a delayed fill, which ends in IsiLV1; there the filter texts are read, so
 * text typed in the meantime still counts. CetakLAPORAN works on the rows and title the last fill
 * left in the window.
 */
#include "EeLaporanBarangStokLimit.h"

#include "LaporanBarang.h"
#include "LaporanStokLimit.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanBarangStokLimit::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG DI BAWAH STOK MIN");
    b.mundur = -1;
    b.warnaAwal = QColor(160, 190, 230);
    // Typing changes nothing until "Tampilkan"; a picked entry asks for the fill.
    b.saringan = {
        {.nama = "TxtKategori", .label = "LblKeluarMasuk", .judul = QStringLiteral("KATEGORI"), .kiri = 120,
         .atas = 1440, .lebar = 2055, .sumber = [] { return LaporanBarang::kategori(); }, .saatKetik = Reaksi::Tidak,
         .saatPilih = Reaksi::Tunda, .pilihKeKeluar = true},
        {.nama = "TxtSuplier", .label = "LblOperator", .judul = QStringLiteral("SUPLIER"), .kiri = 2280, .atas = 1440,
         .lebar = 2055, .sumber = [] { return LaporanBarang::suplier(); }, .saatKetik = Reaksi::Tidak,
         .saatPilih = Reaksi::Tunda, .pilihKeKeluar = true},
    };
    b.tundaMs = 1000;
    // No step is asked for when the window is activated, unlike the stock and expiry reports,
    // which request a delayed fill there.
    b.aktivasi = {};
    b.kemajuan = true;
    return b;
}

EeLaporanBarangStokLimit::EeLaporanBarangStokLimit() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarangStokLimit"));
    TxtKategori = saringan("TxtKategori");
    TxtSuplier = saringan("TxtSuplier");
    ui().add({"CmdShow", Kind::Button, QStringLiteral("Tampilkan"), 4440, 1440, 1090, 380});
    CmdShow = ui().get<QPushButton>("CmdShow");
    connect(CmdShow, &QPushButton::clicked, this, &EeLaporanBarangStokLimit::CmdShow_Click);
}

// Goes through the delayed fill and does not call IsiLV1 itself, so the button and a picked entry
// share one path.
void EeLaporanBarangStokLimit::CmdShow_Click()
{
    tundaIsi();
}

// Copies LaporanStokLimit's captions and widths into the heading type the base class expects.
void EeLaporanBarangStokLimit::Header()
{
    QList<JudulKolom> k;
    for (const LaporanStokLimit::JudulKolom &j : LaporanStokLimit::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanBarangStokLimit::IsiLV1()
{
    // Nothing in the window changes if the fill may not start.
    if (!mulaiIsi())
        return;
    const LaporanStokLimit::Filter f{TxtKategori->currentText(), TxtSuplier->currentText()};
    // Kept outside the try: after a db::DbError it is still empty, and the list is emptied instead
    // of keeping rows of an earlier filter.
    platform::ListRows baris;
    std::optional<db::DbError> gagal;
    try {
        baris = LaporanStokLimit::isiDaftar(f, pelaporKemajuan());
    } catch (const db::DbError &e) {
        gagal = e;
    }
    tampilkanBaris(std::move(baris));
    // Set after a failed read as well, so the title belongs to this report whatever the outcome.
    TxtHeader->setText(LaporanStokLimit::judul());
    TxtHeader->adjustSize();
    selesaiIsi();
    if (gagal)
        bacaGagal("minimum stock report fill", *gagal);
}

// Only the shop details are missing from c when cetakDokumen is called; the callback adds them and
// then composes the pages from the finished set.
void EeLaporanBarangStokLimit::CetakLAPORAN()
{
    LaporanStokLimit::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(QStringLiteral("Laporan Barang Stok Min"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanStokLimit::susunCetak(c);
    });
}
