#include "DjStokOpname.h"

DjStokOpname::DjStokOpname()
{
    setObjectName(QStringLiteral("DjStokOpname"));
}

void DjStokOpname::FormLoad() {}
