#pragma once
// The expiry report: the items whose expiry date falls in a period, by category and supplier
// code, with the total of their stock, and its printout. Each return to the window resets both
// filters and refills it two seconds later. The rows and the layout come from LaporanExpired.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarangExpired : public JendelaLaporan, public platform::SingleForm<EeLaporanBarangExpired>
{
    Q_OBJECT
public:
    EeLaporanBarangExpired();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;

    // The supplier codes and the category list.
    void TampilkanUserName() { isiSaringan("TxtSuplierKode"); }
    void IsiKategori() { isiSaringan("TxtKategori"); }

    QComboBox *TxtKategori = nullptr, *TxtSuplierKode = nullptr;
    QLabel *TxtTotalGrandTotal = nullptr;
};
