/*
 * Builds one header row of PenjualanGlobal from a struct of strings and hands it to
 * posting::tambah as column and value pairs. The six-sale set goes through the same single-row
 * function, so a column added there reaches its rows too. Nothing is cleared beforehand, so calls
 * add to the rows already in the table.
 */
#include "PenjualanUji.h"

#include "posting/PenulisBaris.h"

#include <QVariant>

namespace uji {

// Salesman name and phone, and customer address and phone, hang on their codes: salesKode "S01"
// brings "Andi" and "0813", an empty code leaves both empty. The customer name comes straight from
// k, even without a code.
void tambahPenjualan(const Kepala &k)
{
    const auto nilai = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    posting::tambah(QStringLiteral("PenjualanGlobal"),
                    {{QStringLiteral("Faktur"), k.faktur},
                     {QStringLiteral("Tanggal"), k.tanggal},
                     {QStringLiteral("TunaiKredit"), k.tunaiKredit},
                     {QStringLiteral("nHari"), k.hari},
                     {QStringLiteral("JatuhTempo"), k.jatuhTempo},
                     {QStringLiteral("GrandTotal"), k.grandTotal},
                     {QStringLiteral("ReturRp"), nilai(k.returRp)},
                     {QStringLiteral("Operator"), k.operatorNama},
                     {QStringLiteral("SalesKode"), k.salesKode},
                     {QStringLiteral("SalesNama"), k.salesKode.isEmpty() ? QString() : QStringLiteral("Andi")},
                     {QStringLiteral("SalesTelpon"), k.salesKode.isEmpty() ? QString() : QStringLiteral("0813")},
                     {QStringLiteral("PelangganKode"), k.pelangganKode},
                     {QStringLiteral("PelangganNama"), k.pelangganNama},
                     {QStringLiteral("PelangganAlamat"), k.pelangganKode.isEmpty() ? QString() : QStringLiteral("Jl. Mawar")},
                     {QStringLiteral("PelangganTelpon"), k.pelangganKode.isEmpty() ? QString() : QStringLiteral("0812")},
                     {QStringLiteral("DokterKode"), k.dokterKode},
                     {QStringLiteral("Keterangan"), nilai(k.keterangan)}});
}

// The values are positional and all strings, so they must keep the field order of Kepala; two
// swapped ones would still compile.
void tambahEnamPenjualan()
{
    // Written out of invoice order: the fill orders them.
    tambahPenjualan({"PJL20240110-0002", "2024-01-10 00:00:00", "1 Minggu", "7", "2024-01-17 00:00:00", "250000.5",
                     "15000.00", "Budi", "", "PLG2", "Ani 100%", "D2", ""});
    tambahPenjualan({"PJL20240110-0001", "2024-01-10 00:00:00", "TUNAI", "0", "2024-01-10 00:00:00", "15000", "",
                     "kasir", "S01", "PLG1", "Budi Santoso", "D1", "catatan"});
    // Differs from the sale above in the case of term, operator, salesman and customer codes, so
    // an exact comparison finds one row and a case-blind one both.
    tambahPenjualan({"PJL20240111-0001", "2024-01-11 00:00:00", "tunai", "0", "2024-01-11 00:00:00", "1000", "",
                     "KASIR", "s01", "plg1", "Budi Santoso", "", ""});
    // The total is not a number, and 18:30 lies past an upper bound of midnight on the 12th. The
    // due date is 45 days on: 19 to 31 January, 26 more to 26 February.
    tambahPenjualan({"PJL20240112-0001", "2024-01-12 18:30:00", "Custom", "45", "2024-02-26 18:30:00", "abc", "",
                     "Budi", "", "PLG3", "Toko Sinar", "", ""});
    tambahPenjualan({"PJL20240109-0001", "2024-01-09 00:00:00", "TUNAI", "0", "2024-01-09 00:00:00", "700", "",
                     "kasir", "", "", "", "", ""});
    tambahPenjualan({"PJL20240113-0001", "2024-01-13 00:00:00", "2 Minggu", "14", "2024-01-27 00:00:00", "900", "",
                     "kasir", "", "PLG1", "Budi Santoso", "", ""});
}

} // namespace uji
