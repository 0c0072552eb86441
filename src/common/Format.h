#pragma once
// Display formats of the system, fixed to English (United States) rules whatever the machine's
// locale: grouped amounts "1,250,000", English month and day names.
#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace Format {

// The en-US locale every display format uses.
const QLocale &enUS();

// An amount rounded half to even to `desimal` decimals and grouped by three with commas:
// 1250000 -> "1,250,000"; -5000 -> "-5,000"; 1234.5 at 2 -> "1,234.50".
QString ribuan(double nilai, int desimal = 0);
// The whole amount's form (desimal 0) as bytes appended to `keluar` (a list keeps its cells so).
void ribuanUtf8(double nilai, QByteArray &keluar);
// The same whole amount grouped with full stops, the form of the printouts and panels that
// group so: 1234567 -> "1.234.567"; -5000 -> "-5.000".
QString ribuanTitik(double nilai);
// A whole amount rounded half away from zero and grouped: 1234.5 -> "1,235", -1234.5 -> "-1,235".
QString ribuanJauhNol(double nilai);

// A date or time in a Qt format pattern under en-US names ("dd-MMMM-yyyy" -> "14-September-2023").
QString tanggal(const QDateTime &waktu, const QString &pola);
QString tanggal(const QDate &tanggal, const QString &pola);
// The short date form of the enforced formats, M/d/yyyy ("8/24/2023"); no date: empty. Built
// without a locale lookup, for lists of many dates.
QString tanggalPendek(const QDate &tanggal);
// A date column as the lists show it: the short date, followed by the time of day
// ("8/24/2023 2:05:33 PM") unless it is midnight; no date: empty.
QString tanggalPendek(const QDateTime &waktu);
// The same two forms as bytes appended to `keluar` (a list keeps its cells so), the day and the
// time of day as they are given (no time zone is consulted).
void tanggalPendekUtf8(const QDate &tanggal, QByteArray &keluar);
void tanggalPendekUtf8(const QDate &tanggal, const QTime &jam, QByteArray &keluar);
// The date as "dd-mm-yyyy" ("05-03-2024"), the form of the report lists; no date: empty. Built
// without a locale lookup, for lists of many dates.
QString tanggalAngka(const QDate &tanggal);
// The same as bytes appended to `keluar`.
void tanggalAngkaUtf8(const QDate &tanggal, QByteArray &keluar);

} // namespace Format
