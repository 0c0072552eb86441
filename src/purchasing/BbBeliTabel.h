#pragma once
// The purchase list: a child window of the main window, opened from the purchase menu, that lists
// the stored purchases of a date range (optionally of one operator), finds purchases by number,
// terms or supplier over the whole history, and totals the listed grand totals. The selected row
// is the purchase that viewing in the purchase entry, the detail window and the cancel window
// work on; each of the three checks the right of the list (pembelianB) when it runs. The rows and
// the total come from DaftarPembelian; the window is the document list (JendelaTabelDokumen).
#include "platform/Forms.h"
#include "kit/JendelaDokumen.h"

class BbBeliTabel : public JendelaTabelDokumen, public platform::SingleForm<BbBeliTabel>
{
    Q_OBJECT
public:
    BbBeliTabel();
    void FormLoad();

    // The operator filter: "Semua", then every operator's name.
    void TampilkanUserName();
    // Opens the selected purchase in the purchase entry, in view mode.
    void LIHAT() override;

protected:
    DaftarDokumen::HasilDaftar bacaIsi() override;
    DaftarDokumen::HasilDaftar bacaCari(const QString &teks) override;
    // The buttons act on a listed purchase for an operator holding the list's right.
    bool bolehBertindak() const override;
    QWidget *muatDetail() override;
    JendelaHapusDokumen *muatHapus() override;
    void tutupJendela() override { Unload(); }
};
