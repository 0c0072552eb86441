/*
 * Pairs a log entry with a message box whose text db::denganAlasan builds from the window's
 * message and the exception. The log is written before the box and on repeats too; only the box is
 * held back.
 */
#include "PesanGagal.h"

#include "common/Catatan.h"
#include "db/Sql.h"
#include "platform/JendelaDaftar.h"
#include "platform/MessageBox.h"

namespace PesanGagal {

void tampilkan(QWidget *jendela, const char *di, const QString &pesan, const std::exception &e, platform::Icon ikon)
{
    Catatan::gagal(di, e);
    platform::show(jendela, {db::denganAlasan(pesan, e), QString(), platform::Buttons::Ok, ikon});
}

void daftarGagal(platform::JendelaDaftar &jendela, const char *di, const QString &pesan, const std::exception &e,
                 platform::Icon ikon)
{
    Catatan::gagal(di, e);
    // Passed as a callback so that isiGagal decides whether the box appears; its captures are
    // references, valid only during this call.
    jendela.isiGagal([&] { platform::show(&jendela, {db::denganAlasan(pesan, e), QString(), platform::Buttons::Ok, ikon}); });
}

bool berhak(QWidget *jendela, Hak::Kolom hak, const QString &pesan, platform::Icon ikon)
{
    const Hak::Bacaan b = Hak::baca(hak);
    if (b.dimiliki)
        return true;
    if (b.galat)
        tampilkan(jendela, "rights read", pesan, *b.galat, ikon);
    else
        platform::show(jendela, {pesan, QString(), platform::Buttons::Ok, ikon});
    return false;
}

void Sekali::tampilkan(QWidget *jendela, const char *di, const QString &pesan, const std::exception &e)
{
    if (m_ditampilkan) {
        Catatan::gagal(di, e);
        return;
    }
    // Set before the box opens, so a read that fails again while it is up is only logged.
    m_ditampilkan = true;
    PesanGagal::tampilkan(jendela, di, pesan, e);
}

} // namespace PesanGagal
