#pragma once
// Held sales: the open sale of a till parked under a key of its own in PendingPenjualanGlobal
// (one header row) and PendingPenjualanDetail (one row per cart line), the lists of the held
// sales window, its search and delete, and taking a held sale up again into an operator's cart.
// Held sales are shared by every till on the database; each step that writes runs in one
// BEGIN IMMEDIATE transaction, so two tills never both take up one held sale.
#include "Keranjang.h"
#include "PenjualanKasir.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace PenjualanTertunda {

// The key of a hold: the moment as yyyyMMddHHmmss, "-PENDING-" and the operator's name, in
// capitals, without blanks at its end: 20230824153012-PENDING-KASIR1.
QString kunci(const QDateTime &waktu, const QString &namaOperator);

// Holds the sale: the header (with the moment of the hold) and its lines under a key that no held
// row carries yet (the key above; a second hold of the operator in the same second gets "-2"
// after it, and so on), and the operator's open cart deleted, all in one transaction. Returns the
// key. A sale whose numbers the sale's checks refuse (PenjualanKasir::periksaAngka: a typed
// discount, cash or rounding the codec refuses, a figure beyond a double's range) throws
// PenjualanKasir::Ditolak, without the right Hak::Ditolak, any other failure db::DbError; nothing
// is then written and the cart is as it was.
QString tahan(const DataPenjualan &d);

// The columns of a listed held sale (NO, KODE PENDING, TANGGAL, PELANGGAN, SALES).
enum Kolom { KolNo, KolKunci, KolTanggal, KolPelanggan, KolSales, JumlahKolom };
// The held sales of one operator, of everyone, and those whose key and customer and sales
// columns joined contain the typed text (without its ' [ ] \ ; , . / characters) in any letter
// case, "%" and "_" as themselves. Rows in the order they were held. Each throws db::DbError.
QList<QStringList> daftarOperator(const QString &namaOperator);
QList<QStringList> daftarSemua();
QList<QStringList> cari(const QString &diketik);

// Deletes the held sale: its header and every one of its lines, in one transaction. Throws.
void hapus(const QString &kunci);

// Takes the held sale up again: in one transaction its lines become the operator's open cart
// (whatever the cart held is replaced) and its rows are deleted. Returns the held sale as the
// till shows it again (PenjualanKasir::bacaKepala and bacaDetail: its key as the number, open).
// nullopt when no held sale has that key any more (another till took it up or deleted it): then
// nothing changes. Throws db::DbError; nothing changes then either.
std::optional<DataPenjualan> lanjutkan(const QString &kunci, const QString &namaOperator);

} // namespace PenjualanTertunda
