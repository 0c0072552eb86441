#pragma once
// The till's control table (KontrolKasir.cpp: the controls, their fonts, limits and tab order,
// and the layout rule that fits them to the screen): the colours of its design, which the load
// and the permissions paint again.
#include <QColor>

namespace KontrolKasir {

inline const QColor WarnaJendela(172, 193, 186);
inline const QColor WarnaPitaJudul(152, 173, 166);
inline const QColor WarnaTampil(0, 102, 102);
inline const QColor WarnaGaris(142, 163, 156);

} // namespace KontrolKasir
