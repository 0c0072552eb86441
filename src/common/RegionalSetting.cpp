/*
 * Checks that dates with English month names can be read, starts a configured program, and keeps
 * regional values in an ini-style file. An operation on that file loads it whole into its own
 * Simpanan, works on it in memory and, for a write, saves it whole again, so nothing is cached
 * between calls. PaksaRegionalEnglish uses one load and at most one save for the full table. The
 * date reader, the file path and the country source are process-wide statics: a replaced one stays
 * in force until its setter is given an empty value.
 */
#include "RegionalSetting.h"

#include "Format.h"
#include "platform/BerkasKecil.h"
#include "platform/Processes.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <utility>
#include <vector>

namespace ModFungsi {

namespace {
PembacaTanggal &pembaca()
{
    // An empty function here means that no reader was set, which TeksRegionalGagal tests for.
    static PembacaTanggal p;
    return p;
}
} // namespace

const std::array<QString, 12> &TeksBulanRegional()
{
    static const std::array<QString, 12> teks = {
        QStringLiteral("01 January 2010"), QStringLiteral("01 February 2010"), QStringLiteral("01 March 2010"),
        QStringLiteral("01 April 2010"),   QStringLiteral("01 May 2010"),      QStringLiteral("01 June 2010"),
        QStringLiteral("01 July 2010"),    QStringLiteral("01 August 2010"),   QStringLiteral("01 September 2010"),
        QStringLiteral("01 October 2010"), QStringLiteral("01 November 2010"), QStringLiteral("01 December 2010"),
    };
    return teks;
}

bool BacaTanggalInggris(const QString &teks)
{
    return Format::enUS().toDate(teks.trimmed(), QStringLiteral("d MMMM yyyy")).isValid();
}

int TeksRegionalGagal(const PembacaTanggal &baca)
{
    // The argument wins over the reader set by setPembacaTanggal. When both are empty, b is empty
    // too and the loop falls back to BacaTanggalInggris.
    const PembacaTanggal &b = baca ? baca : pembaca();
    const auto &semua = TeksBulanRegional();
    for (int i = 0; i < int(semua.size()); ++i) {
        const bool terbaca = b ? b(semua[size_t(i)]) : BacaTanggalInggris(semua[size_t(i)]);
        // The position counts from 0: if "01 March 2010" is the first to fail, the result is 2.
        if (!terbaca)
            return i;
    }
    return -1;
}

void setPembacaTanggal(PembacaTanggal baca)
{
    pembaca() = std::move(baca);
}

QString PesanRegional()
{
    return QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - English (United "
                          "States). Demi kelancaran, ubahlah settingan Regional Setting ke English (United States)");
}

QString JudulPesanRegional()
{
    return QStringLiteral("Pengaturan Regional Setting");
}

} // namespace ModFungsi

namespace PerlihatkanControlPanel {

bool BukaControlPanel(int index)
{
    if (index != 16)
        return false;
    // Trimmed before the test below, so a setting of blanks alone counts as none set.
    const QString program = platform::getSetting(QStringLiteral("RegionalSetting"), QStringLiteral("RegionalSetting"),
                                                 QStringLiteral("Program"))
                                .trimmed();
    if (program.isEmpty())
        return false;
    return platform::startProgram(program);
}

} // namespace PerlihatkanControlPanel

namespace SetEnglishForce {

namespace {

QString &fileOverride()
{
    static QString path;
    return path;
}

std::function<QString()> &sumberNegara()
{
    static std::function<QString()> sumber;
    return sumber;
}

// The stand-in store: sections in file order, each with its values in the order written.
struct Bagian
{
    QString nama;
    std::vector<std::pair<QString, QString>> nilai;
};

// The store in memory for one operation: muat first, then tulis or baca, then simpan. Names are
// compared with their case, so "iDate" and "idate" are two values. Only sections and name=value
// lines are held; other lines of the file are gone after a save.
class Simpanan
{
public:
    // False when the file is there but cannot be read, or is no plain file of a settings file's
    // size (a pipe, a device, more than 64 KB): it is then not written over either.
    bool muat(const QString &path)
    {
        const platform::BerkasKecil berkas = platform::bacaBerkasKecil(path);
        // A missing file is an empty store and no failure, so the first write can create it.
        if (berkas.keadaan == platform::KeadaanBerkas::TidakAda)
            return true;
        if (!berkas.baik())
            return false;
        // Points into m_bagian, whose elements move when a section is added. That happens only at
        // a heading, which sets the pointer anew, so it stays valid for the lines below.
        Bagian *aktif = nullptr;
        for (const QByteArray &mentah : berkas.isi.split('\n')) {
            // Trimming also takes off the CR of a CR LF line, and any blanks at the end of a
            // value.
            const QString baris = QString::fromUtf8(mentah).trimmed();
            if (baris.startsWith(u'[') && baris.endsWith(u']')) {
                // A heading that comes a second time continues the earlier section, as bagian
                // looks the name up first.
                aktif = &bagian(baris.mid(1, baris.size() - 2));
            } else if (aktif) {
                // The first "=" splits the line: "a=b=c" is the name "a" with the value "b=c".
                // Position 0 (no name) and -1 (no "=") are both skipped.
                const qsizetype sama = baris.indexOf(u'=');
                if (sama > 0)
                    atur(*aktif, baris.left(sama), baris.mid(sama + 1));
            }
        }
        // Loading goes through atur, which sets the flag for each new value; cleared here, it
        // tells only of later writes.
        m_berubah = false;
        return true;
    }

    bool tulis(const QString &subkey, const QString &nama, const QString &nilai)
    {
        // Refuses what muat would not read back the same: a line break splits the line, an "=" in
        // the name moves the split, and a name starting with "[" can pass for a heading when the
        // value ends in "]".
        auto buruk = [](const QString &s) { return s.contains(u'\n') || s.contains(u'\r'); };
        if (subkey.isEmpty() || nama.isEmpty() || buruk(subkey) || buruk(nama) || buruk(nilai)
            || subkey.contains(u']') || nama.contains(u'=') || nama.startsWith(u'['))
            return false;
        atur(bagian(subkey), nama, nilai);
        return true;
    }

    // Whether a value written since the file was read differs from what it held.
    bool berubah() const { return m_berubah; }

    // A value stored empty, such as sPositiveSign, gives the same result as an absent one.
    QString baca(const QString &subkey, const QString &nama) const
    {
        for (const Bagian &b : m_bagian)
            if (b.nama == subkey)
                for (const auto &[n, v] : b.nilai)
                    if (n == nama)
                        return v;
        return QString();
    }

    bool simpan(const QString &path) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes to a temporary file that replaces the old one only at commit, so a
        // failed save leaves the old store whole.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            return false;
        QByteArray isi;
        for (const Bagian &b : m_bagian) {
            isi += '[' + b.nama.toUtf8() + "]\n";
            for (const auto &[n, v] : b.nilai)
                isi += n.toUtf8() + '=' + v.toUtf8() + '\n';
        }
        // A failed write needs no test here: QSaveFile remembers it and commit then returns false.
        f.write(isi);
        return f.commit();
    }

private:
    // Finds the section or adds it at the end. The reference holds only until another section is
    // added.
    Bagian &bagian(const QString &nama)
    {
        for (Bagian &b : m_bagian)
            if (b.nama == nama)
                return b;
        m_bagian.push_back({nama, {}});
        return m_bagian.back();
    }

    void atur(Bagian &b, const QString &nama, const QString &nilai)
    {
        for (auto &[n, v] : b.nilai)
            if (n == nama) {
                // Once true the flag stays true, even if a later write puts the old value back.
                m_berubah = m_berubah || v != nilai;
                v = nilai;
                return;
            }
        b.nilai.emplace_back(nama, nilai);
        m_berubah = true;
    }

    std::vector<Bagian> m_bagian;
    bool m_berubah = false; // a value was written that the file did not hold
};

} // namespace

const std::array<NilaiRegional, 38> &NilaiEnglishUS()
{
    // The size 38 also stands in the header. Surplus rows do not compile, but missing ones would
    // silently become null pointers.
    static const std::array<NilaiRegional, 38> nilai = {{
        {SubkeyInternational, "iCountry", "1"},
        {SubkeyInternational, "iCurrDigits", "2"},
        {SubkeyInternational, "iCurrency", "0"},
        {SubkeyInternational, "iDate", "0"},
        {SubkeyInternational, "iDigits", "2"},
        {SubkeyInternational, "iLZero", "1"},
        {SubkeyInternational, "iMeasure", "1"},
        {SubkeyInternational, "iNegCurr", "0"},
        {SubkeyInternational, "iTime", "0"},
        {SubkeyInternational, "iTLZero", "0"},
        {SubkeyInternational, "Locale", "00000409"},
        {SubkeyInternational, "s1159", "AM"},
        {SubkeyInternational, "s2359", "PM"},
        {SubkeyInternational, "sCountry", "United States"},
        {SubkeyInternational, "sCurrency", "$"},
        {SubkeyInternational, "sDate", "/"},
        {SubkeyInternational, "sDecimal", "."},
        {SubkeyInternational, "sLanguage", "ENU"},
        {SubkeyInternational, "sList", ","},
        {SubkeyInternational, "sLongDate", "dddd, MMMM dd, yyyy"},
        {SubkeyInternational, "sShortDate", "M/d/yyyy"},
        {SubkeyInternational, "sThousand", ","},
        {SubkeyInternational, "sTime", ":"},
        {SubkeyInternational, "sTimeFormat", "h:mm:ss tt"},
        {SubkeyInternational, "iTimePrefix", "0"},
        {SubkeyInternational, "sMonDecimalSep", "."},
        {SubkeyInternational, "sMonThousandSep", ","},
        {SubkeyInternational, "iNegNumber", "1"},
        {SubkeyInternational, "sNativeDigits", "0123456789"},
        {SubkeyInternational, "NumShape", "1"},
        {SubkeyInternational, "iCalendarType", "1"},
        {SubkeyInternational, "iFirstDayOfWeek", "6"},
        {SubkeyInternational, "iFirstWeekOfYear", "0"},
        {SubkeyInternational, "sGrouping", "3;0"},
        {SubkeyInternational, "sMonGrouping", "3;0"},
        {SubkeyInternational, "sPositiveSign", ""},
        {SubkeyInternational, "sNegativeSign", "-"},
        {SubkeyGeo, "Nation", "244"},
    }};
    return nilai;
}

QString fileRegional()
{
    if (!fileOverride().isEmpty())
        return fileOverride();
    return QFileInfo(platform::settingsFile()).absoluteDir().filePath(QStringLiteral("regional.ini"));
}

void setFileRegional(const QString &path)
{
    fileOverride() = path;
}

QString BacaLocaleInfo()
{
    if (sumberNegara())
        return sumberNegara()();
    const QLocale::Territory negara = QLocale::system().territory();
    // The empty name differs from "United States", so PaksaRegionalEnglish writes its values for
    // an unknown country too.
    if (negara == QLocale::AnyTerritory)
        return QString();
    return QLocale::territoryToString(negara);
}

void setSumberNegara(std::function<QString()> sumber)
{
    sumberNegara() = std::move(sumber);
}

bool TulisRegistry(const QString &subkey, const QString &nama, const QString &nilai)
{
    Simpanan s;
    // The order matters: a file that cannot be read, or a refused value, stops the chain before
    // anything is saved.
    return s.muat(fileRegional()) && s.tulis(subkey, nama, nilai) && s.simpan(fileRegional());
}

QString BacaRegistry(const QString &subkey, const QString &nama)
{
    Simpanan s;
    // The result can be ignored: after a failed load the store is empty and baca finds nothing.
    s.muat(fileRegional());
    return s.baca(subkey, nama);
}

void PaksaRegionalEnglish()
{
    if (BacaLocaleInfo() == u"United States")
        return;
    // All 38 in one pass over the store, saved once, and only when one of them differs from what
    // the file holds (a save waits for the disk, at every start of the main window); a failure
    // is passed over silently.
    Simpanan s;
    // Going on with an empty store would replace the unreadable file and lose what it holds.
    if (!s.muat(fileRegional()))
        return;
    // Other values in the file are kept. On a second run all 38 match, berubah stays false and
    // nothing is saved; a single iDate changed to "1" is enough for a save.
    for (const NilaiRegional &n : NilaiEnglishUS())
        s.tulis(QLatin1String(n.subkey), QLatin1String(n.nama), QLatin1String(n.nilai));
    if (s.berubah())
        s.simpan(fileRegional());
}

} // namespace SetEnglishForce
