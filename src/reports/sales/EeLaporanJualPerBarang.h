#pragma once
// The sales per item report: the sale lines of a period of one item or all (JendelaPerBarang
// over PenjualanDetail). No menu opens it; JendelaLaporan's entry points do.
#include "JendelaPerBarang.h"
#include "platform/Forms.h"

class EeLaporanJualPerBarang : public JendelaPerBarang, public platform::SingleForm<EeLaporanJualPerBarang>
{
    Q_OBJECT
public:
    EeLaporanJualPerBarang() : JendelaPerBarang(LaporanPerBarang::Jenis::Jual)
    {
        setObjectName(QStringLiteral("EeLaporanJualPerBarang"));
    }
};
