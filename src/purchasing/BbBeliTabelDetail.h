#pragma once
// The detail window of the purchase list: the stored lines of the purchase selected in the list,
// with the list's number, date, terms, days, due date and supplier code. It prints them as the
// detail listing and copies every column of them into a new workbook. It is owned by the main
// window without disabling it, and follows the list's selection each time it becomes active.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "shell/PesanGagal.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class StripedList;
}

class BbBeliTabelDetail : public QWidget, public platform::SingleForm<BbBeliTabelDetail>
{
    Q_OBJECT
public:
    BbBeliTabelDetail();
    void FormLoad();

    // The nine columns of the list.
    void Header();
    // Fills the list and the six labels from the purchase list's selected row; with the list
    // closed or empty, the list empties and the labels show "--".
    void IsiLV1();
    // Prints the listing of what the window shows.
    void CetakStruk();
    void CmdEksport_Click();
    // Hides the window; it stays loaded.
    void CmdOk_Click();

    platform::StripedList *LV1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QPushButton *CmdOk = nullptr, *CmdCetak = nullptr, *CmdEksport = nullptr;

private:
    QList<QLabel *> label() const;
    // The number whose lines the window shows (the selected row's, when the fill found one).
    QString m_faktur;
    // A failed read is told once, not at every activation that follows the message.
    PesanGagal::Sekali m_bacaGagal;
    platform::FormBuilder m_ui;
};
