#pragma once
// The system's default printer as a sink of the print engine (Printer.h). The document is drawn
// into a PDF here; finding the queue and handing it the job is the printing module's
// (PrintQueue.h), loaded at the first print.
#include "NaskahCetak.h"
#include "PrintQueue.h"
#include "Printer.h"

#include <QString>
#include <memory>
#include <optional>

namespace platform {

// The system's default queue (the print system's own, through CUPS), or none when no printer is
// set up or the printing module cannot be loaded (the reason in *error).
std::optional<PrintQueue> defaultQueue(QString *error = nullptr);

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
    void open(std::optional<PrintQueue> queue);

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
