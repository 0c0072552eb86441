#pragma once
// The clean-up of an operator's rows in a scratch table.
#include <QString>

namespace db {

// Deletes the rows of a scratch table (a table with an Operator column) that belong to the
// operator. The table name must be one of the schema's tables that has an Operator column;
// any other name deletes nothing. Failures are passed over, as for every scratch clean-up.
// The operator is the one given (the till passes the logged-in operator).
void HapusDataOperator(const QString &tabel, const QString &namaOperator);

} // namespace db
