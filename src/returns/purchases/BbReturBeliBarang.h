#pragma once
// The purchase-invoice picker of the purchase return window: the returns' invoice picker over
// every stored purchase (number, supplier code and name, terms), handing the chosen number to
// the return window, which looks it up.
#include "platform/Forms.h"
#include "returns/JendelaRetur.h"

class BbReturBeliBarang : public JendelaPemilihRetur, public platform::SingleForm<BbReturBeliBarang>
{
    Q_OBJECT
public:
    BbReturBeliBarang();
    void FormLoad() { muat(); }
};
