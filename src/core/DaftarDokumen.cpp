#include "DaftarDokumen.h"

#include "common/Format.h"
#include "common/Tanggal.h"

namespace DaftarDokumen {

QVariantList batasHari(const QDate &mulai, const QDate &sampai)
{
    const auto hari = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); };
    return {hari(mulai), sampai.isValid() ? hari(sampai.addDays(1)) : QString()};
}

QString tanggalPendek(const QVariant &nilai)
{
    return Format::tanggalPendek(Tanggal::bacaTanggal(nilai));
}

QString teksTotal(double total)
{
    return Format::ribuan(total);
}

} // namespace DaftarDokumen
