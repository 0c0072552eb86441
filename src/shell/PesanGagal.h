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

// A read that runs again and again (at each keystroke, click or activation): its failure is told
// once and then only logged, until a read succeeds again (berhasil()).
class Sekali
{
public:
    void tampilkan(const char *di, const QString &pesan, const std::exception &e);
    void berhasil() { m_ditampilkan = false; }

private:
    bool m_ditampilkan = false;
};

} // namespace PesanGagal
