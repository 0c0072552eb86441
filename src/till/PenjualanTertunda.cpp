/*
 * Parks a till's sale in the two pending tables, lists and searches what is parked, and moves a
 * parked sale back into a cart. The key ties a header row to its line rows: tahan picks a free one
 * and writes both through PenjualanKasir, and lanjutkan reads them back, fills the cart and
 * removes them through hapus. Taking the write lock before the first read keeps what each step saw
 * true until its commit. The three lists share one query builder.
 */
#include "PenjualanTertunda.h"

#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "db/Hak.h"
#include "db/Sql.h"

namespace PenjualanTertunda {

namespace {

// The order matters: daftar reads by position, with the customer at 3 to 6 and the sales person at
// 7 to 10.
const QString KolomDaftar = QStringLiteral(
    "Faktur, Tanggal, Waktu, PelangganKode, PelangganNama, PelangganAlamat, PelangganTelpon, "
    "SalesKode, SalesNama, SalesAlamat, SalesTelpon");

// Line rows count too, because bacaDetail selects by Faktur alone and would mix leftover lines
// into a new hold under the same key.
bool kunciDipakai(const QString &kunci)
{
    db::Query q(QStringLiteral("SELECT 1 FROM PendingPenjualanGlobal WHERE Faktur = ? UNION ALL "
                               "SELECT 1 FROM PendingPenjualanDetail WHERE Faktur = ? LIMIT 1"));
    q.bind(kunci).bind(kunci).run();
    return q.next();
}

QString pihak(const db::Query &q, int kolom)
{
    return Teks::trim(q.text(kolom)) + QStringLiteral("  ") + q.text(kolom + 1) + QStringLiteral("  ")
        + q.text(kolom + 2) + QStringLiteral("  ") + q.text(kolom + 3);
}

// `syarat` goes into the SQL as it stands, so it must begin with a blank and carry one "?" per
// entry of `nilai`, in order.
QList<QStringList> daftar(const QString &syarat, const QVariantList &nilai)
{
    db::Query q(QStringLiteral("SELECT ") + KolomDaftar + QStringLiteral(" FROM PendingPenjualanGlobal") + syarat
                + QStringLiteral(" ORDER BY rowid"));
    for (const QVariant &v : nilai)
        q.bind(v);
    q.run();
    QList<QStringList> hasil;
    while (q.next()) {
        QStringList sel(JumlahKolom);
        sel[KolNo] = QString::number(hasil.size() + 1);
        sel[KolKunci] = Teks::trim(q.text(0));
        // The sale's date stands beside the hold's time: a sale dated the 20th but held on the
        // 24th at 15:30:12 shows the 20th with 15:30:12.
        sel[KolTanggal] = Format::tanggal(Tanggal::bacaTanggal(q.value(1)), QStringLiteral("dd-MMM-yyyy"))
            + QStringLiteral("    ") + Format::tanggal(Tanggal::baca(q.value(2)), QStringLiteral("HH:mm:ss"));
        sel[KolPelanggan] = pihak(q, 3);
        sel[KolSales] = pihak(q, 7);
        hasil << sel;
    }
    q.selesaiBaca();
    return hasil;
}

} // namespace

QString kunci(const QDateTime &waktu, const QString &namaOperator)
{
    return Teks::rtrim((waktu.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("-PENDING-") + namaOperator)
                           .toUpper());
}

QString tahan(const DataPenjualan &d)
{
    Hak::wajib(Hak::PenjualanA);
    // The held header keeps the discount, cash and totals: none may be stored as 0 for a number.
    if (const PenjualanKasir::Penolakan t = PenjualanKasir::periksaAngka(d); t != PenjualanKasir::Penolakan::Tidak)
        throw PenjualanKasir::Ditolak(t);
    db::Transaksi trx(db::Transaksi::Immediate);
    const QDateTime waktu = Tanggal::sekarang();
    const QString dasar = kunci(waktu, d.namaOperator);
    QString k = dasar;
    // Each try starts again from `dasar`, giving "-2", then "-3", not "-2-3". The lock already
    // held keeps a key found free from being taken before the insert.
    for (int n = 2; kunciDipakai(k); ++n)
        k = dasar + u'-' + QString::number(n);
    PenjualanKasir::tulisKepalaDanDetail(PenjualanKasir::TabelPending, d, k, waktu);
    // The cart goes with the hold it was written into, never before.
    Keranjang(d.namaOperator).kosongkan();
    trx.commit();
    return k;
}

QList<QStringList> daftarOperator(const QString &namaOperator)
{
    return daftar(QStringLiteral(" WHERE Operator = ?"), {namaOperator});
}

QList<QStringList> daftarSemua()
{
    return daftar(QString(), {});
}

QList<QStringList> cari(const QString &diketik)
{
    const QString term = Teks::buangTandaCari(diketik);
    // A NULL column would make the whole joined text NULL and hide the row, hence ifnull. Columns
    // join without a separator, so "01TO" finds code P01 with name TOKO.
    return daftar(QStringLiteral(" WHERE (ifnull(Faktur, '') || ifnull(PelangganKode, '') || ifnull(PelangganNama, '') || "
                                 "ifnull(PelangganAlamat, '') || ifnull(PelangganTelpon, '') || ifnull(SalesKode, '') || "
                                 "ifnull(SalesNama, '') || ifnull(SalesAlamat, '') || ifnull(SalesTelpon, '')) "
                                 "LIKE ? ESCAPE '\\'"),
                  {Teks::polaMengandung(term)});
}

void hapus(const QString &kunci)
{
    Hak::wajib(Hak::PenjualanA);
    db::Transaksi trx(db::Transaksi::Immediate);
    // Every row under the key: a header left without its lines would be a held sale of nothing.
    db::execute(QStringLiteral("DELETE FROM PendingPenjualanDetail WHERE Faktur = ?"), {kunci});
    db::execute(QStringLiteral("DELETE FROM PendingPenjualanGlobal WHERE Faktur = ?"), {kunci});
    trx.commit();
}

std::optional<DataPenjualan> lanjutkan(const QString &kunci, const QString &namaOperator)
{
    Hak::wajib(Hak::PenjualanA);
    // The write lock from the first read: of two tills taking up one held sale, the second finds
    // it gone.
    db::Transaksi trx(db::Transaksi::Immediate);
    std::optional<DataPenjualan> p = PenjualanKasir::bacaKepala(PenjualanKasir::TabelPending, kunci);
    if (!p)
        return std::nullopt;
    // The lines must be read before hapus deletes them.
    p->baris = PenjualanKasir::bacaDetail(PenjualanKasir::TabelPending, kunci);
    Keranjang(namaOperator).ganti(p->baris);
    hapus(kunci);
    trx.commit();
    return p;
}

} // namespace PenjualanTertunda
