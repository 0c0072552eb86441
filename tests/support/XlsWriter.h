#pragma once
// Writes small workbooks in the older binary format (.xls, BIFF8 inside a compound file) for the
// import tests and benchmarks: several sheets of any name, texts, whole and fractional numbers,
// dates and date-times, blank cells and rows left out.
#include <QList>
#include <QString>
#include <QVariant>
#include <map>

namespace testing {

class XlsWriter
{
public:
    // Adds a sheet and returns its index.
    int addSheet(const QString &name);
    // A cell of a sheet, 0-based. A QString is a text, an int or qint64 a whole number (an RK
    // value when it fits, else a floating number), a double a number, a QDate a date, a
    // QDateTime a date with its time; an invalid QVariant or an empty text leaves the cell blank.
    void setCell(int sheet, int row, int column, const QVariant &value);
    // A number shown through a number format of the workbook's own ("dd/mm/yyyy", "0.00").
    void setFormattedCell(int sheet, int row, int column, double value, const QString &format);
    // The cells of one row from column 0 on.
    void setRow(int sheet, int row, const QVariantList &values);

    // Writes the file; false when it cannot be written.
    bool save(const QString &path) const;
    QByteArray bytes() const;

private:
    struct Sheet
    {
        QString name;
        std::map<int, std::map<int, QVariant>> cells;
    };
    QList<Sheet> m_sheets;
    QStringList m_formats; // custom number formats, 164 on
};

} // namespace testing
