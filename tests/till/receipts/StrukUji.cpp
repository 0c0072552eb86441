/*
 * Builds fixed sales with literal amounts and shop header and footer texts, and turns a sale into
 * the lines a receipt routine prints. The plain sale is cut down from the full one, and the sale
 * of n items from the plain one, so a change to the full sale reaches both. Printing goes to a
 * recording sink, whose lines can then be filtered by how they begin.
 */
#include "StrukUji.h"

#include "platform/Printer.h"

namespace uji {

namespace {

// Nothing is calculated here, so the caller must pass amounts that agree: 32000 less 1500 gives
// 30500, times 1 is 30500. All seven parameters are texts, so two swapped ones still compile.
BarisKeranjang barisJual(const QString &nama, const QString &jumlah, const QString &satuan, const QString &harga,
                         const QString &diskon, const QString &netto, const QString &total)
{
    BarisKeranjang b;
    b.nama = nama;
    b.jumlah = jumlah;
    b.satuan = satuan;
    b.hargaJual = harga;
    b.diskon = diskon;
    b.hargaBersih = netto;
    b.total = total;
    return b;
}

} // namespace

StrukPenjualan penjualanTetap()
{
    StrukPenjualan s;
    DataPenjualan &j = s.jual;
    j.tunaiKredit = QStringLiteral("TUNAI");
    j.pelangganKode = QStringLiteral("PLG0000001");
    j.pelangganNama = QStringLiteral("Budi Santoso");
    j.pelangganAlamat = QStringLiteral("Jl. Merdeka 10");
    j.pelangganTelpon = QStringLiteral("0812345");
    j.pelangganLevel = QStringLiteral("1");
    j.baris = {
        barisJual(QStringLiteral("Sabun Mandi Lifebuoy Merah 90gr Ekstra Lembut Wangi Segar Harum"), QStringLiteral("2"),
                  QStringLiteral("PCS"), QStringLiteral("3500"), QStringLiteral("0"), QStringLiteral("3500"),
                  QStringLiteral("7000")),
        barisJual(QStringLiteral("Minyak Goreng 2L"), QStringLiteral("1"), QStringLiteral("BTL"), QStringLiteral("32000"),
                  QStringLiteral("1500"), QStringLiteral("30500"), QStringLiteral("30500")),
        barisJual(QStringLiteral("Gula Pasir"), QStringLiteral("5"), QStringLiteral("KG"), QStringLiteral("15000"),
                  QStringLiteral("40"), QStringLiteral("14960"), QStringLiteral("74800")),
    };
    // The three line totals 7000 + 30500 + 74800 give 112300; less the discount 2500 and plus the
    // rounding 200 that is 110000, and 150000 paid leaves 40000. Change one amount and the others
    // must follow.
    j.subTotal = QStringLiteral("112300");
    j.pembulatan = QStringLiteral("200");
    j.diskonRp = QStringLiteral("2500");
    j.grandTotal = QStringLiteral("110000");
    j.tunai = QStringLiteral("150000");
    j.kembali = QStringLiteral("40000");
    j.namaOperator = QStringLiteral("Kasir");
    s.faktur = QStringLiteral("PJL20240112-0007-KAS-101530");
    s.jatuhTempo = QStringLiteral("Tunai");
    s.ukuranHuruf = QStringLiteral("7");
    s.kepalaKaki = kepalaKakiToko();
    // A fixed time keeps the output independent of the clock; it agrees with the date and time
    // digits in the invoice number.
    s.waktuCetak = QDateTime(QDate(2024, 1, 12), QTime(10, 15, 30));
    return s;
}

StrukPenjualan penjualanPolos()
{
    StrukPenjualan s = penjualanTetap();
    DataPenjualan &j = s.jual;
    j.pelangganKode.clear();
    j.pelangganNama.clear();
    j.pelangganAlamat.clear();
    j.pelangganTelpon.clear();
    j.pelangganLevel.clear();
    j.pembulatan.clear();
    j.diskonRp.clear();
    // Without rounding and discount the total is the subtotal, so the 150000 kept from the full
    // sale now leaves 37700.
    j.grandTotal = j.subTotal;
    j.kembali = QStringLiteral("37700");
    return s;
}

// Each line is worth 1000, so 3 lines give 3000, paid exactly; 0 gives no lines and totals of "0".
StrukPenjualan penjualanBaris(int jumlah)
{
    StrukPenjualan s = penjualanPolos();
    s.jual.baris.clear();
    for (int i = 1; i <= jumlah; ++i)
        s.jual.baris << barisJual(QStringLiteral("Barang ") + QString::number(i), QStringLiteral("1"), QStringLiteral("PCS"),
                                  QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("1000"),
                                  QStringLiteral("1000"));
    s.jual.subTotal = QString::number(1000 * jumlah);
    s.jual.grandTotal = s.jual.subTotal;
    s.jual.tunai = s.jual.subTotal;
    s.jual.kembali = QStringLiteral("0");
    return s;
}

PengaturanToko::HeaderFooter kepalaKakiToko()
{
    PengaturanToko::HeaderFooter hf;
    // Both blank kinds are covered: a text of spaces and an empty one.
    hf.header = {QStringLiteral("TOKO MAJU JAYA"), QStringLiteral("Jl. Pahlawan 5"), QStringLiteral("Telp. 021-555"),
                 QStringLiteral("   "), QString()};
    hf.footer = {QStringLiteral("Terima kasih"), QString(), QStringLiteral("Barang yang sudah dibeli"),
                 QStringLiteral("tidak dapat ditukar"), QString()};
    return hf;
}

QStringList baris(StrukKasir::Rutin rutin, const StrukPenjualan &struk)
{
    platform::RecordingSink sink(QSizeF(11520, 1e9));
    platform::Printer printer(sink);
    StrukKasir::susun(rutin, struk).cetakKe(printer);
    return sink.lines();
}

// Keeps order and duplicates; the match is case-sensitive, and an empty prefix returns every line.
QStringList barisDengan(const QStringList &semua, const QString &awal)
{
    QStringList hasil;
    for (const QString &b : semua)
        if (b.startsWith(awal))
            hasil << b;
    return hasil;
}

} // namespace uji
