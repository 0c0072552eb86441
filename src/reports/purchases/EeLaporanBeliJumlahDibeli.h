#pragma once
// The quantity-bought ranking: the purchase rating rows of a period ranked by item
// (JendelaRatingJumlah over RatingBeliBarang_Temp). No menu opens it; JendelaLaporan's entry
// points do.
#include "platform/Forms.h"
#include "reports/sales/JendelaRatingJumlah.h"

class EeLaporanBeliJumlahDibeli : public JendelaRatingJumlah, public platform::SingleForm<EeLaporanBeliJumlahDibeli>
{
    Q_OBJECT
public:
    EeLaporanBeliJumlahDibeli() : JendelaRatingJumlah(RatingJumlah::Jenis::Dibeli)
    {
        setObjectName(QStringLiteral("EeLaporanBeliJumlahDibeli"));
    }
};
