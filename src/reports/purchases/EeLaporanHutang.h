#pragma once
// The payables report: the supplier debts of a period by their status (JendelaLaporanHutang on
// Hutang). Opened from the report menu with the status preset.
#include "JendelaLaporanHutang.h"
#include "platform/Forms.h"

class EeLaporanHutang : public JendelaLaporanHutang, public platform::SingleForm<EeLaporanHutang>
{
    Q_OBJECT
public:
    EeLaporanHutang();
};
