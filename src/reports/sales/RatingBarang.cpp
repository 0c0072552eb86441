#include "RatingBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/EksporTabel.h"
#include "core/Saringan.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "posting/PenulisBaris.h"
#include "reports/BingkaiLaporan.h"

#include <QHash>

namespace RatingBarang {

namespace {

const QString Tabel = QStringLiteral("RatingBarang_Temp");

// The key a code is matched by: the database compares codes without regard to the letter case
// of A to Z (its NOCASE rule), and so does this key.
QString kunci(const QString &kode)
{
    QString k = kode;
    for (QChar &c : k)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return k;
}

struct Angka2
{
    qint64 transaksi = 0;
    double jumlah = 0;
};

} // namespace

void proses(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    Hak::wajib(Hak::Laporan26);
    bangun({}, mulai, sampai, db);
}

void bangun(const Bangun &b, const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    db::requireIdentifier(b.sumber);
    db::requireIdentifier(b.tujuan);
    db::Transaksi trx(db::Transaksi::Immediate, db);
    db::execute(QStringLiteral("DELETE FROM ") + b.tujuan, {}, db);

    // One grouped read of the rating rows of the period.
    QHash<QString, Angka2> jumlah;
    {
        Saringan::Syarat s;
        s.hari("Tanggal", mulai, sampai);
        db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT Kode, count(*), sum(ANGKA(Rating2)) FROM ") + b.sumber
                                               + s.where() + QStringLiteral(" GROUP BY Kode"),
                                           s.nilai(), db);
        while (q.next()) {
            Angka2 &a = jumlah[kunci(q.text(0))];
            a.transaksi += q.value(1).toLongLong();
            a.jumlah += q.value(2).toDouble();
        }
        q.selesaiBaca();
    }

    QStringList kolomTulis{QStringLiteral("Kode"),        QStringLiteral("Nama"),    QStringLiteral("Kategori"),
                           QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Rating1"),
                           QStringLiteral("Rating2")};
    if (b.stokAkhir)
        kolomTulis << QStringLiteral("StokAkhir");
    posting::PenulisBaris tulis(b.tujuan, kolomTulis, db);
    db::Query barang = db::Query::siap(
        QStringLiteral("SELECT Kode, Nama, Kategori, SuplierKode, SuplierNama, Jumlah FROM MASTERBARANG ORDER BY rowid"), db);
    barang.run();
    while (barang.next()) {
        const QString kode = EnkripsiNamaBarang::Dekripsi(barang.value(0));
        const Angka2 a = jumlah.value(kunci(kode));
        QVariantList baris{kode,           EnkripsiNamaBarang::Dekripsi(barang.value(1)),
                           barang.text(2), barang.text(3),
                           barang.text(4), Angka::tulis(a.transaksi),
                           Angka::tulis(a.jumlah)};
        if (b.stokAkhir)
            baris << Angka::polos(barang.value(5));
        tulis.tulis(baris);
    }
    barang.selesaiBaca();
    trx.commit();
}

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},
        {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 2500},
        {QStringLiteral("Kategori"), 2200},
        {QStringLiteral("Jumlah Transaksi"), 2200},
        {QStringLiteral("Jumlah Item Terjual"), 2200},
    };
    return semua;
}

QList<QStringList> daftar(const QString &kategori, const QSqlDatabase &db)
{
    return daftarBaris(kategori, db).toList();
}

platform::ListRows daftarBaris(const QString &kategori, const QSqlDatabase &db)
{
    QString sql = QStringLiteral("SELECT Kode, Nama, Kategori, Rating1, Rating2 FROM RatingBarang_Temp");
    QVariantList nilai;
    if (Teks::tanpaFilter(kategori)) {
        sql += QStringLiteral(" ORDER BY ANGKA(Rating2) DESC, rowid");
    } else {
        sql += QStringLiteral(" WHERE Kategori = ? ORDER BY rowid");
        nilai << Teks::trim(kategori);
    }
    db::Query q = BingkaiLaporan::baca(sql, nilai, db);
    platform::ListRows baris;
    QByteArray sementara;
    while (q.next()) {
        baris.addNumber(baris.size() + 1);
        for (int k = 0; k < 3; ++k)
            baris.addUtf8(q.textUtf8(k));
        // The counts in their plain form; no value: the empty cell.
        for (int k = 3; k < 5; ++k) {
            sementara.resize(0);
            if (const std::optional<double> v = q.angka(k))
                Angka::tulisUtf8(*v, sementara);
            baris.addUtf8(sementara);
        }
        baris.endRow();
    }
    q.selesaiBaca();
    return baris;
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 130);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 8;
    b.perHalaman = 60;
    b.ambang = 10;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::A, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},      {15, "Kode"},     {40, "Nama"},
                                                           {80, "Kategori"}, {100, "Jml Trs"}, {120, "Jumlah Item Terjual"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolKode));
        n.diTab(40, sel.value(KolNama));
        n.diTab(80, sel.value(KolKategori));
        n.diTab(100, sel.value(KolTransaksi));
        n.diTab(120, sel.value(KolTerjual));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        CetakLaporan::barisKosong(n);
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

platform::SpreadsheetResult ekspor()
{
    return EksporTabel::ekspor(Tabel, Hak::Laporan26);
}

} // namespace RatingBarang
