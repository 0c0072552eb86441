#pragma once
// The walk-in customer the cashier adds at the till: a new MASTERPELANGGAN row and the customer
// codes "PLG" + seven digits, drawn from the KodeAuto row "KodePelanggan" that the customer
// master's entry window shares. Both writers need the till's right "penjualanA" and throw
// Hak::Ditolak without it; nothing is drawn or written then.
#include <QString>

namespace PelangganUmum {

// Draws the next customer code (PLG0000001, PLG0000042, ...; past PLG9999999 the number takes
// the digits it needs) and records it as handed out. Throws db::DbError; nothing is drawn then.
QString kodeOtomatis();

struct Data
{
    QString kode, nama, alamat, telpon, keterangan;
};

enum class Hasil {
    Tersimpan,
    KodeKosong,   // no code (blanks alone are none: the till could never find it)
    NamaKosong,   // no name
    KodeSudahAda, // a customer has that code already
    Gagal,        // the row could not be written
};

// Appends the customer: the code without its surrounding blanks (the till looks codes up so),
// name, address, telephone and remark as typed, the balance and its copy PIUTANG as empty
// text; no other column.
// The check for an existing code and the insert run in one transaction.
Hasil simpan(const Data &data);

// The code as simpan() stores it.
QString kodeTersimpan(const QString &kode);

} // namespace PelangganUmum
