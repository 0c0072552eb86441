#pragma once
// The item import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImport1 : public QWidget, public platform::SingleForm<FfImport1>
{
    Q_OBJECT
public:
    FfImport1();
    void FormLoad();
};
