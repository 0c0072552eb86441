#pragma once
// What the lists of saved documents share (the sales list, the purchase list, and the returns'
// lists after them): a column's title and width, the rows of a fill with the total of their
// grand totals, the bounds of a range of whole days, a stored date as the lists show it, and the
// total as they show it; the lines of one document as the detail windows list and print them.
// The filter text that means no filter is Teks::tanpaFilter.
#include "db/ModVariableGlobal.h"
#include "platform/ListRows.h"
#include "platform/NaskahCetak.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace db {
class Query;
}

namespace DaftarDokumen {

// A column's title and width in twips.
struct JudulKolom
{
    QString judul;
    int lebar;
};

// The column of a listed document's number: its row's own running number comes first. The
// view, the detail window and the cancel window read the number there, and the detail window
// shows the six cells from it on.
constexpr int KolomFaktur = 1;
constexpr int JumlahKepalaDetail = 6;

// The rows of a fill or a search and the sum of their grand totals.
struct Hasil
{
    QList<QStringList> baris;
    double total = 0;
};
// The same with the rows as read, for a list to keep as they are (the same texts).
struct HasilDaftar
{
    platform::ListRows baris;
    double total = 0;
};
// The rows as read, as their texts.
Hasil sebagaiTeks(HasilDaftar h);

// The days from `mulai` to `sampai`, both included, as the two values of
// "Tanggal >= ? AND Tanggal < ?": bare dates, so a stored "yyyy-MM-dd HH:mm:ss" (or a bare date)
// of day d counts from "d" up to before "d + 1". An invalid day gives empty bounds.
QVariantList batasHari(const QDate &mulai, const QDate &sampai);

// A stored date in the short date form of the enforced formats (8/24/2023); no date: empty.
QString tanggalPendek(const QVariant &nilai);

// The same for the date column `kolom` of the row a fill is at, as a cell of the kept rows:
// written from the column's stored bytes where they are the stored form (no text made on the
// way), through tanggalPendek() otherwise.
void tambahTanggalPendek(platform::ListRows &baris, const db::Query &q, int kolom);
// A listed document's first cells, from the fill's columns 0 to 4 (Faktur, Tanggal, TunaiKredit,
// nHari, JatuhTempo): the row's running number, the document's number, its short date, the
// terms, the days and the short due date.
void tambahKepala(platform::ListRows &baris, const db::Query &q);
// A stored moment as the lists show it (Format::tanggalPendek of Tanggal::baca: the short date,
// then the time of day unless it is midnight), as a cell the same way. One writer serves one
// fill: it keeps which days the local clock runs through without a change (a time of day a
// change skips is shown as Tanggal::baca reads it), so a day's clock is looked up once.
class PenulisWaktu
{
public:
    void tambah(platform::ListRows &baris, const db::Query &q, int kolom);

private:
    QHash<qint64, bool> m_hariRata; // by Julian day: no clock change that day
};

// A total as the lists show it: rounded half to even to whole units, grouped ("1,250,000").
QString teksTotal(double total);

// --- The lines of one document in its detail window (the sale's, the purchase's): the running
// number from 1, then Faktur, Kode, Nama, Jumlah, Satuan, the price column, Diskon and Total.
enum KolomDetail { DetNo, DetFaktur, DetKode, DetNama, DetJumlah, DetSatuan, DetHarga, DetDiskon, DetTotal, JumlahKolomDetail };

// Every line row of the table (PenjualanDetail, PembelianDetail) whose Faktur is the number
// (compared as stored, letter case ignored), in the order written, each cell the stored text
// (no value an empty cell), the price from `kolomHarga` (HargaJual, HargaBeli). Throws
// db::DbError.
QList<QStringList> barisDetail(const QString &tabel, const QString &kolomHarga, const QString &faktur,
                               const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The detail listing as print commands: `judul` in bold, the six header values one per line,
// then the lines 1000 to a page under a rule of 150 "_", the nine heads `judulKolom` (at columns
// 1, 10, 38, 60, 110, 125, 140, 155 and 170) and the rule again; each line's running number
// printed as a number, its eight cells at the heads' columns; a closing rule and a line of one
// blank. Arial 7, black, the paper as the printer has it; the end of document is the caller's.
NaskahCetak susunDetail(const QString &judul, const QStringList &judulKolom, const QStringList &kepala,
                        const QList<QStringList> &baris);

} // namespace DaftarDokumen
