#pragma once
// The partner and reference masters: suppliers, customers, sales staff, doctors and label
// texts. They are one design with five parameter sets (Definisi): the table, the list's columns,
// the order and name filter of the full list, the columns the search joins, the three rights,
// the bands of the list, the columns the entry's boxes hold, the columns a new row and an edit
// write, the values the delete messages list and the subject word of the messages. The reads
// and writes below serve all five lists and entries.
//
// Values are stored exactly as typed (no trimming, no change of letter case); a code made of
// blanks is a code. Only the key of the table guards against a second row with a code: a code
// that differs only in letter case is the same code.
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/ListRows.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace DataMaster {

enum class Tabel { Suplier, Pelanggan, Sales, Dokter, Etiket };

// One column of the list.
struct Kolom
{
    enum class Bentuk {
        Teks,           // the stored text (a column without a value: an empty cell)
        KaliTransaksi,  // the leading number, then " kali transaksi"
        NilaiPenjualan, // "Nilai Penjualan = ", then the leading number
    };
    QString judul;
    int lebar = 0;  // twips
    QString field;  // empty for the row number "NO"
    Bentuk bentuk = Bentuk::Teks;
};

// When the list's bands are painted (platform::StripedList::Bands).
enum class Pita {
    SetiapIsi,         // each fill; an empty fill shows ten blank rows
    SekaliSetelahMuat, // once, 50 ms after the window loads
    Tidak,             // never
};

struct Definisi
{
    Tabel tabel;
    QString namaTabel;
    QString judul;  // the list's title label
    QString subjek; // the word of the messages: "Suplier", "pelanggan", "Sales", ...
    QList<Kolom> kolom;
    QString urutan;           // the order of the full list
    bool hanyaBernama = false; // the full list leaves out rows whose Nama is empty or missing
    QStringList kolomCari;    // joined end to end for the search, in this order
    Hak::Kolom hakTambah, hakUbah, hakHapus;
    Pita pita;
    QStringList kolomIsian; // the entry's boxes, hidden balance included: what Edit loads
    QStringList kolomBaru;  // what a new row writes, from the boxes
    QStringList kolomUbah;  // what an edit writes, from the boxes
    // A column every save writes with the text another column holds once the save is done (the
    // customers' PIUTANG, a copy of SaldoPiutang that nothing reads): that column's box where
    // the save writes it, else its stored text, read again in the save's transaction.
    struct Salinan
    {
        QString kolom, dari;
    };
    std::optional<Salinan> salinan;
    int nilaiTanya = 0;     // list cells 1 to n in the first delete question
    int nilaiTerhapus = 0;  // list cells 1 to n in the deleted message

    QString pesanKodeKosong() const;   // "isi kode Suplier "
    QString pesanNamaKosong() const;   // "isi nama Suplier "
    QString pesanTersimpan() const;    // "Data Suplier berhasil disimpan  "
    QString pesanKodeSama() const;     // "Suplier dengan kode yang sama sudah ada dalam daftar   "
    QString pesanGagalSimpan() const;  // the write failed for another reason
    QString pesanGagalHapus() const;
    QString pesanGagalBaca() const;    // the record to edit could not be read
    QString pesanTidakAda(const QString &kode) const; // deleted meanwhile: nothing removed
    QString pesanEditTidakAda() const; // the record to edit went meanwhile: nothing written
    // The operator lacks the right: "menambah", "mengubah", "menghapus".
    QString pesanTanpaHak(const QString &perbuatan) const;
};

const Definisi &definisi(Tabel tabel);
const QList<Tabel> &semuaTabel();

// The column of the list that holds the code (the key of Edit, Delete and the edit save).
inline constexpr int KolKode = 1;

// The values of the entry's boxes, by column.
using Nilai = QHash<QString, QString>;

// Rows as the list shows them: the row's position from 1, then the columns. A fill hands its
// rows over in parts: the first rows (BarisPertama) as soon as they are read, so the window can
// show them, then the rest. Throws db::DbError when the table cannot be read.
inline constexpr int BarisPertama = 100;
using Penerima = std::function<void(QList<QStringList> &&baris)>;

// The full list: every row (in a customer list only the named ones), in the set's order.
void isi(const Definisi &d, const Penerima &terima, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The rows whose search columns, joined end to end (a column without a value adds nothing),
// contain the typed text, in any letter case, in the table's own order. A typed "%" or "_" is a
// wildcard, as in the original lists; the text is bound, never part of the statement. An empty
// text lists every row, the unnamed customers too.
void cari(const Definisi &d, const QString &diketik, const Penerima &terima,
          const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The same rows kept as read (the list window's fill): written into `baris` as they are read,
// from the columns' bytes; `pertama` is called once the first BarisPertama rows are in (not for
// a shorter list), so the window can show them while the rest are read.
void isiDaftar(const Definisi &d, platform::ListRows &baris, const std::function<void()> &pertama,
               const QSqlDatabase &database = ModVariableGlobal::Koneksi());
void cariDaftar(const Definisi &d, const QString &diketik, platform::ListRows &baris,
                const std::function<void()> &pertama, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// The same, gathered.
QList<QStringList> semua(const Definisi &d, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
QList<QStringList> hasilCari(const Definisi &d, const QString &diketik,
                             const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The boxes of the stored row with that code (a column without a value: the empty text);
// nullopt when there is none. Throws db::DbError when it cannot be read, which is not "none".
std::optional<Nilai> baca(const Definisi &d, const QString &kode,
                          const QSqlDatabase &database = ModVariableGlobal::Koneksi());

// The first required box that is empty (no character at all: blanks count): its column and
// message.
struct Kekurangan
{
    QString kolom;
    QString pesan;
};
std::optional<Kekurangan> periksa(const Definisi &d, const Nilai &nilai);

enum class Hasil {
    Berhasil,
    KodeSudahAda,   // the key refused the code: another row has it
    TidakDitemukan, // the row to change or delete is no longer stored
    TidakBerhak,    // the operator does not hold the right (or it could not be read)
    Gagal,          // any other failure of the database
};
struct HasilTulis
{
    Hasil hasil = Hasil::Gagal;
    // What the database refused (KodeSudahAda, Gagal), for the window's failure message.
    std::optional<db::DbError> galat = std::nullopt;
    bool ok() const { return hasil == Hasil::Berhasil; }
};

// Appends a row with the columns of kolomBaru from the boxes (right hakTambah).
HasilTulis simpanBaru(const Definisi &d, const Nilai &nilai, const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Writes the columns of kolomUbah over the row stored under `kodeLama` (the code the row had
// when the edit began), so a changed code renames the row in this table only (right hakUbah).
// The balance columns that postings keep are in no kolomUbah of theirs.
HasilTulis simpanEdit(const Definisi &d, const QString &kodeLama, const Nilai &nilai,
                      const QSqlDatabase &database = ModVariableGlobal::Koneksi());
// Deletes the row of that code; no other table is consulted or changed (right hakHapus).
HasilTulis hapus(const Definisi &d, const QString &kode, const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace DataMaster
