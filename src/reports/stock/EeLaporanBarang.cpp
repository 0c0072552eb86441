/*
 * Shows the stock list with its two value totals and prints it in four layouts. bingkai()
 * describes the window to the base class, and the constructor adds the labels and buttons
 * particular to this report. IsiLV1 reads the rows through LaporanBarang and derives the totals
 * from them; the printouts then take the rows and title already in the window instead of querying
 * again, so a filter changed after the last fill does not show on paper until the list is filled
 * again.
 */
#include "EeLaporanBarang.h"

#include "LaporanBarang.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using platform::Kind;

// Static because its result is passed to the base constructor, before any member of this class
// exists. The .nama texts are the keys by which the constructor later looks up the two boxes.
JendelaLaporan::Bingkai EeLaporanBarang::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG");
    b.mundur = -1;
    b.saringan = {
        {.nama = "TxtKategori", .label = "LblKeluarMasuk", .judul = QStringLiteral("KATEGORI"), .kiri = 120,
         .atas = 1440, .lebar = 2055, .sumber = [] { return LaporanBarang::kategori(); }, .saatKetik = Reaksi::Tunda,
         .saatPilih = Reaksi::Tunda, .pilihKeKeluar = true},
        {.nama = "TxtSuplier", .label = "LblOperator", .judul = QStringLiteral("SUPLIER"), .kiri = 2280, .atas = 1440,
         .lebar = 2055, .sumber = [] { return LaporanBarang::suplier(); }, .saatKetik = Reaksi::Tunda,
         .saatPilih = Reaksi::Tunda, .pilihKeKeluar = true},
    };
    b.tundaMs = 2000;
    b.tundaDariMuat = true;
    b.aktivasi = {LangkahAktif::Tunda};
    b.kemajuan = true;
    b.teksCetak = QStringLiteral("Cetak Data barang");
    b.kiriCetak = 120;
    b.atasCetak = 2400;
    b.lebarCetak = 2055;
    return b;
}

EeLaporanBarang::EeLaporanBarang() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarang"));
    TxtKategori = saringan("TxtKategori");
    TxtSuplier = saringan("TxtSuplier");
    ui().build({
        {"TxtTotalNilaiBeli", Kind::Label, QString(), 4440, 1320, 0, 0},
        {"TxtTotalNilaiJual", Kind::Label, QString(), 4440, 1560, 0, 0},
        {"CmdCetakKatalog", Kind::Button, QStringLiteral("Cetak Katalog Harga"), 2280, 2400, 2055, 375},
        {"CmdCetakStok", Kind::Button, QStringLiteral("Cetak Kartu Stok"), 4440, 2400, 2055, 375},
        {"CmdCetakStok2", Kind::Button, QStringLiteral("Cetak Kartu Stok (2br)"), 6600, 2400, 2055, 375},
    });
    TxtTotalNilaiBeli = ui().get<QLabel>("TxtTotalNilaiBeli");
    TxtTotalNilaiJual = ui().get<QLabel>("TxtTotalNilaiJual");
    // A label paints its Window colour only with autoFillBackground on. The palette is copied and
    // just that role changed, leaving the text colour as it was.
    for (QLabel *l : {TxtTotalNilaiBeli, TxtTotalNilaiJual}) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(200, 226, 255));
        l->setPalette(p);
        l->hide(); // nothing to show before the first fill
    }
    CmdCetakKatalog = ui().get<QPushButton>("CmdCetakKatalog");
    CmdCetakStok = ui().get<QPushButton>("CmdCetakStok");
    CmdCetakStok2 = ui().get<QPushButton>("CmdCetakStok2");
    connect(CmdCetakKatalog, &QPushButton::clicked, this, &EeLaporanBarang::CmdCetakKatalog_Click);
    connect(CmdCetakStok, &QPushButton::clicked, this, &EeLaporanBarang::CetakLAPORANStok);
    connect(CmdCetakStok2, &QPushButton::clicked, this, &EeLaporanBarang::CetakLAPORANStok2);
    for (QPushButton *p : {CmdCetakKatalog, CmdCetakStok, CmdCetakStok2})
        tetapDiBawah(p);
}

// LaporanBarang has its own heading type, so each caption and width is copied into the base
// class's JudulKolom.
void EeLaporanBarang::Header()
{
    QList<JudulKolom> k;
    for (const LaporanBarang::JudulKolom &j : LaporanBarang::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanBarang::IsiLV1()
{
    // When mulaiIsi refuses, the method leaves before touching the list, totals or title. Once it
    // agrees, selesaiIsi has to follow, which is why a database error is caught below and not
    // allowed to leave early.
    if (!mulaiIsi())
        return;
    LaporanBarang::Filter f{TxtKategori->currentText(), TxtSuplier->currentText()};
    // Declared outside the try so that a failed read leaves it empty: the old rows are then
    // replaced by none, and no stale list stands beside the new filter texts.
    platform::ListRows baris;
    std::optional<db::DbError> gagal;
    try {
        baris = LaporanBarang::isiDaftar(f, pelaporKemajuan());
    } catch (const db::DbError &e) {
        gagal = e;
    }
    // The totals must be taken before the next line, which moves the rows away.
    const LaporanBarang::Total t = LaporanBarang::totalDaftar(baris);
    tampilkanBaris(std::move(baris));
    TxtTotalNilaiBeli->setText(t.beli);
    TxtTotalNilaiJual->setText(t.jual);
    // The opaque labels are sized to their text: an empty one shows no patch of colour.
    for (QLabel *l : {TxtTotalNilaiBeli, TxtTotalNilaiJual}) {
        l->adjustSize();
        l->setVisible(!l->text().isEmpty());
    }
    TxtHeader->setText(LaporanBarang::judul());
    TxtHeader->adjustSize();
    selesaiIsi();
    // The failure is reported last, after the window has been updated and selesaiIsi has run.
    if (gagal)
        bacaGagal("stock report fill", *gagal);
}

// Common path of the four printouts. jenis is a LaporanBarang::Jenis passed as int, since the
// header does not include LaporanBarang.h; callers must pass a value of that enum.
void EeLaporanBarang::cetak(int jenis, const QString &nama)
{
    LaporanBarang::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    const auto j = LaporanBarang::Jenis(jenis);
    // The shop details arrive only as the callback's argument, so c is completed there, just
    // before the layout is composed. The callback refers to the local c and must not be called
    // after this method returns.
    cetakDokumen(nama, [&c, j](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanBarang::susunCetak(c, j);
    });
}

void EeLaporanBarang::CetakLAPORAN()
{
    cetak(int(LaporanBarang::Jenis::Daftar), QStringLiteral("Laporan Data Barang"));
}

void EeLaporanBarang::CetakLAPORANStok()
{
    cetak(int(LaporanBarang::Jenis::Opname), QStringLiteral("Stok Opname"));
}

// Shares the document name "Stok Opname" with the other count sheet; only the layout differs.
void EeLaporanBarang::CetakLAPORANStok2()
{
    cetak(int(LaporanBarang::Jenis::Opname2), QStringLiteral("Stok Opname"));
}

void EeLaporanBarang::CmdCetakKatalog_Click()
{
    cetak(int(LaporanBarang::Jenis::Katalog), QStringLiteral("Katalog Harga"));
}
