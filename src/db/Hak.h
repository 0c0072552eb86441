#pragma once
// The rights rule, in one place for every window: a right is granted only when the current
// operator's MASTERUSER row holds the granted text in the right's column. A missing row, a
// missing column, an empty or other value and a failed query all refuse. Only while the
// operator table is genuinely empty (the first run, no operator at all) is every right granted.
#include <QString>
#include <QVariant>

namespace Hak {

// The texts every writer stores in a right column.
QString teksDiberikan(); // "True"
QString teksDitolak();   // "False"
// A stored value grants its right: it is exactly the granted text. The one comparison of every
// reader, the operator window's load included.
bool diberikan(const QVariant &nilai);

// The current operator (strNamaUser) holds the right of column `kolom` of MASTERUSER.
bool Dimiliki(const QString &kolom);
// The same for a named operator.
bool DimilikiOleh(const QString &namaOperator, const QString &kolom);

// The stock-count list's edit and delete buttons (StokOpnameB, StokOpnameC) answer their right
// the other way round: a granted right hides the button, any other outcome leaves it as it is
// (`tampak`). Both start hidden and nothing shows them, so neither is ever seen.
bool TampakTerbalik(const QString &kolom, bool tampak);

// The operator table exists, was read and holds no row.
bool TabelOperatorKosong();

} // namespace Hak
