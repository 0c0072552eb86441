/*
 * Fits the posting layer's cancel to sales by passing posting::DokumenPenjualan and translating
 * its answers into this namespace's types. Listing, check and cancel are separate calls, so an
 * earlier periksa() can be out of date when batalkan() runs. The cancel therefore reports its own
 * verdict in Hasil::penjualan.
 */
#include "HapusPenjualan.h"

#include "common/Angka.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/Pembatalan.h"

namespace HapusPenjualan {

const QList<DaftarPenjualan::JudulKolom> &kolom()
{
    // The width 0 entries at 0, 5 and 10 must stay, since baris() fills eleven cells by position,
    // with HargaBeli at 5 and Laba at 10.
    static const QList<DaftarPenjualan::JudulKolom> k = {
        {QStringLiteral("NO"), 0},        {QStringLiteral("Kode"), 2000},  {QStringLiteral("Nama"), 3000},
        {QStringLiteral("Jumlah"), 1400}, {QStringLiteral("Satuan"), 1400}, {QString(), 0},
        {QStringLiteral("Harga"), 1500},  {QStringLiteral("Diskon"), 1500}, {QStringLiteral("Netto"), 1500},
        {QStringLiteral("Total"), 1500},  {QString(), 0},
    };
    return k;
}

QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db)
{
    QList<QStringList> hasil;
    // The lines the cancel would move back and delete: the sale's own, never those of a number
    // that differs only in letter case or blanks.
    const QList<QVariantList> lines = posting::baris(
        posting::DokumenPenjualan,
        {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
         QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"), QStringLiteral("Diskon"), QStringLiteral("HargaBersih"),
         QStringLiteral("Total"), QStringLiteral("Laba")},
        faktur, db);
    // A column without a value stays empty.
    for (const QVariantList &v : lines) {
        // The index counts the columns requested above, one less than the cell filled: angka(4)
        // reads HargaBeli for cell 5.
        const auto angka = [&v](int kolom) { return Angka::polosAtauKosong(v.at(kolom)); };
        const auto teks = [&v](int kolom) { return Teks::trim(v.at(kolom).toString()); };
        hasil << QStringList{QString::number(hasil.size() + 1), teks(0), teks(1), angka(2), teks(3), angka(4), angka(5),
                             angka(6), angka(7), angka(8), angka(9)};
    }
    return hasil;
}

namespace {

Penjualan penjualan(posting::PenolakanBatal p)
{
    // An empty number and an unknown one both give TidakAda. A reason without a case here would
    // also end there, not at Satu.
    switch (p) {
    case posting::PenolakanBatal::Tidak:
        return Penjualan::Satu;
    case posting::PenolakanBatal::Ganda:
        return Penjualan::Ganda;
    case posting::PenolakanBatal::FakturKosong:
    case posting::PenolakanBatal::TidakAda:
        break;
    }
    return Penjualan::TidakAda;
}

} // namespace

Penjualan periksa(const QString &faktur, const QSqlDatabase &db)
{
    return penjualan(posting::periksa(posting::DokumenPenjualan, faktur, db));
}

Hasil batalkan(const QString &faktur, const QString &namaOperator, const QSqlDatabase &db)
{
    // An exception passes straight to the caller, but a refusal returns normally, so penjualan
    // must be looked at first.
    const posting::HasilPembatalan b = posting::batalkan(posting::DokumenPenjualan, faktur, namaOperator, db);
    Hasil h;
    h.penjualan = penjualan(b.penolakan);
    h.barisStok = b.stok;
    h.kas = b.kas;
    // One posting flag covers payable and receivable; for a sale it means the receivable.
    h.piutang = b.hutangPiutang;
    h.kepala = b.kepala;
    h.detail = b.detail;
    return h;
}

} // namespace HapusPenjualan
