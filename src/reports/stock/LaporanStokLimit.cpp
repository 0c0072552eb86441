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
    Saringan::Syarat s;
    s.sama("Kategori", f.kategori, Saringan::Bentuk::Dipangkas);
    s.sama("SuplierKode", f.suplier, Saringan::Bentuk::Dipangkas);
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, StokMin, Jumlah "
                                            "FROM MASTERBARANG")
                                 + s.where(),
                             s.nilai(), db);
    struct Mentah
    {
        QVariant kode, nama, kategori, suplierKode, suplierNama, stokMin, jumlah;
    };
    std::vector<Mentah> mentah;
    while (q.next())
        mentah.push_back({q.value(0), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5), q.value(6)});
    q.selesai();
    QList<QStringList> baris;
    const int n = int(mentah.size());
    for (int i = 0; i < n; ++i) {
        const Mentah &m = mentah[size_t(i)];
        if (kemajuan)
            kemajuan(i + 1, n, [&m] { return EnkripsiNamaBarang::Dekripsi(m.nama); });
        if (!diBawahMinimum(m.stokMin, m.jumlah))
            continue;
        baris << QStringList{QString::number(i + 1),           EnkripsiNamaBarang::Dekripsi(m.kode),
                             EnkripsiNamaBarang::Dekripsi(m.nama), m.kategori.toString(),
                             m.suplierKode.toString(),          m.suplierNama.toString(),
                             m.stokMin.toString(),              m.jumlah.toString()};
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
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        CetakLaporan::selBaris(n, s, {{15, KolKode}, {40, KolNama, 35}, {80, KolKategori, 15},
                                      {100, KolSuplierKode, 15}, {120, KolSuplierNama, 15},
                                      {160, KolJumlah}});
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) { CetakLaporan::stempel(n, 5, garis, c.namaOperator); };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanStokLimit
