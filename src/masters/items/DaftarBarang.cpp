#include "DaftarBarang.h"

#include "common/Catatan.h"

#include "IndeksCariBarang.h"
#include "PilihanBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "core/CariPihak.h"
#include "db/Sql.h"

#include <QDebug>
#include <cmath>

namespace DaftarBarang {

namespace {

// The columns a listed row needs, in the order barisDari() reads them.
const QString KolomBaca = QStringLiteral(
    "Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual, SuplierKode, SuplierNama");

// A number cell: nothing for a missing value, else the number as the codec writes it.
void sel(platform::ListRows &rows, const std::optional<double> &nilai)
{
    thread_local QByteArray teks;
    teks.resize(0); // keeps its room, where clear() gives it back
    if (nilai)
        Angka::tulisUtf8(*nilai, teks);
    rows.addUtf8(teks);
}

std::optional<double> bulat(const std::optional<double> &nilai)
{
    if (nilai)
        return Angka::bulat(*nilai);
    return std::nullopt;
}

std::optional<double> kali(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a && b)
        return *a * *b;
    return std::nullopt;
}

// A listed row written into the kept rows straight from the columns' bytes: the names decoded,
// category and unit trimmed, the numbers read from their bytes and written by the codec (the
// stock and the prices rounded half to even, the stock values unrounded). The decoded name's
// bytes stay in *nama.
void barisDari(const db::Query &q, int nomor, platform::ListRows &rows, QByteArray *nama)
{
    const std::optional<double> jumlah = q.angka(3);
    const std::optional<double> hargaBeli = q.angka(5);
    const std::optional<double> hargaJual = q.angka(6);
    thread_local QByteArray kode;
    kode.resize(0);
    EnkripsiNamaBarang::DekripsiUtf8(q.textUtf8(0), kode);
    nama->resize(0);
    EnkripsiNamaBarang::DekripsiUtf8(q.textUtf8(1), *nama);
    rows.addNumber(nomor);
    rows.addUtf8(kode);
    rows.addUtf8(*nama);
    rows.addUtf8(Teks::trimUtf8(q.textUtf8(2)));
    sel(rows, bulat(jumlah));
    rows.addUtf8(Teks::trimUtf8(q.textUtf8(4)));
    sel(rows, bulat(hargaBeli));
    sel(rows, bulat(hargaJual));
    rows.appendUtf8(q.textUtf8(7));
    rows.appendLatin1(QLatin1StringView("  "));
    rows.addUtf8(q.textUtf8(8));
    sel(rows, kali(jumlah, hargaBeli));
    sel(rows, kali(jumlah, hargaJual));
    rows.endRow();
}

platform::ListRows baca(db::Query &q, const Kemajuan &kemajuan)
{
    // Each row's cells go into the kept rows as soon as they are read.
    platform::ListRows rows;
    q.run();
    QByteArray nama;
    while (q.next()) {
        const int nomor = int(rows.size()) + 1;
        barisDari(q, nomor, rows, &nama);
        if (kemajuan)
            kemajuan(nomor, QString::fromUtf8(nama));
    }
    q.selesaiBaca();
    return rows;
}

// Adds a cell to a running whole-number total and rounds half to even. The total is a double:
// exact for every whole sum below 2^53, and beyond that right to its 15 shown digits for any
// stored amount, where a fixed-width integer would stop or wrap.
double tambahBulat(double total, double nilai)
{
    if (!std::isfinite(nilai) || nilai == 0)
        return total;
    return Angka::bulat(total + nilai);
}

// The distinct values of an item column (null skipped), with the column's own collation
// deciding which values are equal, as SELECT DISTINCT gives them. Read through the column's
// index one value at a time, each step a jump to the next larger value, so the cost grows with
// the number of values and not with the number of items.
QStringList pilihan(const char *kolom)
{
    const QString sql = QStringLiteral("WITH RECURSIVE n(v) AS (SELECT min(%1) FROM MASTERBARANG UNION ALL "
                                       "SELECT (SELECT min(%1) FROM MASTERBARANG WHERE %1 > n.v) FROM n "
                                       "WHERE n.v IS NOT NULL) SELECT v FROM n WHERE v IS NOT NULL")
                            .arg(QLatin1String(kolom));
    return QStringList{QStringLiteral("SEMUA")} + PilihanBarang::nilaiKolom(sql);
}

} // namespace

bool tanpaFilter(const QString &teks)
{
    return Teks::tanpaFilter(teks);
}

int jumlahTampil(const QString &teks)
{
    const double n = Angka::bulat(Angka::baca(teks));
    if (n <= 0)
        return 0;
    return n >= double(INT_MAX) ? INT_MAX : int(n);
}

PernyataanIsi pernyataanIsi(const Filter &filter)
{
    QString sql = QStringLiteral("SELECT ") + KolomBaca + QStringLiteral(" FROM MASTERBARANG WHERE Nama <> ''");
    QVariantList nilai;
    const std::pair<const QString &, const char *> syarat[] = {
        {filter.kategori, "Kategori"},
        {filter.suplierKode, "SuplierKode"},
        {filter.satuan, "Satuan"},
        {filter.barangJasa, "BarangJasa"},
    };
    for (const auto &[teks, kolom] : syarat) {
        if (tanpaFilter(teks))
            continue;
        sql += QStringLiteral(" AND ") + QLatin1String(kolom) + QStringLiteral(" = ?");
        nilai << teks;
    }
    // Only the first rows are listed, so only they are read (in the order of the Urut index).
    sql += QStringLiteral(" ORDER BY Urut, rowid LIMIT ?");
    return {sql, nilai};
}

QList<QStringList> isi(const Filter &filter, int jumlah, const Kemajuan &kemajuan)
{
    return isiDaftar(filter, jumlah, kemajuan).toList();
}

platform::ListRows isiDaftar(const Filter &filter, int jumlah, const Kemajuan &kemajuan)
{
    if (jumlah <= 0)
        return {};
    const PernyataanIsi p = pernyataanIsi(filter);
    // Kept prepared: its rows are read from SQLite's own interface, their bytes as stored.
    db::Query q = db::Query::siap(p.sql);
    q.bindAll(p.nilai).bind(qint64(jumlah));
    return baca(q, kemajuan);
}

SyaratCari syaratCari(const QString &tersimpan)
{
    SyaratCari s;
    // An empty text stands in every text: every item.
    if (tersimpan.isEmpty())
        return s;
    if (const std::optional<QList<qint64>> hits = IndeksCariBarang::cocok(tersimpan)) {
        if (hits->isEmpty()) {
            s.tidakAda = true;
            return s;
        }
        QStringList ids;
        ids.reserve(hits->size());
        for (qint64 id : *hits)
            ids << QString::number(id);
        s.sql = QStringLiteral(" WHERE rowid IN (SELECT value FROM json_each(?))");
        s.nilai = QString(u'[' + ids.join(u',') + u']');
        return s;
    }
    // Without the index the table itself is scanned. instr() compares byte for byte with the
    // bound text: exact where LIKE would ignore the case of ASCII letters and read "%" and "_"
    // as wildcards.
    s.sql = QStringLiteral(" WHERE instr(ifnull(Kode, '') || ifnull(Nama, '') || ifnull(Kode2, '') || "
                           "ifnull(Nama2, ''), ?) > 0");
    s.nilai = tersimpan;
    return s;
}

QList<QStringList> cari(const QString &diketik)
{
    return cariDaftar(diketik).toList();
}

platform::ListRows cariDaftar(const QString &diketik)
{
    const SyaratCari syarat = syaratCari(EnkripsiNamaBarang::Enkripsi(diketik.toLower()));
    if (syarat.tidakAda)
        return {};
    db::Query q = db::Query::siap(QStringLiteral("SELECT ") + KolomBaca + QStringLiteral(" FROM MASTERBARANG")
                                  + syarat.sql + QStringLiteral(" ORDER BY Urut, rowid"));
    if (!syarat.sql.isEmpty())
        q.bind(syarat.nilai);
    return baca(q, {});
}

Total hitungTotal(const platform::ListRows &baris, int jumlahBaris)
{
    Total t;
    const int n = qMin(jumlahBaris, int(baris.size()));
    t.record = n;
    for (int i = 0; i < n; ++i) {
        // A missing cell reads 0, as an empty one does.
        auto cell = [&](int k) {
            const QByteArrayView b = baris.utf8(i, k);
            return Angka::baca(b.data(), b.size());
        };
        t.jumlah = tambahBulat(t.jumlah, cell(KolJumlah));
        t.hargaBeli = tambahBulat(t.hargaBeli, cell(KolTotalHB));
        t.hargaJual = tambahBulat(t.hargaJual, cell(KolTotalHJ));
    }
    return t;
}

Total hitungTotal(const QList<QStringList> &baris, int jumlahBaris)
{
    Total t;
    const int n = qMin(jumlahBaris, int(baris.size()));
    t.record = n;
    for (int i = 0; i < n; ++i) {
        const QStringList &cells = baris.at(i);
        auto cell = [&](int k) { return k < cells.size() ? Angka::baca(cells.at(k)) : 0.0; };
        t.jumlah = tambahBulat(t.jumlah, cell(KolJumlah));
        t.hargaBeli = tambahBulat(t.hargaBeli, cell(KolTotalHB));
        t.hargaJual = tambahBulat(t.hargaJual, cell(KolTotalHJ));
    }
    return t;
}

QString tampilTotal(double nilai)
{
    return Format::ribuan(nilai);
}

QStringList pilihanKategori()
{
    return pilihan("Kategori");
}

QStringList pilihanSatuan()
{
    return pilihan("Satuan");
}

QStringList pilihanSuplier()
{
    QStringList kode;
    try {
        kode = CariPihak::kode(CariPihak::Tabel::Suplier);
    } catch (const db::DbError &e) {
        // As the category and unit lists: a list that cannot be read offers only "SEMUA".
        Catatan::gagal("item list supplier choices", e);
    }
    return QStringList{QStringLiteral("SEMUA")} + kode;
}

} // namespace DaftarBarang
