#pragma once
// The sales-invoice picker of the sales return window: the returns' invoice picker over every
// stored sale (number, customer code and name, terms), handing the chosen sale's number to the
// return window, which looks it up.
#include "platform/Forms.h"
#include "returns/JendelaRetur.h"

class CcReturJualBarang : public JendelaPemilihRetur, public platform::SingleForm<CcReturJualBarang>
{
    Q_OBJECT
public:
    CcReturJualBarang();
    void FormLoad() { muat(); }
};
