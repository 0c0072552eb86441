/*
 * Puts an instalment history on screen. The base window builds the frame and the party box from
 * bingkai, the constructor adds the card and total labels, and IsiLV1 fills them from
 * LaporanBayar. The side given at construction stays in m_sisi and selects the texts, columns and
 * tables of each later call. Printing takes its content from the widgets and does not read the
 * instalments again.
 */
#include "JendelaLaporanBayar.h"

#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

// Static because the constructor passes the result to the base class before any member of this
// object exists.
JendelaLaporan::Bingkai JendelaLaporanBayar::bingkai(Sisi sisi)
{
    const LaporanBayar::Teks &t = LaporanBayar::teks(sisi);
    Bingkai b;
    b.judul = t.judul;
    b.mundur = 365;
    // The party list's text is empty after its filler: a fresh window lists the instalments
    // stored without a party code.
    b.saringan = {
        {.nama = t.kotak, .label = "LblOperator", .judul = t.labelKotak, .kiri = 5160, .atas = 1440, .lebar = 3255,
         .tabel = t.tabelMaster, .kolom = "Kode", .teksAwal = QString(), .pilihKeKeluar = true},
    };
    b.aktivasi = {LangkahAktif::Isi};
    return b;
}

JendelaLaporanBayar::JendelaLaporanBayar(Sisi sisi) : JendelaLaporan(bingkai(sisi)), m_sisi(sisi)
{
    const LaporanBayar::Teks &t = LaporanBayar::teks(sisi);
    // The base made this box from the saringan entry in bingkai, so both places must use t.kotak
    // as its name.
    TxtPihakKode = saringan(t.kotak);
    const char *const namaLabel[] = {"Label4", "Label6", "Label3", "Label5", "Label7"};
    const QColor biru(0, 0, 255);
    for (int i = 0; i < 5; ++i) {
        const int atas = 120 + 360 * i;
        const bool totalBaris = i == 4;
        // Rows 0 to 3 are the card and row 4 is the total. The arrays in Teks have four entries,
        // so the total row must pick its own texts and never index them. The rows run from 120 to
        // 1560 in steps of 360.
        const QString judul = totalBaris ? QStringLiteral("Total Tunai Angsuran ") : t.labelKartu[i];
        const int akhir = totalBaris ? 10680 : 10620;
        const char *nilai = totalBaris ? "TxtTotalTunai" : t.kartu[i];
        ui().add({namaLabel[i], Kind::Label, judul, akhir - 2400, atas, 2400, 300});
        ui().add({nilai, Kind::Label, QStringLiteral("--"), 10800, atas, 3600, 300});
        auto *cap = ui().get<QLabel>(namaLabel[i]);
        auto *lbl = ui().get<QLabel>(nilai);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cap->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10));
        lbl->setFont(platform::font(QStringLiteral("MS Sans Serif"), 10, true));
        PolaJendela::warnaTeks(cap, biru);
        PolaJendela::warnaTeks(lbl, biru);
        if (totalBaris)
            TxtTotalTunai = lbl;
        else
            kartu[i] = lbl;
    }
}

void JendelaLaporanBayar::Header()
{
    QList<JudulKolom> k;
    for (const LaporanBayar::JudulKolom &j : LaporanBayar::kolom(m_sisi))
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void JendelaLaporanBayar::TampilkanDataPihakTerpilih()
{
    std::array<QString, 4> k;
    try {
        // All four values are read before a label is touched, so a failed lookup cannot leave the
        // card half old and half new.
        k = LaporanBayar::kartu(m_sisi, TxtPihakKode->currentText());
    } catch (const db::DbError &e) {
        // A card that cannot be read keeps what it showed; the fill that follows says so.
        Catatan::gagal("instalment history party card", e);
        return;
    }
    for (int i = 0; i < 4; ++i)
        kartu[i]->setText(k[i]);
}

void JendelaLaporanBayar::IsiLV1()
{
    // Handles its own database error, so a failed card lookup does not keep the list from being
    // filled.
    TampilkanDataPihakTerpilih();
    LaporanBayar::Filter f;
    f.mulai = TxtTanggal1->date();
    f.sampai = TxtTanggal2->date();
    f.pihak = TxtPihakKode->currentText();
    LaporanBayar::HasilDaftar h;
    try {
        h = LaporanBayar::isiDaftar(m_sisi, f);
    } catch (const db::DbError &e) {
        // Rows and total are emptied together, so figures of an earlier filter do not stay beside
        // the new one.
        tampilkan({});
        TxtTotalTunai->clear();
        bacaGagal(m_sisi == Sisi::Hutang ? "payable instalments fill" : "receivable instalments fill", e);
        return;
    }
    tampilkanBaris(std::move(h.baris));
    TxtTotalTunai->setText(h.total);
}

void JendelaLaporanBayar::CetakLAPORAN()
{
    LaporanBayar::Cetak c;
    c.baris = barisDaftar();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.pihak = TxtPihakKode->currentText();
    c.nama = kartu[1]->text();
    c.alamat = kartu[2]->text();
    c.telpon = kartu[3]->text();
    c.judul = TxtHeader->text();
    // The lambda holds c by reference and adds the shop's lines to it, so it may run only while
    // this method is active.
    cetakDokumen(LaporanBayar::teks(m_sisi).judul, [this, &c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanBayar::susunCetak(m_sisi, c);
    });
}
