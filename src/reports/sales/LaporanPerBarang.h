#pragma once
// The two per-item reports: the sale lines (PenjualanDetail) or the purchase lines
// (PembelianDetail) of a period, of one item or of all, with their totals, the item's card, the
// printout and the export of the matching lines. The sales side lists thirteen cells and six
// totals, the purchase side seven cells and two.
#include "db/ModVariableGlobal.h"
#include "platform/Spreadsheet.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace LaporanPerBarang {

enum class Jenis { Jual, Beli };

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
QList<JudulKolom> kolom(Jenis jenis);

// The cells of the sales side: No, Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, HPP, PPN,
// margin, Diskon, an always empty cell, Total; of the purchase side: No to Jumlah, TotalISI.
enum Kolom { KolNo, KolFaktur, KolTanggal, KolKode, KolNama, KolJumlah, KolSatuan, KolIsi = 6 };

// The item box: its text trimmed, "semua" in any letter case every item; any other text the
// lines of that plain code (letter case ignored); an empty text lists nothing.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString barangKode;
};

// The listed lines in the database's order, every cell the stored text (dates in the short form,
// a time of day after a date that has one); a column the table lacks gives empty cells. Throws
// db::DbError.
QList<QStringList> isi(Jenis jenis, const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The cells each total sums (sales: Jumlah, HPP, PPN, margin, Diskon, Total; purchases: Jumlah,
// TotalISI), and the totals as their labels show them: rounded half to even, grouped; all empty
// for an empty list.
QList<int> kolomTotal(Jenis jenis);
QStringList total(Jenis jenis, const QList<QStringList> &baris);

QString judul(Jenis jenis);

// The item card: the item whose stored code is the box's text as it stands (the item reader's
// DataBarang::bacaPersis); its plain code, plain name and trimmed category. Throws db::DbError.
struct Kartu
{
    QString kode, nama, kategori;
};
std::optional<Kartu> kartu(const QString &teks);

// The item box's codes: every item's plain code, in the item table's order (DataBarang::semuaKode).
// Throws db::DbError.
QStringList kodeBarang();

struct Cetak
{
    QList<QStringList> baris;
    QString judul, tgl1, tgl2;
    QString barangKode, barangNama, kategori; // the box's text and the card
    QStringList total;                        // the total labels' texts
    CetakLaporan::KepalaToko toko;
};
// A4, Verdana 7, 60 rows a page, a break after 50; the item in the head; the totals of the whole
// list and the page label on every page.
CetakLaporan::Cetakan susunCetak(Jenis jenis, const Cetak &c);

// Every column of the lines the list shows, in the table's order, no heading row.
platform::SpreadsheetResult ekspor(Jenis jenis, const Filter &f);

} // namespace LaporanPerBarang
