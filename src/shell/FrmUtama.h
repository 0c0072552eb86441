#pragma once
// The main window: hosts the child windows and the ribbon of the operator's rights.
#include "platform/Forms.h"

#include <QMainWindow>

class FrmUtama : public QMainWindow, public platform::SingleForm<FrmUtama>
{
    Q_OBJECT
public:
    FrmUtama();
    void FormLoad();

protected:
    void closeEvent(QCloseEvent *event) override;
};
