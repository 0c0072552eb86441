#pragma once
// The item rating: every item of the item table ranked by its sale lines and the quantity sold
// over a period, through the work table RatingBarang_Temp that every operator and every copy of
// the program on the database shares. A run replaces the table's whole content with the rows of
// one period; the list, the printout and the export read the table as the last run left it.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "platform/Spreadsheet.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace RatingBarang {

// The run. Needs the right "laporan26" (throws Hak::Ditolak). In one BEGIN IMMEDIATE
// transaction it empties RatingBarang_Temp and writes one row per item of MASTERBARANG, in the
// item table's order: the plain code and name, the category and the supplier's code and name as
// the item holds them, Rating1 the number of the item's RatingBarang rows dated from `mulai` to
// `sampai` (both days included) and Rating2 the sum of their quantities (the leading numbers),
// both as plain numbers; an item without sales gets 0 and 0. The counts come from one pass over
// the period's rating rows; codes match without regard to the letter case of A to Z. Two runs
// at once take their turns, so their rows never mix. Throws db::DbError when anything fails: the table then stays as it was.
void proses(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The run, then every row as daftarBaris() of "semua" lists it after the run, made from the
// rows just written rather than read back. Throws as proses() does: nothing is listed then.
platform::ListRows prosesDanDaftarSemua(const QDate &mulai, const QDate &sampai,
                                        const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The rebuild every ranking run makes, of its own rating rows into its own work table (the
// sales ranking's RatingBarang into RatingBarang_Temp, the purchase ranking's RatingBeliBarang
// into RatingBeliBarang_Temp), as proses() describes; with `stokAkhir` each row also carries the
// item's stock now (the leading number of its Jumlah) in StokAkhir. Checks no right: the run
// that calls it does. Throws db::DbError; the table then stays as it was.
struct Bangun
{
    QString sumber = QStringLiteral("RatingBarang");
    QString tujuan = QStringLiteral("RatingBarang_Temp");
    bool stokAkhir = false;
};
void bangun(const Bangun &b, const QDate &mulai, const QDate &sampai,
            const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The number of stretches a run counts the rating rows in, whatever the machine's cores and the
// table's size (tests); 0 returns to the machine's own.
void aturBagianUntukUji(int bagian);

// The cells of a listed row.
enum Kolom { KolNo, KolKode, KolNama, KolKategori, KolTransaksi, KolTerjual, JumlahKolom };
struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The table's rows as the list shows them, by the category text: "semua" (any letter case,
// blanks around it ignored) every row by the quantity sold as a number, largest first (rows of
// equal quantity in the order they were written); any other text the rows of that category
// (the text without the blanks around it, letter case ignored) in the order they were written.
// Throws db::DbError.
QList<QStringList> daftar(const QString &kategori, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as read, for the list to keep as they are (the same texts).
platform::ListRows daftarBaris(const QString &kategori, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// What the printout reads from the window.
struct Cetak
{
    QList<QStringList> baris; // the list's rows as shown
    QString judul;            // the title label
    QString tgl1, tgl2;       // the printable copies of the two dates
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 8, 60 rows a page under the standard head, the period and the print stamp at the foot
// of every page, a page break after a page of 10 rows or more; an empty list prints nothing.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

// The whole table, nine columns in the table's order and no heading row, handed to the
// spreadsheet program. Needs "laporan26" (throws Hak::Ditolak).
platform::SpreadsheetResult ekspor();

} // namespace RatingBarang
