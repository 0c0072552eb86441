#include "Pembatalan.h"

#include "Buku.h"
#include "PenulisBaris.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Sql.h"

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

// The debt book of the party: its table (whose remainder column has the table's name) and the
// column of the party's code.
QString tabelHutang(Pihak pihak)
{
    return pihak == Pihak::Suplier ? QStringLiteral("Hutang") : QStringLiteral("Piutang");
}

QString kolomKodePihak(Pihak pihak)
{
    return pihak == Pihak::Suplier ? QStringLiteral("SuplierKode") : QStringLiteral("PelangganKode");
}

QList<BarisDokumen> bacaBaris(const JenisDokumen &jenis, const QString &faktur, const QSqlDatabase &database)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Jumlah FROM ") + jenis.tabelDetail
                                      + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid"),
                                  database);
    q.bind(faktur).run();
    QList<BarisDokumen> baris;
    while (q.next())
        baris << BarisDokumen{Teks::trim(q.text(0)), Teks::trim(q.text(1)), q.number(2)};
    return baris;
}

// The first debt row of the number, zeroed; the party's balance lowered by what it held.
bool nolkanHutang(Pihak pihak, const QString &faktur, double &sisa, const QSqlDatabase &database)
{
    const QString tabel = tabelHutang(pihak);
    db::Query q = db::Query::siap(QStringLiteral("SELECT rowid, ") + tabel + QStringLiteral(", ") + kolomKodePihak(pihak)
                                      + QStringLiteral(" FROM ") + tabel
                                      + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid LIMIT 1"),
                                  database);
    q.bind(faktur).run();
    if (!q.next())
        return false;
    const qint64 rowid = q.value(0).toLongLong();
    sisa = q.number(1);
    const QString kode = q.text(2);
    q.selesai();
    ubah(tabel, {{tabel, 0}, {QStringLiteral("Keterangan"), KeteranganDibatalkan}}, QStringLiteral("rowid = ?"), {rowid},
         database);
    if (sisa != 0)
        ubahPihak(pihak, kode, {saldo(pihak, -sisa)}, database);
    return true;
}

} // namespace

int jumlahKepala(const JenisDokumen &jenis, const QString &faktur, const QSqlDatabase &database)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + jenis.tabelKepala + QStringLiteral(" WHERE Faktur = ?"),
                      {faktur}, database)
        .toInt();
}

HasilPembatalan batalkan(const JenisDokumen &jenis, const QString &diketik, const QString &namaOperator,
                         const QSqlDatabase &database)
{
    Hak::wajib(jenis.hak);
    HasilPembatalan h;
    const QString faktur = Teks::trim(diketik);
    if (faktur.isEmpty()) {
        h.penolakan = PenolakanBatal::FakturKosong;
        return h;
    }
    db::Transaksi trx(db::Transaksi::Immediate, database);
    // Counted inside the write lock: what is checked is what is cancelled.
    const int kepala = jumlahKepala(jenis, faktur, database);
    if (kepala != 1) {
        h.penolakan = kepala == 0 ? PenolakanBatal::TidakAda : PenolakanBatal::Ganda;
        return h;
    }
    const QDateTime waktu = Tanggal::sekarang();
    Gerakan g;
    g.faktur = faktur;
    g.tanggal = waktu.date();
    g.waktu = waktu;
    g.arah = jenis.arah;
    g.keterangan = jenis.keterangan;
    g.namaOperator = namaOperator;
    for (const BarisDokumen &b : bacaBaris(jenis, faktur, database)) {
        g.kode = b.kode;
        g.nama = b.nama;
        g.jumlah = b.jumlah;
        if (gerakkanStok(g, database))
            ++h.stok;
    }
    h.kas = netralkanKas(faktur, jenis.kategoriKas, database);
    h.hutangPiutang = nolkanHutang(jenis.pihak, faktur, h.sisa, database);
    h.kepala = db::execute(QStringLiteral("DELETE FROM ") + jenis.tabelKepala + QStringLiteral(" WHERE Faktur = ?"),
                           {faktur}, database)
        > 0;
    h.detail = db::execute(QStringLiteral("DELETE FROM ") + jenis.tabelDetail + QStringLiteral(" WHERE Faktur = ?"),
                           {faktur}, database);
    trx.commit();
    return h;
}

} // namespace posting
