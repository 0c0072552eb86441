#include "FrmPengaturan.h"

FrmPengaturan::FrmPengaturan()
{
    setObjectName(QStringLiteral("FrmPengaturan"));
}

void FrmPengaturan::FormLoad() {}
