#pragma once
// The cash book.
#include "platform/Forms.h"

#include <QWidget>

class FrmKas : public QWidget, public platform::SingleForm<FrmKas>
{
    Q_OBJECT
public:
    FrmKas();
    void FormLoad();
};
