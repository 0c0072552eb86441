#pragma once
// The detail window of the sales list: the lines of the sale selected in the list, with six of
// its header values below them, printed as "DETAIL PENJUALAN" or exported with every column of
// its line rows. It is owned by the main window without disabling it, and follows the list's
// selection whether it is shown or hidden; "OK" only hides it. The rows, the print and the
// export come from DetailPenjualan.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "shell/PesanGagal.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class StripedList;
}

class CcJualTabelDetail : public QWidget, public platform::SingleForm<CcJualTabelDetail>
{
    Q_OBJECT
public:
    CcJualTabelDetail();
    void FormLoad();

    // The nine columns of the list.
    void Header();
    // Fills the lines and the six labels from the sales list's selected row. With no list or no
    // selected row the lines are emptied and the labels keep their texts.
    void IsiLV1();
    // Prints the listed lines under the six values.
    void CetakStruk();

    void CmdOk_Click();
    void CmdCetak_Click();
    void CmdEksport_Click();

    platform::StripedList *LV1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QPushButton *CmdOk = nullptr, *CmdCetak = nullptr, *CmdEksport = nullptr;

private:
    QList<QLabel *> label() const;

    platform::FormBuilder m_ui;
    // A failed read of the lines is told once.
    PesanGagal::Sekali m_bacaGagal;
};
