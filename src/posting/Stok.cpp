/*
 * Moves an item's stock and logs the movement. gerakkanStok runs the whole path: bacaBarang reads
 * the row, stokSetelah works out the new stock, and tulisStok updates the row by its rowid and has
 * catatGerakan append to KeluarMasuk. A posting with its own rule for the new stock can call
 * bacaBarang and tulisStok itself. The stock read at the start is also the one logged as StokLama,
 * so read and write belong in one transaction.
 */
#include "Stok.h"

#include "PenulisBaris.h"
#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"

namespace posting {

std::optional<BarisBarang> bacaBarang(const QString &kode, const QStringList &kolomLain, const QSqlDatabase &database)
{
    QString kolom = QStringLiteral("rowid, Jumlah");
    for (const QString &k : kolomLain) {
        db::requireIdentifier(k);
        kolom += QStringLiteral(", ") + k;
    }
    db::Query q = db::Query::siap(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM MASTERBARANG WHERE Kode = ? LIMIT 1"),
                                  database);
    // The code is put through Enkripsi before it is compared with Kode, so callers pass the plain
    // one.
    q.bind(EnkripsiNamaBarang::Enkripsi(kode)).run();
    if (!q.next())
        return std::nullopt;
    BarisBarang b;
    b.rowid = q.value(0).toLongLong();
    b.stok = q.number(1);
    // The further columns follow rowid and Jumlah in the SELECT, hence the offset of 2; `lain`
    // keeps the order of `kolomLain`.
    for (qsizetype i = 0; i < kolomLain.size(); ++i)
        b.lain << q.value(int(i) + 2);
    return b;
}

void catatGerakan(const Gerakan &g, const QVariant &stokLama, const QVariant &stokBaru, const QSqlDatabase &database)
{
    QVariant masuk, keluar, status;
    switch (g.arah) {
    case Arah::Masuk:
        masuk = g.jumlah;
        keluar = 0;
        status = QStringLiteral("Masuk");
        break;
    case Arah::Keluar:
        masuk = 0;
        keluar = g.jumlah;
        status = QStringLiteral("Keluar");
        break;
    case Arah::Tetap:
        // Empty texts rather than 0 set a count without a difference apart from a real movement,
        // which has 0 in the opposite column.
        masuk = keluar = status = QStringLiteral("");
        break;
    }
    auto teks = [](const QVariant &v) { return v.isNull() ? QVariant(QStringLiteral("")) : v; };
    tambah(QStringLiteral("KeluarMasuk"), {
                                              {QStringLiteral("Faktur"), g.faktur},
                                              {QStringLiteral("Tanggal"), g.tanggal},
                                              {QStringLiteral("Waktu"), g.waktu},
                                              {QStringLiteral("Kode"), g.kode},
                                              {QStringLiteral("Nama"), g.nama},
                                              {QStringLiteral("Masuk"), masuk},
                                              {QStringLiteral("Keluar"), keluar},
                                              {QStringLiteral("StokLama"), teks(stokLama)},
                                              {QStringLiteral("StokBaru"), teks(stokBaru)},
                                              {QStringLiteral("Operator"), g.namaOperator},
                                              {QStringLiteral("Status"), status},
                                              {QStringLiteral("Keterangan"), g.keterangan},
                                          },
          database);
}

void tulisStok(const BarisBarang &barang, double stokBaru, const Gerakan &g, const db::Row &kolomLain,
               const QSqlDatabase &database)
{
    db::Row set{{QStringLiteral("Jumlah"), stokBaru}};
    // Jumlah is already in the set, so `kolomLain` should name other columns only.
    set += kolomLain;
    ubah(QStringLiteral("MASTERBARANG"), set, QStringLiteral("rowid = ?"), {barang.rowid}, database);
    // `barang.stok` is still the value from before the update above, which changes the table and
    // not this copy.
    catatGerakan(g, barang.stok, stokBaru, database);
}

double stokSetelah(double stok, const Gerakan &g)
{
    // A stock of 10 becomes 7 with Keluar 3 and 13 with Masuk 3; Tetap multiplies the quantity by
    // 0.
    const double arah = g.arah == Arah::Masuk ? 1.0 : g.arah == Arah::Keluar ? -1.0 : 0.0;
    return Angka::tersimpan(stok + arah * g.jumlah);
}

std::optional<Perubahan> gerakkanStok(const Gerakan &g, const QSqlDatabase &database)
{
    // `kodeTersimpan` serves the lookup alone; the movement row is still written with `g.kode`.
    const std::optional<BarisBarang> b = bacaBarang(g.kodeTersimpan.isEmpty() ? g.kode : g.kodeTersimpan, {}, database);
    if (!b)
        return std::nullopt;
    const double baru = stokSetelah(b->stok, g);
    tulisStok(*b, baru, g, {}, database);
    return Perubahan{b->stok, baru};
}

} // namespace posting
