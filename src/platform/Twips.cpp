#include "Twips.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QtMath>
#include <fontconfig/fontconfig.h>
#include <future>
#include <locale.h>

namespace platform {

int px(int twips)
{
    return qRound(double(twips) / TwipsPerPixel);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(px(width), px(height));
}

QColor colorFromNumber(qint64 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

qint64 numberFromColor(const QColor &color)
{
    return qint64(color.red()) + 256 * qint64(color.green()) + 65536 * qint64(color.blue());
}

namespace {

// Debian installs the Wine project's Tahoma (drawn to Tahoma's glyph widths) outside the folders
// fontconfig searches, so the program adds it itself, once, before the first font is chosen: the
// program and the headless tests then lay out with the same faces. Only the regular face: the
// package's bold one has bold widths but regular strokes, so bold is drawn emboldened from the
// regular face, as the original platform drew bold MS Sans Serif.
void addOwnFaces()
{
    static const bool added = [] {
        const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
        return true;
    }();
    Q_UNUSED(added);
}

std::shared_future<void> &fontsAhead()
{
    static std::shared_future<void> ahead;
    return ahead;
}

} // namespace

void prepareFonts()
{
    // Started once, before any thread that draws text: fontconfig makes its configuration once
    // for whichever thread asks first, so a second thread asking meanwhile would make it again.
    if (!fontsAhead().valid())
        fontsAhead() = std::async(std::launch::async, [] {
            // Under a locale of its own: the main thread sets the process's locale meanwhile
            // (the application object, then the program's formats), and fontconfig reads the
            // numbers of its configuration by the locale's decimal point.
            const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
            if (c)
                uselocale(c);
            FcInit();
            if (c) {
                uselocale(LC_GLOBAL_LOCALE);
                freelocale(c);
            }
        }).share();
}

void waitForFonts()
{
    if (fontsAhead().valid())
        fontsAhead().wait();
}

QString installedFamily(const QString &family)
{
    waitForFonts();
    addOwnFaces();
    static QHash<QString, QString> cache;
    const QString key = family.toLower();
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;

    const QStringList installed = QFontDatabase::families();
    auto have = [&](const QString &f) { return installed.contains(f, Qt::CaseInsensitive); };

    QStringList candidates;
    if (key.contains(QLatin1String("courier")) || key.contains(QLatin1String("mono"))
        || key.contains(QLatin1String("consolas")) || key.contains(QLatin1String("fixedsys"))
        || key.contains(QLatin1String("lucida console")))
        candidates = {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    else if (key.contains(QLatin1String("times"))
             || (key.contains(QLatin1String("serif")) && !key.contains(QLatin1String("sans")))
             || key.contains(QLatin1String("georgia")) || key.contains(QLatin1String("roman")))
        candidates = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    else if (key.contains(QLatin1String("narrow")))
        candidates = {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans")};
    else if (key.contains(QLatin1String("verdana")))
        // No free font has Verdana's metrics; DejaVu Sans (from Bitstream Vera) is drawn to the
        // same wide proportions, so a Verdana layout keeps about its width.
        candidates = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    else if (key.contains(QLatin1String("tahoma")) || key == QLatin1String("ms sans serif"))
        // The windows' own face. Tahoma was drawn to MS Sans Serif's widths (at 8 pt the two
        // set "PJL20230824-0007-KAS-140533" in 155 and 156 px, Liberation Sans in 162); where the
        // Wine face is missing, DejaVu Sans Condensed comes nearest. Microsoft Sans Serif, a face
        // of its own that a printed document names, stays Liberation Sans.
        candidates = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans")};
    else
        candidates = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

    QString result;
    if (have(family))
        result = family;
    for (const QString &c : std::as_const(candidates)) {
        if (!result.isEmpty())
            break;
        if (have(c))
            result = c;
    }
    if (result.isEmpty())
        result = candidates.front();
    cache.insert(key, result);
    return result;
}

QFont font(const QString &family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(installedFamily(family));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // "Arial Black" and its kind are the black weight of their family.
    if (family.contains(QLatin1String("Black"), Qt::CaseInsensitive))
        f.setWeight(QFont::Black);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

int separatedLineHeight(const QFont &font)
{
    // The tallest glyphs of ordinary text: brackets and the bar reach from above the capitals
    // to below the descenders.
    return QFontMetrics(font).tightBoundingRect(QStringLiteral("(|)Jgjpqy")).height() + 1;
}

} // namespace platform
