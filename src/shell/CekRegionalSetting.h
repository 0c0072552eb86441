#pragma once
// The login-time regional check with its message, on the codecs' reading of the texts
// (common/RegionalSetting.h).
namespace ModFungsi {
// Login-time check; returns in every case. When a text cannot be read it shows the regional
// settings message and starts the regional-settings program (PerlihatkanControlPanel).
void CekRegionalSetting();
} // namespace ModFungsi
