/*
 * Turns a side and a filter into an instalment history. pernyataan builds the query, isiDaftar
 * reads it once into rows and a total, and isi and isiDenganTotal repack that result as string
 * lists. susunCetak lays out rows the caller supplies and does no reading itself. The side selects
 * the texts here and the table and column names in DaftarHutang. The select list, the cells added
 * by isiDaftar and the Kolom enum share one column order and have to change together.
 */
#include "LaporanBayar.h"

#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanBayar {

// Both sets are built once and live until the program ends, so callers may keep the reference and
// the name pointers in it. The values are given by position and must follow the member order of
// Teks; several neighbours have the same type, so a swap would still compile.
const Teks &teks(Sisi sisi)
{
    static const Teks hutang{
        QStringLiteral("HISTORY ANGSURAN HUTANG"),
        "TxtSuplierKode",
        QStringLiteral("KODE SUPLIER"),
        CariPihak::Tabel::Suplier,
        "MASTERSUPLIER",
        {"TxtSuplierKode2", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon"},
        {QStringLiteral("Kode Suplier"), QStringLiteral("Nama Suplier"), QStringLiteral("Alamat Suplier"),
         QStringLiteral("Telpon Suplier")},
        {QStringLiteral("Kode Suplier"), QStringLiteral("Nama Suplier"), QStringLiteral("Alamat Suplier"),
         QStringLiteral("Telp. Suplier")},
        QStringLiteral("Faktur Hutang"),
        QStringLiteral("Kode Suplier"),
        QStringLiteral("Nama Suplier"),
        QStringLiteral("FakturHutang"),
        QStringLiteral("KodeSuplier"),
        QStringLiteral("NamaSuplier"),
    };
    static const Teks piutang{
        QStringLiteral("HISTORY ANGSURAN PIUTANG"),
        "TxtPelangganKode",
        QStringLiteral("KODE PELANGGAN"),
        CariPihak::Tabel::Pelanggan,
        "MASTERPELANGGAN",
        {"TxtPelangganKode2", "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"},
        {QStringLiteral("Kode Pelanggan"), QStringLiteral("Nama Pelanggan"), QStringLiteral("Alamat Pelanggan"),
         QStringLiteral("Telpon Pelanggan")},
        {QStringLiteral("Kode Pelanggan"), QStringLiteral("Nama Pelanggan"), QStringLiteral("Alamat Pelanggan"),
         QStringLiteral("Telp. Pelanggan")},
        QStringLiteral("Faktur Piutang"),
        QStringLiteral("Kode Pelanggan"),
        QStringLiteral("Nama Pelanggan"),
        QStringLiteral("FakturPiutang"),
        QStringLiteral("KodePelanggan"),
        QStringLiteral("NamaPelanggan"),
    };
    return sisi == Sisi::Hutang ? hutang : piutang;
}

QList<JudulKolom> kolom(Sisi sisi)
{
    const Teks &t = teks(sisi);
    return {{QStringLiteral("No"), 600},   {QStringLiteral("Faktur"), 3000}, {QStringLiteral("Tanggal"), 1500},
            {t.kolomDebt, 2000},           {t.kolomKode, 1500},              {t.kolomNama, 1500},
            {QStringLiteral("Tunai"), 1500}, {QStringLiteral("Operator"), 1500}};
}

Pernyataan pernyataan(Sisi sisi, const Filter &f)
{
    const DaftarHutang::Parameter &p = DaftarHutang::parameter(sisi);
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    // The condition takes a plain character pointer, so the converted column name is kept in a
    // local that outlives the call.
    const QByteArray kode = p.kolomKode.toLatin1();
    s.sama(kode.constData(), f.pihak, Saringan::Bentuk::Dipangkas);
    // Only the column and table names from the parameter set are joined into the text; the
    // filter's values travel separately in nilai. isiDaftar reads the columns by position: 0
    // Faktur, 1 Tanggal, 2 to 4 the debt's number, party code and party name, 5 Tunai, 6 Operator.
    return {QStringLiteral("SELECT Faktur, Tanggal, ") + p.kolomFakturBayar + QStringLiteral(", ") + p.kolomKode
                + QStringLiteral(", ") + p.kolomNama + QStringLiteral(", Tunai, Operator FROM ") + p.tabelBayar + s.where(),
            s.nilai()};
}

QList<QStringList> isi(Sisi sisi, const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(sisi, f, db).baris.toList();
}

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
    double jumlah = 0;
    while (q.next()) {
        // The running number is not a database column, so each cell stands one place after its
        // query column: Tunai is column 5 in the query and cell 6 in the row.
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        for (int i = 2; i <= 4; ++i)
            baris.addUtf8(q.textUtf8(i));
        // The total adds the rounded value that goes into the cell, so it agrees with what can be
        // added up on screen. Two amounts of 1.5 are listed as 2 and 2 and give 4, not 3.
        jumlah += BingkaiLaporan::tambahAngkaBulat(baris, q, 5);
        baris.addUtf8(q.textUtf8(6));
        baris.endRow();
    }
    q.selesaiBaca();
    // Must come before the return, which moves baris away. An empty list gives an empty text and
    // not a zero.
    QString teks = baris.isEmpty() ? QString() : DaftarDokumen::teksTotal(jumlah);
    return {std::move(baris), std::move(teks)};
}

QString total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return QString();
    // Adds up the amounts from the cell texts, for callers that have only the rows and not the sum
    // isiDaftar kept.
    return DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolTunai));
}

std::array<QString, 4> kartu(Sisi sisi, const QString &pihak)
{
    return CariPihak::kartu(teks(sisi).tabelPihak, pihak);
}

CetakLaporan::Cetakan susunCetak(Sisi sisi, const Cetak &c)
{
    const Teks &t = teks(sisi);
    const QString garis = CetakLaporan::garis(u'_', 119);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 7;
    b.kertas = 9; // A4
    b.perHalaman = 60;
    b.ambang = 50;
    // Captures by reference the texts, the rule and the caller's c. That holds because susun runs
    // before this function returns; the frame must not be kept for later use.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        const std::pair<QString, QString> pihak[] = {{QStringLiteral("Periode"), c.tgl1 + QStringLiteral(" - ") + c.tgl2},
                                                     {t.cetakPihak[0], c.pihak},
                                                     {t.cetakPihak[1], c.nama},
                                                     {t.cetakPihak[2], c.alamat},
                                                     {t.cetakPihak[3], c.telpon}};
        // No line break is issued between these lines. Each one goes back to column 5, left of
        // where the one before ended, and the layout relies on that to begin a new line.
        for (const auto &[label, nilai] : pihak) {
            n.diTab(5, label);
            n.diTab(24, QStringLiteral(":"));
            n.diTab(26, nilai);
        }
        n.diTab(5, garis);
        const std::pair<int, QString> judulKolom[] = {
            {5, QStringLiteral("No.")}, {12, QStringLiteral("Faktur")}, {52, QStringLiteral("Tanggal")},
            {70, t.cetakDebt},          {95, t.cetakKode},              {115, t.cetakNama},
            {135, QStringLiteral("Tunai")}, {147, QStringLiteral("Operator")}};
        for (const auto &[k, kepalaKolom] : judulKolom)
            n.diTab(k, kepalaKolom);
        n.diTab(5, garis);
    };
    // The printed number is the one passed in, not the KolNo cell. value() gives an empty text for
    // a missing cell, so a short row prints blanks and does not fail.
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(12, sel.value(KolFaktur));
        n.diTab(52, sel.value(KolTanggal));
        n.diTab(70, sel.value(KolFakturDebt));
        n.diTab(95, sel.value(KolKode));
        // The leading colons are needed because Teks alone means this namespace's struct here.
        // Trimming comes before the cut, so outer blanks do not use up the 15 characters, which
        // fit the 20 columns before Tunai at 135.
        n.diTab(115, ::Teks::trim(sel.value(KolNama)).left(15));
        n.diTab(135, sel.value(KolTunai));
        n.diTab(147, sel.value(KolOperator));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [](NaskahCetak &n, int) {
        // Builds the rule again because this lambda captures nothing; its width must stay equal to
        // garis above.
        n.diTab(5, CetakLaporan::garis(u'_', 119));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanBayar
