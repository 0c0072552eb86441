#pragma once
// Cancelling one stored sale: the lines the cancel window lists, whether a typed number names
// exactly one stored sale, and the cancel itself, all or nothing in one BEGIN IMMEDIATE
// transaction through the posting layer's cancel (posting::batalkan, which a purchase's cancel
// shares): each line's quantity back into stock with its "Masuk" movement row, the sale's cash
// row and receivable neutralised (the customer's balance lowered by what the receivable still
// held), the header and every line deleted. Ratings, paid instalments and their cash rows, the
// sale's own movement rows and returns stay. The window (CcJualHapus) asks and tells.
#include "DaftarPenjualan.h"
#include "db/ModVariableGlobal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace HapusPenjualan {

// The columns of a listed line, from the row's own text (its position).
enum Kolom {
    KolNo,
    KolKode,
    KolNama,
    KolJumlah,
    KolSatuan,
    KolHargaBeli,
    KolHarga,
    KolDiskon,
    KolNetto,
    KolTotal,
    KolLaba,
    JumlahKolom
};
// The eleven columns in order, with their titles and widths in twips (0: hidden).
const QList<DaftarPenjualan::JudulKolom> &kolom();

// The lines of the sale the typed number names (blanks around it not counting; the lines of the
// number as that sale stores it, exactly), in the order they were written: the position from 1, code, name and unit trimmed, the amounts as plain numbers
// (no grouping, a decimal point only for a fraction). Throws db::DbError.
QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// What a typed number names: exactly one stored sale, none (a purchase's, a cash entry's, a
// number cancelled already), or more than one.
enum class Penjualan { Satu, TidakAda, Ganda };
Penjualan periksa(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// What a cancel changed.
struct Hasil
{
    Penjualan penjualan = Penjualan::Satu; // anything else: nothing was changed
    int barisStok = 0;    // lines whose item took its quantity back (an item gone takes none)
    bool kas = false;     // the sale's cash row neutralised
    bool piutang = false; // its receivable neutralised
    bool kepala = false;  // the header deleted
    int detail = 0;       // line rows deleted
};

// Cancels the sale of the typed number (trimmed), in one BEGIN IMMEDIATE transaction: the right
// PenjualanB3 (throws Hak::Ditolak); the number, read again inside the transaction, must name
// exactly one stored sale, whose stored number every row of the cancel carries exactly
// (otherwise nothing changes: a second cancel of one sale, from this copy or another, finds none); each line's quantity,
// exactly as stored, goes back into its item's stock with a "Masuk" movement row of today by
// `namaOperator`; the sale's "Penjualan" cash row gets both amounts 0; its receivable a
// remainder of 0, and the customer's balance goes down by the remainder it held; the header and
// every line row are deleted. Throws db::DbError: nothing is then changed.
Hasil batalkan(const QString &faktur, const QString &namaOperator, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

} // namespace HapusPenjualan
