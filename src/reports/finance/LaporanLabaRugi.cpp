/*
 * Computes the profit and loss statement of a period and prepares it for list and printer. hitung
 * reads the sums from the sales, cost and cash tables, baris derives the subtotals and turns them
 * into rows of text, and susunCetak lays such rows out on pages without reading the sums again.
 * Database errors are not caught here, so they reach the caller of hitung.
 */
#include "LaporanLabaRugi.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanLabaRugi {

namespace {

// One row of sums over the period of `tabel`, with further conditions.
QList<double> jumlahkan(const QString &kolom, const char *tabel, const QDate &mulai, const QDate &sampai,
                        const QString &syarat, const QVariantList &nilai, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.hari("Tanggal", mulai, sampai);
    // The values must follow the order of the question marks in the condition, since they are
    // bound by position.
    if (!syarat.isEmpty())
        s.tambah(syarat, nilai);
    db::Query q = BingkaiLaporan::baca(
        QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM ") + QLatin1String(tabel) + s.where(), s.nilai(), db);
    QList<double> hasil;
    // The number of columns is the number of commas plus one: four sums are parted by three
    // commas. An expression with a comma of its own would be counted wrongly, so keep such
    // expressions out of the column text.
    if (q.next())
        for (int i = 0; i < int(kolom.count(u',')) + 1; ++i)
            hasil << q.value(i).toDouble();
    q.selesai();
    // Without a row the list is empty. Callers read it with value(), which gives 0 for a missing
    // place where at() would fail.
    return hasil;
}

} // namespace

Jumlah hitung(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    Jumlah j;
    const QList<double> jual = jumlahkan(
        QStringLiteral("total(ANGKA(GrandTotal)), total(ANGKA(HPP)), total(ANGKA(ReturRp)), total(ANGKA(ReturLaba))"),
        "PenjualanGlobal", mulai, sampai, {}, {}, db);
    const double retur = jual.value(2), returLaba = jual.value(3);
    j.penjualan = jual.value(0) - retur;
    // Returned goods leave the cost at their cost price, which is the refund less the profit in
    // it. With sales 1000, cost 700, returns 100 and 30 profit in them, sales become 900 and cost
    // 700 - 70 = 630.
    j.hpp = jual.value(1) - (retur - returLaba);
    j.biaya = jumlahkan(QStringLiteral("total(ANGKA(Pengeluaran))"), "Biaya", mulai, sampai, {}, {}, db).value(0);
    // Takes only incoming cash outside three categories; sales are among them because they are
    // already counted from PenjualanGlobal. The first three values fill the NOT IN marks and the
    // fourth the direction.
    j.pemasukan = jumlahkan(QStringLiteral("total(ANGKA(Pemasukan))"), "Kas", mulai, sampai,
                            QStringLiteral("Kategori NOT IN (?, ?, ?) AND PemasukanPengeluaran = ?"),
                            {QStringLiteral("Penjualan"), QStringLiteral("Bayar Piutang"),
                             QStringLiteral("Retur Pembelian"), QStringLiteral("Pemasukan")},
                            db)
                      .value(0);
    return j;
}

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 0},       {QStringLiteral("Keterangan"), 7000}, {QStringLiteral("Rp"), 800},
        {QStringLiteral("Nominal"), 200}, {QStringLiteral("Sp"), 800},         {QStringLiteral("Nominal"), 2200},
        {QStringLiteral("Sp"), 800},
    };
    return semua;
}

QList<QStringList> baris(const Jumlah &j)
{
    // The dashes go in the sixth cell, the same one nilai uses for the amount, so the rule stands
    // under the figures it closes.
    const auto garis = [](const char *tanda) {
        return QStringList{QString(), QString(), QString(), QString(), QString(), QLatin1String(tanda), QString()};
    };
    const auto kosong = [] { return QStringList(JumlahKolom, QString()); };
    const auto nilai = [](const char *label, double v) {
        return QStringList{QString(), QString::fromUtf8(label), QStringLiteral("Rp"), QString(),
                           QString(), BingkaiLaporan::angkaBulat(v), QString()};
    };
    // Subtotals are worked out on the plain numbers before they are formatted. Sales 900 and cost
    // 630 give a gross profit of 270; expenses of 100 leave 170, and other income of 50 brings the
    // net to 220.
    const double kotor = j.penjualan - j.hpp;
    const double usaha = kotor - j.biaya;
    return {kosong(),
            nilai("  Pendapatan dari penjualan", j.penjualan),
            nilai("  Harga pokok penjualan", j.hpp),
            garis("----------- (-)"),
            nilai("  Laba kotor", kotor),
            kosong(),
            nilai("  Pengeluaran Biaya", j.biaya),
            garis("----------- (-)"),
            nilai("  Laba Usaha", usaha),
            kosong(),
            nilai("  Pemasukan (Pendapatan selain penjualan)", j.pemasukan),
            garis("----------- (+)"),
            nilai("  Laba Bersih (*Mengabaikan unsur pajak)", usaha + j.pemasukan)};
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 80);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 10;
    b.perHalaman = 60;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::barisKosong(n);
        // The shop's lines are optional: without them the heading goes straight on to the title.
        if (c.toko)
            for (const QString &h : *c.toko)
                n.diTab(5, h);
        CetakLaporan::barisKosong(n);
        n.diTab(5, c.judul.toUpper());
        n.barisBaru();
        CetakLaporan::barisKosong(n);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(5, garis);
        n.diTab(5, QString());
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int, const QStringList &sel) {
        // value() yields an empty text for a missing cell, so a short row prints blanks instead of
        // reading past its end.
        n.diTab(5, sel.value(KolKeterangan));
        n.diTab(80, sel.value(KolRp));
        n.diTab(90, sel.value(KolNominal));
        n.diTab(100, sel.value(KolSp));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
    };
    // The heading and footer functions hold c and the local garis by reference, so the pages must
    // be composed here, before this function returns.
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanLabaRugi
