#pragma once
// Waiting for a database file that another copy holds locked.
//
// A statement that needs a lock another copy holds waits the connection's busy timeout and then
// fails. Where such a failure must not be taken for a file that cannot be used (the start-up,
// the database-location window's test), a waiter is set: a step that finds the file busy is then
// tried again, with short waits, for as long as the waiter answers yes. The waiter shows that
// the program is waiting and lets the window system run between the tries.
//
// A waiter belongs to the thread that set it, the window thread: it shows a window. A step on any
// other thread (a worker's connection: the item search index's reader, an import, the background
// check of the file) never asks it: it waits the connection's busy timeout and fails as busy.
#include <QSqlDatabase>
#include <functional>

namespace Sibuk {

// Told how long a step has waited so far, in milliseconds; answers whether to wait on.
using Penunggu = std::function<bool(qint64 msMenunggu)>;
// Sets the calling thread's waiter (an empty one: none). Returns the one it replaces.
Penunggu aturPenunggu(Penunggu penunggu);

// One try of a step: true when it succeeded; on a failure it sets *sibuk when the file was
// locked by another connection.
using Langkah = std::function<bool(bool *sibuk)>;
// Runs the step once; while the calling thread has a waiter, runs it again as long as it fails on
// a busy file and the waiter waits on, each try waiting at most JedaMs for the lock. True when it
// succeeded.
bool ulangi(const QSqlDatabase &db, const Langkah &langkah);

inline constexpr int JedaMs = 100;

} // namespace Sibuk
