/*
 * Lays out and fills ten commission figures beside a list of sales, working from the table that
 * LaporanKomisi::bagian() supplies. The constructor makes a caption and a value label for each
 * part of that table and stores the value labels by their index b.angka. IsiLV1 reads both
 * customer kinds in one call and writes the computed texts to the labels by that index. The
 * printout takes the same labels back in the same order, without reading the database again.
 */
#include "EeLaporanKomisi.h"

#include "common/Catatan.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanKomisi::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN KOMISI-KOMISI");
    b.mundur = 30;
    b.aktivasi = {LangkahAktif::Isi};
    b.saatTanggal = Reaksi::Isi;
    b.kiriCetak = 4920;
    return b;
}

EeLaporanKomisi::EeLaporanKomisi() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanKomisi"));
    // UMUM: the profit row on top, the shares in two columns of three below; RS: the profit row
    // and its two shares.
    struct Tempat
    {
        const char *frame;
        int kiri, atas, lebarJudul;
    };
    // Indexed by b.angka, so the entries must follow the order of LaporanKomisi::Nilai: seven for
    // FrameUmum, then three for jcFrames1. A value stands lebarJudul to the right of its caption,
    // so the second entry puts its value at 120 + 1600 = 1720.
    const Tempat tempat[LaporanKomisi::JumlahAngka] = {
        {"FrameUmum", 120, 120, 3000}, {"FrameUmum", 120, 480, 1600},  {"FrameUmum", 120, 780, 1600},
        {"FrameUmum", 120, 1080, 1600}, {"FrameUmum", 3000, 480, 1800}, {"FrameUmum", 3000, 780, 1800},
        {"FrameUmum", 3000, 1080, 1800}, {"jcFrames1", 120, 120, 2800}, {"jcFrames1", 120, 480, 1800},
        {"jcFrames1", 120, 780, 1800},
    };
    // The frames head the list because controls are added in order and the labels name these
    // frames as parents.
    QList<platform::ControlSpec> kontrol{
        {"FrameUmum", Kind::Frame, QString(), 4800, 120, 5700, 1500},
        {"jcFrames1", Kind::Frame, QString(), 10620, 120, 4200, 1500},
    };
    // The caption labels' names (the builder copies them).
    std::array<QByteArray, LaporanKomisi::JumlahAngka> nama;
    // The specs hold bare pointers into nama, so its entries must stay unchanged until the add
    // loop has finished.
    for (const LaporanKomisi::Bagian &b : LaporanKomisi::bagian()) {
        const Tempat &t = tempat[b.angka];
        nama[b.angka] = QByteArray("Lbl") + b.label;
        kontrol << platform::ControlSpec{nama[b.angka].constData(), Kind::Label, b.judul, t.kiri, t.atas, 0, 0, t.frame}
                << platform::ControlSpec{b.label, Kind::Label, QStringLiteral("--"), t.kiri + t.lebarJudul, t.atas, 0,
                                         0, t.frame};
    }
    for (const platform::ControlSpec &k : kontrol)
        ui().add(k);
    FrameUmum = ui().get<QGroupBox>("FrameUmum");
    jcFrames1 = ui().get<QGroupBox>("jcFrames1");
    const QColor hijau(0, 128, 0), biru(0, 0, 255);
    for (const LaporanKomisi::Bagian &b : LaporanKomisi::bagian()) {
        // A part whose persen equals its kelompok is styled as a total: green, with a value of
        // size 12. The others are blue with size 10.
        const bool total = b.persen == b.kelompok;
        QLabel *judul = ui().get<QLabel>(nama[b.angka].constData());
        angka[b.angka] = ui().get<QLabel>(b.label);
        judul->setFont(platform::font(QStringLiteral("Arial Narrow"), 10, total));
        angka[b.angka]->setFont(platform::font(QStringLiteral("MS Sans Serif"), total ? 12 : 10, true));
        PolaJendela::warnaTeks(judul, total ? hijau : biru);
        PolaJendela::warnaTeks(angka[b.angka], total ? hijau : biru);
    }
}

void EeLaporanKomisi::Header()
{
    QList<JudulKolom> k;
    for (const LaporanKomisi::JudulKolom &j : LaporanKomisi::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanKomisi::IsiLV1()
{
    LaporanKomisi::Hasil h;
    try {
        h = LaporanKomisi::isi(TxtTanggal1->date(), TxtTanggal2->date());
    } catch (const db::DbError &e) {
        // No rows and no figure from a read that did not end well.
        tampilkan({});
        for (QLabel *l : angka)
            l->clear();
        bacaGagal("commission report fill", e);
        return;
    }
    // A database without the customer kinds shows no rows and 0, and says nothing.
    for (const QString &g : h.gagal)
        Catatan::gagal("commission report fill", g);
    tampilkan(h.baris);
    // The two group results are expanded to the full set of texts, whose order must match the
    // label array.
    const std::array<QString, LaporanKomisi::JumlahAngka> a = LaporanKomisi::angka(h.umum, h.rs);
    for (int i = 0; i < LaporanKomisi::JumlahAngka; ++i)
        angka[i]->setText(a[i]);
}

// Copies the figures as displayed text, so nothing is recalculated or rounded again on the way to
// paper.
void EeLaporanKomisi::CetakLaporanDetail()
{
    LaporanKomisi::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.judul = TxtHeader->text();
    for (int i = 0; i < LaporanKomisi::JumlahAngka; ++i)
        c.angka[i] = angka[i]->text();
    cetakDokumen(QStringLiteral("Laporan Komisi"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanKomisi::susunCetak(c);
    });
}
