#pragma once
// Small shared helpers.
#include <QDateTime>
#include <QString>
#include <optional>

namespace ModFungsi {

// An amount in Indonesian words.
QString Terbilang(double nilai);
// Deletes the rows of a scratch table (a table with an Operator column) that belong to the
// operator. The table name must be one of the schema's tables.
void HapusDataOperator(const QString &tabel, const QString &namaOperator);
// The whole text of a small file, each line followed by CR LF; nullopt when it cannot be read.
std::optional<QString> BacaFileTeks(const QString &path);
// "Kamis, 24-08-2023 14:05".
QString HariTanggalJam(const QDateTime &waktu);

} // namespace ModFungsi
