#include "RawPort.h"

#include "SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace platform {

namespace {

QString defaultDevice(const QString &jenis, int nomor)
{
    if (jenis == u"COM")
        return QStringLiteral("/dev/ttyS%1").arg(nomor - 1);
    const QString usb = QStringLiteral("/dev/usb/lp%1").arg(nomor - 1);
    if (QFileInfo::exists(usb))
        return usb;
    return QStringLiteral("/dev/lp%1").arg(nomor - 1);
}

QString reasonOf(const char *what, int err)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(err));
}

void sleepMs(int ms)
{
    const timespec t{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

QString rawPortDevice(const QString &port)
{
    const QString nama = port.trimmed();
    if (nama.startsWith(u'/'))
        return QDir::cleanPath(nama);
    static const QRegularExpression re(QStringLiteral("^(LPT|COM)([1-9][0-9]?)$"));
    QString kunci = nama.toUpper();
    if (kunci == u"PRN")
        kunci = QStringLiteral("LPT1");
    const QRegularExpressionMatch m = re.match(kunci);
    if (!m.hasMatch())
        return QString();
    const QString disetel = getSetting(QStringLiteral("CashDrawer"), QStringLiteral("Perangkat"), kunci).trimmed();
    if (!disetel.isEmpty())
        return disetel.startsWith(u'/') ? QDir::cleanPath(disetel) : QString();
    return defaultDevice(m.captured(1), m.captured(2).toInt());
}

RawPortResult writeRawPort(const QString &devicePath, const QByteArray &bytes, int timeoutMs)
{
    if (devicePath.isEmpty() || !devicePath.startsWith(u'/'))
        return {false, QStringLiteral("bukan nama port")};
    QElapsedTimer jam;
    jam.start();
    auto sisaMs = [&] { return std::max<qint64>(0, timeoutMs - jam.elapsed()); };

    // Never O_CREAT or O_TRUNC: a wrong name must not make or empty a file. O_NONBLOCK keeps
    // the open itself from waiting on a modem line or a FIFO without a reader.
    const QByteArray path = QFile::encodeName(devicePath);
    Fd fd(::open(path.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return {false, reasonOf("open", errno)};
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0)
        return {false, reasonOf("fstat", errno)};
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        return {false, QStringLiteral("bukan perangkat port")};

    const bool tty = ::isatty(fd.get());
    qsizetype terkirim = 0;
    bool sibuk = false;
    while (terkirim < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.constData() + terkirim, size_t(bytes.size() - terkirim));
        if (n > 0) {
            terkirim += n;
            sibuk = false;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return {false, reasonOf("write", errno)};
        if (sisaMs() == 0) {
            if (tty)
                ::tcflush(fd.get(), TCOFLUSH);
            return {false, QStringLiteral("batas waktu habis")};
        }
        // Some printer drivers report "ready" to poll and still refuse the bytes: then wait a
        // little before trying again instead of spinning.
        if (sibuk)
            sleepMs(int(std::min<qint64>(10, sisaMs())));
        pollfd p{fd.get(), POLLOUT, 0};
        const int r = ::poll(&p, 1, int(std::min<qint64>(sisaMs(), 100)));
        if (r < 0 && errno != EINTR)
            return {false, reasonOf("poll", errno)};
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return {false, QStringLiteral("perangkat tidak menjawab")};
        sibuk = r > 0;
    }

    // A terminal keeps written bytes in its queue and its close waits for them to be sent.
    // Wait for the queue to empty within the limit; past it, discard the rest so the close
    // does not wait either.
    if (tty) {
        for (;;) {
            int antri = 0;
            if (::ioctl(fd.get(), TIOCOUTQ, &antri) != 0 || antri <= 0)
                break;
            if (sisaMs() == 0) {
                ::tcflush(fd.get(), TCOFLUSH);
                return {false, QStringLiteral("batas waktu habis")};
            }
            sleepMs(int(std::min<qint64>(5, sisaMs())));
        }
    }
    return {true, QString()};
}

} // namespace platform
