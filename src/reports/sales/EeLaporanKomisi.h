#pragma once
// The commission report: the sales of a period of the customer kinds UMUM and RS, the profit of
// each kind and its commission shares, and the printout of what the window shows
// (CetakLaporanDetail). No menu opens it; JendelaLaporan's entry points do. The rows, figures and
// printed layout come from LaporanKomisi. A fill that cannot read the sales shows the report
// windows' failure message over an empty list and empty figures, never one kind without the other.
#include "LaporanKomisi.h"
#include "platform/Forms.h"
#include "reports/JendelaLaporan.h"

#include <array>

class EeLaporanKomisi : public JendelaLaporan, public platform::SingleForm<EeLaporanKomisi>
{
    Q_OBJECT
public:
    EeLaporanKomisi();
    static Bingkai bingkai();

    void Header() override;
    void IsiLV1() override;
    void CetakLAPORAN() override { CetakLaporanDetail(); }
    void CetakLaporanDetail();

    QGroupBox *FrameUmum = nullptr, *jcFrames1 = nullptr;
    // The ten value labels in the order of LaporanKomisi::Nilai.
    std::array<QLabel *, LaporanKomisi::JumlahAngka> angka{};
};
