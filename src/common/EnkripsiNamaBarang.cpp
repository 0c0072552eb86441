#include "EnkripsiNamaBarang.h"

#include "Teks.h"

namespace EnkripsiNamaBarang {
QString Enkripsi(const QString &teks) { return teks.left(199); }
QString Enkripsi(const QVariant &nilai) { return Enkripsi(Teks::dari(nilai)); }
QString Dekripsi(const QString &tersimpan) { return BuangPenanda(tersimpan); }
QString Dekripsi(const QVariant &nilai) { return Dekripsi(Teks::dari(nilai)); }
QString BuangPenanda(const QString &tersimpan) { return tersimpan; }
} // namespace EnkripsiNamaBarang
