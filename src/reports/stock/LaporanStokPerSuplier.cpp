/*
 * Lists the stock of one supplier's items, or of all items, and turns the list into a total and a
 * printout. Rows are decoded while the query is read, and no ORDER BY is given. The total is
 * summed from the cells of those rows, not by the database, so it describes exactly the list it is
 * handed. The printout likewise depends on rows and supplier details collected beforehand.
 */
#include "LaporanStokPerSuplier.h"

#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanStokPerSuplier {

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},       {QStringLiteral("Kode"), 1500},   {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 1500}, {QStringLiteral("Jumlah"), 1500}, {QStringLiteral("Satuan"), 1500},
    };
    return semua;
}

QList<QStringList> isi(const QString &suplierKode, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    // Without a filter no condition is added and all items are read. The code is bound as a value,
    // so quotes in it cannot alter the statement. SQLite's NOCASE folds just the ASCII letters:
    // "abc" matches "ABC", but an accented letter must match exactly.
    if (!Teks::tanpaFilter(suplierKode))
        s.tambah(QStringLiteral("SuplierKode = ? COLLATE NOCASE"), {Teks::trim(suplierKode)});
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral("SELECT Kode, Nama, Kategori, Jumlah, Satuan FROM MASTERBARANG") + s.where(), s.nilai(), db);
    QList<QStringList> baris;
    while (q.next()) {
        const QVariant jumlah = q.value(3);
        // The cells must follow the Kolom enum, since total and susunCetak pick them by it. A
        // stock without a value becomes an empty cell, which keeps it distinct from a stored 0.
        baris << QStringList{QString::number(baris.size() + 1), EnkripsiNamaBarang::Dekripsi(q.value(0)),
                             EnkripsiNamaBarang::Dekripsi(q.value(1)), q.text(2),
                             jumlah.isNull() ? QString() : jumlah.toString(), q.text(4)};
    }
    q.selesaiBaca();
    return baris;
}

QString total(const QList<QStringList> &baris)
{
    return baris.isEmpty() ? QString() : DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolJumlah));
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 107);
    CetakLaporan::Bingkai b;
    // The font name is not set here, so it comes from the default in Bingkai; changing that
    // default changes this printout.
    b.ukuran = 8;
    b.kertas = 9;
    b.perHalaman = 80;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.kosongAtas = 2, .toko = c.toko, .judul = c.judul.toUpper()});
        const std::pair<const char *, QString> label[] = {{"Kode Suplier", c.suplierKode},
                                                          {"Nama Suplier", c.nama},
                                                          {"Alamat Suplier", c.alamat},
                                                          {"Telp. Suplier", c.telpon}};
        for (const auto &[l, nilai] : label) {
            n.diTab(5, QLatin1String(l));
            n.diTab(24, QStringLiteral(":"));
            n.diTab(26, nilai);
        }
        n.diTab(5, garis);
        // These columns must match the ones used for the rows below: 5, 15, 40, 80, 110 and 125.
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},       {15, "Kode"},  {40, "Nama"},
                                                           {80, "Kategori"}, {110, "Stok"}, {125, "Satuan"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolKode));
        // The cut keeps a long name out of the next column: 36 characters from 40 end at 75,
        // before Kategori at 80. The stock is left whole, as a cut number would read as a
        // different one. value() gives an empty text if a row is too short.
        n.diTab(40, sel.value(KolNama).left(36));
        n.diTab(80, sel.value(KolKategori).left(20));
        n.diTab(110, sel.value(KolJumlah));
        n.diTab(125, sel.value(KolSatuan).left(10));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        // The time is read whenever a foot is built, not once for the whole printout.
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanStokPerSuplier
