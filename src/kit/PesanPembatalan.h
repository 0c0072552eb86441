#pragma once
// What a cancel window tells after the cancel's commit: one information box for each step that
// changed a row, in the cancel's order (the cash row, the debt row, the header, the lines), each
// with the window's own text, over that window. A step that found nothing to change shows nothing.
//
//   PesanPembatalan::tampilkan(this, h, {.kas = ..., .hutangPiutang = ..., .kepala = ..., .detail = ...});
#include "posting/Pembatalan.h"

#include <QString>

class QWidget;

namespace PesanPembatalan {

struct Teks
{
    QString kas;           // the cash row was zeroed
    QString hutangPiutang; // the debt row (payable or receivable) was zeroed
    QString kepala;        // the header was deleted
    QString detail;        // line rows were deleted
};

void tampilkan(QWidget *jendela, const posting::HasilPembatalan &hasil, const Teks &teks);

} // namespace PesanPembatalan
