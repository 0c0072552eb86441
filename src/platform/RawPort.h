#pragma once
// Raw byte output to a printer or serial port, for the cash-drawer kick.
//
// The stored port names of the desktop system ("LPT1".."LPTn", "COM1".."COMn", "PRN") stand for
// device files. Each name maps to a device path by a per-user setting (application
// "CashDrawer", section "Perangkat", key the port name in capitals), with defaults:
//   LPTn, PRN (= LPT1)  /dev/usb/lp(n-1) when it exists, else /dev/lp(n-1)
//   COMn                /dev/ttyS(n-1)
// An absolute path names the device directly. Any other name names no port.
//
// A port is only ever a character device or a FIFO: it is opened for writing without creating
// or emptying anything, and an ordinary file, a directory or a disk is refused. Writing has a
// total time limit, so a wrong port or a device that never takes the bytes cannot hold the
// till: what is still queued when the limit passes is discarded.
#include <QByteArray>
#include <QString>

namespace platform {

// The device path of a port name; empty when the name names no port.
QString rawPortDevice(const QString &port);

struct RawPortResult
{
    bool ok = false;
    QString reason; // why it failed (empty on success)
};

inline constexpr int RawPortTimeoutMs = 2000;

// Opens the device, writes every byte within `timeoutMs` and closes it again.
RawPortResult writeRawPort(const QString &devicePath, const QByteArray &bytes,
                           int timeoutMs = RawPortTimeoutMs);

} // namespace platform
