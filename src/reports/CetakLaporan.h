#pragma once
// The printed-report frame: what every printed report shares. A printout is the rows of its
// window's list as shown, page after page under a head, each page closed by a foot, and an end
// block once after the last page, laid out into print commands (NaskahCetak) that the print
// engine then prints. A report gives its parameters (font, paper, rows a page, the page-break
// threshold) and its head, row, foot and end-block layouts; the frame runs the page loop:
//
//   CetakLaporan::Bingkai b;
//   b.ukuran = 7;
//   b.perHalaman = 60;                     // rows a page (R)
//   b.ambang = 50;                         // a page of 50 rows or more ends with a page break (T)
//   b.kepala = [&](NaskahCetak &n, int) {
//       CetakLaporan::kepala(n, {.toko = toko, .judul = judul.toUpper()});
//       n.diTab(5, garis);  ...column heads...
//   };
//   b.baris = [&](NaskahCetak &n, int nomor, const QStringList &sel) {
//       n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
//       n.diTab(15, sel.value(1)); ...
//       n.cetak(QStringLiteral(" "));
//       n.barisBaru();
//   };
//   b.kaki = [&](NaskahCetak &n, int) { n.diTab(5, garis); n.diTab(5, CetakLaporan::teksCetak(...)); };
//   const CetakLaporan::Cetakan c = CetakLaporan::susun(b, LV1->rows());
//
// Rules of the frame:
// - Every page has the head, its rows and the foot; the row number runs on across pages.
// - A page holds at most R lines of rows. A row that wraps (a cell running past the next cell's
//   column moves the rest to the next line) counts every line it takes, so no page runs past its
//   bottom; a row that no longer fits goes to the next page. A report that counts list rows
//   instead (hitungBarisTercetak false) holds R rows a page whatever lines they take.
// - A page whose rows take T lines or more ends with a page break; a break that nothing would
//   follow is left out (it would give an empty sheet). The end block follows the last page's
//   foot, alone on a fresh page when that page ended with a break.
// - An empty list prints nothing, unless the report prints its end block anyway (the sales
//   report's totals).
#include "platform/NaskahCetak.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace CetakLaporan {

// The shop's header lines H1 to H3: Nilai01 to Nilai03 of the settings row "Header", each with
// the blanks around it removed; none without the row.
using KepalaToko = std::optional<std::array<QString, 3>>;
// Reads them now. Throws db::DbError when the settings cannot be read.
KepalaToko bacaKepalaToko();

// A rule: `panjang` times the character.
QString garis(QChar c, int panjang);
// An empty line: one blank, then the end of the line.
void barisKosong(NaskahCetak &n);
// The print stamp: "Cetak: " dd-mm-yyyy hh:mm (24-hour clock) "  Oleh: " and the operator's
// name (nothing after it on the first run).
QString teksCetak(const QDateTime &waktu, const QString &namaOperator);

// The column heads of a printed list between two rules: `garis` at the start column, each head
// at its tab column, `garis` again.
void kepalaKolom(NaskahCetak &n, int kolom, const QString &garis, const QList<std::pair<int, const char *>> &judul);
// A row's cells at their tab columns: cell `sel` at `kolom`, cut to its first `panjang`
// characters (-1: whole).
struct SelCetak
{
    int kolom;
    int sel;
    int panjang = -1;
};
void selBaris(NaskahCetak &n, const QStringList &sel, std::initializer_list<SelCetak> susunan);
// The close of a page: `garis`, then the print stamp of this moment for the operator, both at
// the start column.
void stempel(NaskahCetak &n, int kolom, const QString &garis, const QString &namaOperator);

// The standard page heads, up to the title:
// - A: `kosongAtas` empty lines (3); H1, H2 and H3 at the start column, each ending its line
//   (an empty value leaves an empty line); one empty line; the title, ending its line;
// - B: `kosongAtas` empty lines (2); H1, H2 and H3 one after another at the start column, the
//   line ended after H3 (an empty value takes no line); one empty line; the title;
// - C: as B without the empty line before the title, which ends its line;
// - D: as B without empty lines at the top.
// Without the header row the shop lines are left out (B, C and D keep the line ended after H3,
// as one empty line). The title of B and D is not ended: the next text at the start column
// opens the next line.
enum class Bentuk { A, B, C, D };
struct Kepala
{
    Bentuk bentuk = Bentuk::A;
    int kolom = 5;
    int kosongAtas = -1; // -1: the shape's own (A 3, B 2, C 2, D 0)
    KepalaToko toko;
    QString judul;
};
void kepala(NaskahCetak &n, const Kepala &k);

struct Bingkai
{
    QString huruf = QStringLiteral("Verdana");
    double ukuran = 7;      // points
    int kertas = 0;         // paper by its customary number (9: A4); 0: the printer's own
    int perHalaman = 60;    // R
    int ambang = 50;        // T
    std::function<void(NaskahCetak &, int halaman)> kepala;
    std::function<void(NaskahCetak &, int nomor, const QStringList &sel)> baris;
    std::function<void(NaskahCetak &, int halaman)> kaki;
    std::function<void(NaskahCetak &)> akhir;
    bool akhirTanpaBaris = false; // the end block prints for an empty list too
    // A page counts the lines its rows take (a wrapped row counts each of its lines); false:
    // it counts list rows, whatever lines a row's cells or separators take.
    bool hitungBarisTercetak = true;
};

// A laid-out printout: its commands, from the printer set-up (the paper when the report names
// one, the font, black, not bold, the top left) on.
struct Cetakan
{
    NaskahCetak naskah;
    // True when it prints something.
    bool adaIsi() const;
};

Cetakan susun(const Bingkai &b, const QList<QStringList> &baris);

} // namespace CetakLaporan
