#include "AturanRetur.h"

#include "common/Angka.h"
#include "common/Teks.h"

#include <QHash>

#include <cmath>
#include <utility>

namespace AturanRetur {

namespace {

// One box given a text; the other follows it, and so on, ending at the first text already there.
// Two passes settle it; the bound only guards the exchange.
void isi(const QString &nilai, QString teks, QString *kotak, QString *lawan)
{
    // A number the codec refuses stays as typed and moves nothing: the other box following it
    // would give it back as 0 at once, and the save take that 0 without a word.
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah) {
        *kotak = teks;
        return;
    }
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
                  const QString &tunai, const QString &potong, double nilai)
{
    const Cek c = periksaCetak(noRetur, faktur, adaDokumen, adaBaris);
    if (c != Cek::Lengkap)
        return c;
    if (Angka::periksaKetikan(tunai) != Angka::Ketikan::Sah)
        return Cek::TunaiTakTerbaca;
    // The cut box drives the cash box: a cut read as 0 would pay back what the operator did not
    // mean.
    if (Angka::periksaKetikan(potong) != Angka::Ketikan::Sah)
        return Cek::PotongTakTerbaca;
    const double t = Angka::baca(tunai);
    if (t < 0 || t > nilai)
        return Cek::TunaiDiLuarBatas;
    return Cek::Lengkap;
}

QString kotakTunai()
{
    return QStringLiteral("Total Uang Dibayarkan");
}

QString pesanCek(Cek cek, const QString &kotakPotong)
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
    case Cek::TunaiTakTerbaca:
        return Angka::pesanKetikan(kotakTunai());
    case Cek::PotongTakTerbaca:
        return Angka::pesanKetikan(kotakPotong);
    }
    return QString();
}

QString pesanMelebihi(const QString &sisa, const QString &satuan)
{
    return QStringLiteral("Jumlah melebihi") + QString(10, u' ') + QStringLiteral("\r\njumlah = ") + sisa + u' '
        + satuan;
}

PeriksaJumlah periksaEntri(const QString &jumlah, const QString &harga, double didaftar,
                           const std::optional<Dipegang> &baris)
{
    using Alasan = PeriksaJumlah::Alasan;
    PeriksaJumlah p;
    if (Angka::periksaKetikan(jumlah) != Angka::Ketikan::Sah) {
        p.alasan = Alasan::JumlahTakTerbaca;
        p.pesan = Angka::pesanKetikan(QStringLiteral("Jumlah"));
        return p;
    }
    if (Angka::periksaKetikan(harga) != Angka::Ketikan::Sah) {
        p.alasan = Alasan::HargaTakTerbaca;
        p.pesan = Angka::pesanKetikan(QStringLiteral("HargaBersih"));
        return p;
    }
    const double diminta = Angka::baca(jumlah);
    if (!(diminta > 0))
        return p;
    const double dipegang = baris ? baris->jumlah : 0;
    // Compared at the stored texts' values, so 1.5 + 1.5 of 3 is all of it.
    if (Angka::tersimpan(diminta + didaftar) <= dipegang) {
        p.diterima = true;
        p.alasan = Alasan::Diterima;
        return p;
    }
    p.alasan = Alasan::Melebihi;
    p.pesan = baris ? pesanMelebihi(Angka::tulis(Angka::tersimpan(dipegang - didaftar)), baris->satuan)
                    : pesanMelebihi(QString(), QString());
    return p;
}

std::optional<QString> periksaBaris(const QList<Permintaan> &baris,
                                    const std::function<std::optional<Dipegang>(const QString &kode)> &baca)
{
    QHash<QString, double> perKode;
    QList<QString> urutan;
    double total = 0;
    for (const Permintaan &b : baris) {
        // Only a line the window's rule could have accepted: a quantity above 0 that can be
        // stored as a number.
        if (!(b.jumlah > 0) || !std::isfinite(b.jumlah))
            return Angka::pesanKetikan(QStringLiteral("Jumlah"));
        if (!std::isfinite(b.nilai))
            return Angka::pesanKetikan(QStringLiteral("HargaBersih"));
        // Values whose sum leaves a double's range: the return's value is not stored as 0.
        total += b.nilai;
        if (!std::isfinite(total))
            return Angka::pesanMeluap(QStringLiteral("Total Nilai Retur"));
        const QString k = b.kode.toLower();
        if (!perKode.contains(k))
            urutan << b.kode;
        perKode[k] += b.jumlah;
    }
    for (const QString &kode : std::as_const(urutan)) {
        const double diminta = Angka::tersimpan(perKode.value(kode.toLower()));
        const std::optional<Dipegang> d = baca(kode);
        if (!d)
            return pesanMelebihi(QString(), QString());
        if (diminta > d->jumlah)
            return pesanMelebihi(Angka::tulis(d->jumlah), d->satuan);
    }
    return std::nullopt;
}

Ditolak::Ditolak(const QString &pesan) : std::runtime_error(pesan.toStdString()), m_pesan(pesan) {}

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
