#include "FrmKodeOtomatis.h"

FrmKodeOtomatis::FrmKodeOtomatis()
{
    setObjectName(QStringLiteral("FrmKodeOtomatis"));
}

void FrmKodeOtomatis::FormLoad() {}
