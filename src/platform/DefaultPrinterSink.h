#pragma once
// The system's default printer as a sink of the print engine (Printer.h). Needs Qt Print
// Support, so it lives with the windows (posui).
#include "Printer.h"

#include <memory>

namespace platform {

// Prints on the default printer. A machine without a default printer, or a printer that cannot
// start the job, fails at the document's first output; the engine reports it (Printer::failed,
// Printer::endDoc), nothing crashes.
class DefaultPrinterSink : public PainterSink
{
public:
    DefaultPrinterSink();
    ~DefaultPrinterSink() override;

protected:
    bool ready(QString *error) override;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// The sink every document "for the default printer" is printed to: the test override when one
// is set (setDefaultPrinterOverride), else the default printer.
std::unique_ptr<PrintSink> defaultPrinter();

} // namespace platform
