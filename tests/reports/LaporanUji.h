#pragma once
// What the report tests share: sale headers and sale-line ratings written as the till writes
// them, and a printout recorded line by line through the print engine.
#include "db/Sql.h"
#include "platform/Printer.h"
#include "posting/PenulisBaris.h"
#include "reports/CetakLaporan.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QRegularExpression>
#include <QTest>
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

// A sold line as the till writes it, with the sale's party copies (a sales person "S..." is
// Andi, a customer "P..." is Ani, each with an address and a telephone).
struct Detail
{
    QString faktur{}, tanggal{}, kode = QStringLiteral("B1"), nama = QStringLiteral("Sabun");
    QString jumlah = QStringLiteral("2"), satuan = QStringLiteral("PCS"), hargaBersih = QStringLiteral("1500.5");
    QString total = QStringLiteral("3001"), tunaiKredit = QStringLiteral("TUNAI");
    QString operatorNama = QStringLiteral("kasir"), salesKode{}, pelangganKode{};
};

inline void tambahDetail(const Detail &d)
{
    const bool sales = !d.salesKode.isEmpty(), pelanggan = !d.pelangganKode.isEmpty();
    posting::tambah(QStringLiteral("PenjualanDetail"),
                    {{QStringLiteral("Faktur"), d.faktur},
                     {QStringLiteral("Tanggal"), d.tanggal},
                     {QStringLiteral("Kode"), d.kode},
                     {QStringLiteral("Nama"), d.nama},
                     {QStringLiteral("Jumlah"), d.jumlah},
                     {QStringLiteral("Satuan"), d.satuan},
                     {QStringLiteral("HargaBersih"), d.hargaBersih},
                     {QStringLiteral("Total"), d.total},
                     {QStringLiteral("TunaiKredit"), d.tunaiKredit},
                     {QStringLiteral("Operator"), d.operatorNama},
                     {QStringLiteral("SalesKode"), d.salesKode},
                     {QStringLiteral("SalesNama"), sales ? QStringLiteral("Andi") : QString()},
                     {QStringLiteral("SalesTelpon"), sales ? QStringLiteral("0813") : QString()},
                     {QStringLiteral("PelangganKode"), d.pelangganKode},
                     {QStringLiteral("PelangganNama"), pelanggan ? QStringLiteral("Ani") : QString()},
                     {QStringLiteral("PelangganAlamat"), pelanggan ? QStringLiteral("Jl. Mawar") : QString()},
                     {QStringLiteral("PelangganTelpon"), pelanggan ? QStringLiteral("0812") : QString()}});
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

// A pick from a filter box's list as the operator makes it: the entry chosen, then "activated".
inline void pilih(QComboBox *kotak, const QString &teks)
{
    const int i = kotak->findText(teks);
    QVERIFY(i >= 0);
    kotak->setCurrentIndex(i);
    Q_EMIT kotak->activated(i);
}

// The window becomes the active window, as when the owner comes back to it.
inline void aktifkan(QWidget *jendela)
{
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(jendela, &e);
}

// A report window loaded, shown and activated: its first fill.
template <class T>
T *bukaLaporan()
{
    T *w = T::Load();
    w->show();
    aktifkan(w);
    return w;
}

} // namespace uji
