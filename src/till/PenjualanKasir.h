#pragma once
// Saving a till sale: the three checks, the day's sale number, and every posting of the sale (stock
// and movement rows, the customer's balance and rating, the header and line rows, the cash-book
// or receivable row, the item ratings) together with the clean-up of the operator's open cart,
// all in one transaction. The drawer kick (CahDrawer::BukaCashDrawer) is the till's, after the
// commit.
#include "Keranjang.h"
#include "Penjualan.h"
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <stdexcept>

namespace PenjualanKasir {

// The due date: the sale date plus the days box read as a whole number of days (a text that
// does not begin with a number gives the sale date); days beyond PihakKasir::jatuhTempo's bound
// give an invalid date, which periksa refuses before a save.
QDate jatuhTempo(const QDate &tanggal, const QString &hari);

// A header table and its line table: the saved sales, or the held ones.
struct TabelJual
{
    const char *kepala;
    const char *detail;
};
inline constexpr TabelJual TabelPenjualan{"PenjualanGlobal", "PenjualanDetail"};
inline constexpr TabelJual TabelPending{"PendingPenjualanGlobal", "PendingPenjualanDetail"};

// The header row and one line row per cart line of the sale, under `faktur`, in the order the
// cart list holds them. A valid `waktu` also goes into the header's Waktu (the moment of a hold;
// a saved sale leaves it unset). Runs inside the caller's transaction; throws db::DbError.
void tulisKepalaDanDetail(const TabelJual &tabel, const DataPenjualan &d, const QString &faktur,
                          const QDateTime &waktu = QDateTime());

// The stored header of a sale (the first row with the number) as the till shows it again: the
// number, date, terms, days, the customer's code and name, the doctor's and the sales person's
// columns, subtotal, return, discount, rounding, grand total and cash. Texts as stored (no value
// is the empty text), numbers as plain decimal text by the leading-number rule (an empty stored
// amount is 0, no value is empty), a date without a value invalid. nullopt when no row carries
// the number. The saved sales and the held ones are read alike. Throws db::DbError.
std::optional<DataPenjualan> bacaKepala(const TabelJual &tabel, const QString &faktur,
                                        const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The stored lines of the number, in the order they were written: codes, names, units and
// levels trimmed, numbers as plain decimal text (no value: empty). Throws db::DbError.
QList<BarisKeranjang> bacaDetail(const TabelJual &tabel, const QString &faktur,
                                 const QSqlDatabase &database = ModVariableGlobal::Koneksi());

enum class Penolakan {
    Tidak,                // the sale may be saved
    KeranjangKosong,      // no line
    DiskonTidakTerbaca,   // the discount box holds a number the codec refuses (too large, NaN, ...)
    TunaiTidakTerbaca,    // the cash box likewise
    PembulatanTidakTerbaca, // the rounding box likewise
    AngkaMeluap,          // a sum of the lines, the grand total or the change beyond a double's
                          // range: it would be stored as 0
    KreditTanpaPelanggan, // a credit sale without a customer name
    TunaiKurang,          // a cash sale whose change is below 0
    HariTidakSah,         // days whose due date leaves a four-digit year (PihakKasir::jatuhTempo)
    DiskonMelebihiTotal,  // a discount that takes the grand total below 0: it would be booked as
                          // negative income (a sale of returned lines alone may be below 0)
};
// The checks, in their order; the first that fails is returned. The typed numbers come before
// the checks that read them.
Penolakan periksa(const DataPenjualan &d);
// The checks of the sale's numbers alone: the typed discount, cash and rounding, then the figures
// worked out from the lines (AngkaMeluap). A hold stores them too and runs these.
Penolakan periksaAngka(const DataPenjualan &d);

// The message of a refusal: text and title.
struct Pesan
{
    QString teks, judul;
};
Pesan pesan(Penolakan p);

// A sale the checks refuse when it reaches the posting; `pesan` is what the till shows.
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(Penolakan alasan);
    Penolakan alasan() const { return m_alasan; }
    QString pesan() const { return PenjualanKasir::pesan(m_alasan).teks; }

private:
    Penolakan m_alasan;
};

// "PJL" date "-" counter "-" first three letters of the operator "-" time, in capitals:
// PJL20230824-0007-KAS-140533; above 9999 the counter's digits read "(^_^)".
QString nomorFaktur(double nomor, const QDateTime &waktu, const QString &namaOperator);

struct Hasil
{
    QString faktur;   // the sale number every row carries
    double nomor = 0; // the day's counter it was drawn from
};

// Draws the day's counter and writes every posting of the sale in one transaction that holds the
// write lock from the first read of the counter: two tills saving at once get different numbers
// and both stock changes count. Throws Hak::Ditolak without the right penjualanA, Ditolak for a
// sale the checks refuse, db::DbError on any other failure; nothing is then written and the
// operator's open cart is as it was. The clock is read once (Tanggal::sekarang()).
Hasil simpan(const DataPenjualan &d);

} // namespace PenjualanKasir
