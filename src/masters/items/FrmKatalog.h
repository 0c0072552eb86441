#pragma once
// The price catalogue screen.
#include "platform/Forms.h"

#include <QWidget>

class FrmKatalog : public QWidget, public platform::SingleForm<FrmKatalog>
{
    Q_OBJECT
public:
    FrmKatalog();
    void FormLoad();
};
