// The reader process: reads the workbook named by its one argument and writes what it read to
// its standard output in the pipe's form (BukuMentah::Penulis). The program starts it for every
// file an import window opens, so that a damaged workbook ends this process and not the
// program's windows (a crash, a loop, an allocation beyond all measure in the reader library).
// Its limits are set here, before the file is touched: the address space it may have and the
// processor time it may use; the program also waits for it only so long. It exits with 0 when it
// wrote a workbook, else with the reason's number (BukuMentah::Gagal), writing nothing.
#include "import/BukuMentah.h"

#include <QFile>
#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void batasi(int jenis, rlim_t batas)
{
    struct rlimit r;
    if (getrlimit(jenis, &r) != 0)
        return;
    // Only ever lower: a limit the caller set tighter stays.
    if (r.rlim_max != RLIM_INFINITY && r.rlim_max < batas)
        batas = r.rlim_max;
    r.rlim_cur = batas;
    r.rlim_max = batas;
    setrlimit(jenis, &r);
}

bool tulisSemua(const QByteArray &isi)
{
    const char *p = isi.constData();
    qsizetype sisa = isi.size();
    while (sisa > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, size_t(sisa));
        if (n <= 0)
            return false;
        p += n;
        sisa -= n;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
#if !defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for itself: under it only the
    // processor time is limited.
    batasi(RLIMIT_AS, rlim_t(BukuMentah::BatasMemori));
#endif
    // Past it the process ends on SIGXCPU.
    batasi(RLIMIT_CPU, rlim_t(BukuMentah::BatasProsesorDetik));
    // A crash leaves no core file behind in the operator's folder.
    batasi(RLIMIT_CORE, 0);
    // The file, its copy for the library and the stream are megabytes each: freed, they stay in
    // the process for the next instead of going back to the system and being faulted in anew.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    if (argc != 2)
        return int(BukuMentah::Gagal::TidakAda);
    const BukuMentah::Hasil hasil = BukuMentah::baca(QFile::decodeName(argv[1]));
    if (hasil.gagal != BukuMentah::Gagal::Tidak)
        return int(hasil.gagal);
    return tulisSemua(hasil.aliran) ? 0 : int(BukuMentah::Gagal::Rusak);
}
