#include "Keranjang.h"

#include "EntriKode.h"
#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"

QStringList BarisKeranjang::sel(int nomor) const
{
    return {QString::number(nomor), kode, nama, jumlah, satuan, hargaBeli, hargaJual, diskon, hargaBersih,
            total, laba, level, labaPerUnit};
}

BarisKeranjang BarisKeranjang::dariSel(const QStringList &sel)
{
    auto at = [&](int i) { return i < sel.size() ? sel.at(i) : QString(); };
    return {at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11), at(12)};
}

// An item's identity is its exact code (the item table compares its scrambled codes exactly),
// so two codes that differ only in letter case stay two lines.
Keranjang::Hasil Keranjang::tulis(const MasukanKeranjang &m)
{
    const QString kode = EntriKode::LihatKodeBarang(m.entri);
    const double q = EntriKode::LihatJumlahBeli(m.entri);
    if (!EntriKode::JumlahDalamBatas(q))
        return Hasil::DiluarBatas;

    db::Transaksi trx;
    db::Query cari(QStringLiteral("SELECT rowid, c FROM TempKasir WHERE a = ? COLLATE BINARY AND Operator = ? "
                                  "ORDER BY rowid LIMIT 1"));
    cari.bind(kode).bind(m_operator).run();
    const QString waktu = Tanggal::simpan(Tanggal::sekarang());
    if (!cari.next()) {
        posting::tambah(QStringLiteral("TempKasir"), {
                                                    {QStringLiteral("a"), kode},
                                                    {QStringLiteral("b"), m.nama},
                                                    {QStringLiteral("c"), q},
                                                    {QStringLiteral("d"), Teks::trim(m.satuan)},
                                                    {QStringLiteral("e"), m.hargaBeli * q},
                                                    {QStringLiteral("f"), m.hargaJual},
                                                    {QStringLiteral("g"), m.diskonRp},
                                                    {QStringLiteral("h"), m.hargaBersih},
                                                    {QStringLiteral("i"), q * m.hargaBersih},
                                                    {QStringLiteral("j"), m.laba * q},
                                                    {QStringLiteral("k"), Teks::trim(m.level)},
                                                    {QStringLiteral("l"), m.laba},
                                                    {QStringLiteral("Waktu"), waktu},
                                                    {QStringLiteral("Operator"), m_operator},
                                                });
        trx.commit();
        return Hasil::Ditambah;
    }
    const qint64 rowid = cari.value(0).toLongLong();
    // The exact sum: 0.5 and then 1 make 1.5. Stored as text, so 0.1 + 0.2 is kept as 0.3.
    const double n = Angka::baca(Angka::tulis(cari.number(1) + q));
    if (!EntriKode::JumlahDalamBatas(n))
        return Hasil::DiluarBatas;
    posting::ubah(QStringLiteral("TempKasir"),
               {
                   {QStringLiteral("c"), n},
                   {QStringLiteral("e"), n * m.hargaBeli},
                   {QStringLiteral("i"), n * m.hargaBersih},
                   {QStringLiteral("j"), n * m.laba},
                   {QStringLiteral("Waktu"), waktu},
                   {QStringLiteral("Operator"), m_operator},
               },
               QStringLiteral("rowid = ?"), {rowid});
    trx.commit();
    return Hasil::Digabung;
}

QList<BarisKeranjang> Keranjang::baca() const
{
    db::Query q(QStringLiteral("SELECT a, b, c, d, e, f, g, h, i, j, k, l FROM TempKasir WHERE Operator = ? "
                               "ORDER BY Waktu, rowid"));
    q.bind(m_operator).run();
    QList<BarisKeranjang> hasil;
    while (q.next())
        hasil.append({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7),
                      q.text(8), q.text(9), q.text(10), q.text(11)});
    return hasil;
}

void Keranjang::hapusItem(const QString &kode)
{
    db::execute(QStringLiteral("DELETE FROM TempKasir WHERE rowid = (SELECT rowid FROM TempKasir "
                               "WHERE a = ? COLLATE BINARY AND Operator = ? ORDER BY rowid LIMIT 1)"),
                {kode, m_operator});
}

void Keranjang::kosongkan()
{
    db::execute(QStringLiteral("DELETE FROM TempKasir WHERE Operator = ?"), {m_operator});
}

void Keranjang::ganti(const QList<BarisKeranjang> &baris)
{
    db::Transaksi trx;
    kosongkan();
    // One moment for every line: the cart keeps them in the order written.
    const QString waktu = Tanggal::simpan(Tanggal::sekarang());
    posting::PenulisBaris tulis(QStringLiteral("TempKasir"),
                                {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                 QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("h"),
                                 QStringLiteral("i"), QStringLiteral("j"), QStringLiteral("k"), QStringLiteral("l"),
                                 QStringLiteral("Waktu"), QStringLiteral("Operator")});
    for (const BarisKeranjang &b : baris)
        tulis.tulis({b.kode, b.nama, b.jumlah, b.satuan, b.hargaBeli, b.hargaJual, b.diskon, b.hargaBersih, b.total,
                     b.laba, b.level, b.labaPerUnit, waktu, m_operator});
    trx.commit();
}
