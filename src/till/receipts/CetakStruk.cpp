#include "CetakStruk.h"

#include "common/Catatan.h"
#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "till/CcJual.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace CetakStruk {

namespace {

void cetakStruk(CcJual &till, StrukKasir::Rutin rutin)
{
    StrukPenjualan struk;
    try {
        struk = dariTill(till);
    } catch (const db::DbError &e) {
        // A receipt without the shop's header would look like a shop without one.
        Catatan::gagal("receipt header", e);
        platform::show({db::denganAlasan(pesanHeaderGagal(), e), QString(), platform::Buttons::Ok,
                        platform::Icon::Warning});
        return;
    }
    const NaskahCetak naskah = StrukKasir::susun(rutin, struk);
    const std::unique_ptr<platform::PrintSink> sink = platform::defaultPrinter();
    platform::Printer printer(*sink);
    printer.setDocumentName(QStringLiteral("Struk ") + struk.faktur);
    if (!naskah.cetakKe(printer))
        platform::show({pesanPrinterGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

} // namespace

StrukPenjualan dariTill(const CcJual &till)
{
    StrukPenjualan s;
    s.jual = till.penjualan();
    s.faktur = s.jual.faktur;
    s.jatuhTempo = till.TxtJatuhTempo->text();
    s.ukuranHuruf = till.TxtFontSize->currentText();
    s.kepalaKaki = PengaturanToko::headerFooterTersimpan();
    s.waktuCetak = Tanggal::sekarang();
    return s;
}

QString pesanHeaderGagal()
{
    return QStringLiteral("    Struk tidak dapat dicetak: header toko gagal dibaca.\n"
                          "    Transaksi tetap tersimpan; tekan Cetak [F9] lagi.    ");
}

QString pesanPrinterGagal()
{
    return QStringLiteral("    Struk tidak dapat dicetak: printer tidak ada atau gagal mencetak.\n"
                          "    Transaksi tetap tersimpan; periksa printer lalu tekan Cetak [F9] lagi.    ");
}

void jalankan(CcJual &till, StrukKasir::Rutin rutin)
{
    using StrukKasir::Rutin;
    switch (rutin) {
    case Rutin::SURATJALAN:
        CetakStrukSURATJALAN(till);
        return;
    case Rutin::SURATJALAN2:
        CetakStrukSURATJALAN2(till);
        return;
    case Rutin::SURATJALAN3:
        CetakStrukSURATJALAN3(till);
        return;
    case Rutin::FAKTUR:
        CetakStrukFAKTUR(till);
        return;
    case Rutin::FAKTUR2:
        CetakStrukFAKTUR2(till);
        return;
    default:
        cetakStruk(till, rutin);
        return;
    }
}

void CetakStrukSURATJALAN(CcJual &)
{
    // The delivery note is printed here once the sales documents are built.
}

void CetakStrukSURATJALAN2(CcJual &)
{
    // The delivery note's second layout is printed here once the sales documents are built.
}

void CetakStrukSURATJALAN3(CcJual &)
{
    // The delivery note's third layout is printed here once the sales documents are built.
}

void CetakStrukFAKTUR(CcJual &)
{
    // The sales invoice is printed here once the sales documents are built.
}

void CetakStrukFAKTUR2(CcJual &)
{
    // The sales invoice's second layout is printed here once the sales documents are built.
}

} // namespace CetakStruk
