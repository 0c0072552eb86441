#pragma once
// The "Program Error!" box a window shows for a password text the codec could not walk
// (modEncrypt::EncryptChecked, DecryptChecked give its text; the codec shows nothing itself).
#include "platform/MessageBox.h"

#include <QString>

namespace modEncrypt {
platform::Message ProgramError(const QString &error);
} // namespace modEncrypt
