#pragma once
// The one stored form of every DateTime column: "yyyy-MM-dd HH:mm:ss" (sortable, compared as
// text). A date without a time of day is stored at 00:00:00.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace Tanggal {

inline constexpr const char *FormatSimpan = "yyyy-MM-dd HH:mm:ss";

QString simpan(const QDateTime &waktu);
QString simpan(const QDate &tanggal);
// Reads a stored value (also a bare "yyyy-MM-dd", at midnight); an empty value, another form
// and an impossible date or time of day ("2023-08-24 25:00:00") give an invalid QDateTime, which
// lists and printouts show as an empty text and the item entry as no expiry date.
QDateTime baca(const QVariant &nilai);
QDate bacaTanggal(const QVariant &nilai);

// The system clock, through one seam so tests can fix "now".
QDateTime sekarang();
void aturSekarangUntukUji(const QDateTime &tetap); // an invalid value returns to the clock

} // namespace Tanggal
