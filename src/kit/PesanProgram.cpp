/*
 * Only builds the critical, OK-only message; the caller has to show it.
 */
#include "PesanProgram.h"

namespace modEncrypt {

platform::Message ProgramError(const QString &error)
{
    return {error, QStringLiteral("Program Error!"), platform::Buttons::Ok, platform::Icon::Critical, 1};
}

} // namespace modEncrypt
