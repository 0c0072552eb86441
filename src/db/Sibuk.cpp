#include "Sibuk.h"

#include "ModKoneksi.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QThread>

namespace Sibuk {

namespace {

// Each thread its own: a worker never sees, copies or calls the window thread's waiter.
Penunggu &penunggu()
{
    thread_local Penunggu p;
    return p;
}

void aturBatasTunggu(const QSqlDatabase &db, int ms)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA busy_timeout = ") + QString::number(ms));
}

} // namespace

Penunggu aturPenunggu(Penunggu baru)
{
    Penunggu lama = std::move(penunggu());
    penunggu() = std::move(baru);
    return lama;
}

bool ulangi(const QSqlDatabase &db, const Langkah &langkah)
{
    bool sibuk = false;
    if (!penunggu())
        return langkah(&sibuk);

    aturBatasTunggu(db, JedaMs);
    QElapsedTimer sejak;
    sejak.start();
    bool berhasil = false;
    for (;;) {
        QElapsedTimer coba;
        coba.start();
        sibuk = false;
        berhasil = langkah(&sibuk);
        if (berhasil || !sibuk)
            break;
        // SQLite answers "busy" at once where waiting could deadlock (a change of journal while
        // another copy writes), so each round lasts at least the pause.
        if (coba.elapsed() < JedaMs)
            QThread::msleep(static_cast<unsigned long>(JedaMs - coba.elapsed()));
        const Penunggu tanya = penunggu();
        if (!tanya || !tanya(sejak.elapsed()))
            break;
    }
    aturBatasTunggu(db, ModKoneksi::BusyTimeoutMs);
    return berhasil;
}

} // namespace Sibuk
