#pragma once
// The customer import wizard.
#include "platform/Forms.h"

#include <QWidget>

class FfImportPelanggan : public QWidget, public platform::SingleForm<FfImportPelanggan>
{
    Q_OBJECT
public:
    FfImportPelanggan();
    void FormLoad();
};
