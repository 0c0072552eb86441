#pragma once
// The batch code generator.
#include "platform/Forms.h"

#include <QWidget>

class FrmKodeOtomatis : public QWidget, public platform::SingleForm<FrmKodeOtomatis>
{
    Q_OBJECT
public:
    FrmKodeOtomatis();
    void FormLoad();
};
