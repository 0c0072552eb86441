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

namespace {

// The work of checking a password against a stored hash, for a name that has none: a check
// against a hash made with the same parameters, whose outcome is not used. Its first use makes
// that hash, which is one hash as well.
void hashTanpaOperator(const QString &password)
{
    static QString pembanding;
    if (pembanding.isEmpty()) {
        pembanding = modEncrypt::HashPassword(QStringLiteral("tanpa operator"));
        return;
    }
    (void)modEncrypt::CocokPassword(password, pembanding);
}

} // namespace

HasilPeriksa Periksa(const QString &nama, const QString &password)
{
    if (Teks::trim(nama).isEmpty())
        return {Hasil::NamaKosong, QString()};

    // The key column compares without regard to letter case.
    db::Query q(QStringLiteral("SELECT Nama, Password FROM MASTERUSER WHERE Nama = ?"));
    q.bind(nama).run();
    const bool ada = q.next();
    const QString namaTersimpan = ada ? q.text(0) : QString();
    const QString passwordTersimpan = ada ? q.text(1) : QString();
    q.selesai();

    bool cocok = false;
    if (ada) {
        cocok = modEncrypt::CocokPassword(password, passwordTersimpan);
    } else {
        try {
            hashTanpaOperator(password);
        } catch (const modEncrypt::HashGagal &e) {
            Catatan::gagal("Login", e);
        }
    }
    if (!ada || namaTersimpan.toLower() != nama.toLower() || !cocok)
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
