#pragma once
// The expense list.
#include "platform/Forms.h"

#include <QWidget>

class CdBiaya : public QWidget, public platform::SingleForm<CdBiaya>
{
    Q_OBJECT
public:
    CdBiaya();
    void FormLoad();
};
