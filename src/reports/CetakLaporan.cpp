/*
 * Builds printed reports from a description of the page and the rows of a list. susun records the
 * printer set-up, then lets the paging call back for page heads, rows and page feet, and finally
 * adds the report's closing part. The other functions are pieces for those callbacks: shop header
 * and title, column heads, row cells and the closing stamp. They all append to the document they
 * are given, so their call order is the print order.
 */
#include "CetakLaporan.h"

#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/PengaturanToko.h"
#include "platform/Printer.h"

namespace CetakLaporan {

KepalaToko bacaKepalaToko()
{
    // The lines are trimmed here, while the purchase slip prints them as stored. No stored header
    // gives no value, which kepala takes as no shop lines.
    const std::optional<PengaturanToko::HeaderFooter> hf = PengaturanToko::headerFooterTersimpan();
    if (!hf)
        return std::nullopt;
    return std::array<QString, 3>{Teks::trim(hf->header[0]), Teks::trim(hf->header[1]), Teks::trim(hf->header[2])};
}

QString garis(QChar c, int panjang)
{
    return QString(qMax(0, panjang), c);
}

void barisKosong(NaskahCetak &n)
{
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
}

QString teksCetak(const QDateTime &waktu, const QString &namaOperator)
{
    return QStringLiteral("Cetak: ") + Format::tanggal(waktu, QStringLiteral("dd-MM-yyyy HH:mm"))
        + QStringLiteral("  Oleh: ") + namaOperator;
}

void kepalaKolom(NaskahCetak &n, int kolom, const QString &garis, const QList<std::pair<int, const char *>> &judul)
{
    n.diTab(kolom, garis);
    for (const auto &[k, teks] : judul)
        n.diTab(k, QLatin1String(teks));
    n.diTab(kolom, garis);
}

void selBaris(NaskahCetak &n, const QStringList &sel, std::initializer_list<SelCetak> susunan)
{
    // A negative panjang prints the whole cell, otherwise its first panjang characters: "ABCDEFGH"
    // with 5 prints "ABCDE". An index past the end of the row gives an empty text instead of
    // failing.
    for (const SelCetak &s : susunan)
        n.diTab(s.kolom, s.panjang < 0 ? sel.value(s.sel) : sel.value(s.sel).left(s.panjang));
}

void stempel(NaskahCetak &n, int kolom, const QString &garis, const QString &namaOperator)
{
    n.diTab(kolom, garis);
    n.diTab(kolom, teksCetak(Tanggal::sekarang(), namaOperator));
}

void kepala(NaskahCetak &n, const Kepala &k)
{
    // A kosongAtas of 0 or more wins over the form's own number, so 0 really means no blank line;
    // a negative one leaves the choice to the form.
    const int kosong = k.kosongAtas >= 0 ? k.kosongAtas
                                         : (k.bentuk == Bentuk::A ? 3 : k.bentuk == Bentuk::D ? 0 : 2);
    for (int i = 0; i < kosong; ++i)
        barisKosong(n);
    if (k.bentuk == Bentuk::A) {
        if (k.toko)
            for (const QString &h : *k.toko) {
                n.diTab(k.kolom, h);
                n.barisBaru();
            }
        barisKosong(n);
        n.diTab(k.kolom, k.judul);
        n.barisBaru();
        return;
    }
    if (k.toko)
        for (const QString &h : *k.toko)
            n.diTab(k.kolom, h);
    n.barisBaru();
    // Form C puts its title directly under the shop lines and ends the title's line itself; the
    // other forms reaching this point have a blank line before the title and leave its line open.
    if (k.bentuk != Bentuk::C)
        barisKosong(n);
    n.diTab(k.kolom, k.judul);
    if (k.bentuk == Bentuk::C)
        n.barisBaru();
}

bool Cetakan::adaIsi() const
{
    // Set-up commands and line breaks do not count as content, so a document that susun returned
    // early for an empty list has none.
    for (const PerintahCetak &p : naskah.perintah())
        if (p.jenis == PerintahCetak::Jenis::DiTab || p.jenis == PerintahCetak::Jenis::Cetak)
            return true;
    return false;
}

Cetakan susun(const Bingkai &b, const QList<QStringList> &baris)
{
    Cetakan c;
    NaskahCetak &n = c.naskah;
    if (b.kertas > 0)
        n.ukuranKertas(b.kertas);
    n.namaHuruf(b.huruf);
    n.warna(Qt::black);
    n.ukuranHuruf(b.ukuran);
    n.tebal(false);
    n.posisi(0, 0);
    // An empty list ends here with the set-up alone, unless the report has a closing part that it
    // wants printed without rows.
    if (baris.isEmpty() && !(b.akhir && b.akhirTanpaBaris))
        return c;

    // Each row is laid out once to measure it and once more into the document (the last one is
    // kept, so a row is laid out once when its measure comes right before it).
    const platform::PrintFont huruf{b.huruf, b.ukuran, false, false};
    int terakhir = -1;
    NaskahCetak barisTerakhir;
    // The row callback may run twice for one row, so it must give the same result each time and
    // must not add up totals. It gets the row number from 1, while i starts at 0.
    const auto susunBaris = [&](int i) -> const NaskahCetak & {
        if (i != terakhir) {
            barisTerakhir = NaskahCetak();
            b.baris(barisTerakhir, i + 1, baris.at(i));
            terakhir = i;
        }
        return barisTerakhir;
    };
    NaskahCetak::Berhalaman h;
    h.jumlah = int(baris.size());
    h.perHalaman = b.perHalaman;
    h.ambang = b.ambang;
    h.judul = [&](int halaman) {
        if (b.kepala)
            b.kepala(n, halaman);
    };
    h.baris = [&](int i) { n.tambahkan(susunBaris(i)); };
    h.kaki = [&](int halaman) {
        if (b.kaki)
            b.kaki(n, halaman);
    };
    // Rows are measured in the font set at the top; without this callback the paging gets no row
    // heights.
    if (b.hitungBarisTercetak)
        h.tinggi = [&](int i) { return susunBaris(i).jumlahBaris(huruf); };
    n.barisBerhalaman(h);
    if (b.akhir)
        b.akhir(n);
    return c;
}

} // namespace CetakLaporan
