#pragma once
// The purchase returns list: the returns list over ReturBeliGlobal, a child window of the main
// window opened from the purchase menu.
#include "platform/Forms.h"
#include "returns/JendelaRetur.h"

class BbReturBeliTabel : public JendelaTabelRetur, public platform::SingleForm<BbReturBeliTabel>
{
    Q_OBJECT
public:
    BbReturBeliTabel();
    void FormLoad() { muat(); }

    QLabel *TxtTotalMengurangiHutang = nullptr; // the cut's total
};
