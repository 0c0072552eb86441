#pragma once
// The deletion of a stock count "Konfirmasi": owned by the main window, which it keeps disabled
// while it is open. It shows the count read-only; "HAPUS" gives the count's difference back to
// the item's stock with a movement row and deletes the count, in one transaction
// (StokOpname::hapus), then the count list refills; "BATAL" and the close box change nothing.
// The count list opens it from its delete button, which is never shown.
#include "StokOpname.h"

#include "platform/FormBuilder.h"
#include "platform/Forms.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

class DjStokOpnameHapus : public QWidget, public platform::SingleForm<DjStokOpnameHapus>
{
    Q_OBJECT
public:
    DjStokOpnameHapus();
    void FormLoad() {}

    // The count the window shows and deletes.
    void tampilkan(const StokOpname::Baris &baris);

    void CmdHapus_Click();
    void CmdBatal_Click();

    QLineEdit *TxtId = nullptr, *TxtKode = nullptr, *TxtNama = nullptr, *TxtSatuan = nullptr,
              *TxtHargaBeli = nullptr, *TxtStokKomputer = nullptr, *TxtStokNyata = nullptr;
    QPushButton *CmdHapus = nullptr, *CmdBatal = nullptr;

private:
    platform::FormBuilder m_ui;
};
