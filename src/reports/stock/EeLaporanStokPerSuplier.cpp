/*
 * Lists the stock of the chosen supplier, with the supplier's card and a total beside it, and
 * prints what is shown. A fill looks up the card, reads the rows for the text in the supplier box
 * and derives the total from those same rows, so list and total agree. The printout runs no stock
 * query of its own: it collects the listed rows and the label texts, which means a fill has to
 * come before it. Column headings, rows, total and print layout are worked out in
 * LaporanStokPerSuplier.
 */
#include "EeLaporanStokPerSuplier.h"

#include "LaporanStokPerSuplier.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanStokPerSuplier::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN STOK PER SUPLIER");
    b.mundur = -1;
    // The card refers to its four labels by object name. They are built in the constructor body,
    // after the base constructor has received this description, so the names here and there must
    // stay the same.
    b.saringan = {
        {.nama = "TxtSuplierKode", .label = "LblOperator", .judul = QStringLiteral("KODE SUPLIER"), .kiri = 1680,
         .atas = 1320, .lebar = 2775, .tinggi = 420, .kiriLabel = 120, .atasLabel = 1440, .ukuranHuruf = 12,
         .tabel = "MASTERSUPLIER", .kolom = "Kode", .teksAwal = QString(),
         .pilihKeKeluar = true,
         .kartu = Kartu{CariPihak::Tabel::Suplier, "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon",
                        "TxtSuplierKode2"}},
    };
    b.aktivasi = {LangkahAktif::Isi};
    b.kiriCetak = 1680;
    b.atasCetak = 2400;
    b.lebarCetak = 2055;
    return b;
}

EeLaporanStokPerSuplier::EeLaporanStokPerSuplier() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanStokPerSuplier"));
    TxtSuplierKode = saringan("TxtSuplierKode");
    ui().build({
        {"Label4", Kind::Label, QStringLiteral("Kode Suplier"), 5790, 120, 0, 0},
        {"Label6", Kind::Label, QStringLiteral("Nama Suplier"), 5715, 480, 0, 0},
        {"Label3", Kind::Label, QStringLiteral("Alamat Suplier"), 5640, 840, 0, 0},
        {"Label5", Kind::Label, QStringLiteral("Telpon Suplier"), 5625, 1200, 0, 0},
        {"Label7", Kind::Label, QStringLiteral("Total Stok Persuplier"), 5130, 1560, 0, 0},
        {"TxtSuplierKode2", Kind::Label, QStringLiteral("--"), 7125, 120, 0, 0},
        {"TxtSuplierNama", Kind::Label, QStringLiteral("--"), 7125, 480, 0, 0},
        {"TxtSuplierAlamat", Kind::Label, QStringLiteral("--"), 7125, 840, 0, 0},
        {"TxtSuplierTelpon", Kind::Label, QStringLiteral("--"), 7125, 1200, 0, 0},
        {"TxtTotalStok", Kind::Label, QStringLiteral("--"), 7125, 1560, 0, 0},
    });
    // The pointers are fetched by name after build has made the labels; the styling loops below
    // and the fill both depend on them.
    TxtSuplierKode2 = ui().get<QLabel>("TxtSuplierKode2");
    TxtSuplierNama = ui().get<QLabel>("TxtSuplierNama");
    TxtSuplierAlamat = ui().get<QLabel>("TxtSuplierAlamat");
    TxtSuplierTelpon = ui().get<QLabel>("TxtSuplierTelpon");
    TxtTotalStok = ui().get<QLabel>("TxtTotalStok");
    const QColor biru(0, 0, 255);
    // The captions are right-aligned so that they end next to the values, which start at 7125; the
    // values are set apart by bold type.
    for (const char *n : {"Label4", "Label6", "Label3", "Label5", "Label7"}) {
        auto *l = ui().get<QLabel>(n);
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        PolaJendela::warnaTeks(l, biru);
    }
    for (QLabel *l : {TxtSuplierKode2, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon, TxtTotalStok}) {
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, true));
        PolaJendela::warnaTeks(l, biru);
    }
}

void EeLaporanStokPerSuplier::Header()
{
    QList<JudulKolom> k;
    for (const LaporanStokPerSuplier::JudulKolom &j : LaporanStokPerSuplier::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanStokPerSuplier::IsiLV1()
{
    // The card is looked up before the rows are read, so it follows the box even when the row
    // query then fails.
    TampilkanDataSuplierTerpilih();
    TxtHeader->setText(QStringLiteral("LAPORAN STOK PER SUPLIER"));
    QList<QStringList> baris;
    try {
        baris = LaporanStokPerSuplier::isi(TxtSuplierKode->currentText());
    } catch (const db::DbError &e) {
        // After a failed read both the list and the total are emptied before the message, so no
        // figures of the previous supplier stand under the new card.
        tampilkan({});
        TxtTotalStok->clear();
        bacaGagal("stock per supplier report fill", e);
        return;
    }
    tampilkan(baris);
    TxtTotalStok->setText(LaporanStokPerSuplier::total(baris));
}

void EeLaporanStokPerSuplier::CetakLAPORAN()
{
    LaporanStokPerSuplier::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    // The code is taken from the box, whereas name, address and telephone are the label texts left
    // by the last card lookup.
    c.suplierKode = TxtSuplierKode->currentText();
    c.nama = TxtSuplierNama->text();
    c.alamat = TxtSuplierAlamat->text();
    c.telpon = TxtSuplierTelpon->text();
    c.namaOperator = ModVariableGlobal::strNamaUser;
    cetakDokumen(QStringLiteral("Laporan Stok Per Suplier"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanStokPerSuplier::susunCetak(c);
    });
}
