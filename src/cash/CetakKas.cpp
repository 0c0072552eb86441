/*
 * Lays out the cash book's printouts as print commands collected in a NaskahCetak. The voucher is
 * written top to bottom in one pass. A book picks its columns by variant, then hands
 * barisBerhalaman callbacks for the page head, the row and the closing block, with the row count
 * and page size. Amounts, totals and filter texts arrive ready from the caller; nothing is added
 * up here. Items of one line have to be issued from left to right, because a column left of the
 * print position begins a new line.
 */
#include "CetakKas.h"

#include "BukuKas.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "platform/Printer.h"

namespace CetakKas {

namespace {

// Items at their columns: an item at a column left of the print position starts the next line
// there; " " at the position followed by a line break ends a line where the layout says so.
void akhiriBaris(NaskahCetak &n)
{
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
}

// The colon goes to column 14 and the value to 16, so values line up under each other. "Faktur
// Biaya", 12 characters, ends at column 12; a label of 14 or more characters would push the colon
// to the next line.
void barisLabel(NaskahCetak &n, const QString &label, const QString &nilai)
{
    n.diTab(1, label);
    n.diTab(14, QStringLiteral(":"));
    n.diTab(16, nilai);
}

QString waktuCetak(const QDateTime &waktu)
{
    return QStringLiteral("Cetak: ") + Format::tanggal(waktu, QStringLiteral("dd-MM-yyyy HH:mm"));
}

} // namespace

QString nominalVoucher(double nilai)
{
    return Format::ribuanTitik(nilai) + QStringLiteral(",-");
}

std::optional<QString> ditolak(const Voucher &v)
{
    return Angka::tolakKetikan(v.ukuranFont, QStringLiteral("Ukuran font"));
}

NaskahCetak susunVoucher(const Voucher &v)
{
    const QString garis(70, u'-');
    NaskahCetak n;
    if (ditolak(v))
        return n;
    // The box's size, fraction kept; one the printer refuses (none, 0 or less, above the
    // largest size a printer font takes) leaves the 8 points.
    n.kepalaVoucher(8, Angka::baca(v.ukuranFont), v.header);
    n.diTab(1, garis);
    n.tebal(true);
    n.diTab(1, v.biaya ? QStringLiteral("BUKTI TRANSAKSI BIAYA") : QStringLiteral("BUKTI TRANSAKSI KAS"));
    n.tebal(false);
    n.diTab(1, garis);
    barisLabel(n, QStringLiteral("Tanggal"), Format::tanggal(v.tanggal, QStringLiteral("dd-MMM-yyyy")));
    barisLabel(n, v.biaya ? QStringLiteral("Faktur Biaya") : QStringLiteral("Faktur Kas"), v.faktur);
    barisLabel(n, QStringLiteral("Jenis"), v.biaya ? QStringLiteral("Pengeluaran Biaya") : v.jenis);
    barisLabel(n, QStringLiteral("Kategori"), v.kategori);
    n.diTab(1, QStringLiteral("Keterangan"));
    // A remark of 70 characters gives pieces of 30, 30 and 10, then eight empty ones, since mid()
    // past the end returns an empty text.
    n.diTab(14, QStringLiteral(":"));
    // Eleven pieces of 30 characters, cut by characters; the remark's rest is not printed.
    for (int i = 0; i < 11; ++i)
        n.diTab(16, v.keterangan.mid(i * 30, 30));
    n.diTab(1, garis);
    n.tebal(true);
    // A Total line appears just for an amount above 0, so an entry with one amount prints one line
    // and an entry with two zeros prints none.
    for (const QString &jumlah : {v.pemasukan, v.pengeluaran}) {
        const double nilai = Angka::baca(jumlah);
        if (nilai > 0) {
            n.diTab(1, QStringLiteral("Total"));
            n.diTab(13, QStringLiteral("Rp."));
            n.diTab(18, nominalVoucher(nilai));
        }
    }
    n.tebal(false);
    n.diTab(1, garis);
    barisLabel(n, QStringLiteral("Cetak pada"), Format::tanggal(v.dicetak, QStringLiteral("dd-MMM-yyyy  HH:mm:ss")));
    barisLabel(n, QStringLiteral("Cetak oleh"), v.namaOperator);
    n.diTab(1, garis);
    return n;
}

namespace {

// One column of a book. Heading and cell share kolom, so they stay aligned, and indeks picks the
// cell from the list row. A negative potong prints the whole text.
struct Sel
{
    int kolom;
    QString judul;
    int indeks;      // the list cell
    int potong = -1; // the first characters only
};

// Columns are listed in ascending print position, which keeps a row on one line. The remark is cut
// to end before the operator at 148: 40 characters from column 100 end at 139, and so do 55 from
// column 85. The expense book has no operator column and leaves the remark whole. KasSemua leaves
// the switch for the return at the end.
QList<Sel> kolomKas(Varian v)
{
    using namespace BukuKas;
    const Sel faktur{10, QStringLiteral("Faktur"), KolFaktur};
    const Sel tanggal{55, QStringLiteral("Tanggal"), KolTanggal};
    const Sel op{148, QStringLiteral("Operator"), KolOperator};
    switch (v) {
    case Varian::KasPemasukan:
        return {faktur, tanggal, {70, QStringLiteral("Pemasukan"), KolPemasukan},
                {85, QStringLiteral("Keterangan"), KolKeterangan, 40}, op};
    case Varian::KasPengeluaran:
        return {faktur, tanggal, {70, QStringLiteral("Pengeluaran"), KolPengeluaran},
                {85, QStringLiteral("Keterangan"), KolKeterangan, 55}, op};
    case Varian::Biaya:
        return {{15, QStringLiteral("Faktur"), KolFaktur},
                {55, QStringLiteral("Tanggal"), KolTanggal},
                {75, QStringLiteral("Biaya Rp."), KolPengeluaran},
                {95, QStringLiteral("Keterangan"), KolKeterangan}};
    case Varian::KasSemua:
        break;
    }
    return {faktur, tanggal, {70, QStringLiteral("Pemasukan"), KolPemasukan},
            {85, QStringLiteral("Pengeluaran"), KolPengeluaran}, {100, QStringLiteral("Keterangan"), KolKeterangan, 40},
            op};
}

} // namespace

NaskahCetak susunLaporan(const Laporan &l)
{
    const bool biaya = l.varian == Varian::Biaya;
    const QString garis(biaya ? 130 : 210, u'-');
    const int perHalaman = biaya ? 60 : 50;
    const int majuDari = biaya ? 50 : 39;
    const QList<Sel> kolom = kolomKas(l.varian);

    NaskahCetak n;
    n.namaHuruf(QStringLiteral("Arial"));
    n.warna(Qt::black);
    n.ukuranHuruf(biaya ? 7 : 8);
    n.tebal(false);
    n.posisi(0, 0);
    n.ukuranKertas(9); // A4

    const auto kepala = [&] {
        akhiriBaris(n);
        if (biaya) {
            akhiriBaris(n);
            akhiriBaris(n);
        }
        // A book without a stored header skips these lines altogether; the expense book adds a
        // line break after each one.
        if (l.header) {
            for (const QString &h : *l.header) {
                n.diTab(3, Teks::trim(h));
                if (biaya)
                    n.barisBaru();
            }
        }
        akhiriBaris(n);
        n.diTab(3, l.judul);
        n.diTab(3, QStringLiteral("Periode"));
        n.diTab(24, QStringLiteral(":"));
        n.diTab(26, l.periode);
        n.diTab(3, QStringLiteral("Operator"));
        n.diTab(24, QStringLiteral(":"));
        n.diTab(26, l.saringanOperator);
        n.diTab(3, garis);
        n.diTab(3, QStringLiteral("No."));
        for (const Sel &s : kolom)
            n.diTab(s.kolom, s.judul);
        n.diTab(3, garis);
    };
    const auto kaki = [&](int jumlahBaris) {
        n.diTab(3, garis);
        if (biaya) {
            // The total shares the line with the count: for 120 rows the text is 11 + 22 + 3 + 7 +
            // 18 = 61 characters, columns 3 to 63, which leaves column 75, under "Biaya Rp.", free
            // for the amount.
            n.diTab(3, QStringLiteral("Total Biaya") + QString(22, u'-') + QString::number(jumlahBaris)
                           + QStringLiteral(" record") + QString(18, u'-'));
            n.diTab(75, l.totalKeluar);
        } else {
            const std::pair<QString, QString> total[] = {{QStringLiteral("Pemasukan"), l.totalMasuk},
                                                         {QStringLiteral("Pengeluaran"), l.totalKeluar},
                                                         {QStringLiteral("Saldo"), l.saldo}};
            for (const auto &[label, nilai] : total) {
                n.diTab(3, label);
                n.diTab(23, QStringLiteral(":"));
                n.diTab(25, nilai);
            }
        }
        n.diTab(3, garis);
        n.diTab(3, waktuCetak(l.dicetak) + QStringLiteral("  Oleh: ") + l.namaOperator);
        if (biaya) {
            akhiriBaris(n);
            akhiriBaris(n);
        }
    };

    // Counts the rows of the whole book, so the closing block does not depend on how they fall on
    // pages.
    const int semua = int(l.baris.size());
    n.barisBerhalaman(
        semua, perHalaman, kepala,
        [&](int i) {
            const QStringList &sel = l.baris.at(i);
            n.diTab(3, platform::Printer::asNumber(QString::number(i + 1)));
            for (const Sel &s : kolom) {
                // value() gives an empty text for a cell the row lacks, so a short row prints a
                // gap instead of reading past its end.
                const QString t = sel.value(s.indeks);
                n.diTab(s.kolom, s.potong >= 0 ? t.left(s.potong) : t);
            }
            akhiriBaris(n);
        },
        [&] { kaki(semua); }, majuDari);
    return n;
}

QString tanyaCetak()
{
    return QStringLiteral("Cetak Laporan ke printer ?         ");
}

} // namespace CetakKas
