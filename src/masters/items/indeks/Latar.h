#pragma once
// The work of the index in the background, and its end with the program: the read ahead (a
// worker reading the whole index for the shared connection) and the block writer
// (PenulisBlok.h).
//
// Threads: the read ahead's future is the main thread's: it starts the read (siapkan) and takes
// it (the first search) or drops it (lupakan). The worker hands over its index through the future
// alone, at its end. The stop flag is set once, by the main thread as the application ends, and
// read by every worker at each step.
#include "Pembaca.h"

#include <future>

namespace IndeksCariBarang {

// The read ahead, while one was started and not yet taken.
std::future<BacaanLatar> &latar();

// The program ends: work in the background stops at its next step, and what it has not done
// waits for another start. Any thread may ask.
bool dihentikan();

// Work still running when the program ends stops at its next step and is waited for while Qt is
// still there: registered with the application once, before the first worker starts.
void tungguDiAkhir();

} // namespace IndeksCariBarang
