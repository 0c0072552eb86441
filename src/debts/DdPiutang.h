#pragma once
// The receivables list.
#include "platform/Forms.h"

#include <QWidget>

class DdPiutang : public QWidget, public platform::SingleForm<DdPiutang>
{
    Q_OBJECT
public:
    DdPiutang();
    void FormLoad();
};
