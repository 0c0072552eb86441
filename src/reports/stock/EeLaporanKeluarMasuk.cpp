/*
 * Shows stock movements of a period, filtered by direction, operator and item code, with totals in
 * and out and the details of the chosen item. IsiLV1 first refreshes the item labels, then reads
 * the rows, and finally lets the chosen direction decide the title and which print button is
 * visible. The three buttons all lead to cetak, which collects its data from the window's own
 * fields and the listed rows, so a fill has to come before a useful printout.
 */
#include "EeLaporanKeluarMasuk.h"

#include "LaporanKeluarMasuk.h"
#include "common/Catatan.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanKeluarMasuk::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG KELUAR-MASUK");
    b.mundur = 0;
    // The three filters get their entries in three ways: a fixed list, a table and column (Nama of
    // MASTERUSER), and a function that returns the item codes. The direction texts matter beyond
    // the box, since the chosen one is passed to both isiDaftar and judul.
    b.saringan = {
        {.nama = "TxtKeluarMasuk", .label = "LblKeluarMasuk", .judul = QStringLiteral("KELUAR/MASUK"), .kiri = 4800,
         .atas = 1440, .lebar = 1695, .daftar = {QStringLiteral("SEMUA"), QStringLiteral("MASUK"), QStringLiteral("KELUAR")},
         .pilihKeKeluar = true},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6600, .atas = 1440,
         .tabel = "MASTERUSER", .kolom = "Nama", .pilihKeKeluar = true},
        {.nama = "TxtBarangKode", .label = "LblBarangKode", .judul = QStringLiteral("KODE BARANG"), .kiri = 8280,
         .atas = 1440, .lebar = 1815, .sumber = [] { return LaporanKeluarMasuk::kodeBarang(); }, .pilihKeKeluar = true},
    };
    b.salinanTampak = true;
    b.teksCetak = QStringLiteral("Cetak");
    b.lebarCetak = 2055;
    return b;
}

// The filter boxes already exist when this body runs, because the base constructor got them from
// bingkai(); here they are only looked up by name. The labels and two extra print buttons are
// created by build() and must be fetched after it.
EeLaporanKeluarMasuk::EeLaporanKeluarMasuk() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanKeluarMasuk"));
    TxtKeluarMasuk = saringan("TxtKeluarMasuk");
    TxtOperator = saringan("TxtOperator");
    TxtBarangKode = saringan("TxtBarangKode");
    const QColor biru(0, 0, 255);
    ui().build({
        {"TxtBarangKode2", Kind::Label, QStringLiteral("--"), 10215, 840, 3000, 240},
        {"TxtBarangNama", Kind::Label, QStringLiteral("--"), 10215, 1200, 3000, 240},
        {"TxtBarangKategori", Kind::Label, QStringLiteral("--"), 10215, 1560, 3000, 240},
        {"Label4", Kind::Label, QStringLiteral("TOTAL MASUK"), 13440, 720, 0, 0},
        {"TxtMasuk", Kind::Label, QString(), 13440, 960, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("TOTAL KELUAR"), 13440, 1320, 0, 0},
        {"TxtKeluar", Kind::Label, QString(), 13440, 1560, 0, 0},
        {"CmdCetakMasuk", Kind::Button, QStringLiteral("Cetak Stok Masuk"), 4800, 2400, 2055, 375},
        {"CmdCetakKeluar", Kind::Button, QStringLiteral("Cetak Stok Keluar"), 4800, 2880, 2055, 375},
    });
    for (const char *n : {"TxtBarangKode2", "TxtBarangNama", "TxtBarangKategori", "Label4", "TxtMasuk", "Label5", "TxtKeluar"}) {
        QWidget *w = ui().widget(n);
        // Wrapping n in QByteArray compares the characters; a plain == between two const char
        // pointers would compare addresses. Only the two total figures become bold, their captions
        // do not.
        const bool tebal = QByteArray(n) == "TxtMasuk" || QByteArray(n) == "TxtKeluar";
        w->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, tebal));
        PolaJendela::warnaTeks(w, biru);
    }
    TxtBarangKode2 = ui().get<QLabel>("TxtBarangKode2");
    TxtBarangNama = ui().get<QLabel>("TxtBarangNama");
    TxtBarangKategori = ui().get<QLabel>("TxtBarangKategori");
    TxtMasuk = ui().get<QLabel>("TxtMasuk");
    TxtKeluar = ui().get<QLabel>("TxtKeluar");
    CmdCetakMasuk = ui().get<QPushButton>("CmdCetakMasuk");
    CmdCetakKeluar = ui().get<QPushButton>("CmdCetakKeluar");
    connect(CmdCetakMasuk, &QPushButton::clicked, this, &EeLaporanKeluarMasuk::CmdCetakMasuk_Click);
    connect(CmdCetakKeluar, &QPushButton::clicked, this, &EeLaporanKeluarMasuk::CmdCetakKeluar_Click);
    tetapDiBawah(CmdCetakMasuk);
    tetapDiBawah(CmdCetakKeluar);
    // The three print buttons share one place at the bottom (the resize), where the direction
    // shows one of them.
}

// Captions and widths come from LaporanKeluarMasuk and are copied into the base class's heading
// type, in the same order as the cells of its rows.
void EeLaporanKeluarMasuk::Header()
{
    QList<JudulKolom> k;
    for (const LaporanKeluarMasuk::JudulKolom &j : LaporanKeluarMasuk::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

// Fills the three item labels from the code in the box. b has no value after a failed read, and
// the labels are then cleared, so details of a previously chosen item never stay beside another
// code.
void EeLaporanKeluarMasuk::TampilkanDataPelangganTerpilih()
{
    std::optional<LaporanKeluarMasuk::Barang> b;
    try {
        b = LaporanKeluarMasuk::barang(TxtBarangKode->currentText());
    } catch (const db::DbError &e) {
        // The labels stay empty; the fill that follows tells the operator of the failed read.
        Catatan::gagal("movement report item", e);
    }
    TxtBarangKode2->setText(b ? b->kode : QString());
    TxtBarangNama->setText(b ? b->nama : QString());
    TxtBarangKategori->setText(b ? b->kategori : QString());
}

// Runs the whole fill in one call, without the mulaiIsi and selesaiIsi pair or the progress
// reporter used by the stock, expiry and minimum-stock reports.
void EeLaporanKeluarMasuk::IsiLV1()
{
    TampilkanDataPelangganTerpilih();
    // The inputs are copied once. f.arah serves both the query and the title further down, so the
    // heading always names the direction the rows were read for.
    LaporanKeluarMasuk::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.arah = TxtKeluarMasuk->currentText();
    f.operatorNama = TxtOperator->currentText();
    f.kode = TxtBarangKode->currentText();
    // A failed read leaves this empty. The list and totals are then refreshed from no rows, and
    // the error is told at the very end.
    platform::ListRows baris;
    std::optional<db::DbError> gagal;
    try {
        baris = LaporanKeluarMasuk::isiDaftar(f);
    } catch (const db::DbError &e) {
        gagal = e;
    }
    // Both totals are derived from the rows just read, so this must happen before they are moved
    // into the list.
    const LaporanKeluarMasuk::Total t = LaporanKeluarMasuk::totalDaftar(baris);
    tampilkanBaris(std::move(baris));
    TxtMasuk->setText(t.masuk);
    TxtKeluar->setText(t.keluar);
    const LaporanKeluarMasuk::Judul j = LaporanKeluarMasuk::judul(f.arah);
    TxtHeader->setText(j.teks);
    TxtHeader->adjustSize();
    using T = LaporanKeluarMasuk::Tombol;
    // Tetap leaves the buttons as the previous fill set them. For the other values, one button is
    // shown and two are hidden: with Masuk, CmdCetakMasuk appears while CmdCetak and
    // CmdCetakKeluar disappear. The three share one place, so showing two at once would stack
    // them.
    if (j.tombol != T::Tetap) {
        CmdCetak->setVisible(j.tombol == T::Semua);
        CmdCetakMasuk->setVisible(j.tombol == T::Masuk);
        CmdCetakKeluar->setVisible(j.tombol == T::Keluar);
    }
    if (gagal)
        bacaGagal("movement report fill", *gagal);
}

// Collects what the printout needs from the window, with the rows and totals as last filled. jenis
// is a LaporanKeluarMasuk::Jenis carried as int, because the header is kept to plain types here;
// it selects both the document name and the layout.
void EeLaporanKeluarMasuk::cetak(int jenis)
{
    LaporanKeluarMasuk::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.kode = TxtBarangKode->currentText();
    c.nama = TxtBarangNama->text();
    c.kategori = TxtBarangKategori->text();
    c.operatorTeks = TxtOperator->currentText();
    c.masuk = TxtMasuk->text();
    c.keluar = TxtKeluar->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    const auto j = LaporanKeluarMasuk::Jenis(jenis);
    // Anything that is neither Semua nor Masuk gets the name for outgoing goods, so a new Jenis
    // value would need its own branch here.
    const QString nama = j == LaporanKeluarMasuk::Jenis::Semua  ? QStringLiteral("Laporan Barang Keluar-Masuk")
                         : j == LaporanKeluarMasuk::Jenis::Masuk ? QStringLiteral("Laporan Barang Masuk")
                                                                 : QStringLiteral("Laporan Barang Keluar");
    // j is copied but c is taken by reference: the callback writes the shop details into the local
    // c before the layout reads it, and so depends on running while this method is still active.
    cetakDokumen(nama, [&c, j](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanKeluarMasuk::susunCetak(c, j);
    });
}

void EeLaporanKeluarMasuk::CetakLAPORAN()
{
    cetak(int(LaporanKeluarMasuk::Jenis::Semua));
}

// Prints the layout for incoming goods from the listed rows. It does not filter or refill the list
// itself; IsiLV1 shows this button when the title's direction is Masuk.
void EeLaporanKeluarMasuk::CmdCetakMasuk_Click()
{
    cetak(int(LaporanKeluarMasuk::Jenis::Masuk));
}

void EeLaporanKeluarMasuk::CmdCetakKeluar_Click()
{
    cetak(int(LaporanKeluarMasuk::Jenis::Keluar));
}
