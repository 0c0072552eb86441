/*
 * Sets the window's Qt object name; the load handler is empty.
 */
#include "AaSuplier.h"

AaSuplier::AaSuplier()
{
    setObjectName(QStringLiteral("AaSuplier"));
}

void AaSuplier::FormLoad() {}
