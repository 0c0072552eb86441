#pragma once
// The purchases per supplier report: the purchases of a period by terms and supplier, the
// supplier's card, the total of the grand totals and the printout. No menu opens it;
// JendelaLaporan's entry points do. The rows, total and printed layout come from
// LaporanBeliPerSuplier.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBeliPerSuplier : public JendelaLaporan, public platform::SingleForm<EeLaporanBeliPerSuplier>
{
    Q_OBJECT
public:
    EeLaporanBeliPerSuplier();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The supplier card (the base's card of the supplier box), looked up by every fill.
    void TampilkanDataSuplierTerpilih() { tampilkanKartu("TxtSuplierKode"); }

    QComboBox *TxtTunaiKredit = nullptr, *TxtSuplierKode = nullptr;
    QLabel *TxtSuplierKode2 = nullptr, *TxtSuplierNama = nullptr, *TxtSuplierAlamat = nullptr,
           *TxtSuplierTelpon = nullptr, *TxtTotalGrandTotal = nullptr;
};
