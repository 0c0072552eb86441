#pragma once
// The sales staff import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImportSales : public QWidget, public platform::SingleForm<FfImportSales>
{
    Q_OBJECT
public:
    FfImportSales();
    void FormLoad();
};
