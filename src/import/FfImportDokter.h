#pragma once
// The doctor import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImportDokter : public QWidget, public platform::SingleForm<FfImportDokter>
{
    Q_OBJECT
public:
    FfImportDokter();
    void FormLoad();
};
