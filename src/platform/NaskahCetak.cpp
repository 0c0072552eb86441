/*
 * Records print commands in a list and plays them later, in the order they were called, on
 * whatever printer is given. The recording methods touch no printer; the voucher heading and the
 * paged rows are built from them and from the caller's callbacks. One replay loop serves both real
 * printing and line counting, so a count follows the same commands as the print. Font, colour and
 * position are state: a command holds for what follows it, so call order matters.
 */
#include "NaskahCetak.h"

#include "Printer.h"

#include <algorithm>

using Jenis = PerintahCetak::Jenis;

void NaskahCetak::ukuranHuruf(double poin)
{
    m_perintah << PerintahCetak{.jenis = Jenis::UkuranHuruf, .angka = poin};
}

void NaskahCetak::namaHuruf(const QString &nama)
{
    m_perintah << PerintahCetak{.jenis = Jenis::NamaHuruf, .teks = nama};
}

void NaskahCetak::warna(const QColor &warna)
{
    m_perintah << PerintahCetak{.jenis = Jenis::Warna, .warna = warna};
}

void NaskahCetak::posisi(double x, double y)
{
    m_perintah << PerintahCetak{.jenis = Jenis::Posisi, .x = x, .y = y};
}

void NaskahCetak::tebal(bool nyala)
{
    m_perintah << PerintahCetak{.jenis = Jenis::Tebal, .nyala = nyala};
}

void NaskahCetak::miring(bool nyala)
{
    m_perintah << PerintahCetak{.jenis = Jenis::Miring, .nyala = nyala};
}

void NaskahCetak::diTab(int kolom, const QString &teks)
{
    m_perintah << PerintahCetak{.jenis = Jenis::DiTab, .kolom = kolom, .teks = teks};
}

void NaskahCetak::cetak(const QString &teks)
{
    m_perintah << PerintahCetak{.jenis = Jenis::Cetak, .teks = teks};
}

void NaskahCetak::barisBaru()
{
    m_perintah << PerintahCetak{.jenis = Jenis::BarisBaru};
}

void NaskahCetak::halamanBaru()
{
    m_perintah << PerintahCetak{.jenis = Jenis::HalamanBaru};
}

// Size, font, colour, position and plain weight are recorded even without a header, so the body
// starts from a known state.
void NaskahCetak::kepalaVoucher(double ukuranAwal, double ukuran, const std::optional<std::array<QString, 5>> &header)
{
    ukuranHuruf(ukuranAwal);
    // A size that is not accepted leaves ukuranAwal, recorded just before, in force.
    if (ukuranDiterima(ukuran))
        ukuranHuruf(ukuran);
    namaHuruf(QStringLiteral("Arial"));
    warna(Qt::black);
    posisi(0, 0);
    tebal(false);
    if (!header)
        return;
    const std::array<QString, 5> &h = *header;
    tebal(true);
    for (int i = 0; i < 3; ++i)
        diTab(1, h[i]);
    tebal(false);
    // The last two lines are left out when empty or made only of spaces; the first three are
    // recorded even when empty.
    for (int i = 3; i < 5; ++i)
        if (std::any_of(h[i].begin(), h[i].end(), [](QChar c) { return c != u' '; }))
            diTab(1, h[i]);
}

void NaskahCetak::barisBerhalaman(int jumlah, int perHalaman, const std::function<void()> &judul,
                                  const std::function<void(int)> &baris, const std::function<void()> &kaki,
                                  int majuDari)
{
    Berhalaman b;
    b.jumlah = jumlah;
    b.perHalaman = perHalaman;
    b.ambang = majuDari;
    b.judul = [&judul](int) { judul(); };
    b.baris = baris;
    // Wrapped only when set: a lambda around an empty function would pass the other overload's
    // check and then throw when called.
    if (kaki)
        b.kaki = [&kaki](int) { kaki(); };
    barisBerhalaman(b);
}

// With jumlah 0 or less nothing is called, neither heading nor footer.
void NaskahCetak::barisBerhalaman(const Berhalaman &b)
{
    const int per = qMax(1, b.perHalaman);
    // A threshold outside 1 to per - 1 counts as a full page: with 40 per page, 30 stays 30, while
    // 0 or 45 becomes 40.
    const int ambang = b.ambang > 0 && b.ambang < per ? b.ambang : per;
    int i = 0;
    int halaman = 0;
    while (i < b.jumlah) {
        ++halaman;
        if (b.judul)
            b.judul(halaman);
        int terpakai = 0;
        while (i < b.jumlah) {
            const int t = b.tinggi ? qMax(1, b.tinggi(i)) : 1;
            // With per 10 and heights 4, 4, 4, two rows use 8 and the third waits, as 12 would not
            // fit. The first row is taken whatever its height; otherwise one taller than the page
            // would never advance i and the loop would not end.
            if (terpakai > 0 && terpakai + t > per)
                break;
            b.baris(i);
            ++i;
            terpakai += t;
            if (terpakai >= per)
                break;
        }
        if (b.kaki)
            b.kaki(halaman);
        if (terpakai >= ambang)
            halamanBaru();
    }
}

void NaskahCetak::ukuranKertas(int kode)
{
    m_perintah << PerintahCetak{.jenis = Jenis::UkuranKertas, .kolom = kode};
}

// The added commands start with the font and colour left by the ones before them.
void NaskahCetak::tambahkan(const NaskahCetak &lain)
{
    m_perintah << lain.m_perintah;
}

int NaskahCetak::jumlahBaris(const platform::PrintFont &huruf) const
{
    // The engine itself lays the commands out on a page too tall to break.
    platform::RecordingSink ukur(QSizeF(1e9, 1e9));
    // The font goes in before the replay, so it applies until the script sets its own.
    platform::Printer p(ukur);
    p.setFontName(huruf.name);
    p.setFontSize(huruf.size);
    p.setBold(huruf.bold);
    p.setItalic(huruf.italic);
    mainkan(p);
    QList<double> baris;
    // Texts at exactly the same y count as one line: y values 0, 0 and 12 give 2.
    for (const platform::PrintedText &t : ukur.recording().items)
        if (!baris.contains(t.y))
            baris << t.y;
    return int(baris.size());
}

bool NaskahCetak::cetakKe(platform::Printer &printer) const
{
    mainkan(printer);
    return printer.endDoc();
}

// A kind without a case here would be skipped silently. kolom carries the tab column for DiTab but
// the paper code for UkuranKertas.
void NaskahCetak::mainkan(platform::Printer &printer) const
{
    for (const PerintahCetak &p : m_perintah) {
        switch (p.jenis) {
        case Jenis::UkuranHuruf:
            printer.setFontSize(p.angka);
            break;
        case Jenis::NamaHuruf:
            printer.setFontName(p.teks);
            break;
        case Jenis::Warna:
            printer.setColor(p.warna);
            break;
        case Jenis::Posisi:
            printer.setPosition(p.x, p.y);
            break;
        case Jenis::Tebal:
            printer.setBold(p.nyala);
            break;
        case Jenis::Miring:
            printer.setItalic(p.nyala);
            break;
        case Jenis::DiTab:
            printer.atTab(p.kolom, p.teks);
            break;
        case Jenis::Cetak:
            printer.print(p.teks);
            break;
        case Jenis::BarisBaru:
            printer.lineBreak();
            break;
        case Jenis::HalamanBaru:
            printer.newPage();
            break;
        case Jenis::UkuranKertas:
            printer.setPaperSize(p.kolom);
            break;
        }
    }
}
