/*
 * Unzips a workbook and gathers what tests compare: sheet names, column widths and the cells of
 * one sheet with their font. The shared texts and the styles are read before the sheet, because
 * its cells hold only indexes into them. A part missing from the zip reads as empty and leaves its
 * data empty.
 */
#include "Xlsx.h"

#include <QXmlStreamReader>
#include <private/qzipreader_p.h>

namespace testing {

// The sheet is the one stored as sheet1.xml, whatever order the workbook lists. `ok` tells that
// the zip could be opened, not that each part was found.
XlsxSheet readFirstSheet(const QString &path)
{
    XlsxSheet sheet;
    QZipReader zip(path);
    if (!zip.isReadable())
        return sheet;
    {
        QXmlStreamReader x(zip.fileData(QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd())
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("sheet"))
                sheet.sheetNames << x.attributes().value(QStringLiteral("name")).toString();
    }
    QStringList shared;
    {
        QXmlStreamReader x(zip.fileData(QStringLiteral("xl/sharedStrings.xml")));
        QString current;
        bool inSi = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) {
                // A text in several formatted runs has several "t" elements, joined here: "Ab" and
                // "cd" give "Abcd". Empty texts are kept too, as cells refer to them by position.
                inSi = true;
                current.clear();
            } else if (x.isStartElement() && x.name() == QLatin1String("t") && inSi) {
                current += x.readElementText();
            } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
                shared << current;
                inSi = false;
            }
        }
    }
    // Fonts and cell formats: the style index of a cell -> its font's weight and colour.
    struct Font
    {
        bool bold = false;
        QString colour;
    };
    // Only the last six digits of a colour are kept, so "FFFF0000" becomes "FF0000"; one given
    // without rgb stays empty.
    QList<Font> fonts;
    QList<int> xfFont;
    {
        QXmlStreamReader x(zip.fileData(QStringLiteral("xl/styles.xml")));
        // The two flags keep out "font" and "xf" elements from other sections, such as
        // cellStyleXfs, which would shift the indexes.
        bool inFonts = false;
        bool inCellXfs = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == QLatin1String("fonts"))
                    inFonts = true;
                else if (x.name() == QLatin1String("cellXfs"))
                    inCellXfs = true;
                else if (inFonts && x.name() == QLatin1String("font"))
                    fonts << Font();
                else if (inFonts && x.name() == QLatin1String("b") && !fonts.isEmpty())
                    fonts.last().bold = true;
                else if (inFonts && x.name() == QLatin1String("color") && !fonts.isEmpty())
                    fonts.last().colour = x.attributes().value(QStringLiteral("rgb")).toString().right(6);
                else if (inCellXfs && x.name() == QLatin1String("xf"))
                    xfFont << x.attributes().value(QStringLiteral("fontId")).toInt();
            } else if (x.isEndElement()) {
                if (x.name() == QLatin1String("fonts"))
                    inFonts = false;
                else if (x.name() == QLatin1String("cellXfs"))
                    inCellXfs = false;
            }
        }
    }
    QXmlStreamReader x(zip.fileData(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    QString type;
    XlsxCell cell;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("col")) {
            const int min = x.attributes().value(QStringLiteral("min")).toInt();
            // Only the first column of a range is recorded: min 2 and max 4 give an entry for
            // column 1 alone.
            sheet.columnWidths.insert(min - 1, x.attributes().value(QStringLiteral("width")).toDouble());
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            type = x.attributes().value(QStringLiteral("t")).toString();
            cell = XlsxCell();
            const int style = x.attributes().value(QStringLiteral("s")).toInt();
            // Two steps: the cell's style picks a cell format, whose font number picks the font. A
            // cell without a style uses format 0, and an unknown font number gives a plain one.
            const Font font = fonts.value(xfFont.value(style, 0));
            cell.bold = font.bold;
            cell.colour = font.colour;
        } else if (x.isStartElement() && x.name() == QLatin1String("f")) {
            cell.kind = XlsxCell::Formula;
            cell.value = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            // The formula stands before its cached result in a cell, so the result is passed over
            // and the formula text stays. Any type but "s" counts as a number, with its raw text.
            if (cell.kind != XlsxCell::Formula) {
                if (type == QLatin1String("s")) {
                    cell.kind = XlsxCell::Text;
                    cell.value = shared.value(v.toInt());
                } else {
                    cell.kind = XlsxCell::Number;
                    cell.value = v;
                }
            }
        } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
            // A cell with neither formula nor value is kept as well, with the kind Other and its
            // font.
            sheet.cells.insert(ref, cell);
        }
    }
    sheet.ok = true;
    return sheet;
}

} // namespace testing
