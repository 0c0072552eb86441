#pragma once
// The item scrambler: MASTERBARANG keeps Kode, Kode2, Nama and Nama2 in this stored form.
// Lookups encode the key; displays decode. Each character is shifted by an amount fixed for its
// position (1 to 199), so the stored form keeps the text's length and the stored form of a
// text's beginning is the beginning of its stored form.
#include <QString>
#include <QVariant>

namespace EnkripsiNamaBarang {

QString Enkripsi(const QString &teks);
QString Enkripsi(const QVariant &nilai); // a null value counts as the empty text
QString Dekripsi(const QString &tersimpan);
QString Dekripsi(const QVariant &nilai);
// Removes every marker token from a stored form (Dekripsi does this first).
QString BuangPenanda(const QString &tersimpan);

} // namespace EnkripsiNamaBarang
