#pragma once
// The password change window: a child window of the main window, maximised. The operator names
// an operator (the current one is preset), types that operator's current password and the new
// one twice, and clicks "Rubah". The checks and the write are DataOperator's.
#include "kit/PesanGagal.h"
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class FrmPassword : public QWidget, public platform::SingleForm<FrmPassword>
{
    Q_OBJECT
public:
    FrmPassword();
    void FormLoad();
    // Each time the window becomes the active one: the focus to the old password, the name list
    // read anew and the current operator preset (typed passwords stay).
    void Form_Activate();
    void TampilkanUserName();

    void CmdRubah_Click();
    void CmdBatal_Click();
    void CmdKeluar_Click();

    QComboBox *TxtNama = nullptr;
    QLineEdit *TxtPasswordLama = nullptr;
    QLineEdit *TxtPasswordBaru1 = nullptr;
    QLineEdit *TxtPasswordBaru2 = nullptr;
    QPushButton *CmdRubah = nullptr;
    QPushButton *CmdBatal = nullptr;
    QPushButton *CmdKeluar = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    platform::FormBuilder m_ui;
    PesanGagal::Sekali m_bacaGagal;
};
