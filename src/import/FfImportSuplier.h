#pragma once
// The supplier import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImportSuplier : public QWidget, public platform::SingleForm<FfImportSuplier>
{
    Q_OBJECT
public:
    FfImportSuplier();
    void FormLoad();
};
