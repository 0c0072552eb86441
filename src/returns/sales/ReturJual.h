#pragma once
// The open sales return as a value, the rules that fill and change it, and its posting. The
// return window (CcReturJual) holds one DataReturJual, shows it and hands every edit to these
// functions; the invoice picker hands the window a sale number. Nothing here touches a window.
//
//   DataReturJual r = ReturJual::baru(hari);          // a new return (the new-return routine)
//   ReturJual::aturFaktur(r, "20230824-0001");        // the sale looked up: labels and lines
//   ReturJual::aturKode(r, "ABC");                    // the item among the sale's lines
//   ReturJual::aturJumlah(r, "2");
//   if (ReturJual::periksaJumlah(r).diterima)         // Enter in the quantity box
//       ReturJual::tambahBaris(r);
//   ReturJual::hitung(r);                             // the totals and, when the total changed,
//                                                     // the split into cash and receivable cut
//   ReturJual::simpan(r, namaOperator);               // every table in one transaction
//
// Texts are kept as the window shows them; numbers are read by the leading-number rule. The sale
// number is trimmed once (nomorPenjualan) and that one value serves the lookup and every step of
// the posting, so a number typed with a blank finds and posts the same sale.
#include "db/ModVariableGlobal.h"
#include "returns/AturanRetur.h"
#include "returns/StrukRetur.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A line of the returned sale, as its PenjualanDetail row holds it now.
struct BarisPenjualanRetur
{
    QString kode, nama;     // as stored
    double jumlah = 0;      // still held by the customer: sold less returned
    double jumlahRetur = 0; // returned so far
    QString satuan;
    QString hargaBersih, total; // as stored
    double labaPerUnit = 0;
};

// A line of the return (one accepted entry; entries are never merged).
struct BarisRetur
{
    QString no;     // "1.", "2.", ...: the count of lines before it plus one
    QString kode;   // the code as the sale's line stores it
    QString nama;
    double jumlah = 0;
    QString satuan; // trimmed
    double hargaBersih = 0;
    double total = 0; // jumlah x hargaBersih, rounded half to even
    double labaPerUnit = 0;
};

// The entry row: the item coming back, as its boxes show it.
struct EntriRetur
{
    QString kode, nama, jumlah, satuan, hargaBersih, total, labaPerUnit;
    QString kodeBaris; // the code as the sale line found for it stores it (empty: none found)
};

struct DataReturJual
{
    QDate tanggal;       // the return date
    QString noRetur;     // the return number box, typed or drawn
    QString faktur;      // the sale number box, as typed
    // The sale found for the number (all empty while none is found).
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QString fakturPenjualan;   // the sale's number as stored
    QString tanggalPenjualan;  // "dd-MM-yyyy"
    QString tunaiKredit;       // the sale's terms in capitals
    QList<BarisPenjualanRetur> penjualan; // the sale's lines
    EntriRetur entri;
    QList<BarisRetur> baris;   // the return lines, in order
    // The figures: the value of the return and the profit going back with it, as plain whole
    // numbers; both empty while there are no lines.
    QString subTotal, returLaba;
    // The cash paid back and the receivable cut, as their boxes show them.
    QString tunai, piutang;
    QString ukuranStruk;       // the receipt size box
    bool tersimpan = false;    // saved: shown for printing, never posted again
};

namespace ReturJual {

// The sale number as every lookup and step of the posting uses it: the box trimmed.
QString nomorPenjualan(const DataReturJual &r);

// A new return dated `hari`: everything empty, the receipt size as the till remembers it.
DataReturJual baru(const QDate &hari);

// --- The sale.
// The sale number box changed: the sale of the trimmed number, its customer (address and
// telephone from the customer master) and its lines, or every label and line cleared when none
// has that number. The return lines, the entry row and the figures stay. True when a sale was
// found. Throws db::DbError (the display then stays as it was).
bool aturFaktur(DataReturJual &r, const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The sale's "Jumlah" column: the held quantity, and "  (retur: n)" once something came back.
QString teksJumlah(const BarisPenjualanRetur &b);

// --- The entry row.
// What a change of the code box did.
enum class HasilKode {
    TidakAda, // not among the sale's lines: the entry row is cleared, the focus stays
    Ada       // the line found: the entry row filled, the quantity box emptied, the focus goes on
};
// The code box changed: the sale line of the trimmed code (first row of the sale's number and
// that code), read from the database. The lookup runs at each keystroke, so with lines A1 and
// A12 the typing stops at A1; A12 is taken by a click on its line. Throws db::DbError.
HasilKode aturKode(DataReturJual &r, const QString &kode, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The quantity box changed: its text, then the entry's value.
void aturJumlah(DataReturJual &r, const QString &jumlah);

using PeriksaJumlah = AturanRetur::PeriksaJumlah;
// Enter in the quantity box: the returns' entry rule (AturanRetur::periksaEntri: the quantity and
// price boxes numbers the codec takes, a quantity of 0 or less asking nothing), the quantity
// wanted plus what the return lines already hold for the code no more than what the customer
// holds (the sale line read again; for a code that is not on the sale 0 is held, with no unit).
// Throws db::DbError.
PeriksaJumlah periksaJumlah(const DataReturJual &r, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// Adds the entry as a return line and clears the entry row, then the figures.
void tambahBaris(DataReturJual &r);
// Removes the line at that position (the others keep their numbers), then the figures. A saved
// return keeps its lines: nothing is removed.
void hapusBaris(DataReturJual &r, int posisi);

// --- The figures.
// The entry's value (quantity x net price, rounded, while a name is shown), the return's value
// (the sum of the line values) and its profit (a whole number rounded at each line). When the
// value's text changed, the split follows it: a cash sale pays it all back in cash, a credit
// sale takes it all off the receivable.
void hitung(DataReturJual &r);
// The cash box typed: the receivable box becomes total - cash, and each box follows the other
// until nothing changes.
void aturTunai(DataReturJual &r, const QString &tunai);
// The receivable box typed: the cash box becomes total - cut, and so on.
void aturPiutang(DataReturJual &r, const QString &piutang);

// --- Saving.
using Cek = AturanRetur::Cek; // PenjualanTidakAda: no document found for the number

// The save's checks in order (the print command makes the first four).
Cek periksa(const DataReturJual &r);
Cek periksaCetak(const DataReturJual &r);
QString pesan(Cek cek);

// What a save wrote.
struct Hasil
{
    Cek cek = Cek::Lengkap; // anything else: nothing was written
    double nilai = 0;       // the return's value
    double tunai = 0;       // cash paid back
    double potongan = 0;    // the receivable cut (credit sales)
    bool kas = false;       // a Kas row appended
    bool piutang = false;   // the sale's receivable changed
};

using Ditolak = AturanRetur::Ditolak;

// Posts the return in one BEGIN IMMEDIATE transaction: the right PenjualanC (throws
// Hak::Ditolak), the checks (a failed one writes nothing), the sale read again (Ditolak when it
// is gone, or when a code's lines return more than its sale line still holds, or a line's
// quantity is no number above 0: another copy may have cancelled the sale or returned from it
// since the window read it; nothing is then written), then each return line's quantity back
// into stock exactly with its "Retur Penjualan" movement row; for a credit sale the customer's
// balance lowered by the cut (value - cash); the sale's ReturRp and ReturLaba raised; each sale
// line's JumlahRetur raised and Jumlah lowered by the exact quantity; the return header and one
// ReturJualDetail row a line; the cash paid back in the ledger (above 0); for a credit sale the
// receivable's PiutangAwal and Piutang lowered by the cut and its remark extended. Throws
// db::DbError: nothing is then written.
Hasil simpan(const DataReturJual &r, const QString &namaOperator,
             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The receipt of what the window shows: the shop's header lines (none without the settings
// row), the customer, the lines, the value, the cash and, for a credit sale only, the cut; the
// size by the size box. Printable before and after the save alike.
StrukRetur struk(const DataReturJual &r, const std::optional<QStringList> &kepala);

// "Auto": the next return number, drawn in its own BEGIN IMMEDIATE transaction (each draw uses
// a number). Throws db::DbError.
QString tarikNomor(const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace ReturJual
