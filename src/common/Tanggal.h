#pragma once
// The one stored form of every DateTime column: "yyyy-MM-dd HH:mm:ss" (sortable, compared as
// text). A date without a time of day is stored at 00:00:00.
#include <QByteArrayView>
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
// The date of a stored value (its date part: no time zone is consulted), as fast as a list of
// many dates needs.
QDate bacaTanggal(const QVariant &nilai);
// The day and time of day of a column's stored bytes when they are the stored form or a bare date
// (midnight) and nothing around it, read as baca() reads their text; false for any other bytes
// (blanks around a date among them), which a list then reads through baca().
bool bagianSimpan(QByteArrayView bytes, QDate *tanggal, QTime *jam);

// A date typed or shown as text, read as the English (United States) regional rules read it:
// month/day/year ("9/14/2023", "9/14/23", "9-14-2023"), the sortable "2023-09-14", or with an
// English month name ("14 September 2023", "14-Sep-2023", "September 14, 2023"); a time of day
// after the date is allowed and ignored. Blanks around the text are ignored. A year of one or
// two digits lies in 1930 to 2029 ("1/2/29" is 2029, "1/2/30" 1930). An invalid date when the
// text is not a date.
QDate bacaRegional(const QString &teks);

// The system clock, through one seam so tests can fix "now".
QDateTime sekarang();
void aturSekarangUntukUji(const QDateTime &tetap); // an invalid value returns to the clock

} // namespace Tanggal
