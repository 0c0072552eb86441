#pragma once
// The minimum-stock report: the items of a category and a supplier whose stock is below their
// minimum, filled one second after "Tampilkan" or a picked filter entry, and its printout. The
// rows and the layout come from LaporanStokLimit.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBarangStokLimit : public JendelaLaporan, public platform::SingleForm<EeLaporanBarangStokLimit>
{
    Q_OBJECT
public:
    EeLaporanBarangStokLimit();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    void CmdShow_Click();

    QComboBox *TxtKategori = nullptr, *TxtSuplier = nullptr;
    QPushButton *CmdShow = nullptr;
};
