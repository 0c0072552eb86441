#pragma once
// The open sale as a value: the header fields, the parties, the terms, the lines and the figures
// HitungJual computes from them, and whether it is stored. The till shows a sale through
// CcJual::tampilkan() and hands out the one it shows through CcJual::penjualan(); a held sale
// taken up, a picker's choice and a stored sale from the sales list reach the till as a
// value or through the till's own operations, never by writing its boxes; the posting
// (PenjualanKasir::simpan) and the hold take the value.
//
// Purchase entry and the returns follow the same shape: a value of the document in the core
// (its header, party, terms, lines and figures), the window's own show and read operations,
// and the posting that takes the value:
//
//   struct DataPembelian { QString faktur; QDate tanggal; QString tunaiKredit, hari;
//                          QString suplierKode, suplierNama; QList<BarisBeli> baris;
//                          QString diskonPersen, grandTotal, tunai, kembali; bool tersimpan; };
//   DataPembelian BbBeli::pembelian() const;         // the window's sale of its own boxes
//   void BbBeli::tampilkan(const DataPembelian &p);  // a stored purchase shown read-only
//   PembelianKasir::simpan(const DataPembelian &p);  // the posting
#include "Keranjang.h"

#include <QDate>
#include <QList>
#include <QString>

// A party of the sale (doctor, sales person) as the till's code box and labels show it.
struct PihakPenjualan
{
    QString kode, nama, alamat, telpon;
};

// Texts are kept as the till shows them; the posting trims and reads numbers where each column
// asks for it.
struct DataPenjualan
{
    QString faktur;         // the sale number once stored (a held sale's key while shown)
    QDate tanggal;          // the date box
    QString tunaiKredit;    // the terms box: "TUNAI" (any letter case) or a credit term
    QString hari;           // the credit days box
    QString pelangganKode;  // the customer code box, as typed
    QString pelangganNama, pelangganAlamat, pelangganTelpon, pelangganLevel; // its labels
    PihakPenjualan dokter, sales;
    // Typed by the cashier: the invoice discount and the cash.
    QString diskonRp, tunai;
    // The value of the goods returned against a stored sale so far, as its header holds it
    // (shown, never written by the till).
    QString returRp;
    // The figures HitungJual computes from the lines, the discount and the cash.
    QString subTotal, pembulatan, grandTotal, totalHargaBeli, totalLaba, kembali;
    QList<BarisKeranjang> baris; // the cart list, in its order
    QString namaOperator;
    bool tersimpan = false; // stored: the till shows it read-only and never posts it again
};
