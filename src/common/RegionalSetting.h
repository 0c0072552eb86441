#pragma once
// The check that dates with English month names can be read, and the program's own en-US
// formats.

namespace ModFungsi {
// Login-time check; returns in every case.
void CekRegionalSetting();
} // namespace ModFungsi

namespace SetEnglishForce {
// Main-window check of the regional values; returns in every case and shows nothing.
void PaksaRegionalEnglish();
} // namespace SetEnglishForce
