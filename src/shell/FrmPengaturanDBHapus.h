#pragma once
// The table clean-up window: empties one whole table per button after a question, and shows
// the row counts of the shop's tables beside the buttons. Owned by the main window, which
// stays disabled while it is open.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class FrmPengaturanDBHapus : public QWidget, public platform::SingleForm<FrmPengaturanDBHapus>
{
    Q_OBJECT
public:
    FrmPengaturanDBHapus();
    void FormLoad();

    // Empties the table a button names, after the question; refused without the settings right.
    void HAPUSDATAMASSAL(const QString &namaTabel);
    // Appends one count line to the panel.
    void LIHATJUMLAH(const QString &namaTabel);
    // Rebuilds the count panel (the timer's tick).
    void TimerLihatJumlah_Timer();
    void CmdClose_Click();

    QPushButton *tombol(const QString &namaTabel) const;
    bool sedangMenghapus() const { return m_sibuk; }

    QLabel *TxtStatus = nullptr;
    QPushButton *CmdClose = nullptr;
    QTimer *TimerLihatJumlah = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void aturTombol(bool aktif);

    platform::FormBuilder m_ui;
    bool m_sibuk = false;
};
