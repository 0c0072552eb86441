/*
 * Lists the purchases of a period narrowed by terms and supplier code, and lays them out for
 * printing. isi builds the conditions and their bound values in one Syarat, reads PembelianGlobal
 * and turns each record into nine text cells. total sums the grand total cells of such a list, and
 * susunCetak prints the rows with the heading, supplier card and total texts that the caller puts
 * into Cetak. The cell order of Kolom ties these steps together: the headings, the cells written
 * in isi and the cells picked for printing must change together.
 */
#include "LaporanBeliPerSuplier.h"

#include "common/Tanggal.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanBeliPerSuplier {

const QList<JudulKolom> &kolom()
{
    // Built on the first call and kept, so the returned reference stays valid. The order has to
    // follow Kolom, because these headings stand over the cells isi writes.
    static const QList<JudulKolom> semua = [] {
        QList<JudulKolom> k{{QStringLiteral("No"), 600}};
        for (const char *j : {"Faktur", "Tanggal", "Tunai/Kredit", "JatuhTempo", "Kode Suplier", "Nama Suplier",
                              "GrandTotal", "Operator"})
            k << JudulKolom{QLatin1String(j), 1500};
        return k;
    }();
    return semua;
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    s.bayarPihak("TunaiKredit", f.tunaiKredit, "SuplierKode", f.suplierKode);
    // The loop below reads by position in this SELECT. Cells sit one place further on because the
    // row number comes first: GrandTotal is query column 6 but cell 7.
    db::Query q = BingkaiLaporan::baca(QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, JatuhTempo, SuplierKode, "
                                                      "SuplierNama, GrandTotal, Operator FROM PembelianGlobal")
                                           + s.where(),
                                       s.nilai(), db);
    QList<QStringList> baris;
    while (q.next()) {
        // A NULL amount becomes an empty cell, which keeps it apart from a stored zero.
        const QVariant grand = q.value(6);
        baris << QStringList{QString::number(baris.size() + 1),
                             q.text(0),
                             BingkaiLaporan::tanggal(q.value(1)),
                             q.text(2),
                             BingkaiLaporan::tanggal(q.value(3)),
                             q.text(4),
                             q.text(5),
                             grand.isNull() ? QString() : grand.toString(),
                             q.text(7)};
    }
    q.selesaiBaca();
    return baris;
}

QString total(const QList<QStringList> &baris)
{
    // The sum is taken from the cell texts, so it covers exactly the rows passed in. The empty
    // check keeps a list without rows from showing a formatted zero.
    return baris.isEmpty() ? QString() : DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolGrandTotal));
}

QString judul(const QString &tunaiKredit)
{
    switch (Saringan::jenisBayar(tunaiKredit)) {
    case Saringan::JenisBayar::Semua:
        return QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER");
    case Saringan::JenisBayar::Tunai:
        return QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER TUNAI");
    case Saringan::JenisBayar::Kredit:
        return QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER KREDIT");
    case Saringan::JenisBayar::Lain:
        break;
    }
    return QString();
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 119);
    CetakLaporan::Bingkai b;
    b.ukuran = 7;
    b.kertas = 9;
    b.perHalaman = 60;
    b.ambang = 50;
    // The head and foot closures refer to garis and c by reference, so they may run only until
    // this function returns.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.kosongAtas = 2, .toko = c.toko, .judul = c.judul.toUpper()});
        const std::pair<const char *, QString> label[] = {{"Periode", c.tgl1 + QStringLiteral(" - ") + c.tgl2},
                                                          {"Kode Suplier", c.suplierKode},
                                                          {"Nama Suplier", c.nama},
                                                          {"Alamat Suplier", c.alamat},
                                                          {"Telp. Suplier", c.telpon}};
        for (const auto &[l, nilai] : label) {
            n.diTab(5, QLatin1String(l));
            n.diTab(24, QStringLiteral(":"));
            n.diTab(26, nilai);
        }
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},           {15, "Faktur"},     {35, "Tanggal"},
                                                           {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Suplier"},
                                                           {125, "GrandTotal"},  {145, "Operator"}};
        for (const auto &[k, teks] : judulKolom)
            n.diTab(k, QLatin1String(teks));
        n.diTab(5, garis);
    };
    b.baris = [](NaskahCetak &n, int nomor, const QStringList &sel) {
        n.diTab(5, platform::Printer::asNumber(QString::number(nomor)));
        n.diTab(15, sel.value(KolFaktur));
        n.diTab(35, sel.value(KolTanggal));
        n.diTab(55, sel.value(KolTunaiKredit));
        n.diTab(75, sel.value(KolJatuhTempo));
        // Code and name share one printed column: code "S01" with the name "Sumber" prints as
        // "S01/Sumb". value() gives an empty text for a missing cell, so a short row prints
        // blanks.
        n.diTab(95, sel.value(KolSuplierKode) + QStringLiteral("/") + sel.value(KolSuplierNama).left(4));
        n.diTab(125, sel.value(KolGrandTotal));
        n.diTab(145, sel.value(KolOperator));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        // The count is that of the whole list, not of the page: with 120 rows, the foot of page
        // one already says "120 record".
        n.diTab(5, QStringLiteral("Total GrandTotal") + QString(39, u'-') + QString::number(c.baris.size())
                       + QStringLiteral(" record") + QString(39, u'-'));
        n.diTab(125, c.total);
        n.diTab(5, garis);
        // The clock is read when a foot is written, not once for the whole printout.
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanBeliPerSuplier
