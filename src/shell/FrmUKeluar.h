#pragma once
// The exit confirmation, shown by the main window's close: "Ya" starts the backup helpers and
// ends the process at once; "Tidak" (or the close box) gives the main window back with the home
// page in front.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QPushButton;

class FrmUKeluar : public QWidget, public platform::SingleForm<FrmUKeluar>
{
    Q_OBJECT
public:
    FrmUKeluar();
    void FormLoad();

    void CmdYa_Click();
    void CmDTidak_Click();

    QPushButton *CmdYa = nullptr;
    QPushButton *CmDTidak = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    platform::FormBuilder m_ui;
};
