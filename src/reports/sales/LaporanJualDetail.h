#pragma once
// The sales detail report's rules: which sold lines a period and its filters list (one row per
// sale line, in invoice order), the seventeen cells of a row, the title by the terms filter, and
// the printed report. The window EeLaporanJualDetail only shows what these give.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include "platform/ListRows.h"

namespace LaporanJualDetail {

// The cells of a row, from the row's number on.
enum Kolom {
    KolNo,
    KolFaktur,
    KolTanggal,
    KolKode,
    KolNama,
    KolJumlah,
    KolSatuan,
    KolHargaBersih,
    KolTotal,
    KolPanah,
    KolSalesKode,
    KolSalesNama,
    KolSalesTelpon,
    KolPelangganKode,
    KolPelangganNama,
    KolPelangganAlamat,
    KolPelangganTelpon,
    JumlahKolom
};

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
// The seventeen columns of the list, in order.
const QList<JudulKolom> &kolom();

// The period and the filters as the window's boxes hold them. A box reading "semua" (any letter
// case, blanks around it ignored) is no filter; the operator, sales and customer texts compare as
// they stand (blanks included) with their column, letter case ignored; the terms box: "tunai"
// lists the cash lines, any other text every line not sold in cash.
struct Filter
{
    QDate mulai, sampai; // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString operatorNama = QStringLiteral("SEMUA");
    QString salesKode = QStringLiteral("SEMUA");
    QString pelangganKode = QStringLiteral("SEMUA");
};

// The listed rows: quantities and amounts as stored. Throws db::DbError when the read fails.
QList<QStringList> isi(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The same rows as read, for the list to keep as they are (the same texts).
platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The title by the terms text, trimmed and lower-cased: "semua" "LAPORAN PENJUALAN DETAIL",
// "tunai" "... DETAIL TUNAI", "kredit" "... DETAIL KREDIT", any other text empty.
QString judul(const QString &tunaiKredit);

// What the printed report reads from the window at the moment of printing.
struct Cetak
{
    QList<QStringList> baris;      // the list's rows as shown
    QString tgl1, tgl2;            // the printable copies of the two dates
    QString operatorTeks;          // the operator filter's text
    QString sales, pelanggan;      // "code - name - address - telephone" of each party filter
    QString judul;                 // the title label
    CetakLaporan::KepalaToko toko; // the shop's header lines
    QString namaOperator;          // the logged-in operator
};
// The printed report: Verdana 6 on the printer's paper, 60 rows a page, a page break after a
// page of 50 rows or more; the head and the footer (period, filters, a doctor line that always
// reads "SEMUA", the print stamp) on every page; the party columns are not printed.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanJualDetail
