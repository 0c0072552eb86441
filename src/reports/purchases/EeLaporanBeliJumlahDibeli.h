#pragma once
// The quantity-bought ranking: the purchase rating rows of a period ranked by item
// (JendelaRating over RatingJumlah and RatingBeliBarang_Temp). No menu opens it;
// JendelaLaporan's entry points do.
#include "platform/Forms.h"
#include "reports/sales/JendelaRating.h"

class EeLaporanBeliJumlahDibeli : public JendelaRating, public platform::SingleForm<EeLaporanBeliJumlahDibeli>
{
    Q_OBJECT
public:
    EeLaporanBeliJumlahDibeli() : JendelaRating(ragamJumlah(RatingJumlah::Jenis::Dibeli))
    {
        setObjectName(QStringLiteral("EeLaporanBeliJumlahDibeli"));
    }
};
