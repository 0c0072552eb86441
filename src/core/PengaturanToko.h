#pragma once
// The shop-wide settings rows of the table Pengaturan and the workstation's cash-drawer
// settings. One row per kind, found by Jenis; only the first row of a kind counts. The settings
// window writes them; the till, the purchase entry and the printouts read them through the
// readers here, which give the shop's defaults while a row is missing: each edit permission as
// the settings window shows it then (allowed), empty lines, no rounding. A read that fails is
// not a missing row: every reader then throws db::DbError, and the caller says so.
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <stdexcept>

namespace PengaturanToko {

inline const QString JenisHeader = QStringLiteral("Header");
inline const QString JenisRubahTanggalHarga = QStringLiteral("RubahTanggalHarga");
inline const QString JenisPembulatanPenjualan = QStringLiteral("PembulatanPenjualan");

// The longest value a settings column keeps.
inline constexpr int PanjangNilaiMaks = 250;

// An entry the shop's rules refuse; `pesan` is the text the window shows to the operator.
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(const QString &pesan);
    QString pesan() const { return m_pesan; }

private:
    QString m_pesan;
};

// Nilai01 .. Nilai20 of the first row of a kind (index 0 is Nilai01; a null value stays null).
// Empty when the kind has no row; throws db::DbError when the table cannot be read.
std::optional<QVariantList> baris(const QString &jenis);

// --- "RubahTanggalHarga": six edit permissions, Nilai01 .. Nilai06 in this order.
enum class Izin {
    TanggalPembelian = 1, // the purchase entry's date
    HargaPembelian,       // the purchase entry's price
    DiskonPembelian,      // the purchase entry's invoice discount
    TanggalPenjualan,     // the till's date
    HargaPenjualan,       // the till's price
    DiskonPenjualan,      // the till's invoice discount
};
// The text that grants a permission, and the one that denies it.
QString teksBoleh(Izin izin);
QString teksTidakBoleh(Izin izin);
// The text the settings window shows for a permission: the stored value, trimmed; the granting
// text (its box's first text) while the row is missing or the value holds nothing (null). What
// the window shows is what the till and the purchase entry do, so a new shop, which has no row
// until a permission is first picked, may change its dates, prices and discounts as the window
// says; the row itself is written only by the window.
QString teksTampil(Izin izin, const std::optional<QVariantList> &baris);
// Granted when that text equals the granting text without regard to letter case; the denying
// text, any other text and an empty (not null) value deny.
bool izinDariBaris(Izin izin, const std::optional<QVariantList> &baris);
// The same for one value of an existing row.
bool izinDariTeks(Izin izin, const QVariant &tersimpan);
// The permission as the row now stands (reads it; throws db::DbError when it cannot be read).
bool diizinkan(Izin izin);
// Every writer needs the right "pengaturan" and throws Hak::Ditolak without it.
// Stores all six texts (Nilai01 .. Nilai06, in Izin order), each trimmed. Throws Ditolak for a
// text longer than a column keeps, db::DbError when the row cannot be read or written.
void simpanRubahTanggalHarga(const std::array<QString, 6> &teks);

// --- "Header": header lines in Nilai01 .. Nilai05, footer lines in Nilai11 .. Nilai15. The one
// reader of the row (the receipts, the header loader, the till's backdrop): the first row whose
// Kode is "Header", else the first whose Jenis is.
struct HeaderFooter
{
    std::array<QString, 5> header;
    std::array<QString, 5> footer;
};
// The stored lines as they are, blanks included; empty lines while the row is missing.
HeaderFooter headerFooter();
// The same, empty when there is no row: printouts that print an empty
// stored line as an empty line print no line at all without the row.
std::optional<HeaderFooter> headerFooterTersimpan();
// Stores header lines 1 to 4 and footer lines 1 to 4 as typed; the fifth lines are left as they
// are. Throws Ditolak for a line longer than a column keeps (nothing is stored then), db::DbError.
void simpanHeaderFooter(const std::array<QString, 4> &header, const std::array<QString, 4> &footer);

// --- "PembulatanPenjualan": the sales rounding unit in Nilai01.
// The leading number of the stored unit; 0 (no rounding) while the row or the value is missing.
double satuanPembulatan();
// The rounding the till adds to a subtotal: with S and N rounded to whole numbers and r the
// remainder of S by N (the sign of S), N - r when r is above 0, else 0. A unit of 0 or below
// and figures beyond the 32-bit range give 0.
double pembulatan(double subtotal, double satuan);
// Stores the leading number of the typed text ("1,000" -> 1, "abc" -> 0) and returns it.
// Throws Ditolak for a number the codec refuses (Angka::periksaKetikan: "1e309", "inf", "NaN",
// "0x10", other scripts' digits, which would be stored as 0; the message names the box
// "Pembulatan Penjualan") and for a negative unit, which would lower every sale; db::DbError.
double simpanPembulatanPenjualan(const QString &teks);

// The workstation's cash-drawer settings: per-user store "CashDrawer" / "CashDrawer". The kicks
// read them through CahDrawer::PortTersimpan and CahDrawer::KodeTersimpan.
namespace LaciKas {
// The stored port and kick code, trimmed, as the settings window shows them: "NO" for a key
// that holds no value (where the kicks use their default pulse for the code).
QString portTampil();
QString kodeTampil();
// Stores both as typed, upper-cased and trimmed; false when the store could not be written.
bool simpan(const QString &port, const QString &kode);
} // namespace LaciKas

} // namespace PengaturanToko
