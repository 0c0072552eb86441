#pragma once
// The block writer. The blocks that copies lack are written again on a connection of their own. A few blocks at a
// time are read at one moment of the file, outside any write, and then written in a short
// transaction of their own that first looks at what changed since: a block an item of which was
// added, removed or changed meanwhile (the change record tells) is left for a later read, as is
// everything after a schema change, so a block is never behind the table when it lands and the
// write lock is held only for the writing. A block that is there already (another copy wrote it)
// is left, unless its bytes are not a block.
//
// Threads: any thread may ask for blocks (isiBlok): the queue of blocks, the file it is for and
// the worker's future are shared under the writer's lock. The worker is one thread at a time
// (for one file), with a connection of its own; it alone holds the blocks it reads and writes.
// The program's end stops it at its next step (Latar.h) and waits for it.
#include <QString>

#include <vector>

namespace IndeksCariBarang {

// Writes the blocks given of the file at `path` in the background (those asked for already are
// added to the worker's queue). Any thread may ask.
void isiBlok(const QString &path, std::vector<qint64> blok);

// Waits for the worker, if one runs, to end its queue.
void tungguPengisian();

} // namespace IndeksCariBarang
