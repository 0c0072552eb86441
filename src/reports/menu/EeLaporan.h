#pragma once
// The report menu.
#include "platform/Forms.h"

#include <QWidget>

class EeLaporan : public QWidget, public platform::SingleForm<EeLaporan>
{
    Q_OBJECT
public:
    EeLaporan();
    void FormLoad();
};
