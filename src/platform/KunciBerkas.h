#pragma once
// An exclusive lock on a small lock file of the program's own, taken without waiting and held
// by this process until it is released, its holder is destroyed or the process ends in any way
// (a crash or a kill included): the system drops it with the process, so no copy that has gone
// can leave it taken.
//
// The lock belongs to the one descriptor the holder opened (flock): another descriptor of the
// same file opened and closed anywhere in the process does not drop it, and a second holder in
// the same process is refused as another process would be. The descriptor is not inherited by
// the programs the process starts. Never point it at a database file or its -wal / -shm: only
// SQLite opens those.
#include <QString>

namespace platform {

class KunciBerkas
{
public:
    KunciBerkas() = default;
    ~KunciBerkas();
    KunciBerkas(KunciBerkas &&other) noexcept;
    KunciBerkas &operator=(KunciBerkas &&other) noexcept;
    KunciBerkas(const KunciBerkas &) = delete;
    KunciBerkas &operator=(const KunciBerkas &) = delete;

    enum class Hasil {
        Diambil,     // this holder has it now
        DipakaiLain, // another holder (another process, or another holder here) has it
        Gagal,       // the file cannot be made or opened, or the lock cannot be taken: alasan()
    };
    // Takes the lock on the file at `path` (made empty when missing; never written), releasing
    // first the one this holder had. With `seperti`, an empty lock file takes the permission
    // bits and the group of the file there (its owner too when this process is root), whatever
    // the umask, as SQLite gives its -wal and -shm the database file's: every account that may
    // use that file can open the lock file. `seperti` is only looked at (stat), never opened.
    Hasil ambil(const QString &path, const QString &seperti = QString());
    // Releases it; nothing when none is held.
    void lepas();
    bool dipegang() const { return m_fd >= 0; }
    // The file held, empty when none.
    const QString &path() const { return m_path; }
    // Why the last ambil() failed (the system's text), for the log.
    const QString &alasan() const { return m_alasan; }

private:
    int m_fd = -1;
    QString m_path;
    QString m_alasan;
};

} // namespace platform
