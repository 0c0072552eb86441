#pragma once
// The spreadsheet reader of the import windows: workbooks of the older binary format (.xls),
// read through libfreexl.
//
// A file is opened by its path alone; sheets are listed and chosen by their position in the
// workbook, so neither a path nor a sheet name ever becomes part of a text that something else
// interprets (a ";" in a path or a "]" in a sheet name are plain characters). Each import window
// keeps a reader of its own: choosing a file in one window changes nothing in another.
//
// A sheet is a table: the cells of its first row name the fields (found by name without regard
// to letter case or surrounding blanks), every row below is a record, blank rows inside the
// filled area included. Each cell is given as text: a text as it stands; a whole number as its
// integer digits, never in exponent form (a 16-digit barcode keeps every digit); another number
// in plain decimal text with up to 15 significant digits; a date in the regional short form
// (month/day/year) and a time of day as "h:mm:ss AM"; an empty cell as the empty text.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTemporaryFile;

namespace ImportXLS {

// One sheet, read whole.
struct Lembar
{
    QStringList namaKolom;     // the first row
    QList<QStringList> baris;  // the rows below it, each as wide as the sheet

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

    // Lets the previous file go and opens `path`. 0 when it opened, else the reader's error
    // number (never 0); the reader is then closed.
    int BukaExcel(const QString &path);
    void tutup();
    bool terbuka() const;

    // The sheet names in workbook order; empty when no file is open.
    QStringList daftarLembar() const;
    // The sheet at that position, or nothing when no file is open, there is no such sheet or it
    // cannot be read.
    std::optional<Lembar> bacaLembar(int indeks) const;

private:
    const void *m_handle = nullptr;
    // The cells in date formats, found by a pass of the reader's own over the file, and the
    // copy the library reads them from as plain numbers (ImportXLS.cpp tells why): sheet name ->
    // row << 16 | column -> the kind of value.
    std::unique_ptr<QTemporaryFile> m_salinan;
    QHash<QString, QHash<quint32, quint8>> m_tanggal;
    bool m_mode1904 = false;
};

// The text of a number cell: integer digits for a whole number, else plain decimal text.
QString teksAngka(double nilai);

} // namespace ImportXLS
