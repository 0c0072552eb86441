#include "BingkaiLaporan.h"

#include "common/Angka.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "core/Saringan.h"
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

void tambahTanggalPendek(platform::ListRows &baris, const db::Query &q, int kolom)
{
    const QByteArrayView b = q.textUtf8(kolom);
    // Midnight as the codec reads it: a day whose midnight the local clock skips shows the hour
    // it gives instead, through the codec.
    const auto tengahMalam = [&b] {
        if (b.size() == 19 && b.sliced(11) != QByteArrayView("00:00:00"))
            return false;
        const QDate d(digit(b, 0, 4), digit(b, 5, 2), digit(b, 8, 2));
        return QDateTime(d, QTime(0, 0)).isValid();
    };
    if (!bentukSimpan(b) || !tengahMalam()) {
        const QVariant v = q.value(kolom);
        baris.addCell(v.isNull() ? QString() : Format::tanggalPendek(Tanggal::baca(v)));
        return;
    }
    // Month and day without a leading zero, the year's four digits.
    const QLatin1StringView garis("/");
    baris.appendUtf8(b[5] == '0' ? b.sliced(6, 1) : b.sliced(5, 2));
    baris.appendLatin1(garis);
    baris.appendUtf8(b[8] == '0' ? b.sliced(9, 1) : b.sliced(8, 2));
    baris.appendLatin1(garis);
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
    // Plain digits read the same from the bytes as from the value: a stored text is those bytes,
    // and a real's shortest form reads back as the real. An empty field (SQL NULL or an empty
    // text) and one holding a letter (a real's exponent, "inf", "nan", which its text would not
    // give back) are read from the value itself.
    const QByteArrayView b = q.textUtf8(kolom);
    bool polos = !b.isEmpty();
    for (const char c : b)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            polos = false;
    if (polos)
        return Angka::baca(b.data(), b.size());
    const QVariant v = q.value(kolom);
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return Angka::baca(v);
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
