/*
 * Lists the sale or purchase lines of one item, or of SEMUA, over a period, with the item's card,
 * the totals, a printout and a spreadsheet export. The kind given to the constructor stays in
 * m_jenis and goes with the calls to LaporanPerBarang that supply the columns, rows, totals and
 * document. IsiLV1 is the centre: it refreshes the card, reads the rows through filter() and
 * derives the totals from those same rows. Printing reuses what the window shows, while the export
 * reads the data again for the dates and item set at that moment.
 */
#include "JendelaPerBarang.h"

#include "kit/PesanEkspor.h"
#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"
#include "platform/PolaJendela.h"
#include "kit/PesanGagal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::Kind;

// The constructor calls this while initialising the base class, when m_jenis has no value yet.
// That is why it is static and takes the kind as a parameter.
JendelaLaporan::Bingkai JendelaPerBarang::bingkai(LaporanPerBarang::Jenis jenis)
{
    const bool jual = jenis == LaporanPerBarang::Jenis::Jual;
    Bingkai b;
    b.judul = jual ? QStringLiteral("LAPORAN PENJUALAN PER OBAT") : QStringLiteral("LAPORAN PEMBELIAN PER OBAT");
    b.mundur = 30;
    // The item box offers the plain codes and opens empty: nothing is listed until an item or
    // SEMUA is chosen.
    b.saringan = {
        {.nama = "TxtBarangKode", .label = "LblOperator", .judul = QStringLiteral("KODE OBAT"), .kiri = 4920,
         .atas = 1440, .lebar = jual ? 2535 : 2415, .teksAwal = QString(), .isiSaatMuat = false, .pilihKeKeluar = true},
    };
    b.aktivasi = {LangkahAktif::Isi};
    b.saatTanggal = Reaksi::Isi;
    // The frame brings no print button of its own: the constructor builds CmdCetak inside
    // FrameCetak, beside the export button, and connects it there.
    b.adaCetak = false;
    return b;
}

JendelaPerBarang::JendelaPerBarang(LaporanPerBarang::Jenis jenis) : JendelaLaporan(bingkai(jenis)), m_jenis(jenis)
{
    const bool jual = jenis == LaporanPerBarang::Jenis::Jual;
    TxtBarangKode = saringan("TxtBarangKode");
    // The card's captions stand 1000 to the left of its values: sales have values at 8805 and
    // captions at 7805, purchases 8445 and 7445.
    const int kartuKiri = jual ? 8805 : 8445, labelKiri = kartuKiri - 1000;
    ui().build({
        {"Label8", Kind::Label, QStringLiteral("Kode"), labelKiri, 840, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("Nama"), labelKiri, 1200, 0, 0},
        {"Label10", Kind::Label, QStringLiteral("Kategori"), labelKiri, 1560, 0, 0},
        {"TxtBarangKode2", Kind::Label, QStringLiteral("--"), kartuKiri, 840, 2505, 240},
        {"TxtBarangNama", Kind::Label, QStringLiteral("--"), kartuKiri, 1200, 2505, 240},
        {"TxtBarangKategori", Kind::Label, QStringLiteral("--"), kartuKiri, 1560, 2505, 240},
        {"FrameCetak", Kind::Frame, QString(), 0, 2640, 18135, 735},
        {"CmdCetak", Kind::Button, QStringLiteral("Cetak"), 480, 120, 1935, 375, "FrameCetak"},
        {"CmdEksport", Kind::Button, QStringLiteral("Eksport ke Excel"), 2520, 120, 1935, 375, "FrameCetak"},
    });
    struct Total
    {
        const char *label, *nama;
        QString judul;
    };
    // The order of these rows is a contract. IsiLV1 puts the i-th text of LaporanPerBarang::total
    // into the i-th label made here, and the printout receives the texts in the same order, so a
    // row added or moved here needs the same change there.
    const QList<Total> totalJual = {{"Label11", "TxtTotalJumlah", QStringLiteral("T.Jumlah")},
                                    {"Label3", "TxtTotalHPP", QStringLiteral("T.HPP")},
                                    {"Label5", "TxtTotalPPN", QStringLiteral("T.PPN")},
                                    {"Label7", "TxtTotalLABA", QStringLiteral("T.Laba")},
                                    {"Label9", "TxtTotalDiskonITEM", QStringLiteral("T.Diskon")},
                                    {"Label15", "TxtTotalTotal", QStringLiteral("T.Total")}};
    const QList<Total> totalBeli = {{"Label11", "TxtTotalJumlah", QStringLiteral("T.Jumlah")},
                                    {"Label3", "TxtTotalIsi", QStringLiteral("T. TotalIsi")}};
    const QColor biru(0, 0, 255), biruTua(0, 0, 192);
    // Rows are 240 apart. The six sales totals run from 480 to 1680, the two purchase totals stand
    // at 1320 and 1560.
    int atas = jual ? 480 : 1320;
    for (const Total &t : jual ? totalJual : totalBeli) {
        QLabel *judul = qobject_cast<QLabel *>(ui().add({t.label, Kind::Label, t.judul, 11400, atas, 0, 0}));
        QLabel *nilai = qobject_cast<QLabel *>(ui().add({t.nama, Kind::Label, QStringLiteral("--"), 12600, atas, 0, 0}));
        PolaJendela::warnaTeks(judul, biruTua);
        PolaJendela::warnaTeks(nilai, biruTua);
        total << nilai;
        atas += 240;
    }
    TxtBarangKode2 = ui().get<QLabel>("TxtBarangKode2");
    TxtBarangNama = ui().get<QLabel>("TxtBarangNama");
    TxtBarangKategori = ui().get<QLabel>("TxtBarangKategori");
    for (const char *n : {"Label8", "Label6", "Label10", "TxtBarangKode2", "TxtBarangNama", "TxtBarangKategori"})
        PolaJendela::warnaTeks(ui().widget(n), biru);
    FrameCetak = ui().get<QGroupBox>("FrameCetak");
    tetapDiBawah(FrameCetak);
    CmdCetak = ui().get<QPushButton>("CmdCetak");
    CmdEksport = ui().get<QPushButton>("CmdEksport");
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaPerBarang::CmdCetak_Click);
    connect(CmdEksport, &QPushButton::clicked, this, &JendelaPerBarang::CmdEksport_Click);

    // The item box: SEMUA, then every item's plain code in the item table's order; left empty.
    QStringList kode{QStringLiteral("SEMUA")};
    try {
        kode << LaporanPerBarang::kodeBarang();
    } catch (const db::DbError &e) {
        // SEMUA alone, and the operator knows why no item can be picked.
        kode = {QStringLiteral("SEMUA")};
        PesanGagal::tampilkan(this, "per-item report: item box",
                              QStringLiteral("    Daftar kode obat tidak dapat dibaca: hanya SEMUA yang tersedia.    "), e,
                              platform::Icon::Warning);
    }
    // The signals stay blocked until the constructor ends, so filling the box does not start a
    // refill of a half-built window. Adding items to an empty combo box selects the first one,
    // SEMUA; the edit text is therefore cleared after addItems, or the report would open on all
    // items.
    const QSignalBlocker diam(TxtBarangKode);
    TxtBarangKode->clear();
    TxtBarangKode->addItems(kode);
    TxtBarangKode->setEditText(QString());
}

// Copies the column titles and widths of this kind into the base window's own column type. The
// cells of the rows from LaporanPerBarang::isi have to follow the same order.
void JendelaPerBarang::Header()
{
    QList<JudulKolom> k;
    for (const LaporanPerBarang::JudulKolom &j : LaporanPerBarang::kolom(m_jenis))
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

// Looks up the card by the text in the item box. A text that yields no card, as opposed to a
// failed read, blanks the three labels. A failed read is only logged, since IsiLV1 calls this
// first and tells the operator about a failure of its own read.
void JendelaPerBarang::TampilkanDataPelangganTerpilih()
{
    std::optional<LaporanPerBarang::Kartu> k;
    try {
        k = LaporanPerBarang::kartu(TxtBarangKode->currentText());
    } catch (const db::DbError &e) {
        // The card keeps what it showed.
        Catatan::gagal("item card", e);
        return;
    }
    TxtBarangKode2->setText(k ? k->kode : QString());
    TxtBarangNama->setText(k ? k->nama : QString());
    TxtBarangKategori->setText(k ? k->kategori : QString());
}

// Reads the boxes afresh at each call. The list and the export share it, so both understand the
// period and the item in the same way.
LaporanPerBarang::Filter JendelaPerBarang::filter() const
{
    return {TxtTanggal1->date(), TxtTanggal2->date(), TxtBarangKode->currentText()};
}

void JendelaPerBarang::IsiLV1()
{
    TampilkanDataPelangganTerpilih();
    QList<QStringList> baris;
    try {
        baris = LaporanPerBarang::isi(m_jenis, filter());
    } catch (const db::DbError &e) {
        // The old rows and totals are removed before the failure is reported, so figures of an
        // earlier item or period do not stand under the new choice.
        tampilkan({});
        for (QLabel *l : total)
            l->clear();
        TxtHeader->setText(LaporanPerBarang::judul(m_jenis));
        bacaGagal("per-item report fill", e);
        return;
    }
    tampilkan(baris);
    // The totals come from the rows just listed, not from a second query, so they cannot disagree
    // with the list. value(i) gives an empty text past the end: if two labels got a single total,
    // the second would go blank.
    const QStringList t = LaporanPerBarang::total(m_jenis, baris);
    for (int i = 0; i < total.size(); ++i)
        total[i]->setText(t.value(i));
    TxtHeader->setText(LaporanPerBarang::judul(m_jenis));
}

// Prints the window as it stands: the listed rows, the card and the total texts, without reading
// the report's data again. The lambda holds c by reference and completes it with the shop's
// heading, so cetakDokumen has to call it before this method returns.
void JendelaPerBarang::CetakLAPORAN()
{
    LaporanPerBarang::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.barangKode = TxtBarangKode->currentText();
    c.barangNama = TxtBarangNama->text();
    c.kategori = TxtBarangKategori->text();
    for (const QLabel *l : total)
        c.total << l->text();
    cetakDokumen(LaporanPerBarang::judul(m_jenis), [this, &c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanPerBarang::susunCetak(m_jenis, c);
    });
}

void JendelaPerBarang::CmdEksport_Click()
{
    const QString gagal = QStringLiteral("    Eksport ke Excel gagal dilaksanakan.    ");
    // Override cursors stack, so this one needs exactly one restore on either path. It is restored
    // before a message opens, otherwise the hourglass would remain over the message.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::SpreadsheetResult hasil;
    try {
        hasil = LaporanPerBarang::ekspor(m_jenis, filter());
    } catch (const db::DbError &e) {
        // Rows that cannot be read are not exported; the failure is told with its reason.
        QGuiApplication::restoreOverrideCursor();
        PesanGagal::tampilkan(this, "per-item report export", gagal, e, platform::Icon::Warning);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    PesanEkspor::tampilkan(this, "per-item report export", hasil, gagal);
}
