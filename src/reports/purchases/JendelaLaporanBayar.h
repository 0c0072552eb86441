#pragma once
// The instalment history window, one window with two parameter sets: the instalments of a
// period for one party or every party, the party's card from its master, the total of the
// amounts, and the printout on A4 with the party lines in every page head.
// EeLaporanBayarHutang and EeLaporanBayarPiutang are its two sides; the rows, card, total and
// printed layout come from LaporanBayar.
#include "LaporanBayar.h"
#include "reports/JendelaLaporan.h"

#include <array>

class JendelaLaporanBayar : public JendelaLaporan
{
    Q_OBJECT
public:
    using Sisi = LaporanBayar::Sisi;
    explicit JendelaLaporanBayar(Sisi sisi);
    static Bingkai bingkai(Sisi sisi);

    // The eight columns.
    void Header() override;
    // The party card first, then the list and the total, from the dates and the party box.
    void IsiLV1() override;
    // Prints the history as the window shows it.
    void CetakLAPORAN() override;

    // The party list: "SEMUA" and every party's code, the text back to empty.
    void TampilkanUserName() { isiSaringan(LaporanBayar::teks(m_sisi).kotak); }
    // The party card of the box's text (TampilkanDataSuplierTerpilih / ...PelangganTerpilih).
    void TampilkanDataPihakTerpilih();

    Sisi sisi() const { return m_sisi; }

    QComboBox *TxtPihakKode = nullptr; // TxtSuplierKode / TxtPelangganKode
    // The card's code, name, address and telephone (TxtSuplierKode2, TxtSuplierNama, ...).
    std::array<QLabel *, 4> kartu{};
    QLabel *TxtTotalTunai = nullptr;

private:
    Sisi m_sisi;
};
