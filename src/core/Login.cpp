#include "Login.h"

#include "common/Catatan.h"

#include "common/Teks.h"
#include "common/modEncrypt.h"
#include "db/Sql.h"
#include "operators/DataOperator.h"
#include "posting/PenulisBaris.h"

#include <exception>

namespace Login {

std::optional<QStringList> DaftarNama()
{
    const std::optional<QList<DataOperator::Baris>> daftar = DataOperator::daftar();
    if (!daftar)
        return std::nullopt;
    QStringList nama;
    for (const DataOperator::Baris &b : *daftar)
        nama << b.nama;
    return nama;
}

HasilPeriksa Periksa(const QString &nama, const QString &password)
{
    if (Teks::trim(nama).isEmpty())
        return {Hasil::NamaKosong, QString()};

    // The key column compares without regard to letter case; a row that cannot be read leaves
    // both stored values empty, which refuses.
    QString namaTersimpan;
    QString passwordTersimpan;
    db::Query q(QStringLiteral("SELECT Nama, Password FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama);
    if (q.exec() && q.next()) {
        namaTersimpan = q.text(0);
        passwordTersimpan = q.text(1);
    }

    if (namaTersimpan.toLower() != nama.toLower() || !modEncrypt::CocokPassword(password, passwordTersimpan))
        return {Hasil::Ditolak, QString()};

    if (modEncrypt::PerluDiganti(passwordTersimpan)) {
        try {
            posting::ubah(QStringLiteral("MASTERUSER"), {{QStringLiteral("Password"), modEncrypt::HashPassword(password)}},
                       QStringLiteral("Nama = ?"), {namaTersimpan});
        } catch (const std::exception &e) {
            Catatan::gagal("Login", e);
        }
    }
    return {Hasil::Diterima, namaTersimpan};
}

} // namespace Login
