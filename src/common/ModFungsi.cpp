#include "ModFungsi.h"

namespace ModFungsi {
QString Terbilang(double) { return QString(); }
void HapusDataOperator(const QString &, const QString &) {}
std::optional<QString> BacaFileTeks(const QString &) { return std::nullopt; }
QString HariTanggalJam(const QDateTime &) { return QString(); }
} // namespace ModFungsi
