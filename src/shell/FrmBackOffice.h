#pragma once
// The back office: imports, exports, labels, the code generator and the home-page picture.
#include "platform/Forms.h"

#include <QWidget>

class FrmBackOffice : public QWidget, public platform::SingleForm<FrmBackOffice>
{
    Q_OBJECT
public:
    FrmBackOffice();
    void FormLoad();
};
