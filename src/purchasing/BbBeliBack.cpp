/*
 * Builds the purchase entry's backdrop with its blue title, loads the entry along with it and
 * tells the base class which window it carries.
 */
#include "BbBeliBack.h"

#include "BbBeli.h"
#include "platform/Twips.h"

#include <QLabel>

BbBeliBack::BbBeliBack() : LatarTransaksi(QStringLiteral("BbBeliBack"), [] { BbBeliBack::Unload(); })
{
    Label7 = new QLabel(QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(platform::font(QStringLiteral("Arial Black"), 10, true));
    QPalette pal = Label7->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    Label7->setPalette(pal);
    Label7->setGeometry(platform::twipsRect(120, 0, 5295, 375));
}

void BbBeliBack::FormLoad()
{
    // The purchase entry loads completely before the backdrop becomes visible.
    BbBeli::Load();
    terapkanTampilan();
}

QWidget *BbBeliBack::jendela() const
{
    // Null when no purchase entry is loaded, as the other callers of Get() allow for.
    return BbBeli::Get();
}
