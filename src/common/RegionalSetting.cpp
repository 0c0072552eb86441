#include "RegionalSetting.h"

namespace ModFungsi {
void CekRegionalSetting() {}
} // namespace ModFungsi

namespace SetEnglishForce {
void PaksaRegionalEnglish() {}
} // namespace SetEnglishForce
