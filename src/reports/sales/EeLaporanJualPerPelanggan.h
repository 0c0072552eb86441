#pragma once
// The sales per customer report: the sales of a period by terms and customer with their seven
// amounts and totals, the customer's card, the plain printout and the seven amount printouts.
// No menu opens it; JendelaLaporan's entry points do. The rows, totals and printed layouts come
// from LaporanJualPerPelanggan.
#include "LaporanJualPerPelanggan.h"
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

#include <array>

class EeLaporanJualPerPelanggan : public JendelaLaporan, public platform::SingleForm<EeLaporanJualPerPelanggan>
{
    Q_OBJECT
public:
    EeLaporanJualPerPelanggan();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override;
    // The customer's card (the base's card of the customer box), looked up by every fill.
    void TampilkanDataPelangganTerpilih() { tampilkanKartu("TxtPelangganKode"); }
    // An amount printout (Semua: every amount).
    void cetakJumlah(LaporanJualPerPelanggan::Jumlah jumlah);

    QComboBox *TxtTunaiKredit = nullptr, *TxtPelangganKode = nullptr;
    QLabel *TxtPelangganKode2 = nullptr, *TxtPelangganNama = nullptr, *TxtPelangganAlamat = nullptr,
           *TxtPelangganTelpon = nullptr;
    // TxtTotalHPP, TxtTotalPPN, TxtTotalLABA, TxtTotalDiskonITEM, TxtTotalDiskonFAKTUR,
    // TxtTotalBiayaRESEP, TxtTotalGrandTOTAL.
    std::array<QLabel *, LaporanJualPerPelanggan::JumlahTotal> total{};
    QGroupBox *FrameCetak = nullptr;
    QPushButton *CmdCetakzzz = nullptr, *CmdCetakHPP = nullptr, *CmdCetakPPN = nullptr, *CmdCetakLaba = nullptr,
                *CmdCetakDiskonItem = nullptr, *CandyButton1 = nullptr, *CmdCetakBiayaResep = nullptr;

private:
    LaporanJualPerPelanggan::Cetak bacaCetak() const;
};
