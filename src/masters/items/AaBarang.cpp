#include "AaBarang.h"

AaBarang::AaBarang()
{
    setObjectName(QStringLiteral("AaBarang"));
}

void AaBarang::FormLoad() {}
