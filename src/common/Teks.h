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

// Escapes a typed search text for LIKE ... ESCAPE '\': "%" and "_" are searched for as
// themselves.
QString polaLike(const QString &teks);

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
