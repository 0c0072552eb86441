/*
 * Supplies the operator names for the login and checks a typed name and password. The check reads
 * the stored row, compares the password, and gives one common refusal for every mismatch. Only
 * after acceptance may it rewrite the stored password.
 */
#include "Login.h"

#include "common/Catatan.h"

#include "common/Teks.h"
#include "common/modEncrypt.h"
#include "db/Sql.h"
#include "core/DataOperator.h"
#include "posting/PenulisBaris.h"

#include <exception>

namespace Login {

QStringList daftarNamaAtauGagal()
{
    QStringList nama;
    for (const DataOperator::Baris &b : DataOperator::semua())
        nama << b.nama;
    return nama;
}

std::optional<QStringList> DaftarNama()
{
    try {
        return daftarNamaAtauGagal();
    } catch (const db::DbError &e) {
        Catatan::gagal("login: operator names", e);
        return std::nullopt;
    }
}

HasilPeriksa Periksa(const QString &nama, const QString &password)
{
    // Trimming serves this test only; the lookup and comparison below use the name as typed.
    if (Teks::trim(nama).isEmpty())
        return {Hasil::NamaKosong, QString()};

    // The key column compares without regard to letter case.
    db::Query q(QStringLiteral("SELECT Nama, Password FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama).run();
    const bool ada = q.next();
    const QString namaTersimpan = ada ? q.text(0) : QString();
    const QString passwordTersimpan = ada ? q.text(1) : QString();
    q.selesai();

    // One hash of the same parameters whatever the row holds, or without a row.
    bool cocok = false;
    if (ada)
        cocok = modEncrypt::CocokPassword(password, passwordTersimpan);
    else
        modEncrypt::HashPembanding(password);
    // The name is compared again in code: "ANI" matches a stored "Ani", while "Ani " with a
    // trailing blank is refused.
    if (!ada || namaTersimpan.toLower() != nama.toLower() || !cocok)
        return {Hasil::Ditolak, QString()};

    // The plain password is at hand only during a login, so an outdated stored form can be
    // rehashed here.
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
