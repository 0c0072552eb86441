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
// (fractions, zero and negative values kept; nothing readable gives 0). A number too large to
// read ("1e309", "9D999") gives an infinity of its sign, which no cart line takes.
double LihatJumlahBeli(const QString &entri);

// False when the text before the first "*" is a number the codec refuses (Angka::periksaKetikan:
// "1e309", "inf", "NaN", "0x10", digits of another script), which the rule would read as 0 or as
// an infinity; the entry is then refused with the code box named (NamaKotak). True without a "*".
bool JumlahTerbaca(const QString &entri);
// The code box's caption, which names it in that refusal.
inline const QString NamaKotak = QStringLiteral("Jumlah Beli * Kode Barang");

// The whole quantity: the line quantity rounded half to even (2.5 gives 2). The quantity box
// shows it and the stock check compares the stock with it. An infinity stays as it is.
double LihatJumlahBulat(const QString &entri);

// The quantity prefix that a code chosen in the item picker is written with (the line quantity
// of the previous entry as plain decimal text, "1" without a "*"); a quantity too large to read
// keeps its text, so the entry stays refused.
QString AwalanJumlah(const QString &entriSebelumnya);

// The cart holds quantities whose whole value lies in -32768..32767; an entry or a merged line
// beyond that (an infinity included) is refused.
inline constexpr double JumlahMin = -32768;
inline constexpr double JumlahMaks = 32767;
bool JumlahDalamBatas(double jumlah);

} // namespace EntriKode
