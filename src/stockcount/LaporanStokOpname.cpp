/*
 * Builds the stock-count report as a list of print commands. susun sets the font and lets
 * barisBerhalaman walk the rows, calling back for the heading, each count line and the foot. The
 * callbacks capture the Laporan by reference, so they have to run before susun returns. Everything
 * shown, the print time included, comes from that one value.
 */
#include "LaporanStokOpname.h"

#include "DaftarStokOpname.h"
#include "common/Angka.h"
#include "common/Teks.h"
#include "platform/Printer.h"

namespace LaporanStokOpname {

namespace {

const QString Garis(145, u'_');

// The cells of a count line, from Kode to Alasan, with their columns.
constexpr std::pair<int, int> KolomBaris[] = {
    {DaftarStokOpname::KolKode, 9},          {DaftarStokOpname::KolNama, 30},
    {DaftarStokOpname::KolSatuan, 70},       {DaftarStokOpname::KolHargaBeli, 85},
    {DaftarStokOpname::KolStokKomputer, 100}, {DaftarStokOpname::KolStokNyata, 115},
    {DaftarStokOpname::KolSelisih, 130},     {DaftarStokOpname::KolTotalSelisih, 145},
    {DaftarStokOpname::KolAlasan, 160},
};

void kepala(NaskahCetak &n, const Laporan &l)
{
    if (l.kepala)
        for (const QString &baris : *l.kepala)
            n.diTab(2, Teks::trim(baris));
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
    n.diTab(2, QStringLiteral("LAPORAN STOK OPNAME/KOREKSI STOK"));
    n.diTab(2, Garis);
    n.diTab(2, QStringLiteral("No."));
    // From here to Alasan the tab stops repeat those in KolomBaris. Moving a column means changing
    // both places, or the heads no longer stand over their cells.
    n.diTab(9, QStringLiteral("Kode"));
    n.diTab(30, QStringLiteral("Nama"));
    n.diTab(70, QStringLiteral("Satuan"));
    n.diTab(85, QStringLiteral("HargaBeli"));
    n.diTab(100, QStringLiteral("StokKptr"));
    n.diTab(115, QStringLiteral("StokNyata"));
    n.diTab(130, QStringLiteral("Selisih"));
    n.diTab(145, QStringLiteral("TotalSelisih"));
    n.diTab(160, QStringLiteral("Alasan"));
    n.diTab(2, Garis);
}

void kaki(NaskahCetak &n, const Laporan &l)
{
    n.diTab(2, Garis);
    n.diTab(2, QStringLiteral("MULAI TANGGAL"));
    n.diTab(25, l.mulai);
    n.diTab(2, QStringLiteral("S/D TANGGAL"));
    n.diTab(25, l.sampai);
    n.diTab(2, QStringLiteral("Total Selisih"));
    n.diTab(25, l.total);
    n.diTab(2, QStringLiteral("Alasan"));
    n.diTab(25, l.alasan);
    n.diTab(2, QStringLiteral("Operator"));
    n.diTab(25, l.namaOperator);
    n.diTab(2, Garis);
    // The moment is handed in rather than read here, so every page of one printout carries the
    // same stamp.
    n.diTab(2, QStringLiteral("Cetak: ") + l.waktuCetak.toString(QStringLiteral("dd-MM-yyyy HH:mm"))
                   + QStringLiteral("  Oleh: ") + l.dicetakOleh);
}

} // namespace

NaskahCetak susun(const Laporan &l)
{
    NaskahCetak n;
    const int jumlah = int(l.baris.size());
    // Leaves before the font commands, so an empty list gives a script with nothing in it.
    if (jumlah == 0)
        return n;
    n.namaHuruf(QStringLiteral("Arial"));
    n.ukuranHuruf(7);
    n.tebal(false);
    n.warna(Qt::black);
    n.posisi(0, 0);
    // Up to 60 lines a page, each page under the heading and over the foot; a page of 50 lines
    // or more ends with a break.
    n.barisBerhalaman(
        jumlah, BarisPerHalaman, [&] { kepala(n, l); },
        [&](int r) {
            const QStringList &sel = l.baris.at(r);
            // r counts from 0 across the whole list: the first line of the second page has r = 60
            // and prints 61.
            n.diTab(2, platform::Printer::asNumber(Angka::tulis(qint64(r) + 1)));
            for (const auto &[k, kolom] : KolomBaris)
                n.diTab(kolom, sel.value(k));
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
        },
        [&] { kaki(n, l); }, 50);
    return n;
}

} // namespace LaporanStokOpname
