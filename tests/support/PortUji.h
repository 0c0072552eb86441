#pragma once
// Stand-ins for a drawer port in tests: a FIFO with a reader (what is written can be read back
// exactly) and a pseudo-terminal in raw mode.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace testing {

class FifoUji
{
public:
    explicit FifoUji(bool denganPembaca = true)
    {
        m_path = m_dir.filePath(QStringLiteral("port.fifo"));
        ::mkfifo(QFile::encodeName(m_path).constData(), 0600);
        if (denganPembaca)
            m_baca = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    }
    ~FifoUji()
    {
        if (m_baca >= 0)
            ::close(m_baca);
    }
    QString path() const { return m_path; }
    bool siap() const { return m_baca >= 0; }
    // Everything written so far.
    QByteArray bacaSemua()
    {
        QByteArray hasil;
        char buf[256];
        ssize_t n;
        while ((n = ::read(m_baca, buf, sizeof buf)) > 0)
            hasil.append(buf, n);
        return hasil;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_baca = -1;
};

class PtyUji
{
public:
    PtyUji()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slavePath = QString::fromLocal8Bit(::ptsname(m_master));
        // Keep the slave open so the line stays up between the kicks, and raw so bytes pass
        // unchanged.
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
    }
    ~PtyUji()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    bool siap() const { return m_slave >= 0; }
    QString slavePath() const { return m_slavePath; }
    QByteArray bacaSemua()
    {
        QByteArray hasil;
        char buf[4096];
        for (int kosong = 0; kosong < 50;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n > 0) {
                hasil.append(buf, n);
                kosong = 0;
            } else {
                ++kosong;
                ::usleep(1000);
            }
        }
        return hasil;
    }
    // Writes into the slave until its queue takes nothing more (nobody reads the master).
    void penuhi()
    {
        // The line moves queued bytes on in the background; fill until it stays full.
        const QByteArray isi(4096, 'x');
        for (int penuh = 0; penuh < 20;) {
            if (::write(m_slave, isi.constData(), size_t(isi.size())) > 0 || ::write(m_slave, "x", 1) > 0) {
                penuh = 0;
            } else {
                ++penuh;
                ::usleep(2000);
            }
        }
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace testing
