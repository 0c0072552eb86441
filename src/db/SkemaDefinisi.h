#pragma once
// The schema as data: the 45 tables in the order they are created, each with its key (if any),
// the position of its block in the column pass, and its columns in the order they are added.
#include <QString>
#include <span>
#include <vector>

namespace Skema {

// The stored forms of the columns.
enum class Bentuk {
    Teks250,      // text(250): codes, names, every number as decimal text, rights
    Teks10,       // text(10): MASTERBARANG.Urut only
    TanggalWaktu, // DateTime: dates and times in the one stored form
    Memo,         // MEMO: long notes without the 250-character limit
};

struct Kolom
{
    const char *nama;
    Bentuk bentuk;
    // Holds the item scrambler's stored form: compared exactly, not without regard to case.
    bool tepat = false;
};

struct Tabel
{
    const char *nama;
    const char *kunci; // key column (always the first column), or null
    int blok;          // position of the table's block in the column pass; 0: no block
    std::span<const Kolom> kolom;
};

// The tables in create order.
const std::vector<Tabel> &tabel();
// The table of that name (without regard to letter case), or null.
const Tabel *cari(const QString &nama);
// True when the table has a column of that name (without regard to letter case).
bool adaKolom(const QString &tabel, const QString &kolom);

// An index that speeds up a lookup the windows make often. It is not a column and changes no
// stored data; the schema pass adds the ones a database lacks.
struct Indeks
{
    const char *nama;
    const char *tabel;
    const char *kolom; // column list as it goes into the statement
};
const std::vector<Indeks> &indeks();

// The program's own record of changes to the searched fields of MASTERBARANG: triggers in the
// file append the rowid of each item added, removed, or changed in Kode, Nama, Kode2 or Nama2,
// whichever copy of the program (or other tool) makes the change; the oldest entries go as new
// ones come, so the record stays small. The item search index reads it to follow the table
// without reading the table again. It holds no shop data and is not one of the shop's tables.
inline constexpr const char *TabelUbahBarang = "UbahBarang";
// The search index kept in the file, so that a copy that starts need not read the whole item
// table: the joined searched fields of the items, a block per 1024 rowids (block = rowid >> 10).
// Triggers delete a block whenever an item in it is added, removed, or changed in those fields,
// so a block that is there is never behind the table; the copies write missing blocks again
// (for a table of at least 4096 items: a smaller one is read whole faster).
// Each block carries the schema version it was written at (a VACUUM renumbers rowids) and the
// number of its items (so a reader takes the room for them at once). Like the
// record, it holds no shop data and is not one of the shop's tables.
inline constexpr const char *TabelBlokCariBarang = "BlokCariBarang";
inline constexpr int GeserBlokCariBarang = 10;
struct ObjekPencatat
{
    const char *jenis; // "table" or "trigger", as sqlite_master names it
    const char *nama;
    const char *sql;
};
// The record's and the kept index's tables and triggers, in the order they are created.
const std::vector<ObjekPencatat> &pencatatUbahBarang();

// The SQLite declared type of a stored form. Each has text affinity, so a column keeps exactly
// the text written into it ("0007" stays "0007", "1.50" stays "1.50").
QString tipeDeklarasi(Bentuk bentuk);
// The full column definition used by the pass: name, declared type and collation.
QString definisiKolom(const Kolom &kolom);

} // namespace Skema
