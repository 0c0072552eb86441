/*
 * Binds the shared document-detail helpers to the sales tables. The listing reads PenjualanDetail
 * with HargaJual as the price column, and the print works from rows handed to it, so it needs no
 * connection. The export goes back to the table by invoice number instead of using listed rows.
 */
#include "DetailPenjualan.h"

#include "core/EksporTabel.h"

namespace DetailPenjualan {

const QList<DaftarPenjualan::JudulKolom> &kolom()
{
    // The order has to follow the Kolom enum: index 3, KolNama, is "Nama" at 3000 twips.
    static const QList<DaftarPenjualan::JudulKolom> k = {
        {QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400}, {QStringLiteral("Kode"), 2000},
        {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000}, {QStringLiteral("Satuan"), 1000},
        {QStringLiteral("Harga"), 1200}, {QStringLiteral("Disc"), 1200},   {QStringLiteral("Total"), 1200},
    };
    return k;
}

QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db)
{
    return DaftarDokumen::barisDetail(QStringLiteral("PenjualanDetail"), QStringLiteral("HargaJual"), faktur, db);
}

NaskahCetak susun(const QStringList &kepala, const QList<QStringList> &baris)
{
    // These headings are separate from kolom(): the print says "HargaJual" where the window says
    // "Harga", so a renamed column needs both changed.
    return DaftarDokumen::susunDetail(QStringLiteral("DETAIL PENJUALAN"),
                                      {QStringLiteral("No"), QStringLiteral("No Faktur"), QStringLiteral("Kode"),
                                       QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                                       QStringLiteral("HargaJual"), QStringLiteral("Disc"), QStringLiteral("Total")},
                                      kepala, baris);
}

platform::SpreadsheetResult ekspor(const QString &faktur)
{
    return EksporTabel::eksporBaris(QStringLiteral("PenjualanDetail"), QStringLiteral("Faktur"), faktur,
                                    QStringLiteral("PenjualanDetail"));
}

} // namespace DetailPenjualan
