#pragma once
// The purchase list: a child window of the main window, opened from the purchase menu.
#include "platform/Forms.h"

#include <QWidget>

class BbBeliTabel : public QWidget, public platform::SingleForm<BbBeliTabel>
{
    Q_OBJECT
public:
    BbBeliTabel();
    void FormLoad();
};
