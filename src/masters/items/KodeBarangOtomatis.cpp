/*
 * Ties the shared KodeAuto functions to the item code's counter; all three calls pass the same
 * Jenis, so writing, reading back and drawing agree.
 */
#include "KodeBarangOtomatis.h"

#include "posting/KodeAuto.h"

namespace KodeBarangOtomatis {

namespace {
const KodeAuto::Jenis Jenis{QStringLiteral("KodeBarang"), QStringLiteral("BRG"), 4};
}

QString kode(qint64 nomor)
{
    return KodeAuto::kode(Jenis, nomor);
}

qint64 nomorDari(const QString &nilai)
{
    return KodeAuto::nomorDari(Jenis, nilai);
}

QString ambil(const QSqlDatabase &database)
{
    return KodeAuto::ambil(Jenis, database);
}

} // namespace KodeBarangOtomatis
