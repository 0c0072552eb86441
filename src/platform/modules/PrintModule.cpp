// The printing module: the system's default print queue through Qt Print Support, and the hand
// over of a finished job to it through CUPS. Loaded by the default printer's sink at the first
// print (Modules.h).
#include "platform/PrintQueue.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>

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

std::optional<platform::PrintQueue> antreanBawaan()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return std::nullopt;
    platform::PrintQueue queue;
    queue.name = info.printerName();
    queue.layout = printer.pageLayout();
    queue.resolution = printer.resolution();
    const QString name = queue.name;
    queue.submit = [name](const QString &file, const QString &title, QString *error) {
        return kirimKeCups(name, file, title, error);
    };
    return queue;
}

} // namespace

extern "C" void pos_defaultQueue(std::optional<platform::PrintQueue> *queue)
{
    *queue = antreanBawaan();
}
