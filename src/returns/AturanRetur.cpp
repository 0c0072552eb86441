#include "AturanRetur.h"

#include "common/Angka.h"
#include "common/Teks.h"

#include <utility>

namespace AturanRetur {

namespace {

// One box given a text; the other follows it, and so on, ending at the first text already there.
// Two passes settle it; the bound only guards the exchange.
void isi(const QString &nilai, QString teks, QString *kotak, QString *lawan)
{
    const double total = Angka::baca(nilai);
    for (int langkah = 0; langkah <= 16 && *kotak != teks; ++langkah) {
        *kotak = teks;
        teks = Angka::tulis(total - Angka::baca(teks));
        std::swap(kotak, lawan);
    }
}

} // namespace

Cek periksaCetak(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris)
{
    if (Teks::trim(noRetur).isEmpty())
        return Cek::NoReturKosong;
    if (faktur.isEmpty())
        return Cek::FakturKosong;
    if (!adaDokumen)
        return Cek::DokumenTidakAda;
    if (!adaBaris)
        return Cek::BarisKosong;
    return Cek::Lengkap;
}

Cek periksaSimpan(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris,
                  const QString &tunai, double nilai)
{
    const Cek c = periksaCetak(noRetur, faktur, adaDokumen, adaBaris);
    if (c != Cek::Lengkap)
        return c;
    const double t = Angka::baca(tunai);
    if (t < 0 || t > nilai)
        return Cek::TunaiDiLuarBatas;
    return Cek::Lengkap;
}

QString pesanCek(Cek cek)
{
    switch (cek) {
    case Cek::Lengkap:
        return QString();
    case Cek::NoReturKosong:
        return QStringLiteral("   Isikan nomor faktur retur     ");
    case Cek::FakturKosong:
        return QStringLiteral("   Isikan nomor faktur yang akan diretur     ");
    case Cek::DokumenTidakAda:
        return QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    ");
    case Cek::BarisKosong:
        return QStringLiteral("   daftar barang yang akan diretur silakan diisi     ");
    case Cek::TunaiDiLuarBatas:
        return QStringLiteral("   Total uang dibayarkan harus dari 0 sampai Total Nilai Retur     ");
    }
    return QString();
}

bool dokumenTunai(const QString &tunaiKredit)
{
    return Teks::samaTanpaHuruf(Teks::trim(tunaiKredit), QStringLiteral("TUNAI"));
}

void bagiNilai(const QString &nilai, bool tunaiSaja, QString &tunai, QString &potong)
{
    if (tunaiSaja) {
        tunai = nilai;
        potong.clear();
    } else {
        tunai = QStringLiteral("0");
        potong = nilai;
    }
}

void ketikTunai(const QString &nilai, const QString &teks, QString &tunai, QString &potong)
{
    isi(nilai, teks, &tunai, &potong);
}

void ketikPotong(const QString &nilai, const QString &teks, QString &tunai, QString &potong)
{
    isi(nilai, teks, &potong, &tunai);
}

} // namespace AturanRetur
