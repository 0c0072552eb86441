#pragma once
// The payables list.
#include "platform/Forms.h"

#include <QWidget>

class DdHutang : public QWidget, public platform::SingleForm<DdHutang>
{
    Q_OBJECT
public:
    DdHutang();
    void FormLoad();
};
