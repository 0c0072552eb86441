#pragma once
// The cancel window of one sale, opened by the sales list with the selected sale's number in its
// number box; the operator may type another. It lists the sale's lines as the number changes,
// and "HAPUS" cancels the sale after one question (HapusPenjualan::batalkan: all or nothing),
// then tells what changed and has the sales list refill. It is owned by the main window without
// disabling it.
#include "platform/FormBuilder.h"
#include "platform/Forms.h"
#include "shell/PesanGagal.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class StripedList;
}

class CcJualHapus : public QWidget, public platform::SingleForm<CcJualHapus>
{
    Q_OBJECT
public:
    CcJualHapus();
    void FormLoad();

    // Another window opens this one on a sale: its number goes into the number box, which then
    // lists that sale's lines.
    void tampilkanFaktur(const QString &faktur);

    // The eleven columns of the line list.
    void Header();
    // Refills the line list with the lines of the number in the box.
    void LIHAT();

    void CmdHapus_Click();
    void CmdKeluar_Click();

    QPlainTextEdit *Text1 = nullptr;
    // The invoice number of the sale to cancel.
    QLineEdit *TxtFaktur = nullptr;
    QPushButton *CmdHapus = nullptr, *CmdKeluar = nullptr;
    platform::StripedList *LV1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    platform::FormBuilder m_ui;
    bool m_ditengahkan = false;
    // A failed read of the lines is told once.
    PesanGagal::Sekali m_bacaGagal;
};
