#pragma once
// The stock per supplier report's rules: the items of one supplier (or all) with their stock as
// stored, the total stock, and the printout with the supplier's card in every head.
#include "db/ModVariableGlobal.h"
#include "reports/CetakLaporan.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace LaporanStokPerSuplier {

enum Kolom { KolNo, KolKode, KolNama, KolKategori, KolJumlah, KolSatuan, JumlahKolom };

struct JudulKolom
{
    QString judul;
    int lebar; // twips
};
const QList<JudulKolom> &kolom();

// The items in the item table's order: "semua" (any letter case, blanks around it ignored)
// every item, otherwise those whose supplier code is the trimmed text (letter case ignored);
// plain code and name, the stock and the unit as stored. Throws db::DbError.
QList<QStringList> isi(const QString &suplierKode, const QSqlDatabase &db = ModVariableGlobal::Koneksi());

// The total stock as its label shows it (rounded half to even, grouped); empty for an empty
// list.
QString total(const QList<QStringList> &baris);

struct Cetak
{
    QList<QStringList> baris;
    QString judul;
    QString suplierKode, nama, alamat, telpon; // the box's text and the card
    CetakLaporan::KepalaToko toko;
    QString namaOperator;
};
// A4, Verdana 8, 80 rows a page, a break after 50; name, category and unit cut to their print
// widths; the print stamp at every foot; an empty list prints nothing.
CetakLaporan::Cetakan susunCetak(const Cetak &c);

} // namespace LaporanStokPerSuplier
