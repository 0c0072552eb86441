#pragma once
// The imports themselves: the rows of a preview written into their master table.
//
// Each row lands whole or not at all, and rows before and after it stand: the rows go in
// transactions of many rows, each transaction ending after a quarter of a second (so another
// copy of the program waits for the write lock only briefly); each row is written by one
// statement, which the database applies whole or not at all. A row the database refuses (a
// code that is already stored, any other refusal of that row) leaves nothing and is counted. A failure of
// the database itself (the file read-only, the disk full, the lock held too long by another
// copy) stops the import: the rows of the transactions committed before stay, the rest is not
// written, and the result says so.
//
// The services take the connection they run on, so a worker thread runs them on a connection
// of its own (db::PekerjaLatar); the rights are checked on the window's thread when the import
// starts (periksaHak).
#include "DefinisiImport.h"
#include "db/Hak.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

namespace ImportData {

using DefinisiImport::Sasaran;

struct Hasil
{
    int disimpan = 0; // new rows
    int diubah = 0;   // stored rows changed
    int dilewati = 0; // rows passed over: an empty code, an item already stored, a code under the threshold
    int ditolak = 0;  // rows the database refused, or changes the operator may not make
    bool berhenti = false; // the import stopped before its last row
    QString alasan;        // why it stopped, for the log
    QString keterangan;    // why it stopped, for the operator (one line)
};

// "Disimpan 3, diubah 0, dilewati 1, ditolak 2".
QString barisHitungan(const Hasil &hasil);
// The window's end message, followed by the counts line when a row was skipped or refused, and
// by the reason when the import stopped.
QString pesanAkhir(const QString &pesan, const Hasil &hasil);

// The import mode of the item master import: the code ("normal", "UPDATE COLOM 1 BASED"), the
// name ("UPDATE COLOM 2 BASED"), or a text that is none of them (nothing is changed).
enum class Mode { Kode, Nama, TidakDikenal };
Mode modeDari(const QString &teks);

struct Permintaan
{
    Sasaran sasaran = Sasaran::Barang;
    QList<QStringList> baris; // the preview rows, one text per column of the definition, from
    int kolomPertama = 0;     // this column on (1 for the preview list's own rows, whose first
                              // column is the hidden row number)
    Mode mode = Mode::Kode;   // the item master import only
    bool bolehTambah = false; // the operator holds the target's add right
    bool bolehUbah = false;   // the item master import: the operator may change items (BarangB)
    QDate hariIni;            // the item master import: today, for an expiry that is not a date
    // When a transaction ends: after this many rows or milliseconds, whichever comes first.
    int barisPerTransaksi = 10000;
    int msPerTransaksi = 250;
};

// The right an import needs to add rows to its target.
Hak::Kolom hakTambah(Sasaran sasaran);
// Reads the current operator's rights for the request (on the shared connection) into it; the
// refusal message when the operator may not add rows to the target.
std::optional<QString> periksaHak(Permintaan &permintaan);

// Writes the rows on `database`. `kemajuan`, when given, counts the rows done.
Hasil jalankan(const QSqlDatabase &database, const Permintaan &permintaan, std::atomic<int> *kemajuan = nullptr);

} // namespace ImportData
