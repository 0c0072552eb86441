#include "DdPiutang.h"

DdPiutang::DdPiutang()
{
    setObjectName(QStringLiteral("DdPiutang"));
}

void DdPiutang::FormLoad() {}
