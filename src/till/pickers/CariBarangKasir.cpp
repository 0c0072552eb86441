/*
 * Turns typed text into a page of item rows for the picker. The text is stripped of search marks
 * and encoded like the stored names, then DaftarBarang makes the condition from it; the rows found
 * are decoded and formatted into the cells named by Kolom.
 */
#include "CariBarangKasir.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "common/Teks.h"
#include "db/Sql.h"
#include "masters/items/DaftarBarang.h"
#include "till/EntriKode.h"

namespace CariBarangKasir {

namespace {

QString ribuanAtauKosong(const QVariant &v)
{
    // A null price stays an empty cell instead of being formatted as a number.
    return v.isNull() ? QString() : Format::ribuan(Angka::baca(v));
}

} // namespace

QList<QStringList> cari(const QString &diketik, int jumlah)
{
    if (jumlah <= 0)
        return {};
    const DaftarBarang::SyaratCari syarat =
        DaftarBarang::syaratCari(EnkripsiNamaBarang::Enkripsi(Teks::buangTandaCari(diketik)));
    if (syarat.tidakAda)
        return {};
    db::Query q(QStringLiteral("SELECT Kode, Nama, Kategori, Jumlah, Satuan, HargaJual FROM MASTERBARANG") + syarat.sql
                + QStringLiteral(" ORDER BY rowid LIMIT ?"));
    // Binding follows the order of the placeholders: the search values first, then the row limit.
    // Without a condition the limit is the only placeholder.
    if (!syarat.sql.isEmpty())
        q.bind(syarat.nilai);
    q.bind(qint64(jumlah));
    q.run();
    QList<QStringList> hasil;
    while (q.next()) {
        QStringList sel(JumlahKolom);
        // The row is not yet in hasil, so the numbering starts at 1.
        sel[KolNo] = QString::number(hasil.size() + 1);
        sel[KolKode] = EnkripsiNamaBarang::Dekripsi(q.value(0));
        sel[KolNama] = EnkripsiNamaBarang::Dekripsi(q.value(1));
        sel[KolKategori] = Teks::trim(q.text(2));
        sel[KolStok] = Angka::bulatAtauKosong(q.value(3));
        sel[KolSatuan] = Teks::trim(q.text(4));
        sel[KolHargaJual] = ribuanAtauKosong(q.value(5));
        hasil << sel;
    }
    q.selesaiBaca();
    return hasil;
}

int ukuranHalaman(const QString &teks)
{
    return DaftarBarang::jumlahTampil(teks);
}

QString entriKasir(const QString &entriSebelumnya, const QString &kode)
{
    return EntriKode::AwalanJumlah(entriSebelumnya) + u'*' + kode;
}

} // namespace CariBarangKasir
