/*
 * Produces the payables and the receivables report with one set of functions, where Sisi selects
 * the table and column names (DaftarHutang::parameter) and the wording (teks). isiDaftar does the
 * database read: it runs the statement from pernyataan, writes ten cells per debt and adds up the
 * three amounts in the same pass. isi and isiDenganTotal go through it and convert the rows to
 * string lists, while total sums the cells of an existing list again. susunCetak takes finished
 * texts from Cetak and does not read the database.
 */
#include "LaporanHutang.h"

#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanHutang {

// Both sets are built on first use and live on, so callers may keep the reference. The
// initialisers are positional: a field added in the middle of Teks shifts the values after it in
// both sets. The caption arrays run initial, paid, open, the order of the totals arrays.
const Teks &teks(Sisi sisi)
{
    static const Teks hutang{QStringLiteral("LAPORAN HUTANG"),
                             QStringLiteral("HutangAwal"),
                             QStringLiteral("SisaHutang"),
                             {QStringLiteral("TOTAL HUTANG AWAL"), QStringLiteral("TOTAL HUTANG TELAH DIBAYAR"),
                              QStringLiteral("TOTAL SISA HUTANG")},
                             {QStringLiteral("Total Hutang Awal"), QStringLiteral("Total Telah Dibayar"),
                              QStringLiteral("Total Sisa Hutang")},
                             7440,
                             11040,
                             11055};
    static const Teks piutang{QStringLiteral("LAPORAN PIUTANG"),
                              QStringLiteral("PiutangAwal"),
                              QStringLiteral("SisaPiutang"),
                              {QStringLiteral("TOTAL PIUTANG AWAL"), QStringLiteral("TOTAL PIUTANG TELAH DIBAYAR"),
                               QStringLiteral("TOTAL SISA PIUTANG")},
                              {QStringLiteral("Total Piutang Awal"), QStringLiteral("Total Telah Dibayar"),
                               QStringLiteral("Total Sisa Piutang")},
                              7920,
                              11400,
                              11400};
    return sisi == Sisi::Hutang ? hutang : piutang;
}

QList<JudulKolom> kolom(Sisi sisi)
{
    // The list is made anew on each call because the captions of the initial and the open amount
    // depend on the side.
    const Teks &t = teks(sisi);
    return {{QStringLiteral("No"), 600},         {QStringLiteral("Faktur"), 1500},       {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("Tempo"), 1500},     {QStringLiteral("JatuhTempo"), 1500},   {t.kolomAwal, 1500},
            {QStringLiteral("TelahDibayar"), 1500}, {t.kolomSisa, 1500},                 {QStringLiteral("Status"), 1500},
            {QStringLiteral("Keterangan"), 1500}};
}

Pernyataan pernyataan(Sisi sisi, const Filter &f)
{
    const DaftarHutang::Parameter &p = DaftarHutang::parameter(sisi);
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.sama("Status", f.status, Saringan::Bentuk::Dipangkas);
    // Placeholders can stand only for values, so the table and column names are joined into the
    // text; they come from the parameter set, not from the filter. isiDaftar reads the result by
    // position, with the three amounts at 4, 5 and 6, so a column added here moves the indexes
    // there.
    return {QStringLiteral("SELECT Faktur, Tanggal, Tempo, JatuhTempo, ") + p.kolomAwal + QStringLiteral(", ")
                + p.kolomDibayar + QStringLiteral(", ") + p.kolomSisa + QStringLiteral(", Status, Keterangan FROM ")
                + p.tabel + s.where(),
            s.nilai()};
}

QList<QStringList> isi(Sisi sisi, const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(sisi, f, db).baris.toList();
}

namespace {

// Without rows the three texts stay empty; a list whose amounts add up to zero still gets
// formatted totals.
std::array<QString, 3> teksTotal(const std::array<double, 3> &j, bool ada)
{
    std::array<QString, 3> t;
    if (ada)
        for (std::size_t i = 0; i < 3; ++i)
            t[i] = DaftarDokumen::teksTotal(j[i]);
    return t;
}

} // namespace

Hasil isiDenganTotal(Sisi sisi, const Filter &f, const QSqlDatabase &db)
{
    HasilDaftar h = isiDaftar(sisi, f, db);
    return {h.baris.toList(), std::move(h.total)};
}

HasilDaftar isiDaftar(Sisi sisi, const Filter &f, const QSqlDatabase &db)
{
    const Pernyataan p = pernyataan(sisi, f);
    db::Query q = BingkaiLaporan::baca(p.sql, p.nilai, db);
    platform::ListRows baris;
    std::array<double, 3> jumlah{};
    while (q.next()) {
        // Taken before the new row's first cell is added, so it counts the finished rows: the
        // first debt gets 1.
        baris.addNumber(baris.size() + 1);
        // Cells are appended in sequence without an index, so these calls must keep the order of
        // Kolom and add up to its ten cells before endRow.
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        baris.addUtf8(q.textUtf8(2));
        BingkaiLaporan::tambahTanggal(baris, q, 3);
        // Adds the rounded amount that went into the cell, not the stored one, so the total
        // matches what the reader can add up. Two debts of 2.5 show as 2 and 2 (half to even) and
        // total 4, not 5.
        for (int i = 0; i < 3; ++i)
            jumlah[std::size_t(i)] += BingkaiLaporan::tambahAngkaBulat(baris, q, 4 + i);
        baris.addUtf8(q.textUtf8(7));
        baris.addUtf8(q.textUtf8(8));
        baris.endRow();
    }
    q.selesaiBaca();
    // Asked before the rows are moved into the result, since a moved-from list can no longer
    // answer it.
    const bool ada = !baris.isEmpty();
    std::array<QString, 3> total = teksTotal(jumlah, ada);
    return {std::move(baris), std::move(total)};
}

std::array<QString, 3> total(const QList<QStringList> &baris)
{
    // The order must be initial, paid, open, as in isiDaftar, because the labels and captions are
    // matched by index.
    const std::array<double, 3> j = {BingkaiLaporan::jumlah(baris, KolAwal), BingkaiLaporan::jumlah(baris, KolDibayar),
                                     BingkaiLaporan::jumlah(baris, KolSisa)};
    return teksTotal(j, !baris.isEmpty());
}

QString judul(Sisi sisi, const QString &status)
{
    // Inside this namespace Teks is the struct of report texts, so the leading :: is needed to
    // reach the other one. " Belum Lunas " becomes "belum lunas" and matches below; a status
    // outside the three known ones still filters the list in pernyataan but leaves the title
    // empty.
    const QString s = ::Teks::trim(status).toLower();
    const QString &dasar = teks(sisi).judul;
    if (s == QLatin1String("semua"))
        return dasar;
    if (s == QLatin1String("lunas"))
        return dasar + QStringLiteral(" LUNAS");
    if (s == QLatin1String("belum lunas"))
        return dasar + QStringLiteral(" BELUM LUNAS");
    return QString();
}

CetakLaporan::Cetakan susunCetak(Sisi sisi, const Cetak &c)
{
    const Teks &t = teks(sisi);
    const QString garis = CetakLaporan::garis(u'_', 149);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 6;
    b.kertas = 9; // A4
    b.perHalaman = 60;
    b.ambang = 50;
    // The closures for head and foot refer to t, c and garis by reference; garis is a local, so
    // they may run only until this function returns.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, garis);
        n.barisBaru();
        const std::pair<int, QString> judulKolom[] = {
            {5, QStringLiteral("No.")},          {15, QStringLiteral("Faktur")},  {35, QStringLiteral("Tanggal")},
            {55, QStringLiteral("Tempo")},       {75, QStringLiteral("Jth. Tempo")}, {95, t.kolomAwal},
            {110, QStringLiteral("TelahDibayar")}, {130, t.kolomSisa},           {145, QStringLiteral("Status")},
            {160, QStringLiteral("Keterangan")}};
        for (const auto &[k, kepalaKolom] : judulKolom)
            n.diTab(k, kepalaKolom);
        n.barisBaru();
        n.diTab(5, garis);
        n.barisBaru();
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // Positions for the nine cells after the row number: i = 0 puts KolFaktur at 15 and i = 8
        // puts KolKeterangan at 160. They must match the positions of the column heads above.
        const int kolom[] = {15, 35, 55, 75, 95, 110, 130, 145, 160};
        for (int i = 0; i < 9; ++i)
            n.diTab(kolom[i], sel.value(KolFaktur + i));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        // The caption and the total are paired by index. The first two pairs stand beside the two
        // dates of the period, the third has nothing to its left.
        n.diTab(95, t.cetakTotal[0]);
        n.diTab(120, c.total[0]);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(95, t.cetakTotal[1]);
        n.diTab(120, c.total[1]);
        n.diTab(95, t.cetakTotal[2]);
        n.diTab(120, c.total[2]);
        n.diTab(5, garis);
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanHutang
