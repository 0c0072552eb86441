#pragma once
// The purchase report: the supplier invoices of a period, narrowed by terms and by the operator
// who entered them, with the total of their grand totals, and its printout. The rows, the total
// and the printed layout come from LaporanBeli.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanBeli : public JendelaLaporan, public platform::SingleForm<EeLaporanBeli>
{
    Q_OBJECT
public:
    EeLaporanBeli();
    static Bingkai bingkai();

    // The nine columns.
    void Header() override;
    // Refills the list, the total and the title from the dates and the two filter boxes.
    void IsiLV1() override;
    // Prints the report as the window shows it.
    void CetakLAPORAN() override;

    // The operator filter list: "SEMUA" and every operator's name, the text back to "SEMUA".
    void TampilkanUserName() { isiSaringan("TxtOperator"); }

    QComboBox *TxtTunaiKredit = nullptr, *TxtOperator = nullptr;
    QLabel *Label5 = nullptr, *TxtTotalGrandTotal = nullptr;
};
