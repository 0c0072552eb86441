#pragma once
// The settings window: shop settings rows, cash drawer, database location, operators.
#include "platform/Forms.h"

#include <QWidget>

class FrmPengaturan : public QWidget, public platform::SingleForm<FrmPengaturan>
{
    Q_OBJECT
public:
    FrmPengaturan();
    void FormLoad();
};
