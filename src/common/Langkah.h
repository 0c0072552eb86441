#pragma once
// A step of a load or a set-up that may fail without stopping the steps after it: its failure
// is passed over, as the windows have always done with their load steps.
#include <exception>

namespace Langkah {

template <class Fn>
bool jalankan(Fn &&fn)
{
    try {
        fn();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace Langkah
