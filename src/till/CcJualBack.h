#pragma once
// The till's full-screen backdrop (a transaction backdrop): loading it loads the till, which it
// then shows owned by itself, so the till always stays above it. When the till closes it calls
// Keluar(), and the backdrop goes 200 ms later. Its caption is the shop's header.
#include "platform/Forms.h"
#include "kit/LatarTransaksi.h"

class QLabel;

class CcJualBack : public LatarTransaksi, public platform::SingleForm<CcJualBack>
{
    Q_OBJECT
public:
    CcJualBack();
    void FormLoad();

    // The shop's header lines as the backdrop's caption.
    void MenampilkanHeaderFooter();

    QLabel *TxtHeader1 = nullptr;

protected:
    QWidget *jendela() const override;
    void siapkanJendela(QWidget *jendela) override;
};
