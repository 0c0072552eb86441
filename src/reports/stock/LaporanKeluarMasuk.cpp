/*
 * Reads the stock movements of the KeluarMasuk table, totals them and lays out three printouts,
 * one for both directions and one for each single direction. Rows are built in a single pass, and
 * the totals are summed from the finished rows. The item lookups go to MASTERBARANG, whose codes
 * and names are stored encoded, while the movement table holds them plain; the encoding is
 * therefore handled only in barang and kodeBarang. judul turns the direction text into the window
 * title and the print button to show.
 */
#include "LaporanKeluarMasuk.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanKeluarMasuk {

const QList<JudulKolom> &kolom()
{
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},         {QStringLiteral("Faktur"), 1800},   {QStringLiteral("Tanggal"), 1500},
        {QStringLiteral("Kode"), 1500},      {QStringLiteral("Nama"), 3000},     {QStringLiteral("Stok Lama"), 1200},
        {QStringLiteral("Masuk"), 1200},     {QStringLiteral("Keluar"), 1200},   {QStringLiteral("Stok Baru"), 1200},
        {QStringLiteral("Operator"), 1200},  {QStringLiteral("Status"), 1200},   {QStringLiteral("Keterangan"), 2500},
    };
    return semua;
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).toList();
}

platform::ListRows isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    // Period, direction, operator and code are joined into one condition, so a movement has to
    // meet all the filters that are set.
    s.hari("Tanggal", f.mulai, f.sampai);
    s.sama("Status", f.arah, Saringan::Bentuk::Dipangkas);
    s.sama("Operator", f.operatorNama, Saringan::Bentuk::Dipangkas);
    s.sama("Kode", f.kode, Saringan::Bentuk::Dipangkas);
    db::Query q =
        BingkaiLaporan::baca(QStringLiteral("SELECT Faktur, Tanggal, Kode, Nama, StokLama, Masuk, Keluar, StokBaru, "
                                            "Operator, Status, Keterangan FROM KeluarMasuk")
                                 + s.where(),
                             s.nilai(), db);
    platform::ListRows baris;
    while (q.next()) {
        // The row number comes from the rows already finished: with none yet, the first row gets
        // 1. No record is skipped, so the numbers have no gaps.
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        baris.addUtf8(q.textUtf8(2));
        baris.addUtf8(q.textUtf8(3));
        // Query columns 4 to 7 (old stock, in, out, new stock) are written as numbers and 8 to 10
        // as plain text. Each lands one place further right in the list, because the row number
        // comes first.
        for (int i = 4; i <= 7; ++i)
            BingkaiLaporan::tambahAngkaSel(baris, q.angka(i));
        for (int i = 8; i <= 10; ++i)
            baris.addUtf8(q.textUtf8(i));
        baris.endRow();
    }
    q.selesaiBaca();
    return baris;
}

// Finds an item by its plain code. The text is encoded before it is bound, since the stored codes
// are encoded, and the result is decoded again. The text is used as given, without trimming, and
// an unknown code gives nullopt.
std::optional<Barang> barang(const QString &kodeTeks, const QSqlDatabase &db)
{
    db::Query q = db::Query::siap(QStringLiteral("SELECT Kode, Nama, Kategori FROM MASTERBARANG WHERE Kode = ? LIMIT 1"), db);
    q.bind(EnkripsiNamaBarang::Enkripsi(kodeTeks));
    q.run();
    if (!q.next())
        return std::nullopt;
    Barang b{EnkripsiNamaBarang::Dekripsi(q.value(0)), EnkripsiNamaBarang::Dekripsi(q.value(1)), Teks::trim(q.text(2))};
    q.selesai();
    return b;
}

// Returns the codes decoded, which is the form the code filter needs for comparison with the plain
// codes of the movement table. They come in the order the database delivers them.
QStringList kodeBarang(const QSqlDatabase &db)
{
    db::Query q(db, QStringLiteral("SELECT Kode FROM MASTERBARANG"));
    q.run();
    QStringList k;
    while (q.next())
        k << EnkripsiNamaBarang::Dekripsi(q.value(0));
    q.selesaiBaca();
    return k;
}

// An empty list gives two empty texts, not "0". total() follows the same rule for string lists.
Total totalDaftar(const platform::ListRows &baris)
{
    if (baris.isEmpty())
        return {};
    return {Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolMasuk)),
            Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolKeluar))};
}

Total total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return {};
    return {Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolMasuk)),
            Format::ribuanJauhNol(BingkaiLaporan::jumlah(baris, KolKeluar))};
}

// The direction is compared trimmed and in lower case: " Masuk " becomes "masuk" and gives the
// title for incoming goods with Tombol::Masuk. Other text gives an empty title and Tombol::Tetap.
Judul judul(const QString &arah)
{
    const QString a = Teks::trim(arah).toLower();
    if (a == QLatin1String("semua"))
        return {QStringLiteral("LAPORAN BARANG KELUAR-MASUK"), Tombol::Semua};
    if (a == QLatin1String("masuk"))
        return {QStringLiteral("LAPORAN BARANG MASUK"), Tombol::Masuk};
    if (a == QLatin1String("keluar"))
        return {QStringLiteral("LAPORAN BARANG KELUAR"), Tombol::Keluar};
    return {QString(), Tombol::Tetap};
}

// The kind decides columns, type size and totals but does not filter: each row in c.baris is
// printed, so the caller passes rows already narrowed to the direction.
CetakLaporan::Cetakan susunCetak(const Cetak &c, Jenis jenis)
{
    const bool semua = jenis == Jenis::Semua;
    const QString garis = CetakLaporan::garis(u'_', semua ? 145 : 120);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    // The full printout has twelve columns reaching to tab 195, the others seven ending at 120,
    // hence its smaller type and longer pages.
    b.ukuran = semua ? 6 : 7;
    b.kertas = 9;
    b.perHalaman = semua ? 80 : 60;
    b.ambang = 50;
    b.hitungBarisTercetak = false;

    using Kepala = std::pair<int, const char *>;
    static const QList<Kepala> kepalaSemua = {{5, "No."},       {15, "Faktur"},  {40, "Tanggal"},   {55, "Kode"},
                                              {75, "Nama"},     {105, "StokLama"}, {120, "Masuk"},  {135, "Keluar"},
                                              {150, "StokBaru"}, {165, "Operator"}, {180, "Status"}, {195, "Keterangan"}};
    // Not static like the full heading list, because the heading at 105 depends on the kind of
    // this call.
    const QList<Kepala> kepalaArah = {{5, "No."},  {15, "Faktur"}, {40, "Tanggal"},
                                      {55, "Kode"}, {75, "Nama"},   {105, jenis == Jenis::Masuk ? "Masuk" : "Keluar"},
                                      {120, "Keterangan"}};
    const QList<Kepala> &judulKolom = semua ? kepalaSemua : kepalaArah;

    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.bentuk = CetakLaporan::Bentuk::A, .kolom = 5, .toko = c.toko, .judul = c.judul.toUpper()});
        const std::pair<const char *, QString> saring[] = {{"Periode", c.tgl1 + QStringLiteral(" - ") + c.tgl2},
                                                           {"Kode Barang", c.kode},
                                                           {"Nama Barang", c.nama},
                                                           {"Kategori", c.kategori},
                                                           {"Operator", c.operatorTeks}};
        for (const auto &[label, nilai] : saring) {
            n.diTab(5, QLatin1String(label));
            n.diTab(24, QStringLiteral(":"));
            n.diTab(26, nilai);
        }
        CetakLaporan::kepalaKolom(n, 5, garis, judulKolom);
    };
    b.baris = [jenis, semua](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        CetakLaporan::selBaris(n, sel, {{15, KolFaktur}, {40, KolTanggal}, {55, KolKode}, {75, KolNama, 20}});
        if (semua) {
            CetakLaporan::selBaris(n, sel, {{105, KolStokLama}, {120, KolMasuk}, {135, KolKeluar},
                                            {150, KolStokBaru, 10}, {165, KolOperator}, {180, KolStatus},
                                            {195, KolKeterangan, 10}});
        } else {
            // Only the quantity of the printed direction is shown, at the tab where the heading
            // above names it and where the foot puts the total.
            n.diTab(105, sel.value(jenis == Jenis::Masuk ? KolMasuk : KolKeluar));
            n.diTab(120, sel.value(KolKeterangan));
        }
        n.barisBaru();
    };
    const QString jumlah = QString::number(c.baris.size());
    b.kaki = [&, jumlah](NaskahCetak &n, int) {
        n.diTab(5, garis);
        // Pads the label with dashes on both sides of the row count. With 12 rows and a strip of
        // 34, the line reads "Total Masuk", 34 dashes, "12 record" and 33 dashes, followed by the
        // total at tab 105.
        const auto totalBaris = [&](const char *label, const QString &nilai, int strip) {
            n.diTab(5, QLatin1String(label) + QString(strip, u'-') + jumlah + QStringLiteral(" record")
                           + QString(strip - 1, u'-'));
            n.diTab(105, nilai);
        };
        if (semua) {
            totalBaris("Total Masuk", c.masuk, 34);
            totalBaris("Total Keluar", c.keluar, 34);
        } else if (jenis == Jenis::Masuk) {
            totalBaris("Total Masuk", c.masuk, 35);
        } else {
            totalBaris("Total Keluar", c.keluar, 35);
        }
        CetakLaporan::stempel(n, 5, garis, c.namaOperator);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanKeluarMasuk
