/*
 * Lists the items expiring within a period, with the total of their stock, and prints that list.
 * bingkai() sets up the two filters and the delayed fill for the base class, and IsiLV1 gathers
 * dates and filter texts into one LaporanExpired::Filter, reads the rows and works out the total
 * from them. CetakLAPORAN takes rows, title, dates and total back from the window, so it prints
 * what is on display and makes no report query.
 */
#include "EeLaporanBarangExpired.h"

#include "LaporanBarang.h"
#include "LaporanExpired.h"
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

// The two filters draw on different modules: supplier codes come from LaporanBarang, shared with
// the stock report, and categories from LaporanExpired.
JendelaLaporan::Bingkai EeLaporanBarangExpired::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN BARANG EXPIRED");
    b.kiriJudul = 4800;
    b.atasJudul = 120;
    b.atasPeriode = 120;
    b.mundur = 1095;
    // Both lists are read at every activation (supplier codes first), their texts back to
    // "SEMUA"; every change then switches the fill timer on.
    b.saringan = {
        {.nama = "TxtSuplierKode", .label = "Label5", .judul = QStringLiteral("SUPLIER"), .kiri = 6840, .atas = 1080,
         .lebar = 1815, .sumber = [] { return LaporanBarang::suplier(); }, .isiSaatMuat = false,
         .saatKetik = Reaksi::Tunda, .saatPilih = Reaksi::Tunda, .klikGanda = true},
        {.nama = "TxtKategori", .label = "Label3", .judul = QStringLiteral("KATEGORI"), .kiri = 4920, .atas = 1080,
         .lebar = 1815, .sumber = [] { return LaporanExpired::kategori(); }, .isiSaatMuat = false,
         .saatKetik = Reaksi::Tunda, .saatPilih = Reaksi::Tunda},
    };
    b.salinanTampak = true;
    b.tundaMs = 2000;
    b.tundaDariMuat = true;
    b.saatTanggal = Reaksi::Tunda;
    b.aktivasi = {LangkahAktif::Saringan, LangkahAktif::Tunda};
    b.atasDaftar = 1560;
    b.kurangTinggi = 2700;
    b.kemajuan = true;
    b.kiriCetak = 4920;
    b.atasCetak = 2520;
    b.lebarCetak = 1095;
    return b;
}

// The boxes are fetched by the names given in bingkai(), so a renamed filter must be changed in
// both places, and in the isiSaringan calls of the header.
EeLaporanBarangExpired::EeLaporanBarangExpired() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanBarangExpired"));
    TxtKategori = saringan("TxtKategori");
    TxtSuplierKode = saringan("TxtSuplierKode");
    ui().build({
        {"Label4", Kind::Label, QStringLiteral("TOTAL JUMLAH"), 8760, 840, 0, 0},
        {"TxtTotalGrandTotal", Kind::Label, QStringLiteral("TOTAL"), 8760, 1080, 0, 0},
    });
    QWidget *label = ui().widget("Label4");
    label->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
    PolaJendela::warnaTeks(label, QColor(0, 0, 255));
    TxtTotalGrandTotal = ui().get<QLabel>("TxtTotalGrandTotal");
    TxtTotalGrandTotal->setFont(platform::font(QStringLiteral("Verdana"), 12, true));
    PolaJendela::warnaTeks(TxtTotalGrandTotal, QColor(0, 0, 255));
    // Without this the white Window colour set below would not be painted behind the total.
    TxtTotalGrandTotal->setAutoFillBackground(true);
    QPalette p = TxtTotalGrandTotal->palette();
    p.setColor(QPalette::Window, Qt::white);
    TxtTotalGrandTotal->setPalette(p);
}

// Converts LaporanExpired's headings to the base class's type; their order has to match the cells
// isiDaftar produces.
void EeLaporanBarangExpired::Header()
{
    QList<JudulKolom> k;
    for (const LaporanExpired::JudulKolom &j : LaporanExpired::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanBarangExpired::IsiLV1()
{
    // A refused start leaves the shown list and total as they are.
    if (!mulaiIsi())
        return;
    const LaporanExpired::Filter f{TxtTanggal1->date(), TxtTanggal2->date(), TxtKategori->currentText(),
                                   TxtSuplierKode->currentText()};
    // Stays empty if the read throws, so the list is cleared and the total is worked out from no
    // rows.
    platform::ListRows baris;
    std::optional<db::DbError> gagal;
    try {
        baris = LaporanExpired::isiDaftar(f, pelaporKemajuan());
    } catch (const db::DbError &e) {
        gagal = e;
    }
    // Has to come before the move in the next line, which gives the rows to the list.
    const QString total = LaporanExpired::totalDaftar(baris);
    tampilkanBaris(std::move(baris));
    TxtTotalGrandTotal->setText(total);
    // The label has no fixed width, so it is resized to each new total; otherwise a longer number
    // could be cut off.
    TxtTotalGrandTotal->adjustSize();
    selesaiIsi();
    // Told only after selesaiIsi, so the fill is closed before the error is handled.
    if (gagal)
        bacaGagal("expiry report fill", *gagal);
}

void EeLaporanBarangExpired::CetakLAPORAN()
{
    LaporanExpired::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    // The total is copied as text from the label and not added up again, so paper and screen show
    // the same figure.
    c.total = TxtTotalGrandTotal->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(QStringLiteral("Laporan Barang Expired"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanExpired::susunCetak(c);
    });
}
