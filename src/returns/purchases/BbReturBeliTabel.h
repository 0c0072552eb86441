#pragma once
// The list of purchase returns: a child window of the main window, opened from the purchase menu.
#include "platform/Forms.h"

#include <QWidget>

class BbReturBeliTabel : public QWidget, public platform::SingleForm<BbReturBeliTabel>
{
    Q_OBJECT
public:
    BbReturBeliTabel();
    void FormLoad();
};
