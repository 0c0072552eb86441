#pragma once
// The purchase menu: the way into purchase entry and the purchase list.
#include "platform/Forms.h"

#include <QWidget>

class BbBeli0 : public QWidget, public platform::SingleForm<BbBeli0>
{
    Q_OBJECT
public:
    BbBeli0();
    void FormLoad();
};
