#pragma once
// The programs outside the system that it starts: the calculator and the backup helpers run
// when the operator leaves. Each comes from the per-user settings as a full path, so nothing is
// ever started by a bare name found through the search path:
//
//   application "ProgramLuar", section "Kalkulator", key "Lokasi": the calculator;
//   application "ProgramLuar", section "AutoBackup", keys "AutoBackupD" to "AutoBackupH":
//   the five backup helpers, started in that order.
#include <QString>
#include <QStringList>

namespace ProgramLuar {

inline const QString Aplikasi = QStringLiteral("ProgramLuar");
inline const QString BagianKalkulator = QStringLiteral("Kalkulator");
inline const QString KunciKalkulator = QStringLiteral("Lokasi");
inline const QString BagianAutoBackup = QStringLiteral("AutoBackup");
// The keys of the backup helpers, in the order they are started.
QStringList KunciAutoBackup();

// The calculator's full path: the setting, else the full path of an installed calculator
// (gnome-calculator, galculator, kcalc, xcalc); empty when there is none.
QString LokasiKalkulator();
// The configured backup helpers, in order; empty and relative entries are left out.
QStringList LokasiAutoBackup();

// Starts the calculator without waiting; false when there is none or it did not start.
bool JalankanKalkulator();
// Starts every configured backup helper without waiting; one that cannot start is skipped.
void JalankanAutoBackup();

} // namespace ProgramLuar
