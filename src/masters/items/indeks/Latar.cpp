/*
 * Holds the program-wide stop flag, the one read ahead and a progress pointer for each thread;
 * dihentikan joins them, so a reading loop needs a single check for both reasons to stop.
 */
#include "Latar.h"

#include "PenulisBlok.h"

#include <QCoreApplication>

namespace IndeksCariBarang {

namespace {

std::atomic<bool> &berhenti()
{
    static std::atomic<bool> b{false};
    return b;
}

thread_local Kemajuan *kemajuanThread = nullptr;

} // namespace

BacaanDiMuka &latar()
{
    static BacaanDiMuka l;
    return l;
}

TandaLatar::TandaLatar(Kemajuan *kemajuan)
{
    kemajuanThread = kemajuan;
}

TandaLatar::~TandaLatar()
{
    kemajuanThread = nullptr;
}

Kemajuan *kemajuanDiSini()
{
    return kemajuanThread;
}

bool dihentikan()
{
    return berhenti().load(std::memory_order_relaxed)
           || (kemajuanThread && kemajuanThread->dilepas.load(std::memory_order_relaxed));
}

void tungguDiAkhir()
{
    static const bool sekali = [] {
        qAddPostRoutine([] {
            // Set before the waits, so that running workers stop at their next step instead of
            // finishing their whole read.
            berhenti() = true;
            if (latar().hasil.valid())
                latar().hasil.wait();
            tungguPengisian();
        });
        return true;
    }();
    (void)sekali;
}

} // namespace IndeksCariBarang
