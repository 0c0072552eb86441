#pragma once
// The item list.
#include "platform/Forms.h"

#include <QWidget>

class AaBarang : public QWidget, public platform::SingleForm<AaBarang>
{
    Q_OBJECT
public:
    AaBarang();
    void FormLoad();
};
