#include "DataUji.h"

#include "common/EnkripsiNamaBarang.h"
#include "db/Sql.h"

#include <QStringList>

namespace uji {

void tambahBarang(const QString &kode, const QString &nama, const QVariant &hargaBeli, const QVariant &hargaJual,
                  const QVariant &stok, const QVariant &diskonPersen, const QString &satuan)
{
    using EnkripsiNamaBarang::Enkripsi;
    db::insert(QStringLiteral("MASTERBARANG"), {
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

QString stok(const QString &kode)
{
    return db::scalar(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"),
                      {EnkripsiNamaBarang::Enkripsi(kode)})
        .toString();
}

void tambahPelanggan(const QString &kode, const QString &nama, const QString &alamat, const QString &telpon,
                     const QString &level, const QVariant &saldo)
{
    db::insert(QStringLiteral("MASTERPELANGGAN"), {
                                                      {QStringLiteral("Kode"), kode},
                                                      {QStringLiteral("Nama"), nama},
                                                      {QStringLiteral("Alamat"), alamat},
                                                      {QStringLiteral("Telpon"), telpon},
                                                      {QStringLiteral("Level"), level},
                                                      {QStringLiteral("SaldoPiutang"), saldo},
                                                  });
}

void tambahOperator(const QString &nama, const QStringList &hak)
{
    db::Row row = {{QStringLiteral("Nama"), nama}};
    for (const QString &h : hak)
        row.append({h, QStringLiteral("True")});
    db::insert(QStringLiteral("MASTERUSER"), row);
}

void aturIzin(const QString &tanggal, const QString &harga, const QString &diskon)
{
    db::execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = 'RubahTanggalHarga'"));
    db::insert(QStringLiteral("Pengaturan"), {
                                                 {QStringLiteral("Jenis"), QStringLiteral("RubahTanggalHarga")},
                                                 {QStringLiteral("Nilai04"), tanggal},
                                                 {QStringLiteral("Nilai05"), harga},
                                                 {QStringLiteral("Nilai06"), diskon},
                                             });
}

void aturPembulatan(const QString &satuan)
{
    db::execute(QStringLiteral("DELETE FROM Pengaturan WHERE Jenis = 'PembulatanPenjualan'"));
    db::insert(QStringLiteral("Pengaturan"), {{QStringLiteral("Jenis"), QStringLiteral("PembulatanPenjualan")},
                                              {QStringLiteral("Nilai01"), satuan}});
}

qint64 jumlahBaris(const QString &tabel)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + tabel).toLongLong();
}

} // namespace uji
