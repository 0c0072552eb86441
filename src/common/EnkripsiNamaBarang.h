#pragma once
// The item scrambler: MASTERBARANG keeps Kode, Kode2, Nama and Nama2 in this stored form.
// Lookups encode the key; displays decode. Each character is shifted by an amount fixed for its
// position (1 to 199), so the stored form keeps the text's length and the stored form of a
// text's beginning is the beginning of its stored form.
//
// Codes are counted in Windows-1252 (see Cp1252.h). A shift wraps around within the codes
// 1..255, so no character is ever lost and no NUL appears in a stored form; every offset lies
// in 96..127, so a 7-bit text is shifted without wrapping and its printable characters never
// become printable ASCII. The base tokens consist of printable ASCII below "a" only; a few
// runs of four to seven characters from the top half of the set would shift into one, so where
// the next stored character would complete a token, another stands in for it (see
// EnkripsiNamaBarang.cpp): no stored form holds a token that the item import did not put there,
// and every stored form decodes to its text. The marker tokens the import puts in are base
// tokens or runs of them, so the same holds of them.
//
// A character that has no code in that set (a CJK character, each half of an emoji, NUL) is
// stored as "?": the text keeps its length and everything else in it round-trips.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <array>

namespace EnkripsiNamaBarang {

// Positions beyond this are not carried into the stored form.
inline constexpr int PanjangMaks = 199;

QString Enkripsi(const QString &teks);
QString Enkripsi(const QVariant &nilai); // a null value counts as the empty text
QString Dekripsi(const QString &tersimpan);
QString Dekripsi(const QVariant &nilai);
// Dekripsi of a stored form given as UTF-8 (as a column's bytes are read), its text appended to
// `keluar` as UTF-8: a list keeps the decoded name without making a text of either form.
void DekripsiUtf8(QByteArrayView tersimpan, QByteArray &keluar);
// Removes every marker token from a stored form (Dekripsi does this first).
QString BuangPenanda(const QString &tersimpan);
QString BuangPenanda(const QVariant &nilai);

// The eight marker tokens, in the order BuangPenanda removes them: five short ones of 4, 5, 5, 4
// and 4 characters, three longer ones of 15, 15 and 11. The item import puts them into the
// stored forms it writes.
const std::array<QString, 8> &Penanda();
// The eight base tokens (of four to seven characters) no stored form holds unless the import put
// it there; each marker is one of them or a run of them. Until the markers took their present
// lengths they were these eight themselves, so the names imported then hold them: BuangPenanda
// removes them after the markers.
const std::array<QString, 8> &PenandaDasar();

} // namespace EnkripsiNamaBarang
