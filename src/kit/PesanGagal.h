#pragma once
// A failure the operator is told of: logged with its reason (common/Catatan.h), then the window's
// message in a box with the critical icon (or the one given) and, on a line below it, what stopped
// the work when the database says so (a read-only file, a full disk, a damaged file, another copy
// holding the lock). Each box stands over `jendela`, the window that tells it.
#include "db/Hak.h"
#include "platform/MessageBox.h"

#include <QString>
#include <exception>

namespace platform {
class JendelaDaftar;
}

namespace PesanGagal {

void tampilkan(QWidget *jendela, const char *di, const QString &pesan, const std::exception &e,
               platform::Icon ikon = platform::Icon::Critical);

// A list window's or a picker's fill or search that could not read its rows: logged, the list
// emptied without blank rows, and the window's message with its reason shown, once while the
// failure repeats (platform::JendelaDaftar::isiGagal), over that window.
void daftarGagal(platform::JendelaDaftar &jendela, const char *di, const QString &pesan, const std::exception &e,
                 platform::Icon ikon = platform::Icon::Warning);

// A window's check of a right before it acts: true while the operator holds it. Otherwise the
// window's refusal `pesan` with the icon given and, when the right could not be read, the reason
// on a line below it (a damaged file is not a refusal without a word); the failure is logged.
bool berhak(QWidget *jendela, Hak::Kolom hak, const QString &pesan, platform::Icon ikon = platform::Icon::Warning);

// A read that runs again and again (at each keystroke, click or activation): its failure is told
// once and then only logged, until a read succeeds again (berhasil()).
class Sekali
{
public:
    void tampilkan(QWidget *jendela, const char *di, const QString &pesan, const std::exception &e);
    void berhasil() { m_ditampilkan = false; }

private:
    bool m_ditampilkan = false;
};

} // namespace PesanGagal
