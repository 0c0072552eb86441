#pragma once
// What the barcode windows read of the item master: every item code for their code list, and
// the name and price an item label shows for a typed code. Nothing is written.
#include <QString>
#include <QStringList>

namespace BarangLabel {

// The decoded code of every item, one entry a row, in the order the table returns them (no
// order is asked for). Throws db::DbError when the table cannot be read (no items is not that).
QStringList semuaKode();

struct Data
{
    enum Hasil { Ada, TidakAda, Gagal };
    Hasil hasil = Gagal;
    QString nama;  // decoded
    QString harga; // "Rp." and the sale price without decimals, grouped: "Rp.15,000"
};

// The item whose stored code is the scrambled form of `kode` as typed (not trimmed, letter
// case kept), the first when several match. Gagal when the table cannot be read.
Data cari(const QString &kode);

} // namespace BarangLabel
