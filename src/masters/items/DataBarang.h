#pragma once
// One item of MASTERBARANG as the item entry window keeps it: reading it for an edit, the four
// checks of a save, writing it new or over the stored row, deleting it, and the entry window's
// live rules (the margin, the expiry dates, the supplier codes). Code and name are stored
// through the item scrambler; every number as decimal text.
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// The boxes of the entry window, as typed.
struct Barang
{
    QString kode;
    QString nama;
    QString kategori;
    QString satuan;
    QString hargaBeli;
    QString hargaJual;
    QString jumlah;
    QString suplierKode;
    QString suplierNama;
    QString stokMin;
    QDate expired;
    QString lokasi;
    QString diskonPersen;
    QString barangJasa = QStringLiteral("BARANG");
};

namespace DataBarang {

// The stored forms of an item's code and name as every writer of MASTERBARANG stores them: Kode
// and Nama scrambled as given, Kode2 and Nama2 scrambled in lower case (what the searches find).
struct KunciTersimpan
{
    QString kode, kode2, nama, nama2;
};
KunciTersimpan bentukKunci(const QString &kode, const QString &nama);

// 31-12-9999 is stored for "no expiry"; every date from 31-12-8888 on counts as none.
QDate tanpaExpired();
QDate batasExpired();
// The picker's date when the window opens (shown as no expiry once the window settles).
QDate expiredAwal();
bool adaExpired(const QDate &tanggal);
// Ticking the expiry box: today (no time) and 365 days.
QDate expiredBaru(const QDate &hariIni);
// The expiry label: "dd-MMM-yyyy" in English month names, or "Tanpa expired".
QString teksExpired(const QDate &tanggal);

// The first check of a save that fails: its message and the box that gets the focus.
struct Kekurangan
{
    enum Isian { Kode, Nama, HargaBeli, HargaJual, Jumlah, StokMin, DiskonPersen };
    Isian isian;
    QString pesan;
};
// Code and name must not be empty (the code without its blanks, the name with them); both
// prices must read above 0. A number box whose text the number codec refuses ("1e309", "NaN",
// "0x10", digits of another script, each read as 0 or as a number not meant) is refused naming
// the box: each price before its own check, then the stock, the minimum stock and the discount.
std::optional<Kekurangan> periksa(const Barang &barang);
// The number boxes alone, in that order.
std::optional<Kekurangan> periksaAngka(const Barang &barang);

enum class Hasil {
    Berhasil,
    KodeSudahAda,   // another item has the code: the key refused the write
    TidakDitemukan, // the item to edit or delete is no longer stored
    TidakBerhak,    // the operator lacks the right for the command
    AngkaDitolak,   // a number box the codec refuses (kekurangan says which): nothing written
    Gagal,          // any other failure of the database
};
struct HasilSimpan
{
    Hasil hasil = Hasil::Gagal;
    // What the database refused (KodeSudahAda, Gagal), for the window's failure message.
    std::optional<db::DbError> galat = std::nullopt;
    // The refused number box (AngkaDitolak).
    std::optional<Kekurangan> kekurangan = std::nullopt;
    bool ok() const { return hasil == Hasil::Berhasil; }
};

// Appends the item (right BarangA), its code without the blanks around it.
HasilSimpan simpanBaru(const Barang &barang);
// Writes every column over the row the code `kodeLama` finds (the code the item had when the
// edit began), so a changed code renames the item in place (right BarangB); an item stored with
// blanks around its code is stored without them from then on.
HasilSimpan simpanEdit(const QString &kodeLama, const Barang &barang);
// Deletes the item the code finds; no other table is touched (right BarangC).
HasilSimpan hapus(const QString &kodePolos);

// An item's code is its text without the blanks around it. The entry stores the code so, and
// every lookup by a code (the till, the purchase, the returns, the item windows, the labels)
// finds an item by it: "SP3", " SP3" and "SP3 " are one code. An item stored earlier with blanks
// around its code is found by the code without them, so stored items stay findable; the rows of
// documents carry the code without blanks.
QString kodeBersih(const QString &kode);
// The plain code as MASTERBARANG stores it (blanks included) of the item the code finds by that
// rule: a code given with blanks and stored exactly so first (two stored codes may differ in
// their blanks alone), then the stored code equal to the code without blanks (one seek on the
// key), else one with blanks after or before it (a seek for each, so only a code that finds
// nothing costs more). nullopt when no item has the code. Throws db::DbError. A posting reads the item row
// under this code (posting::bacaBarang, posting::Gerakan::kodeTersimpan).
std::optional<QString> kodeTersimpan(const QString &kode,
                                     const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The stored item of a code by that rule, its code without blanks, its numbers read and written
// back as plain decimal text ("0" for an empty one) and its texts trimmed; nullopt when there is
// none. The one reader of an item by its code (the till, the labels and the item windows read
// through it); throws db::DbError when the table cannot be read, which is not "none".
std::optional<Barang> baca(const QString &kodePolos);
// The item stored under exactly this plain code, blanks included, found by no other rule: for a
// reader that names an item by a code the table gave it (the per-item reports' card looks the
// item box's text up so: " A1" does not find "A1"). As baca gives it, but its code as stored,
// blanks kept; nullopt when none. Throws db::DbError.
std::optional<Barang> bacaPersis(const QString &kodeTersimpan);
// Every item's plain code as stored, in the item table's order (the per-item reports' item box).
// Throws db::DbError.
QStringList semuaKode();

// What baca() gives, for a lookup made at every key of a code typed (the till's code box): one
// statement when the item is stored under the code as given, or when no item is stored with
// blanks around a code like it; else the reads of baca(). Throws db::DbError.
std::optional<Barang> bacaCepat(const QString &kodePolos);
// True when another item's code begins with the code (without blanks) and is longer ("1234"
// for "123"), so a scanner still typing may not be done yet. The stored form of a code's
// beginning is the beginning of the code's stored form, so this is one seek on the key. Throws
// db::DbError.
bool adaKodeLebihPanjang(const QString &kodePolos);

// The live margin of the sale price over the purchase price.
struct Laba
{
    enum Warna { Biasa, Merah, Biru };
    QString teks;          // percent rounded to two decimals, half to even ("33.33", "-12.5")
    bool tampil = false;   // shown only while the sale price reads above 0
    Warna warna = Biasa;   // below 0 red, above 100 blue
    QString hargaBeliTampil; // the purchase price grouped without decimals, empty unless above 0
};
Laba hitungLaba(const QString &hargaBeli, const QString &hargaJual);

// Every supplier code, in code order (the entry window's supplier list); none, logged, when
// the suppliers cannot be read.
QStringList daftarKodeSuplier();

} // namespace DataBarang
