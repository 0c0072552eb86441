#pragma once
// A print queue of the system as the printing module (modules/PrintModule.cpp, with Qt Print
// Support and CUPS) finds it, for the default printer's sink (DefaultPrinterSink.h).
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// A print queue of the system: its name, its page (paper and printable area) and resolution,
// and how a finished document is handed to it.
struct PrintQueue
{
    QString name;
    QPageLayout layout;
    int resolution = 600;
    // Hands the finished document (a PDF file) to the queue as a job named `title`; false with
    // the queue's reason when the queue refuses it ("not accepting jobs", a stopped queue).
    std::function<bool(const QString &pdfFile, const QString &title, QString *error)> submit;
};

// The printing module: its name and its entry, which sets *queue to the system's default queue
// (the print system's own, through CUPS), or to none when no printer is set up.
inline constexpr const char *PrintModule = "posprint";
inline constexpr const char *PrintModuleEntry = "pos_defaultQueue";
using FindDefaultQueue = void(std::optional<PrintQueue> *queue);

} // namespace platform
