/*
 * Logs caught failures as warnings under "pos"; exception text is read as UTF-8 first.
 */
#include "Catatan.h"

Q_LOGGING_CATEGORY(lcPos, "pos")

namespace Catatan {

void gagal(const char *di, const QString &alasan)
{
    qCWarning(lcPos).noquote() << di << ":" << alasan;
}

void gagal(const char *di, const std::exception &e)
{
    gagal(di, QString::fromUtf8(e.what()));
}

} // namespace Catatan
