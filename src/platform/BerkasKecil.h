#pragma once
// A small file from outside, named by a path the user controls (database.ini, judul.ini, the
// settings files, the wallpaper), read whole within a bound and without waiting: what is no
// plain file (a pipe, a device, a socket, a link to one) is never read, so a pipe without a
// writer cannot hold up the program and a device cannot be read until memory runs out; a file
// larger than the bound is refused before its first byte is read. Never point it at a database
// file or its -wal / -shm: only SQLite opens those.
#include <QByteArray>
#include <QString>

namespace platform {

// A text of settings, a path or a title: far below it.
inline constexpr qint64 BatasBerkasKecil = 64 * 1024;

enum class KeadaanBerkas {
    Baik,           // a plain file within the bound (read whole by bacaBerkasKecil)
    TidakAda,       // no such file (or an empty path)
    Folder,         // a folder
    BukanFileBiasa, // a pipe, a device or a socket, directly or through a link
    TerlaluBesar,   // a plain file larger than the bound (or grown past it while read)
    TakTerbaca,     // there, but it cannot be looked at, opened or read
};

struct BerkasKecil
{
    KeadaanBerkas keadaan = KeadaanBerkas::TidakAda;
    QByteArray isi; // the whole file when keadaan is Baik, else empty
    bool baik() const { return keadaan == KeadaanBerkas::Baik; }
};

// The file at `path`, read whole when it is a plain file of at most `batas` bytes. The file
// opened is looked at again, so a pipe or device put in the place of the file looked at is not
// read either.
BerkasKecil bacaBerkasKecil(const QString &path, qint64 batas = BatasBerkasKecil);

// The same look without reading, for a file that another reader opens by its name afterwards
// (QSettings): Baik or TidakAda lets it go on.
KeadaanBerkas periksaBerkasKecil(const QString &path, qint64 batas = BatasBerkasKecil);

} // namespace platform
