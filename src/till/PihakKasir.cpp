#include "PihakKasir.h"

#include "common/Format.h"
#include "core/CariPihak.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "platform/SettingsStore.h"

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
        if (!Teks::samaTanpaHuruf(teks, QLatin1String(nama)))
            continue;
        Termin t;
        t.tunai = qstrcmp(nama, "TUNAI") == 0;
        t.hari = QLatin1String(hari);
        return t;
    }
    Termin t;
    t.hariDiketik = true;
    return t;
}

QString tampilJatuhTempo(const QDate &tanggal, const QString &hari)
{
    return Format::tanggal(PenjualanKasir::jatuhTempo(tanggal, hari), QStringLiteral("dd-MMMM-yyyy"));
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
    const bool varian = simpanVarianStruk(pilihan.varian);
    const bool ukuran = platform::saveSetting(AplikasiStruk, QStringLiteral("FontSize"), KunciJual,
                                              Teks::trim(pilihan.ukuran.toUpper()));
    return varian && ukuran;
}

} // namespace PihakKasir
