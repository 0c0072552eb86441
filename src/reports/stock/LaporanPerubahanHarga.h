#pragma once
// The price-change report's rules: the price changes saved in a period, by direction, in invoice
// order; the eleven cells with the prices rounded half to even; the title by the direction; the
// printout; and the export of the same rows, every column of the log in its order, into a new
// workbook. The window EeLaporanPerubahanHarga only shows what these give.
#include "db/ModVariableGlobal.h"
#include "platform/Spreadsheet.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanPerubahanHarga {

enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolKode,
    KolNama,
    KolNaikTurun,
    KolHppLama,
    KolHppBaru,
    KolJualLama,
    KolJualBaru,
    KolOperator,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The period (both days included) and the direction: "semua" (any case, blanks around it
// ignored) is none; any other text, as typed (blanks kept), equals NaikTurun, case ignored.
struct Filter
{
    QDate mulai, sampai;
    QString naikTurun = QStringLiteral("SEMUA");
};

// The listed rows, ordered by invoice number as text. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// "semua" "LAPORAN PERUBAHAN HARGA", "tetap" "LAPORAN HARGA TETAP", "naik" "LAPORAN HARGA NAIK",
// "turun" "LAPORAN HARGA TURUN" (trimmed, any case); any other text empty.
QString judul(const QString &naikTurun);

// The same rows into `book`: every column of the log in the table's order, no heading row, dates
// as dates, texts as texts. Throws db::DbError when they cannot be read.
void isiEkspor(platform::Workbook &book, const Filter &f);
// Those rows in a new workbook handed to the spreadsheet program. Throws db::DbError when they
// cannot be read (nothing is handed over).
platform::SpreadsheetResult ekspor(const Filter &f);

struct Cetak
{
    QList<QStringList> baris;
    QString judul;
    QString tgl1, tgl2;
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 6, 60 rows a page, a break after 50, head C, the period in every foot.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanPerubahanHarga
