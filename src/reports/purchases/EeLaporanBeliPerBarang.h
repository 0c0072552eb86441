#pragma once
// The purchases per item report: the purchase lines of a period of one item or all
// (JendelaPerBarang over PembelianDetail). No menu opens it; JendelaLaporan's entry points do.
#include "platform/Forms.h"
#include "reports/sales/JendelaPerBarang.h"

class EeLaporanBeliPerBarang : public JendelaPerBarang, public platform::SingleForm<EeLaporanBeliPerBarang>
{
    Q_OBJECT
public:
    EeLaporanBeliPerBarang() : JendelaPerBarang(LaporanPerBarang::Jenis::Beli)
    {
        setObjectName(QStringLiteral("EeLaporanBeliPerBarang"));
    }
};
