#pragma once
// The window of the two per-item reports (EeLaporanJualPerBarang, EeLaporanBeliPerBarang): a
// period, the item box (opening empty), the item's card, the lines and their totals, the
// printout and the export, refilled at each activation and each change. The rules are
// LaporanPerBarang's.
#include "LaporanPerBarang.h"
#include "reports/JendelaLaporan.h"

class JendelaPerBarang : public JendelaLaporan
{
    Q_OBJECT
public:
    explicit JendelaPerBarang(LaporanPerBarang::Jenis jenis);
    static Bingkai bingkai(LaporanPerBarang::Jenis jenis);

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    void TampilkanDataPelangganTerpilih();
    void CmdEksport_Click();

    QComboBox *TxtBarangKode = nullptr;
    QLabel *TxtBarangKode2 = nullptr, *TxtBarangNama = nullptr, *TxtBarangKategori = nullptr;
    // Sales: TxtTotalJumlah, TxtTotalHPP, TxtTotalPPN, TxtTotalLABA, TxtTotalDiskonITEM,
    // TxtTotalTotal; purchases: TxtTotalJumlah, TxtTotalIsi.
    QList<QLabel *> total;
    QGroupBox *FrameCetak = nullptr;
    QPushButton *CmdEksport = nullptr;

private:
    LaporanPerBarang::Filter filter() const;
    LaporanPerBarang::Jenis m_jenis;
};
