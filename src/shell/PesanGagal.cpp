/*
 * Logs a failure before showing it; Sekali puts a flag in front of the box.
 */
#include "PesanGagal.h"

#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/MessageBox.h"

namespace PesanGagal {

void tampilkan(const char *di, const QString &pesan, const std::exception &e, platform::Icon ikon)
{
    Catatan::gagal(di, e);
    platform::show({db::denganAlasan(pesan, e), QString(), platform::Buttons::Ok, ikon});
}

void Sekali::tampilkan(const char *di, const QString &pesan, const std::exception &e)
{
    if (m_ditampilkan) {
        Catatan::gagal(di, e);
        return;
    }
    // Set before the box opens, so a call made while it is open only logs.
    m_ditampilkan = true;
    PesanGagal::tampilkan(di, pesan, e);
}

} // namespace PesanGagal
