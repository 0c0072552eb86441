#pragma once
// The detail window of the sales list: the lines of the sale selected in the list. It is owned
// by the main window without disabling it, and follows the list's selection whether it is shown
// or hidden.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class CcJualTabelDetail : public QWidget, public platform::SingleForm<CcJualTabelDetail>
{
    Q_OBJECT
public:
    CcJualTabelDetail();
    void FormLoad();

    // Fills the window from the sales list's selected row.
    void IsiLV1();

private:
    platform::FormBuilder m_ui;
};
