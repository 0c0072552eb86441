/*
 * Checks, measures, prints and copies label pictures, and tells the user the outcome. The
 * functions share no state: the caller runs bolehDibuat() first, since cetak() and salin() take a
 * finished picture and do not look at its text.
 */
#include "CetakLabel.h"

#include "GambarBarcode.h"
#include "platform/Clipboard.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"

#include <QDebug>

namespace CetakLabel {

bool bolehDibuat(QWidget *jendela, const QString &teks, const QString &perbuatan)
{
    // An empty message means the text is accepted.
    const QString pesan = GambarBarcode::pesanDitolak(teks, perbuatan);
    if (pesan.isEmpty())
        return true;
    platform::show(jendela, {pesan, QString(), platform::Buttons::Ok, platform::Icon::Warning});
    return false;
}

QSizeF ukuranFisik(const QImage &gambar, double dpi)
{
    // An inch has 1440 twips, so at 96 dpi a pixel is 15 twips and a picture of 200 x 73 pixels
    // measures 3000 x 1095. A dpi of zero or less counts as 96, which avoids dividing by zero.
    const double twipsPerPiksel = 1440.0 / (dpi > 0 ? dpi : 96.0);
    return QSizeF(gambar.width() * twipsPerPiksel, gambar.height() * twipsPerPiksel);
}

bool cetak(QWidget *jendela, const QImage &gambar, const QSizeF &ukuran)
{
    const std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
    // The printer works on *sink, so the sink is declared first and thereby destroyed last.
    platform::Printer printer(*sink);
    printer.setDocumentName(QStringLiteral("Label Barcode"));
    printer.paintPicture(gambar, 0, 0, ukuran.width(), ukuran.height());
    // The result of endDoc() alone decides between success and the warning.
    if (printer.endDoc())
        return true;
    qWarning() << "barcode label not printed:" << printer.error();
    platform::show(jendela, {QStringLiteral("Label barcode tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                                            "Periksa printer lalu klik Cetak lagi.   "),
                             QString(), platform::Buttons::Ok, platform::Icon::Warning});
    return false;
}

bool salin(QWidget *jendela, const QImage &gambar, const QString &pesanBerhasil)
{
    if (platform::copyImageToClipboard(gambar)) {
        platform::info(jendela, pesanBerhasil);
        return true;
    }
    platform::warning(jendela, QStringLiteral("Label barcode gagal dicopy ke clipboard, silakan coba lagi.   "));
    return false;
}

} // namespace CetakLabel
