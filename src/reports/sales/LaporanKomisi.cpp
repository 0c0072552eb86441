/*
 * Works out commission shares from the profit on sales to two customer kinds, UMUM and RS. isi
 * reads the rows of each kind and sums their profit, angka turns the two sums into ten
 * whole-number texts by the percentages in bagian, and susunCetak prints those texts above the
 * rows. The figures travel as text, so the printout reads them back and does not work out the
 * shares again. The Nilai values index the figures throughout.
 */
#include "LaporanKomisi.h"

#include "common/Angka.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanKomisi {

// The captions follow the Kolom order, which isiJenis fills cell by cell.
const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},   {QStringLiteral("Faktur"), 2200}, {QStringLiteral("Tanggal"), 2000},
        {QStringLiteral("HPP"), 2000}, {QStringLiteral("Laba"), 2000},   {QStringLiteral("JenisPelanggan"), 2000},
    };
    return semua;
}

// An entry whose persen equals its kelompok is the group's own total. The six UMUM shares come to
// 13.79 of 16 and the two RS shares to 5 of 5, so the UMUM shares do not add up to their group's
// total.
const std::array<Bagian, JumlahAngka> &bagian()
{
    static const std::array<Bagian, JumlahAngka> semua = {{
        {TotalUmum, "TxtTotalLabaUMUM", QStringLiteral("Laba dari Pelanggan UMUM (16%)"), 16, 16},
        {KomisiDokter, "TxtKomisiDokter", QStringLiteral("Dokter (3.5%)"), 3.5, 16},
        {KomisiRS, "TxtKomisiRS", QStringLiteral("RS (2%)"), 2, 16},
        {KomisiRuangan, "TxtKomisiRuangan", QStringLiteral("Ruangan (3.5%)"), 3.5, 16},
        {KomisiNonMedis, "TxtKomisiKaryawanNonMedis", QStringLiteral("Kywn Non-Medis (1%)"), 1, 16},
        {KomisiFarmasi, "TxtKomisiKaryawanInstalasiFarmasi", QStringLiteral("Kywn Farmasi (3.29%)  "), 3.29, 16},
        {KomisiDirektur, "TxtKomisiDirekturRS", QStringLiteral("Direktur RS (0.5%)"), 0.5, 16},
        {TotalRS, "TxtTotalLabaRS", QStringLiteral("Laba dari Karyawan RS (5%)"), 5, 5},
        {KomisiRS2, "TxtKomisiRS2", QStringLiteral("RS (2.5%)"), 2.5, 5},
        {KomisiFarmasi2, "TxtKomisiKaryawanInstalasiFarmasi2", QStringLiteral("Kywn Farmasi (2.5%)"), 2.5, 5},
    }};
    return semua;
}

namespace {

// The rows of one customer kind, appended; returns the sum of their profits.
double isiJenis(const QString &jenis, const QDate &mulai, const QDate &sampai, const QSqlDatabase &db,
                QList<QStringList> &baris)
{
    Saringan::Syarat s;
    s.hari("Tanggal", mulai, sampai);
    // The kind is bound as a value. NOCASE folds ASCII letters, so "umum" and "Umum" count as
    // UMUM.
    s.tambah(QStringLiteral("PelangganJenis = ? COLLATE NOCASE"), {jenis});
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT Faktur, Tanggal, HPP, Laba, PelangganJenis FROM PenjualanGlobal")
                                 + s.where() + QStringLiteral(" ORDER BY Faktur"),
                             s.nilai(), db);
    // The rows gather in a list of their own. This numbers them from 1 within the kind, and a
    // DbError during the read leaves the caller's baris untouched, as nothing is appended before
    // the end.
    QList<QStringList> milik;
    double jumlah = 0;
    while (q.next()) {
        const QVariant laba = q.value(3);
        milik << QStringList{QString::number(milik.size() + 1), q.text(0), BingkaiLaporan::tanggal(q.value(1)),
                             Angka::polosAtauKosong(q.value(2)), laba.isNull() ? QString() : laba.toString(),
                             q.text(4)};
        // Summed from the stored value and not from the cell's text, and left unrounded; the
        // rounding is done in angka.
        jumlah += Angka::baca(laba);
    }
    q.selesaiBaca();
    baris += milik;
    return jumlah;
}

// The sales table has no customer kind (the program's own tables have none): its statements
// cannot run, and no invoice is of either kind. A table whose columns cannot be read is not known
// to lack it.
bool tanpaJenis(const QSqlDatabase &db)
{
    // Asked only after a kind's statement has failed, to tell a table without the column from a
    // real read failure. Answering false makes isi pass the first error on.
    try {
        return !BingkaiLaporan::kolomTabel("PenjualanGlobal", db).contains(QStringLiteral("PelangganJenis"),
                                                                          Qt::CaseInsensitive);
    } catch (const db::DbError &) {
        return false;
    }
}

// A figure as its label ends up: number text of at most 15 significant digits, read back,
// rounded half to even.
QString bulat(double nilai)
{
    // Cutting to 15 digits has to come before the rounding. A product that lands on
    // 3.4999999999999996 is taken as 3.5 and gives "4", where rounding it directly would give "3".
    // An exact 2.5 gives "2".
    return Angka::tulis(Angka::bulat(Angka::tersimpan(nilai)));
}

} // namespace

Hasil isi(const QDate &mulai, const QDate &sampai, const QSqlDatabase &db)
{
    Hasil h;
    // Each kind is paired with the member that takes its sum, so one loop serves both. The order
    // of the pairs puts the UMUM rows before the RS rows.
    const std::pair<QString, double Hasil::*> jenis[] = {{QStringLiteral("UMUM"), &Hasil::umum},
                                                         {QStringLiteral("RS"), &Hasil::rs}};
    for (const auto &[nama, jumlah] : jenis) {
        try {
            // If isiJenis throws, the assignment does not happen and the kind keeps the sum 0 set
            // in Hasil.
            h.*jumlah = isiJenis(nama, mulai, sampai, db, h.baris);
        } catch (const db::DbError &e) {
            // Any other failure (a read that stopped part way, a lost connection, a damaged
            // file) is the whole report's: no kind is shown without the other.
            if (!tanpaJenis(db))
                throw;
            // Reached only when the column is known to be missing. The loop then goes on, so the
            // other kind gets its own entry.
            h.gagal << nama + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return h;
}

std::array<QString, JumlahAngka> angka(double umum, double rs)
{
    // Each share from its group's total as number text, times the share over the group.
    const double total[] = {Angka::tersimpan(umum), Angka::tersimpan(rs)};
    std::array<QString, JumlahAngka> a;
    for (const Bagian &b : bagian()) {
        // The group is told by its percentage: 16 picks the UMUM sum and any other value the RS
        // sum, so a third group would need its own case here.
        const double dasar = total[b.kelompok == 16 ? 0 : 1];
        // For a UMUM sum of 1600000, KomisiDokter is 1600000 * (3.5 / 16) = 350000 and
        // KomisiFarmasi 1600000 * (3.29 / 16) = 329000. Each figure is rounded on its own, so
        // shares can miss their total: an RS sum of 101 gives two shares of 50.5, both "50".
        a[b.angka] = bulat(b.persen == b.kelompok ? dasar : dasar * (b.persen / b.kelompok));
    }
    return a;
}

// The callbacks hold c and the locals garis, rp and jumlah by reference, so they must not be
// called after this function has returned.
CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const auto rp = [](const QString &teks) -> QString { return DaftarDokumen::teksTotal(Angka::baca(teks)); };
    // Adds the two shares as their labels show them, already rounded, so the sum fits the parts
    // printed before it: "200" and "50" give "200+50 = Rp. 250".
    const auto jumlah = [&](Nilai x, Nilai y) -> QString {
        return rp(c.angka[x]) + QStringLiteral("+") + rp(c.angka[y]) + QStringLiteral(" = Rp. ")
               + DaftarDokumen::teksTotal(Angka::baca(c.angka[x]) + Angka::baca(c.angka[y]));
    };
    const QString garis = CetakLaporan::garis(u'_', 119);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 6;
    // One pass: the page rule of the report starts no page of its own for any real list.
    b.perHalaman = 1000090;
    b.ambang = 1000080;
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::barisKosong(n);
        CetakLaporan::barisKosong(n);
        n.ukuranHuruf(10);
        n.tebal(true);
        // The shop lines are optional; without them the title follows the blank lines directly.
        if (c.toko) {
            for (const QString &h : *c.toko) {
                n.diTab(3, h);
                n.barisBaru();
            }
        }
        CetakLaporan::barisKosong(n);
        n.diTab(3, c.judul.toUpper());
        n.barisBaru();
        const std::pair<QString, QString> label[] = {
            {QStringLiteral("Periode"), c.tgl1 + QStringLiteral(" - ") + c.tgl2},
            {QStringLiteral("Total Laba dari Pelanggan UMUM (16%)"), QStringLiteral("Rp. ") + rp(c.angka[TotalUmum])},
            {QStringLiteral("Total Laba dari Krywn RS (5%)"), QStringLiteral("Rp. ") + rp(c.angka[TotalRS])},
            {QStringLiteral("KomisiRS (2%Umum + 2.5%RS)"), jumlah(KomisiRS, KomisiRS2)},
            {QStringLiteral("Kywn Farmasi (3.29%Umum + 2.5%RS)"), jumlah(KomisiFarmasi, KomisiFarmasi2)},
            {QStringLiteral("KomisiDokter (3.5%Umum)"), QStringLiteral("Rp. ") + rp(c.angka[KomisiDokter])},
            {QStringLiteral("KomisiRuangan (3.5%Umum)"), QStringLiteral("Rp. ") + rp(c.angka[KomisiRuangan])},
            {QStringLiteral("KomisiKaryawanNonMedis (1%Umum)"), QStringLiteral("Rp. ") + rp(c.angka[KomisiNonMedis])},
            {QStringLiteral("KomisiDirekturRS (0.5%Umum)"), QStringLiteral("Rp. ") + rp(c.angka[KomisiDirektur])},
        };
        // The bound must match the number of entries in label. After the third (i = 2) a blank
        // line parts the period and the two group totals from the commission lines.
        for (int i = 0; i < 9; ++i) {
            n.diTab(3, label[i].first);
            n.diTab(47, QStringLiteral(":"));
            n.diTab(50, label[i].second);
            if (i == 2) {
                n.barisBaru();
                CetakLaporan::barisKosong(n);
            }
        }
        // Back to the size in b.ukuran and to plain weight, or the column headings and rows would
        // follow in the head's bold 10.
        n.ukuranHuruf(6);
        n.tebal(false);
        n.barisBaru();
        CetakLaporan::barisKosong(n);
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},     {15, "Faktur"}, {40, "Tanggal"},
                                                           {60, "HPP"},    {80, "Laba"},   {100, "Jenis Pel"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    // The printed number is the one susun passes, not the No cell, which starts again at 1 with
    // the first RS row. HPP and Laba print as their cells hold them, without grouping.
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        const int kolomCetak[] = {15, 40, 60, 80, 100};
        for (int i = 0; i < 5; ++i)
            n.diTab(kolomCetak[i], sel.value(KolFaktur + i));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.barisBaru();
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanKomisi
