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
