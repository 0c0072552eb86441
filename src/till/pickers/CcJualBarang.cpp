#include "CcJualBarang.h"

#include "till/CcJual.h"

CcJualBarang::CcJualBarang() : PemilihBarang(QStringLiteral("CcJualBarang")) {}

void CcJualBarang::FormLoad()
{
    muat();
}

void CcJualBarang::Pilih()
{
    // The till takes the choice through its own operation.
    if (CcJual *till = CcJual::Get())
        till->pilihBarang(kodeTerpilih());
    hide();
}
