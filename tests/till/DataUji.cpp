/*
 * Prepares what the till tests work on and reads back what was stored. A test starts from reset
 * globals, a known operator and a fixed clock, adds goods, customers, operators and settings as
 * rows, and can then build a sale through the basket and the calculation. The checking helpers
 * return rows as stored and compare them column by column. Settings that influence a sale have to
 * be in the database before jual() runs.
 */
#include "DataUji.h"

#include "common/EnkripsiNamaBarang.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "core/PengaturanToko.h"
#include "common/Angka.h"
#include "till/BarangKasir.h"
#include "till/EntriKode.h"
#include "till/CcJual.h"
#include "till/CcJualBack.h"
#include "till/CcJualPelangganUmumInput.h"
#include "till/CcJualPending.h"
#include "till/HitungJual.h"
#include "till/pickers/CcJualBarang.h"
#include "till/pickers/CcJualPelanggan.h"

#include <QSqlRecord>
#include <QStringList>
#include <QtTest>

namespace uji {

// The reset comes first so that it cannot undo the operator's name. With the clock fixed, dates
// and times in the results can be compared with constants.
Kasir::Awal::Awal()
{
    testing::resetGlobals();
    ModVariableGlobal::strNamaUser = QStringLiteral("kasir");
    Tanggal::aturSekarangUntukUji(QDateTime(QDate(2023, 8, 24), QTime(14, 5, 33)));
}

DatabaseKasir::DatabaseKasir()
{
    for (const char *nama : {"kasir", "budi", "kasir1", "kasir2"})
        tambahOperator(QLatin1String(nama), {QStringLiteral("penjualanA")});
}

// The windows go while the clock still shows the fixed time; only then is that time replaced by a
// null one.
Kasir::~Kasir()
{
    tutupJendelaKasir();
    Tanggal::aturSekarangUntukUji(QDateTime());
}

void tutupJendelaKasir()
{
    CcJualPending::Unload();
    CcJualBarang::Unload();
    CcJualPelanggan::Unload();
    CcJualPelangganUmumInput::Unload();
    CcJual::Unload();
    CcJualBack::Unload();
    // Objects waiting for deleteLater() are destroyed now, so none lives on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A row too short for column `k` gives an empty text, so the result keeps one entry for each row.
QStringList kolom(const QList<QStringList> &baris, int k)
{
    QStringList hasil;
    for (const QStringList &b : baris)
        hasil << b.value(k);
    return hasil;
}

// Code and name are stored enciphered, each with a second column made from its lower-case form;
// the lowering has to come before the enciphering. Prices, stock and discount are QVariants, so a
// test can also store NULL or a text.
void tambahBarang(const QString &kode, const QString &nama, const QVariant &hargaBeli, const QVariant &hargaJual,
                  const QVariant &stok, const QVariant &diskonPersen, const QString &satuan)
{
    using EnkripsiNamaBarang::Enkripsi;
    posting::tambah(QStringLiteral("MASTERBARANG"), {
                                                   {QStringLiteral("Kode"), Enkripsi(kode)},
                                                   {QStringLiteral("Kode2"), Enkripsi(kode.toLower())},
                                                   {QStringLiteral("Nama"), Enkripsi(nama)},
                                                   {QStringLiteral("Nama2"), Enkripsi(nama.toLower())},
                                                   {QStringLiteral("Satuan"), satuan},
                                                   {QStringLiteral("HargaBeli"), hargaBeli},
                                                   {QStringLiteral("HargaJual"), hargaJual},
                                                   {QStringLiteral("DiskonPersen"), diskonPersen},
                                                   {QStringLiteral("Jumlah"), stok},
                                               });
}

// The column holds enciphered codes, so the code is enciphered as in tambahBarang before it is
// compared.
QString stok(const QString &kode)
{
    return db::scalar(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"),
                      {EnkripsiNamaBarang::Enkripsi(kode)})
        .toString();
}

// Unlike the goods, a customer's code and name are stored as plain text.
void tambahPelanggan(const QString &kode, const QString &nama, const QVariant &alamat, const QVariant &telpon,
                     const QVariant &level, const QVariant &saldo)
{
    posting::tambah(QStringLiteral("MASTERPELANGGAN"), {
                                                      {QStringLiteral("Kode"), kode},
                                                      {QStringLiteral("Nama"), nama},
                                                      {QStringLiteral("Alamat"), alamat},
                                                      {QStringLiteral("Telpon"), telpon},
                                                      {QStringLiteral("Level"), level},
                                                      {QStringLiteral("SaldoPiutang"), saldo},
                                                  });
}

// Each entry of `hak` is used as a column name of MASTERUSER and gets the text "True", so it must
// be an existing column. Rights left out are not written.
void tambahOperator(const QString &nama, const QStringList &hak)
{
    db::Row row = {{QStringLiteral("Nama"), nama}};
    for (const QString &h : hak)
        row.append({h, QStringLiteral("True")});
    posting::tambah(QStringLiteral("MASTERUSER"), row);
}

// The old row is deleted first, so a second call replaces the setting instead of adding another
// row of the same kind.
void aturIzin(const QString &tanggal, const QString &harga, const QString &diskon)
{
    db::execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = 'RubahTanggalHarga'"));
    posting::tambah(QStringLiteral("Pengaturan"), {
                                                 {QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                                                 {QStringLiteral("Nilai04"), tanggal},
                                                 {QStringLiteral("Nilai05"), harga},
                                                 {QStringLiteral("Nilai06"), diskon},
                                             });
}

// Replaces the rounding row in the same way; jual() reads the unit when it calculates, so this
// belongs before it.
void aturPembulatan(const QString &satuan)
{
    db::execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = 'PembulatanPenjualan'"));
    posting::tambah(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("PembulatanPenjualan")},
                                              {QStringLiteral("Nilai01"), satuan}});
}

// The table name is joined into the statement, as a name cannot be bound; it may therefore carry a
// WHERE clause.
qint64 jumlahBaris(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

// Rows come in rowid order. Values are kept as the driver gives them, so NULL can still be told
// from an empty text.
QList<Baris> semuaBaris(const QString &tabel)
{
    QList<Baris> hasil;
    db::Query q(QStringLiteral("SELECT * FROM ") + tabel + QStringLiteral(" ORDER BY rowid"));
    q.run();
    while (q.next()) {
        Baris b;
        const QSqlRecord r = q.raw().record();
        for (int i = 0; i < r.count(); ++i)
            b.insert(r.fieldName(i), r.value(i));
        hasil << b;
    }
    return hasil;
}

// Checks both ways: each expected column must exist and match as text, and every column not
// expected must be NULL, so a value written to an unforeseen column fails too. A column expected
// as "" passes for NULL as well as for an empty text.
void cocokkan(const Baris &baris, const QMap<QString, QString> &harapan, const char *tabel)
{
    for (auto it = harapan.cbegin(); it != harapan.cend(); ++it) {
        QVERIFY2(baris.contains(it.key()), qPrintable(QLatin1String(tabel) + u'.' + it.key()));
        QCOMPARE(baris.value(it.key()).toString(), it.value());
    }
    for (auto it = baris.cbegin(); it != baris.cend(); ++it)
        if (!harapan.contains(it.key()))
            QVERIFY2(it.value().isNull(), qPrintable(QLatin1String(tabel) + u'.' + it.key() + QStringLiteral(" is set")));
}

// Builds the data of a sale without posting it. Each entry goes into the basket of the current
// operator, and the rows are then read back from there, so the totals rest on what the basket
// holds and not on `entri`.
DataPenjualan jual(const QStringList &entri, const QString &tunaiKredit, const QString &tunai, const Pelanggan &p,
                   const QString &hari, const QString &diskonRp)
{
    Keranjang keranjang(ModVariableGlobal::strNamaUser);
    for (const QString &e : entri) {
        const auto barang = BarangKasir::cari(EntriKode::LihatKodeBarang(e));
        MasukanKeranjang m;
        m.entri = e;
        m.level = p.level;
        // An entry whose goods are not found still goes into the basket, with only its text and
        // the customer's level.
        if (barang) {
            const HitungJual::Baris b = HitungJual::hitungBaris(barang->hargaJual, barang->hargaBeli, barang->diskonPersen, 0);
            m.nama = barang->nama;
            m.satuan = barang->satuan;
            m.hargaBeli = Angka::tulis(barang->hargaBeli);
            m.hargaJual = Angka::tulis(barang->hargaJual);
            m.diskonPersen = Angka::tulis(barang->diskonPersen);
            m.diskonRp = Angka::tulis(b.diskonRp);
            m.hargaBersih = Angka::tulis(b.hargaBersih);
            m.laba = Angka::tulis(b.laba);
        }
        keranjang.tulis(m);
    }
    DataPenjualan d;
    d.tanggal = Tanggal::sekarang().date();
    d.tunaiKredit = tunaiKredit;
    d.hari = hari;
    d.pelangganKode = p.kode;
    d.pelangganNama = p.nama;
    d.pelangganAlamat = p.alamat;
    d.pelangganTelpon = p.telpon;
    d.pelangganLevel = p.level;
    d.baris = keranjang.baca();
    HitungJual::Masukan hm;
    hm.baris = d.baris;
    hm.diskonRp = diskonRp;
    hm.tunai = tunai;
    // The rounding unit is handed over as a function that reads the setting, not as a number fixed
    // beforehand.
    const HitungJual::Hasil h = HitungJual::hitung(hm, [] { return PengaturanToko::satuanPembulatan(); });
    d.subTotal = h.subTotal;
    d.pembulatan = h.pembulatan;
    d.diskonRp = h.diskonRp;
    d.grandTotal = h.grandTotal;
    d.totalHargaBeli = h.totalHargaBeli;
    d.totalLaba = h.totalLaba;
    // The cash text is the caller's own, the same one the calculation got, while the change comes
    // from the result.
    d.tunai = tunai;
    d.kembali = h.kembali;
    d.namaOperator = ModVariableGlobal::strNamaUser;
    return d;
}

} // namespace uji
