#pragma once
// The login window: completes the start-up (look, regional check, connection, schema) and admits
// an operator, or opens the main window at once on the first run (no operator at all). Its
// controls are made once the operators are listed (or when it is shown): the first run, which
// never shows it, makes none, and the controls' pointers below stay null then.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class frmLogin : public QWidget, public platform::SingleForm<frmLogin>
{
    Q_OBJECT
public:
    frmLogin();
    void FormLoad();

    // The look of the ribbon skin of the current theme (controls made later take it as well).
    void AturSKIN();
    // The operator list, or the first run.
    void TampilkanUserName();
    // The check of the typed name and password (Login and Enter in the password box).
    void CekNamaDanPassword();
    void CmdBatal_Click();

    // The first run opened the main window: this window is never shown.
    bool jalanPertama() const { return m_jalanPertama; }

    QWidget *Frame1 = nullptr;
    QWidget *Picture1 = nullptr;
    QWidget *Picture2 = nullptr;
    QComboBox *TxtNama = nullptr;
    QLineEdit *TxtPassword = nullptr;
    QPushButton *CmdLogin = nullptr;
    QPushButton *CmdBatal = nullptr;

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Closed by the window manager (Alt+F4): the process ends as with "Batal".
    void closeEvent(QCloseEvent *event) override;

private:
    // The controls of the design with their look; once.
    void bangunKontrol();
    // The skin AturSKIN took, on the controls, once both are there.
    void kulitKontrol();

    platform::FormBuilder m_ui;
    bool m_jalanPertama = false;
    bool m_berkulit = false;
    QColor m_warnaKulit;
    QPixmap m_gambarKulit;
};
