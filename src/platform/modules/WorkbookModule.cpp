// The workbook module: writes a workbook's cells as an .xlsx file with libxlsxwriter. Loaded by
// the spreadsheet layer at the first workbook written (Modules.h).
#include "platform/WorkbookData.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <xlsxwriter.h>

namespace platform {

namespace {

// Only the column widths use this text, so its date patterns follow the cell formats set in write:
// a QDate measures 10 characters and a QDateTime 19. If a cell format changes there, change the
// pattern here too, or the columns come out the wrong width.
QString displayText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    default:
        return v.toString();
    }
}

// The date and time fields are copied as they stand, with no time zone conversion, and fractions
// of a second are dropped.
lxw_datetime toLxw(const QDateTime &t)
{
    lxw_datetime x;
    x.year = t.date().year();
    x.month = t.date().month();
    x.day = t.date().day();
    x.hour = t.time().hour();
    x.min = t.time().minute();
    x.sec = t.time().second();
    return x;
}

// Sorts the errno left by a failed close into the causes the caller can tell apart: a full disk or
// used-up quota, and a place that refuses writing. An errno of 0, meaning nothing was recorded,
// falls to Unknown.
WriteFailure failureOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NotWritable;
    default:
        return WriteFailure::Unknown;
    }
}

// The cells are collected in the library's memory first and the file is written by workbook_close
// at the end, so a full disk shows up there and not at the single cell writes. Both error and
// failure may be null.
bool write(const WorkbookData &d, const QString &path, QString *error, WriteFailure *failure)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook_options options = {};
    // Constant memory mode would need the rows in ascending order, each finished before the next.
    // Here the styled blanks of all rows go in first and the values return to earlier rows, so the
    // mode must stay off.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = nullptr;
    lxw_workbook *wb = workbook_new_opt(file.constData(), &options);
    if (!wb) {
        if (error)
            *error = QStringLiteral("the workbook could not be created");
        return false;
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
    lxw_format *dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "dd/mm/yyyy");
    lxw_format *dateTimeFormat = workbook_add_format(wb);
    format_set_num_format(dateTimeFormat, "dd/mm/yyyy hh:mm:ss");

    // A styled cell's own format (its number format kept for dates).
    std::map<std::pair<int, int>, const CellStyle *> styleAt;
    // Each range is spread over its cells: row 2 from column 0 to 3 gives four entries. Where
    // ranges overlap, the later one in d.styles wins. The map holds pointers into d, which
    // outlives it.
    for (const WorkbookData::Styled &s : d.styles)
        for (int c = s.first; c <= s.last; ++c)
            styleAt[{s.row, c}] = &s.style;
    // One format per style and kind, shared by its cells: a bold range of dates and numbers needs
    // two formats, however many cells it covers. The key is the style's address, not its content.
    std::map<std::pair<const CellStyle *, int>, lxw_format *> formats;
    auto formatOf = [&](int row, int column, int kind) -> lxw_format * {
        // kind: 0 plain, 1 date, 2 date and time.
        const auto it = styleAt.find({row, column});
        if (it == styleAt.end())
            return kind == 1 ? dateFormat : (kind == 2 ? dateTimeFormat : nullptr);
        // The lookup creates an empty slot on first use, and f refers to that slot, so assigning f
        // below also fills the cache.
        lxw_format *&f = formats[{it->second, kind}];
        if (!f) {
            f = workbook_add_format(wb);
            if (it->second->bold)
                format_set_bold(f);
            // The mask removes the alpha byte that rgb() carries on top: opaque red 0xFFFF0000
            // becomes 0xFF0000.
            if (it->second->colour.isValid())
                format_set_font_color(f, lxw_color_t(it->second->colour.rgb() & 0xFFFFFF));
            if (kind == 1)
                format_set_num_format(f, "dd/mm/yyyy");
            else if (kind == 2)
                format_set_num_format(f, "dd/mm/yyyy hh:mm:ss");
        }
        return f;
    };

    std::map<int, int> widths; // characters per column
    // A styled cell without a value must still be written as a blank, or its format would not
    // reach the sheet. Cells with a value get their format in the next loop.
    for (const auto &[cell, style] : styleAt) {
        const auto row = d.cells.find(cell.first);
        const bool filled = row != d.cells.end() && row->second.count(cell.second)
                            && row->second.at(cell.second).isValid() && !row->second.at(cell.second).isNull();
        if (!filled)
            worksheet_write_blank(ws, lxw_row_t(cell.first), lxw_col_t(cell.second), formatOf(cell.first, cell.second, 0));
    }
    for (const auto &[row, columns] : d.cells) {
        for (const auto &[column, value] : columns) {
            if (!value.isValid() || value.isNull())
                continue;
            const auto r = lxw_row_t(row);
            const auto c = lxw_col_t(column);
            switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Float:
                worksheet_write_number(ws, r, c, value.toDouble(), formatOf(row, column, 0));
                break;
            case QMetaType::QDate: {
                lxw_datetime x = toLxw(QDateTime(value.toDate(), QTime(0, 0)));
                worksheet_write_datetime(ws, r, c, &x, formatOf(row, column, 1));
                break;
            }
            case QMetaType::QDateTime: {
                const QDateTime t = value.toDateTime();
                lxw_datetime x = toLxw(t);
                // A time of exactly midnight is shown as a plain date; any other time shows both
                // parts.
                worksheet_write_datetime(ws, r, c, &x, formatOf(row, column, t.time() == QTime(0, 0) ? 1 : 2));
                break;
            }
            default: {
                // write_string never interprets the text: "=1+1" stays the text "=1+1".
                const QByteArray utf8 = value.toString().toUtf8();
                worksheet_write_string(ws, r, c, utf8.constData(), formatOf(row, column, 0));
                break;
            }
            }
            const int len = int(displayText(value).size());
            int &w = widths[column];
            w = std::max(w, len);
        }
    }
    // The widest text sets the width: 10 characters give 10 * 1.1 + 2 = 13. The cap of 255 is the
    // widest column Excel accepts and is reached at 230 characters. Columns without a value keep
    // the default width.
    for (const auto &[column, chars] : widths)
        worksheet_set_column(ws, lxw_col_t(column), lxw_col_t(column), std::min(255.0, chars * 1.1 + 2.0), nullptr);

    // The library leaves the system's error of the call that failed (creating the file,
    // writing it) in errno.
    errno = 0;
    // Closing writes the file and also frees the workbook, even when it fails, so wb must not be
    // used after this line.
    const lxw_error result = workbook_close(wb);
    // Taken at once, because the string work below may change errno.
    const int systemError = errno;
    if (result != LXW_NO_ERROR) {
        if (error)
            *error = QString::fromUtf8(lxw_strerror(result))
                     + (systemError ? QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(systemError)) + u')'
                                    : QString());
        if (failure)
            *failure = failureOf(systemError);
        return false;
    }
    return true;
}

} // namespace

} // namespace platform

// The C linkage keeps the exported name unmangled, so it can be looked up by name. data and path
// are dereferenced and must not be null.
extern "C" bool pos_writeWorkbook(const platform::WorkbookData *data, const QString *path, QString *error,
                                  platform::WriteFailure *failure)
{
    return platform::write(*data, *path, error, failure);
}
