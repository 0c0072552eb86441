/*
 * Sets up the shared returns list for sales, with its heading, customer columns and cut column.
 */
#include "CcReturJualTabel.h"

CcReturJualTabel::CcReturJualTabel()
    : JendelaTabelRetur(QStringLiteral("CcReturJualTabel"), QStringLiteral("TABEL RETUR JUAL"), DaftarRetur::penjualan(),
                        {QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")},
                        QStringLiteral("TotalMengurangiPiutang"))
{
    // A second name for the base's label, not another label.
    TxtTotalMengurangiPiutang = TxtTotalPotong;
}
