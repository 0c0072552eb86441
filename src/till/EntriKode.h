#pragma once
// The till's entry rule for the code box: an item code, optionally preceded by a quantity and a
// "*" ("3*ABC" is three of ABC). Scanners and cashiers write it; the lookup, the stock check, the
// quantity mirror and the cart write all read it through these functions.
#include <QString>
#include <optional>

namespace EntriKode {

// The code part: the trimmed text without a "*"; else the at most 30 characters after the first
// "*", trimmed (a further "*" among them stays part of the code).
QString LihatKodeBarang(const QString &entri);

// The line quantity: 1 without a "*"; else the number read from the text before the first "*"
// (fractions, zero and negative values kept; nothing readable gives 0).
double LihatJumlahBeli(const QString &entri);

// The whole quantity: the line quantity rounded half to even (2.5 gives 2). The quantity box
// shows it and the stock check compares the stock with it.
double LihatJumlahBulat(const QString &entri);

// The cart holds quantities whose whole value lies in -32768..32767; an entry or a merged line
// beyond that is refused.
inline constexpr double JumlahMin = -32768;
inline constexpr double JumlahMaks = 32767;
bool JumlahDalamBatas(double jumlah);

} // namespace EntriKode
