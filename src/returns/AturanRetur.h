#pragma once
// The rules both returns apply alike to the open return's boxes, whatever document they return:
// the checks before a save or a print with their messages, the quantity rule of an entry and of
// the save, the cash/credit reading of the document's terms, and the split of the return's value
// into the cash box and the cut box (the receivable of a sale, the payable of a purchase). Each
// return's core (ReturJual, ReturBeli) hands its own fields over, and its own read of a document
// line; nothing here reads the database.
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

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
    TunaiTakTerbaca,  // the cash box holds a number the codec refuses (pesanKetikan)
    PotongTakTerbaca, // the cut box holds one
    PenjualanTidakAda = DokumenTidakAda,
    PembelianTidakAda = DokumenTidakAda,
};

// The print's checks: a return number (trimmed), a document number (as the core trims it), a
// document found for it, and lines to return.
Cek periksaCetak(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris);
// The save's checks: the print's, then the cash and cut boxes numbers the codec takes, then
// 0 <= cash <= the return's value.
Cek periksaSimpan(const QString &noRetur, const QString &faktur, bool adaDokumen, bool adaBaris,
                  const QString &tunai, const QString &potong, double nilai);
// The message a failed check shows (empty for Lengkap); `kotakPotong` is the cut box's caption
// ("Total Mengurangi Piutang"), which the refusal of its text names.
QString pesanCek(Cek cek, const QString &kotakPotong);
// The cash box's caption, the same in both returns.
QString kotakTunai();

// --- The quantity rule.
// What a document line still holds of its code: the quantity (bought or sold less what came back
// before) and its unit.
struct Dipegang
{
    double jumlah = 0;
    QString satuan;
};
// "Jumlah melebihi", ten blanks, a line break, "jumlah = ", what may still come back and the unit.
QString pesanMelebihi(const QString &sisa, const QString &satuan);

struct PeriksaJumlah
{
    enum class Alasan {
        Diterima,
        TidakDiminta,     // a quantity of 0 or less: Enter does nothing
        Melebihi,         // more than is held: the quantity box is emptied
        JumlahTakTerbaca, // the quantity box holds a number the codec refuses: it keeps it
        HargaTakTerbaca,  // the price box does
    };
    bool diterima = false;
    Alasan alasan = Alasan::TidakDiminta;
    QString pesan; // the refusal's message (empty unless refused)
};
// Enter in the quantity box: the quantity and price boxes must hold numbers the codec takes (the
// refusal names the box), a quantity of 0 or less asks nothing, and the quantity wanted plus
// what the return lines already hold for the code (`didaftar`) may not exceed what the line
// holds (`baris`; none: the code is not on the document, the message then shows neither a
// quantity nor a unit).
PeriksaJumlah periksaEntri(const QString &jumlah, const QString &harga, double didaftar,
                           const std::optional<Dipegang> &baris);

// A line of the return as the save's rule sees it.
struct Permintaan
{
    QString kode; // as the document line stores it
    double jumlah = 0;
    double nilai = 0; // the line's value (quantity x price)
};
// The save's quantity rule, over the document as it stands inside the save's transaction: each
// line's quantity a number above 0 and its value a number, both as can be stored (the refusal
// names the quantity or the price box), their sum within a double's range (Angka::pesanMeluap),
// and every code's lines together (codes
// compared without letter case) no more than `baca(kode)` says its line holds now (none: no
// longer on the document). The refusal's message, or none when every line may come back.
std::optional<QString> periksaBaris(const QList<Permintaan> &baris,
                                    const std::function<std::optional<Dipegang>(const QString &kode)> &baca);

// A return the document or the stock as it stands at the save refuses (the document gone, a
// line above what its document line still holds, a number that cannot be stored, for a purchase
// an item gone). Nothing was written; the message is for the operator.
class Ditolak : public std::runtime_error
{
public:
    explicit Ditolak(const QString &pesan);
    QString pesan() const { return m_pesan; }

private:
    QString m_pesan;
};

// The return's value text changed to `nilai`: a cash document gives it all back in cash (the cut
// box emptied), a credit one takes it all off the cut (cash "0").
void bagiNilai(const QString &nilai, bool tunaiSaja, QString &tunai, QString &potong);
// The cash box or the cut box typed: the other becomes value - typed, and each box follows the
// other until neither changes (a box given the text it already holds raises no change). A typed
// number the codec refuses stays as typed and the other box as it was, for the save to refuse.
void ketikTunai(const QString &nilai, const QString &teks, QString &tunai, QString &potong);
void ketikPotong(const QString &nilai, const QString &teks, QString &tunai, QString &potong);

} // namespace AturanRetur
