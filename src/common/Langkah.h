#pragma once
// A step of a load or a set-up that may fail without stopping the steps after it: its failure
// is passed over, as the windows have always done with their load steps, and logged.
#include "Catatan.h"

#include <exception>

namespace Langkah {

template <class Fn>
bool jalankan(Fn &&fn, const char *di = "a load step")
{
    try {
        fn();
        return true;
    } catch (const std::exception &e) {
        Catatan::gagal(di, e);
        return false;
    }
}

} // namespace Langkah
