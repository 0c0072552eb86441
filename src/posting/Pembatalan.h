#pragma once
// Cancelling a saved document (a purchase, a sale): every line's quantity moves back through
// stock with its movement row, the document's cash row of its own category is zeroed, its debt
// row (Hutang or Piutang) is zeroed and the party's balance lowered by what that row still held,
// and the header and every line are deleted: all in one BEGIN IMMEDIATE transaction, so a cancel
// lands whole or not at all. The right is checked first, and the number must name exactly one
// header. Instalments already paid and their cash rows, ratings and price logs stay.
//
//   const posting::HasilPembatalan h =
//       posting::batalkan(posting::DokumenPembelian, TxtFaktur->text(), ModVariableGlobal::strNamaUser);
//   if (h.penolakan == posting::PenolakanBatal::TidakAda) ...   // the window's message
//   if (h.kas) platform::info(this, ...);                        // only after the commit
#include "Saldo.h"
#include "Stok.h"

#include "db/Hak.h"
#include "db/ModVariableGlobal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace posting {

// A kind of document a cancel undoes: where its rows are and what its cancel writes.
struct JenisDokumen
{
    Hak::Kolom hak;       // the right a cancel needs
    QString tabelKepala;  // one header row per document
    QString tabelDetail;  // its lines: Kode, Nama, Jumlah
    Arah arah;            // the way the stock goes back: Keluar undoes a purchase, Masuk a sale
    QString keterangan;   // Keterangan of the movement rows
    QString kategoriKas;  // the document's cash row is the one of this category
    Pihak pihak;          // whose debt book and balance: Hutang and the supplier, Piutang and the customer
};

extern const JenisDokumen DokumenPembelian;
extern const JenisDokumen DokumenPenjualan;

enum class PenolakanBatal {
    Tidak,        // one header has the number: it may be cancelled
    FakturKosong, // the number is empty once its blanks are removed
    TidakAda,     // no header has the number (a number of another kind, or cancelled already)
    Ganda,        // more than one header has it: no cancel can tell them apart
};

// What the typed number (blanks around it removed; letter case ignored) names among the kind's
// headers: of several headers so found, the one stored exactly as typed is the one named.
// Throws db::DbError.
PenolakanBatal periksa(const JenisDokumen &jenis, const QString &faktur,
                       const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The number as the header the typed number names stores it; the typed number trimmed when it
// names no single header. Throws db::DbError.
QString nomorTersimpan(const JenisDokumen &jenis, const QString &faktur,
                       const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The columns `kolom` (plain names) of the lines a cancel of the typed number would move and
// delete, in the order they were written: those whose number is exactly nomorTersimpan(), so a
// number that differs in letter case or blanks, or that a pattern would match, is another
// document's. Throws db::DbError.
QList<QVariantList> baris(const JenisDokumen &jenis, const QStringList &kolom, const QString &faktur,
                          const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// What a cancel changed, for the messages the window shows after the commit.
struct HasilPembatalan
{
    PenolakanBatal penolakan = PenolakanBatal::Tidak; // anything else: nothing was changed
    int stok = 0;               // lines whose item's stock moved (each with its movement row)
    bool kas = false;           // the cash row was zeroed
    bool hutangPiutang = false; // the debt row was zeroed
    double sisa = 0;            // what that row still held, taken off the party's balance
    bool kepala = false;        // the header was deleted
    int detail = 0;             // line rows deleted
};

// Cancels the document the typed number names (periksa), read again inside the transaction;
// every row the cancel writes or finds carries the number exactly as its header stores it
// (another document's number that differs in letter case or blanks is never touched):
//   - per line, in the order written: the item's stock moved back by the exact quantity (no
//     rounding; it may go below 0), with a movement row of the direction, today's date, the
//     moment now, the plain code and name, the stock before and after, `namaOperator` and the
//     kind's Keterangan; a line whose item is gone moves nothing and writes no row;
//   - the first cash row of the number and of the kind's category: both amounts 0 and the remark
//     "Transaksi dibatalkan (dihapus)"; a row of another category (a sale's, a manual entry, an
//     instalment) stays;
//   - the first debt row of the number: its remainder 0 and the same remark (the amount at
//     creation, what was paid, the status and the terms stay), and the party's balance lowered
//     by the remainder it held;
//   - the header and every line deleted.
// Throws Hak::Ditolak without the kind's right, db::DbError when a statement fails; in both
// cases nothing is written. A refusal (penolakan) writes nothing either.
HasilPembatalan batalkan(const JenisDokumen &jenis, const QString &faktur, const QString &namaOperator,
                         const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace posting
