#pragma once
// Workbooks of the XML format (.xlsx) made by hand for the import tests, as another program than
// this one writes them: the parts are the test's own XML, zipped through libzip.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace testing {

using BagianPaket = QPair<QString, QByteArray>; // name in the package, content

// Writes the parts into a new zip; false when it cannot be written. `simpan` stores the parts
// uncompressed (else deflated).
bool tulisPaket(const QString &path, const QList<BagianPaket> &bagian, bool simpan = false);

struct LembarXml
{
    QString nama;
    QByteArray sheetData; // the <row> elements
    QByteArray sebelumData = {}; // e.g. a <dimension/>
};

// The parts of a workbook: content types, relationships, the workbook with its sheets in the
// order given (each sheet's part named sheetN.xml with N counted from the end, so the workbook's
// order is not the names' order), the shared strings and styles when given.
QList<BagianPaket> bagianBuku(const QList<LembarXml> &lembar, const QByteArray &sharedStrings = {},
                              const QByteArray &styles = {}, bool mode1904 = false);

} // namespace testing

namespace testing {

// Small workbooks that unpack to a great deal, as a hostile sender would make them; each has the
// item template's names in row 1 (A to M, and three more names up to P where a cell in P is):
// - 65,535 records of 16 cells, every cell the same shared text of `panjang` bytes (900: some
//   230 KB on disk, 940 MB of cells);
// - 903 cells of one shared text of 1 MiB (a few KB on disk, 903 MiB of cells);
// - one number in cell P1048576, a million rows down (1.6 KB): right of the last name, or under
//   a name in P1 with `namaDiP`.
bool tulisTeksBerulang(const QString &path, int panjang = 900);
bool tulisTeksRaksasa(const QString &path);
bool tulisSelJauh(const QString &path, bool namaDiP = false);
// - 16,384 records of 16 number cells of 1e308, which the program writes with every digit (some
//   3 MB of stream, 80 MB as texts).
bool tulisAngkaPanjang(const QString &path);
// - one record whose Nama cell holds a shared text of `mib` MiB (a few KB on disk for 20 MiB).
bool tulisSelPanjang(const QString &path, int mib);
// - 299,999 records of 13 cells in a date and time format (2.7 MB on disk, some 43 MB of stream
//   and 90 MB as texts).
bool tulisTanggalBanyak(const QString &path);

} // namespace testing
