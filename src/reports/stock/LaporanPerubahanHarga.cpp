/*
 * Reads price changes from the PerubahanHarga table and shapes them into screen cells, a page
 * title, a printout and a workbook. The list and the export go through the same condition builder
 * and both order by Faktur, so one filter selects the same rows for both. The printout runs no
 * query of its own: it lays out rows and labels already gathered in Cetak, which the caller fills
 * from an earlier read.
 */
#include "LaporanPerubahanHarga.h"

#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/EksporTabel.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanPerubahanHarga {

namespace {

// The result carries the condition text and the values for its placeholders, so where() and
// nilai() must be taken from the same object and passed on together.
Saringan::Syarat syarat(const Filter &f)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.sama("NaikTurun", f.naikTurun, Saringan::Bentuk::ApaAdanya);
    return s;
}

} // namespace

const QList<JudulKolom> &kolom()
{
    // Built at the first call and shared afterwards. The eleven entries must stay in the order of
    // the Kolom enum, because the cells that isi writes follow that order too.
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},            {QStringLiteral("Faktur"), 1800},
        {QStringLiteral("Tanggal"), 1500},      {QStringLiteral("Kode"), 1500},
        {QStringLiteral("Nama"), 1500},         {QStringLiteral("Naik/Turun"), 1500},
        {QStringLiteral("HPP Lama"), 1500},     {QStringLiteral("HPP baru"), 1500},
        {QStringLiteral("HargaJualLama"), 1500}, {QStringLiteral("HargaJualBaru"), 1500},
        {QStringLiteral("Operator"), 1500},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    const Saringan::Syarat s = syarat(f);
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT Faktur, Tanggal, Kode, Nama, NaikTurun, HargaBeliLama, "
                                                      "HargaBeliBaru, HargaJualLama, HargaJualBaru, Operator "
                                                      "FROM PerubahanHarga")
                                           + s.where() + QStringLiteral(" ORDER BY Faktur"),
                                       s.nilai(), db);
    QList<QStringList> baris;
    while (q.next()) {
        QStringList c;
        c.reserve(JumlahKolom);
        // The number is taken before the row is appended, so an empty list gives 1. The query has
        // no No column, which puts query column 0 (Faktur) in cell 1 and shifts the rest by one.
        c << QString::number(baris.size() + 1) << q.text(0) << BingkaiLaporan::tanggal(q.value(1)) << q.text(2)
          << q.text(3) << q.text(4);
        // Query columns 5 to 8 are the four prices and land in cells 6 to 9, KolHppLama to
        // KolJualBaru. Reordering the SELECT would silently put prices under the wrong heading.
        for (int i = 5; i <= 8; ++i)
            c << BingkaiLaporan::angkaBulat(q.value(i));
        c << q.text(9);
        baris << std::move(c);
    }
    q.selesaiBaca();
    return baris;
}

QString judul(const QString &naikTurun)
{
    // The text is lowered once here, so the literals below must stay in lower case; one with a
    // capital could never match.
    const QString t = Teks::trim(naikTurun).toLower();
    if (t == QLatin1String("semua"))
        return QStringLiteral("LAPORAN PERUBAHAN HARGA");
    if (t == QLatin1String("tetap"))
        return QStringLiteral("LAPORAN HARGA TETAP");
    if (t == QLatin1String("naik"))
        return QStringLiteral("LAPORAN HARGA NAIK");
    if (t == QLatin1String("turun"))
        return QStringLiteral("LAPORAN HARGA TURUN");
    return QString();
}

void isiEkspor(platform::Workbook &book, const Filter &f)
{
    const Saringan::Syarat s = syarat(f);
    // Hands over the table name and condition instead of the cells from isi, so the workbook gets
    // the stored prices, not the rounded ones, and no running number. No connection is passed
    // either: one given to isi has no effect here.
    EksporTabel::isiSyarat(book, QStringLiteral("PerubahanHarga"), s.where(), s.nilai(), QStringLiteral("Faktur"));
}

platform::SpreadsheetResult ekspor(const Filter &f)
{
    platform::Workbook book;
    isiEkspor(book, f);
    return platform::handOver(book, QStringLiteral("PerubahanHarga"));
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'-', 200);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 6;
    b.perHalaman = 60;
    b.ambang = 50;
    b.hitungBarisTercetak = false;
    // This callback and the foot hold garis and c by reference, so b must not be kept beyond this
    // function.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::C, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        CetakLaporan::kepalaKolom(n, 5, garis, {{5, "No."}, {15, "Faktur"}, {50, "Tanggal"}, {67, "Kode"},
                                                {87, "Nama"}, {130, "Naik/Turun"}, {145, "HPP Lama"},
                                                {160, "HPP Baru"}});
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &s) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        // The print columns repeat those of the head (15, 50, 67 and so on); move both together.
        // The two sale prices and the operator are in the row but are not printed.
        CetakLaporan::selBaris(n, s, {{15, KolFaktur}, {50, KolTanggal}, {67, KolKode}, {87, KolNama},
                                      {130, KolNaikTurun}, {145, KolHppLama}, {160, KolHppBaru}});
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        CetakLaporan::stempel(n, 5, garis, c.namaOperator);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanPerubahanHarga
