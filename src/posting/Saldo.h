#pragma once
// The balances of the parties: what a customer owes the shop (MASTERPELANGGAN.SaldoPiutang) and
// what the shop owes a supplier (MASTERSUPLIER.SaldoHutang). A credit sale or purchase raises
// the balance, a return or an instalment lowers it:
//
//   posting::ubahPihak(posting::Pihak::Suplier, kodeSuplier, {posting::saldo(posting::Pihak::Suplier, grandTotal)});
//   posting::ubahPihak(posting::Pihak::Pelanggan, kode, {posting::saldo(posting::Pihak::Pelanggan, -potongan)});
//
// Further number columns of the same row change in the same call (the till's sale count and
// sales total of the customer). Runs in the caller's transaction; throws db::DbError.
#include "PenulisBaris.h"

namespace posting {

enum class Pihak { Pelanggan, Suplier };

// The party's table and its balance column.
QString tabelPihak(Pihak pihak);
QString kolomSaldo(Pihak pihak);

// The balance of the party raised by `jumlah` (negative lowers it).
Tambahan saldo(Pihak pihak, double jumlah);

// Adds each amount to its column of the party whose code is the trimmed code. false when there
// is no such party (an empty code included): nothing changes then.
bool ubahPihak(Pihak pihak, const QString &kode, const QList<Tambahan> &tambahan,
               const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
