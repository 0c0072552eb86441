#pragma once
// The cash report: the cash-ledger rows of a period by direction and operator, money in, money
// out and the balance, the title and the one visible print button by the direction, and the
// cash book's three printed layouts. The rows, totals, title and layouts are the cash book's
// own (cash/BukuKas, cash/CetakKas): the report is the same book over a period, read only.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

namespace CetakKas {
enum class Varian;
}

class EeLaporanKas : public JendelaLaporan, public platform::SingleForm<EeLaporanKas>
{
    Q_OBJECT
public:
    EeLaporanKas();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    // The cash flow layout ("Cetak", after its question).
    void CetakLAPORAN() override;
    void CmdCetakPemasukan_Click();
    void CmdCetakPengeluaran_Click();

    void TampilkanUserName() { isiSaringan("TxtOperator"); }

    QComboBox *TxtPemasukanPengeluaran = nullptr, *TxtOperator = nullptr;
    QLabel *TxtPemasukan = nullptr, *TxtPengeluaran = nullptr, *TxtSaldo = nullptr;
    QPushButton *CmdCetakPemasukan = nullptr, *CmdCetakPengeluaran = nullptr;

private:
    void cetak(CetakKas::Varian varian);
};
