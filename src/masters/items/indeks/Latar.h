#pragma once
// The work of the index in the background, and its end with the program: the read ahead (a
// worker reading the whole index for the shared connection) and the block writer
// (PenulisBlok.h).
//
// Threads: the read ahead (its future and its progress) is the main thread's: it starts the
// read (siapkan), takes it (the first search), drops it (a search that reads the index sooner
// itself) or waits for it (lupakan). The worker hands over its index through the future alone,
// at its end; while it reads, it writes its progress and reads whether it was dropped, both
// atomics. The stop flag is set once, by the main thread as the application ends, and read by
// every worker at each step.
#include "Pembaca.h"

#include <atomic>
#include <future>
#include <memory>

namespace IndeksCariBarang {

// How far the read ahead has come.
struct Kemajuan
{
    std::atomic<qint64> blok{-1};     // the blocks of the file it reads; -1 until it knows
    std::atomic<qint64> dibaca{0};    // how many of them it has read
    std::atomic<bool> dilepas{false}; // no search waits for it: it stops at its next step
};

// The read ahead, from its start until it is taken or waited for.
struct BacaanDiMuka
{
    std::future<BacaanLatar> hasil;
    std::shared_ptr<Kemajuan> kemajuan;
};
BacaanDiMuka &latar();

// Marks the calling thread, the read ahead's worker, with the read's progress while it lives:
// the reads on that thread write to it and stop once it is dropped.
class TandaLatar
{
public:
    explicit TandaLatar(Kemajuan *kemajuan);
    ~TandaLatar();
    TandaLatar(const TandaLatar &) = delete;
    TandaLatar &operator=(const TandaLatar &) = delete;
};
// The progress of the read ahead the calling thread reads, or null.
Kemajuan *kemajuanDiSini();

// The work on the calling thread stops at its next step: the program ends (and what it has not
// done waits for another start), or the read ahead it reads was dropped. Any thread may ask.
bool dihentikan();

// Work still running when the program ends stops at its next step and is waited for while Qt is
// still there: registered with the application once, before the first worker starts.
void tungguDiAkhir();

} // namespace IndeksCariBarang
