#pragma once
// The receivable-instalment history (JendelaLaporanBayar on BayarPiutang). Opened from the
// report menu and from the receivables list's "Daftar Angsuran", both by focusing it.
#include "JendelaLaporanBayar.h"
#include "platform/Forms.h"

class EeLaporanBayarPiutang : public JendelaLaporanBayar, public platform::SingleForm<EeLaporanBayarPiutang>
{
    Q_OBJECT
public:
    EeLaporanBayarPiutang();
    void TampilkanDataPelangganTerpilih() { TampilkanDataPihakTerpilih(); }
};
