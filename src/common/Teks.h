#pragma once
// Small text rules shared by every window.
#include <QByteArrayView>
#include <QString>
#include <QVariant>

namespace Teks {

// Removes leading and trailing blanks only (tabs and other white space stay), as the stored
// texts have always been trimmed.
QString trim(const QString &teks);
QString ltrim(const QString &teks);
QString rtrim(const QString &teks);
// trim() of a text's UTF-8 bytes (a column's bytes as read).
QByteArrayView trimUtf8(QByteArrayView bytes);

// The text form of a field: a null value gives the empty text.
QString dari(const QVariant &nilai);

// The LIKE pattern of a search for what contains a typed text: "%", the text, "%", bound as a
// value. Harfiah, for LIKE ... ESCAPE '\': a typed "%", "_" or "\" is searched for as itself.
// Wildcard, for LIKE without ESCAPE, where a search keeps a typed "%" or "_" as a wildcard.
// SQLite refuses a pattern of more than PolaLikeMaks bytes of UTF-8 ("LIKE or GLOB pattern too
// complex"), which a box's 32,767 characters of wide script are: a text that long is cut to the
// longest start whose pattern fits (never inside a character or an escape), so its search finds
// what a search for that start finds, the rows holding the whole text among them.
enum class KarakterPola { Harfiah, Wildcard };
QString polaMengandung(const QString &teks, KarakterPola karakter = KarakterPola::Harfiah);
inline constexpr qsizetype PolaLikeMaks = 50000;

// A search term of the till's lists without the eight characters ' [ ] \ ; , . and / that those
// searches drop from what the cashier typed ("a.b/c" searches for "abc").
QString buangTandaCari(const QString &teks);

// Each blank-separated word with its first letter in upper case and its other letters in lower
// case ("sabun MANDI" -> "Sabun Mandi").
QString hurufAwalBesar(const QString &teks);

// A filter box's text that is no filter: "semua" in any letter case, blanks around it ignored.
bool tanpaFilter(const QString &teks);
// Case-insensitive equality of fixed texts (directions, kinds, "TUNAI").
bool samaTanpaHuruf(const QString &a, const QString &b);

// The text form of a truth value as stored in right columns and tick boxes.
inline QString benar() { return QStringLiteral("True"); }
inline QString salah() { return QStringLiteral("False"); }

} // namespace Teks
