// The layout's rules, read from the sources: rows are written only through the row writer (and
// db/), every read of a query to its end checks that it ended well, no window writes another
// window's controls, a search's LIKE pattern is made by the shared helper, the folders include
// only folders below them, the core library includes no header of the window library, and a
// number typed into a box is read through the codec's check.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

struct Berkas
{
    QString jalur; // below src/, with forward slashes
    QString isi;
};

QList<Berkas> sumber()
{
    QList<Berkas> hasil;
    const QString akar = QStringLiteral(POS_SOURCE_DIR "/src");
    QDirIterator it(akar, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        if (file.open(QIODevice::ReadOnly))
            hasil.append({f.mid(akar.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return hasil;
}

// The places a pattern matches, as "file:line: text".
QStringList tempat(const QList<Berkas> &semua, const QRegularExpression &re,
                   const std::function<bool(const QString &)> &boleh)
{
    QStringList t;
    for (const Berkas &b : semua) {
        if (boleh(b.jalur))
            continue;
        const QStringList baris = b.isi.split(u'\n');
        for (int i = 0; i < baris.size(); ++i)
            if (re.match(baris.at(i)).hasMatch() && !baris.at(i).trimmed().startsWith(QLatin1String("//")))
                t << b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + baris.at(i).trimmed();
    }
    return t;
}

// The text as code: comments taken out, string and character literals emptied (or kept whole,
// with `simpanTeks`), line breaks kept.
QString alasKode(const QString &isi, bool simpanTeks = false)
{
    QString k;
    k.reserve(isi.size());
    enum { Kode, Baris, Blok, Teks, Huruf } di = Kode;
    for (qsizetype i = 0; i < isi.size(); ++i) {
        const QChar c = isi.at(i);
        const QChar lanjut = i + 1 < isi.size() ? isi.at(i + 1) : QChar();
        switch (di) {
        case Kode:
            if (c == u'/' && lanjut == u'/') {
                di = Baris;
            } else if (c == u'/' && lanjut == u'*') {
                di = Blok;
                ++i;
            } else if (c == u'"') {
                di = Teks;
                k += c;
            } else if (c == u'\'' && !(i > 0 && isi.at(i - 1).isDigit())) { // not a digit separator
                di = Huruf;
                k += c;
            } else {
                k += c;
            }
            break;
        case Baris:
            if (c == u'\n') {
                di = Kode;
                k += c;
            }
            break;
        case Blok:
            if (c == u'\n')
                k += c;
            else if (c == u'*' && lanjut == u'/') {
                di = Kode;
                ++i;
            }
            break;
        case Teks:
        case Huruf:
            if (c == u'\\') {
                if (simpanTeks) {
                    k += c;
                    k += lanjut;
                }
                ++i;
            } else if (c == (di == Teks ? u'"' : u'\'')) {
                di = Kode;
                k += c;
            } else if (c == u'\n' || simpanTeks) {
                k += c;
            }
            break;
        }
    }
    return k;
}

// The reads of a query to its end whose end is not checked, as "file:line: why". A read to its
// end is a loop on q.next(): `while (q.next())` (with other conditions beside it or not),
// `for (...; q.next(); ...)` or `do ... while (q.next())`. next() ends the rows at a failure as
// at their end, so the first end of the query after the loop must be selesaiBaca(), which throws
// the failure that ended the rows early: a selesai() there, or no end before the block closes,
// takes a read that failed part way for a shorter answer. A first row read by `if (!q.next())`
// before such a loop is the same read: where that branch leaves (return, throw) it ends the query
// with selesaiBaca() first, or an empty answer stands for a failure. A read of one row
// (`if (q.next())`, `if (!q.next())` with no loop after it) is not a loop. A loop over a Qt query
// of its own (QSqlQuery) is left out.
QStringList bacaTanpaCek(const QList<Berkas> &semua, const std::function<bool(const QString &)> &boleh)
{
    static const QRegularExpression kepala(QStringLiteral("\\b(while|for|if)\\s*\\("));
    static const QRegularExpression next(QStringLiteral("(?<![!\\w.>])(\\w+)\\s*(?:\\.|->)\\s*next\\s*\\(\\s*\\)"));
    static const QRegularExpression nextSaja(QStringLiteral("^\\s*(\\w+)\\s*(?:\\.|->)\\s*next\\s*\\(\\s*\\)\\s*$"));
    static const QRegularExpression bukanNext(QStringLiteral("^\\s*!\\s*(\\w+)\\s*(?:\\.|->)\\s*next\\s*\\(\\s*\\)\\s*$"));
    static const QRegularExpression pergi(QStringLiteral("\\b(return|throw)\\b"));
    // The bracket that closes the one opened just before `i`, or -1.
    const auto tutup = [](const QString &k, qsizetype i, QChar buka, QChar tutupnya) {
        for (int dalam = 1; i < k.size(); ++i) {
            if (k.at(i) == buka)
                ++dalam;
            else if (k.at(i) == tutupnya && --dalam == 0)
                return i;
        }
        return qsizetype(-1);
    };
    // Past one statement or block starting at `i`.
    const auto lewati = [](const QString &k, qsizetype i) {
        while (i < k.size() && k.at(i).isSpace())
            ++i;
        int dalam = 0;
        for (; i < k.size(); ++i) {
            const QChar c = k.at(i);
            if (c == u'{' || c == u'(')
                ++dalam;
            else if (c == u'}' || c == u')')
                --dalam;
            if (dalam == 0 && (c == u'}' || c == u';'))
                return i + 1;
        }
        return i;
    };
    // The first end of the query from `i` on before the block around it closes: "selesai",
    // "selesaiBaca" or none.
    const auto ujungPertama = [](const QString &k, qsizetype i, const QString &q) {
        const QRegularExpression akhir(QStringLiteral("^\\b") + q
                                       + QStringLiteral("\\s*(?:\\.|->)\\s*(selesai|selesaiBaca)\\s*\\(\\s*\\)"));
        QString ujung;
        for (int dalam = 0; i < k.size() && dalam >= 0 && ujung.isEmpty(); ++i) {
            const QChar c = k.at(i);
            if (c == u'{')
                ++dalam;
            else if (c == u'}')
                --dalam;
            else if (c == q.at(0) && (i == 0 || !(k.at(i - 1).isLetterOrNumber() || k.at(i - 1) == u'_')))
                ujung = akhir.match(k.mid(i, q.size() + 40)).captured(1);
        }
        return ujung;
    };
    const auto salah = [](const QString &ujung, const QString &q) -> QString {
        if (ujung == QLatin1String("selesai"))
            return QStringLiteral("ends with ") + q + QStringLiteral(".selesai(), not selesaiBaca()");
        if (ujung.isEmpty())
            return QStringLiteral("ends without ") + q + QStringLiteral(".selesaiBaca()");
        return QString();
    };
    struct Bacaan
    {
        qsizetype awal;    // the loop's first word (do, while, for, if)
        qsizetype sesudah; // past the loop, or past the if's branch
        QString q;
        QString kepala;
        qsizetype cabang = -1; // an if: where its branch begins
    };
    QStringList t;
    for (const Berkas &b : semua) {
        if (boleh(b.jalur))
            continue;
        const QString k = alasKode(b.isi);
        QList<Bacaan> loop;
        QList<Bacaan> barisPertama;
        for (auto it = kepala.globalMatch(k); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const qsizetype tutupSyarat = tutup(k, m.capturedEnd(), u'(', u')');
            if (tutupSyarat < 0)
                continue;
            const QString syarat = k.mid(m.capturedEnd(), tutupSyarat - m.capturedEnd());
            const QString kata = m.captured(1);
            if (kata == QLatin1String("if")) {
                if (const QRegularExpressionMatch n = bukanNext.match(syarat); n.hasMatch())
                    barisPertama << Bacaan{m.capturedStart(), lewati(k, tutupSyarat + 1), n.captured(1),
                                           QStringLiteral("if (!") + n.captured(1) + QStringLiteral(".next()) "), tutupSyarat + 1};
                continue;
            }
            QString bagian = syarat;
            if (kata == QLatin1String("for")) {
                // The condition between the two semicolons of the head; a range-for has none.
                QStringList tiga;
                int dalam = 0;
                qsizetype dari = 0;
                for (qsizetype i = 0; i < syarat.size(); ++i) {
                    const QChar c = syarat.at(i);
                    dalam += c == u'(' || c == u'{' ? 1 : c == u')' || c == u'}' ? -1 : 0;
                    if (dalam == 0 && c == u';') {
                        tiga << syarat.mid(dari, i - dari);
                        dari = i + 1;
                    }
                }
                if (tiga.size() != 2)
                    continue;
                bagian = tiga.at(1);
            }
            const QRegularExpressionMatch n = next.match(bagian);
            if (!n.hasMatch())
                continue;
            const QString q = n.captured(1);
            Bacaan l{m.capturedStart(), lewati(k, tutupSyarat + 1), q, QString()};
            qsizetype j = tutupSyarat + 1;
            while (j < k.size() && k.at(j).isSpace())
                ++j;
            if (kata == QLatin1String("for")) {
                l.kepala = QStringLiteral("for (...; ") + q + QStringLiteral(".next(); ...) ");
            } else if (j < k.size() && k.at(j) == u';') {
                // The end of a do ... while: the loop began at its do.
                l.sesudah = j + 1;
                l.kepala = QStringLiteral("do ... while (") + q + QStringLiteral(".next()) ");
                qsizetype i = m.capturedStart() - 1;
                while (i >= 0 && k.at(i).isSpace())
                    --i;
                if (i >= 0 && k.at(i) == u'}') {
                    for (int dalam = 0; i >= 0; --i) {
                        dalam += k.at(i) == u'}' ? 1 : k.at(i) == u'{' ? -1 : 0;
                        if (dalam == 0)
                            break;
                    }
                    static const QRegularExpression kataDo(QStringLiteral("\\bdo\\s*$"));
                    if (const QRegularExpressionMatch d = kataDo.match(k.left(std::max<qsizetype>(i, 0))); d.hasMatch())
                        l.awal = d.capturedStart();
                }
            } else {
                l.kepala = QStringLiteral("while (") + q
                    + (nextSaja.match(syarat).hasMatch() ? QStringLiteral(".next()) ") : QStringLiteral(".next() ...) "));
            }
            loop << l;
        }
        const auto tempat = [&](const Bacaan &l) -> QString {
            return b.jalur + u':' + QString::number(k.left(l.awal).count(u'\n') + 1) + QStringLiteral(": ") + l.kepala;
        };
        // The query's type, from its nearest declaration above.
        const auto qtSendiri = [&](const Bacaan &l) {
            const QRegularExpression deklarasi(QStringLiteral("\\b(QSqlQuery|Query)\\s*&?\\s*") + l.q + QStringLiteral("\\b"));
            QString jenis;
            for (auto d = deklarasi.globalMatch(k.left(l.awal)); d.hasNext();)
                jenis = d.next().captured(1);
            return jenis == QLatin1String("QSqlQuery");
        };
        for (const Bacaan &l : std::as_const(loop)) {
            if (qtSendiri(l))
                continue;
            if (const QString why = salah(ujungPertama(k, l.sesudah, l.q), l.q); !why.isEmpty())
                t << tempat(l) + why;
        }
        for (const Bacaan &p : std::as_const(barisPertama)) {
            if (qtSendiri(p))
                continue;
            // Read on by a loop before the block around it closes?
            qsizetype akhirBlok = p.sesudah;
            for (int dalam = 0; akhirBlok < k.size(); ++akhirBlok) {
                dalam += k.at(akhirBlok) == u'{' ? 1 : k.at(akhirBlok) == u'}' ? -1 : 0;
                if (dalam < 0)
                    break;
            }
            const bool dibacaLagi = std::any_of(loop.cbegin(), loop.cend(), [&](const Bacaan &l) {
                return l.q == p.q && l.awal >= p.sesudah && l.awal < akhirBlok;
            });
            const QString cabang = k.mid(p.cabang, p.sesudah - p.cabang);
            if (!dibacaLagi || !pergi.match(cabang).hasMatch())
                continue;
            const QRegularExpression akhir(QStringLiteral("\\b") + p.q
                                           + QStringLiteral("\\s*(?:\\.|->)\\s*(selesai|selesaiBaca)\\s*\\(\\s*\\)"));
            if (const QString why = salah(akhir.match(cabang).captured(1), p.q); !why.isEmpty())
                t << tempat(p) + why;
        }
    }
    return t;
}

// The places a LIKE pattern is made around a value elsewhere than by Teks::polaMengandung, as
// "file:line: text". A literal of nothing but "%" (u'%', QLatin1Char('%'), "%", or "%%1%" with
// its arg places) joined to a value is a wildcard put next to it. One before a value ("%" + t,
// "%%1") is a pattern wherever it stands: a percent sign is written after its number. One only
// after a value (t + u'%', "%1%") is a pattern in a file whose SQL has a LIKE, and elsewhere the
// percent sign of a number shown. A literal of SQL ending in '% before a value joined to it (or
// beginning with %' after one) puts the text itself into the statement's pattern. A "%" joined
// to nothing (a caption, a table's key) is none of these.
QStringList polaLikeDiLuarTeks(const QList<Berkas> &semua, const std::function<bool(const QString &)> &boleh)
{
    // A character literal is not taken for a digit separator (1'000).
    static const QRegularExpression literal(QStringLiteral("(?<![0-9])'(?:[^'\\\\\\n]|\\\\.)*'|\"(?:[^\"\\\\\\n]|\\\\.)*\""));
    static const QRegularExpression tempatArg(QStringLiteral("%L?[0-9]{1,2}"));
    static const QRegularExpression like(QStringLiteral("\\bLIKE\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pembungkus(QStringLiteral(
        "\\b(QStringLiteral|QLatin1String|QLatin1StringView|QLatin1Char|QString|QChar|QStringView)\\s*\\(\\s*(u8|u|U|L)?$"));
    static const QRegularExpression awalanHuruf(QStringLiteral("\\b(u8|u|U|L)$"));
    static const QRegularExpression sqlSebelumNilai(QStringLiteral("'%+$"));
    static const QRegularExpression sqlSesudahNilai(QStringLiteral("^%+'"));
    QStringList t;
    for (const Berkas &b : semua) {
        if (boleh(b.jalur))
            continue;
        const QString k = alasKode(b.isi, true);
        struct Literal
        {
            qsizetype awal, akhir; // the literal with its wrapper, if it has one
            QString isi;
        };
        QList<Literal> semuaLiteral;
        bool adaLike = false;
        for (auto it = literal.globalMatch(k); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            Literal l{m.capturedStart(), m.capturedEnd(), m.captured().mid(1, m.capturedLength() - 2)};
            adaLike = adaLike || like.match(l.isi).hasMatch();
            // What stands just before it: a wrapper's name and bracket, or a letter of its kind.
            const qsizetype dari = std::max<qsizetype>(0, l.awal - 40);
            const QString sebelum = k.mid(dari, l.awal - dari);
            if (const QRegularExpressionMatch w = pembungkus.match(sebelum); w.hasMatch()) {
                qsizetype j = l.akhir;
                while (j < k.size() && k.at(j).isSpace())
                    ++j;
                if (j < k.size() && k.at(j) == u')') {
                    l.awal = dari + w.capturedStart();
                    l.akhir = j + 1;
                }
            } else if (const QRegularExpressionMatch a = awalanHuruf.match(sebelum); a.hasMatch()) {
                l.awal = dari + a.capturedStart();
            }
            semuaLiteral << l;
        }
        const QStringList baris = b.isi.split(u'\n');
        for (const Literal &l : std::as_const(semuaLiteral)) {
            const qsizetype dari = std::max<qsizetype>(0, l.awal - 40);
            const QString kiri = k.mid(dari, l.awal - dari).trimmed();
            const QString kanan = k.mid(l.akhir, 40).trimmed();
            const bool nilaiDiKiri = kiri.endsWith(u'+') || kiri.endsWith(QLatin1String("+="))
                || kiri.endsWith(QLatin1String("append("));
            const bool nilaiDiKanan = (kanan.startsWith(u'+') && !kanan.startsWith(QLatin1String("++")))
                || kiri.endsWith(QLatin1String("prepend("));
            // The arg places stand for values: "\1" in place of each.
            QString isi = l.isi;
            isi.replace(tempatArg, QStringLiteral("\\1"));
            const QString tanpaTempat = QString(isi).remove(QStringLiteral("\\1"));
            bool pola = false;
            if (!tanpaTempat.isEmpty() && tanpaTempat.count(u'%') == tanpaTempat.size()) {
                const qsizetype tempat = isi.indexOf(QStringLiteral("\\1"));
                const bool sebelumNilai = nilaiDiKanan || (tempat > 0 && isi.left(tempat).contains(u'%'));
                const bool sesudahNilai = nilaiDiKiri || (tempat >= 0 && isi.mid(tempat).contains(u'%'));
                pola = sebelumNilai || (sesudahNilai && adaLike);
            } else {
                pola = (nilaiDiKanan && sqlSebelumNilai.match(l.isi).hasMatch())
                    || (nilaiDiKiri && sqlSesudahNilai.match(l.isi).hasMatch());
            }
            if (pola) {
                const int n = int(k.left(l.awal).count(u'\n'));
                t << b.jalur + u':' + QString::number(n + 1) + QStringLiteral(": ") + baris.value(n).trimmed();
            }
        }
    }
    return t;
}

// The folders below src/ from the ground up, each with its one job. A folder includes only
// folders below it; the subsystems stand on one step and include none of each other but for
// the pairs of IzinAntarSubsistem.
const QList<QStringList> Lapisan = {
    {QStringLiteral("platform")}, // the stand-ins for the desktop: settings, printing, message boxes, lists
    {QStringLiteral("common")},   // the codecs: numbers, dates, formats, texts, passwords
    {QStringLiteral("db")},       // the connection, queries, the error model, the rights, the schema
    {QStringLiteral("posting")},  // the row writer, stock, balances, the money books, counters
    {QStringLiteral("core")},     // services several subsystems share: settings, login, operators, lookups
    {QStringLiteral("kit")},      // the window kit: looks, menus, messages, document windows, kit/Utama
    {QStringLiteral("masters"), QStringLiteral("till"), QStringLiteral("sales"), QStringLiteral("purchasing"),
     QStringLiteral("returns"), QStringLiteral("cash"), QStringLiteral("debts"), QStringLiteral("stockcount"),
     QStringLiteral("operators"), QStringLiteral("reports"), QStringLiteral("import"), QStringLiteral("labels")},
    {QStringLiteral("shell")}, // the start-up, the login, the main window, the back office, the settings
    {QStringLiteral("app")},   // main()
};
constexpr int IndeksSubsistem = 6;

// A subsystem that stands on another, and why; never both ways round. A window of another
// subsystem is opened through kit/Utama by its kind, not by its header.
struct Izin
{
    const char *dari;
    const char *ke;
    const char *alasan;
};
const Izin IzinAntarSubsistem[] = {
    {"till", "masters", "the till sells items: it reads them through the item master and its search index"},
    {"purchasing", "masters", "a purchase reads and changes items (prices, cost) through the item master"},
    {"returns", "masters", "a return moves items back through the item master"},
    {"stockcount", "masters", "a count reads and corrects items through the item master"},
    {"labels", "masters", "a label prints an item read through the item master"},
    {"import", "masters", "the item import writes items through the item master and refreshes its index"},
    {"reports", "masters", "the per-item reports read their item card through the item master's one reader"},
    {"sales", "till", "a stored sale is the till's sale value, and the sales list opens it in the till"},
    {"purchasing", "till", "the purchase entry shares the till's item picker, price rules, parties and receipts"},
    {"returns", "till", "a sales return reads the sale's parties as the till keeps them"},
    {"stockcount", "till", "the count entry picks items with the till's item picker"},
    {"reports", "cash", "the cash report reads the cash book as the cash book keeps it"},
    {"reports", "debts", "the debt reports read the open debts as the debts' lists do"},
};

int lapisanDari(const QString &folder)
{
    for (int i = 0; i < Lapisan.size(); ++i)
        if (Lapisan.at(i).contains(folder))
            return i;
    return -1;
}

bool boleh(const QString &dari, const QString &ke)
{
    for (const Izin &i : IzinAntarSubsistem)
        if (dari == QLatin1String(i.dari) && ke == QLatin1String(i.ke))
            return true;
    return false;
}

// The includes of the program's own folders that go up, or sideways between subsystems
// without an allowed pair, as "file:line: text".
QStringList naikLapisan(const QList<Berkas> &semua)
{
    static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s*\"(\\w+)/"));
    QStringList t;
    for (const Berkas &b : semua) {
        const QString dari = b.jalur.section(u'/', 0, 0);
        const int lDari = lapisanDari(dari);
        const QStringList baris = b.isi.split(u'\n');
        for (int i = 0; i < baris.size(); ++i) {
            const QRegularExpressionMatch m = re.match(baris.at(i));
            if (!m.hasMatch())
                continue;
            const QString ke = m.captured(1);
            const int lKe = lapisanDari(ke);
            if (lKe < 0 || ke == dari)
                continue;
            const bool naik = lDari < 0 || lKe > lDari
                              || (lKe == lDari && !boleh(dari, ke));
            if (naik)
                t << b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + baris.at(i).trimmed();
        }
    }
    return t;
}

// Which files each library builds, read from the CMakeLists.txt below src/.
struct Pustaka
{
    QSet<QString> inti;    // poscore
    QSet<QString> jendela; // posui
};

Pustaka pustaka()
{
    Pustaka p;
    const QString akar = QStringLiteral(POS_SOURCE_DIR "/src");
    static const QRegularExpression blok(QStringLiteral("target_sources\\((poscore|posui)\\s+PRIVATE([^)]*)\\)"));
    QDirIterator it(akar, {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QFile file(f);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QString folder = QFileInfo(f).path().mid(akar.size() + 1);
        if (!folder.isEmpty())
            folder += u'/';
        const QString isi = QString::fromUtf8(file.readAll());
        for (auto m = blok.globalMatch(isi); m.hasNext();) {
            const QRegularExpressionMatch b = m.next();
            QSet<QString> &ke = b.captured(1) == QLatin1String("poscore") ? p.inti : p.jendela;
            const QStringList nama = b.captured(2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            for (const QString &n : nama)
                if (!n.startsWith(u'#'))
                    ke.insert(folder + n);
        }
    }
    return p;
}

// The includes in the core library's files of a header of the window library.
QStringList intiMemakaiJendela(const QList<Berkas> &semua, const Pustaka &p)
{
    static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
    QStringList t;
    for (const Berkas &b : semua) {
        if (!p.inti.contains(b.jalur))
            continue;
        const QString folder = b.jalur.section(u'/', 0, -2);
        const QStringList baris = b.isi.split(u'\n');
        for (int i = 0; i < baris.size(); ++i) {
            const QRegularExpressionMatch m = re.match(baris.at(i));
            if (!m.hasMatch())
                continue;
            // A name with a folder is below src/; one without is beside the file.
            const QString nama = m.captured(1);
            const QString jalur = nama.contains(u'/') && !p.inti.contains(folder + u'/' + nama)
                                          && !p.jendela.contains(folder + u'/' + nama)
                                      ? nama
                                      : folder + u'/' + nama;
            if (p.jendela.contains(jalur))
                t << b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + baris.at(i).trimmed();
        }
    }
    return t;
}

// The boxes whose text a window reads with the leading-number rule alone: each is one the program
// writes (a figure it computed, a mirror, a box filled read-only), never one the operator types
// into. A typed number goes through the codec's check (Angka::periksaKetikan, bacaKetikan), so
// "1e309", "NaN", "0x10" or another script's digits are refused, not read as 0.
struct KotakProgram
{
    const char *berkas;
    const char *kotak;
    const char *alasan;
};
const KotakProgram KotakDibacaPolos[] = {
    {"till/CcJual.cpp", "TxtJumlah", "the quantity mirror of the code box, written by its timer"},
    {"till/CcJual.cpp", "TxtSubTotal", "the subtotal label the recalculation writes"},
    {"till/CcJual.cpp", "TxtGrandTotal", "the grand total label the recalculation writes"},
    {"till/CcJual.cpp", "TxtKembali", "the change label the recalculation writes"},
    {"debts/JendelaBayarHutang.cpp", "TxtSisa", "the remainder of the debt as read, read-only"},
    {"purchasing/BbBeliHPP.cpp", "TxtStokLama", "the item's stock as read, read-only"},
    {"purchasing/BbBeliHPP.cpp", "TxtJumlah", "the quantity the purchase entry checked, read-only"},
    {"purchasing/BbBeliHPP.cpp", "TxtHargaBeli", "the price the purchase entry checked, read-only"},
    {"purchasing/BbBeliHPP.cpp", "k", "the line's read-only boxes and the sale price Lanjutkan took through the codec"},
};

// The reads of a box's text by the leading-number rule alone (Angka::baca or Angka::polos of
// `box->text()` or `box->currentText()`) outside the codec, but for the listed boxes the program
// writes, as "file:line: text".
QStringList bacaanKotak(const QList<Berkas> &semua)
{
    static const QRegularExpression re(
        QStringLiteral("\\bAngka::(?:baca|polos)\\(\\s*(\\w+)->(?:text|currentText|toPlainText)\\(\\)\\s*[,)]"));
    QStringList t;
    for (const Berkas &b : semua) {
        if (b.jalur.startsWith(QLatin1String("common/Angka.")))
            continue;
        const QStringList baris = b.isi.split(u'\n');
        for (int i = 0; i < baris.size(); ++i) {
            for (auto m = re.globalMatch(baris.at(i)); m.hasNext();) {
                const QString kotak = m.next().captured(1);
                const bool program = std::any_of(std::begin(KotakDibacaPolos), std::end(KotakDibacaPolos),
                                                 [&](const KotakProgram &k) {
                                                     return b.jalur == QLatin1String(k.berkas)
                                                         && kotak == QLatin1String(k.kotak);
                                                 });
                if (!program)
                    t << b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + baris.at(i).trimmed();
            }
        }
    }
    return t;
}

// Only SQLite opens the database file: closing any descriptor of it drops the process's locks.
// Outside db/ no line opens a file named by the database path (QFile, fopen, open, a stream, a
// picture or type reader), nothing but the file dialog seam tells file types (the dialogs list
// the database file's folder), and a file chosen in a file dialog is read in the process only
// after the check that it is not the database file (ModKoneksi::berkasDatabase).
QStringList bukaBerkasDatabase(const QList<Berkas> &semua)
{
    static const QRegularExpression pathDatabase(QStringLiteral("\\bLokasiDatabase\\b"));
    static const QRegularExpression buka(QStringLiteral(
        "\\bQFile\\b(?!::(exists|encodeName|decodeName)\\b)"
        "|\\b(QSaveFile|QTemporaryFile|QImageReader|QImage|QPixmap|QMimeDatabase|std::ifstream|std::ofstream|std::fstream)\\b"
        "|\\bf?open\\s*\\(|\\bbacaBerkasKecil\\s*\\(|mimeTypeFor"));
    static const QRegularExpression jenisBerkas(
        QStringLiteral("\\b(QMimeDatabase|QFileDialog|QFileSystemModel|QFileIconProvider|QAbstractFileIconProvider)\\b|mimeTypeFor"));
    static const QRegularExpression dialog(QStringLiteral("\\brunFileDialog\\s*\\("));
    static const QRegularExpression bacaSendiri(
        QStringLiteral("\\b(QFile|std::ifstream)\\s+\\w+\\s*[({]|\\bf?open\\s*\\(|\\bbacaBerkasKecil\\s*\\("));
    QStringList t;
    for (const Berkas &b : semua) {
        if (b.jalur.startsWith(QLatin1String("db/")))
            continue;
        const QStringList baris = b.isi.split(u'\n');
        bool memilih = false;
        bool membaca = false;
        for (int i = 0; i < baris.size(); ++i) {
            const QString &l = baris.at(i);
            if (l.trimmed().startsWith(QLatin1String("//")))
                continue;
            const QString tempat = b.jalur + u':' + QString::number(i + 1) + QStringLiteral(": ") + l.trimmed();
            if (pathDatabase.match(l).hasMatch() && buka.match(l).hasMatch())
                t << tempat;
            else if (jenisBerkas.match(l).hasMatch() && b.jalur != QLatin1String("platform/FileDialogs.cpp")
                     && b.jalur != QLatin1String("platform/FileDialogs.h"))
                t << tempat;
            memilih = memilih || dialog.match(l).hasMatch();
            membaca = membaca || bacaSendiri.match(l).hasMatch();
        }
        if (memilih && membaca && !b.isi.contains(QLatin1String("ModKoneksi::berkasDatabase(")))
            t << b.jalur + QStringLiteral(": reads a file chosen in a file dialog without ModKoneksi::berkasDatabase");
    }
    return t;
}

} // namespace

class TstSusunan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void barisLewatPenulis();
    void bacaSampaiAkhirDicek();
    void bacaSampaiAkhirMenolak_data();
    void bacaSampaiAkhirMenolak();
    void jendelaTidakMenulisJendelaLain();
    void polaLikeLewatTeks();
    void polaLikeMenolak_data();
    void polaLikeMenolak();
    void lapisanKeBawah();
    void izinTanpaLingkaran();
    void perpustakaanInti();
    void aturanMenolak_data();
    void aturanMenolak();
    void perpustakaanIntiMenolak();
    void angkaKotakLewatPemeriksa();
    void angkaKotakMenolak_data();
    void angkaKotakMenolak();
    void berkasDatabaseHanyaSqlite();
    void berkasDatabaseMenolak_data();
    void berkasDatabaseMenolak();
};

void TstSusunan::barisLewatPenulis()
{
    const QRegularExpression re(QStringLiteral("\"[^\"]*\\b(INSERT\\s+INTO|UPDATE\\s+\\w+\\s+SET)\\b"),
                                QRegularExpression::CaseInsensitiveOption);
    const QStringList t = tempat(sumber(), re, [](const QString &f) {
        return f.startsWith(QLatin1String("db/")) || f == QLatin1String("posting/PenulisBaris.cpp");
    });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::bacaSampaiAkhirDicek()
{
    const QStringList t = bacaTanpaCek(sumber(), [](const QString &) { return false; });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::bacaSampaiAkhirMenolak_data()
{
    QTest::addColumn<QString>("isi");
    QTest::addColumn<QString>("alasan"); // the line, the read and why; empty: taken
    const QString kepala = QStringLiteral("QStringList f(const QString &sql)\n{\n    db::Query q(sql);\n    q.run();\n"
                                          "    QStringList hasil;\n");
    const QString selesai = QStringLiteral("ends with q.selesai(), not selesaiBaca()");
    const QString tanpa = QStringLiteral("ends without q.selesaiBaca()");
    const QString loop = QStringLiteral("6: while (q.next()) ");
    QTest::newRow("ends with selesai()")
        << kepala + "    while (q.next())\n        hasil << q.text(0);\n    q.selesai();\n    return hasil;\n}\n"
        << loop + selesai;
    QTest::newRow("no end") << kepala + "    while (q.next())\n        hasil << q.text(0);\n    return hasil;\n}\n"
                            << loop + tanpa;
    QTest::newRow("its end commented out")
        << kepala + "    while (q.next())\n        hasil << q.text(0);\n    // q.selesaiBaca();\n    return hasil;\n}\n"
        << loop + tanpa;
    QTest::newRow("checked") << kepala + "    while (q.next()) {\n        hasil << q.text(0);\n    }\n    q.selesaiBaca();\n"
                                          "    return hasil;\n}\n"
                             << "";
    QTest::newRow("a found row ends it early, the end checked")
        << kepala + "    while (q.next()) {\n        if (q.text(0) == \"}\") {\n            q.selesai();\n            return {q.text(0)};\n"
                    "        }\n        hasil << q.text(0);\n    }\n    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";
    QTest::newRow("another query ended first")
        << kepala + "    while (q.next())\n        hasil << QStringList{q.text(0),\n                             q.text(1)};\n"
                    "    db::Query s(sql);\n    s.run();\n    s.selesai();\n    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";
    QTest::newRow("a Qt query of its own")
        << "QStringList f(QSqlQuery &q)\n{\n    QStringList hasil;\n    while (q.next())\n        hasil << q.value(0).toString();\n"
           "    return hasil;\n}\n"
        << "";

    // The other loops on next().
    QTest::newRow("a for loop ends with selesai()")
        << kepala + "    for (int i = 0; q.next(); ++i)\n        hasil << q.text(0);\n    q.selesai();\n    return hasil;\n}\n"
        << "6: for (...; q.next(); ...) " + selesai;
    QTest::newRow("a for loop of the condition alone, no end")
        << kepala + "    for (; q.next();) {\n        hasil << q.text(0);\n    }\n    return hasil;\n}\n"
        << "6: for (...; q.next(); ...) " + tanpa;
    QTest::newRow("a for loop checked")
        << kepala + "    for (int i = 0; q.next() && i < 10; ++i)\n        hasil << q.text(0);\n    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";
    QTest::newRow("a range for is no read")
        << kepala + "    for (const QString &s : hasil)\n        q.bind(s);\n    q.selesai();\n    return hasil;\n}\n" << "";
    QTest::newRow("a while with a limit beside it ends with selesai()")
        << kepala + "    while (q.next() && hasil.size() < 10)\n        hasil << q.text(0);\n    q.selesai();\n    return hasil;\n}\n"
        << "6: while (q.next() ...) " + selesai;
    QTest::newRow("the limit first, no end")
        << kepala + "    while (hasil.size() < 10 && q.next())\n        hasil << q.text(0);\n    return hasil;\n}\n"
        << "6: while (q.next() ...) " + tanpa;
    QTest::newRow("a while with a limit checked")
        << kepala + "    while (q.next() && hasil.size() < 10)\n        hasil << q.text(0);\n    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";
    QTest::newRow("a do ... while ends with selesai()")
        << kepala + "    do {\n        hasil << q.text(0);\n    } while (q.next());\n    q.selesai();\n    return hasil;\n}\n"
        << "6: do ... while (q.next()) " + selesai;
    QTest::newRow("a do ... while checked")
        << kepala + "    do {\n        hasil << q.text(0);\n    } while (q.next());\n    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";

    // A first row read before the loop.
    const QString loopSesudah = QStringLiteral("    do {\n        hasil << q.text(0);\n    } while (q.next());\n"
                                               "    q.selesaiBaca();\n    return hasil;\n}\n");
    QTest::newRow("no first row taken for none")
        << kepala + "    if (!q.next())\n        return hasil;\n" + loopSesudah << "6: if (!q.next()) " + tanpa;
    QTest::newRow("no first row, ended with selesai()")
        << kepala + "    if (!q.next()) {\n        q.selesai();\n        return hasil;\n    }\n" + loopSesudah
        << "6: if (!q.next()) " + selesai;
    QTest::newRow("no first row, thrown after the check")
        << kepala + "    if (!q.next()) {\n        q.selesaiBaca();\n        throw Kosong();\n    }\n" + loopSesudah << "";
    QTest::newRow("no first row, the loop's end checks it")
        << kepala + "    if (!q.next())\n        hasil << QString();\n    while (q.next())\n        hasil << q.text(0);\n"
                    "    q.selesaiBaca();\n    return hasil;\n}\n"
        << "";
    QTest::newRow("a read of one row")
        << kepala + "    if (!q.next())\n        return {};\n    hasil << q.text(0);\n    q.selesai();\n    return hasil;\n}\n" << "";
    QTest::newRow("a read of one row, found")
        << kepala + "    if (q.next())\n        hasil << q.text(0);\n    q.selesai();\n    return hasil;\n}\n" << "";
    QTest::newRow("one row, then another query's loop")
        << kepala + "    if (!q.next())\n        return {};\n    db::Query s(sql);\n    s.run();\n    while (s.next())\n"
                    "        hasil << s.text(0);\n    s.selesaiBaca();\n    return hasil;\n}\n"
        << "";
}

void TstSusunan::bacaSampaiAkhirMenolak()
{
    // A read to its end whose end is not checked fails with its file, line and why.
    QFETCH(QString, isi);
    QFETCH(QString, alasan);
    const QStringList t = bacaTanpaCek({{QStringLiteral("reports/X.cpp"), isi}}, [](const QString &) { return false; });
    if (alasan.isEmpty())
        QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
    else
        QCOMPARE(t, QStringList{QStringLiteral("reports/X.cpp:") + alasan});
}

void TstSusunan::jendelaTidakMenulisJendelaLain()
{
    // A pointer to another window followed by one of its controls and a write to it.
    const QRegularExpression re(QStringLiteral(
        "\\b(?!this\\b)[a-z]\\w*->(Txt|Cmd|LV|Lbl|Text|Label|Combo|Check|Opt)\\w*->"
        "(setText|setEditText|setDate|setRows|setChecked|setCurrentIndex|setCurrentText|setValue|clear|addItems?)\\("));
    const QStringList t = tempat(sumber(), re, [](const QString &) { return false; });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::polaLikeLewatTeks()
{
    // A search's LIKE pattern is made by Teks::polaMengandung, which escapes what the list does
    // not keep as a wildcard and keeps the pattern within SQLite's limit: no "%" put around a
    // text anywhere else.
    const QStringList t = polaLikeDiLuarTeks(sumber(), [](const QString &f) { return f == QLatin1String("common/Teks.cpp"); });
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::polaLikeMenolak_data()
{
    QTest::addColumn<QString>("isi");
    QTest::addColumn<bool>("ditolak");
    // A service whose SQL has a LIKE; the line under test is its third.
    const QString sql = QStringLiteral("db::Query q(QStringLiteral(\"SELECT 1 FROM T WHERE Nama LIKE ?\"));\nvoid f(const QString &t) {\n");
    QTest::newRow("a char on each side") << sql + "q.bind(QString(u'%' + t + u'%'));" << true;
    QTest::newRow("QStringLiteral before") << sql + "p << QStringLiteral(\"%\") + t;" << true;
    QTest::newRow("QLatin1String before") << sql + "q.bind(QLatin1String(\"%\") + t);" << true;
    QTest::newRow("QLatin1Char on each side") << sql + "q.bind(QLatin1Char('%') + t + QLatin1Char('%'));" << true;
    QTest::newRow("a bare literal before") << sql + "q.bind(\"%\" + t);" << true;
    QTest::newRow("an arg pattern") << sql + "q.bind(QStringLiteral(\"%%1%\").arg(t));" << true;
    QTest::newRow("an arg pattern, begins with") << sql + "q.bind(QStringLiteral(\"%1%\").arg(t));" << true;
    QTest::newRow("after the text only") << sql + "const QString pola = t + u'%';" << true;
    QTest::newRow("added to a pattern") << sql + "pola += QLatin1Char('%');" << true;
    QTest::newRow("over two lines") << sql + "q.bind(u'%'\n       + t);" << true;
    QTest::newRow("the text inside the SQL") << sql + "db::Query r(\"SELECT 1 FROM T WHERE Nama LIKE '%\" + t + \"%'\");" << true;
    QTest::newRow("a wildcard before a value, no LIKE in the file") << QStringLiteral("\n\nconst QString p = u'%' + t;") << true;
    QTest::newRow("the shared helper") << sql + "q.bind(Teks::polaMengandung(t));" << false;
    QTest::newRow("a constant pattern") << sql + "q.exec(\"SELECT 1 FROM sqlite_master WHERE name NOT LIKE 'sqlite\\\\_%'\");" << false;
    QTest::newRow("a caption that is a percent sign") << sql + "{\"LblPersen\", Kind::Label, QStringLiteral(\"%\"), 2080, 510},"
                                                       << false;
    QTest::newRow("a caption with a percent sign") << sql + "Lbl->setText(QStringLiteral(\"Laba (16%)\") + t);" << false;
    QTest::newRow("a table keyed by the sign") << sql + "t['%'] = \"11 1 1 1\";" << false;
    QTest::newRow("a pair of the sign") << sql + "{u'%', \"]@\"}," << false;
    QTest::newRow("the remainder operator") << sql + "const int r = n % 10 + 1;" << false;
    QTest::newRow("a format of C") << sql + "std::snprintf(e, sizeof e, \"e%lld\", n);" << false;
    QTest::newRow("a wildcard in a comment") << sql + "// q.bind(u'%' + t + u'%');" << false;
    QTest::newRow("a percent after a number shown") << QStringLiteral("\n\nLbl->setText(Format::angka(n) + u'%');") << false;
    QTest::newRow("a percent by arg shown") << QStringLiteral("\n\nLbl->setText(QStringLiteral(\"%1%\").arg(n));") << false;
}

void TstSusunan::polaLikeMenolak()
{
    QFETCH(QString, isi);
    QFETCH(bool, ditolak);
    const QStringList t = polaLikeDiLuarTeks({{QStringLiteral("cash/X.cpp"), isi + u'\n'}}, [](const QString &) { return false; });
    if (ditolak)
        QVERIFY2(t.size() >= 1 && t.constFirst().startsWith(QLatin1String("cash/X.cpp:3: ")), qPrintable(t.join(u'\n')));
    else
        QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::lapisanKeBawah()
{
    const QStringList t = naikLapisan(sumber());
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::izinTanpaLingkaran()
{
    // An allowed pair is one way only, between two subsystems, each with its reason.
    const QStringList &sub = Lapisan.at(IndeksSubsistem);
    for (const Izin &i : IzinAntarSubsistem) {
        QVERIFY2(sub.contains(QLatin1String(i.dari)) && sub.contains(QLatin1String(i.ke)), i.dari);
        QVERIFY2(!boleh(QLatin1String(i.ke), QLatin1String(i.dari)), i.dari);
        QVERIFY(qstrlen(i.alasan) > 0);
    }
}

void TstSusunan::perpustakaanInti()
{
    const Pustaka p = pustaka();
    // The lists were read: a library of no files would let every include through.
    QVERIFY(p.inti.contains(QStringLiteral("db/Sql.h")) && p.inti.contains(QStringLiteral("common/modEncrypt.h")));
    QVERIFY(p.jendela.contains(QStringLiteral("platform/MessageBox.h")) && p.jendela.contains(QStringLiteral("kit/Utama.h")));
    const QStringList t = intiMemakaiJendela(sumber(), p);
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::aturanMenolak_data()
{
    QTest::addColumn<QString>("jalur");
    QTest::addColumn<QString>("baris");
    QTest::addColumn<bool>("ditolak");
    QTest::newRow("core on a subsystem") << "core/Login.cpp" << "#include \"operators/FrmOperator.h\"" << true;
    QTest::newRow("codec on the database") << "common/ModFungsi.cpp" << "#include \"db/Sql.h\"" << true;
    QTest::newRow("kit on the shell") << "kit/Tampilan.cpp" << "#include \"shell/FrmUtama.h\"" << true;
    QTest::newRow("subsystem on the shell") << "cash/FrmKas.cpp" << "#include \"shell/FrmUtama.h\"" << true;
    QTest::newRow("subsystem on another") << "masters/items/AaBarang.cpp" << "#include \"labels/FrmBarcode2.h\"" << true;
    QTest::newRow("allowed pair turned round") << "masters/items/X.cpp" << "#include \"till/CcJual.h\"" << true;
    QTest::newRow("platform on a codec") << "platform/Printer.cpp" << "#include \"common/Angka.h\"" << true;
    QTest::newRow("subsystem on the kit") << "cash/FrmKas.cpp" << "#include \"kit/Utama.h\"" << false;
    QTest::newRow("allowed pair") << "till/BarangKasir.cpp" << "#include \"masters/items/DataBarang.h\"" << false;
    QTest::newRow("own folder") << "till/receipts/CetakStruk.cpp" << "#include \"till/receipts/DokumenJual.h\"" << false;
    QTest::newRow("shell on a subsystem") << "shell/FrmUtama.cpp" << "#include \"sales/CcJual0.h\"" << false;
    QTest::newRow("start-up program on the shell") << "app/main.cpp" << "#include \"shell/Startup.h\"" << false;
    QTest::newRow("commented out") << "core/Login.cpp" << "// #include \"shell/FrmUtama.h\"" << false;
}

void TstSusunan::aturanMenolak()
{
    // A new upward include fails with its file and line.
    QFETCH(QString, jalur);
    QFETCH(QString, baris);
    QFETCH(bool, ditolak);
    const QStringList t = naikLapisan({{jalur, QStringLiteral("#pragma once\n") + baris + u'\n'}});
    QCOMPARE(t.isEmpty(), !ditolak);
    if (ditolak)
        QVERIFY2(t.constFirst().startsWith(jalur + QStringLiteral(":2: ")), qPrintable(t.constFirst()));
}

void TstSusunan::perpustakaanIntiMenolak()
{
    // A file of the core library that includes a header of the window library fails.
    Pustaka p;
    p.inti << QStringLiteral("common/modEncrypt.h");
    p.jendela << QStringLiteral("platform/MessageBox.h") << QStringLiteral("kit/Tampilan.h");
    const QList<Berkas> b = {
        {QStringLiteral("common/modEncrypt.h"), QStringLiteral("#include \"platform/MessageBox.h\"\n")},
        {QStringLiteral("kit/Tampilan.cpp"), QStringLiteral("#include \"Tampilan.h\"\n")}};
    const QStringList t = intiMemakaiJendela(b, p);
    QCOMPARE(t, QStringList{QStringLiteral("common/modEncrypt.h:1: #include \"platform/MessageBox.h\"")});
}

void TstSusunan::angkaKotakLewatPemeriksa()
{
    // Every number the operator types is read through the codec's check; a box read by the
    // leading-number rule alone is one the program writes, listed with its reason.
    const QStringList t = bacaanKotak(sumber());
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
    for (const KotakProgram &k : KotakDibacaPolos)
        QVERIFY(qstrlen(k.alasan) > 0);
}

void TstSusunan::angkaKotakMenolak_data()
{
    QTest::addColumn<QString>("jalur");
    QTest::addColumn<QString>("baris");
    QTest::addColumn<bool>("ditolak");
    QTest::newRow("a typed box") << "till/CcJual.cpp" << "m.harga = Angka::baca(TxtHargaJual->text());" << true;
    QTest::newRow("a combo box") << "labels/X.cpp" << "const double u = Angka::baca(TxtUkuran->currentText());" << true;
    QTest::newRow("kept as text") << "cash/X.cpp" << "e.jumlah = Angka::polos(TxtTunai->text());" << true;
    QTest::newRow("a listed box elsewhere") << "cash/X.cpp" << "Angka::baca(TxtSubTotal->text())" << true;
    QTest::newRow("a listed box") << "till/CcJual.cpp" << "k.grand = Angka::baca(TxtGrandTotal->text());" << false;
    QTest::newRow("through the check") << "till/CcJual.cpp" << "Angka::bacaKetikan(TxtTunai->text(), nullptr)" << false;
    QTest::newRow("the codec itself") << "common/Angka.cpp" << "return baca(kotak->text());" << false;
}

void TstSusunan::angkaKotakMenolak()
{
    // A new read of a typed box by the leading-number rule fails with its file and line.
    QFETCH(QString, jalur);
    QFETCH(QString, baris);
    QFETCH(bool, ditolak);
    const QStringList t = bacaanKotak({{jalur, QStringLiteral("#pragma once\n") + baris + u'\n'}});
    QCOMPARE(t.isEmpty(), !ditolak);
    if (ditolak)
        QVERIFY2(t.constFirst().startsWith(jalur + QStringLiteral(":2: ")), qPrintable(t.constFirst()));
}

void TstSusunan::berkasDatabaseHanyaSqlite()
{
    const QStringList t = bukaBerkasDatabase(sumber());
    QVERIFY2(t.isEmpty(), qPrintable(t.join(u'\n')));
}

void TstSusunan::berkasDatabaseMenolak_data()
{
    QTest::addColumn<QString>("jalur");
    QTest::addColumn<QString>("isi");
    QTest::addColumn<bool>("ditolak");
    QTest::newRow("QFile on the path") << "shell/FrmX.cpp" << "QFile f(ModVariableGlobal::LokasiDatabase);" << true;
    QTest::newRow("fopen of the path") << "core/X.cpp" << "FILE *f = fopen(LokasiDatabase.toUtf8(), \"rb\");" << true;
    QTest::newRow("::open of the path") << "core/X.cpp" << "int fd = ::open(QFile::encodeName(LokasiDatabase), O_RDONLY);" << true;
    QTest::newRow("its type read") << "shell/X.cpp" << "QMimeDatabase().mimeTypeForFile(LokasiDatabase);" << true;
    QTest::newRow("type sniffing anywhere") << "import/X.cpp" << "const QMimeType m = QMimeDatabase().mimeTypeForFile(f);" << true;
    QTest::newRow("a dialog of its own") << "shell/X.cpp" << "QFileDialog::getOpenFileName(this);" << true;
    QTest::newRow("a chosen file read unchecked")
        << "shell/X.cpp" << "auto r = platform::runFileDialog(req, this);\nQFile f(r.fileName);" << true;
    QTest::newRow("the path through the bounded read") << "shell/X.cpp" << "platform::bacaBerkasKecil(LokasiDatabase);" << true;
    QTest::newRow("a chosen file read bounded, unchecked")
        << "shell/X.cpp" << "auto r = platform::runFileDialog(req, this);\nplatform::bacaBerkasKecil(r.fileName, n);" << true;
    QTest::newRow("a chosen file read after the check")
        << "shell/X.cpp" << "auto r = platform::runFileDialog(req, this);\nif (ModKoneksi::berkasDatabase(r.fileName)) return;\nQFile f(r.fileName);"
        << false;
    QTest::newRow("a chosen file handed to a helper") << "import/X.cpp" << "auto r = platform::runFileDialog(req, this);\nbaca(r.fileName);" << false;
    QTest::newRow("the path shown") << "shell/X.cpp" << "Txt->setText(ModVariableGlobal::LokasiDatabase);" << false;
    QTest::newRow("the path looked at") << "shell/X.cpp" << "QFileInfo(LokasiDatabase).exists();" << false;
    QTest::newRow("the path's name encoded") << "shell/X.cpp" << "::stat(QFile::encodeName(LokasiDatabase), &st);" << false;
    QTest::newRow("in db/") << "db/ModKoneksi.cpp" << "QFile f(LokasiDatabase);" << false;
    QTest::newRow("the dialog seam") << "platform/FileDialogs.cpp" << "QFileDialog dialog(parent);" << false;
    QTest::newRow("commented out") << "shell/X.cpp" << "// QFile f(LokasiDatabase);" << false;
}

void TstSusunan::berkasDatabaseMenolak()
{
    QFETCH(QString, jalur);
    QFETCH(QString, isi);
    QFETCH(bool, ditolak);
    const QStringList t = bukaBerkasDatabase({{jalur, isi + u'\n'}});
    QVERIFY2(t.isEmpty() != ditolak, qPrintable(t.join(u'\n')));
}

QTEST_GUILESS_MAIN(TstSusunan)
#include "tst_susunan.moc"
