#pragma once
// The room a whole read writes the index into, made ready before the read writes it, and the
// copy of a block's text into it.
//
// Threads: the thread that reads the index owns the room and alone reads or writes its bytes.
// The filler (for a large room a thread of its own, started by mulai()) only asks the system for
// the pages of the ranges given before it started: it reads and writes no byte of them, so the
// index may move to new room while it runs (the filler then asks for pages the index has left,
// and nothing breaks). A stop flag is all it shares with the owner: the room's end sets it and
// waits for the filler.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace IndeksCariBarang {

// The room taken at once for a whole read, made ready before it is written: on Linux in large
// pages where the system gives them, their pages filled (for a large read on a thread of its own
// while the blocks are read), so that a read of a million items neither stops at each of the pages it writes for
// the first time nor waits for the system to clear them. The ranges are filled a part of each at
// a time, in the order the read writes them, so the filling stays ahead of the read; a page the
// read reaches first it takes itself. When the room goes the filling stops at its next part and
// is waited for (a read that ended early, or the program's end, does not wait for all of it).
// Items the room was not counted for (read from the table) may move the index to new room while
// the filling goes on over the old: it only asks the system for pages there, writing nothing.
class Ruang
{
public:
    Ruang() = default;
    Ruang(const Ruang &) = delete;
    Ruang &operator=(const Ruang &) = delete;
    ~Ruang();

    // The `byte` bytes from `awal` on, in large pages where they span one.
    void tambah(const void *awal, size_t byte);

    // The room of `v` for `n` elements.
    template <class T, class A>
    void tambah(std::vector<T, A> &v, size_t n)
    {
        v.reserve(n);
        tambah(v.data(), v.capacity() * sizeof(T));
    }

    // Fills the pages of the ranges given: a small room at once, a large one on a thread.
    void mulai();

private:
    std::vector<std::pair<uintptr_t, uintptr_t>> m_rentang;
    std::atomic<bool> m_berhenti{false};
    std::thread m_isi;
};

// Copies a block's text into the index past the processor's cache: the index is far larger than
// the cache, so the copy neither reads the room before writing it nor pushes out of the cache the
// block's bytes, which the first search then passes over.
void salinLangsung(char *ke, const char *dari, size_t n);

} // namespace IndeksCariBarang
