#pragma once
class QWidget;
// The login-time regional check with its message, on the codecs' reading of the texts
// (common/RegionalSetting.h).
namespace ModFungsi {
// Login-time check; returns in every case. When a text cannot be read it shows the regional
// settings message over `jendela` (the login window) and starts the regional-settings program
// (PerlihatkanControlPanel).
void CekRegionalSetting(QWidget *jendela);
} // namespace ModFungsi
