#pragma once
// The login window: completes the start-up (look, regional check, connection, schema) and admits
// an operator, or opens the main window at once on the first run.
#include "platform/Forms.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

class frmLogin : public QWidget, public platform::SingleForm<frmLogin>
{
    Q_OBJECT
public:
    frmLogin();
    void FormLoad();

    void AturSKIN();
    void TampilkanUserName();
    void CekNamaDanPassword();

    QComboBox *TxtNama = nullptr;
    QLineEdit *TxtPassword = nullptr;
};
