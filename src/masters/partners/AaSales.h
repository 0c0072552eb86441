#pragma once
// The sales staff list.
#include "platform/Forms.h"

#include <QWidget>

class AaSales : public QWidget, public platform::SingleForm<AaSales>
{
    Q_OBJECT
public:
    AaSales();
    void FormLoad();
};
