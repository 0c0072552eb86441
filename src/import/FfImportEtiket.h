#pragma once
// The dosage-label import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImportEtiket : public QWidget, public platform::SingleForm<FfImportEtiket>
{
    Q_OBJECT
public:
    FfImportEtiket();
    void FormLoad();
};
