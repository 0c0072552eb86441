#include "PesanEkspor.h"

#include "common/Catatan.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace PesanEkspor {

QString teksTertulis(const QString &berkas)
{
    const QFileInfo f(berkas);
    return QStringLiteral("Lembar kerja sudah disimpan di folder:\n") + QDir::toNativeSeparators(f.absolutePath())
           + QStringLiteral("\nNama file: ") + f.fileName()
           + QStringLiteral("\n\nTidak ditemukan program lembar kerja (spreadsheet) untuk membukanya.");
}

void tampilkan(const char *di, const platform::SpreadsheetResult &hasil, const QString &pesanGagal,
               const QString &awal)
{
    if (hasil.ok)
        return;
    Catatan::gagal(di, hasil.error);
    if (hasil.written) {
        const QString teks = teksTertulis(hasil.file);
        platform::info(awal.isEmpty() ? teks : awal + QStringLiteral("\n\n") + teks);
        return;
    }
    platform::warning(pesanGagal);
}

} // namespace PesanEkspor
