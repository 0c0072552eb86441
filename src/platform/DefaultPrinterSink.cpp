#include "DefaultPrinterSink.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

struct DefaultPrinterSink::Data
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    std::unique_ptr<QPrinter> printer;
};

DefaultPrinterSink::DefaultPrinterSink() : d(std::make_unique<Data>())
{
    if (!d->info.isNull()) {
        d->printer = std::make_unique<QPrinter>(d->info, QPrinter::HighResolution);
        setDevice(d->printer.get());
    }
}

DefaultPrinterSink::~DefaultPrinterSink()
{
    QString ignored;
    end(&ignored); // the painter must end before the printer goes
}

bool DefaultPrinterSink::ready(QString *error)
{
    if (d->info.isNull() || !d->printer || !d->printer->isValid()) {
        if (error)
            *error = QStringLiteral("no default printer is set up");
        return false;
    }
    return true;
}

std::unique_ptr<PrintSink> defaultPrinter()
{
    if (auto sink = defaultPrinterOverride())
        return sink;
    return std::make_unique<DefaultPrinterSink>();
}

} // namespace platform
