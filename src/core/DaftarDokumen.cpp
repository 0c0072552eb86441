#include "DaftarDokumen.h"

#include "common/Format.h"
#include "common/Tanggal.h"
#include "common/Angka.h"
#include "db/SelDaftar.h"
#include "db/Sql.h"
#include "platform/Printer.h"

#include <QColor>

namespace DaftarDokumen {

QVariantList batasHari(const QDate &mulai, const QDate &sampai)
{
    const auto hari = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); };
    return {hari(mulai), sampai.isValid() ? hari(sampai.addDays(1)) : QString()};
}

QString tanggalPendek(const QVariant &nilai)
{
    return Format::tanggalPendek(Tanggal::bacaTanggal(nilai));
}

void tambahTanggalPendek(platform::ListRows &baris, const db::Query &q, int kolom)
{
    if (!SelDaftar::tambahTanggalPendek(baris, q.textUtf8(kolom)))
        baris.addCell(tanggalPendek(q.value(kolom)));
}

QString teksTotal(double total)
{
    return Format::ribuan(total);
}

QList<QStringList> barisDetail(const QString &tabel, const QString &kolomHarga, const QString &faktur,
                               const QSqlDatabase &database)
{
    db::requireIdentifier(tabel);
    db::requireIdentifier(kolomHarga);
    db::Query q = db::Query::siap(QStringLiteral("SELECT Faktur, Kode, Nama, Jumlah, Satuan, ") + kolomHarga
                                      + QStringLiteral(", Diskon, Total FROM ") + tabel
                                      + QStringLiteral(" WHERE Faktur = ? ORDER BY rowid"),
                                  database);
    q.bind(faktur).run();
    QList<QStringList> baris;
    while (q.next()) {
        QStringList sel;
        sel.reserve(JumlahKolomDetail);
        sel << QString::number(baris.size() + 1);
        for (int i = 0; i < JumlahKolomDetail - 1; ++i)
            sel << q.text(i);
        baris << std::move(sel);
    }
    return baris;
}

NaskahCetak susunDetail(const QString &judul, const QStringList &judulKolom, const QStringList &kepala,
                        const QList<QStringList> &baris)
{
    constexpr int PerHalaman = 1000;
    static const int Kolom[JumlahKolomDetail] = {1, 10, 38, 60, 110, 125, 140, 155, 170};
    const QString garis(150, u'_');
    NaskahCetak n;
    n.ukuranHuruf(7);
    n.namaHuruf(QStringLiteral("Arial"));
    n.miring(false);
    n.warna(Qt::black);
    n.posisi(0, 0);
    n.tebal(true);
    n.diTab(1, judul);
    n.tebal(false);
    for (const QString &k : kepala)
        n.diTab(1, k);
    const auto kepalaKolom = [&] {
        n.diTab(1, garis);
        for (int i = 0; i < JumlahKolomDetail; ++i)
            n.diTab(Kolom[i], judulKolom.value(i));
        n.diTab(1, garis);
    };
    n.barisBerhalaman(int(baris.size()), PerHalaman, kepalaKolom, [&](int i) {
        n.diTab(1, platform::Printer::asNumber(Angka::tulis(i + 1)));
        for (int k = DetFaktur; k < JumlahKolomDetail; ++k)
            n.diTab(Kolom[k], baris.at(i).value(k));
    });
    n.diTab(1, garis);
    n.diTab(1, QStringLiteral(" "));
    n.barisBaru();
    return n;
}

} // namespace DaftarDokumen
