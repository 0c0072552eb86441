#pragma once
// What each import window reads, shows and writes: its heading, the names of its template's
// first row, the preview columns (caption, the sheet field that fills it, width), its target and
// its end message. One list drives the template, the preview and the import, always in the same
// order: preview column k holds the sheet field of entry k.
#include "ImportXLS.h"
#include "platform/Spreadsheet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace DefinisiImport {

enum class Sasaran {
    Barang,       // FfImport1: new items only
    MasterBarang, // AaMasterBarangImport: new and changed items, by mode
    Pelanggan,
    Suplier,
    Dokter,
    Sales,
    Etiket,
};

struct Kolom
{
    QString judul;    // the preview's column caption
    QString field;    // the sheet field read (found without regard to letter case)
    int lebarTwips;   // 0: the list's default width
};

struct Definisi
{
    Sasaran sasaran;
    QString judul;            // the window heading set at load
    QString namaObjek;        // what the rows are, for the refusal message ("barang", "suplier")
    QStringList template_;    // row 1 of the template, from column A on
    QList<Kolom> kolom;       // the preview columns after the hidden "NO"
    QString pesanSelesai;     // the end message, blanks included
    QString tabel;            // the table written
};

const Definisi &definisi(Sasaran sasaran);

// The preview of a sheet as the preview list keeps it: one row per record, blank records
// included, each with its number (from 1) and the values of the definition's fields in column
// order (empty for a field the sheet lacks), up to its last value that is not empty. Nothing when
// it would hold more than ImportXLS::BatasBuku bytes, or `batal` is set meanwhile (it is made in
// the thread that makes the sheet's table: Buku::mulaiLembar).
std::optional<platform::ListRows> pratinjau(const ImportXLS::Lembar &lembar, const Definisi &definisi,
                                            const std::atomic<bool> *batal = nullptr);

// The template workbook: row 1 holds the names from column A on, A1:Z1 bold in palette colour 5
// (blue), columns fitted.
void isiTemplate(platform::Workbook &book, const Definisi &definisi);

} // namespace DefinisiImport
