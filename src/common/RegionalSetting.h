#pragma once
// The check that dates with English month names can be read, and the program's own en-US
// formats.
//
// The program formats and reads dates and numbers itself under English (United States) rules
// (Format, Tanggal, Angka), whatever the machine's locale, and it never changes the user's
// system settings. What the desktop system wrote into the user's regional settings is written
// here into a stand-in store of the user's own: "regional.ini" in the folder of the per-user
// settings file, one section per subkey, the values in the order they were written.
#include <QString>
#include <array>
#include <functional>

namespace ModFungsi {
// The twelve texts the check reads, "01 January 2010" to "01 December 2010".
const std::array<QString, 12> &TeksBulanRegional();
// Reads a date text the way the program does; true when it is a date.
using PembacaTanggal = std::function<bool(const QString &)>;
bool BacaTanggalInggris(const QString &teks);
// The position (0..11) of the first text that cannot be read, or -1; the later texts are not
// tried. An empty reader uses BacaTanggalInggris.
int TeksRegionalGagal(const PembacaTanggal &baca = {});
// Test seam: the reader CekRegionalSetting uses; an empty one restores the program's own.
void setPembacaTanggal(PembacaTanggal baca);

// The message of the check.
QString PesanRegional();
QString JudulPesanRegional();
} // namespace ModFungsi

namespace PerlihatkanControlPanel {
// Index 16 starts the regional-settings program: the full path in the per-user setting
// (application and section "RegionalSetting", key "Program"). With none set nothing is started
// and the result is false; other indexes start nothing.
bool BukaControlPanel(int index);
} // namespace PerlihatkanControlPanel

namespace SetEnglishForce {

struct NilaiRegional
{
    const char *subkey;
    const char *nama;
    const char *nilai;
};
inline constexpr const char *SubkeyInternational = "Control Panel\\International";
inline constexpr const char *SubkeyGeo = "Control Panel\\International\\Geo";

// The 38 English (United States) values, in the order they are written.
const std::array<NilaiRegional, 38> &NilaiEnglishUS();

// Main-window check of the regional values; returns in every case and shows nothing. When the
// English name of the user's country is not exactly "United States" the 38 values are written
// to the stand-in store.
void PaksaRegionalEnglish();

// The English name of the country of the user's locale ("United States"); empty when unknown.
QString BacaLocaleInfo();
// Test seam: where the country name comes from; an empty function restores the system's.
void setSumberNegara(std::function<QString()> sumber);

// One value into the stand-in store, creating its section when missing. False when it cannot
// be written (a name or value with a line break, the file not writable, or there but not
// readable: a pipe, a device, more than 64 KB, which is left as it is).
bool TulisRegistry(const QString &subkey, const QString &nama, const QString &nilai);
// A value of the stand-in store; empty when absent or when the store cannot be read.
QString BacaRegistry(const QString &subkey, const QString &nama);

// The stand-in store's file; tests point it elsewhere (an empty text restores the default).
QString fileRegional();
void setFileRegional(const QString &path);

} // namespace SetEnglishForce
