#pragma once
// The sales menu: the way into the till and the sales list.
#include "platform/Forms.h"

#include <QWidget>

class CcJual0 : public QWidget, public platform::SingleForm<CcJual0>
{
    Q_OBJECT
public:
    CcJual0();
    void FormLoad();
};
