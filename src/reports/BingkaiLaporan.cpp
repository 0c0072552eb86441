#include "BingkaiLaporan.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"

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

namespace {

// The number of `n` ASCII digits from `awal`; -1 where one is not a digit.
int digit(QByteArrayView b, qsizetype awal, qsizetype n)
{
    int hasil = 0;
    for (qsizetype i = awal; i < awal + n; ++i) {
        if (b[i] < '0' || b[i] > '9')
            return -1;
        hasil = hasil * 10 + (b[i] - '0');
    }
    return hasil;
}

// The stored form ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", a real day and time, nothing around
// it): the texts Tanggal::bacaTanggal reads as that day, so the cell is the bytes moved.
bool bentukSimpan(QByteArrayView b)
{
    if (b.size() != 10 && b.size() != 19)
        return false;
    if (b[4] != '-' || b[7] != '-')
        return false;
    const int y = digit(b, 0, 4), m = digit(b, 5, 2), d = digit(b, 8, 2);
    if (y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d))
        return false;
    if (b.size() == 10)
        return true;
    if (b[10] != ' ' || b[13] != ':' || b[16] != ':')
        return false;
    const int h = digit(b, 11, 2), mi = digit(b, 14, 2), sd = digit(b, 17, 2);
    return h >= 0 && mi >= 0 && sd >= 0 && QTime::isValid(h, mi, sd);
}

} // namespace

void tambahTanggal(platform::ListRows &baris, const db::Query &q, int kolom)
{
    const QByteArrayView b = q.textUtf8(kolom);
    if (!bentukSimpan(b)) {
        baris.addCell(tanggal(q.value(kolom)));
        return;
    }
    const QLatin1StringView pisah("-");
    baris.appendUtf8(b.sliced(8, 2));
    baris.appendLatin1(pisah);
    baris.appendUtf8(b.sliced(5, 2));
    baris.appendLatin1(pisah);
    baris.appendUtf8(b.first(4));
    baris.endCell();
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
    return q.angka(kolom);
}

double tambahAngkaBulat(platform::ListRows &baris, const db::Query &q, int kolom)
{
    const std::optional<double> a = q.angka(kolom);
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
    return Teks::trimUtf8(b);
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
