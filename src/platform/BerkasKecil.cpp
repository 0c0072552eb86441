#include "BerkasKecil.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

KeadaanBerkas menurutJenis(const struct stat &st, qint64 batas)
{
    if (S_ISDIR(st.st_mode))
        return KeadaanBerkas::Folder;
    if (!S_ISREG(st.st_mode))
        return KeadaanBerkas::BukanFileBiasa;
    if (qint64(st.st_size) > batas)
        return KeadaanBerkas::TerlaluBesar;
    return KeadaanBerkas::Baik;
}

KeadaanBerkas karenaGalat(int e)
{
    return e == ENOENT || e == ENOTDIR ? KeadaanBerkas::TidakAda : KeadaanBerkas::TakTerbaca;
}

} // namespace

KeadaanBerkas periksaBerkasKecil(const QString &path, qint64 batas)
{
    const QByteArray nama = QFile::encodeName(path);
    if (nama.isEmpty())
        return KeadaanBerkas::TidakAda;
    struct stat st {};
    if (::stat(nama.constData(), &st) != 0)
        return karenaGalat(errno);
    return menurutJenis(st, batas);
}

BerkasKecil bacaBerkasKecil(const QString &path, qint64 batas)
{
    BerkasKecil hasil;
    // Looked at first: a pipe is not even opened, since a plain open would wait for its writer.
    hasil.keadaan = periksaBerkasKecil(path, batas);
    if (!hasil.baik())
        return hasil;
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        hasil.keadaan = karenaGalat(errno);
        return hasil;
    }
    // What was opened is looked at again: not a file put in the place of the one looked at.
    struct stat st {};
    hasil.keadaan = ::fstat(fd, &st) == 0 ? menurutJenis(st, batas) : KeadaanBerkas::TakTerbaca;
    QByteArray isi;
    if (hasil.baik()) {
        isi.reserve(qsizetype(st.st_size));
        // One byte past the bound tells a file that grew past it while read.
        char blok[16 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd, blok, sizeof blok);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                hasil.keadaan = KeadaanBerkas::TakTerbaca;
                break;
            }
            if (n == 0)
                break;
            isi.append(blok, qsizetype(n));
            if (isi.size() > batas) {
                hasil.keadaan = KeadaanBerkas::TerlaluBesar;
                break;
            }
        }
    }
    ::close(fd);
    if (hasil.baik())
        hasil.isi = std::move(isi);
    return hasil;
}

} // namespace platform
