/*
 * Answers the till's questions about a sale's parties and terms. Party lookups query the customer
 * table directly or go through CariPihak, and a term text is matched against a fixed table. Typed
 * days pass through hari, which yields a bounded whole number, and then jatuhTempo, which adds it
 * to the sale date; hariSah and tampilJatuhTempo build on these two, so checking and display
 * follow one rule. The receipt choice is read from and written to the settings store.
 */
#include "PihakKasir.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "core/CariPihak.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "platform/SettingsStore.h"

#include <cmath>

namespace PihakKasir {

namespace {

CariPihak::Tabel tabel(Daftar daftar)
{
    return daftar == Daftar::Sales ? CariPihak::Tabel::Sales : CariPihak::Tabel::Dokter;
}

const QString AplikasiStruk = QStringLiteral("Struk");
const QString KunciJual = QStringLiteral("Jual");

} // namespace

std::optional<Pelanggan> cariPelanggan(const QString &kode)
{
    // Should several rows share a Kode, the lowest rowid wins, so repeated lookups give the same
    // customer.
    db::Query q(QStringLiteral("SELECT Nama, Alamat, Telpon, Level FROM MASTERPELANGGAN WHERE Kode = ? "
                               "ORDER BY rowid LIMIT 1"));
    q.bind(Teks::trim(kode)).run();
    if (!q.next())
        return std::nullopt;
    return Pelanggan{q.text(0), q.text(1), q.text(2), q.text(3)};
}

QStringList kode(Daftar daftar)
{
    return CariPihak::kode(tabel(daftar), true);
}

std::optional<PihakPenjualan> cari(Daftar daftar, const QString &kode)
{
    const std::optional<CariPihak::Data> d = CariPihak::cari(tabel(daftar), kode);
    if (!d)
        return std::nullopt;
    return PihakPenjualan{d->kode, d->nama, d->alamat, d->telpon};
}

Termin termin(const QString &teks)
{
    static const std::pair<const char *, const char *> Tetap[] = {
        {"TUNAI", "0"},    {"1 Minggu", "7"},  {"2 Minggu", "14"}, {"3 Minggu", "21"},
        {"4 Minggu", "28"}, {"1 Bulan", "30"},
    };
    for (const auto &[nama, hari] : Tetap) {
        // The match ignores letter case: "1 minggu" reaches the second row and returns tunai
        // false, hari "7" and hariDiketik false.
        if (!Teks::samaTanpaHuruf(teks, QLatin1String(nama)))
            continue;
        Termin t;
        t.tunai = qstrcmp(nama, "TUNAI") == 0;
        t.hari = QLatin1String(hari);
        return t;
    }
    // No fixed term matched: hari stays empty and tunai false, so the days can come only from
    // typing.
    Termin t;
    t.hariDiketik = true;
    return t;
}

namespace {

// The days as a whole number, when the codec takes the text and the count can land inside the
// four-digit years at all: year 1 to 9999 spans fewer than 3,700,000 days, and a larger count
// is kept from the conversion to a whole number, which it could overflow.
std::optional<qint64> hari(const QString &teks)
{
    // The text is checked before it is read, so one the codec refuses never becomes a number.
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
        return std::nullopt;
    const double n = Angka::bulat(Angka::baca(teks));
    // The negated form also turns away NaN, for which every comparison is false; fabs bounds
    // negative days too.
    if (!(std::fabs(n) <= 3700000.0))
        return std::nullopt;
    return qint64(n);
}

} // namespace

std::optional<QDate> jatuhTempo(const QDate &tanggal, const QString &teks)
{
    const std::optional<qint64> n = hari(teks);
    if (!n || !tanggal.isValid())
        return std::nullopt;
    const QDate d = tanggal.addDays(*n);
    // The bound in hari is not enough by itself: 31 December 9999 plus 1 day passes it but lands
    // in year 10000 and is refused here.
    if (!d.isValid() || d.year() < 1 || d.year() > 9999)
        return std::nullopt;
    return d;
}

bool hariSah(const QDate &tanggal, const QString &teks)
{
    // Without a date the days alone are judged.
    return tanggal.isValid() ? jatuhTempo(tanggal, teks).has_value() : hari(teks).has_value();
}

QString pesanHari()
{
    return QStringLiteral("    Jumlah hari tempo tidak bisa dipakai: harus angka, dan jatuh tempo paling lambat "
                          "31-December-9999    ");
}

QString tampilJatuhTempo(const QDate &tanggal, const QString &hari)
{
    const std::optional<QDate> d = jatuhTempo(tanggal, hari);
    return d ? Format::tanggal(*d, QStringLiteral("dd-MMMM-yyyy")) : QString();
}

QString bacaVarianStruk()
{
    return Teks::trim(platform::getSetting(AplikasiStruk, QStringLiteral("Ukuran"), KunciJual, QStringLiteral("KECIL")));
}

bool simpanVarianStruk(const QString &varian)
{
    return platform::saveSetting(AplikasiStruk, QStringLiteral("Ukuran"), KunciJual, Teks::trim(varian.toUpper()));
}

PilihanStruk bacaStruk()
{
    return {bacaVarianStruk(),
            Teks::trim(platform::getSetting(AplikasiStruk, QStringLiteral("FontSize"), KunciJual, QStringLiteral("7")))};
}

bool simpanStruk(const PilihanStruk &pilihan)
{
    // Both writes run before their results are joined; calling them inside the && would skip the
    // font size whenever the variant failed.
    const bool varian = simpanVarianStruk(pilihan.varian);
    const bool ukuran = platform::saveSetting(AplikasiStruk, QStringLiteral("FontSize"), KunciJual,
                                              Teks::trim(pilihan.ukuran.toUpper()));
    return varian && ukuran;
}

} // namespace PihakKasir
