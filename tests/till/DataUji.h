#pragma once
// Small fixtures the till tests share: items stored as the item windows store them (codes and
// names through the scrambler), customers, operators with rights, and the shop settings rows.
#include <QString>
#include <QVariant>

namespace uji {

void tambahBarang(const QString &kode, const QString &nama, const QVariant &hargaBeli, const QVariant &hargaJual,
                  const QVariant &stok, const QVariant &diskonPersen = QVariant(),
                  const QString &satuan = QStringLiteral("PCS"));
// MASTERBARANG.Jumlah of an item, as stored; an empty text when the item does not exist.
QString stok(const QString &kode);

void tambahPelanggan(const QString &kode, const QString &nama, const QString &alamat, const QString &telpon,
                     const QString &level, const QVariant &saldo = QVariant());

// An operator row with the given right columns set to "True".
void tambahOperator(const QString &nama, const QStringList &hak);

// Pengaturan rows as the settings window stores them.
void aturIzin(const QString &tanggal, const QString &harga, const QString &diskon);
void aturPembulatan(const QString &satuan);

qint64 jumlahBaris(const QString &tabel);

} // namespace uji
