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
    if (nilai.isNull() || !nilai.isValid())
        return QString();
    const double v = Angka::bulat(Angka::baca(nilai));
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
    // The stored form (a real day and time, nothing around it) is what Tanggal::bacaTanggal reads
    // as that day: its digits are moved.
    const QByteArrayView b = q.textUtf8(kolom);
    QDate hari;
    QTime jam;
    if (!Tanggal::bagianSimpan(b, &hari, &jam)) {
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

double tambahAngkaBulat(platform::ListRows &baris, const db::Query &q, int kolom)
{
    // Stored as the codec writes a whole number: the cell is its stored bytes.
    const QByteArrayView b = q.textUtf8(kolom);
    if (const std::optional<qint64> n = Angka::bulatPolos(b)) {
        baris.addUtf8(b);
        return double(*n);
    }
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

void tambahAngkaSel(platform::ListRows &baris, const std::optional<double> &nilai)
{
    thread_local QByteArray teks;
    teks.resize(0); // keeps its room, where clear() gives it back
    if (nilai)
        Angka::tulisSelUtf8(*nilai, teks);
    baris.addUtf8(teks);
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
    q.selesaiBaca();
    return entri;
}

QStringList kolomTabel(const char *tabel, const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT name FROM pragma_table_info('") + nama(tabel) + QStringLiteral("')"));
    q.run();
    QStringList k;
    while (q.next())
        k << q.text(0);
    q.selesaiBaca();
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
