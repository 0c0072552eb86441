/*
 * Turns stored documents into list cells and a printable listing. While a fill's query stands at a
 * row, the adding functions append that row's cells in order, writing dates from the stored bytes
 * through one buffer per thread and falling back to a parsed value where those bytes do not serve.
 * Separately, barisDetail() reads one document's lines and susunDetail() prints them; both depend
 * on the order of KolomDetail.
 */
#include "DaftarDokumen.h"

#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Angka.h"
#include "db/Sql.h"
#include "platform/Printer.h"

#include <QColor>
#include <algorithm>

namespace DaftarDokumen {

QVariantList batasHari(const QDate &mulai, const QDate &sampai)
{
    const auto hari = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); };
    // The upper bound is the day after, compared with "<": for 2023-08-24 alone the bounds are
    // "2023-08-24" and "2023-08-25", so "2023-08-24 23:59:59" still counts.
    return {hari(mulai), sampai.isValid() ? hari(sampai.addDays(1)) : QString()};
}

QString tanggalPendek(const QVariant &nilai)
{
    return Format::tanggalPendek(Tanggal::bacaTanggal(nilai));
}

namespace {

// The bytes of a cell being written, kept between cells.
QByteArray &sel()
{
    // Each call empties the same buffer, so one cell's bytes must be handed over before the next
    // call.
    static thread_local QByteArray b;
    b.resize(0); // keeps its room, where clear() gives it back
    return b;
}

} // namespace

void tambahTanggalPendek(platform::ListRows &baris, const db::Query &q, int kolom)
{
    QDate tanggal;
    QTime jam;
    // The time of day is read because the parser splits off both parts, but this cell shows the
    // date alone.
    if (!Tanggal::bagianSimpan(q.textUtf8(kolom), &tanggal, &jam)) {
        baris.addCell(tanggalPendek(q.value(kolom)));
        return;
    }
    QByteArray &teks = sel();
    Format::tanggalPendekUtf8(tanggal, teks);
    baris.addUtf8(teks);
}

void tambahKepala(platform::ListRows &baris, const db::Query &q)
{
    // Taken before this row gets any cell; the first row gets 1.
    baris.addNumber(baris.size() + 1);
    baris.addUtf8(q.textUtf8(0));
    tambahTanggalPendek(baris, q, 1);
    baris.addUtf8(q.textUtf8(2));
    baris.addUtf8(q.textUtf8(3));
    tambahTanggalPendek(baris, q, 4);
}

void PenulisWaktu::tambah(platform::ListRows &baris, const db::Query &q, int kolom)
{
    QDate tanggal;
    QTime jam;
    bool sah = Tanggal::bagianSimpan(q.textUtf8(kolom), &tanggal, &jam);
    if (sah) {
        // A day whose midnights lie a whole day apart has no clock change, so every time of day
        // in it is one the clock shows.
        auto hari = m_hariRata.constFind(tanggal.toJulianDay());
        if (hari == m_hariRata.constEnd()) {
            const QDateTime awal(tanggal, QTime(0, 0)), akhir(tanggal.addDays(1), QTime(0, 0));
            // A day on which the clock goes forward an hour has 82,800 seconds instead of 86,400
            // and is kept as false, so its moments take the slower path below.
            hari = m_hariRata.insert(tanggal.toJulianDay(), awal.isValid() && akhir.isValid()
                                                                && awal.secsTo(akhir) == 24 * 60 * 60);
        }
        sah = *hari;
    }
    // Reached both for bytes not in the stored form and for days with a clock change.
    if (!sah) {
        baris.addCell(Format::tanggalPendek(Tanggal::baca(q.value(kolom))));
        return;
    }
    QByteArray &b = sel();
    Format::tanggalPendekUtf8(tanggal, jam, b);
    baris.addUtf8(b);
}

Hasil sebagaiTeks(HasilDaftar h)
{
    return {h.baris.toList(), h.total};
}

QString teksTotal(double total)
{
    return Format::ribuan(total);
}

QList<QStringList> barisDetail(const QString &tabel, const QString &kolomHarga, const QString &faktur,
                               const QSqlDatabase &database)
{
    // Table and column names cannot be bound as values, so both are checked before they are joined
    // into the SQL.
    db::requireIdentifier(tabel);
    db::requireIdentifier(kolomHarga);
    db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Kode, Nama, Jumlah, Satuan, ") + kolomHarga
                                      + QStringLiteral(", Diskon, Total FROM ") + tabel
                                      + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid"),
                                  database);
    q.bind(faktur).run();
    QList<QStringList> baris;
    while (q.next()) {
        QStringList sel;
        sel.reserve(JumlahKolomDetail);
        sel << QString::number(baris.size() + 1);
        // Query column i becomes cell i + 1, after the running number: i runs from 0 to 7 and
        // fills DetFaktur to DetTotal. The SELECT must therefore keep the order of KolomDetail.
        for (int i = 0; i < JumlahKolomDetail - 1; ++i)
            sel << q.text(i);
        baris << std::move(sel);
    }
    q.selesaiBaca();
    return baris;
}

NaskahCetak susunDetail(const QString &judul, const QStringList &judulKolom, const QStringList &kepala,
                        const QList<QStringList> &baris)
{
    constexpr int PerHalaman = 1000;
    static const int Kolom[JumlahKolomDetail] = {1, 10, 38, 60, 110, 125, 140, 155, 170};
    const QString garis(150, u'_');
    NaskahCetak n;
    n.ukuranHuruf(7);
    n.namaHuruf(QStringLiteral("Arial"));
    n.miring(false);
    n.warna(Qt::black);
    n.posisi(0, 0);
    n.tebal(true);
    n.diTab(1, judul);
    n.tebal(false);
    for (const QString &k : kepala)
        n.diTab(1, k);
    const auto kepalaKolom = [&] {
        n.diTab(1, garis);
        // value() gives an empty head where the list of titles is shorter than nine, where at()
        // would go out of range.
        for (int i = 0; i < JumlahKolomDetail; ++i)
            n.diTab(Kolom[i], judulKolom.value(i));
        n.diTab(1, garis);
    };
    n.barisBerhalaman(int(baris.size()), PerHalaman, kepalaKolom, [&](int i) {
        // The number is made again from the row's index, not taken from cell DetNo, which is why
        // the loop below starts at DetFaktur.
        n.diTab(1, platform::Printer::asNumber(Angka::tulis(i + 1)));
        for (int k = DetFaktur; k < JumlahKolomDetail; ++k)
            n.diTab(Kolom[k], baris.at(i).value(k));
    });
    n.diTab(1, garis);
    n.diTab(1, QStringLiteral(" "));
    n.barisBaru();
    return n;
}

} // namespace DaftarDokumen
