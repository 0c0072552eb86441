#pragma once
// The one log of the program: every failure that is caught and passed over, or turned into a
// message for the operator, is written here with its reason. Filter it with the rule "pos".
#include <QLoggingCategory>
#include <QString>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcPos)

namespace Catatan {

// One line: where the failure was caught, and why.
void gagal(const char *di, const QString &alasan);
// The same for a caught exception (a db::DbError logs its kind and reason).
void gagal(const char *di, const std::exception &e);

} // namespace Catatan
