#pragma once
// The open purchase as a value: the supplier's invoice being entered (its header, supplier and
// terms, the line being typed, the lines, the invoice discount and the cash paid), the figures
// the recalculation works out from it, and whether it is stored. The purchase entry window
// shows this value and edits it; the cost-price window hands it a line; the save posts it and
// hands it back stored; the slips print it. Numbers are held as the texts the boxes show and
// read by the leading-number rule.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One purchase line, as the purchase list shows it: every number as plain decimal text.
struct BarisBeli
{
    QString nomor;     // "1.", "2.", ...: the count of lines before it was added, plus one
    QString kode;      // plain item code, trimmed
    QString nama;      // plain item name, trimmed
    QString jumlah;    // quantity bought
    QString satuan;    // unit, trimmed
    QString hargaBeli; // unit price on the supplier's invoice
    QString hppBaru;   // the item's new cost price (a whole number)
    QString total;     // quantity times unit price, not rounded
    QString hargaJual; // the item's new sale price

    // The list row: the number, then the eight cells in the order of the list's columns.
    QStringList sel() const;
    static BarisBeli dariSel(const QStringList &sel);
    bool operator==(const BarisBeli &) const = default;
};

// The line being typed in the entry row. The lookup fills name, price and unit; the
// recalculation works out the discount per unit, the net price and the total (the line discount
// percent is never filled, so the net price is the price).
struct EntriBeli
{
    QString kode, nama, jumlah, hargaBeli, satuan;
    QString diskPersen, disk, hargaBersih, total;
    bool operator==(const EntriBeli &) const = default;
};

// The supplier as its lookup shows it.
struct SuplierBeli
{
    QString nama, alamat, telpon;
    bool operator==(const SuplierBeli &) const = default;
};

struct DataPembelian
{
    QDate tanggal;                          // the purchase date
    QString faktur;                         // the supplier's invoice number, as typed
    QString tunaiKredit = QStringLiteral("TUNAI"); // the terms text
    QString hari = QStringLiteral("0");     // the credit days, as typed or set by the term
    QString suplierKode;                    // as typed or picked
    SuplierBeli suplier;
    EntriBeli entri;
    QList<BarisBeli> baris;
    QString diskonPersen;                   // the invoice discount in percent
    QString tunai;                          // cash handed to the supplier
    // The figures of the recalculation.
    QString subTotal, diskonRp, grandTotal, kembali;
    // Stored: saved just now, or opened from the stored purchases. A stored purchase is shown,
    // printed and never saved again.
    bool tersimpan = false;

    bool operator==(const DataPembelian &) const = default;
};

namespace PembelianBaru {

// The invoice number a new purchase proposes: the moment as "yyyyMMdd-hhmmss" and "-"
// (20240305-143015-), for the operator to overwrite with the supplier's number.
QString usulanFaktur(const QDateTime &waktu);

// A new, empty purchase at `waktu`: dated that day, the proposed number, cash terms.
DataPembelian buat(const QDateTime &waktu);

} // namespace PembelianBaru

namespace HitungBeli {

// The recalculation, as a pure function the window's 200 ms timer and the tests call: the entry
// row's discount, net price and total (when its quantity is above 0 and it names an item, else
// emptied); with lines, the subtotal (the sum of the line totals), the invoice discount percent
// (above 100 it becomes its whole number modulo 100: 150 gives 50, 100.5 gives 0; 100 stays),
// the discount amount, the grand total and the change; with no line the subtotal, discount
// percent and amount, grand total and change are emptied. No amount is rounded.
DataPembelian AturHitungan(DataPembelian p);

// A cash purchase: the terms text is "TUNAI" in any letter case (blanks count).
bool tunai(const DataPembelian &p);
// The due date: the purchase date plus the days read as a whole number.
QDate jatuhTempo(const DataPembelian &p);

} // namespace HitungBeli
