#pragma once
// The database-location window: choose the database file, test it with a real connection and
// remember it in database.ini.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class FrmLokasiDatabase : public QWidget, public platform::SingleForm<FrmLokasiDatabase>
{
    Q_OBJECT
public:
    FrmLokasiDatabase();
    void FormLoad();

    void CmdCari_Click();
    void CmdOK_Click();
    void CmdKeluar_Click();
    void TesKon();

    QLineEdit *TxtLokasi = nullptr;
    QPushButton *CmdCari = nullptr;
    QPushButton *CmdOK = nullptr;
    QPushButton *CmdKeluar = nullptr;

    // The file the browse dialog reported last in this run (kept across instances).
    static QString &fileDialogName();

protected:
    // Closed by the window manager (Alt+F4): the process ends as with "Cancel".
    void closeEvent(QCloseEvent *event) override;

private:
    platform::FormBuilder m_ui;
};
