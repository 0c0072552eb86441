#include "BarangLabel.h"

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
    if (!q.exec()) {
        qWarning() << "item codes for the barcode labels not read:" << q.error();
        return kode;
    }
    while (q.next())
        kode << EnkripsiNamaBarang::Dekripsi(q.value(0));
    return kode;
}

Data cari(const QString &kode)
{
    db::Query q(QStringLiteral("SELECT Nama, HargaJual FROM MASTERBARANG WHERE Kode = ? LIMIT 1"));
    q.bind(EnkripsiNamaBarang::Enkripsi(kode));
    Data d;
    if (!q.exec()) {
        qWarning() << "item of a barcode label not read:" << q.error();
        return d;
    }
    if (!q.next()) {
        d.hasil = Data::TidakAda;
        return d;
    }
    d.hasil = Data::Ada;
    d.nama = EnkripsiNamaBarang::Dekripsi(q.value(0));
    d.harga = QStringLiteral("Rp.") + Format::ribuan(q.number(1));
    return d;
}

} // namespace BarangLabel
