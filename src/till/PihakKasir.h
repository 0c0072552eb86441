#pragma once
// The sale's parties and terms as the till looks them up: the customer of a code, the sales
// person and the doctor (their code lists and lookups), what a payment-term text means (cash or
// credit, the days it sets, whether the days box is for typing), the due date shown, and the
// cashier's receipt choice kept in the per-user settings store.
#include "PenjualanKasir.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace PihakKasir {

// What the till's customer panel shows of a customer; a column without a value is empty.
struct Pelanggan
{
    QString nama, alamat, telpon, level;
};

// The customer whose Kode equals the code without its surrounding blanks; nullopt when there
// is none (an empty code finds none). Throws db::DbError when the query fails.
std::optional<Pelanggan> cariPelanggan(const QString &kode);

enum class Daftar { Sales, Dokter };
// Every code of the sales persons or the doctors, in ascending order. Throws db::DbError.
QStringList kode(Daftar daftar);
// The sales person or doctor of the code without its surrounding blanks (the code as stored);
// nullopt when there is none. Throws db::DbError.
std::optional<PihakPenjualan> cari(Daftar daftar, const QString &kode);

// What a term text means. The fixed terms are compared without regard to letter case, blanks
// not ignored; any other text (also "Custom" and a partly typed term) is a credit term whose
// days the cashier types.
struct Termin
{
    bool tunai = false;
    QString hari;          // the days the term sets; empty: the days box keeps its text
    bool hariDiketik = false; // the days box is shown for typing
};
Termin termin(const QString &teks);

// The due date of a term's days: the date plus the days box read as a whole number (rounded
// half to even; a text that begins with no number is 0 days). The days are bounded so that the
// due date keeps a four-digit year (1 January of year 1 to 31 December 9999): beyond that, or
// for a typed number the codec refuses (Angka::periksaKetikan: too large, NaN, hexadecimal,
// digits of another script), nullopt. The one rule of the till and the purchase entry.
std::optional<QDate> jatuhTempo(const QDate &tanggal, const QString &hari);
// Whether the days are within that bound (for an invalid date, whether the days alone could be).
bool hariSah(const QDate &tanggal, const QString &hari);
// What a save refused for days beyond the bound says.
QString pesanHari();

// The due date as the till shows it: the sale date plus the days, "14-September-2023"; empty for
// days beyond the bound.
QString tampilJatuhTempo(const QDate &tanggal, const QString &hari);

// The receipt variant and font size remembered for the till ("Struk", "Ukuran"/"FontSize",
// "Jual"): read trimmed, defaults "KECIL" and "7"; stored upper-cased and trimmed.
struct PilihanStruk
{
    QString varian, ukuran;
};
PilihanStruk bacaStruk();
// False when the store could not be written.
bool simpanStruk(const PilihanStruk &pilihan);
// The receipt variant alone ("Struk", "Ukuran", "Jual"): the one key the till and the sales
// return window share, so a size chosen in one is the other's too.
QString bacaVarianStruk();
bool simpanVarianStruk(const QString &varian);

} // namespace PihakKasir
