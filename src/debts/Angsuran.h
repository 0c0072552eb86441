#pragma once
// An instalment on a payable or a receivable: its number, the debt it pays as the window opens
// on it, and its posting. The posting runs in one BEGIN IMMEDIATE transaction and reads the
// debt inside it, so an instalment another copy saved a moment before still counts, and a debt
// another copy settled, cancelled or removed meanwhile takes no payment:
//
//   Angsuran::Angsuran a{nomor, tanggal, debt.faktur, debt.kode, debt.nama, TxtTunai->text(), strNamaUser};
//   const Angsuran::Hasil h = Angsuran::simpan(DaftarHutang::Sisi::Hutang, a);   // throws
//   if (h.status != Angsuran::Hasil::Status::Tersimpan) platform::plain(this, Angsuran::pesan(sisi, h));
//
// The posting: the debt row (its paid amount raised and its remainder lowered by the cash,
// "Lunas" at 0), the balance of the debt's own party lowered by the cash, the cash ledger's row
// from the poster table, the instalment row (BayarHutang / BayarPiutang) and, for a receivable,
// the cashier hand-over row (SetoranKasir).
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
    QString keterangan, status;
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
// The caption of the cash box, which names it in the message of a typed number refused.
inline const QString KotakTunai = QStringLiteral("Pembayaran Tunai");

struct Hasil
{
    enum class Status {
        Tersimpan,
        TunaiKosong,       // the cash is not above 0
        TunaiTidakTerbaca, // the typed cash is one the codec refuses (too large, NaN, hexadecimal, ...)
        TidakAda,          // no debt has the number any more
        Lunas,             // the debt is settled: its status "Lunas"
        Dibatalkan,        // the debt's document was cancelled (its remainder zeroed)
        Meluap,            // the paid amount or the remainder the cash gives is beyond a double's
                           // range: it would be stored as 0
    } status = Status::Tersimpan;
    // The debt's figures as written.
    double dibayar = 0, sisa = 0;
    bool lunas = false;
};

// What the window tells the operator of an instalment not saved; empty for Tersimpan.
QString pesan(DaftarHutang::Sisi sisi, const Hasil &hasil);

// Posts the instalment: right `hutang` or `piutang` (throws Hak::Ditolak), the typed cash as the
// codec reads it (above 0, no number it refuses), then one BEGIN IMMEDIATE transaction in which
// the debt is read again by its number trimmed (the first row): it must still be there, not
// "Lunas" (any letter case) and not cancelled; the cash may exceed its remainder. It is written
// from its current figures, and the balance lowered is that of the party the debt row names;
// the party the window shows is the debt's as it was read at the opening, and the cash book's,
// the instalment's and the hand-over's rows name the party of the debt as read again too.
// Anything refused writes nothing (the status says why). Throws db::DbError; nothing stands then.
Hasil simpan(DaftarHutang::Sisi sisi, const Angsuran &angsuran,
             const QSqlDatabase &database = ModVariableGlobal::Koneksi());

} // namespace Angsuran
