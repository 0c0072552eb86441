#pragma once
// The cancel window of one purchase ("HAPUS SATU TRANSAKSI"), opened by the purchase list with the
// selected purchase's number in its number box. It lists that purchase's lines, asks once, and
// cancels the purchase (HapusPembelian::batalkan, one transaction): stock taken back out with
// its movement rows, the cash or payable row zeroed (and the supplier's balance lowered by what
// the payable still held), header and lines deleted. It is owned by the main window without
// disabling it, and stays open, empty, for the next number.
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

class BbBeliHapus : public QWidget, public platform::SingleForm<BbBeliHapus>
{
    Q_OBJECT
public:
    BbBeliHapus();
    void FormLoad();

    // Another window opens this one on a purchase: its number goes into the number box, which
    // then lists that purchase's lines.
    void tampilkanFaktur(const QString &faktur);

    // The eleven columns of the list.
    void Header();
    // Lists the lines of the number in the box.
    void LIHAT();
    // The cancel of the number in the box.
    void CmdHapus_Click();

    QPlainTextEdit *Text1 = nullptr;
    QLineEdit *TxtFaktur = nullptr;
    QPushButton *CmdHapus = nullptr, *CmdKeluar = nullptr;
    platform::StripedList *LV1 = nullptr;

private:
    // A failed read is told once, not at every activation that follows the message.
    PesanGagal::Sekali m_bacaGagal;
    platform::FormBuilder m_ui;
};
