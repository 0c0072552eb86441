/*
 * Lays out two printouts, the report of open debts and the voucher of one payment, as a list of
 * print commands that is returned to the caller. The report describes its columns in one table and
 * hands a page head, a row printer and a page foot to barisBerhalaman, which does the paging. The
 * voucher is a fixed run of label and value lines, built after ditolak has accepted the font size.
 * Amounts come in as texts and no total or remainder is worked out here.
 */
#include "CetakHutang.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/ModFungsi.h"
#include "common/Teks.h"
#include "platform/Printer.h"

namespace CetakHutang {

namespace {

using DaftarHutang::Sisi;

// " " at the position, then the end of the line.
void akhiriBaris(NaskahCetak &n)
{
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
}

// One report column: its print position, its heading and the list cell that fills it.
struct Sel
{
    int kolom;
    QString judul;
    int indeks; // the list cell
};

} // namespace

NaskahCetak susunLaporan(const Laporan &l)
{
    using namespace DaftarHutang;
    NaskahCetak n;
    // Leaves before the first command, so the result for an empty list holds nothing, not even a
    // font setting.
    if (l.baris.isEmpty())
        return n;
    const bool hutang = l.sisi == Sisi::Hutang;
    const QString garis(125, u'_');
    // Headings and rows both run through this table, which keeps them aligned. The foot repeats
    // the positions 110, 125 and 140 for its totals, so moving an amount column means changing
    // both places.
    const QList<Sel> kolom{
        {8, QStringLiteral("Faktur"), KolFaktur},
        {34, QStringLiteral("Tanggal"), KolTanggal},
        {50, QStringLiteral("Jth.Tempo"), KolJatuhTempo},
        {65, hutang ? QStringLiteral("Spl.Kode") : QStringLiteral("Plg.Kode"), KolKode},
        {80, hutang ? QStringLiteral("Spl.Nama") : QStringLiteral("Plg.Nama"), KolNama},
        {110, hutang ? QStringLiteral("HutangAwal") : QStringLiteral("PiutangAwal"), KolAwal},
        {125, QStringLiteral("TelahDibayar"), KolDibayar},
        {140, hutang ? QStringLiteral("SisaHutang") : QStringLiteral("SisaPiutang"), KolSisa},
    };

    n.namaHuruf(QStringLiteral("Verdana"));
    n.warna(Qt::black);
    n.ukuranHuruf(7);
    n.tebal(false);
    n.posisi(0, 0);

    const auto kepala = [&] {
        akhiriBaris(n);
        // Without the settings row the shop's lines are left out, but the blank lines around them
        // stay.
        if (l.header)
            for (const QString &h : *l.header)
                n.diTab(2, Teks::trim(h));
        akhiriBaris(n);
        akhiriBaris(n);
        n.diTab(2, hutang ? QStringLiteral("HUTANG KE SUPLIER YANG BELUM LUNAS")
                          : QStringLiteral("PIUTANG PELANGGAN YANG BELUM LUNAS"));
        akhiriBaris(n);
        akhiriBaris(n);
        // No explicit line end stands between these label and value pairs; the layout rests on how
        // diTab treats a position left of the one before.
        n.diTab(2, QStringLiteral("MULAI TANGGAL"));
        n.diTab(25, l.tanggal1);
        n.diTab(2, QStringLiteral("S/D TANGGAL"));
        n.diTab(25, l.tanggal2);
        n.diTab(2, hutang ? QStringLiteral("Suplier") : QStringLiteral("Pelanggan"));
        // The separators are printed even when a field is empty.
        const QString pemisah = QStringLiteral(" - ");
        n.diTab(25, l.pihak + pemisah + l.nama + pemisah + l.alamat + pemisah + l.telpon);
        n.diTab(2, garis);
        n.diTab(2, QStringLiteral("No."));
        for (const Sel &s : kolom)
            n.diTab(s.kolom, s.judul);
        n.diTab(2, garis);
    };
    const auto kaki = [&] {
        n.diTab(2, garis);
        n.diTab(2, QStringLiteral("TOTAL  >>") + QString(90, u'-') + QStringLiteral(">>>>>"));
        // The totals are the caller's texts and are not summed from the rows, so they must belong
        // to the same list.
        n.diTab(110, l.totalAwal);
        n.diTab(125, l.totalDibayar);
        n.diTab(140, l.totalSisa);
        n.diTab(2, garis);
        n.diTab(2, QStringLiteral("Cetak: ") + Format::tanggal(l.dicetak, QStringLiteral("dd-MM-yyyy HH:mm"))
                       + QStringLiteral("  Oleh: ") + l.namaOperator);
    };
    // With 130 rows the pages hold 60, 60 and 10; the last is under the limit of 50 and gets no
    // page break after it.
    n.barisBerhalaman(
        int(l.baris.size()), 60, kepala,
        [&](int i) {
            const QStringList &sel = l.baris.at(i);
            // The index runs over the whole list, so the second page starts at number 61.
            n.diTab(2, platform::Printer::asNumber(QString::number(i + 1)));
            // value gives an empty text for an index the row does not have, so a short row prints
            // blanks in its last columns.
            for (const Sel &s : kolom)
                n.diTab(s.kolom, sel.value(s.indeks));
            akhiriBaris(n);
        },
        kaki, 50);
    return n;
}

// A caller should ask this first to have a message to show, since susunNota answers a refused size
// with an empty result and no reason.
std::optional<QString> ditolak(const Nota &v)
{
    return Angka::tolakKetikan(v.ukuranFont, QStringLiteral("Ukuran font"));
}

NaskahCetak susunNota(const Nota &v)
{
    const bool hutang = v.sisi == Sisi::Hutang;
    const QString garis(75, u'-');
    // Reads the box's text as a number and groups its thousands again, so the voucher's amounts
    // share one format however they were typed.
    const auto jumlah = [](const QString &teks) { return Format::ribuan(Angka::baca(teks)); };
    NaskahCetak n;
    // Has to precede kepalaVoucher, which takes the font size as a number.
    if (ditolak(v))
        return n;
    n.kepalaVoucher(7, Angka::baca(v.ukuranFont), v.header);
    // By default the colon stands at 20 and the value at 22; the bold Tunai line passes 18 and 20
    // instead.
    const auto baris = [&n](const QString &label, const QString &nilai, int titikDua = 20, int kolomNilai = 22) {
        n.diTab(1, label);
        n.diTab(titikDua, QStringLiteral(":"));
        n.diTab(kolomNilai, nilai);
    };
    n.diTab(1, garis);
    n.tebal(true);
    n.diTab(1, hutang ? QStringLiteral("NOTA BAYAR HUTANG") : QStringLiteral("NOTA BAYAR PIUTANG"));
    n.tebal(false);
    n.diTab(1, garis);
    n.diTab(1, QStringLiteral("Faktur Pembayaran:"));
    n.diTab(1, v.nomor);
    baris(QStringLiteral("Tanggal Bayar"), Format::tanggal(v.tanggal, QStringLiteral("dd-MMMM-yyyy")));
    baris(hutang ? QStringLiteral("Faktur Hutang") : QStringLiteral("Faktur Piutang"), v.faktur);
    baris(hutang ? QStringLiteral("Kode Suplier") : QStringLiteral("Kode Pelanggan"), v.kode);
    baris(hutang ? QStringLiteral("Nama Suplier") : QStringLiteral("Nama Pelanggan"), v.nama);
    baris(hutang ? QStringLiteral("Hutang Awal") : QStringLiteral("Piutang Awal"), jumlah(v.awal));
    baris(QStringLiteral("Telah Dibayar"), jumlah(v.dibayar));
    n.diTab(1, garis);
    n.tebal(true);
    baris(QStringLiteral("Tunai"), jumlah(v.tunai), 18, 20);
    n.tebal(false);
    // The words come from the same reading of the cash as the figure above, so the two agree.
    baris(QStringLiteral("Terbilang"), ModFungsi::Terbilang(Angka::baca(v.tunai)));
    n.diTab(1, garis);
    baris(hutang ? QStringLiteral("Sisa Hutang") : QStringLiteral("Sisa Piutang"), jumlah(v.sisaBaru));
    baris(QStringLiteral("Operator"), v.namaOperator);
    n.diTab(1, garis);
    n.diTab(1, QStringLiteral("Terima Kasih Atas Pembayaran Anda !"));
    n.barisBaru();
    // After the thanks line is ended, five lines holding a single space follow as the bottom
    // margin.
    for (int i = 0; i < 5; ++i)
        akhiriBaris(n);
    return n;
}

} // namespace CetakHutang
