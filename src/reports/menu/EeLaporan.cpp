#include "EeLaporan.h"

EeLaporan::EeLaporan()
{
    setObjectName(QStringLiteral("EeLaporan"));
}

void EeLaporan::FormLoad() {}
