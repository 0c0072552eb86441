#pragma once
// The imports themselves: the rows of a preview written into their master table.
//
// Each row lands whole or not at all, and rows before and after it stand: the rows go in
// transactions of many rows, each transaction ending after a quarter of a second (so another
// copy of the program waits for the write lock only briefly); each row is written by one
// statement, which the database applies whole or not at all. A row the database refuses (a
// code that is already stored, a constraint of that row), a number cell the codec cannot read or
// a cell longer than a cell holds (ImportXLS::PanjangSel) in a column the import stores or reads
// whole leaves nothing and is counted, with its reason. Any other failure (a file without the target
// table, the file read-only, the disk full, the lock held too long by another copy) would fail
// every later row as well, so it stops the import: the rows of the transactions committed before
// stay, the rest is not written, and the result says at which row it stopped and why.
//
// The services take the connection they run on, so a worker thread runs them on a connection
// of its own (db::PekerjaLatar). Each transaction reads the operator's rights first, on that
// connection: nothing the caller says grants them.
#include "DefinisiImport.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace ImportData {

using DefinisiImport::Sasaran;

// A refused row: its number in the preview (from 1) and why, for the operator.
struct Penolakan
{
    int baris = 0;
    QString alasan;
};

// How many refused rows the result keeps with their reasons (the count has them all).
inline constexpr int PenolakanDicatat = 5;

struct Hasil
{
    int disimpan = 0; // new rows
    int diubah = 0;   // stored rows changed
    int dilewati = 0; // rows passed over: an empty code, an item already stored, a code under the threshold
    int ditolak = 0;  // rows the database refused, numbers that cannot be read, changes the operator may not make
    QList<Penolakan> penolakan; // the first refused rows
    bool berhenti = false; // the import stopped before its last row
    int barisBerhenti = 0; // the row it stopped at (from 1); 0: before the first row
    int barisSelesai = 0;  // the rows up to this one were dealt with and committed; none after it was written
    QString alasan;        // why it stopped, for the log
    QString keterangan;    // why it stopped, for the operator (one line)
};

// "Disimpan 3, diubah 0, dilewati 1, ditolak 2".
QString barisHitungan(const Hasil &hasil);
// The window's end message, followed by the counts line when a row was skipped or refused, a
// line for each refused row kept, and where and why the import stopped.
QString pesanAkhir(const QString &pesan, const Hasil &hasil);

// The import mode of the item master import: the code ("normal", "UPDATE COLOM 1 BASED"), the
// name ("UPDATE COLOM 2 BASED"), or a text that is none of them (nothing is changed).
enum class Mode { Kode, Nama, TidakDikenal };
Mode modeDari(const QString &teks);

struct Permintaan
{
    Sasaran sasaran = Sasaran::Barang;
    // The preview rows as the list keeps them (a copy shares their bytes), one text per column
    // of the definition (a row may end early: the rest is empty), from
    platform::ListRows baris;
    int kolomPertama = 0;     // this column on (1 for the preview list's own rows, whose first
                              // column is the hidden row number)
    Mode mode = Mode::Kode;   // the item master import only
    QDate hariIni;            // the item master import: today, for an expiry that is not a date
    // The operator the import runs for: the one logged in when the request is made, on the
    // window's thread (the global belongs to it; a worker reads the rights, not the name).
    QString operatorSaatIni = ModVariableGlobal::strNamaUser;
    // When a transaction ends: after this many rows or milliseconds, whichever comes first.
    int barisPerTransaksi = 10000;
    int msPerTransaksi = 250;
};

// The right an import needs to add rows to its target.
Hak::Kolom hakTambah(Sasaran sasaran);
// The message of an import the operator may not run: without the target's add right.
QString pesanTanpaHak(Sasaran sasaran);
// For the window, before it asks for confirmation: the message when the current operator may
// not add rows to the target (read on the shared connection). The import reads the rights
// again itself.
std::optional<QString> periksaHak(Sasaran sasaran);

// Writes the rows on `database`, under the rights the operator of the request holds there (the
// target's add right; BarangB to change stored items). `kemajuan`, when given, counts the rows
// done.
Hasil jalankan(const QSqlDatabase &database, const Permintaan &permintaan, std::atomic<int> *kemajuan = nullptr);

} // namespace ImportData
