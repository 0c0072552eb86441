#pragma once
// The stock-movement report: the movements of a period, narrowed by direction, operator and item
// code, with the totals in and out, the chosen item's labels, and three printouts of which the
// direction shows one. The rows, totals and printed layouts come from LaporanKeluarMasuk.
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

class EeLaporanKeluarMasuk : public JendelaLaporan, public platform::SingleForm<EeLaporanKeluarMasuk>
{
    Q_OBJECT
public:
    EeLaporanKeluarMasuk();
    static Bingkai bingkai();

    // The twelve columns.
    void Header() override;
    // The item labels, the list, the totals, the title and the print button.
    void IsiLV1() override;
    // All movements ("Cetak").
    void CetakLAPORAN() override;
    void CmdCetakMasuk_Click();
    void CmdCetakKeluar_Click();

    // The item labels of the code filter's text.
    void TampilkanDataPelangganTerpilih();
    void TampilkanUserName() { isiSaringan("TxtOperator"); }
    void TampilkanKodeBarang() { isiSaringan("TxtBarangKode"); }

    QComboBox *TxtKeluarMasuk = nullptr, *TxtOperator = nullptr, *TxtBarangKode = nullptr;
    QLabel *TxtBarangKode2 = nullptr, *TxtBarangNama = nullptr, *TxtBarangKategori = nullptr;
    QLabel *TxtMasuk = nullptr, *TxtKeluar = nullptr;
    QPushButton *CmdCetakMasuk = nullptr, *CmdCetakKeluar = nullptr;

private:
    void cetak(int jenis);
};
