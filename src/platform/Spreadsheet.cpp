/*
 * Collects cells and row styles in memory, has a separately loaded module write them to a workbook
 * file, and asks the desktop to open it. Workbook only holds the data; save() looks up the
 * module's entry function and passes the data on. handOver() ties the steps together: it gets the
 * folder from exportFolder(), picks an unused name there, saves, then opens. A failed step ends
 * the run, and the result shows how far it got.
 */
#include "Spreadsheet.h"

#include "Modules.h"
#include "Processes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <cerrno>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct Workbook::Data : WorkbookData
{
};

Workbook::Workbook() : d(std::make_unique<Data>()) {}
// Defined here, where Data is complete, because the unique_ptr must be able to delete it.
Workbook::~Workbook() = default;

void Workbook::setCell(int row, int column, const QVariant &value)
{
    if (row < 0 || column < 0)
        return;
    d->cells[row][column] = value;
}

void Workbook::appendRow(const QVariantList &values)
{
    const int row = rowCount();
    for (int c = 0; c < values.size(); ++c)
        setCell(row, c, values.at(c));
    // An empty list still takes up a row: the lookup creates the entry, so the next append lands
    // below it.
    if (values.isEmpty())
        d->cells[row];
}

int Workbook::rowCount() const
{
    // One past the highest row used, gaps included: a single cell in row 4 gives 5. Styles alone
    // add no rows.
    return d->cells.empty() ? 0 : d->cells.rbegin()->first + 1;
}

void Workbook::setRowStyle(int row, int firstColumn, int lastColumn, const CellStyle &style)
{
    if (row < 0 || firstColumn < 0 || lastColumn < firstColumn)
        return;
    d->styles.append({row, firstColumn, lastColumn, style});
}

bool Workbook::save(const QString &path, QString *error, WriteFailure *failure) const
{
    // libxlsxwriter is loaded with the workbook module at the first workbook written.
    WriteWorkbook *write = moduleEntry<WriteWorkbook>(WorkbookModule, WorkbookModuleEntry, error);
    if (!write) {
        if (failure)
            *failure = WriteFailure::Unknown;
        return false;
    }
    return write(d.get(), &path, error, failure);
}

QString exportFolder(QString *error)
{
    const auto gagal = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    // The cache folder rather than the runtime folder: a workbook handed to the spreadsheet
    // program must outlive this process and the session's tmpfs limits, and a fresh temporary
    // folder would be removed before the program has opened it.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        return gagal(QStringLiteral("the user has no cache folder"));
    if (!QDir().mkpath(cache))
        return gagal(QStringLiteral("cannot make the folder ") + cache);
    const QString folder = QDir(cache).filePath(QStringLiteral("export"));
    const QByteArray nama = QFile::encodeName(folder);
    // An existing entry is accepted for now; the lstat below decides whether it is usable.
    if (::mkdir(nama.constData(), 0700) != 0 && errno != EEXIST)
        return gagal(QStringLiteral("cannot make the folder ") + folder);
    // What is there must be this user's own folder itself: never followed through a link.
    struct stat st {};
    if (::lstat(nama.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return gagal(QStringLiteral("not a folder of this user: ") + folder);
    // Also tightens a folder left by an earlier run with wider permissions; the mask includes the
    // setuid, setgid and sticky bits.
    if ((st.st_mode & 07777) != 0700 && ::chmod(nama.constData(), 0700) != 0)
        return gagal(QStringLiteral("cannot make the folder private: ") + folder);
    return folder;
}

SpreadsheetResult handOver(const Workbook &workbook, const QString &baseName)
{
    SpreadsheetResult r;
    const QString folder = exportFolder(&r.error);
    if (folder.isEmpty()) {
        r.failure = WriteFailure::NoFolder;
        return r;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString name = baseName;
    // Keeps separators and dots out of the name, so the file stays in the folder: "Stok 1/2"
    // becomes "Stok_1_2".
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    r.file = QDir(folder).filePath(name + u'-' + stamp + QStringLiteral(".xlsx"));
    // A name already taken gets "-2", then "-3", until one is free.
    for (int n = 2; QFile::exists(r.file); ++n)
        r.file = QDir(folder).filePath(name + u'-' + stamp + u'-' + QString::number(n) + QStringLiteral(".xlsx"));
    if (!workbook.save(r.file, &r.error, &r.failure))
        return r;
    // Set before opening, so a failed open still reports the file as written.
    r.written = true;
    if (!openDocument(r.file)) {
        r.error = QStringLiteral("no application opens the workbook");
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace platform
