#include "Latar.h"

#include "PenulisBlok.h"

#include <QCoreApplication>

#include <atomic>

namespace IndeksCariBarang {

namespace {

std::atomic<bool> &berhenti()
{
    static std::atomic<bool> b{false};
    return b;
}

} // namespace

std::future<BacaanLatar> &latar()
{
    static std::future<BacaanLatar> f;
    return f;
}

bool dihentikan()
{
    return berhenti().load(std::memory_order_relaxed);
}

void tungguDiAkhir()
{
    static const bool sekali = [] {
        qAddPostRoutine([] {
            berhenti() = true;
            if (latar().valid())
                latar().wait();
            tungguPengisian();
        });
        return true;
    }();
    (void)sekali;
}

} // namespace IndeksCariBarang
