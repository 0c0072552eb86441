#pragma once
// A stock count: one counted item whose counted quantity becomes its stock on hand. The count
// row (StokOpname) records the system stock, the counted stock and their difference; the
// movement log (KeluarMasuk) gets a "StokOpname" row for every count, also when nothing
// differs. A saved count can be corrected and deleted; the deletion gives the difference back.
//
// Each posting runs in one BEGIN IMMEDIATE transaction through the posting layer and reads the
// item's stock inside it, so a sale another till saved since the window showed the item still
// counts: the movement's quantity is always StokBaru minus StokLama. Each throws Hak::Ditolak
// when the operator lacks the right and db::DbError when the database refuses (a count whose Id
// is stored already: DbError::Jenis::KunciGanda); nothing is written then.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace StokOpname {

// One count as the entry window holds it: the item's boxes as the lookup filled them and what
// the operator typed.
struct Hitungan
{
    QString kode;         // the plain item code, as typed
    QString nama, satuan; // the item's name and unit, as shown
    QString hargaBeli;    // the unit cost shown
    QString stokKomputer; // the system stock shown
    QString stokNyata;    // the counted quantity as typed; empty counts 0
    QString alasan;       // any text
    QDate tanggal;        // the count's date
};

// The first check of a save that fails, as its message ("    Isikan barcode / kode barang   "
// for an empty code box, "    data belum terplih    " for an item not found, pesanJumlah() for a
// counted quantity the number codec refuses); nullopt: the count may be saved. A code of blanks
// is a code; only an empty box is none.
std::optional<QString> periksa(const Hitungan &h);
// The counted quantity as typed is a number the count may store: not too large, not NaN or
// infinity, not hexadecimal, no digits of another script ("1e309" would otherwise read as 0
// and zero the stock). Empty is 0 and may be stored.
bool jumlahSah(const QString &stokNyata);
// The message of a refused counted quantity, naming its box.
QString pesanJumlah();

// The live difference of the window: counted minus system stock, and that valued at the unit
// cost, as plain decimal text, unrounded.
QString selisih(const QString &stokNyata, const QString &stokKomputer);
QString totalSelisih(const QString &selisih, const QString &hargaBeli);

// The count row's key: the moment as "ddMMyyyyHHmmss" followed by the trimmed code, so a
// second count of one item within the same second repeats it.
QString idBaru(const QDateTime &saat, const QString &kode);
// The movement row's number: the moment as "yyyyMMdd-HHmmss" followed by "SO".
QString fakturGerakan(const QDateTime &saat);

enum class Hasil {
    Berhasil,
    BarangTidakAda, // the item is no longer stored: nothing was written
    TidakDitemukan, // the count row is no longer stored: nothing was written
    JumlahDitolak,  // the counted quantity is no number the count may store: nothing was written
    Meluap,         // the difference, its value at cost or the stock given back is beyond a
                    // double's range (a count of 1e308 at cost 10): nothing was written
};
// The message of a Meluap refusal of a count's save or correction (the total difference), and of
// a deletion (the stock given back).
QString pesanMeluap();
QString pesanMeluapHapus();
struct HasilPosting
{
    Hasil hasil = Hasil::Berhasil;
    QString id;           // the count row's key
    double stokLama = 0;  // the item's stock read inside the transaction
    double stokBaru = 0;  // the stock written
    QString satuan;       // the item's unit, for the message
};

// A new count (right StokOpnameA): the item's stock becomes the counted quantity exactly (2.5
// stays 2.5), its movement row and the count row, the system stock and the difference both
// taken from the stock read here. The clock is read once (Tanggal::sekarang()): the movement is
// dated today, the count row by its own date.
HasilPosting simpan(const Hitungan &h);

// A correction of the stored count `id` (right StokOpnameB): the item's stock becomes the
// corrected quantity with a movement row of the real change, and the count row is rewritten
// (its Id stays). The system stock the row recorded stays while the item is the same; a count
// moved to another item records that item's stock.
HasilPosting simpanKoreksi(const QString &id, const Hitungan &h);

// Deletes the count `id` (right StokOpnameC), giving its difference back: the item's stock
// becomes the stock now less the count's Selisih, with a "StokOpname" movement row, then the
// count row goes. When the item is gone nothing is deleted (BarangTidakAda).
HasilPosting hapus(const QString &id);

// A stored count row, its texts trimmed and its numbers written back as plain decimal text
// ("0" for an empty one), as the correction and the deletion windows show it.
struct Baris
{
    QString id, kode, nama, satuan;
    QString hargaBeli, stokKomputer, stokNyata, selisih, totalSelisih;
    QString alasan;
    QDateTime tanggal;
    QString namaOperator;
};
// nullopt when there is no row of that Id; throws db::DbError when the table cannot be read.
std::optional<Baris> baca(const QString &id);

} // namespace StokOpname
