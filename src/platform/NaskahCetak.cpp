#include "NaskahCetak.h"

#include "Printer.h"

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

void NaskahCetak::barisBerhalaman(int jumlah, int perHalaman, const std::function<void()> &judul,
                                  const std::function<void(int)> &baris, const std::function<void()> &kaki,
                                  int majuDari)
{
    if (perHalaman < 1)
        perHalaman = 1;
    if (majuDari < 1 || majuDari > perHalaman)
        majuDari = perHalaman;
    int i = 0;
    while (i < jumlah) {
        judul();
        int diHalaman = 0;
        while (i < jumlah && diHalaman < perHalaman) {
            baris(i);
            ++i;
            ++diHalaman;
        }
        if (kaki)
            kaki();
        if (diHalaman >= majuDari)
            halamanBaru();
    }
}

void NaskahCetak::ukuranKertas(int kode)
{
    m_perintah << PerintahCetak{.jenis = Jenis::UkuranKertas, .kolom = kode};
}

bool NaskahCetak::cetakKe(platform::Printer &printer) const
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
    return printer.endDoc();
}
