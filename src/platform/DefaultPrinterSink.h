#pragma once
// The system's default printer as a sink of the print engine (Printer.h). Needs Qt Print
// Support, so it lives with the windows (posui).
#include "NaskahCetak.h"
#include "Printer.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>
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

// The system's default queue (the print system's own, through CUPS), or none when no printer is
// set up.
std::optional<PrintQueue> defaultQueue();

// Prints on a queue, by default the default printer's. The document is drawn on the queue's page
// into a PDF and handed to the queue when it ends, as a job carrying the document's name: a
// queue that refuses the job makes the end of the document fail with its reason, as a missing
// printer makes its first output fail (Printer::failed, Printer::endDoc); nothing crashes.
class DefaultPrinterSink : public PainterSink
{
public:
    DefaultPrinterSink();
    explicit DefaultPrinterSink(std::optional<PrintQueue> queue);
    ~DefaultPrinterSink() override;
    void setDocumentName(const QString &name) override;
    bool end(QString *error) override;

protected:
    bool ready(QString *error) override;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The sink every document "for the default printer" is printed to: the test override when one
// is set (setDefaultPrinterOverride), else the default printer.
std::unique_ptr<PrintSink> defaultPrinter();

// Plays a document laid out as print commands on the default printer as a job of that name.
// False when the printer failed (missing, or the job could not be started or finished), with
// the reason in *error.
bool printOnDefaultPrinter(const NaskahCetak &document, const QString &name, QString *error = nullptr);

} // namespace platform
