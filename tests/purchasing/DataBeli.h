#pragma once
// Small fixtures the purchase tests share (beside the till's: items, operators, rows read back):
// suppliers, the operator who buys, lines priced as the cost-price window prices them, and a
// purchase with its figures worked out.
#include "../till/DataUji.h"
#include "purchasing/Pembelian.h"

#include <QList>
#include <QString>

namespace uji {

// The operator of the purchase tests, holding the purchase right (pembelianA).
inline const QString Pembeli = QStringLiteral("admin");

// The database of a purchase test: the till's operators and "admin" with pembelianA.
class DatabaseBeli : public DatabaseKasir
{
public:
    DatabaseBeli();
};

void tambahSuplier(const QString &kode, const QString &nama, const QString &alamat = QString(),
                   const QString &telpon = QString(), const QVariant &saldo = QVariant());

// A line of `jumlah` of the item at `harga`, with the new cost price and sale price the
// cost-price window proposes from the item as it stands now.
BarisBeli garis(const QString &kode, const QString &jumlah, const QString &harga);

// A purchase of the lines, dated `tanggal`, with its figures worked out.
DataPembelian beli(const QList<BarisBeli> &baris, const QString &faktur = QStringLiteral("INV-001"),
               const QString &tunaiKredit = QStringLiteral("TUNAI"), const QString &tunai = QString(),
               const QDate &tanggal = QDate(2023, 8, 20));

// Closes the purchase entry, its backdrop and every window it owns, and lets them go.
void tutupJendelaBeli();

} // namespace uji
