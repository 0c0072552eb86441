#pragma once
// Small shared helpers.
#include <QDateTime>
#include <QString>
#include <optional>

namespace ModFungsi {

// An amount in Indonesian words: "Dua Belas Ribu Lima Ratus" for 12500; the empty text for 0.
// The amount is taken at four decimals. Up to 11 its whole part is read; above 11 it is read
// rounded half to even (12345.75 as 12346). An amount below zero reads as "Minus" and the
// words of its size. Amounts whose rounded size passes 2,147,483,647 give the empty text.
QString Terbilang(double nilai);
// The whole text of a small file, each line followed by CR LF; nullopt when it cannot be read,
// and when it is no plain file (a pipe, a device) or larger than 64 KB.
// A line ends at CR, CR LF or LF. The bytes are read as UTF-8, or as Windows-1252 when they
// are not valid UTF-8 (files written by the older desktop system).
std::optional<QString> BacaFileTeks(const QString &path);
// "Kamis, 24-08-2023 14:05": Indonesian day name, dd-MM-yyyy and the 24-hour time, whatever
// the machine's locale.
QString HariTanggalJam(const QDateTime &waktu);

} // namespace ModFungsi
