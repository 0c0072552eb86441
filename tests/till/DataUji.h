#pragma once
// Small fixtures the till tests share: items stored as the item windows store them (codes and
// names through the scrambler), customers, operators with rights, the shop settings rows, a sale
// rung up as the till does it, and whole rows read back for comparison.
#include "support/TestSupport.h"
#include "till/PenjualanKasir.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace uji {

// A fresh database whose operators "kasir", "budi", "kasir1" and "kasir2" hold the till's right (penjualanA), which
// the sale, the hold and the resume check.
class DatabaseKasir : public testing::TestDatabase
{
public:
    DatabaseKasir();
};

// The start of a till window test: the globals as at the start of a run, the operator "kasir",
// the clock fixed at 24 August 2023 14:05:33, a fresh database and the message boxes answered.
// Its end closes every window of the till first and gives the clock back.
class Kasir
{
    struct Awal
    {
        Awal();
    } m_awal;

public:
    ~Kasir();
    DatabaseKasir db;
    testing::MessageLog pesan;
};

// Closes the till, its backdrop and every window it owns, and lets them go.
void tutupJendelaKasir();

// The texts of one column of listed rows.
QStringList kolom(const QList<QStringList> &baris, int k);

void tambahBarang(const QString &kode, const QString &nama, const QVariant &hargaBeli, const QVariant &hargaJual,
                  const QVariant &stok, const QVariant &diskonPersen = QVariant(),
                  const QString &satuan = QStringLiteral("PCS"));
// MASTERBARANG.Jumlah of an item, as stored; an empty text when the item does not exist.
QString stok(const QString &kode);

// An invalid QVariant leaves its column without a value (NULL); an empty text stores the empty text.
void tambahPelanggan(const QString &kode, const QString &nama, const QVariant &alamat, const QVariant &telpon,
                     const QVariant &level, const QVariant &saldo = QVariant());

// An operator row with the given right columns set to "True".
void tambahOperator(const QString &nama, const QStringList &hak);

// Pengaturan rows as the settings window stores them.
void aturIzin(const QString &tanggal, const QString &harga, const QString &diskon);
void aturPembulatan(const QString &satuan);

qint64 jumlahBaris(const QString &tabel);

using Baris = QMap<QString, QVariant>;
// Every row of a table in insertion order, each column by name (a null stays null).
QList<Baris> semuaBaris(const QString &tabel);
// Compares the listed columns by their stored text and checks that every other column is null.
void cocokkan(const Baris &baris, const QMap<QString, QString> &harapan, const char *tabel);

struct Pelanggan
{
    QString kode, nama, alamat, telpon, level;
};

// A sale rung up as the till does it, by the operator strNamaUser: each entry looked up, priced by
// the line arithmetic and written to the operator's cart; the totals worked out from the cart.
DataPenjualan jual(const QStringList &entri, const QString &tunaiKredit = QStringLiteral("TUNAI"),
                   const QString &tunai = QString(), const Pelanggan &p = {}, const QString &hari = QStringLiteral("0"),
                   const QString &diskonRp = QString());

} // namespace uji
