#pragma once
// The sales returns list: the returns list over ReturJualGlobal, a child window of the main
// window opened from the sales menu.
#include "platform/Forms.h"
#include "returns/JendelaRetur.h"

class CcReturJualTabel : public JendelaTabelRetur, public platform::SingleForm<CcReturJualTabel>
{
    Q_OBJECT
public:
    CcReturJualTabel();
    void FormLoad() { muat(); }

    QLabel *TxtTotalMengurangiPiutang = nullptr; // the cut's total
};
