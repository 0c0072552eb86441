/*
 * Lists a period's sales with cost and gross profit, sums the two columns and prints the list with
 * the sums at the page foot. isi makes the cell texts from one query, total adds up those texts,
 * and susunCetak formats what Cetak hands it without reading the database. The cell order in Kolom
 * joins the three steps, so it has to match the order of the selected fields.
 */
#include "LaporanLabaKotor.h"

#include "common/Angka.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanLabaKotor {

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},   {QStringLiteral("Faktur"), 2200}, {QStringLiteral("Tanggal"), 2000},
        {QStringLiteral("HPP"), 2000}, {QStringLiteral("Laba"), 2000},   {QStringLiteral("JenisPelanggan"), 2000},
    };
    return semua;
}

QList<QStringList> isi(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    // The program's sales table has no customer kind: read as no value where it is missing.
    const bool jenis = BingkaiLaporan::kolomTabel("PenjualanGlobal", db).contains(QStringLiteral("PelangganJenis"),
                                                                                 Qt::CaseInsensitive);
    Saringan::Syarat s;
    s.hari("Tanggal", mulai, sampai);
    // With NULL in place of a missing column the kind is field 4 either way, and the loop below
    // needs no second form. The kind is not a condition here: sales to every kind of customer are
    // listed.
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT Faktur, Tanggal, HPP, Laba, ")
                                           + (jenis ? QStringLiteral("PelangganJenis") : QStringLiteral("NULL"))
                                           + QStringLiteral(" FROM PenjualanGlobal") + s.where()
                                           + QStringLiteral(" ORDER BY Faktur"),
                                       s.nilai(), db);
    QList<QStringList> baris;
    while (q.next()) {
        const QVariant laba = q.value(3);
        // Field i becomes cell i + 1, behind the row number. A null profit gives an empty cell,
        // not "0".
        baris << QStringList{QString::number(baris.size() + 1), q.text(0), BingkaiLaporan::tanggal(q.value(1)),
                             Angka::polosAtauKosong(q.value(2)), laba.isNull() ? QString() : laba.toString(),
                             q.text(4)};
    }
    q.selesaiBaca();
    return baris;
}

// Cost comes first and profit second; the foot in susunCetak reads total[0] and total[1] by that
// order. Halves go to the even neighbour: a sum of 1234.5 gives "1234" and 1235.5 gives "1236".
std::array<QString, 2> total(const QList<QStringList> &baris)
{
    // Each label takes the sum as number text first, then that text rounded.
    const auto bulat = [](double jumlah) { return Angka::tulis(Angka::bulat(Angka::tersimpan(jumlah))); };
    return {bulat(BingkaiLaporan::jumlah(baris, KolHPP)), bulat(BingkaiLaporan::jumlah(baris, KolLaba))};
}

// The callbacks hold c and the locals garis and angka by reference, so they must not be called
// after this function has returned.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 100);
    // Reads a cell or total text back as a number and writes it rounded and grouped, so a row's
    // amount prints whole even where its cell shows decimals.
    const auto angka = [](const QString &teks) -> QString { return DaftarDokumen::teksTotal(Angka::baca(teks)); };
    CetakLaporan::Bingkai b;
    b.ukuran = 8;
    b.kertas = 9;
    b.perHalaman = 60;
    b.ambang = 50;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.kosongAtas = 2, .toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, QStringLiteral("Periode  :  ") + c.tgl1 + QStringLiteral(" - ") + c.tgl2);
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},  {15, "Faktur"}, {40, "Tanggal"},
                                                           {60, "HPP"}, {80, "Laba"},   {100, "Jenis Pel"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [&](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolFaktur));
        n.diTab(40, sel.value(KolTanggal));
        n.diTab(60, angka(sel.value(KolHPP)));
        n.diTab(80, angka(sel.value(KolLaba)));
        n.diTab(100, sel.value(KolJenis));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int halaman) {
        n.diTab(5, garis);
        // The count and both totals are those of the whole list, not of the page, so the figures
        // are the same at every foot and only the page number changes.
        n.diTab(5, QStringLiteral("Total HPP") + QString(15, u'-') + QString::number(c.baris.size())
                       + QStringLiteral(" record") + QString(15, u'-'));
        n.diTab(60, angka(c.total[0]));
        n.diTab(5, QStringLiteral("Total Laba Kotor") + QString(35, u'-'));
        n.diTab(60, angka(c.total[1]));
        n.diTab(5, garis);
        n.miring(true);
        n.diTab(5, QStringLiteral("Halaman--") + QString::number(halaman));
        // Italic ends with the page label; left on, it would carry over into the text printed
        // next.
        n.miring(false);
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanLabaKotor
