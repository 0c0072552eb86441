#include "BbReturBeliTabel.h"

BbReturBeliTabel::BbReturBeliTabel()
    : JendelaTabelRetur(QStringLiteral("BbReturBeliTabel"), QStringLiteral("TABEL RETUR BELI"), DaftarRetur::pembelian(),
                        {QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama")},
                        QStringLiteral("TotalMengurangiHutang"))
{
    TxtTotalMengurangiHutang = TxtTotalPotong;
}
