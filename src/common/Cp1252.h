#pragma once
// The single-byte character set in which the item scrambler counts character codes, and in
// which older text files were written: Windows-1252. It covers Latin-1, the Euro sign and the
// typographic quotes; its five undefined bytes (81, 8D, 8F, 90, 9D) stand for the C1 controls of
// the same number, so every byte 0..255 has exactly one character and back.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace Cp1252 {

// The byte of a UTF-16 unit, or -1 when the set has none (CJK, emoji halves, most symbols).
int kode(QChar c);
// The character of a byte 0..255.
QChar karakter(int kode);

// Bytes of this set as text.
QString keTeks(QByteArrayView bytes);
// Appends bytes of this set to `teks`, one character each.
void tambahkan(QString &teks, QByteArrayView bytes);
// The bytes of a text, one each; nullopt when a character has none.
std::optional<QByteArray> keBytes(QStringView teks);
// Appends the bytes of a text to `bytes`; false, with `bytes` as it was, when a character has none.
bool tambahkanBytes(QByteArray &bytes, QStringView teks);
// The same for a text in UTF-8 (as SQLite hands it out), without making a QString of it; false,
// with `bytes` as it was, also when `utf8` is not well-formed UTF-8.
bool tambahkanBytesUtf8(QByteArray &bytes, QByteArrayView utf8);

} // namespace Cp1252
