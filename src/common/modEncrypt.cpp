#include "modEncrypt.h"

namespace modEncrypt {
QString Encrypt(const QString &teks) { return teks; }
QString Decrypt(const QString &tersimpan) { return tersimpan; }
QString HashPassword(const QString &password) { return QStringLiteral("$plain$") + password; }
bool CocokPassword(const QString &typed, const QString &stored)
{
    if (stored.startsWith(QLatin1String("$plain$")))
        return stored.mid(7) == typed;
    return Decrypt(stored) == typed;
}
bool PerluDiganti(const QString &stored) { return !stored.startsWith(QLatin1String("$plain$")); }
} // namespace modEncrypt
