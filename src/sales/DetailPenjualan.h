#pragma once
// The sales detail window's rules: the lines of one stored sale as the window lists them (as
// stored: no formatting, no rounding, no totals), the print "DETAIL PENJUALAN" of the listed
// lines under the sale's six header values, and the worksheet export of every column of the
// sale's line rows. The window (CcJualTabelDetail) only shows what these give.
#include "DaftarPenjualan.h"
#include "db/ModVariableGlobal.h"
#include "platform/NaskahCetak.h"
#include "platform/Spreadsheet.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace DetailPenjualan {

// The columns of a listed line, from the row's own text (the running number).
enum Kolom { KolNo, KolFaktur, KolKode, KolNama, KolJumlah, KolSatuan, KolHarga, KolDiskon, KolTotal, JumlahKolom };
// The nine columns in order, with their titles and widths in twips.
const QList<DaftarPenjualan::JudulKolom> &kolom();

// The lines of the sale: the running number from 1, then Faktur, Kode, Nama, Jumlah, Satuan,
// HargaJual, Diskon and Total as stored (a column without a value is empty), in the order they
// were written. Throws db::DbError.
QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The print: "DETAIL PENJUALAN" in bold, the six header values (number, date, terms, days, due
// date, grand total as the sales list shows them), one per line, then the lines in blocks of
// 1000 under a rule, the heading and a rule (a full block ends its page), each line's number
// counted over the whole print and printed as a number (a blank before it and one after), and
// at the end a rule and a line of
// one blank. Arial 7, black, from the top-left corner.
NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris);

// The export: every column of the sale's PenjualanDetail rows, cost and profit among them, in
// the schema's order from the first cell of "Sheet1", without a heading row, handed to the
// spreadsheet program. Throws db::DbError when the rows cannot be read.
platform::SpreadsheetResult ekspor(const QString &faktur);

} // namespace DetailPenjualan
