/*
 * Reads the sales settings from Pengaturan, one row for each Jenis; if several match, the lowest
 * rowid counts. A failed query and a missing row look the same to the caller: a default Izin, a
 * rounding unit of 0 or no heading.
 */
#include "PengaturanJual.h"

#include "common/Teks.h"
#include "db/Sql.h"

namespace PengaturanJual {

namespace {
// Blanks around the stored text and its letter case do not matter, but any other difference
// withholds the permission.
bool memberi(const QString &tersimpan, const char *teksIzin)
{
    return Teks::samaTanpaHuruf(Teks::trim(tersimpan), QLatin1String(teksIzin));
}
} // namespace

Izin bacaIzin()
{
    Izin izin;
    db::Query q(QStringLiteral("SELECT Nilai04, Nilai05, Nilai06 FROM Pengaturan WHERE Jenis = ? ORDER BY rowid LIMIT 1"));
    q.bind(QStringLiteral("RubahTanggalHarga"));
    if (!q.exec() || !q.next())
        return izin;
    izin.tanggal = memberi(q.text(0), TeksIzinTanggal);
    izin.harga = memberi(q.text(1), TeksIzinHarga);
    izin.diskon = memberi(q.text(2), TeksIzinDiskon);
    return izin;
}

double satuanPembulatan()
{
    db::Query q(QStringLiteral("SELECT Nilai01 FROM Pengaturan WHERE Jenis = ? ORDER BY rowid LIMIT 1"));
    q.bind(QStringLiteral("PembulatanPenjualan"));
    if (!q.exec() || !q.next())
        return 0;
    return q.number(0);
}

std::optional<QString> judulLatar()
{
    db::Query q(QStringLiteral("SELECT Nilai01, Nilai02, Nilai03 FROM Pengaturan WHERE Jenis = ? ORDER BY rowid LIMIT 1"));
    q.bind(QStringLiteral("Header"));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return q.text(0) + QStringLiteral("  ") + q.text(1) + QStringLiteral("  ") + q.text(2);
}

} // namespace PengaturanJual
