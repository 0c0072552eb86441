#include "DefaultPrinterSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cups/cups.h>

namespace platform {

namespace {

// The job is handed over as the print system's own clients do: the file and its title to the
// queue, and the queue's answer. Qt's own printer device drops that answer, so a refused job
// would be lost without a word.
bool kirimKeCups(const QString &antrean, const QString &berkas, const QString &judul, QString *error)
{
    const QByteArray nama = antrean.toUtf8();
    const QByteArray jalur = QFile::encodeName(berkas);
    const QByteArray teksJudul = judul.toUtf8();
    if (cupsPrintFile2(CUPS_HTTP_DEFAULT, nama.constData(), jalur.constData(), teksJudul.constData(), 0, nullptr) > 0)
        return true;
    if (error)
        *error = QStringLiteral("the printer refused the job: %1").arg(QString::fromUtf8(cupsLastErrorString()));
    return false;
}

} // namespace

std::optional<PrintQueue> defaultQueue()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return std::nullopt;
    PrintQueue queue;
    queue.name = info.printerName();
    queue.layout = printer.pageLayout();
    queue.resolution = printer.resolution();
    const QString name = queue.name;
    queue.submit = [name](const QString &file, const QString &title, QString *error) {
        return kirimKeCups(name, file, title, error);
    };
    return queue;
}

struct DefaultPrinterSink::Data
{
    std::optional<PrintQueue> queue;
    QString documentName;
    QTemporaryFile file;
    std::unique_ptr<QPdfWriter> writer;
};

DefaultPrinterSink::DefaultPrinterSink() : DefaultPrinterSink(defaultQueue()) {}

DefaultPrinterSink::DefaultPrinterSink(std::optional<PrintQueue> queue) : d(std::make_unique<Data>())
{
    d->queue = std::move(queue);
    if (!d->queue)
        return;
    d->file.setFileTemplate(QDir::temp().filePath(QStringLiteral("sadukel-pos-job-XXXXXX.pdf")));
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
            *error = QStringLiteral("no default printer is set up");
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
    const bool begun = d->writer && painting();
    if (!PainterSink::end(error))
        return false;
    if (!begun)
        return true; // nothing was printed: no job
    setDevice(nullptr);
    d->writer.reset();
    d->file.flush();
    const QString title = d->documentName.isEmpty() ? QCoreApplication::applicationName() : d->documentName;
    bool ok = false;
    if (!d->queue->submit) {
        if (error)
            *error = QStringLiteral("the printer takes no jobs");
    } else {
        ok = d->queue->submit(d->file.fileName(), title, error);
    }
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
    if (!ok && error)
        *error = printer.error();
    return ok;
}

} // namespace platform
