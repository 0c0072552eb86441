/*
 * Gives the window its Qt object name; loading does nothing.
 */
#include "AaSales.h"

AaSales::AaSales()
{
    setObjectName(QStringLiteral("AaSales"));
}

void AaSales::FormLoad() {}
