#pragma once
// What the returns' invoice pickers and the returns lists read, for both returns: every stored
// sale or purchase, or those whose number, party code, party name and terms joined contain a
// typed text; the returns of a range of dates, or those whose return number, invoice number,
// party code and name joined contain a typed text; and the three totals of the listed returns.
// Searches bind the text as typed, "%" and "_" standing for themselves, letter case ignored.
// Each throws db::DbError.
#include "db/ModVariableGlobal.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace DaftarRetur {

// The tables and columns of one kind of return.
struct Jenis
{
    QString tabelDokumen; // the returned documents' headers: PenjualanGlobal, PembelianGlobal
    QString pihakKode, pihakNama; // their party columns: PelangganKode ..., SuplierKode ...
    QString tabelRetur;   // the return headers: ReturJualGlobal, ReturBeliGlobal
    QString kolomPotong;  // the cut column: TotalMengurangiPiutang, TotalMengurangiHutang
};
const Jenis &penjualan();
const Jenis &pembelian();

// The picker's six cells a document: the running number, Faktur, the date (M/d/yyyy), the
// party code and name, TunaiKredit, as stored.
QList<QStringList> dokumen(const Jenis &jenis, const QSqlDatabase &db = ModVariableGlobal::Koneksi());
QList<QStringList> cariDokumen(const Jenis &jenis, const QString &teks,
                               const QSqlDatabase &db = ModVariableGlobal::Koneksi());
// The invoice number a picker row hands over.
constexpr int KolomFaktur = 1;

// The list's ten cells a return: the running number, NoRetur, Faktur, the date, the party code
// and name, TotalNilaiRetur, TotalDibayar, the cut (as stored: a number or "non ..."), Operator.
// The range takes both days whole; a first day after the last lists nothing.
QList<QStringList> retur(const Jenis &jenis, const QDate &dari, const QDate &sampai,
                         const QSqlDatabase &db = ModVariableGlobal::Koneksi());
QList<QStringList> cariRetur(const Jenis &jenis, const QString &teks,
                             const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The sums of the value, the cash and the cut columns by the leading-number rule ("non Hutang"
// adds 0), as whole grouped numbers ("1,250,000").
struct Total
{
    QString nilai, dibayar, potong;
};
Total total(const QList<QStringList> &baris);

} // namespace DaftarRetur
