#pragma once
// Saving a purchase: the checks the save and the print command share, and the posting of the
// whole purchase in one transaction: per line the item's stock, cost price and sale price with
// its price-change and stock-movement rows; the supplier's payable balance (credit); the header
// and line rows; the cash-book row (cash) or the payable row (credit). The drawer kick is the
// window's, after the commit.
#include "Pembelian.h"

#include <QSqlDatabase>
#include <QString>
#include <stdexcept>

#include "db/ModVariableGlobal.h"

namespace PembelianKasir {

enum class Penolakan {
    Tidak,              // the purchase may be saved
    DaftarKosong,       // no line
    // A typed number the codec refuses (too large, NaN, hexadecimal, another script's digits):
    JumlahTidakTerbaca,    // a line's quantity
    HargaTidakTerbaca,     // a line's unit price
    HargaJualTidakTerbaca, // a line's new sale price
    DiskonTidakTerbaca,    // the invoice discount percent
    TunaiTidakTerbaca,     // the cash
    JumlahTidakPositif, // a line's quantity of 0 or less, which the entry row never takes
    AngkaMeluap,        // a line's quantity x price, the subtotal, discount, grand total or change
                        // beyond a double's range: it would be stored as 0
    FakturKosong,       // the invoice number is blank
    KreditTanpaSuplier, // a credit purchase whose supplier name is shorter than 2 characters
    TunaiKurang,        // a cash purchase whose change is below 0
    HariTidakSah,       // days whose due date leaves a four-digit year (PihakKasir::jatuhTempo)
    BelumDisimpan,      // printing a purchase that is not stored yet (the print command only)
};

// The save's checks, in their order; the first that fails is returned. The purchase is taken as
// the recalculation leaves it; the typed numbers come before the checks that read them.
Penolakan periksa(const DataPembelian &p);
// The print command's checks: the save's four, then that the purchase is stored.
Penolakan periksaCetak(const DataPembelian &p);

// The message of a refusal: text and title.
struct Pesan
{
    QString teks, judul;
};
Pesan pesan(Penolakan p);

// A purchase the shop's rules refuse at the moment of saving (its number is already stored, a
// line's item is gone); `pesan` is what the window shows. Nothing was written.
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(const QString &pesan);
    QString pesan() const { return m_pesan; }

private:
    QString m_pesan;
};

// The message for an invoice number that is stored already.
QString pesanFakturAda();

// Posts the purchase, recalculated first, in one BEGIN IMMEDIATE transaction and returns it as
// stored: each line's new cost price is the average worked out from the item row as it stands
// at that line (so a second line of one item averages over the first), rounded half to even;
// it goes into the item, the line row and the shown line alike. The checks must have passed.
// Throws Hak::Ditolak without the right pembelianA, Ditolak for a purchase the checks refuse, for
// a number that is stored already
// (the stored numbers compare without regard to letter case, blanks around them ignored) or a
// line whose item is gone, db::DbError when a statement fails; in every case nothing is written.
// The clock is read once (Tanggal::sekarang()): the price log's date and the movements' time.
DataPembelian simpan(const DataPembelian &p, const QString &namaOperator,
                 const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace PembelianKasir
