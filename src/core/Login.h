#pragma once
// The login rules: the list of operator names and the check of a typed name and password
// against MASTERUSER. The login window shows the outcome; nothing here shows anything.
#include <QString>
#include <QStringList>
#include <optional>

namespace Login {

// Every MASTERUSER.Nama in the order the rows were written; nullopt when the table cannot be
// read (then the operators are unknown, which is not the same as having none).
std::optional<QStringList> DaftarNama();
// The same, throwing db::DbError when the table cannot be read, so that the window can say why
// (a damaged file is not an unknown operator list without a word).
QStringList daftarNamaAtauGagal();

enum class Hasil {
    NamaKosong, // the name is empty or blanks only: nothing was looked up
    Diterima,
    Ditolak,    // unknown name or wrong password
};

struct HasilPeriksa
{
    Hasil hasil = Hasil::Ditolak;
    // The name as stored (its letter case, not the typed one), when accepted.
    QString namaTersimpan;
};

// Checks a typed name (untrimmed; letter case ignored) and password (exact). After an accepted
// login a stored password that is not yet a salted hash of this system's parameters is replaced
// by the hash of the typed one; when that write fails the login stands and the replacement waits
// for the next login. An unknown name, and a name whose stored password is empty, of the older
// form or damaged, costs the same slow hash as a wrong password, so the time of a refusal tells
// neither whether the name exists nor what its row holds. Throws db::DbError when the operator's row cannot be read
// (nobody is let in, and the window says why).
HasilPeriksa Periksa(const QString &nama, const QString &password);

} // namespace Login
