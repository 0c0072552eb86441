#pragma once
// The profit-and-loss statement of a period: sales P (the invoices' grand totals less what was
// returned of them), their cost H (the invoices' cost less the cost of what came back: the
// returned amount less its profit), expenses B and other income K (money in of the cash ledger
// that is neither a sale, nor a receivable's instalment, whose sale P already holds, nor a
// purchase return's refund, which is no income), laid out as thirteen lines and printed.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanLabaRugi {

struct Jumlah
{
    double penjualan = 0; // P
    double hpp = 0;       // H
    double biaya = 0;     // B
    double pemasukan = 0; // K
};

// The four sums of the days from `mulai` to `sampai`, both included. Throws db::DbError when a
// read fails: a statement of zeros would pass for a period without business.
Jumlah hitung(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The columns of the statement's list (the first, the row's number, is zero wide).
struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

enum Kolom { KolNo, KolKeterangan, KolRp, KolNominal1, KolSp1, KolNominal, KolSp, JumlahKolom };

// The thirteen lines: each amount, differences included, rounded once, half to even, as plain
// digits with a leading minus.
QList<QStringList> baris(const Jumlah &j);

struct Cetak
{
    QList<QStringList> baris; // the list's lines as shown
    QString tgl1, tgl2;
    QString judul;
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// Verdana 10 on the printer's paper: the shop's lines, the title, the period, the lines and
// the print stamp.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanLabaRugi
