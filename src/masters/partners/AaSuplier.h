#pragma once
// The supplier list.
#include "platform/Forms.h"

#include <QWidget>

class AaSuplier : public QWidget, public platform::SingleForm<AaSuplier>
{
    Q_OBJECT
public:
    AaSuplier();
    void FormLoad();
};
