/*
 * Splits the code box's text at its first "*" into a quantity and an item code. The functions
 * share no state: each reader trims the entry and looks for the "*" again. The whole quantity and
 * the picker's prefix build on LihatJumlahBeli, whose infinity for a number too large to read
 * passes through LihatJumlahBulat and is refused by JumlahDalamBatas.
 */
#include "EntriKode.h"

#include "common/Angka.h"
#include "common/Teks.h"

#include <cmath>
#include <limits>

namespace EntriKode {

namespace {
// The length of the code a quantity prefix may carry after its "*".
constexpr int PanjangKodeSetelahBintang = 30;
} // namespace

QString LihatKodeBarang(const QString &entri)
{
    const QString teks = Teks::trim(entri);
    const qsizetype p = teks.indexOf(u'*');
    if (p < 0)
        return teks;
    // The cut comes before the trim, so blanks right after the "*" use up some of the 30
    // characters.
    return Teks::trim(teks.mid(p + 1, PanjangKodeSetelahBintang));
}

double LihatJumlahBeli(const QString &entri)
{
    const QString teks = Teks::trim(entri);
    const qsizetype p = teks.indexOf(u'*');
    if (p < 0)
        return 1;
    const QString awalan = teks.left(p);
    bool meluap = false;
    const double jumlah = Angka::baca(awalan, &meluap);
    if (meluap)
        return Teks::trim(awalan).startsWith(u'-') ? -std::numeric_limits<double>::infinity()
                                                   : std::numeric_limits<double>::infinity();
    return jumlah;
}

bool JumlahTerbaca(const QString &entri)
{
    const QString teks = Teks::trim(entri);
    const qsizetype p = teks.indexOf(u'*');
    return p < 0 || Angka::periksaKetikan(teks.left(p)) == Angka::Ketikan::Sah;
}

double LihatJumlahBulat(const QString &entri)
{
    const double jumlah = LihatJumlahBeli(entri);
    return std::isfinite(jumlah) ? Angka::bulat(jumlah) : jumlah;
}

QString AwalanJumlah(const QString &entriSebelumnya)
{
    const double jumlah = LihatJumlahBeli(entriSebelumnya);
    if (std::isfinite(jumlah))
        return Angka::tulis(jumlah);
    const QString teks = Teks::trim(entriSebelumnya);
    // An infinity arises only from an entry with a "*", so indexOf finds one here.
    return Teks::trim(teks.left(teks.indexOf(u'*')));
}

bool JumlahDalamBatas(double jumlah)
{
    if (!std::isfinite(jumlah))
        return false;
    // The limits apply to the rounded value: 32767.4 passes as 32767, while 32767.5 becomes 32768
    // and is refused.
    const double bulat = Angka::bulat(jumlah);
    return bulat >= JumlahMin && bulat <= JumlahMaks;
}

} // namespace EntriKode
