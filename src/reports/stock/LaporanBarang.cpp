#include "LaporanBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

#include <optional>
#include <vector>

namespace LaporanBarang {

namespace {

std::optional<double> angka(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return Angka::baca(v);
}

QString sel(const std::optional<double> &v)
{
    return v ? Angka::tulisSel(*v) : QString();
}

QString kali(const std::optional<double> &a, const std::optional<double> &b)
{
    return a && b ? Angka::tulisSel(*a * *b) : QString();
}

QString teksTrim(const QVariant &v)
{
    return v.isNull() ? QString() : Teks::trim(v.toString());
}

} // namespace

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},          {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 2500},       {QStringLiteral("Kategori"), 1500},
        {QStringLiteral("Jumlah"), 1100},     {QStringLiteral("Satuan"), 1100},
        {QStringLiteral("HargaBeli"), 1100},  {QStringLiteral("HargaJual"), 1100},
        {QStringLiteral("Total Nilai Beli"), 1500}, {QStringLiteral("Total Nilai Jual"), 1500},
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
    s.sama("Kategori", f.kategori, Saringan::Bentuk::Dipangkas);
    s.sama("SuplierKode", f.suplier, Saringan::Bentuk::Dipangkas);
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral("SELECT Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual FROM MASTERBARANG")
            + s.where(),
        s.nilai(), db);
    // The whole result first, so the progress knows the count.
    struct Mentah
    {
        QVariant kode, nama, kategori, jumlah, satuan, beli, jual;
    };
    std::vector<Mentah> mentah;
    while (q.next())
        mentah.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
    q.selesai();

    platform::ListRows baris;
    baris.reserve(qsizetype(mentah.size()));
    const int n = int(mentah.size());
    for (int i = 0; i < n; ++i) {
        const Mentah &m = mentah[size_t(i)];
        const QString nama = EnkripsiNamaBarang::Dekripsi(m.nama);
        if (kemajuan)
            kemajuan(i + 1, n, [&nama] { return nama; });
        const std::optional<double> jumlah = angka(m.jumlah), beli = angka(m.beli), jual = angka(m.jual);
        baris.addNumber(i + 1);
        baris.addCell(EnkripsiNamaBarang::Dekripsi(m.kode));
        baris.addCell(nama);
        baris.addCell(teksTrim(m.kategori));
        baris.addCell(sel(jumlah));
        baris.addCell(teksTrim(m.satuan));
        baris.addCell(sel(beli));
        baris.addCell(sel(jual));
        baris.addCell(kali(jumlah, beli));
        baris.addCell(kali(jumlah, jual));
        baris.endRow();
    }
    return baris;
}

QStringList kategori(const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT DISTINCT Kategori FROM MASTERBARANG"));
    q.run();
    QStringList k;
    while (q.next())
        if (!q.value(0).isNull())
            k << q.text(0);
    return k;
}

QStringList suplier(const QSqlDatabase &db)
{
    QStringList k = BingkaiLaporan::pilihan("MASTERSUPLIER", "Kode", db);
    k.removeFirst(); // "SEMUA"
    return k;
}

Total totalDaftar(const platform::ListRows &baris)
{
    if (baris.isEmpty())
        return {};
    return {QStringLiteral("Total Nilai Beli : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiBeli)),
            QStringLiteral("Total Nilai Jual : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiJual))};
}

Total total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return {};
    return {QStringLiteral("Total Nilai Beli : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiBeli)),
            QStringLiteral("Total Nilai Jual : ") + Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolNilaiJual))};
}

QString judul()
{
    return QStringLiteral("LAPORAN DATA BARANG");
}

CetakLaporan::Cetakan susunCetak(const Cetak &c, Jenis jenis)
{
    const bool opname = jenis == Jenis::Opname || jenis == Jenis::Opname2;
    const int k0 = opname ? 1 : 5; // the start column
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Arial");
    b.hitungBarisTercetak = false;
    QString garis;
    QString judulCetak;
    CetakLaporan::Bentuk bentuk = CetakLaporan::Bentuk::B;
    QList<std::pair<int, const char *>> judulKolom;
    switch (jenis) {
    case Jenis::Daftar:
        b.ukuran = 5;
        b.perHalaman = 80;
        b.ambang = 50;
        garis = CetakLaporan::garis(u'-', 330);
        judulCetak = c.judul.toUpper();
        judulKolom = {{5, "No."},     {15, "Kode"},     {35, "Nama"},       {75, "Kategori"},
                      {95, "Jumlah"}, {104, "Satuan"}, {115, "HargaBeli"}, {130, "Harga JUAL"}};
        break;
    case Jenis::Opname:
    case Jenis::Opname2:
        b.ukuran = 10;
        b.perHalaman = jenis == Jenis::Opname ? 50 : 25;
        b.ambang = jenis == Jenis::Opname ? 30 : 20;
        garis = CetakLaporan::garis(u'_', 110);
        judulCetak = QStringLiteral("STOK OPNAME");
        bentuk = CetakLaporan::Bentuk::D;
        judulKolom = {{1, "No."},         {10, "Kode"},    {30, "Nama"},   {65, "Stok Komputer"},
                      {85, "Stok Nyata"}, {100, "Selisih"}, {115, "Satuan"}};
        break;
    case Jenis::Katalog:
        b.ukuran = 6;
        b.perHalaman = 80;
        b.ambang = 50;
        garis = CetakLaporan::garis(u'-', 290);
        judulCetak = QStringLiteral("KATALOG HARGA");
        judulKolom = {{5, "No."}, {15, "Kode"}, {35, "Nama"}, {75, "Kategori"}, {100, "Hrga Jual"}};
        break;
    }
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = bentuk, .kolom = k0, .toko = c.toko, .judul = judulCetak});
        CetakLaporan::kepalaKolom(n, k0, garis, judulKolom);
    };
    const QString garisBaris = CetakLaporan::garis(u'-', 200);
    b.baris = [&](NaskahCetak &n, int nomor, const QStringList &s) {
        n.diTab(k0, platform::Printer::asNumber(QString::number(nomor)));
        switch (jenis) {
        case Jenis::Daftar:
            CetakLaporan::selBaris(n, s, {{15, KolKode}, {35, KolNama}, {75, KolKategori}, {95, KolJumlah},
                                          {103, KolSatuan}, {115, KolHargaBeli}, {130, KolHargaJual}});
            n.cetak(QStringLiteral(" "));
            n.barisBaru();
            break;
        case Jenis::Opname:
        case Jenis::Opname2:
            CetakLaporan::selBaris(n, s, {{10, KolKode}, {30, KolNama}, {70, KolJumlah}});
            n.diTab(85, QStringLiteral("(             )"));
            n.diTab(100, QStringLiteral("(        )"));
            n.diTab(115, s.value(KolSatuan));
            n.barisBaru();
            if (jenis == Jenis::Opname2) {
                n.diTab(1, garisBaris);
                n.barisBaru();
            }
            break;
        case Jenis::Katalog:
            CetakLaporan::selBaris(n, s, {{15, KolKode}, {35, KolNama}, {75, KolKategori}, {100, KolHargaJual}});
            n.barisBaru();
            break;
        }
    };
    b.kaki = [&](NaskahCetak &n, int) { CetakLaporan::stempel(n, k0, garis, c.namaOperator); };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanBarang
