#pragma once
// The label-sheet window.
#include "platform/Forms.h"

#include <QWidget>

class FrmBarcode2 : public QWidget, public platform::SingleForm<FrmBarcode2>
{
    Q_OBJECT
public:
    FrmBarcode2();
    void FormLoad();
};
