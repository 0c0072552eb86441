// The stored date form: a text reads as a valid date-time or as no date, and a date read is
// written back in the stored form and reads as itself.
#include "Masukan.h"
#include "common/Tanggal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString teks = teksDari(data, size);
    const QDateTime waktu = Tanggal::baca(teks);
    if (!waktu.isValid())
        return 0;
    const QString tersimpan = Tanggal::simpan(waktu);
    HARUS(tersimpan.size() == 19);
    HARUS(Tanggal::baca(tersimpan) == waktu);
    // What was read is what the text says, to the second: the stored form itself, or a bare
    // date at midnight. (scripts/fuzz runs under UTC, whose clock skips no time.)
    const QString t = teks.trimmed();
    HARUS(tersimpan == t || (t.size() == 10 && tersimpan == t + QStringLiteral(" 00:00:00")));
    return 0;
}
