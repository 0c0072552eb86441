#pragma once
// A printed document as data: the print engine's commands (font, colour, position, text at a
// Tab column, line and page breaks) in the order the document gives them. A layout writes its
// document here without a printer, so it can be built and inspected without any window or
// sink; cetakKe() then plays it on the engine (platform::Printer) and ends the document.
#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace platform {
class Printer;
struct PrintFont;
}

struct PerintahCetak
{
    enum class Jenis {
        UkuranHuruf, // angka: points (0 or less keeps the current size)
        NamaHuruf,   // teks
        Warna,       // warna
        Posisi,      // x, y in twips
        Tebal,       // nyala
        Miring,      // nyala: italic
        DiTab,       // kolom, teks: "at Tab n"
        Cetak,       // teks at the position
        BarisBaru,   // ends the line
        HalamanBaru, // ends the page
        UkuranKertas, // kolom: the paper by its customary number (9 is A4), before any output
    };
    Jenis jenis = Jenis::Cetak;
    int kolom = 0;
    double x = 0, y = 0;
    double angka = 0;
    bool nyala = false;
    QString teks{};
    QColor warna{};
};

class NaskahCetak
{
public:
    void ukuranHuruf(double poin);
    // A size a printer font takes (above 0, at most 2160 points): a size typed into a
    // document's font-size box that is not one leaves the document's own size.
    static bool ukuranDiterima(double poin) { return poin > 0 && poin <= 2160; }
    void namaHuruf(const QString &nama);
    void warna(const QColor &warna);
    void posisi(double x, double y);
    void tebal(bool nyala);
    void miring(bool nyala);
    void diTab(int kolom, const QString &teks);
    void cetak(const QString &teks);
    void barisBaru();
    void halamanBaru();
    void ukuranKertas(int kode);

    // Rows in pages of at most `perHalaman`, each page's rows under `judul` (the heading) and
    // over `kaki` (the page's foot, none when empty); a page that is full (or that holds
    // `majuDari` rows or more, when given) ends with a page break, also after the last row, and
    // the heading comes again only for rows left. `baris(i)` writes row i (from 0).
    void barisBerhalaman(int jumlah, int perHalaman, const std::function<void()> &judul,
                         const std::function<void(int)> &baris, const std::function<void()> &kaki = {},
                         int majuDari = 0);

    // Rows in pages, in full: each page is its heading, its rows and its foot. A page holds at
    // most `perHalaman` lines of rows, a row counting the lines it takes (`tinggi`, 1 when not
    // given), so rows that wrap never carry a page past its bottom; a row that does not fit on a
    // page that has rows goes to the next one. A page whose rows take `ambang` lines or more (0:
    // `perHalaman`) ends with a page break, the last page too (the engine adds no sheet for a
    // break that only the end of the document follows). No rows: no page. Pages count from 1.
    struct Berhalaman
    {
        int jumlah = 0;
        int perHalaman = 1;
        int ambang = 0;
        std::function<void(int halaman)> judul;
        std::function<void(int baris)> baris;
        std::function<void(int halaman)> kaki;
        std::function<int(int baris)> tinggi;
    };
    void barisBerhalaman(const Berhalaman &b);

    // The opening of a voucher (the cash and expense vouchers, the instalment voucher): Arial,
    // black, not bold, at the page's top left, in `ukuran` points where a printer font takes that
    // size (the voucher's font-size box) and in `ukuranAwal` otherwise; then the shop's header
    // lines, each at column 1 on a line of its own, the first three bold, the fourth and fifth
    // only where they hold more than blanks. No header lines without the settings row.
    void kepalaVoucher(double ukuranAwal, double ukuran, const std::optional<std::array<QString, 5>> &header);

    // The commands of another document, appended.
    void tambahkan(const NaskahCetak &lain);
    // The lines these commands take when played from the start of a line in `huruf` (a text at
    // a Tab column the line has passed opens a line; so does a line break followed by a text).
    int jumlahBaris(const platform::PrintFont &huruf) const;

    const QList<PerintahCetak> &perintah() const { return m_perintah; }
    bool kosong() const { return m_perintah.isEmpty(); }

    // Plays every command on the engine, then ends the document. False when the printer failed
    // (missing, or the job could not be started or finished); printer.error() says why.
    bool cetakKe(platform::Printer &printer) const;
    // Plays every command on the engine without ending the document.
    void mainkan(platform::Printer &printer) const;

private:
    QList<PerintahCetak> m_perintah;
};
