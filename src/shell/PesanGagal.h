#pragma once
// A failure the operator is told of: logged with its reason (common/Catatan.h), then the window's
// message in a box with the critical icon (or the one given) and, on a line below it, what stopped the work when the
// database says so (a read-only file, a full disk, a damaged file, another copy holding the lock).
#include "platform/MessageBox.h"

#include <QString>
#include <exception>

namespace PesanGagal {

void tampilkan(const char *di, const QString &pesan, const std::exception &e,
               platform::Icon ikon = platform::Icon::Critical);

} // namespace PesanGagal
