// The reader process's reading of a workbook file, by the format its first bytes name.
#include "BukuMentah.h"

#include <QFile>

namespace BukuMentah {

Hasil baca(const QString &path)
{
    QFile berkas(path);
    if (!berkas.open(QIODevice::ReadOnly))
        return {Gagal::TidakAda, {}};
    const QByteArray awal = berkas.read(8);
    berkas.close();
    if (awal == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return bacaXls(path);
    if (awal.startsWith("PK\x03\x04"))
        return bacaXlsx(path);
    return {Gagal::BukanBuku, {}};
}

} // namespace BukuMentah
