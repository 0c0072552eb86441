#pragma once
// What the report tests share: sale headers and sale-line ratings written as the till writes
// them, and a printout recorded line by line through the print engine.
#include "db/Sql.h"
#include "platform/Printer.h"
#include "posting/PenulisBaris.h"
#include "reports/CetakLaporan.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVariant>

namespace uji {

// A sale header; an empty amount or date is left without a value (NULL).
struct Jual
{
    QString faktur{}, tanggal{}, tunaiKredit = QStringLiteral("TUNAI"), jatuhTempo{};
    QString grandTotal{}, laba{}, returRp{}, returLaba{}, pembulatan{}, diskon{};
    QString operatorNama = QStringLiteral("kasir");
    QString salesKode{}, pelangganKode{}, keterangan{};
};

inline void tambahJual(const Jual &j)
{
    const auto nilai = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    const bool sales = !j.salesKode.isEmpty(), pelanggan = !j.pelangganKode.isEmpty();
    posting::tambah(QStringLiteral("PenjualanGlobal"),
                    {{QStringLiteral("Faktur"), j.faktur},
                     {QStringLiteral("Tanggal"), nilai(j.tanggal)},
                     {QStringLiteral("TunaiKredit"), j.tunaiKredit},
                     {QStringLiteral("JatuhTempo"), nilai(j.jatuhTempo.isEmpty() ? j.tanggal : j.jatuhTempo)},
                     {QStringLiteral("GrandTotal"), nilai(j.grandTotal)},
                     {QStringLiteral("Laba"), nilai(j.laba)},
                     {QStringLiteral("ReturRp"), nilai(j.returRp)},
                     {QStringLiteral("ReturLaba"), nilai(j.returLaba)},
                     {QStringLiteral("Pembulatan"), nilai(j.pembulatan)},
                     {QStringLiteral("DiskonRp"), nilai(j.diskon)},
                     {QStringLiteral("Operator"), j.operatorNama},
                     {QStringLiteral("SalesKode"), j.salesKode},
                     {QStringLiteral("SalesNama"), sales ? QStringLiteral("Andi") : QString()},
                     {QStringLiteral("SalesTelpon"), sales ? QStringLiteral("0813") : QString()},
                     {QStringLiteral("PelangganKode"), j.pelangganKode},
                     {QStringLiteral("PelangganNama"), pelanggan ? QStringLiteral("Ani") : QString()},
                     {QStringLiteral("PelangganAlamat"), pelanggan ? QStringLiteral("Jl. Mawar") : QString()},
                     {QStringLiteral("PelangganTelpon"), pelanggan ? QStringLiteral("0812") : QString()},
                     {QStringLiteral("Keterangan"), nilai(j.keterangan)}});
}

// One sale line's rating, as the till's save writes it.
inline void tambahRating(const QString &kode, const QString &tanggal, const QString &jumlah)
{
    posting::tambah(QStringLiteral("RatingBarang"),
                    {{QStringLiteral("Kode"), kode},
                     {QStringLiteral("Nama"), kode},
                     {QStringLiteral("Tanggal"), tanggal},
                     {QStringLiteral("Rating1"), QStringLiteral("1")},
                     {QStringLiteral("Rating2"), jumlah}});
}

struct Tercetak
{
    QStringList baris; // the printed lines; a blank printed after a line's last text shows as "+"
    int halaman = 0;   // pages begun
    int dokumen = 0;
    int kertas = 0;
    QString nama;
};

// The printout played on a recording sink of the given page (Letter less quarter-inch
// margins by default).
inline Tercetak rekam(const CetakLaporan::Cetakan &c, QSizeF halaman = QSizeF(11520, 15120))
{
    platform::RecordingSink sink(halaman);
    platform::Printer p(sink);
    c.naskah.cetakKe(p);
    Tercetak t;
    static const QRegularExpression kosong(QStringLiteral(" \\| \\d+: $"));
    for (QString b : sink.lines()) {
        b.replace(kosong, QStringLiteral(" | +"));
        t.baris << b;
    }
    t.halaman = sink.recording().pages;
    t.dokumen = sink.recording().documents;
    t.kertas = sink.recording().paperSize;
    return t;
}

} // namespace uji
