#pragma once
// The cash book and the expense book as the program keeps them: the rows of a period under the
// lists' filters, the search over a whole book, the totals of the listed rows, and the entries
// (a manual cash entry, an expense with its twin row in the cash ledger), their checks, edits
// and deletes. Every write goes through the ledger's operations (posting/Buku.h) in one
// transaction and checks its right first; the windows (FrmKas, CdBiaya and their entry
// windows) only collect the input and show the outcome.
//
// A list row carries the rowid of its stored row, so an edit or a delete acts on the row the
// operator chose even when other rows carry the same number.
#include "db/ModVariableGlobal.h"
#include "posting/Buku.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <stdexcept>
#include "platform/ListRows.h"

namespace BukuKas {

using posting::Buku;

// The nine cells of a row in both lists (the expense list's KolPemasukan is its hidden column
// and KolPengeluaran its "TOTAL BIAYA Rp.").
enum Kolom { KolNo, KolFaktur, KolTanggal, KolJenis, KolKategori, KolPemasukan, KolPengeluaran, KolKeterangan, KolOperator };

struct Baris
{
    qint64 id = 0;    // the rowid of the stored row
    QStringList sel;  // the cells as the list shows them
};

// A filter text is off when it reads "SEMUA" (letter case and surrounding blanks ignored).
bool semua(const QString &teks);

// The cash book's fill: the Kas rows dated from `mulai` to `akhir` (both at midnight), by the
// first line of the fill table that matches the direction and operator texts (trimmed, letter
// case ignored): SEMUA/SEMUA all rows; SEMUA/a name that operator's rows; PEMASUKAN/SEMUA the
// rows whose direction is PEMASUKAN; PENGELUARAN/SEMUA every other row; any other combination
// the rows of exactly that direction and that operator. JENIS in capitals, amounts as plain
// numbers, a missing value an empty cell. Throws db::DbError.
struct SaringanKas
{
    QDate mulai, akhir;
    QString arah, namaOperator;
    // PENGELUARAN/SEMUA takes the rows without a direction too (the cash book); false: only
    // rows with a direction other than income.
    bool tanpaArahKeluar = true;
};
QList<Baris> isiKas(const SaringanKas &saringan, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The same rows' cells as read, for a list that keeps them as they are (the cash report: its
// texts those of isiKas, without the rowids). Throws db::DbError.
platform::ListRows isiKasDaftar(const SaringanKas &saringan,
                                const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// A book's list as the windows keep it: the cells as read (their texts those of the Baris
// forms), and the rowid of each row beside them.
struct Daftar
{
    platform::ListRows sel;
    QList<qint64> id;
};
Daftar daftarKas(const SaringanKas &saringan, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The expense book's fill: the Biaya rows of the period, of the category and of the operator
// unless either reads SEMUA. Throws db::DbError.
struct SaringanBiaya
{
    QDate mulai, akhir;
    QString kategori, namaOperator;
};
QList<Baris> isiBiaya(const SaringanBiaya &saringan, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
Daftar daftarBiaya(const SaringanBiaya &saringan, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The search over a whole book: the rows whose number, remark and category joined contain the
// text as typed (not trimmed, empty allowed; "%" and "_" are themselves, letter case ignored).
// JENIS as stored. Throws db::DbError.
QList<Baris> cari(Buku buku, const QString &teks, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
Daftar cariDaftar(Buku buku, const QString &teks, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The totals of the listed rows: each amount cell read by the leading-number rule.
struct Total
{
    double masuk = 0, keluar = 0;
    double saldo() const { return masuk - keluar; }
};
Total hitungTotal(const QList<QStringList> &sel);
// The same over the first `jumlah` rows a list keeps, from the cells' bytes.
Total hitungTotalDaftar(const platform::ListRows &baris, qsizetype jumlah);
// A total as the lists show it: whole units, half to even, grouped ("1,234,567", "-1,234").
QString tampilTotal(double nilai);

// The cash book's title and print button by its direction text (trimmed, letter case ignored):
// "CASH FLOW", "KAS MASUK", "KAS KELUAR", or an empty title and the buttons as they were.
enum class TombolCetak { Semua, Pemasukan, Pengeluaran, Tetap };
struct Judul
{
    QString teks;
    TombolCetak tombol;
};
Judul judul(const QString &arah);

// --- Entries: the texts of the entry window's boxes.
struct Entri
{
    QDate tanggal;
    QString faktur, arah, kategori, keterangan, pemasukan, pengeluaran;
};
// The first check that fails, in the windows' order. An amount the number codec refuses ("1e309",
// "NaN", "0x10", digits of another script: each would read as 0 or as a number not meant) is
// refused before the amounts are weighed, the income box first.
enum class Kurang { Tidak, Faktur, Jenis, Kategori, Keterangan, AngkaPemasukan, AngkaPengeluaran, Nominal };
Kurang periksa(const Entri &entri);
// The message of a failed check; an amount refused names its box as the book's entry window
// labels it ("Pemasukan Rp", "Pengeluaran Rp", the expense's "Total Biaya Rp").
QString pesan(Kurang kurang, Buku buku = Buku::Kas);
// The amounts alone: AngkaPemasukan, AngkaPengeluaran or Tidak.
Kurang periksaAngka(const Entri &entri);

// What a save throws, before it writes anything, for an entry with an amount the number codec
// refuses; pesan() is the window's message.
class AngkaDitolak : public std::runtime_error
{
public:
    AngkaDitolak(Kurang kurang, Buku buku);
    Kurang kurang() const { return m_kurang; }
    QString pesan() const;

private:
    Kurang m_kurang;
    Buku m_buku;
};
// The row an entry writes: number, direction and category trimmed, the first 250 characters of
// the remark as typed, the amounts read by the leading-number rule.
posting::BarisKas baris(const Entri &entri, const QString &namaOperator);
// The boxes of an edit: the stored row with its texts trimmed and its amounts as plain numbers.
Entri dariBaris(const posting::BarisKas &baris);
// "KAS-" or "Biaya-", the date as ddMMyyyy, "-", the time as hhmmss.
QString nomorOtomatis(Buku buku, const QDateTime &waktu);

// Each save checks its right, then its amounts (AngkaDitolak), then writes.
// A manual cash entry (right kasA): one Kas row.
void simpanKasBaru(const Entri &entri, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// An edit of a chosen ledger row (right kasB): its eight columns, Status and Waktu kept. false
// when the row is gone (nothing written).
bool simpanKasEdit(qint64 id, const Entri &entri, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// A new expense (right BiayaA): its Biaya row and its Kas twin with the same values, in one
// transaction.
void simpanBiayaBaru(const Entri &entri, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// An edit of a chosen expense (right BiayaB): the Biaya row, and its twin found by the number
// the expense had (the row equal to it in date, category, remark and amount first), in one
// transaction. With the Biaya row gone nothing is written.
struct HasilEdit
{
    bool biaya = false; // the Biaya row was rewritten
    bool kas = false;   // its twin was rewritten too
};
HasilEdit simpanBiayaEdit(qint64 id, const Entri &entri, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Deletes of a chosen row (rights kasC, BiayaC). An expense's twin stays in the ledger. false
// when the row was gone.
bool hapusKas(qint64 id, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
bool hapusBiaya(qint64 id, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace BukuKas
