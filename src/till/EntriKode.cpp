#include "EntriKode.h"

#include "common/Angka.h"
#include "common/Teks.h"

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
    return Teks::trim(teks.mid(p + 1, PanjangKodeSetelahBintang));
}

double LihatJumlahBeli(const QString &entri)
{
    const QString teks = Teks::trim(entri);
    const qsizetype p = teks.indexOf(u'*');
    if (p < 0)
        return 1;
    return Angka::baca(teks.left(p));
}

double LihatJumlahBulat(const QString &entri)
{
    return Angka::bulat(LihatJumlahBeli(entri));
}

bool JumlahDalamBatas(double jumlah)
{
    const double bulat = Angka::bulat(jumlah);
    return bulat >= JumlahMin && bulat <= JumlahMaks;
}

} // namespace EntriKode
