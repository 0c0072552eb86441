#include "BingkaiLaporan.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "core/Saringan.h"
#include "db/SelDaftar.h"
#include "db/Sql.h"

#include <QDateTime>
#include <QTime>
#include <cmath>

namespace BingkaiLaporan {

using Saringan::nama;

QString angkaBulat(const QVariant &nilai)
{
    double v = 0;
    return angkaBulat(nilai, &v);
}

QString angkaBulat(const QVariant &nilai, double *bulat)
{
    *bulat = 0;
    if (nilai.isNull() || !nilai.isValid())
        return QString();
    const double v = Angka::bulat(Angka::baca(nilai));
    *bulat = v;
    // Whole numbers a 64-bit integer holds exactly print as their digits; larger ones through the
    // codec's plain form.
    if (std::fabs(v) < 9.0e15)
        return Angka::tulis(qint64(v));
    return Angka::tulis(v);
}

QString tanggal(const QVariant &nilai)
{
    return Format::tanggalAngka(Tanggal::bacaTanggal(nilai));
}

void tambahTanggal(platform::ListRows &baris, const db::Query &q, int kolom)
{
    if (!SelDaftar::tambahTanggal(baris, q.textUtf8(kolom)))
        baris.addCell(tanggal(q.value(kolom)));
}

void tambahTanggalPendek(platform::ListRows &baris, const db::Query &q, int kolom)
{
    SelDaftar::tambahWaktuPendek(baris, q, kolom);
}

QString salinanTanggal(const QDate &tgl)
{
    return Format::tanggal(tgl, QStringLiteral("dd MMMM yyyy"));
}

QString teksKemajuan(int i, int n, const QString &nama)
{
    return QStringLiteral("Pembacaan ") + QString::number(i) + QStringLiteral(" dari total ") + QString::number(n)
        + QStringLiteral("  ") + nama;
}

double jumlah(const QList<QStringList> &baris, int kolom)
{
    double total = 0;
    for (const QStringList &b : baris)
        total += Angka::baca(b.value(kolom));
    return total;
}

std::optional<double> angka(const db::Query &q, int kolom)
{
    return SelDaftar::angka(q, kolom);
}

double tambahAngkaBulat(platform::ListRows &baris, const db::Query &q, int kolom)
{
    const std::optional<double> a = angka(q, kolom);
    if (!a) {
        baris.addUtf8({});
        return 0;
    }
    const double v = Angka::bulat(*a);
    // The digits angkaBulat() writes for a whole number a 64-bit integer holds exactly.
    if (std::fabs(v) < 9.0e15) {
        baris.addNumber(qint64(v));
        return v;
    }
    baris.addCell(Angka::tulis(v));
    return Angka::tersimpan(v);
}

QByteArrayView trimSpasi(QByteArrayView b)
{
    // A blank is one byte in UTF-8, and no other character's.
    while (!b.isEmpty() && b.front() == ' ')
        b = b.sliced(1);
    while (!b.isEmpty() && b.back() == ' ')
        b.chop(1);
    return b;
}

double jumlah(const platform::ListRows &baris, int kolom)
{
    double total = 0;
    for (qsizetype i = 0; i < baris.size(); ++i) {
        const QByteArrayView b = baris.utf8(i, kolom);
        total += Angka::baca(b.data(), b.size());
    }
    return total;
}

QStringList pilihan(const char *tabel, const char *kolom, const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT ") + nama(kolom) + QStringLiteral(" FROM ") + nama(tabel));
    q.run();
    QStringList entri{Saringan::Semua};
    while (q.next())
        entri << q.text(0);
    return entri;
}

QStringList kolomTabel(const char *tabel, const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT name FROM pragma_table_info('") + nama(tabel) + QStringLiteral("')"));
    q.run();
    QStringList k;
    while (q.next())
        k << q.text(0);
    return k;
}

db::Query baca(const QString &sql, const QVariantList &nilai, const QSqlDatabase &db)
{
    db::Query q = db::Query::siap(sql, db);
    for (const QVariant &v : nilai)
        q.bind(v);
    q.run();
    return q;
}

} // namespace BingkaiLaporan
