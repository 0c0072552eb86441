/*
 * Turns what a return window shows into a receipt value, and that value into print commands.
 * `buat` reads the amount texts as numbers, takes the font size from `ukuran` and settles whether
 * the cut may print. `susun` then writes the value from the top of the paper to the bottom, so the
 * order of its statements is the order on the receipt.
 */
#include "StrukRetur.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "platform/Printer.h"
#include "posting/Buku.h"

#include <QColor>

namespace StrukReturCetak {

double ukuran(const QString &teksUkuran, const Ukuran &u)
{
    if (teksUkuran.compare(QStringLiteral("BESAR"), Qt::CaseInsensitive) == 0)
        return u.besar;
    if (teksUkuran.compare(QStringLiteral("SEDANG"), Qt::CaseInsensitive) == 0)
        return u.sedang;
    return u.kecil;
}

StrukRetur buat(const Jenis &jenis, const std::optional<QStringList> &kepala, const Isi &isi)
{
    StrukRetur s;
    s.kepala = kepala;
    s.judul = jenis.judul;
    s.judulPihak = jenis.judulPihak;
    s.pihak = isi.pihak;
    s.baris = isi.baris;
    // The total is read from the shown text and not summed from the rows, so the receipt agrees
    // with the window.
    s.total = Angka::baca(isi.subTotal);
    s.tunai = Angka::baca(isi.tunai);
    s.judulPotong = jenis.judulPotong;
    s.potong = Angka::baca(isi.potong);
    // A cash document's cut box is hidden: whatever it holds is not printed.
    s.potongTampil = !posting::termTunai(isi.tunaiKredit, posting::SpasiTepi::Diabaikan);
    s.ukuran = ukuran(isi.ukuran, jenis.ukuran);
    s.separuhJauhNol = jenis.separuhJauhNol;
    return s;
}

NaskahCetak susun(const StrukRetur &s)
{
    const QString garis(45, u'_');
    // With the flag set 2.5 prints as 3; without it the amount goes on unrounded and the
    // formatting settles the half.
    const auto jumlah = [&s](double v) -> QString {
        return Format::ribuan(s.separuhJauhNol ? Angka::bulatJauhNol(v) : v);
    };
    const auto rupiah = [&](double v) -> QString { return jumlah(v) + QStringLiteral(",-"); };
    NaskahCetak n;
    n.ukuranHuruf(s.ukuran);
    n.namaHuruf(QStringLiteral("Verdana"));
    n.warna(Qt::black);
    n.posisi(0, 0);
    n.tebal(true);
    if (s.kepala)
        for (const QString &k : *s.kepala)
            n.diTab(1, k);
    n.diTab(1, QStringLiteral("  "));
    n.barisBaru();
    n.diTab(1, s.judul);
    n.barisBaru();
    n.tebal(false);
    n.diTab(1, s.judulPihak);
    for (const QString &p : s.pihak)
        n.diTab(1, p);
    // The first function writes the headings of a page, the second row i. Row 401 is the first to
    // need a second heading.
    n.barisBerhalaman(
        int(s.baris.size()), BarisPerHalaman,
        [&] {
            n.diTab(1, garis);
            n.diTab(1, QStringLiteral("Nama"));
            n.diTab(30, QStringLiteral("qty"));
            n.diTab(38, QStringLiteral("Harga"));
            n.diTab(48, QStringLiteral("Total"));
            n.diTab(1, garis);
        },
        [&](int i) {
            const StrukRetur::Baris &b = s.baris.at(i);
            n.diTab(1, b.nama);
            n.diTab(30, b.jumlah);
            n.diTab(38, jumlah(b.harga));
            n.diTab(48, jumlah(b.total));
        });
    n.diTab(1, garis);
    n.cetak(QStringLiteral(" "));
    n.barisBaru();
    n.diTab(1, QStringLiteral("Total---"));
    // Counts the lines, not the pieces: two lines of 5 pieces each print 2.
    n.cetak(platform::Printer::asNumber(Angka::tulis(qint64(s.baris.size()))));
    n.cetak(QStringLiteral("---item(s)."));
    n.diTab(35, QStringLiteral("Rp."));
    n.diTab(40, rupiah(s.total));
    // A zero amount gets no line at all, here and for the cut below.
    if (s.tunai > 0 && s.tunaiTampil) {
        n.diTab(1, QStringLiteral("Bayar Tunai"));
        n.diTab(35, QStringLiteral("Rp."));
        n.diTab(40, rupiah(s.tunai));
    }
    if (s.potong > 0 && s.potongTampil) {
        n.diTab(1, s.judulPotong);
        n.diTab(35, QStringLiteral("Rp."));
        n.diTab(40, rupiah(s.potong));
    }
    n.diTab(1, garis);
    return n;
}

} // namespace StrukReturCetak
