/*
 * Passes each read to the shared DaftarRetur functions with the sales description, so no query is
 * written here and errors pass through to the caller.
 */
#include "DaftarReturJual.h"

#include "returns/DaftarRetur.h"

namespace DaftarReturJual {

QList<QStringList> penjualan(const QSqlDatabase &db)
{
    return DaftarRetur::dokumen(DaftarRetur::penjualan(), db);
}

QList<QStringList> cariPenjualan(const QString &teks, const QSqlDatabase &db)
{
    return DaftarRetur::cariDokumen(DaftarRetur::penjualan(), teks, db);
}

QList<QStringList> retur(const QDate &dari, const QDate &sampai, const QSqlDatabase &db)
{
    return DaftarRetur::retur(DaftarRetur::penjualan(), dari, sampai, db);
}

QList<QStringList> cariRetur(const QString &teks, const QSqlDatabase &db)
{
    return DaftarRetur::cariRetur(DaftarRetur::penjualan(), teks, db);
}

Total total(const QList<QStringList> &baris)
{
    const DaftarRetur::Total t = DaftarRetur::total(baris);
    // Filled by position: the shared potong lands in piutang, so the field order matters.
    return {t.nilai, t.dibayar, t.potong};
}

} // namespace DaftarReturJual
