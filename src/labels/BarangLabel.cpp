/*
 * Reads item codes, names and prices for the barcode windows, turning stored values into display
 * text. semuaKode() lets a database error reach the caller, while cari() logs it and reports it in
 * its result.
 */
#include "BarangLabel.h"

#include "common/Angka.h"
#include "common/Catatan.h"
#include "masters/items/DataBarang.h"

#include "common/Angka.h"
#include "common/EnkripsiNamaBarang.h"
#include "common/Format.h"
#include "db/Sql.h"

#include <QDebug>

namespace BarangLabel {

QStringList semuaKode()
{
    QStringList kode;
    db::Query q(QStringLiteral("SELECT Kode FROM MASTERBARANG"));
    q.run();
    while (q.next())
        kode << EnkripsiNamaBarang::Dekripsi(q.value(0));
    q.selesaiBaca();
    return kode;
}

Data cari(const QString &kode)
{
    Data d;
    std::optional<Barang> b;
    try {
        b = DataBarang::baca(kode);
    } catch (const db::DbError &e) {
        // `d` still holds Gagal from its initialiser, so a failed read stays distinct from an
        // unknown code.
        Catatan::gagal("item of a barcode label", e);
        return d;
    }
    if (!b) {
        d.hasil = Data::TidakAda;
        return d;
    }
    d.hasil = Data::Ada;
    d.nama = b->nama;
    d.harga = QStringLiteral("Rp.") + Format::ribuan(Angka::baca(b->hargaJual));
    return d;
}

} // namespace BarangLabel
