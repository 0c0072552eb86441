#pragma once
// The password change window.
#include "platform/Forms.h"

#include <QWidget>

class FrmPassword : public QWidget, public platform::SingleForm<FrmPassword>
{
    Q_OBJECT
public:
    FrmPassword();
    void FormLoad();
};
