#pragma once
// Operator passwords. What this system writes into MASTERUSER.Password is a salted slow hash
// (Argon2id); a value in the older three-character code form still verifies and should be
// replaced by a hash at the next successful login.
#include <QString>

namespace modEncrypt {

// The older code form, kept to read existing databases.
QString Encrypt(const QString &teks);
QString Decrypt(const QString &tersimpan);

// The stored form of a new password.
QString HashPassword(const QString &password);
// The typed password matches the stored value (a hash, or the older code form; an empty stored
// value matches the empty password).
bool CocokPassword(const QString &typed, const QString &stored);
// The stored value is not a hash yet and should be replaced after a successful login.
bool PerluDiganti(const QString &stored);

} // namespace modEncrypt
