#pragma once
// The purchase slips: the purchase the entry window shows, printed on the default printer in one
// of its two models (the second adds the new sale prices). The slip is laid out in poscore
// (StrukBeli); this part reads the window into it at the moment of printing and tells the
// operator when the header cannot be read or the printer fails.
#include "StrukBeli.h"

class BbBeli;

namespace CetakStrukBeli {

// The purchase as the window shows it now (its value and its due-date label), the operator, the
// settings row "Header" as stored now and the moment of printing. Throws db::DbError when the
// header row cannot be read.
StrukBeli::StrukPembelian dariJendela(const BbBeli &beli);

void CetakStrukModel1(const BbBeli &beli);
void CetakStrukModel2(const BbBeli &beli);

} // namespace CetakStrukBeli
