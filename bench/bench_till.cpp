// The till on a database of 100,000 items and 1,000,000 stock movements: Enter on a scanned code
// until the line is in the cart list, saving a 20-line cash sale (against the same reads and
// writes as plain SQL in one transaction), and one recalculation tick with 200 cart lines.
#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "platform/StripedList.h"
#include "support/BenchSupport.h"
#include "till/CcJual.h"
#include "till/HitungJual.h"
#include "till/Keranjang.h"
#include "till/PenjualanKasir.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <algorithm>
#include <vector>

namespace {

const int JumlahBarang = 100000;
const int JumlahGerak = 1000000;

QString kodeBarang(int i)
{
    return QStringLiteral("899%1").arg(i, 10, 10, QLatin1Char('0'));
}

void isiData()
{
    db::Transaksi trx;
    db::Query barang(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Kode2, Nama, Nama2, Satuan, HargaBeli, HargaJual, "
                                    "DiskonPersen, Jumlah) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < JumlahBarang; ++i) {
        const QString kode = kodeBarang(i);
        const QString nama = QStringLiteral("Barang nomor %1").arg(i);
        barang.bind(EnkripsiNamaBarang::Enkripsi(kode))
            .bind(EnkripsiNamaBarang::Enkripsi(kode.toLower()))
            .bind(EnkripsiNamaBarang::Enkripsi(nama))
            .bind(EnkripsiNamaBarang::Enkripsi(nama.toLower()))
            .bind(QStringLiteral("PCS"))
            .bind(QStringLiteral("1000"))
            .bind(QStringLiteral("1500"))
            .bind(QStringLiteral("2.5"))
            .bind(QStringLiteral("1000000"))
            .run();
    }
    db::Query gerak(QStringLiteral("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, "
                                   "StokBaru, Operator, Status, Keterangan) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < JumlahGerak; ++i) {
        gerak.bind(QStringLiteral("PJL20230101-%1-KAS-120000").arg(i % 10000, 4, 10, QLatin1Char('0')))
            .bind(QStringLiteral("2023-01-01 00:00:00"))
            .bind(QStringLiteral("2023-01-01 12:00:00"))
            .bind(kodeBarang(i % JumlahBarang))
            .bind(QStringLiteral("Barang"))
            .bind(QStringLiteral("0"))
            .bind(QStringLiteral("1"))
            .bind(QStringLiteral("10"))
            .bind(QStringLiteral("9"))
            .bind(QStringLiteral("kasir"))
            .bind(QStringLiteral("Keluar"))
            .bind(QStringLiteral("Penjualan"))
            .run();
    }
    posting::tambah(QStringLiteral("MASTERPELANGGAN"), {{QStringLiteral("Kode"), QStringLiteral("PLG0000001")},
                                                   {QStringLiteral("Nama"), QStringLiteral("Budi Santoso")}});
    trx.commit();
}

double median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A 20-line cash sale as the till holds it at the save.
DataPenjualan penjualan20()
{
    DataPenjualan d;
    d.tanggal = Tanggal::sekarang().date();
    d.tunaiKredit = QStringLiteral("TUNAI");
    d.hari = QStringLiteral("0");
    d.pelangganKode = QStringLiteral("PLG0000001");
    d.pelangganNama = QStringLiteral("Budi Santoso");
    for (int i = 0; i < 20; ++i) {
        d.baris.append({kodeBarang(i * 4001), QStringLiteral("Barang"), QStringLiteral("2"), QStringLiteral("PCS"),
                        QStringLiteral("2000"), QStringLiteral("1500"), QStringLiteral("37.5"), QStringLiteral("1463"),
                        QStringLiteral("2926"), QStringLiteral("925"), QString(), QStringLiteral("462.5")});
    }
    d.subTotal = QStringLiteral("58520");
    d.pembulatan = QStringLiteral("0");
    d.grandTotal = QStringLiteral("58520");
    d.totalHargaBeli = QStringLiteral("40000");
    d.totalLaba = QStringLiteral("18500");
    d.tunai = QStringLiteral("60000");
    d.kembali = QStringLiteral("1480");
    d.namaOperator = QStringLiteral("kasir");
    return d;
}

// The floor: the same reads and writes as plain prepared statements in one transaction.
class Lantai
{
public:
    Lantai()
        : db(ModVariableGlobal::Koneksi()), nomor(db), ubahNomor(db), stok(db), ubahStok(db), gerak(db), pelanggan(db),
          ubahPelanggan(db), kepala(db), detail(db), kas(db), rating(db), keranjang(db)
    {
        nomor.prepare(QStringLiteral("SELECT rowid, Nilai FROM FakturPenjualan WHERE Tanggal = ? LIMIT 1"));
        ubahNomor.prepare(QStringLiteral("UPDATE FakturPenjualan SET Nilai = ? WHERE rowid = ?"));
        stok.prepare(QStringLiteral("SELECT rowid, Jumlah FROM MASTERBARANG WHERE Kode = ?"));
        ubahStok.prepare(QStringLiteral("UPDATE MASTERBARANG SET Jumlah = ? WHERE rowid = ?"));
        gerak.prepare(QStringLiteral("INSERT INTO KeluarMasuk (Faktur, Tanggal, Waktu, Kode, Nama, Masuk, Keluar, StokLama, "
                                     "StokBaru, Operator, Status, Keterangan) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
        pelanggan.prepare(QStringLiteral("SELECT rowid, RatingTransaksi, RatingAkumulasi FROM MASTERPELANGGAN WHERE Kode = ?"));
        ubahPelanggan.prepare(QStringLiteral("UPDATE MASTERPELANGGAN SET RatingTransaksi = ?, RatingAkumulasi = ? WHERE rowid = ?"));
        kepala.prepare(QStringLiteral(
            "INSERT INTO PenjualanGlobal (Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, PelangganKode, PelangganNama, "
            "PelangganAlamat, PelangganTelpon, DokterKode, DokterNama, DokterAlamat, DokterTelpon, SalesKode, SalesNama, "
            "SalesAlamat, SalesTelpon, Operator, SubTotal, Pembulatan, DiskonRp, GrandTotal, HPP, Laba, Tunai, kembali) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        detail.prepare(QStringLiteral(
            "INSERT INTO PenjualanDetail (Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, Diskon, "
            "HargaBersih, Total, Laba, Level, LabaPerUnit, Operator, TunaiKredit, PelangganKode, PelangganNama, "
            "PelangganAlamat, PelangganTelpon, DokterKode, DokterNama, DokterAlamat, DokterTelpon, SalesKode, SalesNama, "
            "SalesAlamat, SalesTelpon) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        kas.prepare(QStringLiteral("INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, "
                                   "Status, PemasukanPengeluaran) VALUES (?,?,?,?,?,?,?,?,?)"));
        rating.prepare(QStringLiteral("INSERT INTO RatingBarang (Kode, Nama, Tanggal, Rating1, Rating2) VALUES (?,?,?,?,?)"));
        keranjang.prepare(QStringLiteral("DELETE FROM TempKasir WHERE Operator = ?"));
    }

    void simpan(const DataPenjualan &d)
    {
        QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE"));
        const QString hari = QStringLiteral("2023-08-24 00:00:00");
        nomor.addBindValue(hari);
        nomor.exec();
        nomor.next();
        const QVariant id = nomor.value(0);
        const int n = nomor.value(1).toInt() + 1;
        nomor.finish();
        ubahNomor.addBindValue(QString::number(n));
        ubahNomor.addBindValue(id);
        ubahNomor.exec();
        const QString faktur = QStringLiteral("PJL20230824-0001-KAS-140533");
        for (const BarisKeranjang &b : d.baris) {
            stok.addBindValue(EnkripsiNamaBarang::Enkripsi(b.kode));
            stok.exec();
            stok.next();
            const QVariant rowid = stok.value(0);
            const double lama = stok.value(1).toDouble();
            stok.finish();
            ubahStok.addBindValue(QString::number(lama - 2));
            ubahStok.addBindValue(rowid);
            ubahStok.exec();
            for (const QVariant &v : QVariantList{faktur, hari, hari, b.kode, b.nama, QStringLiteral("0"), b.jumlah,
                                                  QString::number(lama), QString::number(lama - 2), d.namaOperator,
                                                  QStringLiteral("Keluar"), QStringLiteral("Penjualan")})
                gerak.addBindValue(v);
            gerak.exec();
        }
        pelanggan.addBindValue(d.pelangganKode);
        pelanggan.exec();
        pelanggan.next();
        const QVariant pid = pelanggan.value(0);
        pelanggan.finish();
        ubahPelanggan.addBindValue(QStringLiteral("1"));
        ubahPelanggan.addBindValue(d.grandTotal);
        ubahPelanggan.addBindValue(pid);
        ubahPelanggan.exec();
        QVariantList k{faktur, hari, d.tunaiKredit, d.hari, hari, d.pelangganKode, d.pelangganNama};
        for (int i = 0; i < 10; ++i)
            k << QString();
        k << d.namaOperator << d.subTotal << d.pembulatan << QStringLiteral("0") << d.grandTotal << d.totalHargaBeli
          << d.totalLaba << d.tunai << d.kembali;
        for (const QVariant &v : k)
            kepala.addBindValue(v);
        kepala.exec();
        for (const BarisKeranjang &b : d.baris) {
            QVariantList r{faktur,        hari,     b.kode,  b.nama,     b.jumlah,       b.satuan,      b.hargaBeli,
                           b.hargaJual,   b.diskon, b.hargaBersih, b.total, b.laba, b.level, b.labaPerUnit,
                           d.namaOperator, d.tunaiKredit, d.pelangganKode, d.pelangganNama};
            for (int i = 0; i < 10; ++i)
                r << QString();
            for (const QVariant &v : r)
                detail.addBindValue(v);
            detail.exec();
        }
        for (const QVariant &v : QVariantList{faktur, hari, QStringLiteral("Penjualan"), d.grandTotal, QStringLiteral("0"),
                                              faktur, d.namaOperator, QStringLiteral("Pemasukan"),
                                              QStringLiteral("Pemasukan")})
            kas.addBindValue(v);
        kas.exec();
        for (const BarisKeranjang &b : d.baris) {
            for (const QVariant &v : QVariantList{b.kode, b.nama, hari, QStringLiteral("1"), b.jumlah})
                rating.addBindValue(v);
            rating.exec();
        }
        keranjang.addBindValue(d.namaOperator);
        keranjang.exec();
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    }

private:
    QSqlDatabase db;
    QSqlQuery nomor, ubahNomor, stok, ubahStok, gerak, pelanggan, ubahPelanggan, kepala, detail, kas, rating, keranjang;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Database base;
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
    isiData();

    // Enter on a scanned code until the line is in the cart list: 10 sales of 20 scans each.
    CcJual *till = CcJual::Load();
    std::vector<double> enter;
    for (int jual = 0; jual < 10; ++jual) {
        for (int i = 0; i < 20; ++i) {
            till->TxtKode->setText(kodeBarang(jual * 997 + i * 31)); // typed by the scanner, looked up as it types
            QElapsedTimer t;
            t.start();
            till->TampilkanDataBarangENTER();
            enter.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        till->AturTransaksiBaru();
    }
    bench::report(QStringLiteral("Enter on a scanned code to the line in the cart list"), median(enter),
                  QStringLiteral("ms"), QStringLiteral("< 5 ms"));

    // Saving a 20-line cash sale, against the plain statements.
    const DataPenjualan d = penjualan20();
    Lantai lantai;
    std::vector<double> kita, dasar;
    for (int i = 0; i < 41; ++i) {
        QElapsedTimer t;
        t.start();
        PenjualanKasir::simpan(d);
        kita.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        lantai.simpan(d);
        dasar.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double mKita = median(kita);
    const double mDasar = median(dasar);
    bench::report(QStringLiteral("save of a 20-line cash sale"), mKita, QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("  the same reads and writes as plain SQL in one transaction"), mDasar,
                  QStringLiteral("ms"), QStringLiteral("-"));
    bench::report(QStringLiteral("  save / plain SQL"), mKita / mDasar, QStringLiteral("x"), QStringLiteral("<= 3"));

    // One tick of the live recalculation with 200 cart lines.
    QList<QStringList> sel;
    for (int i = 0; i < 200; ++i)
        sel.append(BarisKeranjang{kodeBarang(i), QStringLiteral("Barang"), QStringLiteral("3"), QStringLiteral("PCS"),
                                  QStringLiteral("3000"), QStringLiteral("1500"), QStringLiteral("37.5"),
                                  QStringLiteral("1463"), QStringLiteral("4389"), QStringLiteral("1387.5"), QString(),
                                  QStringLiteral("462.5")}
                       .sel(i + 1));
    till->LV1->setRows(sel);
    till->TxtTunai->setText(QStringLiteral("1000000"));
    till->AturHitungan();
    std::vector<double> tick;
    for (int i = 0; i < 2001; ++i) {
        QElapsedTimer t;
        t.start();
        till->AturHitungan();
        tick.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    bench::report(QStringLiteral("one recalculation tick with 200 cart lines"), median(tick), QStringLiteral("ms"),
                  QStringLiteral("< 1 ms"));
    return 0;
}
