#pragma once
// The return receipt of both returns (to the shop from a customer, from the shop to a supplier)
// as print commands: the shop's three header lines, the title, the party block, the lines in
// pages of 400 under their headings, the total and the two amounts that are shown. The three
// sizes print the same layout in another font size. Each return's core fills the value from what
// its window shows through the one builder (`buat`) with its kind's texts; nothing here reads the
// database.
#include "platform/NaskahCetak.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct StrukRetur
{
    struct Baris
    {
        QString nama, jumlah; // as the return list shows them
        double harga = 0, total = 0;
    };
    // The shop's header lines Nilai01 to Nilai03 as stored; none without the settings row.
    std::optional<QStringList> kepala;
    QString judul;        // "RETUR PENJUALAN "
    QString judulPihak;   // "Pelanggan:"
    QStringList pihak;    // code, name and address of the party, each on a line of its own
    QList<Baris> baris;
    double total = 0;     // the return's value
    double tunai = 0;     // cash paid back or received
    bool tunaiTampil = true;
    QString judulPotong;  // "Mengurangi Piutang"
    double potong = 0;    // the cut of the receivable or payable
    bool potongTampil = true;
    double ukuran = 6;    // font size in points
    // The amounts are whole numbers on the receipt: halves to the even neighbour, or (the
    // purchase return's receipt) away from zero.
    bool separuhJauhNol = false;
};

namespace StrukReturCetak {

// The rows a page holds under one heading.
constexpr int BarisPerHalaman = 400;

// The points of the three sizes: the sales return's receipt prints SEDANG at 8, the purchase
// return's at 10.
struct Ukuran
{
    double kecil = 6, sedang = 8, besar = 12;
};
inline constexpr Ukuran UkuranReturBeli{6, 10, 12};

// The size of the receipt by the size box's text, letter case ignored but blanks kept: "BESAR",
// "SEDANG", anything else (a till-only size name too) the "KECIL".
double ukuran(const QString &teksUkuran, const Ukuran &u = {});

// What a return's receipt has of its own kind: the title ("RETUR PENJUALAN "), the party's and
// the cut's captions ("Pelanggan:", "Mengurangi Piutang"), the points of the three sizes and the
// rounding of the amounts.
struct Jenis
{
    QString judul, judulPihak, judulPotong;
    Ukuran ukuran;
    bool separuhJauhNol = false;
};

// What the return window shows, as its labels, list and boxes hold it.
struct Isi
{
    QStringList pihak;               // the party's code, name and address
    QList<StrukRetur::Baris> baris;  // the return lines in the list's order
    QString subTotal, tunai, potong; // the value, the cash and the cut, read by the leading-number rule
    QString tunaiKredit;             // the document's terms: a cash document's cut box is hidden
    QString ukuran;                  // the size box's text
};

// The receipt of a return of that kind: the cut printed only beside a credit document.
StrukRetur buat(const Jenis &jenis, const std::optional<QStringList> &kepala, const Isi &isi);

NaskahCetak susun(const StrukRetur &s);

} // namespace StrukReturCetak
