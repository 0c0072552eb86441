#pragma once
// The receivables report: the customer debts of a period by their status (JendelaLaporanHutang
// on Piutang). Opened from the report menu with the status preset.
#include "JendelaLaporanHutang.h"
#include "platform/Forms.h"

class EeLaporanPiutang : public JendelaLaporanHutang, public platform::SingleForm<EeLaporanPiutang>
{
    Q_OBJECT
public:
    EeLaporanPiutang();
};
