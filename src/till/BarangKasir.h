#pragma once
// The till's item lookup: a plain code, scrambled, found by equality on MASTERBARANG.Kode.
#include <QString>
#include <optional>

namespace BarangKasir {

// What the till's line boxes take from the item record. Numbers are read by the leading-number
// rule (an empty stored value is 0); texts as stored (the name decoded).
struct DataBarang
{
    QString nama;
    QString satuan; // trimmed
    double hargaBeli = 0;
    double hargaJual = 0;
    double diskonPersen = 0;
    double jumlah = 0; // stock on hand
};

// The item the code finds (DataBarang::baca's rule, in one statement for a code stored as it
// is typed or not stored at all: the lookup runs at every key). nullopt when there is
// none; throws db::DbError when the item table cannot be read (which is not "not found").
std::optional<DataBarang> cari(const QString &kode);

// True when the item's stock is at least `jumlah`; a missing item counts as stock 0. What the
// cart already holds of the item is not counted. Throws db::DbError when it cannot be read.
bool cukup(const QString &kode, double jumlah);
// The same for an item just read (nullopt: none), without reading it again.
bool cukup(const std::optional<DataBarang> &barang, double jumlah);

} // namespace BarangKasir
