#include "PengaturanToko.h"

#include "common/Angka.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/SettingsStore.h"

#include <QSqlRecord>
#include <QStringList>
#include <cmath>
#include <limits>

namespace PengaturanToko {

namespace {

const QString Tabel = QStringLiteral("Pengaturan");

QString namaNilai(int nomor)
{
    return QStringLiteral("Nilai%1").arg(nomor, 2, 10, QLatin1Char('0'));
}

// The first row of a kind by its rowid: the row every reader and writer takes. Throws when the
// table cannot be read, so that a failed read never looks like a missing row.
std::optional<qint64> rowidPertama(const QString &jenis)
{
    db::Query q(QStringLiteral("SELECT rowid FROM Pengaturan WHERE Jenis = ? ORDER BY rowid LIMIT 1"));
    q.bind(jenis).run();
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

// The house write idiom for a kind: in one transaction, find its first row, add the row only
// when a successful read found none, then set the values on it. Nothing is kept on failure.
void simpanJenis(const QString &jenis, const db::Row &nilai)
{
    Hak::wajib(Hak::Pengaturan);
    db::Transaksi trx;
    std::optional<qint64> id = rowidPertama(jenis);
    if (!id) {
        db::Row baru{{QStringLiteral("Jenis"), jenis}};
        // The header loader finds the header row by Kode first.
        if (jenis == JenisHeader)
            baru.append({QStringLiteral("Kode"), JenisHeader});
        posting::tambah(Tabel, baru);
        id = rowidPertama(jenis);
        if (!id)
            throw db::DbError(QStringLiteral("the settings row of ") + jenis + QStringLiteral(" could not be added"));
    }
    posting::ubah(Tabel, nilai, QStringLiteral("rowid = ?"), {*id});
    trx.commit();
}

void periksaPanjang(const QString &teks, const QString &apa)
{
    if (teks.size() > PanjangNilaiMaks)
        throw Ditolak(apa + QStringLiteral(" lebih dari ") + QString::number(PanjangNilaiMaks)
                      + QStringLiteral(" karakter, tidak bisa disimpan."));
}

struct TeksIzin
{
    const char *boleh;
    const char *tidakBoleh;
};

const TeksIzin &teksIzin(Izin izin)
{
    static const TeksIzin semua[6] = {
        {"TANGGAL PEMBELIAN BISA DIRUBAH", "TANGGAL PEMBELIAN TIDAK BISA DIRUBAH"},
        {"HARGA PEMBELIAN BISA DIRUBAH", "HARGA PEMBELIAN TIDAK BISA DIRUBAH"},
        {"DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR", "TIDAK DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR"},
        {"TANGGAL PENJUALAN BISA DIRUBAH", "TANGGAL PENJUALAN TIDAK BISA DIRUBAH"},
        {"HARGA PENJUALAN BISA DIRUBAH", "HARGA PENJUALAN TIDAK BISA DIRUBAH"},
        {"DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR", "TIDAK DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR"},
    };
    return semua[int(izin) - 1];
}

} // namespace

Ditolak::Ditolak(const QString &pesan) : std::runtime_error(pesan.toStdString()), m_pesan(pesan) {}

std::optional<QVariantList> baris(const QString &jenis)
{
    // Kept prepared, its text made once: the till reads its rounding unit whenever the subtotal
    // changes.
    static const QString sql = []() -> QString {
        QStringList kolom;
        for (int i = 1; i <= 20; ++i)
            kolom << namaNilai(i);
        return QStringLiteral("SELECT ") + kolom.join(u',')
            + QStringLiteral(" FROM Pengaturan WHERE Jenis = ? ORDER BY rowid LIMIT 1");
    }();
    db::Query q = db::Query::siap(sql);
    q.bind(jenis).run();
    if (!q.next())
        return std::nullopt;
    QVariantList nilai;
    for (int i = 0; i < 20; ++i)
        nilai << q.value(i);
    return nilai;
}

QString teksBoleh(Izin izin)
{
    return QString::fromLatin1(teksIzin(izin).boleh);
}

QString teksTidakBoleh(Izin izin)
{
    return QString::fromLatin1(teksIzin(izin).tidakBoleh);
}

namespace {

QString teksTampilNilai(Izin izin, const QVariant &tersimpan)
{
    return tersimpan.isNull() ? teksBoleh(izin) : Teks::trim(Teks::dari(tersimpan));
}

} // namespace

QString teksTampil(Izin izin, const std::optional<QVariantList> &b)
{
    return b ? teksTampilNilai(izin, b->value(int(izin) - 1)) : teksBoleh(izin);
}

bool izinDariBaris(Izin izin, const std::optional<QVariantList> &b)
{
    return Teks::samaTanpaHuruf(teksTampil(izin, b), teksBoleh(izin));
}

bool izinDariTeks(Izin izin, const QVariant &tersimpan)
{
    return Teks::samaTanpaHuruf(teksTampilNilai(izin, tersimpan), teksBoleh(izin));
}

bool diizinkan(Izin izin)
{
    return izinDariBaris(izin, baris(JenisRubahTanggalHarga));
}

void simpanRubahTanggalHarga(const std::array<QString, 6> &teks)
{
    db::Row nilai;
    for (int i = 0; i < 6; ++i) {
        const QString t = Teks::trim(teks[i]);
        periksaPanjang(t, QStringLiteral("Pengaturan ke-") + QString::number(i + 1));
        nilai.append({namaNilai(i + 1), t});
    }
    simpanJenis(JenisRubahTanggalHarga, nilai);
}

HeaderFooter headerFooter()
{
    return headerFooterTersimpan().value_or(HeaderFooter{});
}

namespace {

// The "Header" row: found by Kode first (the header loader's rule, which older rows need) and,
// when that finds none or the table has no Kode column, by Jenis. Only when neither lookup can be
// read is it a failure.
std::optional<QVariantList> barisHeader()
{
    std::optional<db::DbError> alasan;
    int gagal = 0;
    for (const char *cari : {"Kode", "Jenis"}) {
        // Every column there is: a table from before the schema pass may lack some of the values.
        db::Query q(QStringLiteral("SELECT * FROM Pengaturan WHERE ") + QLatin1String(cari)
                    + QStringLiteral(" = ? ORDER BY rowid LIMIT 1"));
        q.bind(JenisHeader);
        if (!q.exec()) {
            ++gagal;
            alasan = q.kesalahan();
            continue;
        }
        if (!q.next())
            continue;
        const QSqlRecord ada = q.raw().record();
        QVariantList nilai;
        for (int i = 1; i <= 20; ++i) {
            const int k = ada.indexOf(namaNilai(i));
            nilai << (k >= 0 ? q.value(k) : QVariant());
        }
        return nilai;
    }
    if (gagal == 2)
        throw *alasan;
    return std::nullopt;
}

} // namespace

std::optional<HeaderFooter> headerFooterTersimpan()
{
    const std::optional<QVariantList> b = barisHeader();
    if (!b)
        return std::nullopt;
    HeaderFooter hf;
    for (int i = 0; i < 5; ++i) {
        hf.header[i] = Teks::dari(b->at(i));
        hf.footer[i] = Teks::dari(b->at(10 + i));
    }
    return hf;
}

void simpanHeaderFooter(const std::array<QString, 4> &header, const std::array<QString, 4> &footer)
{
    db::Row nilai;
    for (int i = 0; i < 4; ++i) {
        periksaPanjang(header[i], QStringLiteral("Header baris ") + QString::number(i + 1));
        nilai.append({namaNilai(i + 1), header[i]});
    }
    for (int i = 0; i < 4; ++i) {
        periksaPanjang(footer[i], QStringLiteral("Footer baris ") + QString::number(i + 1));
        nilai.append({namaNilai(11 + i), footer[i]});
    }
    nilai.append({QStringLiteral("Kode"), JenisHeader});
    simpanJenis(JenisHeader, nilai);
}

double satuanPembulatan()
{
    const std::optional<QVariantList> b = baris(JenisPembulatanPenjualan);
    if (!b)
        return 0.0;
    return Angka::baca(b->at(0));
}

double pembulatan(double subtotal, double satuan)
{
    constexpr double batas = double(std::numeric_limits<qint32>::max());
    const double s = Angka::bulat(subtotal);
    const double n = Angka::bulat(satuan);
    if (!(satuan > 0) || n <= 0 || !(std::fabs(s) <= batas) || n > batas)
        return 0.0;
    const qint64 r = qint64(s) % qint64(n); // takes the sign of the subtotal
    if (r <= 0)
        return 0.0;
    return satuan - double(r);
}

double simpanPembulatanPenjualan(const QString &teks)
{
    if (Angka::periksaKetikan(teks) != Angka::Ketikan::Sah)
        throw Ditolak(Angka::pesanKetikan(QStringLiteral("Pembulatan Penjualan")));
    const double satuan = Angka::baca(teks);
    if (satuan < 0)
        throw Ditolak(QStringLiteral("Pembulatan penjualan tidak boleh bernilai negatif."));
    simpanJenis(JenisPembulatanPenjualan, {{namaNilai(1), satuan}});
    return satuan;
}

namespace LaciKas {

namespace {
const QString Aplikasi = QStringLiteral("CashDrawer");

QString tampil(const QString &kunci)
{
    return Teks::trim(platform::getSetting(Aplikasi, Aplikasi, kunci, QStringLiteral("NO")));
}
} // namespace

QString portTampil()
{
    return tampil(QStringLiteral("Port"));
}

QString kodeTampil()
{
    return tampil(QStringLiteral("Kode"));
}

bool simpan(const QString &port, const QString &kode)
{
    const bool portDisimpan =
        platform::saveSetting(Aplikasi, Aplikasi, QStringLiteral("Port"), Teks::trim(port.toUpper()));
    const bool kodeDisimpan =
        platform::saveSetting(Aplikasi, Aplikasi, QStringLiteral("Kode"), Teks::trim(kode.toUpper()));
    return portDisimpan && kodeDisimpan;
}

} // namespace LaciKas

} // namespace PengaturanToko
