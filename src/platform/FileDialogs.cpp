#include "FileDialogs.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {
FileDialogResponder &responder()
{
    static FileDialogResponder r;
    return r;
}

// Icons and file types told by the name alone. Qt's own provider (and a desktop's file chooser)
// reads each listed file to find its type; a read of the database file that closes its
// descriptor drops the locks SQLite holds on it for the whole process.
class IkonMenurutNama : public QAbstractFileIconProvider
{
public:
    QIcon icon(IconType jenis) const override { return QAbstractFileIconProvider::icon(jenis); }
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Drive");
        if (info.isDir())
            return QStringLiteral("Folder");
        const QString akhiran = info.suffix();
        return akhiran.isEmpty() ? QStringLiteral("File") : akhiran.toUpper() + QStringLiteral(" File");
    }
};
} // namespace

QString qtFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts).join(u' ');
        if (text.isEmpty() && patterns.isEmpty())
            continue;
        entries << (text + QStringLiteral(" (") + patterns + u')');
    }
    return entries.join(QStringLiteral(";;"));
}

FileDialogResult runFileDialog(const FileDialogRequest &request, QWidget *parent)
{
    if (responder())
        return responder()(request);
    QString start = request.directory;
    if (!request.fileName.isEmpty())
        start = QDir(request.directory).filePath(request.fileName);
    // Qt's own dialog, never the desktop's: only so are file types told by their names.
    // The provider outlives every dialog: the dialog's model asks it from a thread of its own.
    static IkonMenurutNama ikon;
    QFileDialog dialog(parent, request.title, start, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&ikon);
    if (request.kind == FileDialogRequest::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {false, QString()};
    const QString chosen = dialog.selectedFiles().constFirst();
    return {!chosen.isEmpty(), chosen};
}

void setFileDialogResponder(FileDialogResponder r)
{
    responder() = std::move(r);
}

} // namespace platform
