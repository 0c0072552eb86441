/*
 * Sets the window's Qt object name; its load handler is empty.
 */
#include "AaPelanggan.h"

AaPelanggan::AaPelanggan()
{
    setObjectName(QStringLiteral("AaPelanggan"));
}

void AaPelanggan::FormLoad() {}
