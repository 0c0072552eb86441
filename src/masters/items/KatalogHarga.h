#pragma once
// The price catalogue: what a keyword or a scanned code finds, the five lines each item shows
// (code, name, price for one unit, location, an empty line), the shop header above the list and
// the printout of the lines shown.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
class Printer;
}

namespace KatalogHarga {

struct Baris
{
    int nomor = 0; // the item's position in the result, from 1
    QString kode;  // the item's plain code
    QString teks;  // the text shown
    bool nama = false; // the name line, shown red and bold
};

// Every item whose stored Kode followed by its stored Nama contains the stored form of the
// text exactly as typed (blanks and letter case kept), compared exactly; in stored order.
// Five lines per item; none when the items cannot be read (the failure is logged).
QList<Baris> cari(const QString &diketik);

// "Harga 1 " + unit + " =  Rp. " + the sale price grouped without decimals; empty when the
// stored price is null.
QString barisHarga(const QVariant &satuan, const QVariant &hargaJual);

// The shop's three header lines from the settings row 'Header': the name in upper case, the
// address and the telephone as stored; a missing row or a null value gives nullopt.
struct Kepala
{
    std::optional<QString> nama, alamat, telpon;
};
Kepala bacaKepala();

// Prints the shown texts, one line each cut to its first 190 characters, in Arial 10 from the
// top left corner, and ends the document. False when the printer failed.
bool cetak(const QStringList &teks, platform::Printer &printer);

} // namespace KatalogHarga
