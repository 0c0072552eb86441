#pragma once
// The payable-instalment history (JendelaLaporanBayar on BayarHutang). Opened from the
// report menu and from the payables list's "Daftar Angsuran", both by focusing it.
#include "JendelaLaporanBayar.h"
#include "platform/Forms.h"

class EeLaporanBayarHutang : public JendelaLaporanBayar, public platform::SingleForm<EeLaporanBayarHutang>
{
    Q_OBJECT
public:
    EeLaporanBayarHutang();
    void TampilkanDataSuplierTerpilih() { TampilkanDataPihakTerpilih(); }
};
