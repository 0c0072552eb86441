#include "DjStokOpnameInputBarang.h"

#include "DjStokOpnameInput.h"

#include <QComboBox>

DjStokOpnameInputBarang::DjStokOpnameInputBarang() : PemilihBarang(QStringLiteral("DjStokOpnameInputBarang"))
{
    TxtView->setEditText(QStringLiteral("100"));
}

void DjStokOpnameInputBarang::FormLoad()
{
    muat();
}

void DjStokOpnameInputBarang::Pilih()
{
    const QString kode = kodeTerpilih();
    // Closed first, so the entry window is enabled again when it takes the code.
    Unload();
    if (DjStokOpnameInput *input = DjStokOpnameInput::Get())
        input->pilihBarang(kode);
}
