#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace platform {

namespace {
FileDialogResponder &responder()
{
    static FileDialogResponder r;
    return r;
}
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
    QString chosen;
    if (request.kind == FileDialogRequest::Open)
        chosen = QFileDialog::getOpenFileName(parent, request.title, start, request.filter);
    else
        chosen = QFileDialog::getSaveFileName(parent, request.title, start, request.filter);
    return {!chosen.isEmpty(), chosen};
}

void setFileDialogResponder(FileDialogResponder r)
{
    responder() = std::move(r);
}

} // namespace platform
