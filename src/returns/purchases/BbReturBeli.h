#pragma once
// The purchase-return entry: an entry window owned by the main window, which stays disabled
// until it closes. Opened from the purchase menu.
#include "platform/Forms.h"

#include <QWidget>

class BbReturBeli : public QWidget, public platform::SingleForm<BbReturBeli>
{
    Q_OBJECT
public:
    BbReturBeli();
    void FormLoad();
};
