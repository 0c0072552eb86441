/*
 * Picks the table and balance column of a customer or supplier and passes the amounts on to
 * tambahkan, which adds them to the party's first row.
 */
#include "Saldo.h"

#include "common/Teks.h"

namespace posting {

QString tabelPihak(Pihak pihak)
{
    return pihak == Pihak::Pelanggan ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER");
}

QString kolomSaldo(Pihak pihak)
{
    return pihak == Pihak::Pelanggan ? QStringLiteral("SaldoPiutang") : QStringLiteral("SaldoHutang");
}

Tambahan saldo(Pihak pihak, double jumlah)
{
    return {kolomSaldo(pihak), jumlah};
}

bool ubahPihak(Pihak pihak, const QString &kode, const QList<Tambahan> &tambahan, const QSqlDatabase &database)
{
    const QString k = Teks::trim(kode);
    // A blank code names no party; without this stop it could match a row whose Kode is empty.
    if (k.isEmpty())
        return false;
    return tambahkan(tabelPihak(pihak), QStringLiteral("Kode"), k, tambahan, database);
}

} // namespace posting
