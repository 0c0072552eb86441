/*
 * Sets the shared invoice picker to purchases and passes the picked number to the purchase return
 * window, if there is one.
 */
#include "BbReturBeliBarang.h"

#include "BbReturBeli.h"

BbReturBeliBarang::BbReturBeliBarang()
    : JendelaPemilihRetur(QStringLiteral("BbReturBeliBarang"), DaftarRetur::pembelian(),
                          {QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama")}, [](const QString &faktur) {
                              if (BbReturBeli *retur = BbReturBeli::Get())
                                  retur->pilihFaktur(faktur);
                          })
{
}
