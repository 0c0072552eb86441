#pragma once
// What the sales returns' invoice picker and the returns list read (the reads both returns share,
// DaftarRetur, for sales): every stored sale, or those
// whose number, customer code, customer name and terms joined contain a typed text; the returns
// of a range of dates, or those whose return number, sale number, customer code and name joined
// contain a typed text; and the three totals of the listed returns. Searches bind the text as
// typed, "%" and "_" standing for themselves, letter case ignored. Each throws db::DbError.
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace DaftarReturJual {

// The picker's six cells a sale: the running number, Faktur, the date (M/d/yyyy),
// PelangganKode, PelangganNama, TunaiKredit.
QList<QStringList> penjualan(const QSqlDatabase &db = ModVariableGlobal::Koneksi());
QList<QStringList> cariPenjualan(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The sale number a picker row hands over.
constexpr int KolomFaktur = 1;

// The list's ten cells a return: the running number, NoRetur, Faktur, the date, PelangganKode,
// PelangganNama, TotalNilaiRetur, TotalDibayar, TotalMengurangiPiutang (as stored: a number or
// "non piutang"), Operator.
QList<QStringList> retur(const QDate &dari, const QDate &sampai, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
QList<QStringList> cariRetur(const QString &teks, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The sums of the value, the cash and the cut columns by the leading-number rule ("non piutang"
// adds 0), as whole grouped numbers ("1,250,000").
struct Total
{
    QString nilai, dibayar, piutang;
};
Total total(const QList<QStringList> &baris);

} // namespace DaftarReturJual
