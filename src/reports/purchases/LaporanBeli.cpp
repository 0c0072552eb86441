/*
 * Produces the purchases report from a period, a payment term and an operator. pernyataan builds
 * the query, isiDaftar reads it once into rows and a running total, and isi and isiDenganTotal
 * hand the same result on as string lists. judul derives the heading from the term, and susunCetak
 * lays out rows, total and texts supplied by the caller without querying. The select list, the
 * cells of isiDaftar and the Kol indexes must keep one order.
 */
#include "LaporanBeli.h"

#include "common/Angka.h"
#include "common/Tanggal.h"
#include "common/Teks.h"
#include "core/DaftarDokumen.h"
#include "core/Saringan.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "reports/BingkaiLaporan.h"

namespace LaporanBeli {

const QList<JudulKolom> &kolom()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order is that of the cells isiDaftar adds.
    static const QList<JudulKolom> semua = {
        {QStringLiteral("No"), 600},           {QStringLiteral("Faktur"), 1500},
        {QStringLiteral("Tanggal"), 1500},     {QStringLiteral("Tunai/Kredit"), 1500},
        {QStringLiteral("JatuhTempo"), 1500},  {QStringLiteral("Kode Suplier"), 1500},
        {QStringLiteral("Nama Suplier"), 1500}, {QStringLiteral("GrandTotal"), 1500},
        {QStringLiteral("Operator"), 1500},
    };
    return semua;
}

Pernyataan pernyataan(const Filter &f)
{
    Saringan::Syarat s;
    s.hari("Tanggal", f.mulai, f.sampai);
    // The term is trimmed here, before the condition is made, while the operator's condition is
    // told to use its trimmed form.
    s.tunaiKredit("TunaiKredit", Teks::trim(f.tunaiKredit));
    s.sama("Operator", f.operatorNama, Saringan::Bentuk::Dipangkas);
    // isiDaftar reads these by position, from 0 for Faktur to 7 for Operator, with the two dates
    // at 1 and 3. The values in nilai belong to the conditions in where() and must come from the
    // same s.
    return {QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit, JatuhTempo, SuplierKode, SuplierNama, GrandTotal, "
                           "Operator FROM PembelianGlobal")
                + s.where(),
            s.nilai()};
}

QList<QStringList> isi(const Filter &f, const QSqlDatabase &db)
{
    return isiDaftar(f, db).baris.toList();
}

Hasil isiDenganTotal(const Filter &f, const QSqlDatabase &db)
{
    HasilDaftar h = isiDaftar(f, db);
    return {h.baris.toList(), std::move(h.total)};
}

HasilDaftar isiDaftar(const Filter &f, const QSqlDatabase &db)
{
    const Pernyataan p = pernyataan(f);
    db::Query q = BingkaiLaporan::baca(p.sql, p.nilai, db);
    platform::ListRows baris;
    double jumlah = 0;
    while (q.next()) {
        baris.addNumber(baris.size() + 1);
        baris.addUtf8(q.textUtf8(0));
        BingkaiLaporan::tambahTanggal(baris, q, 1);
        baris.addUtf8(q.textUtf8(2));
        BingkaiLaporan::tambahTanggal(baris, q, 3);
        baris.addUtf8(q.textUtf8(4));
        baris.addUtf8(q.textUtf8(5));
        // One view serves both uses: the number read from it goes into the total, and the stored
        // text goes into the cell unrounded. It is used up before the next q.next() moves the
        // query on.
        const QByteArrayView grandTotal = q.textUtf8(6);
        jumlah += Angka::baca(grandTotal.data(), grandTotal.size());
        baris.addUtf8(grandTotal);
        baris.addUtf8(q.textUtf8(7));
        baris.endRow();
    }
    q.selesaiBaca();
    // Worked out while baris still holds its rows, since the return moves them away. No rows give
    // an empty text, not a zero.
    QString teks = baris.isEmpty() ? QString() : DaftarDokumen::teksTotal(jumlah);
    return {std::move(baris), std::move(teks)};
}

QString total(const QList<QStringList> &baris)
{
    if (baris.isEmpty())
        return QString();
    // Reads the amounts back from the GrandTotal cells, for callers holding only the rows.
    return DaftarDokumen::teksTotal(BingkaiLaporan::jumlah(baris, KolGrandTotal));
}

QString judul(const QString &tunaiKredit)
{
    // Blanks and letter case do not matter: " Kredit " gives "LAPORAN PEMBELIAN KREDIT". A text
    // that is none of the three words, the empty one included, gives an empty title.
    const QString t = Teks::trim(tunaiKredit).toLower();
    if (t == QLatin1String("semua"))
        return QStringLiteral("LAPORAN PEMBELIAN");
    if (t == QLatin1String("tunai"))
        return QStringLiteral("LAPORAN PEMBELIAN TUNAI");
    if (t == QLatin1String("kredit"))
        return QStringLiteral("LAPORAN PEMBELIAN KREDIT");
    return QString();
}

QString suplierCetak(const QString &kode, const QString &nama)
{
    // Only the name is cut: "S01" and "Makmur" give "S01/Makm". An empty name leaves the slash at
    // the end.
    return kode + u'/' + nama.left(4);
}

CetakLaporan::Cetakan susunCetak(const Cetak &c)
{
    const QString garis = CetakLaporan::garis(u'_', 119);
    CetakLaporan::Bingkai b;
    b.huruf = QStringLiteral("Verdana");
    b.ukuran = 7;
    b.perHalaman = 60;
    b.ambang = 50;
    // Refers to garis and c without copying them, which holds because susun is called before this
    // function returns.
    b.kepala = [&](NaskahCetak &n, int) {
        CetakLaporan::kepala(n, {.toko = c.toko, .judul = c.judul.toUpper()});
        n.diTab(5, garis);
        const std::pair<int, const char *> judulKolom[] = {{5, "No."},         {15, "Faktur"},  {35, "Tanggal"},
                                                           {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Suplier"},
                                                           {125, "GrandTotal"}, {145, "Operator"}};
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
        // Code and name share the space from column 95 to 125, so the eight printed heads stand
        // for nine cells. A long code is not shortened.
        n.diTab(95, suplierCetak(sel.value(KolSuplierKode), sel.value(KolSuplierNama)));
        n.diTab(125, sel.value(KolGrandTotal));
        n.diTab(145, sel.value(KolOperator));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
    };
    // The page number is ignored and the texts come from c, so the total shown is the one the
    // caller supplied, not a sum for the page. As in the head, going back to column 5 is what
    // begins each new line.
    b.kaki = [&](NaskahCetak &n, int) {
        n.diTab(5, garis);
        n.diTab(5, QStringLiteral("MULAI TANGGAL"));
        n.diTab(30, c.tgl1);
        n.diTab(5, QStringLiteral("S/D TANGGAL"));
        n.diTab(30, c.tgl2);
        n.diTab(95, QStringLiteral("Total GrandTotal"));
        n.diTab(120, c.total);
        n.diTab(5, QStringLiteral("Operator"));
        // This is the operator text supplied for the report, while namaOperator below goes into
        // the print stamp; the two may differ.
        n.diTab(30, c.operatorTeks);
        n.diTab(5, garis);
        // The clock is read when the foot is laid out, so the stamp gives the time of printing and
        // not that of the fill.
        n.diTab(5, CetakLaporan::teksCetak(Tanggal::sekarang(), c.namaOperator));
        n.cetak(QStringLiteral(" "));
        n.barisBaru();
        CetakLaporan::barisKosong(n);
    };
    return CetakLaporan::susun(b, c.baris);
}

} // namespace LaporanBeli
