/*
 * Lists the sales of a period and shows the sum of their cost and of their gross profit. One fill
 * reads the rows, displays them and derives both totals from that same list. Printing then gathers
 * rows, title, dates and totals from the window, so it reflects the last fill and does not touch
 * the sales data.
 */
#include "EeLaporanLabaKotor.h"

#include "LaporanLabaKotor.h"
#include "db/Sql.h"
#include "platform/PolaJendela.h"
#include "platform/Twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using platform::Kind;

JendelaLaporan::Bingkai EeLaporanLabaKotor::bingkai()
{
    Bingkai b;
    b.judul = QStringLiteral("LAPORAN RUGI LABA KOTOR");
    b.mundur = 30;
    b.aktivasi = {LangkahAktif::Isi};
    // A changed date refills the list at once, as activation does.
    b.saatTanggal = Reaksi::Isi;
    b.kiriCetak = 4920;
    return b;
}

EeLaporanLabaKotor::EeLaporanLabaKotor() : JendelaLaporan(bingkai())
{
    setObjectName(QStringLiteral("EeLaporanLabaKotor"));
    ui().build({
        {"Label15", Kind::Label, QStringLiteral("TotalHPP"), 6120, 1200, 0, 0},
        {"TxtTotalHPP", Kind::Label, QStringLiteral("--"), 7320, 1200, 0, 0},
        {"Label11", Kind::Label, QStringLiteral("Total Rugi Laba Kotor"), 4905, 1560, 0, 0},
        {"TxtTotalLaba", Kind::Label, QStringLiteral("--"), 7320, 1560, 0, 0},
    });
    TxtTotalHPP = ui().get<QLabel>("TxtTotalHPP");
    TxtTotalLaba = ui().get<QLabel>("TxtTotalLaba");
    const QColor merah(192, 0, 0), hijau(0, 128, 0);
    const std::pair<const char *, QColor> warna[] = {
        {"Label15", merah}, {"TxtTotalHPP", merah}, {"Label11", hijau}, {"TxtTotalLaba", hijau}};
    for (const auto &[n, w] : warna) {
        QLabel *l = ui().get<QLabel>(n);
        // The two amounts are told from their captions by pointer, so both members must be
        // assigned before this loop.
        const bool nilai = l == TxtTotalHPP || l == TxtTotalLaba;
        l->setFont(platform::font(QStringLiteral("MS Sans Serif"), nilai ? 12 : 10, true));
        PolaJendela::warnaTeks(l, w);
    }
}

void EeLaporanLabaKotor::Header()
{
    QList<JudulKolom> k;
    for (const LaporanLabaKotor::JudulKolom &j : LaporanLabaKotor::kolom())
        k << JudulKolom{j.judul, j.lebar};
    aturKolom(k);
}

void EeLaporanLabaKotor::IsiLV1()
{
    QList<QStringList> baris;
    try {
        baris = LaporanLabaKotor::isi(TxtTanggal1->date(), TxtTanggal2->date());
    } catch (const db::DbError &e) {
        // After a failed read both totals become "0" beside the emptied list, so no earlier amount
        // remains.
        tampilkan({});
        TxtTotalHPP->setText(QStringLiteral("0"));
        TxtTotalLaba->setText(QStringLiteral("0"));
        bacaGagal("gross-profit report fill", e);
        return;
    }
    tampilkan(baris);
    // Index 0 is the cost and index 1 the profit, the same order in which the printout receives
    // them.
    const std::array<QString, 2> t = LaporanLabaKotor::total(baris);
    TxtTotalHPP->setText(t[0]);
    TxtTotalLaba->setText(t[1]);
}

void EeLaporanLabaKotor::CetakLaporanDetail()
{
    LaporanLabaKotor::Cetak c;
    c.baris = barisDaftar();
    c.judul = TxtHeader->text();
    c.tgl1 = TxtTgl1->text();
    c.tgl2 = TxtTgl2->text();
    c.total = {TxtTotalHPP->text(), TxtTotalLaba->text()};
    // The shop heading arrives only through this callback, so the layout is built inside it, while
    // the referenced c is still alive.
    cetakDokumen(QStringLiteral("Laporan Rugi Laba Kotor"), [&c](const CetakLaporan::KepalaToko &toko) {
        c.toko = toko;
        return LaporanLabaKotor::susunCetak(c);
    });
}
