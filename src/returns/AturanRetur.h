#pragma once
// The rules both returns apply alike to the open return's boxes, whatever document they return:
// the checks before a save or a print with their messages, the cash/credit reading of the
// document's terms, and the split of the return's value into the cash box and the cut box (the
// receivable of a sale, the payable of a purchase). Each return's core (ReturJual, ReturBeli)
// hands its own fields over; nothing here reads the database.
#include <QString>

namespace AturanRetur {

// What a save or a print still lacks, in the order they are checked. The document's kinds name
// the missing document after themselves; both names are the same check.
enum class Cek {
    Lengkap,
    NoReturKosong,    // "   Isikan nomor faktur retur     "
    FakturKosong,     // "   Isikan nomor faktur yang akan diretur     "
    DokumenTidakAda,  // "   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    "
    BarisKosong,      // "   daftar barang yang akan diretur silakan diisi     "
    TunaiDiLuarBatas, // the cash below 0 or above the return's value
    PenjualanTidakAda = DokumenTidakAda,
    PembelianTidakAda = DokumenTidakAda,
};

// The print's checks: a return number (trimmed), a document number (as the core trims it), a
// document found for it, and lines to return.
Cek periksaCetak(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris);
// The save's checks: the print's, then 0 <= cash <= the return's value.
Cek periksaSimpan(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris,
                  const QString &tunai, double nilai);
// The message a failed check shows (empty for Lengkap).
QString pesanCek(Cek cek);

// A cash document: its terms are "TUNAI" (trimmed, letter case ignored). Anything else, no terms
// included, is on credit, and its cut box shows.
bool dokumenTunai(const QString &tunaiKredit);

// The return's value text changed to `nilai`: a cash document gives it all back in cash (the cut
// box emptied), a credit one takes it all off the cut (cash "0").
void bagiNilai(const QString &nilai, bool tunaiSaja, QString &tunai, QString &potong);
// The cash box or the cut box typed: the other becomes value - typed, and each box follows the
// other until neither changes (a box given the text it already holds raises no change).
void ketikTunai(const QString &nilai, const QString &teks, QString &tunai, QString &potong);
void ketikPotong(const QString &nilai, const QString &teks, QString &tunai, QString &potong);

} // namespace AturanRetur
