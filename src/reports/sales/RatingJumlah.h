#pragma once
// The two quantity rankings: the quantity sold (the sales rating rows into RatingBarang_Temp)
// and the quantity bought (the purchase rating rows into RatingBeliBarang_Temp), each item of the
// item table with its number of rated lines, their quantity and its stock now. A run rebuilds
// the ranking's own work table (RatingBarang::bangun); the list, the printout and the export
// read the table as the last run left it.
#include "RatingBarang.h"
#include "db/Hak.h"
#include "db/ModVariableGlobal.h"
#include "platform/Spreadsheet.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace RatingJumlah {

enum class Jenis { Terjual, Dibeli };

// The run: the work table emptied and one row per item written, Rating1 the item's rated lines
// of the days from `mulai` to `sampai`, Rating2 their quantity, StokAkhir the item's stock now,
// in one BEGIN IMMEDIATE transaction. With a right given, needs it (throws Hak::Ditolak). Throws
// db::DbError: the table then stays as it was.
void proses(Jenis jenis, const QDate &mulai, const QDate &sampai, std::optional<Hak::Kolom> hak = std::nullopt,
            const QSqlDatabase &db = ModVariableGlobal::Koneksi());

enum Kolom {
    KolNo,
    KolKode,
    KolNama,
    KolKategori,
    KolSuplierKode,
    KolSuplierNama,
    KolTransaksi,
    KolJumlah,
    KolStok,
    JumlahKolom
};
using JudulKolom = RatingBarang::JudulKolom;
QList<JudulKolom> kolom(Jenis jenis);

// The work table's rows as the list shows them, by the category and supplier texts (trimmed,
// "semua" in any letter case no filter, compared without letter case): both "semua" every row
// by the quantity as a number, largest first (equal quantities in the order written); otherwise
// the rows of that category and/or supplier code in the order written. The three numbers whole,
// halves to the even neighbour. Throws db::DbError.
QList<QStringList> daftar(Jenis jenis, const QString &kategori, const QString &suplier,
                          const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as read, for the list to keep as they are (the same texts).
platform::ListRows daftarBaris(Jenis jenis, const QString &kategori, const QString &suplier,
                               const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The title every listing sets.
QString judul(Jenis jenis);

// What the printout reads from the window, as for the item rating.
using Cetak = RatingBarang::Cetak;
// A4, Verdana 6, 80 rows a page, a break after 50; the period in the head; name, category and
// supplier cut to their print widths; the print stamp at every foot.
CetakLaporan::Cetakan susunCetak(Jenis jenis, const Cetak &c);

// The whole work table, nine columns in the table's order and no heading row. With a right
// given, needs it (throws Hak::Ditolak).
platform::SpreadsheetResult ekspor(Jenis jenis, std::optional<Hak::Kolom> hak = std::nullopt);

} // namespace RatingJumlah
