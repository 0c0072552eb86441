#include "CetakStrukBeli.h"

#include "platform/MessageBox.h"

namespace CetakStrukBeli {

QString pesanBelumTersedia(int model)
{
    return QStringLiteral("    Struk pembelian Model %1 belum dapat dicetak: bentuk struknya belum tersedia    ").arg(model);
}

// The layouts of both slips come here; until then the operator is told that nothing printed.
void CetakStrukModel1(const DataPembelian &)
{
    platform::info(pesanBelumTersedia(1));
}

void CetakStrukModel2(const DataPembelian &)
{
    platform::info(pesanBelumTersedia(2));
}

} // namespace CetakStrukBeli
