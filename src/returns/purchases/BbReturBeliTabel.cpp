#include "BbReturBeliTabel.h"

#include "platform/StripedList.h"

BbReturBeliTabel::BbReturBeliTabel()
    : JendelaTabelRetur(QStringLiteral("BbReturBeliTabel"), QStringLiteral("TABEL RETUR BELI"), DaftarRetur::pembelian(),
                        {QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama")},
                        QStringLiteral("TotalMengurangiHutang"))
{
    TxtTotalMengurangiHutang = TxtTotalPotong;
    // The purchase returns list is plain: its rows are not striped.
    LV1->setBands(platform::StripedList::Bands::None);
    LV1->setStripes(Qt::white, Qt::white);
}
