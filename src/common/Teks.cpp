/*
 * Trims, compares and recases texts and turns a search text into a LIKE pattern. The trims take
 * off spaces only, not tabs or line breaks. Nothing is kept between calls.
 */
#include "Teks.h"

namespace Teks {

QString ltrim(const QString &teks)
{
    qsizetype i = 0;
    while (i < teks.size() && teks.at(i) == u' ')
        ++i;
    return teks.mid(i);
}

QString rtrim(const QString &teks)
{
    qsizetype n = teks.size();
    while (n > 0 && teks.at(n - 1) == u' ')
        --n;
    return teks.left(n);
}

QString trim(const QString &teks)
{
    return ltrim(rtrim(teks));
}

QByteArrayView trimUtf8(QByteArrayView b)
{
    // A blank is one byte in UTF-8, and no other character's.
    while (!b.isEmpty() && b.front() == ' ')
        b = b.sliced(1);
    while (!b.isEmpty() && b.back() == ' ')
        b.chop(1);
    return b;
}

QString dari(const QVariant &nilai)
{
    if (nilai.isNull() || !nilai.isValid())
        return QString();
    return nilai.toString();
}

// Adds up the UTF-8 size character by character and stops before the first that no longer fits, so
// a long text is shortened, not refused. With Harfiah, "100%" becomes "%100\%%"; SQLite honours
// the backslash only when the query names it with ESCAPE.
QString polaMengandung(const QString &teks, KarakterPola karakter)
{
    const bool harfiah = karakter == KarakterPola::Harfiah;
    // The bytes SQLite counts: the pattern in UTF-8, the two "%" included.
    qsizetype sisa = PolaLikeMaks - 2;
    QString hasil;
    hasil.reserve(teks.size() + 4);
    hasil.append(u'%');
    for (qsizetype i = 0; i < teks.size();) {
        const QChar c = teks.at(i);
        qsizetype satuan = 1;
        qsizetype bytes = 1;
        // Both halves are taken together, so the cut cannot split a character.
        if (c.isHighSurrogate() && i + 1 < teks.size() && teks.at(i + 1).isLowSurrogate()) {
            satuan = 2;
            bytes = 4;
        } else if (c.isSurrogate()) {
            bytes = 4; // a lone half: SQLite may take the unit after it with it
        } else if (c.unicode() >= 0x800) {
            bytes = 3;
        } else if (c.unicode() >= 0x80) {
            bytes = 2;
        }
        const bool luput = harfiah && (c == u'%' || c == u'_' || c == u'\\');
        if (luput)
            ++bytes;
        // Tested with the backslash counted in, so an escape is never left without its character.
        if (bytes > sisa)
            break;
        sisa -= bytes;
        if (luput)
            hasil.append(u'\\');
        hasil.append(QStringView(teks).sliced(i, satuan));
        i += satuan;
    }
    hasil.append(u'%');
    return hasil;
}

QString buangTandaCari(const QString &teks)
{
    static const QString Tanda = QStringLiteral("'[]\\;,./");
    QString hasil;
    hasil.reserve(teks.size());
    for (const QChar c : teks)
        if (!Tanda.contains(c))
            hasil.append(c);
    return hasil;
}

bool tanpaFilter(const QString &teks)
{
    // " Semua " counts as no filter, but an empty text does not.
    return trim(teks).compare(QLatin1String("semua"), Qt::CaseInsensitive) == 0;
}

QString hurufAwalBesar(const QString &teks)
{
    QString hasil;
    hasil.reserve(teks.size());
    bool awalKata = true;
    for (const QChar c : teks) {
        hasil.append(awalKata ? c.toUpper() : c.toLower());
        // Only a space starts a new word: "JALAN a-b" becomes "Jalan A-b".
        awalKata = c == u' ';
    }
    return hasil;
}

bool samaTanpaHuruf(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace Teks
