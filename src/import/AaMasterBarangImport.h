#pragma once
// The spreadsheet import of the item master, opened from the item list.
#include "platform/Forms.h"

#include <QWidget>

class AaMasterBarangImport : public QWidget, public platform::SingleForm<AaMasterBarangImport>
{
    Q_OBJECT
public:
    AaMasterBarangImport();
    void FormLoad();
};
