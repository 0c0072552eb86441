#pragma once
// The spreadsheet reader of the import windows: workbooks of the older binary format (.xls,
// through libfreexl) and of the XML format (.xlsx, through libzip and Qt's XML reader).
//
// A workbook is read whole, when it is opened, in a process of its own (sadukel-pembaca, beside
// the program) under limits of memory and processor time, and handed back through a pipe: a
// damaged file that makes the reader crash, loop or ask for more memory than there is ends only
// that process, and the open says the file cannot be read. Nothing of a file is kept but what the
// reader handed back.
//
// A file is opened by its path alone; sheets are listed and chosen by their position in the
// workbook, so neither a path nor a sheet name ever becomes part of a text that something else
// interprets (a ";" in a path or a "]" in a sheet name are plain characters). Each import window
// keeps a reader of its own: choosing a file in one window changes nothing in another.
//
// A sheet is a table: the cells of its first row name the fields (found by name without regard
// to letter case or surrounding blanks), every row below is a record, blank rows inside the
// filled area included. Both formats give the same texts for the same cells. Each cell is given as text: a text as it stands; a whole number as its
// integer digits, never in exponent form (a 16-digit barcode keeps every digit); another number
// in plain decimal text with up to 15 significant digits; a date in the regional short form
// (month/day/year) and a time of day as "h:mm:ss AM"; an empty cell as the empty text.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace BukuMentah {
struct Isi;
}

namespace ImportXLS {

// Why a file did not open (BukaExcel's numbers).
enum Galat : int {
    TidakAda = 2,       // no path, no such file, or it cannot be opened
    BukanBuku = 3,      // neither workbook format
    MelebihiBatas = 4,  // a sheet larger than its format allows, or an .xlsx unpacking too large
    Rusak = 5,          // a damaged workbook
    PembacaBerhenti = 6, // the reader process crashed, ran out of its limits or took too long
    PembacaGagal = 7,   // the reader process could not be started
};

// What an import window says when a file did not open.
QString pesanTidakTerbaca();

// The reader process and how long it may take; tests point it at a program of their own. An
// empty program: the reader beside this program.
void aturPembaca(const QString &program, int batasWaktuMs);

// One sheet, read whole.
struct Lembar
{
    QStringList namaKolom;     // the first row
    QList<QStringList> baris;  // the rows below it, each as wide as the first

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

    // Lets the previous file go and reads `path` through the reader process. 0 when it was
    // read, else a `Galat` (never 0); no file is then open.
    int BukaExcel(const QString &path);
    void tutup();
    bool terbuka() const;

    // The sheet names in workbook order; empty when no file is open.
    QStringList daftarLembar() const;
    // The sheet at that position, or nothing when no file is open, there is no such sheet or it
    // cannot be read.
    std::optional<Lembar> bacaLembar(int indeks) const;

private:
    // What the reader handed back, checked, and where each sheet stands in it.
    QByteArray m_aliran;
    std::unique_ptr<BukuMentah::Isi> m_isi;
};

// The text of a number cell: integer digits for a whole number, else plain decimal text.
QString teksAngka(double nilai);

} // namespace ImportXLS
