#pragma once
// A Code 39 reader for the label tests, written from the standard's table (each character as
// its nine elements, bar, gap, bar, ..., narrow N or wide W) and independent of the drawing's
// own pattern table: it measures the black and white runs along one pixel row of a picture and
// reads them back as texts, as a scanner would.
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace uji {

inline const QHash<QString, QChar> &tabelCode39()
{
    static const QHash<QString, QChar> t = [] {
        const std::pair<const char *, char> baris[] = {
            {"NNNWWNWNN", '0'}, {"WNNWNNNNW", '1'}, {"NNWWNNNNW", '2'}, {"WNWWNNNNN", '3'}, {"NNNWWNNNW", '4'},
            {"WNNWWNNNN", '5'}, {"NNWWWNNNN", '6'}, {"NNNWNNWNW", '7'}, {"WNNWNNWNN", '8'}, {"NNWWNNWNN", '9'},
            {"WNNNNWNNW", 'A'}, {"NNWNNWNNW", 'B'}, {"WNWNNWNNN", 'C'}, {"NNNNWWNNW", 'D'}, {"WNNNWWNNN", 'E'},
            {"NNWNWWNNN", 'F'}, {"NNNNNWWNW", 'G'}, {"WNNNNWWNN", 'H'}, {"NNWNNWWNN", 'I'}, {"NNNNWWWNN", 'J'},
            {"WNNNNNNWW", 'K'}, {"NNWNNNNWW", 'L'}, {"WNWNNNNWN", 'M'}, {"NNNNWNNWW", 'N'}, {"WNNNWNNWN", 'O'},
            {"NNWNWNNWN", 'P'}, {"NNNNNNWWW", 'Q'}, {"WNNNNNWWN", 'R'}, {"NNWNNNWWN", 'S'}, {"NNNNWNWWN", 'T'},
            {"WWNNNNNNW", 'U'}, {"NWWNNNNNW", 'V'}, {"WWWNNNNNN", 'W'}, {"NWNNWNNNW", 'X'}, {"WWNNWNNNN", 'Y'},
            {"NWWNWNNNN", 'Z'}, {"NWNNNNWNW", '-'}, {"WWNNNNWNN", '.'}, {"NWWNNNWNN", ' '}, {"NWNWNWNNN", '$'},
            {"NWNWNNNWN", '/'}, {"NWNNNWNWN", '+'}, {"NNNWNWNWN", '%'}, {"NWNNWNWNN", '*'},
        };
        QHash<QString, QChar> h;
        for (const auto &[pola, c] : baris)
            h.insert(QString::fromLatin1(pola), QChar::fromLatin1(c));
        return h;
    }();
    return t;
}

struct Run
{
    bool hitam;
    int lebar;
};

inline QList<Run> runs(const QImage &gambar, int y)
{
    QList<Run> hasil;
    if (y < 0 || y >= gambar.height())
        return hasil;
    for (int x = 0; x < gambar.width(); ++x) {
        const bool hitam = qGray(gambar.pixel(x, y)) < 128;
        if (!hasil.isEmpty() && hasil.last().hitam == hitam)
            ++hasil.last().lebar;
        else
            hasil.append({hitam, 1});
    }
    return hasil;
}

// The element widths of row y from its left edge, in units of the first bar (the start
// character's narrow bar), as digits; white and black alternate, starting with white.
inline QString modul(const QImage &gambar, int y)
{
    const QList<Run> r = runs(gambar, y);
    int u = 0;
    for (const Run &run : r)
        if (run.hitam) {
            u = run.lebar;
            break;
        }
    QString s;
    for (const Run &run : r)
        s += u > 0 && run.lebar % u == 0 ? QString::number(run.lebar / u) : QStringLiteral("?");
    return s;
}

// Every barcode along row y, left to right, as the text between its start and stop characters.
inline QStringList bacaBaris(const QImage &gambar, int y)
{
    const QList<Run> r = runs(gambar, y);
    QStringList hasil;
    for (qsizetype i = 0; i < r.size();) {
        if (!r[i].hitam) {
            ++i;
            continue;
        }
        const double u = r[i].lebar;
        auto jenis = [u](int lebar) -> QChar {
            const double k = lebar / u;
            if (k > 0.75 && k < 1.25)
                return u'N';
            if (k > 1.6 && k < 2.4)
                return u'W';
            return u'?';
        };
        QString teks;
        bool mulai = false;
        bool selesai = false;
        qsizetype j = i;
        while (j + 9 <= r.size()) {
            QString pola;
            for (qsizetype k = j; k < j + 9; ++k)
                pola += jenis(r[k].lebar);
            const QChar c = tabelCode39().value(pola, QChar());
            if (c.isNull())
                break;
            j += 9;
            if (!mulai) {
                if (c != u'*')
                    break;
                mulai = true;
            } else if (c == u'*') {
                selesai = true;
                break;
            } else {
                teks += c;
            }
            // The gap between two characters is narrow.
            if (j >= r.size() || r[j].hitam || jenis(r[j].lebar) != u'N')
                break;
            ++j;
        }
        if (selesai) {
            hasil << teks;
            i = j;
        } else {
            ++i;
        }
    }
    return hasil;
}

} // namespace uji
