#pragma once
// Operator passwords. What this system writes into MASTERUSER.Password is a salted slow hash
// (Argon2id); a value in the older three-character code form still verifies and should be
// replaced by a hash at the next successful login.
#include <QString>
#include <stdexcept>

namespace modEncrypt {

// The older code form, kept to read existing databases: each of the 93 printable ASCII
// characters other than "`" and "~" becomes a code of three characters; any other character
// passes unchanged. Decrypt reads three characters at a time and passes a group that is no
// code unchanged. A text of MaksPanjang + 1 or more characters cannot be walked: both return
// the empty text (the Checked forms tell why).
QString Encrypt(const QString &teks);
QString Decrypt(const QString &tersimpan);

inline constexpr int MaksPanjang = 32766;

// The same walks with their failure: false, *out empty and *error the text of the
// "Program Error!" box. Nothing is shown here; the window shows ProgramError(*error)
// (kit/PesanProgram.h).
bool EncryptChecked(const QString &teks, QString *out, QString *error = nullptr);
bool DecryptChecked(const QString &tersimpan, QString *out, QString *error = nullptr);

// A hash could not be made (the system could not give the memory it needs). Never an empty
// text, which would let the empty password in.
class HashGagal : public std::runtime_error
{
public:
    HashGagal() : std::runtime_error("password hash could not be made") {}
};

// The stored form of a new password (fits the 250 characters of the column). Throws HashGagal.
QString HashPassword(const QString &password);
// The typed password matches the stored value (a hash, or the older code form; an empty stored
// value matches the empty password). A hash that would cost more to check than this system's
// own hashes (more memory or work, more than one lane) matches nothing and is not checked.
// Whatever is stored, the check costs one hash of this system's parameters: a stored form that
// is no such hash (empty, the older form, damaged, costlier) is answered after HashPembanding,
// and a cheaper hash is checked after it, so no stored form is answered sooner than a wrong
// password.
bool CocokPassword(const QString &typed, const QString &stored);
// The cost of one check without its outcome: a check of the typed password against a stand-in
// hash of this system's parameters, made at its first use (which is then the one hash). For a
// login whose name has no stored password to check, so that it costs what a wrong password
// does. A hash that cannot be made is logged; nothing is thrown.
void HashPembanding(const QString &typed);
// The stored value is not a hash of this system's parameters and should be replaced after a
// successful login: the older form, a cheaper hash, and an empty value (by the hash of the empty
// password).
bool PerluDiganti(const QString &stored);
// The stored value is a password hash of this system.
bool AdalahHash(const QString &stored);

// How many slow hashes this process has computed (each HashPassword and each check of a stored
// hash): what a login costs, for the tests that a wrong name costs what a wrong password does.
quint64 jumlahHash();

} // namespace modEncrypt
