#pragma once
// The shop settings the till reads from Pengaturan (the settings window writes them): the three
// sale-side edit permissions and the sales rounding unit. Every reader takes the first row of its
// kind; a missing row, an unreadable row or any other stored text denies (or gives 0).
#include <QString>
#include <optional>

namespace PengaturanJual {

struct Izin
{
    bool tanggal = false; // the sale date may be changed
    bool harga = false;   // the sale price may be typed
    bool diskon = false;  // an invoice discount may be given
};

// The texts that grant, compared trimmed and without regard to letter case.
inline constexpr const char *TeksIzinTanggal = "TANGGAL PENJUALAN BISA DIRUBAH";
inline constexpr const char *TeksIzinHarga = "HARGA PENJUALAN BISA DIRUBAH";
inline constexpr const char *TeksIzinDiskon = "DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR";

// "RubahTanggalHarga": Nilai04 (date), Nilai05 (price), Nilai06 (invoice discount).
Izin bacaIzin();

// "PembulatanPenjualan": Nilai01 by the leading-number rule; 0 without a row.
double satuanPembulatan();

// "Header": Nilai01, two blanks, Nilai02, two blanks, Nilai03 (the till's backdrop caption);
// nullopt without a row.
std::optional<QString> judulLatar();

} // namespace PengaturanJual
