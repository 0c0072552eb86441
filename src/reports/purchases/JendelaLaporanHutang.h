#pragma once
// The payables and receivables report window, one window with two parameter sets: the debts of
// a period by their status ("SEMUA", "LUNAS", "BELUM LUNAS"), their initial, paid and open
// totals, and the printout on A4. EeLaporanHutang and EeLaporanPiutang are its two sides; the
// rows, totals and printed layout come from LaporanHutang.
#include "LaporanHutang.h"
#include "reports/JendelaLaporan.h"

#include <array>

class JendelaLaporanHutang : public JendelaLaporan
{
    Q_OBJECT
public:
    using Sisi = LaporanHutang::Sisi;
    explicit JendelaLaporanHutang(Sisi sisi);
    static Bingkai bingkai(Sisi sisi);

    // The ten columns.
    void Header() override;
    // Refills the list, the three totals and the title from the dates and the status box.
    void IsiLV1() override;
    // Prints the report as the window shows it.
    void CetakLAPORAN() override;

    Sisi sisi() const { return m_sisi; }

    QComboBox *TxtLunasBelumLunas = nullptr;
    // The captions HHH, Label5, Label6 and the totals of the initial, paid and open amounts
    // (TxtHutangAwal, TxtHutangDibayar, TxtHutang / TxtPiutangAwal, ...).
    std::array<QLabel *, 3> labelTotal{}, total{};

private:
    Sisi m_sisi;
};
