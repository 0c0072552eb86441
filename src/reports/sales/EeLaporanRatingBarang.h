#pragma once
// The item rating report: the items ranked by their sale lines and the quantity sold over a
// period, computed on request ("PROSES LIHAT", after a confirmation) into the shared work table
// RatingBarang_Temp, listed by category, printed and exported whole to a spreadsheet
// (JendelaRating over RatingBarang). Its list fills only by the run; its dates and category
// change nothing until then.
#include "JendelaRating.h"
#include "platform/Forms.h"

class EeLaporanRatingBarang : public JendelaRating, public platform::SingleForm<EeLaporanRatingBarang>
{
    Q_OBJECT
public:
    EeLaporanRatingBarang() : JendelaRating(ragamBarang()) { setObjectName(QStringLiteral("EeLaporanRatingBarang")); }
};
