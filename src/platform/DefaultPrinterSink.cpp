/*
 * Draws a document into a temporary PDF and hands that file to the print queue when the document
 * ends. The constructors find or take the queue, and open() prepares the file and writer. ready()
 * turns whichever is missing into an error text; end() submits the file and removes it. A sink
 * serves one printed job, since end() then drops the writer.
 */
#include "DefaultPrinterSink.h"

#include "Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace platform {

std::optional<PrintQueue> defaultQueue(QString *error)
{
    // Qt Print Support and CUPS are loaded with the printing module at the first print.
    FindDefaultQueue *find = moduleEntry<FindDefaultQueue>(PrintModule, PrintModuleEntry, error);
    if (!find)
        return std::nullopt;
    std::optional<PrintQueue> queue;
    find(&queue);
    return queue;
}

struct DefaultPrinterSink::Data
{
    std::optional<PrintQueue> queue;
    QString noQueue; // why there is no queue, when it was not looked for in vain
    QString documentName;
    // Declared before the writer that points at it: members are destroyed in reverse, so the
    // writer goes first.
    QTemporaryFile file;
    std::unique_ptr<QPdfWriter> writer;
};

DefaultPrinterSink::DefaultPrinterSink() : d(std::make_unique<Data>())
{
    open(defaultQueue(&d->noQueue));
}

DefaultPrinterSink::DefaultPrinterSink(std::optional<PrintQueue> queue) : d(std::make_unique<Data>())
{
    open(std::move(queue));
}

void DefaultPrinterSink::open(std::optional<PrintQueue> queue)
{
    d->queue = std::move(queue);
    if (!d->queue)
        return;
    d->file.setFileTemplate(QDir::temp().filePath(QStringLiteral("sadukel-pos-job-XXXXXX.pdf")));
    // Leaves the writer null, which ready() reports with the file's own error.
    if (!d->file.open())
        return;
    d->writer = std::make_unique<QPdfWriter>(&d->file);
    d->writer->setResolution(d->queue->resolution);
    d->writer->setPageLayout(d->queue->layout);
    d->writer->setCreator(QCoreApplication::applicationName());
    setDevice(d->writer.get());
}

DefaultPrinterSink::~DefaultPrinterSink()
{
    QString ignored;
    // Also submits a document that was begun but never ended; after an earlier end() the writer is
    // gone, so nothing is submitted twice.
    end(&ignored); // the painter must end before the writer goes
}

void DefaultPrinterSink::setDocumentName(const QString &name)
{
    d->documentName = name;
    if (d->writer)
        d->writer->setTitle(name);
}

bool DefaultPrinterSink::ready(QString *error)
{
    if (!d->queue) {
        if (error)
            *error = d->noQueue.isEmpty() ? QStringLiteral("no default printer is set up") : d->noQueue;
        return false;
    }
    if (!d->writer) {
        if (error)
            *error = QStringLiteral("the print job could not be prepared: %1").arg(d->file.errorString());
        return false;
    }
    return true;
}

bool DefaultPrinterSink::end(QString *error)
{
    // Read before the base class ends the painting, which would lose the answer.
    const bool begun = d->writer && painting();
    if (!PainterSink::end(error))
        return false;
    if (!begun)
        return true; // nothing was printed: no job
    setDevice(nullptr);
    d->writer.reset();
    // The queue opens the file by name, so buffered bytes must be written out first.
    d->file.flush();
    const QString title = d->documentName.isEmpty() ? QCoreApplication::applicationName() : d->documentName;
    bool ok = false;
    if (!d->queue->submit) {
        if (error)
            *error = QStringLiteral("the printer takes no jobs");
    } else {
        ok = d->queue->submit(d->file.fileName(), title, error);
    }
    // Removed whether or not the job was taken, so submit must be done with the file when it
    // returns.
    d->file.remove();
    return ok;
}

std::unique_ptr<PrintSink> defaultPrinter()
{
    if (auto sink = defaultPrinterOverride())
        return sink;
    return std::make_unique<DefaultPrinterSink>();
}

bool printOnDefaultPrinter(const NaskahCetak &document, const QString &name, QString *error)
{
    const std::unique_ptr<PrintSink> sink = defaultPrinter();
    Printer printer(*sink);
    printer.setDocumentName(name);
    const bool ok = document.cetakKe(printer);
    // On success *error keeps what it held.
    if (!ok && error)
        *error = printer.error();
    return ok;
}

} // namespace platform
