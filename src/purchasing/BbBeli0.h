#pragma once
// The purchase menu: a child window of the main window, the way into the purchase entry, the
// purchase list and the purchase returns. Each button shows only for an operator who holds its
// right, and checks the right again when it is pressed. The main window stays visible and
// usable behind the purchase entry; a purchase return disables it until the return closes.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

class BbBeli0 : public QWidget, public platform::SingleForm<BbBeli0>
{
    Q_OBJECT
public:
    BbBeli0();
    void FormLoad();

    // The rights check: each button visible when the operator holds its right.
    void AturKetersediaanTombol();

    void CmdBeli_Click();
    void CmdBeliTabel_Click();
    void CmdReturBeli_Click();
    void CmdReturBeliTabel_Click();
    void CmdKeluar_Click();

    QLabel *Label7 = nullptr;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr;
    QPushButton *CmdBeli = nullptr, *CmdBeliTabel = nullptr, *CmdReturBeli = nullptr, *CmdReturBeliTabel = nullptr,
                *CmdKeluar = nullptr;

private:
    platform::FormBuilder m_ui;
};
