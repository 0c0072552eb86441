#pragma once
// Cancelling one stored purchase: the lines the cancel window lists, whether a typed number
// names exactly one stored purchase, and the cancel itself, all or nothing in one BEGIN
// IMMEDIATE transaction through the posting layer's cancel (posting::batalkan, which the sale's
// cancel shares): each line's quantity out of stock again with its "Keluar" movement row, the
// purchase's cash row and payable neutralised (the supplier's balance lowered by what the
// payable still held), the header and every line deleted. Instalments already paid and their
// cash rows, the purchase's own movement rows and price logs stay. The window (BbBeliHapus)
// asks and tells.
#include "DaftarPembelian.h"
#include "db/ModVariableGlobal.h"
#include "posting/Pembatalan.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace HapusPembelian {

// The eleven columns of a listed line: the row's position (hidden), Kode, Nama, Jumlah, Satuan,
// a hidden column, Harga, two hidden columns, Total, a hidden column.
const QList<DaftarPembelian::JudulKolom> &kolom();

// The lines of the purchase the typed number names (blanks around it not counting; the lines of
// the number exactly as that purchase stores it, never those of another purchase whose number
// differs in letter case or blanks), in the order they were written: the position from 1, code,
// name and unit trimmed, quantity, cost and total as plain decimal text. Throws db::DbError.
QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// What a typed number names: Tidak (exactly one stored purchase), FakturKosong, TidakAda (none:
// a sale's number, a cash entry's, one cancelled already) or Ganda. Throws db::DbError.
posting::PenolakanBatal periksa(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// Cancels the purchase of the typed number (trimmed): the right pembelianB (throws Hak::Ditolak),
// then one BEGIN IMMEDIATE transaction in which the number is looked up again; it must name
// exactly one stored purchase (a second cancel, from this copy or another, finds none), and
// every row the cancel moves, zeroes or deletes carries that purchase's number exactly. Throws
// db::DbError: nothing is then changed. A refusal (penolakan) changes nothing either.
posting::HasilPembatalan batalkan(const QString &faktur, const QString &namaOperator,
                                  const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace HapusPembelian
