#pragma once
// The cash-drawer kick: ESC @ and the configured code bytes, written to the drawer's port.
#include <QString>

namespace CahDrawer {

struct Hasil
{
    bool ok = false;
    QString alasan; // why it failed, for the caller's message
};

// `port`: a stored port name ("LPT1", "COM1", ...; mapped to a device by a setting), a device
// path, or "NO" (nothing is sent). `kode`: decimal byte values separated by commas.
Hasil KirimKodeCashDrawer(const QString &port, const QString &kode);

} // namespace CahDrawer
