#pragma once
// The spreadsheet reader of the import windows: workbooks of the older binary format (.xls,
// through libfreexl) and of the XML format (.xlsx, through libzip and Qt's XML reader).
//
// A workbook is read whole, when it is opened, in a process of its own (sadukel-pembaca, beside
// the program) under limits of memory and processor time, and handed back through a pipe: a
// damaged file that makes the reader crash, loop or ask for more memory than there is ends only
// that process, and the open says the file cannot be read. Nothing of a file is kept but what the
// reader handed back. The window's thread goes on meanwhile (mulaiBaca), and the reading can be
// stopped.
//
// What the program holds of a workbook is bounded in bytes (BatasBuku), each part on its own:
// what the reader hands back, the table of the sheet chosen, the preview made of it. A few
// kilobytes of zip can stand for a gigabyte of cells; such a file is refused (TerlaluBesar) with
// a message naming the bound, and the program stays small enough for a till computer of a few
// gigabytes. A cell's text is bounded too (PanjangSel): one cell of 60 MiB is a 63 KB file. The
// sheet's table and its preview are made in a thread of their own (mulaiLembar), so neither a
// large sheet nor one refused freezes the window.
//
// A file is opened by its path alone; sheets are listed and chosen by their position in the
// workbook, so neither a path nor a sheet name ever becomes part of a text that something else
// interprets (a ";" in a path or a "]" in a sheet name are plain characters). Each import window
// keeps a reader of its own: choosing a file in one window changes nothing in another.
//
// A sheet is a table: the cells of its first row name the fields (found by name without regard
// to letter case or surrounding blanks), every row below is a record, blank rows inside the
// filled area included; the rows below the last one with a value under a name are no records.
// Both formats give the same texts for the same cells. Each cell is given as text: a text as it
// stands; a whole number as its integer digits, never in exponent form (a 16-digit barcode keeps
// every digit); another number in plain decimal text with up to 15 significant digits; a date in
// the regional short form (month/day/year) and a time of day as "h:mm:ss AM"; an empty cell as
// the empty text. A number cell that holds no number a cell can hold (1e309, NaN, infinity)
// gives a text an import refuses to read as a number ("1e309", "NaN", "inf"), never an empty
// cell.
#include "platform/ListRows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace BukuMentah {
struct Isi;
}
namespace platform {
class HelperProcess;
}
namespace db {
class PekerjaLatar;
}

namespace ImportXLS {

// The most bytes each part of an opened workbook may take in the program: the stream the reader
// hands back, a sheet's table, its preview. With the three together and the program itself, an
// import stays within a few hundred megabytes.
inline constexpr qint64 BatasBuku = qint64(64) << 20;

// The most characters a spreadsheet program keeps in a cell. The table keeps no more of a longer
// cell than its first PanjangSel + 1 characters: that one character more tells the import the
// cell was longer (a file another program made: a cell of 60 MiB is a 63 KB file). Where the
// import cuts a value (an item's code and name, its texts of 50) the cut cell gives what the
// whole one gave; where it stores or reads a value whole it refuses a row with a cell longer
// than this (ImportData), as it cannot store it as it is.
inline constexpr qsizetype PanjangSel = 32767;

// Why a file did not open (BukaExcel's numbers).
enum Galat : int {
    TidakAda = 2,       // no path, no such file, or it cannot be opened
    BukanBuku = 3,      // neither workbook format
    MelebihiBatas = 4,  // a sheet larger than its format allows, or an .xlsx unpacking too large
    Rusak = 5,          // a damaged workbook
    PembacaBerhenti = 6, // the reader process crashed, ran out of its limits or took too long
    PembacaGagal = 7,   // the reader process could not be started
    TerlaluBesar = 8,   // its cells, a sheet's table or its preview come to more than BatasBuku
    Dibatalkan = 9,     // the reading, or the sheet's table, was stopped (batalBaca)
};

// What an import window says when a file did not open.
QString pesanTidakTerbaca();
// ... when it is too large: the bound named.
QString pesanTerlaluBesar();
// The message of a `Galat` (none for Dibatalkan: the operator stopped it).
QString pesan(int galat);

// The reader process and how long it may take; tests point it at a program of their own. An
// empty program: the reader beside this program.
void aturPembaca(const QString &program, int batasWaktuMs);

// One sheet, read whole: its records as a list keeps them (the bytes of each cell, see
// platform::ListRows), a row's cells up to its last one that is not empty (a blank record has
// none).
struct Lembar
{
    QStringList namaKolom;     // the first row
    platform::ListRows baris;  // the rows below it, no wider than the first

    int jumlahBaris() const { return int(baris.size()); }
    // The position of a field, or -1 when the sheet has none of that name.
    int kolom(const QString &nama) const;
    // A record's value of a field; empty for a field the sheet lacks or a cell beyond the row.
    QString nilai(int baris, int kolom) const;
};

class Buku
{
public:
    Buku();
    ~Buku();
    Buku(const Buku &) = delete;
    Buku &operator=(const Buku &) = delete;

    // Lets the previous file go (and stops its reading) and starts reading `path` in the reader
    // process, while this thread's event loop goes on. 0: `selesai` follows from the event loop
    // (or tungguBaca()) with BukaExcel's number; else a `Galat` at once and no `selesai`.
    int mulaiBaca(const QString &path, std::function<void(int)> selesai);
    // From mulaiBaca() until its `selesai` has been called.
    bool sedangBaca() const;
    // Ends the reader: `selesai` follows with Dibatalkan, and no file is open.
    void batalBaca();
    // Waits here for the reading to end and calls its `selesai`.
    void tungguBaca();

    // The same, waited for: 0 when the file was read, else a `Galat` (never 0); no file is then
    // open.
    int BukaExcel(const QString &path);
    void tutup();
    bool terbuka() const;

    // The sheet names in workbook order; empty when no file is open.
    QStringList daftarLembar() const;
    // The sheet at that position, or nothing when no file is open, there is no such sheet, or its
    // table would hold more than BatasBuku (`galat`, when given, says TerlaluBesar). A sheet the
    // stream alone shows to be too large is refused before any text is made of it.
    std::optional<Lembar> bacaLembar(int indeks, int *galat = nullptr) const;

    // What a sheet's table is made into (the preview: nothing when it is too large), in the
    // thread that makes the table; `batal` says the work is no longer wanted.
    using Olah = std::function<std::optional<platform::ListRows>(const Lembar &lembar, const std::atomic<bool> &batal)>;
    using LembarSelesai = std::function<void(int galat, std::optional<platform::ListRows> baris)>;
    // Makes the sheet at that position and `olah` of it in a thread of its own while this
    // thread's event loop goes on (a sheet of a million rows takes seconds; one the stream shows
    // too large is refused at once). 0: `selesai` follows from the event loop (or tungguBaca())
    // with 0 and what `olah` made, or with a `Galat` (TerlaluBesar, Dibatalkan after batalBaca(),
    // TidakAda); else a `Galat` at once and no `selesai`. Meanwhile sedangBaca() holds. A sheet
    // under way is let go without its end, as is one under way when another file is read.
    int mulaiLembar(int indeks, Olah olah, LembarSelesai selesai);

private:
    struct KerjaLembar;
    void bacaanBerakhir();
    void lembarBerakhir();
    // Stops the sheet under way and waits for its thread; its end is not told.
    void lepasLembar();

    // What the reader handed back, checked, and where each sheet stands in it.
    QByteArray m_aliran;
    std::unique_ptr<BukuMentah::Isi> m_isi;
    // The reading under way.
    std::unique_ptr<platform::HelperProcess> m_pembaca;
    QString m_path;
    std::function<void(int)> m_selesai;
    // The sheet being made, until its end is told, and the thread it is made in.
    std::shared_ptr<KerjaLembar> m_lembar;
    std::unique_ptr<db::PekerjaLatar> m_pekerjaLembar;
};

// The text of a number cell: integer digits for a whole number, else plain decimal text;
// "NaN", "inf" or "-inf" for what is no number.
QString teksAngka(double nilai);

} // namespace ImportXLS
