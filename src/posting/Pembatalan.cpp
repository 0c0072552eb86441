#include "Pembatalan.h"

#include "Buku.h"

#include "common/Teks.h"
#include "common/Tanggal.h"
#include "db/Sql.h"

#include <QList>

namespace posting {

const JenisDokumen DokumenPembelian{Hak::PembelianB,
                                    QStringLiteral("PembelianGlobal"),
                                    QStringLiteral("PembelianDetail"),
                                    Arah::Keluar,
                                    Keterangan::HapusPembelian,
                                    KategoriKas::Pembelian,
                                    Pihak::Suplier};

const JenisDokumen DokumenPenjualan{Hak::PenjualanB3,
                                    QStringLiteral("PenjualanGlobal"),
                                    QStringLiteral("PenjualanDetail"),
                                    Arah::Masuk,
                                    Keterangan::HapusPenjualan,
                                    KategoriKas::Penjualan,
                                    Pihak::Pelanggan};

namespace {

struct Kepala
{
    PenolakanBatal penolakan = PenolakanBatal::FakturKosong;
    qint64 rowid = 0;
    QString faktur; // as stored
};

// The header of the typed number. The number column compares without letter case, so "ab"
// finds "AB" too; of several headers so found the one stored exactly as typed is the one meant,
// and none or several of those leave the number naming no single document.
Kepala cariKepala(const JenisDokumen &jenis, const QString &diketik, const QSqlDatabase &database)
{
    Kepala k;
    const QString faktur = Teks::trim(diketik);
    if (faktur.isEmpty())
        return k;
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, Faktur FROM ") + jenis.tabelKepala
                                      + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid"),
                                  database);
    q.bind(faktur).run();
    int semua = 0, tepat = 0;
    Kepala pertama, pertamaTepat;
    while (q.next()) {
        const Kepala h{PenolakanBatal::Tidak, q.value(0).toLongLong(), q.text(1)};
        if (semua++ == 0)
            pertama = h;
        if (h.faktur == faktur && tepat++ == 0)
            pertamaTepat = h;
    }
    // A lookup cut short could take one of two headers for the only one.
    q.selesaiBaca();
    if (semua == 0) {
        k.penolakan = PenolakanBatal::TidakAda;
        return k;
    }
    if (semua == 1)
        return pertama;
    if (tepat == 1)
        return pertamaTepat;
    k.penolakan = PenolakanBatal::Ganda;
    return k;
}

// Every line's quantity back through stock, each with its movement row. The lines are read as
// they are stored now (net of any return).
int kembalikanStok(const JenisDokumen &jenis, const QString &faktur, const QString &namaOperator,
                   const QSqlDatabase &database)
{
    struct Baris
    {
        QString kode, nama;
        double jumlah;
    };
    QList<Baris> baris;
    {
        db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Jumlah FROM ") + jenis.tabelDetail
                                          + QStringLiteral(" WHERE ") + FakturPersis + QStringLiteral(" ORDER BY rowid"),
                                      database);
        q.bind(faktur).bind(faktur).run();
        while (q.next())
            baris.append({Teks::trim(q.text(0)), Teks::trim(q.text(1)), q.number(2)});
        // A read cut short would give back part of the stock and still delete every line.
        q.selesaiBaca();
    }
    const QDateTime sekarang = Tanggal::sekarang();
    Gerakan g;
    g.faktur = faktur;
    g.tanggal = sekarang.date();
    g.waktu = sekarang;
    g.arah = jenis.arah;
    g.keterangan = jenis.keterangan;
    g.namaOperator = namaOperator;
    int bergerak = 0;
    for (const Baris &b : baris) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = b.jumlah;
        // An item deleted since moves nothing and logs no movement.
        if (gerakkanStok(g, database))
            ++bergerak;
    }
    return bergerak;
}

} // namespace

PenolakanBatal periksa(const JenisDokumen &jenis, const QString &faktur, const QSqlDatabase &database)
{
    return cariKepala(jenis, faktur, database).penolakan;
}

QString nomorTersimpan(const JenisDokumen &jenis, const QString &faktur, const QSqlDatabase &database)
{
    const Kepala k = cariKepala(jenis, faktur, database);
    return k.penolakan == PenolakanBatal::Tidak ? k.faktur : Teks::trim(faktur);
}

QList<QVariantList> baris(const JenisDokumen &jenis, const QStringList &kolom, const QString &faktur,
                          const QSqlDatabase &database)
{
    QList<QVariantList> hasil;
    const QString nomor = nomorTersimpan(jenis, faktur, database);
    if (nomor.isEmpty())
        return hasil;
    for (const QString &k : kolom)
        db::requireIdentifier(k);
    db::Query q = db::Query::siap(QStringLiteral("SELECT ") + kolom.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                      + jenis.tabelDetail + QStringLiteral(" WHERE ") + FakturPersis
                                      + QStringLiteral(" ORDER BY rowid"),
                                  database);
    q.bind(nomor).bind(nomor).run();
    while (q.next()) {
        QVariantList b;
        b.reserve(kolom.size());
        for (int i = 0; i < kolom.size(); ++i)
            b << q.value(i);
        hasil << std::move(b);
    }
    q.selesaiBaca();
    return hasil;
}

HasilPembatalan batalkan(const JenisDokumen &jenis, const QString &diketik, const QString &namaOperator,
                         const QSqlDatabase &database)
{
    Hak::wajib(jenis.hak);
    HasilPembatalan h;
    if (Teks::trim(diketik).isEmpty()) {
        h.penolakan = PenolakanBatal::FakturKosong;
        return h;
    }
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // Looked up inside the write lock: what is checked is what is cancelled.
    const Kepala k = cariKepala(jenis, diketik, database);
    h.penolakan = k.penolakan;
    if (k.penolakan != PenolakanBatal::Tidak)
        return h;
    h.stok = kembalikanStok(jenis, k.faktur, namaOperator, database);
    h.kas = netralkanKas(k.faktur, jenis.kategoriKas, database);
    const std::optional<SisaPiutang> sisa = jenis.pihak == Pihak::Suplier ? netralkanHutang(k.faktur, database)
                                                                          : netralkanPiutang(k.faktur, database);
    if (sisa) {
        h.hutangPiutang = true;
        h.sisa = sisa->sisa;
        // What the party still owed (or was owed) on the document is owed no more.
        ubahPihak(jenis.pihak, sisa->kode, {saldo(jenis.pihak, -sisa->sisa)}, database);
    }
    h.kepala = db::execute(QStringLiteral("DELETE FROM ") + jenis.tabelKepala + QStringLiteral(" WHERE rowid = ?"),
                           {k.rowid}, database)
        > 0;
    h.detail = db::execute(QStringLiteral("DELETE FROM ") + jenis.tabelDetail + QStringLiteral(" WHERE ") + FakturPersis,
                           {k.faktur, k.faktur}, database);
    trx.commit();
    return h;
}

} // namespace posting
