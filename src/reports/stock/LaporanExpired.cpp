/*
 * Lists the items whose expiry date falls in a period, totals their stock and lays out the
 * printout. The rows are read raw first, with each expiry already turned into display text, and
 * then decoded and numbered in a second pass that can report progress against a known count.
 * Totals and print layout take the finished rows and find their cells through the Kolom enum. The
 * total reaches the printout as ready text inside Cetak, so the caller has to compute it from the
 * same rows it passes.
 */
#include "LaporanExpired.h"

#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

#include <QHash>
#include <vector>

namespace LaporanExpired {

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 800},           {QStringLiteral("Kode"), 1500},        {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 1500},    {QStringLiteral("SuplierKode"), 1500}, {QStringLiteral("SuplierNama"), 2500},
        {QStringLiteral("Expired"), 1500},     {QStringLiteral("Jumlah"), 1500},      {QStringLiteral("Satuan"), 1500},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    return isiDaftar(f, kemajuan, db).toList();
}

platform::ListRows isiDaftar(const Filter &f, const BingkaiLaporan::Kemajuan &kemajuan, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    // The bounds are compared as text. For a period starting 1 March 2024 the lower bound is
    // "2024-03-01"; a stored "2024-03-01 00:00:00" begins with the same characters but is longer,
    // so it sorts after the bound and is included.
    if (f.mulai.isValid() && f.sampai.isValid())
        // A bare stored day or one at midnight sorts at or after the bare first day; the last
        // day counts up to its midnight.
        s.tambah(QStringLiteral("Expired >= ? AND Expired <= ?"),
                 {f.mulai.toString(QStringLiteral("yyyy-MM-dd")), Tanggal::simpan(f.sampai)});
    else
        s.tambah(QStringLiteral("0"));
    s.sama("Kategori", f.kategori, Saringan::Bentuk::Dipangkas);
    s.sama("SuplierKode", f.suplier, Saringan::Bentuk::Dipangkas);
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Expired, Jumlah, "
                                            "Satuan FROM MASTERBARANG")
                                 + s.where(),
                             s.nilai(), db);
    // Each record's columns as their bytes, its expiry as it is shown. Many items share an
    // expiry date: each stored date is read and written once.
    platform::ListRows mentah;
    // Maps the stored bytes of a date to its display text. It lives for one call only; if 500
    // items carry the same date, that date is parsed and formatted once and the other 499 take the
    // finished text.
    QHash<QByteArray, QByteArray> tanggalTampil;
    while (q.next()) {
        for (const int k : {0, 1, 2, 3, 4})
            mentah.addUtf8(q.textUtf8(k));
        const QByteArrayView tersimpan = q.textUtf8(5);
        // An item without a stored expiry still gets its cell, left empty; skipping it would shift
        // stock and unit one column to the left.
        if (tersimpan.isEmpty()) {
            mentah.addUtf8({});
        } else {
            // Looked up without a copy; a new date keeps one, taken before the value is read (the
            // value's text takes the place of the bytes read).
            auto it = tanggalTampil.constFind(QByteArray::fromRawData(tersimpan.data(), tersimpan.size()));
            if (it == tanggalTampil.constEnd()) {
                QByteArray kunci = tersimpan.toByteArray();
                const QDate d = Tanggal::bacaTanggal(q.value(5));
                // A date that cannot be read is stored in the map too, as empty text, so it shows
                // as an empty cell and is not parsed again.
                it = tanggalTampil.insert(std::move(kunci),
                                          d.isValid() ? Format::tanggal(d, QStringLiteral("dd-MMM-yyyy")).toUtf8() : QByteArray());
            }
            mentah.addUtf8(*it);
        }
        mentah.addUtf8(q.textUtf8(6));
        mentah.addUtf8(q.textUtf8(7));
        mentah.endRow();
    }
    q.selesaiBaca();

    platform::ListRows baris;
    baris.reserve(mentah.size());
    const int n = int(mentah.size());
    QByteArray nama;
    QByteArray kode;
    for (int i = 0; i < n; ++i) {
        nama.resize(0); // keeps its room, where clear() gives it back
        EnkripsiNamaBarang::DekripsiUtf8(mentah.utf8(i, 1), nama);
        if (kemajuan)
            kemajuan(i + 1, n, [&nama] { return QString::fromUtf8(nama); });
        kode.resize(0);
        EnkripsiNamaBarang::DekripsiUtf8(mentah.utf8(i, 0), kode);
        baris.addNumber(i + 1);
        baris.addUtf8(kode);
        baris.addUtf8(nama);
        // The remaining raw columns are copied unchanged. The list has the row number in front, so
        // raw column 2 (category) becomes list column 3 and raw column 7 (unit) becomes list
        // column 8.
        for (int k = 2; k < 8; ++k)
            baris.addUtf8(mentah.utf8(i, k));
        baris.endRow();
    }
    return baris;
}

QStringList kategori(const QSqlDatabase &db)
{
    // Reads the category table itself, not the items, so categories that no item uses are offered
    // too, and a name stored twice appears twice.
    db::Query q(db, QStringLiteral("SELECT Kategori FROM Kategori"));
    q.run();
    QStringList k;
    while (q.next())
        if (!q.value(0).isNull())
            k << q.text(0);
    q.selesaiBaca();
    return k;
}

QString total(const QList<QStringList> &baris)
{
    return Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolJumlah));
}

// Same sum as total(), over the compact rows; the two must keep giving the same text.
QString totalDaftar(const platform::ListRows &baris)
{
    return Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolJumlah));
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'-', 175);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 7;
    b.perHalaman = 60;
    b.ambang = 50;
    b.hitungBarisTercetak = false;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::C, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        CetakLaporan::kepalaKolom(n, 5, garis, {{5, "No."}, {15, "Kode"}, {35, "Nama"}, {65, "Kategori"},
                                                {80, "SuplierKode"}, {95, "SuplierNama"}, {110, "Expired"},
                                                {130, "Jumlah"}, {140, "Satuan"}});
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &s) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // The cells start at the same tab positions as the headings set in the head above, so a
        // column has to be moved in both places.
        CetakLaporan::selBaris(n, s, {{15, KolKode}, {35, KolNama, 25}, {65, KolKategori, 8},
                                      {80, KolSuplierKode, 10}, {95, KolSuplierNama, 10},
                                      {110, KolExpired}, {130, KolJumlah}, {140, KolSatuan}});
        n.barisBaru();
    };
    // Prints the period from the texts in c, not from the filter dates, and ends with the stamp
    // that carries the operator's name.
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(100, QStringLiteral("Total Jumlah"));
        n.diTab(120, c.total);
        CetakLaporan::stempel(n, 5, garis, c.namaOperator);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanExpired
