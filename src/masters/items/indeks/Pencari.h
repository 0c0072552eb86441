#pragma once
// The search through the index in memory: the places of a term in the one-byte text found 32
// bytes at a time, a search run over each block as a whole read appends it, and the search
// of the rest after the read.
//
// Threads: none of its own and no state of its own. It reads an index on the thread that holds
// it (a search on the main thread; the pass over the blocks on the thread that reads them, which
// is the main thread too: only a search's own read passes `CariSambil`).
#include "Isi.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace IndeksCariBarang {

// The first search's pass, run while a whole read appends the blocks: each block's text is
// searched as it is read, while its bytes are still in the processor's cache, rather than the
// whole text read again from memory after. `sampai` is where the one-byte text is searched up to;
// the search after the read starts there.
struct CariSambil
{
    QByteArrayView cari;
    QList<qint64> hasil;
    qsizetype sampai = 0;

    // The records of `t` up to its end, of which the text from `dari` on is also at `sumber`.
    void lanjut(const Bagian<QByteArray> &t, qsizetype dari, const char *sumber);

    void ulang()
    {
        hasil.clear();
        sampai = 0;
    }
};

// The rowids of the items of `i` whose joined fields contain `tersimpan` (`b`: its one-byte form,
// when it has one), in no particular order: what `sambil` found as the index was read, and the
// rest of the index after.
QList<qint64> cari(const Indeks &i, const QString &tersimpan, const std::optional<QByteArray> &b, CariSambil &&sambil);

} // namespace IndeksCariBarang
