#pragma once
// The cash-drawer kick: ESC @ and the configured code bytes, written to the drawer's port.
#include "platform/RawPort.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace CahDrawer {

struct Hasil
{
    bool ok = false;
    QString alasan; // why it failed, for the caller's message
};

// `port`: a stored port name ("LPT1", "COM1", ...; mapped to a device by a setting, see
// platform/RawPort.h), a device path, or "NO" in any letter case (nothing is sent, success).
// `kode`: decimal byte values separated by commas; each item is read by the leading-number
// rule and rounded half to even. The whole code is checked before the port is opened: an item
// outside 0..255 fails and nothing at all is written, so the printer never gets half a command.
// The write gives up after `batasMs`.
Hasil KirimKodeCashDrawer(const QString &port, const QString &kode);
Hasil KirimKodeCashDrawer(const QString &port, const QString &kode, int batasMs);

// The bytes of a code: 1B 40 then one byte per item; nullopt when an item lies outside 0..255
// or is a number the codec refuses ("1e309", "NaN", "0x1B", ..., which would send a 0 byte).
std::optional<QByteArray> BytesKode(const QString &kode);

// The per-user settings of the drawer (application and section "CashDrawer").
inline constexpr const char *PortBawaan = "NO";
inline constexpr const char *KodeBawaan = "27,112,0,25,250";
QString PortTersimpan(); // "Port", trimmed, "NO" when absent
QString KodeTersimpan(); // "Kode", trimmed, the default pulse when absent

// What the windows that take or pay out cash do after saving: kick the drawer of the stored
// settings. Its outcome is for the caller to ignore.
Hasil BukaCashDrawer();

} // namespace CahDrawer
