#pragma once
// The stock per supplier report: the items of one supplier or all with their stock, the
// supplier's card, the total stock and the printout. No period. No menu opens it;
// JendelaLaporan's entry points do. The rows, total and printed layout come from
// LaporanStokPerSuplier.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanStokPerSuplier : public JendelaLaporan, public platform::SingleForm<EeLaporanStokPerSuplier>
{
    Q_OBJECT
public:
    EeLaporanStokPerSuplier();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The supplier card (the base's card of the supplier box), looked up by every fill.
    void TampilkanDataSuplierTerpilih() { tampilkanKartu("TxtSuplierKode"); }

    QComboBox *TxtSuplierKode = nullptr;
    QLabel *TxtSuplierKode2 = nullptr, *TxtSuplierNama = nullptr, *TxtSuplierAlamat = nullptr,
           *TxtSuplierTelpon = nullptr, *TxtTotalStok = nullptr;
};
