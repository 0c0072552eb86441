#pragma once
// The quantity-sold ranking: the sales rating rows of a period ranked by item (JendelaRatingJumlah
// over RatingBarang_Temp). No menu opens it; JendelaLaporan's entry points do.
#include "JendelaRatingJumlah.h"
#include "platform/Forms.h"

class EeLaporanJualJumlahTerjual : public JendelaRatingJumlah, public platform::SingleForm<EeLaporanJualJumlahTerjual>
{
    Q_OBJECT
public:
    EeLaporanJualJumlahTerjual() : JendelaRatingJumlah(RatingJumlah::Jenis::Terjual)
    {
        setObjectName(QStringLiteral("EeLaporanJualJumlahTerjual"));
    }
};
