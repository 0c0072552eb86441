#pragma once
// Rows written straight into the master tables and MASTERUSER for the partner tests, and the
// rows read back whole.
#include "db/Sql.h"
#include "masters/partners/DataMaster.h"
#include "posting/PenulisBaris.h"

#include <QMap>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace uji {

// A row by column; an invalid QVariant leaves its column without a value (NULL).
using Kolom = QMap<QString, QVariant>;

inline void tambah(const DataMaster::Definisi &d, const Kolom &kolom)
{
    db::Row row;
    for (auto it = kolom.constBegin(); it != kolom.constEnd(); ++it)
        row << std::pair{it.key(), it.value()};
    posting::tambah(d.namaTabel, row);
}

// A row of a set with a code and a name, and every other column of its boxes "<column> <code>".
inline Kolom contoh(const DataMaster::Definisi &d, const QString &kode, const QString &nama)
{
    Kolom k;
    for (const QString &c : d.kolomIsian)
        k.insert(c, QString(c + u' ' + kode));
    k.insert(QStringLiteral("Kode"), kode);
    k.insert(QStringLiteral("Nama"), nama);
    return k;
}

// Every column of the stored row of that code, a NULL as an invalid QVariant; empty when there
// is no such row.
inline Kolom baris(const DataMaster::Definisi &d, const QString &kode)
{
    db::Query q(QStringLiteral("SELECT * FROM ") + d.namaTabel + QStringLiteral(" WHERE Kode = ?"));
    q.bind(kode).run();
    Kolom k;
    if (!q.next())
        return k;
    const QSqlRecord r = q.raw().record();
    for (int i = 0; i < r.count(); ++i)
        k.insert(r.fieldName(i), q.value(i).isNull() ? QVariant() : QVariant(q.value(i).toString()));
    return k;
}

inline qint64 jumlah(const DataMaster::Definisi &d)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ") + d.namaTabel).toLongLong();
}

// An operator row with the given right columns "True" and every other right of the five
// masters "False".
inline void operatorDengan(const QString &nama, const QStringList &hak)
{
    db::Row row{{QStringLiteral("Nama"), nama}};
    for (DataMaster::Tabel t : DataMaster::semuaTabel()) {
        const DataMaster::Definisi &d = DataMaster::definisi(t);
        for (const Hak::Kolom &h : {d.hakTambah, d.hakUbah, d.hakHapus})
            row << std::pair{h.kolom(), QVariant(hak.contains(h.kolom()) ? QStringLiteral("True") : QStringLiteral("False"))};
    }
    posting::tambah(QStringLiteral("MASTERUSER"), row);
}

inline QStringList kolom(const QList<QStringList> &baris, int k)
{
    QStringList hasil;
    for (const QStringList &b : baris)
        hasil << b.value(k);
    return hasil;
}

} // namespace uji
