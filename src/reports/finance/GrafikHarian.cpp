/*
 * Turns a typed kind, month and year into the 31 values and the texts of the daily chart. The
 * tables of kinds and month names both supply the boxes' entries and serve to recognise the typed
 * text, so the two cannot drift apart. For the values, tanggal forms the first day of the month,
 * nilai reads that month in one query and stores each day at the index day - 1.
 */
#include "GrafikHarian.h"

#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "reports/BingkaiLaporan.h"

namespace GrafikHarian {

// Built once and kept for the whole run, so references handed out by jenisDari stay valid. The
// first entry doubles as the fallback there, which makes the order matter beyond the box.
const QList<DataJenis> &semuaJenis()
{
    const QString ribuan = QStringLiteral(" (dalam ribuan)");
    static const QList<DataJenis> semua = {
        {Jenis::Omzet, QStringLiteral("OMZET PENJUALAN"), QStringLiteral("GRAFIK OMZET PENJUALAN"), ribuan,
         QColor(250, 0, 0)},
        {Jenis::Laba, QStringLiteral("LABA PENJUALAN"), QStringLiteral("GRAFIK LABA PENJUALAN"), ribuan,
         QColor(0, 250, 0)},
        {Jenis::JumlahTransaksi, QStringLiteral("JUMLAH TANSAKSI PENJUALAN"),
         QStringLiteral("GRAFIK JUMLAH TANSAKSI PENJUALAN"), QStringLiteral(" "), QColor(250, 250, 0)},
        {Jenis::TotalPembelian, QStringLiteral("TOTAL NILAI PEMBELIAN"), QStringLiteral("GRAFIK TOTAL NILAI PEMBELIAN"),
         ribuan, QColor(0, 0, 250)},
    };
    return semua;
}

const DataJenis &jenisDari(const QString &teks)
{
    const QString k = Teks::trim(teks);
    for (const DataJenis &j : semuaJenis())
        if (j.teks.compare(k, Qt::CaseInsensitive) == 0)
            return j;
    return semuaJenis().constFirst();
}

const QStringList &namaBulan()
{
    static const QStringList nama = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),     QStringLiteral("April"),
        QStringLiteral("May"),     QStringLiteral("June"),     QStringLiteral("July"),      QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return nama;
}

QStringList daftarTahun()
{
    QStringList t;
    for (int y = 2010; y <= 2030; ++y)
        t << QString::number(y);
    return t;
}

QDate tanggal(int hari, const QString &bulan, const QString &tahun)
{
    const QString b = Teks::trim(bulan);
    int m = 0;
    // The loop ends at the first match: "mar" fits at index 2 and gives month 3. "Marc" is neither
    // the full name nor three letters, so m stays 0 and the date is refused.
    for (int i = 0; i < 12 && !m; ++i) {
        const QString &n = namaBulan().at(i);
        if (n.compare(b, Qt::CaseInsensitive) == 0 || n.left(3).compare(b, Qt::CaseInsensitive) == 0)
            m = i + 1;
    }
    const QString t = Teks::trim(tahun);
    bool ok = false;
    int y = t.toInt(&ok);
    // toInt would accept a sign, so "+24" is turned away by its first character; the empty test
    // comes earlier because front() needs at least one.
    if (!m || !ok || t.isEmpty() || t.size() > 4 || t.front() == u'+' || t.front() == u'-')
        return QDate();
    // "24" becomes 2024, "29" 2029 and "30" 1930. A longer text with a value under 100, such as
    // "0024", is refused rather than taken as a short year.
    if (t.size() <= 2)
        y += y < 30 ? 2000 : 1900;
    else if (y < 100)
        return QDate();
    return QDate(y, m, hari);
}

std::array<double, 31> nilai(Jenis jenis, const QString &bulan, const QString &tahun, const QSqlDatabase &db)
{
    std::array<double, 31> v{};
    // An unreadable month or year ends here with 31 zeros and no query.
    const QDate awal = tanggal(1, bulan, tahun);
    if (!awal.isValid())
        return v;
    const bool beli = jenis == Jenis::TotalPembelian;
    // The number of sales uses GrandTotal too, but only to complete the query; its figure is the
    // row count in the third column.
    const char *kolom = jenis == Jenis::Laba ? "Laba" : "GrandTotal";
    Saringan::Syarat s;
    // The last day is the day before the next month's first: for 2024-02-01 that is 2024-03-01
    // less one, 2024-02-29.
    s.hari("Tanggal", awal, awal.addMonths(1).addDays(-1));
    // One read of the month, summed per day.
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT substr(Tanggal, 1, 10), total(ANGKA(") + QLatin1String(kolom)
                                 + QStringLiteral(")), count(*) FROM ")
                                 + (beli ? QStringLiteral("PembelianGlobal") : QStringLiteral("PenjualanGlobal"))
                                 + s.where() + QStringLiteral(" GROUP BY 1"),
                             s.nilai(), db);
    while (q.next()) {
        const QDate d = QDate::fromString(q.text(0), QStringLiteral("yyyy-MM-dd"));
        // Only a valid day of the asked month passes, so the index below stays within 0 to 30.
        if (!d.isValid() || d.month() != awal.month() || d.year() != awal.year())
            continue;
        // Amounts are shown in thousands, so a day's sum of 1250500 becomes 1250.5; counts are
        // left as they are.
        v[d.day() - 1] += jenis == Jenis::JumlahTransaksi ? q.value(2).toDouble() : q.value(1).toDouble() / 1000;
    }
    q.selesaiBaca();
    return v;
}

// There are 31 labels for every month, matching the array's size; in April the last bar simply
// stays 0.
QStringList labelHari()
{
    QStringList l;
    for (int d = 1; d <= 31; ++d)
        l << QStringLiteral("Tgl ") + QString::number(d);
    return l;
}

QString judul(const DataJenis &jenis, const QString &bulan, const QString &tahun)
{
    // No blank is added before the ending because each ending brings its own.
    return jenis.kepala + u' ' + bulan + u' ' + tahun + jenis.akhiran;
}

} // namespace GrafikHarian
