#include "ModFungsi.h"

#include "Angka.h"
#include "Cp1252.h"
#include "Format.h"
#include "platform/BerkasKecil.h"

#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <cstdint>

namespace ModFungsi {

namespace {

const std::array<const char *, 12> kKata = {
    "", "Satu", "Dua", "Tiga", "Empat", "Lima", "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh", "Sebelas",
};

QString gabung(std::initializer_list<QString> bagian)
{
    QString hasil;
    for (const QString &b : bagian) {
        if (b.isEmpty())
            continue;
        if (!hasil.isEmpty())
            hasil.append(u' ');
        hasil.append(b);
    }
    return hasil;
}

QString kataBulat(qint64 n)
{
    if (n <= 11)
        return QLatin1String(kKata[size_t(n)]);
    if (n <= 19)
        return gabung({kataBulat(n % 10), QStringLiteral("Belas")});
    if (n <= 99)
        return gabung({kataBulat(n / 10), QStringLiteral("Puluh"), kataBulat(n % 10)});
    if (n <= 199)
        return gabung({QStringLiteral("Seratus"), kataBulat(n - 100)});
    if (n <= 999)
        return gabung({kataBulat(n / 100), QStringLiteral("Ratus"), kataBulat(n % 100)});
    if (n <= 1999)
        return gabung({QStringLiteral("Seribu"), kataBulat(n - 1000)});
    if (n <= 999999)
        return gabung({kataBulat(n / 1000), QStringLiteral("Ribu"), kataBulat(n % 1000)});
    if (n <= 999999999)
        return gabung({kataBulat(n / 1000000), QStringLiteral("Juta"), kataBulat(n % 1000000)});
    return gabung({kataBulat(n / 1000000000), QStringLiteral("Milyar"), kataBulat(n % 1000000000)});
}

QString kataUkuran(double n)
{
    // Up to 11 the whole part is read ("Lima" for 5.75). Above it every row splits the rounded
    // amount, so an amount with a fraction reads as its rounded whole: the leading part then
    // carries when the remainder rounds up (12,999.75 is "Tiga Belas Ribu", not "Dua Belas
    // Ribu"), and the amounts between two rows (11.5, 19.7, 99.5) have a reading too.
    if (n <= 11.0)
        return QLatin1String(kKata[size_t(n)]);
    const double bulat = Angka::bulat(n);
    if (bulat > double(INT32_MAX))
        return QString();
    return kataBulat(qint64(bulat));
}

} // namespace

QString Terbilang(double nilai)
{
    // The amount as it would be held with four decimals.
    const double n = Angka::bulat(nilai, 4);
    if (!(n >= -1e15 && n <= 1e15))
        return QString();
    if (n < 0) {
        const QString ukuran = kataUkuran(-n);
        return ukuran.isEmpty() ? QString() : QStringLiteral("Minus ") + ukuran;
    }
    return kataUkuran(n);
}

std::optional<QString> BacaFileTeks(const QString &path)
{
    // A pipe, a device or a file far larger than a title is not read: it cannot be read as
    // such a small file, which the callers take as no file at all.
    const platform::BerkasKecil berkas = platform::bacaBerkasKecil(path);
    if (!berkas.baik())
        return std::nullopt;
    const QByteArray &bytes = berkas.isi;

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString teks = utf8.decode(bytes);
    if (utf8.hasError())
        teks = Cp1252::keTeks(bytes);

    QString hasil;
    hasil.reserve(teks.size() + 16);
    qsizetype awal = 0;
    const qsizetype n = teks.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = teks.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        hasil.append(QStringView(teks).mid(awal, i - awal)).append(QLatin1String("\r\n"));
        if (c == u'\r' && i + 1 < n && teks.at(i + 1) == u'\n')
            ++i;
        awal = i + 1;
    }
    if (awal < n)
        hasil.append(QStringView(teks).mid(awal)).append(QLatin1String("\r\n"));
    return hasil;
}

QString HariTanggalJam(const QDateTime &waktu)
{
    static const std::array<std::pair<const char *, const char *>, 7> hari = {{
        {"Sunday", "Minggu"},
        {"Monday", "Senin"},
        {"Tuesday", "Selasa"},
        {"Wednesday", "Rabu"},
        {"Thursday", "Kamis"},
        {"Friday", "Jumat"},
        {"Saturday", "Sabtu"},
    }};
    QString namaHari = Format::tanggal(waktu, QStringLiteral("dddd"));
    for (const auto &[inggris, indonesia] : hari)
        if (namaHari == QLatin1String(inggris)) {
            namaHari = QLatin1String(indonesia);
            break;
        }
    return namaHari + QStringLiteral(", ") + Format::tanggal(waktu, QStringLiteral("dd-MM-yyyy")) + u' '
        + Format::tanggal(waktu, QStringLiteral("HH:mm"));
}

} // namespace ModFungsi
