/*
 * Finds items whose stock is under their minimum and prepares them for the list and the printer.
 * The work is done in two passes: the first copies raw bytes out of the query and decides which
 * records are listed, the second reports progress and decodes codes and names once the record
 * count is known. The string-list form is a conversion of that same result, and the printout takes
 * finished rows without reading again.
 */
#include "LaporanStokLimit.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

#include <vector>

namespace LaporanStokLimit {

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},          {QStringLiteral("Kode"), 1500},        {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 1500},   {QStringLiteral("SuplierKode"), 1500}, {QStringLiteral("SuplierNama"), 1500},
        {QStringLiteral("StokMin"), 1500},    {QStringLiteral("Jumlah"), 1500},
    };
    return semua;
}

// The minimum is tested first, so a record lacking both values is left out. The comparison is
// strict: minimum 5 with stock 5 gives false, with stock 4 true. isiDaftar applies this rule
// itself without calling here, so a change must be made in both places.
bool diBawahMinimum(const QVariant &stokMin, const QVariant &jumlah)
{
    if (stokMin.isNull() || Teks::trim(stokMin.toString()).isEmpty())
        return false;
    if (jumlah.isNull())
        return true;
    return Angka::baca(stokMin) > Angka::baca(jumlah);
}

QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    return isiDaftar(f, kemajuan, db).toList();
}

platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.sama("Kategori", f.kategori, Saringan::Bentuk::Dipangkas);
    s.sama("SuplierKode", f.suplier, Saringan::Bentuk::Dipangkas);
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, StokMin, Jumlah "
                                            "FROM MASTERBARANG")
                                 + s.where(),
                             s.nilai(), db);
    // Every record's stored name (the progress tells each), and a listed record's other columns,
    // as their bytes; diBawahMinimum decided from the columns themselves.
    platform::ListRows mentah;
    while (q.next()) {
        bool didaftar = false;
        if (!Teks::trimUtf8(q.textUtf8(5)).isEmpty()) {
            const std::optional<double> jumlah = q.angka(6);
            // A StokMin that has text but yields no number counts as 0, so such an item is listed
            // just when its stock is negative or has no value.
            didaftar = !jumlah || q.angka(5).value_or(0.0) > *jumlah;
        }
        // The name goes first, as cell 0, for listed and unlisted records alike. A listed record
        // then adds Kode as cell 1 and Kategori to Jumlah as cells 2 to 6; an unlisted one keeps a
        // single cell, which the second pass uses as its mark.
        mentah.addUtf8(q.textUtf8(1));
        if (didaftar)
            for (const int k : {0, 2, 3, 4, 5, 6})
                mentah.addUtf8(q.textUtf8(k));
        mentah.endRow();
    }
    q.selesaiBaca();

    platform::ListRows baris;
    const int n = int(mentah.size());
    QByteArray teks;
    for (int i = 0; i < n; ++i) {
        // Runs before the skip below, so unlisted records advance the progress too. The name is
        // passed as a function, so it is decoded only if the receiver asks for it.
        if (kemajuan)
            kemajuan(i + 1, n, [&mentah, i] { return EnkripsiNamaBarang::Dekripsi(QString::fromUtf8(mentah.utf8(i, 0))); });
        if (mentah.cellCount(i) == 1)
            continue;
        // The position among all records read, so numbers can have gaps: if records 2 and 5 are
        // listed, the cells show 2 and 5.
        baris.addNumber(i + 1);
        // Swaps the two back into Kolom order, code before name; the remaining cells are already
        // in that order.
        for (const int k : {1, 0}) {
            teks.resize(0); // keeps its room, where clear() gives it back
            EnkripsiNamaBarang::DekripsiUtf8(mentah.utf8(i, k), teks);
            baris.addUtf8(teks);
        }
        for (int k = 2; k < 7; ++k)
            baris.addUtf8(mentah.utf8(i, k));
        baris.endRow();
    }
    return baris;
}

QString judul()
{
    return QStringLiteral("LAPORAN BARANG DI BAWAH STOK MINIMUM");
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 139);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 6;
    b.kertas = 9;
    b.perHalaman = 80;
    b.ambang = 50;
    b.hitungBarisTercetak = false;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::A, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        CetakLaporan::kepalaKolom(n, 5, garis, {{5, "No."}, {15, "Kode"}, {40, "Nama"}, {80, "Kategori"},
                                                {100, "Kode Suplier"}, {120, "Nama Suplier"}, {160, "Jumlah"}});
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &s) {
        // Uses the place in the printed list, not the KolNo cell, so the records numbered 2 and 5
        // on screen print as 1 and 2.
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // StokMin is part of the row but has no print column.
        CetakLaporan::selBaris(n, s, {{15, KolKode}, {40, KolNama, 35}, {80, KolKategori, 15},
                                      {100, KolSuplierKode, 15}, {120, KolSuplierNama, 15},
                                      {160, KolJumlah}});
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) { CetakLaporan::stempel(n, 5, garis, c.namaOperator); };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanStokLimit
