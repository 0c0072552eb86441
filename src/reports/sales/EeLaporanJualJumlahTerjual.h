#pragma once
// The quantity-sold ranking: the sales rating rows of a period ranked by item (JendelaRating
// over RatingJumlah and RatingBarang_Temp). No menu opens it; JendelaLaporan's entry points do.
#include "JendelaRating.h"
#include "platform/Forms.h"

class EeLaporanJualJumlahTerjual : public JendelaRating, public platform::SingleForm<EeLaporanJualJumlahTerjual>
{
    Q_OBJECT
public:
    EeLaporanJualJumlahTerjual() : JendelaRating(ragamJumlah(RatingJumlah::Jenis::Terjual))
    {
        setObjectName(QStringLiteral("EeLaporanJualJumlahTerjual"));
    }
};
