#include "KunciBerkas.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

KunciBerkas::~KunciBerkas()
{
    lepas();
}

KunciBerkas::KunciBerkas(KunciBerkas &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_alasan(std::move(other.m_alasan))
{
}

KunciBerkas &KunciBerkas::operator=(KunciBerkas &&other) noexcept
{
    if (this != &other) {
        lepas();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_alasan = std::move(other.m_alasan);
    }
    return *this;
}

KunciBerkas::Hasil KunciBerkas::ambil(const QString &path, const QString &seperti)
{
    lepas();
    m_alasan.clear();
    const QByteArray nama = QFile::encodeName(path);
    struct stat contoh {};
    const bool adaContoh = !seperti.isEmpty() && ::stat(QFile::encodeName(seperti).constData(), &contoh) == 0;
    const mode_t izin = adaContoh ? (contoh.st_mode & 0777) : 0666;
    // Read-only is enough for flock, so a file another user of the machine made is shared too.
    int fd;
    do
        fd = ::open(nama.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, izin);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_alasan = QString::fromLocal8Bit(std::strerror(errno));
        return Hasil::Gagal;
    }
    // The umask has cut the bits of a file just made. Only an empty file is set (never one that
    // holds anything), and a change refused (a file of another account) leaves it as it is:
    // the lock is taken all the same.
    struct stat st {};
    if (adaContoh && ::fstat(fd, &st) == 0 && st.st_size == 0) {
        if (::geteuid() == 0 && (st.st_uid != contoh.st_uid || st.st_gid != contoh.st_gid))
            (void)::fchown(fd, contoh.st_uid, contoh.st_gid);
        else if (st.st_gid != contoh.st_gid)
            (void)::fchown(fd, uid_t(-1), contoh.st_gid);
        if ((st.st_mode & 0777) != izin)
            (void)::fchmod(fd, izin);
    }
    int r;
    do
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            return Hasil::DipakaiLain;
        m_alasan = QString::fromLocal8Bit(std::strerror(e));
        return Hasil::Gagal;
    }
    m_fd = fd;
    m_path = path;
    return Hasil::Diambil;
}

void KunciBerkas::lepas()
{
    if (m_fd < 0)
        return;
    // Closing the one descriptor of the lock releases it.
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

} // namespace platform
