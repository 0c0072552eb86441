/*
 * Binds the shared posting layer to the purchase document: the check and the cancel pass straight
 * through with that document type. Only the listing has work of its own, turning the stored values
 * into the cells of the cancel window.
 */
#include "HapusPembelian.h"

#include "common/Angka.h"
#include "common/Teks.h"

namespace HapusPembelian {

const QList<DaftarPembelian::JudulKolom> &kolom()
{
    static const QList<DaftarPembelian::JudulKolom> semua = {
        {QStringLiteral("NO"), 0},       {QStringLiteral("Kode"), 2000},   {QStringLiteral("Nama"), 3000},
        {QStringLiteral("Jumlah"), 1400}, {QStringLiteral("Satuan"), 1400}, {QString(), 0},
        {QStringLiteral("Harga"), 1500},  {QString(), 0},                   {QString(), 0},
        {QStringLiteral("Total"), 1500},  {QString(), 0},
    };
    return semua;
}

QList<QStringList> baris(const QString &faktur, const QSqlDatabase &db)
{
    // The lambdas below address these fields by position, so their order here fixes what index 0
    // to 5 means.
    const QList<QVariantList> lines =
        posting::baris(posting::DokumenPembelian,
                       {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Jumlah"), QStringLiteral("Satuan"),
                        QStringLiteral("HargaBeli"), QStringLiteral("Total")},
                       faktur, db);
    QList<QStringList> hasil;
    hasil.reserve(lines.size());
    for (const QVariantList &v : lines) {
        const auto angka = [&v](int i) { return Angka::polos(v.at(i)); };
        const auto teks = [&v](int i) { return Teks::trim(v.at(i).toString()); };
        // The empty texts fill the hidden columns and keep the others under their titles: the
        // cost, field 4, lands in cell 6 and the total, field 5, in cell 9.
        hasil << QStringList{QString::number(hasil.size() + 1), teks(0), teks(1), angka(2), teks(3), QString(), angka(4),
                             QString(), QString(), angka(5), QString()};
    }
    return hasil;
}

posting::PenolakanBatal periksa(const QString &faktur, const QSqlDatabase &db)
{
    return posting::periksa(posting::DokumenPembelian, faktur, db);
}

posting::HasilPembatalan batalkan(const QString &faktur, const QString &namaOperator, const QSqlDatabase &db)
{
    return posting::batalkan(posting::DokumenPembelian, faktur, namaOperator, db);
}

} // namespace HapusPembelian
