#pragma once
// The stored purchases as their windows read them: which headers a fill by date range lists
// (optionally of one operator), what a search over the whole history finds, the ten cells of a
// listed purchase and the total of the listed grand totals (the purchase list BbBeliTabel); the
// stored lines of one purchase as the detail window lists and exports them; and a stored
// purchase as the value the purchase entry shows (its view of a listed purchase). Nothing here
// writes.
#include "Pembelian.h"
#include "core/DaftarDokumen.h"
#include "db/ModVariableGlobal.h"
#include "platform/Spreadsheet.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace DaftarPembelian {

// The columns of a listed purchase, from the row's own text (the running number). The view,
// the detail window and the cancel window read the number from KolFaktur of the selected row;
// the detail window shows KolFaktur to KolSuplierKode.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolTunaiKredit,
    KolHari,
    KolJatuhTempo,
    KolSuplierKode,
    KolSuplierNama,
    KolGrandTotal,
    KolOperator,
    JumlahKolom
};
static_assert(KolFaktur == DaftarDokumen::KolomFaktur && KolSuplierKode == KolFaktur + DaftarDokumen::JumlahKepalaDetail - 1);

using DaftarDokumen::Hasil;
using DaftarDokumen::JudulKolom;
using DaftarDokumen::teksTotal;

// The ten columns of the list, in order.
const QList<JudulKolom> &kolom();

// A fill by range: both days included; an operator box reading "semua" (any letter case, blanks
// around it ignored) is no filter, any other text keeps the purchases whose operator is that
// text as it stands (untrimmed), letter case ignored.
struct Filter
{
    QDate mulai, sampai;
    QString operatorNama = QStringLiteral("Semua");
};

// The purchases of the range in the order the date index gives them. Every cell is the stored
// text (amounts and days as stored), the two dates in the short date form (8/24/2023), an empty
// value an empty cell. A day that is no date lists nothing. Throws db::DbError.
Hasil isi(const Filter &filter, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// Every purchase of any date and operator whose number, terms, supplier code and supplier name
// joined end to end (an empty one adds nothing) contain the typed text, letter case ignored;
// "%" and "_" typed are searched for as themselves. An empty text lists every purchase. Throws
// db::DbError.
Hasil cari(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// isi() and cari() with the rows as read, for the list to keep as they are (the same texts).
using DaftarDokumen::HasilDaftar;
HasilDaftar isiDaftar(const Filter &filter, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
HasilDaftar cariDaftar(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The sum of the leading numbers of the rows' grand totals.
double total(const QList<QStringList> &baris);

// --- The lines of one purchase: every PembelianDetail row of the number (compared as stored,
// letter case ignored), in the order they were written.

// The detail window's columns: the row's position, then Faktur, Kode, Nama, Jumlah, Satuan,
// HargaBeli, Diskon and Total.
using DaftarDokumen::KolomDetail;
using enum DaftarDokumen::KolomDetail;
const QList<JudulKolom> &kolomDetail();
// Each cell the stored text, unformatted; no value an empty cell. Throws db::DbError.
QList<QStringList> detail(const QString &faktur, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The cancel window's columns and lines are the cancel's (HapusPembelian).

// Every column of the lines in the table's column order, one worksheet row per line and no
// heading row, handed to the spreadsheet program (EksporTabel::eksporBaris). Throws db::DbError.
platform::SpreadsheetResult eksporDetail(const QString &faktur);

// --- The view: the stored purchase as the purchase entry shows it, stored (so in view mode),
// on a new purchase of the moment `waktu`. Its lines (the running number without a point;
// "HargaBeli" and "HPP Baru" both the stored cost, since no column keeps the price paid), and
// the first header of the number: number, date, terms, days, supplier code with the address and
// telephone its lookup finds now (none when the supplier is gone) and the stored supplier name,
// the invoice discount, the grand total and the cash read as numbers. Without a header the new
// purchase keeps its own. The figures are left to the recalculation, which the entry runs on
// the shown lines. Throws db::DbError.
// Reads on the shared connection, as the supplier lookup does.
DataPembelian tersimpan(const QString &faktur, const QDateTime &waktu);

} // namespace DaftarPembelian
