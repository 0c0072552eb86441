#include "CahDrawer.h"

namespace CahDrawer {
Hasil KirimKodeCashDrawer(const QString &, const QString &) { return {true, QString()}; }
} // namespace CahDrawer
