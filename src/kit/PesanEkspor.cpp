/*
 * Turns the result of a workbook hand-over into at most one box. A result that is ok ends in
 * silence; otherwise the error is logged first, and then `written` decides between the location
 * text with the information icon and the caller's failure message with the reason line, if there
 * is one.
 */
#include "PesanEkspor.h"

#include "common/Catatan.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace PesanEkspor {

QString teksTertulis(const QString &berkas)
{
    // QFileInfo resolves a relative `berkas` against the current directory, so the folder shown is
    // a complete path.
    const QFileInfo f(berkas);
    return QStringLiteral("Lembar kerja sudah disimpan di folder:\n") + QDir::toNativeSeparators(f.absolutePath())
           + QStringLiteral("\nNama file: ") + f.fileName()
           + QStringLiteral("\n\nTidak ditemukan program lembar kerja (spreadsheet) untuk membukanya.");
}

namespace {

// The line below the failure message of a workbook not written; empty when there is none to give.
QString barisAlasan(const platform::SpreadsheetResult &hasil)
{
    switch (hasil.failure) {
    case platform::WriteFailure::NoFolder:
        return QStringLiteral("Folder untuk lembar kerja tidak dapat dibuat di folder pengguna.");
    case platform::WriteFailure::DiskFull:
        return QStringLiteral("Disk penuh, lembar kerja tidak dapat disimpan.");
    case platform::WriteFailure::NotWritable:
        // Without a file name there is no folder to name, so the general sentence is used.
        return hasil.file.isEmpty() ? QStringLiteral("Folder lembar kerja tidak dapat ditulis.")
                                    : QStringLiteral("Folder ")
                                          + QDir::toNativeSeparators(QFileInfo(hasil.file).absolutePath())
                                          + QStringLiteral(" tidak dapat ditulis.");
    case platform::WriteFailure::Unknown:
        break;
    }
    return QString();
}

} // namespace

void tampilkan(QWidget *jendela, const char *di, const platform::SpreadsheetResult &hasil,
               const QString &pesanGagal, const QString &awal)
{
    if (hasil.ok)
        return;
    Catatan::gagal(di, hasil.error);
    // Tested before the failure reason: a file on disk is told as information, and `pesanGagal`
    // stays unused.
    if (hasil.written) {
        const QString teks = teksTertulis(hasil.file);
        platform::info(jendela, awal.isEmpty() ? teks : awal + QStringLiteral("\n\n") + teks);
        return;
    }
    const QString alasan = barisAlasan(hasil);
    platform::warning(jendela, alasan.isEmpty() ? pesanGagal : pesanGagal + u'\n' + alasan);
}

} // namespace PesanEkspor
