#include "CetakStruk.h"

#include "common/Tanggal.h"
#include "db/Sql.h"
#include "platform/DefaultPrinterSink.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "till/receipts/DokumenJual.h"
#include "kit/PesanGagal.h"
#include "till/CcJual.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace CetakStruk {

namespace {

// Lays the till's shown sale out with `susun` and prints it on the default printer; a header that
// cannot be read or a printer that fails is told to the cashier.
void cetak(CcJual &till, const std::function<NaskahCetak(const StrukPenjualan &)> &susun)
{
    StrukPenjualan struk;
    try {
        struk = dariTill(till);
    } catch (const db::DbError &e) {
        // A document without the shop's header would look like a shop without one.
        PesanGagal::tampilkan(&till, "receipt header", pesanHeaderGagal(), e, platform::Icon::Warning);
        return;
    }
    const NaskahCetak naskah = susun(struk);
    // A font size the codec refuses lays out nothing (the till has told it): no empty job.
    if (naskah.kosong())
        return;
    if (!platform::printOnDefaultPrinter(naskah, QStringLiteral("Struk ") + struk.faktur))
        platform::show(&till, {pesanPrinterGagal(), QString(), platform::Buttons::Ok, platform::Icon::Warning});
}

void cetakDokumen(CcJual &till, StrukKasir::Rutin rutin)
{
    cetak(till, [rutin](const StrukPenjualan &s) { return DokumenJual::susun(rutin, s); });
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
        cetak(till, [rutin](const StrukPenjualan &s) { return StrukKasir::susun(rutin, s); });
        return;
    }
}

void CetakStrukSURATJALAN(CcJual &till)
{
    cetakDokumen(till, StrukKasir::Rutin::SURATJALAN);
}

void CetakStrukSURATJALAN2(CcJual &till)
{
    cetakDokumen(till, StrukKasir::Rutin::SURATJALAN2);
}

void CetakStrukSURATJALAN3(CcJual &till)
{
    cetakDokumen(till, StrukKasir::Rutin::SURATJALAN3);
}

void CetakStrukFAKTUR(CcJual &till)
{
    cetakDokumen(till, StrukKasir::Rutin::FAKTUR);
}

void CetakStrukFAKTUR2(CcJual &till)
{
    cetakDokumen(till, StrukKasir::Rutin::FAKTUR2);
}

} // namespace CetakStruk
