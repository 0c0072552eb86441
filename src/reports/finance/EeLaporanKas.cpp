/*
 * Lists the cash rows of a period with money in, money out and the balance, and prints them in one
 * of three variants. IsiLV1 reads the rows by the dates, direction and operator, then sets the
 * totals, the title and the visible print button. Printing starts from what the window holds at
 * that moment: cetak collects the title, dates, totals and rows already there, so a fill has to
 * come first. The three print handlers differ only in the variant they pass on.
 */
#include "EeLaporanKas.h"

#include "cash/BukuKas.h"
#include "cash/CetakKas.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/StripedList.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanKas::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("CASH FLOW");
    b.mundur = 30;
    b.salinMs = 300;
    // The direction texts are fixed here and go unchanged to BukuKas, as filter and as the key for
    // the title, so they must stay the words it knows. The operator box starts with SEMUA alone
    // and names the table and column for its other entries.
    b.saringan = {
        {.nama = "TxtPemasukanPengeluaran", .label = "LblTunaiKredit", .judul = QStringLiteral("ARAH"), .kiri = 4800,
         .atas = 840, .lebar = 2055,
         .daftar = {QStringLiteral("SEMUA"), QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")}},
        {.nama = "TxtOperator", .label = "LblOperator", .judul = QStringLiteral("OPERATOR"), .kiri = 6960, .atas = 840,
         .lebar = 2055, .daftar = {QStringLiteral("SEMUA")}, .tabel = "MASTERUSER", .kolom = "Nama",
         .isiSaatMuat = false},
    };
    // Each activation lists the current direction for every operator: the operator list is read
    // again (its text back to "SEMUA") and the list filled.
    b.aktivasi = {LangkahAktif::Saringan, LangkahAktif::Isi};
    // In twips: the period group set in the constructor ends at 120 + 1095 = 1215, so a list
    // starting at 1320 clears it by 105.
    b.atasDaftar = 1320;
    b.kurangTinggi = 2500;
    // The two extra print buttons built in the constructor repeat this left edge and the width
    // below, because they take turns with CmdCetak in the same spot.
    b.kiriCetak = 2760;
    b.lebarCetak = 1815;
    b.tanyaCetak = CetakKas::tanyaCetak();
    return b;
}

EeLaporanKas::EeLaporanKas() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanKas"));
    TxtPemasukanPengeluaran = saringan("TxtPemasukanPengeluaran");
    TxtOperator = saringan("TxtOperator");
    // The period group at the top, the title beside it.
    Frame1->setGeometry(platform::twipsRect(120, 120, 4575, 1095));
    ui().widget("Label1")->move(platform::px(120), platform::px(120));
    ui().widget("Label2")->move(platform::px(120), platform::px(600));
    // Each date picker shares its top left corner with the text box of the same day, which is 480
    // twips narrower (2655 against 2175). Moving one means moving the other.
    TxtTanggal1->setGeometry(platform::twipsRect(1800, 120, 2655, 375));
    TxtTanggal2->setGeometry(platform::twipsRect(1800, 600, 2655, 375));
    TxtTgl1->setGeometry(platform::twipsRect(1800, 120, 2175, 375));
    TxtTgl2->setGeometry(platform::twipsRect(1800, 600, 2175, 375));
    TxtHeader->move(platform::px(5280), platform::px(120));

    // The three total labels carry a placeholder text only until the first IsiLV1, which either
    // writes or clears them.
    ui().build({
        {"Label6", Kind::Label, QStringLiteral("PEMASUKAN KAS"), 9480, 360, 0, 0},
        {"TxtPemasukan", Kind::Label, QStringLiteral("TOTAL LABA"), 11595, 360, 1995, 240},
        {"Label3", Kind::Label, QStringLiteral("PENGELUARAN KAS"), 9480, 600, 0, 0},
        {"TxtPengeluaran", Kind::Label, QStringLiteral("TOTAL LABA"), 11595, 600, 1995, 240},
        {"Label10", Kind::Label, QStringLiteral("-"), 13875, 600, 0, 0},
        {"Line1", Kind::Line, QString(), 9480, 840, 4200, 15},
        {"Label8", Kind::Label, QStringLiteral("SALDO (SELISIH)"), 9480, 960, 0, 0},
        {"TxtSaldo", Kind::Label, QStringLiteral("TOTAL LABA"), 11595, 960, 1995, 240},
        {"CmdCetakPemasukan", Kind::Button, QStringLiteral("Cetak Pemasukan"), 2760, 1920, 1815, 375},
        {"CmdCetakPengeluaran", Kind::Button, QStringLiteral("Cetak Pengeluaran"), 2760, 1920, 1815, 375},
    });
    TxtPemasukan = ui().get<QLabel>("TxtPemasukan");
    TxtPengeluaran = ui().get<QLabel>("TxtPengeluaran");
    TxtSaldo = ui().get<QLabel>("TxtSaldo");
    for (QLabel *l : {TxtPemasukan, TxtPengeluaran, TxtSaldo}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8, true));
    }
    CmdCetakPemasukan = ui().get<QPushButton>("CmdCetakPemasukan");
    CmdCetakPengeluaran = ui().get<QPushButton>("CmdCetakPengeluaran");
    connect(CmdCetakPemasukan, &QPushButton::clicked, this, &EeLaporanKas::CmdCetakPemasukan_Click);
    connect(CmdCetakPengeluaran, &QPushButton::clicked, this, &EeLaporanKas::CmdCetakPengeluaran_Click);
    tetapDiBawah(CmdCetakPemasukan);
    tetapDiBawah(CmdCetakPengeluaran);
}

void EeLaporanKas::Header()
{
    // IsiLV1 hands the rows of BukuKas::isiKasDaftar to the list unchanged, so these nine columns
    // must keep the order of the cells in those rows.
    aturKolom({{QStringLiteral("NO"), 800},
               {QStringLiteral("FAKTUR"), 2300},
               {QStringLiteral("TANGGAL"), 1300},
               {QStringLiteral("JENIS"), 1800},
               {QStringLiteral("KATEGORI"), 2000},
               {QStringLiteral("PEMASUKAN"), 1800},
               {QStringLiteral("PENGELUARAN"), 1800},
               {QStringLiteral("KETERANGAN"), 3500},
               {QStringLiteral("OPERATOR"), 1500}});
}

void EeLaporanKas::IsiLV1()
{
    // The members are filled by position: first day, last day, direction, operator. The compiler
    // would not notice two dates or two texts swapped.
    BukuKas::SaringanKas s{TxtTanggal1->date(), TxtTanggal2->date(), TxtPemasukanPengeluaran->currentText(),
                           TxtOperator->currentText()};
    s.tanpaArahKeluar = false;
    platform::ListRows baris;
    // A failed read does not leave the method, since the title and buttons below are still set;
    // the flag skips only the rows and totals.
    bool gagal = false;
    try {
        baris = BukuKas::isiKasDaftar(s);
    } catch (const db::DbError &e) {
        gagal = true;
        // Rows and totals are emptied together before the error is reported, so figures of an
        // earlier fill never stand under the new title.
        tampilkan({});
        for (QLabel *l : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
            l->clear();
        bacaGagal("cash report fill", e);
    }
    if (!gagal) {
        // The totals and the empty check are taken first because the rows are moved into the list
        // afterwards, and a moved-from list can no longer be relied on for its contents.
        const BukuKas::Total t = BukuKas::hitungTotalDaftar(baris, baris.size());
        const bool kosong = baris.isEmpty();
        tampilkanBaris(std::move(baris));
        // A period without rows shows blank totals rather than zeros.
        if (kosong) {
            for (QLabel *l : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
                l->clear();
        } else {
            TxtPemasukan->setText(BukuKas::tampilTotal(t.masuk));
            TxtPengeluaran->setText(BukuKas::tampilTotal(t.keluar));
            TxtSaldo->setText(BukuKas::tampilTotal(t.saldo()));
        }
    }
    const BukuKas::Judul j = BukuKas::judul(s.arah);
    TxtHeader->setText(j.teks);
    // With Tetap the three buttons stay as the previous fill left them. For other values each
    // button compares itself with the one wanted, so at most one of them is shown.
    if (j.tombol != BukuKas::TombolCetak::Tetap) {
        CmdCetak->setVisible(j.tombol == BukuKas::TombolCetak::Semua);
        CmdCetakPemasukan->setVisible(j.tombol == BukuKas::TombolCetak::Pemasukan);
        CmdCetakPengeluaran->setVisible(j.tombol == BukuKas::TombolCetak::Pengeluaran);
    }
}

void EeLaporanKas::CetakLAPORAN()
{
    cetak(CetakKas::Varian::KasSemua);
}

void EeLaporanKas::CmdCetakPemasukan_Click()
{
    cetak(CetakKas::Varian::KasPemasukan);
}

void EeLaporanKas::CmdCetakPengeluaran_Click()
{
    cetak(CetakKas::Varian::KasPengeluaran);
}

// Common path of the three print buttons: gathers the window's contents in one structure, then
// lets cetakDokumen supply the shop's heading for the layout.
void EeLaporanKas::cetak(CetakKas::Varian varian)
{
    CetakKas::Laporan l;
    l.varian = varian;
    l.judul = TxtHeader->text().toUpper();
    l.periode = TxtTgl1->text() + QStringLiteral(" - ") + TxtTgl2->text();
    l.saringanOperator = TxtOperator->currentText();
    // The totals are taken as displayed texts, not computed again, so paper and window agree and
    // blank totals reach the layout as empty strings.
    l.totalMasuk = TxtPemasukan->text();
    l.totalKeluar = TxtPengeluaran->text();
    l.saldo = TxtSaldo->text();
    l.baris = barisDaftar();
    l.namaOperator = ModVariableGlobal::strNamaUser;
    l.dicetak = Tanggal::sekarang();
    // The lambda holds l by reference and completes its header, so it has to run before this
    // method returns and l is gone.
    cetakDokumen(QStringLiteral("Laporan Kas"), [&l](const CetakLaporan::KepalaToko &toko) {
        l.header = toko;
        return CetakLaporan::Cetakan{CetakKas::susunLaporan(l)};
    });
}
