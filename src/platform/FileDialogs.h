#pragma once
// The one seam for open and save file dialogs.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct FileDialogRequest
{
    enum Kind { Open, Save } kind = Open;
    QString title;
    QString directory;   // starting folder
    QString fileName;    // name offered at the start
    QString filter;      // "Description (*.a *.b)" entries separated by ";;"
};

struct FileDialogResult
{
    bool accepted = false;
    QString fileName; // full path when accepted
};

FileDialogResult runFileDialog(const FileDialogRequest &request, QWidget *parent = nullptr);

// Turns a filter of the form "Text|*.a;*.b|Text2|*.c" into the Qt form.
QString qtFilter(const QString &pipeFilter);

using FileDialogResponder = std::function<FileDialogResult(const FileDialogRequest &)>;
void setFileDialogResponder(FileDialogResponder responder);

} // namespace platform
