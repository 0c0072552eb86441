#pragma once
// The purchase slips: the purchase the entry window shows, printed on the default printer in
// one of its two models (the second adds the new sale prices).
#include "Pembelian.h"

namespace CetakStrukBeli {

void CetakStrukModel1(const DataPembelian &p);
void CetakStrukModel2(const DataPembelian &p);

// What the entry points say while the slips' layouts are not part of the program yet
// (model 1 or 2).
QString pesanBelumTersedia(int model);

} // namespace CetakStrukBeli
