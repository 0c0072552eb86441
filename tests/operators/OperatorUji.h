#pragma once
// What the operator tests share: operators written straight into MASTERUSER with chosen rights,
// and reading a stored value back.
#include "db/ModVariableGlobal.h"
#include "db/Sql.h"
#include "posting/PenulisBaris.h"
#include "db/Hak.h"

#include <QStringList>
#include <QVariant>

namespace operatoruji {

// Every right column, in schema order.
inline QStringList semuaKolom()
{
    QStringList k;
    for (const Hak::Kolom &b : Hak::semua())
        k << b.kolom();
    return k;
}

// An operator row: the stored password as given, the rights in `benar` "True", those in `kosong`
// left unwritten (null) and every other right "False".
inline void tulis(const QString &nama, const QString &passwordTersimpan = QString(), const QStringList &benar = {},
                  const QStringList &kosong = {})
{
    db::Row row{{QStringLiteral("Nama"), nama}, {QStringLiteral("Password"), passwordTersimpan}};
    for (const QString &k : semuaKolom()) {
        if (kosong.contains(k, Qt::CaseInsensitive))
            continue;
        row.append({k, benar.contains(k, Qt::CaseInsensitive) ? QStringLiteral("True") : QStringLiteral("False")});
    }
    posting::tambah(QStringLiteral("MASTERUSER"), row);
}

// The shop's administrator, logged in: he holds the settings and the password rights.
inline void masukSebagaiAdmin(const QString &nama = QStringLiteral("admin"))
{
    tulis(nama, QString(), {QStringLiteral("pengaturan"), QStringLiteral("psw")});
    ModVariableGlobal::strNamaUser = nama;
}

inline QVariant nilai(const QString &nama, const QString &kolom)
{
    return db::scalar(QStringLiteral("SELECT ") + kolom + QStringLiteral(" FROM MASTERUSER WHERE Nama = ?"), {nama});
}

inline qint64 jumlah()
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM MASTERUSER")).toLongLong();
}

} // namespace operatoruji
