#pragma once
// The single-label window.
#include "platform/Forms.h"

#include <QWidget>

class FrmBarcode : public QWidget, public platform::SingleForm<FrmBarcode>
{
    Q_OBJECT
public:
    FrmBarcode();
    void FormLoad();
};
