#pragma once
// The purchase entry's full-screen backdrop (a transaction backdrop): loading it loads the
// purchase entry, which it then shows owned by itself. Its caption is fixed; it reads no
// setting. When the purchase entry closes it calls Keluar(), and the backdrop goes 200 ms later.
#include "platform/Forms.h"
#include "kit/LatarTransaksi.h"

class QLabel;

class BbBeliBack : public LatarTransaksi, public platform::SingleForm<BbBeliBack>
{
    Q_OBJECT
public:
    BbBeliBack();
    void FormLoad();

    QLabel *Label7 = nullptr;

protected:
    QWidget *jendela() const override;
};
