#include "BbBeliBarang.h"

#include "BbBeli.h"

#include <QLineEdit>

BbBeliBarang::BbBeliBarang() : PemilihBarang(QStringLiteral("BbBeliBarang")) {}

void BbBeliBarang::FormLoad()
{
    muat();
    // The first fill comes a second later, once the picker is on the screen.
    isiTertunda(1000);
}

void BbBeliBarang::IsiLV1()
{
    tampilkanHasil(QString(), false);
}

void BbBeliBarang::Pilih()
{
    const QString kode = kodeTerpilih();
    m_dipilih = true;
    // Closed first, so the purchase entry is enabled again when it takes the code.
    Unload();
    if (BbBeli *beli = BbBeli::Get()) {
        beli->pilihBarang(kode);
        beli->TxtJumlah->setFocus();
    }
}

void BbBeliBarang::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Left without a choice: the purchase entry (enabled again by now) waits for a code.
    if (BbBeli *beli = BbBeli::Get(); beli && !m_dipilih)
        beli->TxtKode->setFocus();
}
