#include "HapusPenjualan.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"
#include "posting/Buku.h"
#include "posting/Saldo.h"
#include "posting/Stok.h"

namespace HapusPenjualan {

namespace {

// A stored amount as a plain number; a column without a value stays empty.
QString angka(const db::Query &q, int kolom)
{
    const QVariant v = q.value(kolom);
    return v.isNull() ? QString() : Angka::tulis(Angka::baca(v));
}

struct Kepala
{
    Penjualan penjualan = Penjualan::TidakAda;
    qint64 rowid = 0;
    QString faktur; // as stored
};

// The header rows of the number: one is the sale, none or more than one names no sale.
Kepala cariKepala(const QString &faktur, const QSqlDatabase &db)
{
    Kepala k;
    const QString f = Teks::trim(faktur);
    if (f.isEmpty())
        return k;
    db::Query q = db::Query::siap(
        QStringLiteral("SELECT rowid, Faktur FROM PenjualanGlobal WHERE Faktur = ? ORDER BY rowid LIMIT 2"), db);
    q.bind(f).run();
    if (!q.next())
        return k;
    k.rowid = q.value(0).toLongLong();
    k.faktur = q.text(1);
    k.penjualan = q.next() ? Penjualan::Ganda : Penjualan::Satu;
    q.selesai();
    return k;
}

// Every line's quantity back into stock, each with its movement row. The lines are read as they
// are stored now, net of any return.
int MASTERBARANG(const QString &faktur, const QString &namaOperator, const QSqlDatabase &db)
{
    struct Baris
    {
        QString kode, nama;
        double jumlah;
    };
    QList<Baris> baris;
    {
        db::Query q = db::Query::siap(
            QStringLiteral("SELECT Kode, Nama, Jumlah FROM PenjualanDetail WHERE Faktur = ? ORDER BY rowid"), db);
        q.bind(faktur).run();
        while (q.next())
            baris.append({Teks::trim(q.text(0)), Teks::trim(q.text(1)), q.number(2)});
    }
    const QDateTime sekarang = Tanggal::sekarang();
    posting::Gerakan g;
    g.faktur = faktur;
    g.tanggal = sekarang.date();
    g.waktu = sekarang;
    g.arah = posting::Arah::Masuk;
    g.keterangan = posting::Keterangan::HapusPenjualan;
    g.namaOperator = namaOperator;
    int dikembalikan = 0;
    for (const Baris &b : baris) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = b.jumlah;
        // An item deleted since the sale takes nothing back and logs no movement.
        if (posting::gerakkanStok(g, db))
            ++dikembalikan;
    }
    return dikembalikan;
}

bool HapusKas(const QString &faktur, const QSqlDatabase &db)
{
    return posting::netralkanKas(faktur, posting::KategoriKas::Penjualan, db);
}

bool HapusPiutang(const QString &faktur, const QSqlDatabase &db)
{
    const std::optional<posting::SisaPiutang> s = posting::netralkanPiutang(faktur, db);
    if (!s)
        return false;
    // What the customer still owed on the sale is owed no more.
    posting::ubahPihak(posting::Pihak::Pelanggan, s->kode, {posting::saldo(posting::Pihak::Pelanggan, -s->sisa)}, db);
    return true;
}

bool HapusPenjualanGlobal(qint64 rowid, const QSqlDatabase &db)
{
    return db::execute(QStringLiteral("DELETE FROM PenjualanGlobal WHERE rowid = ?"), {rowid}, db) > 0;
}

int HapusPenjualanDetail(const QString &faktur, const QSqlDatabase &db)
{
    return db::execute(QStringLiteral("DELETE FROM PenjualanDetail WHERE Faktur = ?"), {faktur}, db);
}

} // namespace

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
    while (q.next())
        hasil << QStringList{QString::number(hasil.size() + 1), Teks::trim(q.text(0)), Teks::trim(q.text(1)),
                             angka(q, 2), Teks::trim(q.text(3)), angka(q, 4), angka(q, 5), angka(q, 6), angka(q, 7),
                             angka(q, 8), angka(q, 9)};
    return hasil;
}

Penjualan periksa(const QString &faktur, const QSqlDatabase &db)
{
    return cariKepala(faktur, db).penjualan;
}

Hasil batalkan(const QString &faktur, const QString &namaOperator, const QSqlDatabase &db)
{
    Hak::wajib(Hak::PenjualanB3);
    db::Transaksi trx(db::Transaksi::Immediate, db);
    Hasil h;
    const Kepala k = cariKepala(faktur, db);
    h.penjualan = k.penjualan;
    if (k.penjualan != Penjualan::Satu)
        return h;
    h.barisStok = MASTERBARANG(k.faktur, namaOperator, db);
    h.kas = HapusKas(k.faktur, db);
    h.piutang = HapusPiutang(k.faktur, db);
    h.kepala = HapusPenjualanGlobal(k.rowid, db);
    h.detail = HapusPenjualanDetail(k.faktur, db);
    trx.commit();
    return h;
}

} // namespace HapusPenjualan
