#pragma once
// The sales menu: a child window of the main window, the way into the till, the sales list and
// the sales returns. Each button shows only for an operator who holds its right, and the till's
// button checks the right again when it is pressed.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

class CcJual0 : public QWidget, public platform::SingleForm<CcJual0>
{
    Q_OBJECT
public:
    CcJual0();
    void FormLoad();

    // The rights check: each button visible when the operator holds its right.
    void AturKetersediaanTombol();

    void CmdJual_Click();
    void CmdJualTabel_Click();
    void CmdReturJual_Click();
    void CmdReturJualTabel_Click();
    void CmdKeluar_Click();

    QLabel *Label7 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr;
    QPushButton *CmdJual = nullptr, *CmdJualTabel = nullptr, *CmdReturJual = nullptr, *CmdReturJualTabel = nullptr,
                *CmdKeluar = nullptr;

private:
    platform::FormBuilder m_ui;
};
