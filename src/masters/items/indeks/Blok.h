#pragma once
// The index the file keeps: the form of a stored block of it, written from an index read for
// that block alone and appended to an index as it is read.
//
// Threads: no state of its own. The functions take the bytes of a block and an index that the
// calling thread holds (a reader's, or the block writer's worker).
#include "Isi.h"
#include "db/SkemaDefinisi.h"

#include <QByteArray>
#include <QByteArrayView>

#include <limits>

namespace IndeksCariBarang {

struct CariSambil;

// The kept index in the file (Skema::TabelBlokCariBarang): a block holds the items of the 1024
// rowids from its number << Geser on, in rowid order:
//   byte 0       the form of the text: 1 one byte per character (Windows-1252), 2 UTF-16LE
//   4 bytes      n, the number of items (little-endian, as every number of the block)
//   n x 2 bytes  each item's rowid less the block's first
//   n x 4 bytes  the length of each item's joined fields, in characters
//   the joined fields of the items one after another
constexpr int Geser = Skema::GeserBlokCariBarang;
constexpr qint64 BlokTerakhir = std::numeric_limits<qint64>::max() >> Geser;
enum : char { BentukSatuByte = 1, BentukUtf16 = 2 };
constexpr qsizetype KepalaBlok = 5;

inline qint64 blokDari(qint64 rowid)
{
    return rowid >> Geser;
}
inline qint64 awalBlok(qint64 blok)
{
    return qint64(quint64(blok) << Geser);
}
inline qint64 akhirBlok(qint64 blok)
{
    return awalBlok(blok) + ((qint64(1) << Geser) - 1);
}

// The block of the items of an index read from the table for that block alone.
QByteArray tulisBlok(qint64 blok, const Indeks &isi);

// Appends the items of a block to the index (whose records so far lie below the block). False,
// with nothing appended, when the bytes are not a block of this form. With `sambil`, the search
// passes over the block's text as it is appended.
bool bacaBlok(Indeks &i, qint64 blok, QByteArrayView b, CariSambil *sambil = nullptr);

} // namespace IndeksCariBarang
