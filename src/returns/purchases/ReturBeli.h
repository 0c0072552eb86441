#pragma once
// The open purchase return as a value, the rules that fill and change it, and its posting. The
// return window (BbReturBeli) holds one DataReturBeli, shows it and hands every edit to these
// functions; the invoice picker hands the window an invoice number. Nothing here touches a
// window.
//
//   DataReturBeli r = ReturBeli::baru(hari, ukuran);  // a new return
//   ReturBeli::aturFaktur(r, "INV-001");              // the purchase looked up: labels and lines
//   ReturBeli::aturKode(r, "ABC");                    // the item among the purchase's lines
//   ReturBeli::aturJumlah(r, "2");
//   if (ReturBeli::periksaJumlah(r).diterima)         // Enter in the quantity box
//       ReturBeli::tambahBaris(r);
//   ReturBeli::hitung(r);                             // the figures and, when the value changed,
//                                                     // the split into cash and payable cut
//   ReturBeli::simpan(r, namaOperator);               // every table in one transaction
//
// Texts are kept as the window shows them; numbers are read by the leading-number rule. The
// invoice number and the item code are trimmed once (nomorPembelian, the code of the line) and
// those values serve the lookup, the return line and every step of the posting.
#include "db/ModVariableGlobal.h"
#include "returns/AturanRetur.h"
#include "returns/StrukRetur.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A line of the purchase, as its PembelianDetail row holds it now.
struct BarisPembelianRetur
{
    QString kode, nama;       // as stored (plain)
    double jumlah = 0;        // still held from the purchase: bought less returned
    double jumlahRetur = 0;   // returned so far
    QString satuan;
    QString jumlahTersimpan;  // Jumlah as stored (the "TotalIsi" cell)
    double hargaBeli = 0;     // the cost the purchase recorded: the unit price of a return
    double total = 0;         // the line's value at the price paid
    bool operator==(const BarisPembelianRetur &) const = default;
};

// A line of the return (one accepted entry; entries are never merged).
struct BarisReturBeli
{
    QString no;      // "1.", "2.", ...: the count of lines before it plus one
    QString kode;    // the code as the purchase line found for it stores it
    QString nama;
    double jumlah = 0;
    QString satuan;  // trimmed
    double isi = 1, totalIsi = 0;
    double hargaBeli = 0;
    double total = 0; // jumlah x hargaBeli, rounded half to even
    // The nine cells of the return list: the number, then Kode ... Total.
    QStringList sel() const;
    bool operator==(const BarisReturBeli &) const = default;
};

// The entry row: the item going back, as its boxes show them.
struct EntriReturBeli
{
    QString kode, nama, jumlah, satuan, isi, totalIsi, hargaBersih, total;
    QString kodeBaris; // the code as the purchase line found for it stores it (empty: none found)
    bool operator==(const EntriReturBeli &) const = default;
};

struct DataReturBeli
{
    QDate tanggal;     // the return date
    QString noRetur;   // the return number box, typed or drawn
    QString faktur;    // the invoice number box, as typed
    // The purchase found for the number (all empty while none is found).
    QString suplierKode, suplierNama, suplierAlamat, suplierTelpon;
    QString fakturPembelian;  // the purchase's number as stored
    QString tanggalPembelian; // "dd-MM-yyyy"
    QString tunaiKredit;      // the purchase's terms in capitals
    QList<BarisPembelianRetur> pembelian; // the purchase's lines
    EntriReturBeli entri;
    QList<BarisReturBeli> baris; // the return lines, in order
    // The return's value as plain number text; empty while there are no lines.
    QString subTotal;
    // The cash received back and the payable cut, as their boxes show them.
    QString tunai, hutang;
    QString ukuranStruk; // the receipt size box
    bool tersimpan = false; // saved: shown for printing, never posted again
    bool operator==(const DataReturBeli &) const = default;
};

namespace ReturBeli {

// The invoice number as every lookup and step of the posting uses it: the box trimmed.
QString nomorPembelian(const DataReturBeli &r);

// The receipt size the return window keeps in the per-user setting "Struk" / "Ukuran" /
// "ReturBeli" ("KECIL" while none is stored), trimmed; and storing the chosen one, upper-cased
// and trimmed (false when the store cannot be written).
QString bacaUkuran();
bool simpanUkuran(const QString &teks);

// A new return dated `hari`: everything empty, the receipt size given.
DataReturBeli baru(const QDate &hari, const QString &ukuranStruk);

// --- The purchase.
// The invoice number box changed: the purchase of the trimmed number, its supplier (address and
// telephone from the supplier master) and its lines, or every label and line cleared when none
// has that number. The return lines and the entry row stay. True when a purchase was found.
// Throws db::DbError (the value then stays as it was).
bool aturFaktur(DataReturBeli &r, const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The purchase list's "Jumlah" cell: the quantity still held, and "  (retur: n)" once something
// went back.
QString teksJumlah(const BarisPembelianRetur &b);
// The nine cells of a purchase line: the running number (from 1), then Kode ... Total.
QStringList selPembelian(const BarisPembelianRetur &b, int nomor);

// --- The entry row.
// What a change of the code box did.
enum class HasilKode {
    TidakAda, // not among the purchase's lines: the entry row is cleared
    Ada,      // the line found: the entry row filled, the quantity box emptied
    AdaLanjut // found, and no other line's code begins with the typed code: the focus goes on
};
// The code box changed: the purchase line of the trimmed code (the first row of the invoice's
// number and that code), read from the database. Throws db::DbError.
HasilKode aturKode(DataReturBeli &r, const QString &kode, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The quantity box changed: its text, then the entry's figures.
void aturJumlah(DataReturBeli &r, const QString &jumlah);

using PeriksaJumlah = AturanRetur::PeriksaJumlah;
// Enter in the quantity box: the returns' entry rule (AturanRetur::periksaEntri: the quantity and
// price boxes numbers the codec takes, a quantity of 0 or less asking nothing), the quantity
// wanted plus what the return lines already hold for the code no more than what is still held
// from the purchase line (read again; for a code that is not on the purchase the message shows
// neither a quantity nor a unit). Throws db::DbError.
PeriksaJumlah periksaJumlah(const DataReturBeli &r, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// Adds the entry as a return line and clears the entry row, then the figures.
void tambahBaris(DataReturBeli &r);
// Removes the line at that position (the others keep their numbers), then the figures. A saved
// return keeps its lines: nothing is removed.
void hapusBaris(DataReturBeli &r, int posisi);

// --- The figures.
// The entry's figures (while a name is shown: total quantity, and the value quantity x price
// rounded half to even; else the price and value emptied) and the return's value (the sum of
// the line values, empty without lines). When the value's text changed, the split follows it:
// a cash purchase takes it all back in cash (the payable box emptied), a credit purchase takes
// it all off the payable (cash "0").
void hitung(DataReturBeli &r);
// The cash box typed: the payable box becomes value - cash, and each box follows the other
// until neither changes.
void aturTunai(DataReturBeli &r, const QString &tunai);
// The payable box typed: the cash box becomes value - cut, and so on.
void aturHutang(DataReturBeli &r, const QString &hutang);

// --- Saving.
using Cek = AturanRetur::Cek; // PembelianTidakAda: no document found for the number

// The save's checks in order; the print command makes the first four.
Cek periksa(const DataReturBeli &r);
Cek periksaCetak(const DataReturBeli &r);
QString pesan(Cek cek);

// A return the stock or purchase as it stands at the save refuses (a line's item is gone, a
// purchase line holds less than the lines return, the purchase is gone). Nothing was written.
using Ditolak = AturanRetur::Ditolak;

// What a save wrote.
struct Hasil
{
    Cek cek = Cek::Lengkap; // anything else: nothing was written
    double nilai = 0;       // the return's value
    double tunai = 0;       // the cash received
    double potongan = 0;    // the payable cut (credit purchases): value - cash
    bool kas = false;       // a Kas row appended
    bool hutang = false;    // the purchase's payable changed
};

// Posts the return in one BEGIN IMMEDIATE transaction: the right PembelianC (throws
// Hak::Ditolak), the checks (a failed one writes nothing), the purchase read again (Ditolak when
// it is gone, or a code's lines return more than its purchase line still holds, or a line's
// quantity is no number above 0: the returns' save rule, AturanRetur::periksaBaris), then each return
// line's quantity out of stock exactly with its "Retur Pembelian" movement row (Ditolak for an
// item gone); for a credit purchase the supplier's balance lowered by the cut; the purchase's
// ReturRp raised by the value; each purchase line's JumlahRetur raised and Jumlah lowered by the
// exact quantity; the return header; the cash received in the ledger (above 0); for a credit
// purchase the payable's HutangAwal and Hutang lowered by the cut and its remark extended, its
// status and paid amount left. Throws db::DbError: nothing is then written.
Hasil simpan(const DataReturBeli &r, const QString &namaOperator, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The receipt of what the window shows: the shop's header lines (none without the settings
// row), the supplier, the lines, the value, the cash and, for a purchase on credit only, the
// cut; the amounts whole with halves away from zero; the size by the size box (KECIL 6, SEDANG
// 10, BESAR 12 points). Printable before and after the save alike.
StrukRetur struk(const DataReturBeli &r, const std::optional<QStringList> &kepala);

// "Auto": the next return number, drawn in its own BEGIN IMMEDIATE transaction (each draw uses
// a number). Throws db::DbError.
QString tarikNomor(const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace ReturBeli
