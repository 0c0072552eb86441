/*
 * Both print calls share one private routine, which copies the window into a slip value, has it
 * laid out for the chosen model and sends it to the default printer. A database failure while the
 * slip is read ends the attempt before anything is printed. The window is only read, so a failed
 * print leaves the purchase as it was.
 */
#include "CetakStrukBeli.h"

#include "BbBeli.h"
#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "kit/PesanGagal.h"
#include "till/receipts/CetakStruk.h"

#include <QLabel>

namespace CetakStrukBeli {

namespace {

void cetak(const BbBeli &beli, StrukBeli::Model model)
{
    StrukBeli::StrukPembelian struk;
    try {
        struk = dariJendela(beli);
    } catch (const db::DbError &e) {
        // A slip without the shop's header would look like a shop without one.
        PesanGagal::tampilkan(beli.window(), "purchase slip header", CetakStruk::pesanHeaderGagal(), e, platform::Icon::Warning);
        return;
    }
    QString alasan;
    if (!platform::printOnDefaultPrinter(StrukBeli::susun(model, struk), QStringLiteral("Struk ") + struk.beli.faktur,
                                         &alasan)) {
        // The printer's own reason goes to the log alone; the operator gets the general message
        // without it.
        Catatan::gagal("purchase slip print", alasan);
        platform::show(beli.window(), {CetakStruk::pesanPrinterGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
    }
}

} // namespace

StrukBeli::StrukPembelian dariJendela(const BbBeli &beli)
{
    StrukBeli::StrukPembelian s;
    s.beli = beli.pembelian();
    s.jatuhTempo = beli.TxtJatuhTempo->text();
    s.namaOperator = ModVariableGlobal::strNamaUser;
    s.kepala = PengaturanToko::headerFooterTersimpan();
    s.waktuCetak = Tanggal::sekarang();
    return s;
}

void CetakStrukModel1(const BbBeli &beli)
{
    cetak(beli, StrukBeli::Model::Model1);
}

void CetakStrukModel2(const BbBeli &beli)
{
    cetak(beli, StrukBeli::Model::Model2);
}

} // namespace CetakStrukBeli
