#pragma once
// An instalment on a payable or a receivable: its number, the debt it pays as the window opens
// on it, and its posting. The posting runs in one BEGIN IMMEDIATE transaction and reads the
// debt's figures inside it, so an instalment another copy saved a moment before still counts:
//
//   Angsuran::Angsuran a{nomor, tanggal, debt.faktur, debt.kode, debt.nama, TxtTunai->text(), strNamaUser};
//   const Angsuran::Hasil h = Angsuran::simpan(DaftarHutang::Sisi::Hutang, a);   // throws
//
// The posting: the debt row (its paid amount raised and its remainder lowered by the cash,
// "Lunas" at 0 or below), the party's balance lowered by the cash, the cash ledger's row from
// the poster table, the instalment row (BayarHutang / BayarPiutang) and, for a receivable, the
// cashier hand-over row (SetoranKasir).
#include "DaftarHutang.h"

#include <QDateTime>
#include <optional>

namespace Angsuran {

// "BH-" + the debt's number + "-" + ddMMyy + "-" + HHmm.
QString nomorHutang(const QString &faktur, const QDateTime &jam);
// "BP-" + the debt's number + "-" + the first four digits of (A x B) mod 15848, where
// A = 100 x month + two-digit year and B = 100 x month + second. Numbers of one month repeat.
QString nomorPiutang(const QString &faktur, const QDateTime &jam);
QString nomor(DaftarHutang::Sisi sisi, const QString &faktur, const QDateTime &jam);

// A debt row as the instalment window shows it.
struct Hutang
{
    qint64 id = 0;
    QString faktur, kode, nama;
    double awal = 0, dibayar = 0, sisa = 0;
};
// The first row (by rowid) whose number equals the text as it is; nullopt when there is none.
// Throws db::DbError.
std::optional<Hutang> baca(DaftarHutang::Sisi sisi, const QString &faktur,
                           const QSqlDatabase &database = ModVariableGlobal::Koneksi());

struct Angsuran
{
    QString nomor;        // the instalment's number
    QDate tanggal;        // the picked date
    QString faktur;       // the debt's number as the window shows it
    QString kode, nama;   // the party as the window shows it
    QString tunai;        // the cash as typed
    QString namaOperator;
};

// The cash of an instalment: the leading number of the typed text. Only above 0 is saved.
double tunai(const QString &diketik);
bool tunaiSah(const QString &diketik);

struct Hasil
{
    enum class Status { Tersimpan, TunaiKosong, TidakAda } status = Status::Tersimpan;
    // The debt's figures as written.
    double dibayar = 0, sisa = 0;
    bool lunas = false;
};

// Posts the instalment: right `hutang` or `piutang` (throws Hak::Ditolak), then one
// BEGIN IMMEDIATE transaction in which the debt is read again by its number trimmed (the first
// row) and written from its current figures. A cash not above 0 or a debt that is gone writes
// nothing (the status says which). Throws db::DbError; nothing stands then.
Hasil simpan(DaftarHutang::Sisi sisi, const Angsuran &angsuran,
             const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace Angsuran
