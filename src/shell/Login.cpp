#include "Login.h"

#include "common/Teks.h"
#include "common/modEncrypt.h"
#include "db/Sql.h"

#include <exception>

namespace Login {

std::optional<QStringList> DaftarNama()
{
    // The order the rows were written in (the key's index would otherwise sort them by name).
    db::Query q(QStringLiteral("SELECT Nama FROM MASTERUSER ORDER BY rowid"));
    if (!q.exec())
        return std::nullopt;
    QStringList nama;
    while (q.next())
        nama << q.text(0);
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
            db::update(QStringLiteral("MASTERUSER"), {{QStringLiteral("Password"), modEncrypt::HashPassword(password)}},
                       QStringLiteral("Nama = ?"), {namaTersimpan});
        } catch (const std::exception &) {
        }
    }
    return {Hasil::Diterima, namaTersimpan};
}

} // namespace Login
