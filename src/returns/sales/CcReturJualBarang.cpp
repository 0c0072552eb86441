/*
 * Sets up the shared invoice picker for sales with two customer columns; the chosen number goes to
 * the return window only if Get yields one.
 */
#include "CcReturJualBarang.h"

#include "CcReturJual.h"

CcReturJualBarang::CcReturJualBarang()
    : JendelaPemilihRetur(QStringLiteral("CcReturJualBarang"), DaftarRetur::penjualan(),
                          {QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")}, [](const QString &faktur) {
                              if (CcReturJual *retur = CcReturJual::Get())
                                  retur->pilihFaktur(faktur);
                          })
{
}
