#include "HapusPenjualan.h"

#include "common/Angka.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/Pembatalan.h"

namespace HapusPenjualan {

const QList<DaftarPenjualan::JudulKolom> &kolom()
{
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
    const QString f = Teks::trim(faktur);
    if (f.isEmpty())
        return hasil;
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Jumlah, Satuan, HargaBeli, HargaJual, Diskon, "
                                                 "HargaBersih, Total, Laba FROM PenjualanDetail WHERE Faktur = ? "
                                                 "ORDER BY rowid"),
                                  db);
    q.bind(f).run();
    // A column without a value stays empty.
    const auto angka = [&q](int kolom) { return Angka::polosAtauKosong(q.value(kolom)); };
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), Teks::trim(q.text(0)), Teks::trim(q.text(1)),
                             angka(2), Teks::trim(q.text(3)), angka(4), angka(5), angka(6), angka(7),
                             angka(8), angka(9)};
    return hasil;
}

namespace {

Penjualan penjualan(posting::PenolakanBatal p)
{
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
    const posting::HasilPembatalan b = posting::batalkan(posting::DokumenPenjualan, faktur, namaOperator, db);
    Hasil h;
    h.penjualan = penjualan(b.penolakan);
    h.barisStok = b.stok;
    h.kas = b.kas;
    h.piutang = b.hutangPiutang;
    h.kepala = b.kepala;
    h.detail = b.detail;
    return h;
}

} // namespace HapusPenjualan
